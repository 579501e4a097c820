#include "app/SessionCommit.h"

namespace ozmira {

SessionCommitStep DecideSessionCommit(bool modified, bool interactionAllowed,
                                      const std::function<DocumentUi::Response()>& ask) {
  if (!modified) return SessionCommitStep::Nothing;
  if (!interactionAllowed) return SessionCommitStep::KeepSafe;
  switch (ask()) {
    case DocumentUi::Response::Yes:
      return SessionCommitStep::Save;
    case DocumentUi::Response::No:
      return SessionCommitStep::Discard;
    default:
      return SessionCommitStep::CancelLogout;
  }
}

}  // namespace ozmira
