#pragma once
// pellion_app::SolveSession: the application controller's front door to the engine. Runs one
// solve at a time on a detached thread, reports progress through a callback, and keeps the
// finished Game and solver ("the published pair") for the node queries.
//
// The published pair, for code that reads it (the node queries):
//  - game_ and solver_ are replaced or cleared only together, only under mutex_, and the mutex
//    guards nothing else. Take it only to copy both shared_ptrs (published() does exactly
//    that), then work on the copies without it; never take another lock while holding it.
//  - A published Game and solver are complete (the solver's run has returned) and the session
//    never changes them again. A copy stays valid for as long as it is held, also across a new
//    start() or clear_solved_state(), which only drop the session's own references.
//  - Compression is off in every solve the controller starts, so the solver's average-strategy
//    and counterfactual-value reads only read and may run on several threads at once. With
//    compression on, a first read of a node decodes into the solver's node state, and reads
//    that may reach the same node must not overlap.
//  - DiscountedCfr::current_ev writes solver state; only the solve thread calls it.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "session/memory_estimate.hpp"
#include "session/queries.hpp"
#include "session/solve_config.hpp"
#include "session/solve_progress.hpp"

namespace pellion {
class Game;
class DiscountedCfr;
}  // namespace pellion

namespace pellion_app {

using ProgressCallback = std::function<void(const SolveProgress&)>;

// Both pointers set (a finished solve) or both null.
struct PublishedSolve {
  std::shared_ptr<pellion::Game> game;
  std::shared_ptr<pellion::DiscountedCfr> solver;
};

class SolveSession {
 public:
  SolveSession();
  // Cancels a running solve and waits for its thread to finish: the thread refers to the
  // session, so the session must outlive it.
  ~SolveSession();
  SolveSession(const SolveSession&) = delete;
  SolveSession& operator=(const SolveSession&) = delete;

  // Starts a solve of a copy of `config`; `callback` receives every report on the solve
  // thread, the last one with a snapshot. Returns false when a solve is still running. Once
  // the last report is being delivered, waits (briefly) for that thread to finish instead of
  // refusing. Throws std::system_error when no thread can be started; running() is false then.
  bool start(const SolveConfig& config, ProgressCallback callback);
  // Asks the running solve to stop: whatever it is doing (card tables, the tree, node states,
  // run-out tables, an iteration, the final values) ends within a subtree's work; a solve that
  // is finalising ends as "Cancelled" too. Stays set until the next start().
  void cancel();
  bool running() const;
  // Drops the published pair. A solve that is finalising ends as "Cancelled" and publishes
  // nothing.
  void clear_solved_state();
  // The same, handing the dropped pair to the caller, who decides where its memory is freed
  // (a finished flop solve is gigabytes in millions of blocks).
  PublishedSolve release_solved_state();

  // Where the game and solver of a solve that publishes nothing go (a cancelled flop solve holds
  // gigabytes), and the published pair a new start replaces: by default they are freed on the
  // solve thread and on the thread that starts. Set before the first start.
  void set_disposer(std::function<void(PublishedSolve)> dispose) { dispose_ = std::move(dispose); }

  // The published pair, copied under the session mutex.
  PublishedSolve published() const;

  // Card context and betting tree of `config`, measured; nothing is solved. Empty on a bad
  // request, with the message in *error when given. Safe on any thread, also during a solve.
  static std::optional<MemoryEstimate> estimate_memory(const SolveConfig& config,
                                                       std::string* error = nullptr);

  // --- node queries (session/queries_*.cpp) ---
  // Each copies the published pair under the mutex and answers from the copies (queries.hpp).
  std::optional<HandMatrixStrategy> hand_matrix_strategy_at(std::uint64_t node) const;
  std::optional<ActionStats> action_stats_at(std::uint64_t node) const;
  std::optional<std::vector<double>> pocket_action_evs_at(std::uint64_t node, pellion::Seat seat,
                                                          std::string_view card1, std::string_view card2) const;
  std::optional<std::vector<HandComboRow>> hand_combo_strategy_at(std::uint64_t node) const;
  std::optional<std::vector<HandComboRow>> seat_hand_combos_at(std::uint64_t node, pellion::Seat seat) const;
  std::optional<double> node_ev_at(std::uint64_t node, pellion::Seat seat) const;
  std::optional<HandDistributions169> hand_distributions_169_at(std::uint64_t node) const;
  std::optional<std::vector<HandBucketRow>> hand_bucket_strategy_at(std::uint64_t node) const;
  std::optional<ComboDistributions> combo_distributions_at(std::uint64_t node) const;

 private:
  struct SolveJob;
  struct WorkerSync;

  void run_solve(SolveJob& job);
  // Moves the pair out under the mutex; the caller destroys it after unlocking.
  PublishedSolve take_published();

  std::atomic<bool> running_{false};
  std::atomic<bool> cancel_requested_{false};
  mutable std::mutex mutex_;  // guards game_ and solver_ (and clear_epoch_)
  std::shared_ptr<pellion::Game> game_;
  std::shared_ptr<pellion::DiscountedCfr> solver_;

  // Counts clear_solved_state calls, so a finalising solve can tell that it was cleared.
  std::uint64_t clear_epoch_ = 0;
  // Set once the solve thread delivers its last report; start() then waits for the thread.
  std::atomic<bool> finishing_{false};
  std::function<void(PublishedSolve)> dispose_;
  // Shared with the solve thread so that its final hand-over never touches a destroyed session.
  std::shared_ptr<WorkerSync> sync_;
};

}  // namespace pellion_app
