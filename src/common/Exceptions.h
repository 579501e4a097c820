// The error types every layer raises. A failure is an exception carrying a
// message the user can read (and optionally a help topic); EAbort ends a
// command without any message at all.
#pragma once

#include <stdexcept>
#include <string>

namespace ozmira {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message, int helpContext = 0)
      : std::runtime_error(message), helpContext_(helpContext) {}

  std::string Message() const { return what(); }
  int HelpContext() const { return helpContext_; }

 private:
  int helpContext_;
};

// A text that is not a number in the strict sense of the parsing functions.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A value outside the range of an enumeration or list ("Out Of Bounds").
class ERangeError : public Exception {
 public:
  using Exception::Exception;
};

// The floating-point invalid operation: a real too large for money, a NaN, a
// money sum that overflows. The amortization relies on catching exactly this.
class EInvalidOp : public Exception {
 public:
  EInvalidOp();
};

// Internal consistency checks ("Program Error: ..."). Kept as its own type so
// tests can tell a broken invariant from a user error.
class EProgramError : public Exception {
 public:
  using Exception::Exception;
};

// The silent cancellation: every "Cancel" ends its command this way and the
// standard error display shows nothing for it.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
};

// Raises a general error with the message when the condition is false.
void Check(bool condition, const std::string& message, int helpContext = 0);

[[noreturn]] void Abort();

}  // namespace ozmira
