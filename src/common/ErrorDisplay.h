// The application's standard error display. Engine operations that must not
// stop (row generation, the amortization run, observers' handlers) show
// their errors here and continue. The GUI connects its message box; until
// then the message goes to standard error. EAbort shows nothing.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace ozmira {

using ErrorDisplayHook = std::function<void(const std::string& message, int helpContext)>;

// Shows the exception's message (nothing for EAbort).
void ShowException(const std::exception& error);
// Shows the exception currently being handled; call from a catch block.
void ShowCurrentException();

// How many errors have been shown so far: work that skips a repeated step
// must know whether the step showed one.
std::uint64_t ShownErrorCount();

// Installs a hook (empty: standard error) and answers the previous one.
ErrorDisplayHook SetErrorDisplayHook(ErrorDisplayHook hook);

}  // namespace ozmira
