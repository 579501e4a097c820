// The window the program opens with. Start-up only knows this function; the
// window behind it grows from the calculator window to the main window.
#pragma once

#include <memory>

namespace ozmira {

class TKSCustForm;

// A new main window on a new loan, not yet shown.
std::unique_ptr<TKSCustForm> CreateMainWindow();

}  // namespace ozmira
