// Restoring state one way, instead of a try/catch/rethrow pair at every call
// site.
//
// ScopeGuard runs a restore when its scope ends, however it ends. It is for
// restores that cannot fail: a counter lowered, a flag or pointer put back.
// A restore that throws from a destructor ends the program.
//
// RunThenEnd is for an ending that can fail (ending a loan batch recomputes
// the loan): body runs, then end, also when body fails. When both fail, the
// error of body propagates and that of end is dropped: the first failure is
// the one the user must see, the second is its consequence.
#pragma once

#include <type_traits>
#include <utility>

namespace ozmira {

template <class Restore>
class [[nodiscard]] ScopeGuard {
 public:
  explicit ScopeGuard(Restore restore) : restore_(std::move(restore)) {}
  ~ScopeGuard() { restore_(); }
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;

 private:
  Restore restore_;
};

template <class Body, class End>
decltype(auto) RunThenEnd(Body&& body, End&& end) {
  const auto endAfterFailure = [&end]() noexcept {
    try {
      end();
    } catch (...) {
    }
  };
  if constexpr (std::is_void_v<std::invoke_result_t<Body&>>) {
    try {
      body();
    } catch (...) {
      endAfterFailure();
      throw;
    }
    end();
  } else {
    auto result = [&] {
      try {
        return body();
      } catch (...) {
        endAfterFailure();
        throw;
      }
    }();
    end();
    return result;
  }
}

}  // namespace ozmira
