// The window the program opens with. Start-up only knows this function, so
// the window behind it can change without start-up changing.
#pragma once

#include <memory>

namespace ozmira {

class TKSCustForm;

// A new main window on a new loan, not yet shown.
std::unique_ptr<TKSCustForm> CreateMainWindow();

}  // namespace ozmira
