#pragma once
// Abandoning a solve from another thread: the owner raises a flag that the long phases (card
// tables, the betting tree, node states, run-out tables, iterations, value walks) look at with a
// relaxed load at coarse points (a run-out, a subtree, a chunk of nodes), never per hand.

#include <atomic>
#include <stdexcept>

namespace pellion {

using CancelFlag = std::atomic<bool>;

// Thrown out of a constructor whose work was abandoned: nothing half-built is kept.
class Cancelled : public std::runtime_error {
 public:
  Cancelled() : std::runtime_error("Cancelled") {}
};

inline bool cancel_requested(const CancelFlag* flag) {
  return flag != nullptr && flag->load(std::memory_order_relaxed);
}

inline void throw_if_cancelled(const CancelFlag* flag) {
  if (cancel_requested(flag)) throw Cancelled();
}

}  // namespace pellion
