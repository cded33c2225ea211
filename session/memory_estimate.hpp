#pragma once
// The memory a solve is expected to need, computed before it starts from the real card
// context and betting tree of the request (SolveSession::estimate_memory).

#include <cstdint>

namespace pellion_app {

struct MemoryEstimate {
  // (card_bytes + tree_bytes + solver_bytes) * pellion::kMemoryEstimateMargin (1.1), truncated.
  std::uint64_t total_bytes = 0;
  // The card context's tables, twice: while it is built they exist as its own and as the copy
  // it shares through the artefact cache.
  std::uint64_t card_bytes = 0;
  // Everything a solve holds per tree node or tree level besides the regret and strategy
  // arrays: the plan's nodes with their action and child lists, the game's per-node slots, the
  // solver's per-node state records and its traversal scratch, the solve thread's stack, and the
  // result snapshot's description of every node and action (as handed over and as copied by the
  // receiver).
  std::uint64_t tree_bytes = 0;
  // Regret + strategy sum per (action, hand of the acting seat) of every decision node:
  // 8 bytes as floats, 4 in 16-bit form.
  std::uint64_t solver_bytes = 0;
  std::uint64_t node_count = 0;
  std::uint64_t decision_node_count = 0;  // decision nodes with at least one action
  std::uint64_t oop_hands = 0;
  std::uint64_t ip_hands = 0;
};

}  // namespace pellion_app
