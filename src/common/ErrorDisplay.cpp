#include "common/ErrorDisplay.h"

#include <cstdint>
#include <iostream>
#include <utility>

#include "common/Exceptions.h"

namespace ozmira {

namespace {
ErrorDisplayHook& CurrentHook() {
  static ErrorDisplayHook hook;
  return hook;
}

std::uint64_t& DisplayCount() {
  static std::uint64_t count = 0;
  return count;
}

void Display(const std::string& message, int helpContext) {
  ++DisplayCount();
  const ErrorDisplayHook& hook = CurrentHook();
  if (hook) {
    hook(message, helpContext);
  } else {
    std::cerr << message << '\n';
  }
}
}  // namespace

void ShowException(const std::exception& error) {
  if (dynamic_cast<const EAbort*>(&error) != nullptr) return;
  const auto* ours = dynamic_cast<const Exception*>(&error);
  Display(error.what(), ours != nullptr ? ours->HelpContext() : 0);
}

void ShowCurrentException() {
  try {
    throw;
  } catch (const std::exception& error) {
    ShowException(error);
  } catch (...) {
    Display("Unknown error", 0);
  }
}

std::uint64_t ShownErrorCount() {
  return DisplayCount();
}

ErrorDisplayHook SetErrorDisplayHook(ErrorDisplayHook hook) {
  return std::exchange(CurrentHook(), std::move(hook));
}

}  // namespace ozmira
