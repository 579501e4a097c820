// What the main window does with unsaved edits when the session manager
// asks it to commit its data before the session ends (a logout, a shutdown).
//
//   modified  interaction  answer   step
//   no        -            -        Nothing
//   yes       allowed      Yes      Save
//   yes       allowed      No       Discard
//   yes       allowed      Cancel   CancelLogout
//   yes       not allowed  -        KeepSafe
//
// The question is the close request's save-changes question, asked only
// when the document is modified and the session manager lets the program
// ask. The window carries the step out (MainSingleForm.h).
#pragma once

#include <functional>

#include "document/DocumentUi.h"

namespace ozmira {

enum class SessionCommitStep {
  Nothing,       // no unsaved edits
  Save,          // save them, as Save does; a save that fails cancels the logout
  Discard,       // the user lets them go
  CancelLogout,  // the user keeps the session (Cancel, or the box closed)
  KeepSafe,      // nobody may be asked: keep them safe without a question
};

SessionCommitStep DecideSessionCommit(bool modified, bool interactionAllowed,
                                      const std::function<DocumentUi::Response()>& ask);

}  // namespace ozmira
