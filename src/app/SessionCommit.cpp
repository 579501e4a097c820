#include "app/SessionCommit.h"

namespace ozmira {

SessionCommitStep DecideSessionCommit(bool modified, bool interactionAllowed,
                                      const std::function<TDocumentUi::TAnswer()>& ask) {
  if (!modified) return SessionCommitStep::Nothing;
  if (!interactionAllowed) return SessionCommitStep::KeepSafe;
  switch (ask()) {
    case TDocumentUi::TAnswer::Yes:
      return SessionCommitStep::Save;
    case TDocumentUi::TAnswer::No:
      return SessionCommitStep::Discard;
    default:
      return SessionCommitStep::CancelLogout;
  }
}

}  // namespace ozmira
