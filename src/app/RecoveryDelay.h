// When the recovery copy of unsaved edits is written: the interval after
// the last change, so that a pause in the typing writes it; and, while the
// typing goes on without such a pause, no later than the longest delay
// after the first change that no copy holds yet (or the interval, should
// the user have chosen a longer one).
#pragma once

#include <algorithm>
#include <cstdint>

namespace ozmira {

inline constexpr std::int64_t kLongestRecoveryDelayMs = 60'000;

// The timer's next wait, in milliseconds, at a change made pendingMs after
// the first change not yet in a copy; intervalMs > 0.
constexpr int RecoveryDelay(int intervalMs, std::int64_t pendingMs) {
  const std::int64_t deadline = std::max<std::int64_t>(kLongestRecoveryDelayMs, intervalMs);
  return static_cast<int>(std::clamp<std::int64_t>(deadline - pendingMs, 0, intervalMs));
}

}  // namespace ozmira
