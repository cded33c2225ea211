#pragma once
// pellion::DiscountedCfr: discounted counterfactual regret minimisation over one Game.
//
// One iteration traverses the whole tree once for OOP and then once for IP (alternating
// updates); every decision node of the traversing seat gets the discounted regret update and
// the discounted strategy-sum update of the iteration's DiscountParams. Results are
// independent of the thread count: parallel work only ever splits the branches of a chance
// node, each branch writes its own value row, and the rows are summed afterwards in branch
// order on the calling thread.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "solver_engine/cancel.hpp"
#include "solver_engine/cards.hpp"
#include "solver_engine/isomorphism.hpp"
#include "solver_engine/node_state.hpp"
#include "solver_engine/thread_pool.hpp"

namespace pellion {

class Game;
class IcmUtilityCache;
class RunoutEquity;
struct PlanNode;

// Iterations between exploitability measurements in the application's solves, and between the
// lines of the verbose log. A measurement walks the tree once more for each seat (a best
// response), about one and a half iterations' work on the turn bench: one in fifty keeps it near
// 3 % of the solve while a reached target still ends the solve soon after.
inline constexpr std::uint32_t kExploitabilityInterval = 50;

// Memory a solve holds beyond what the memory estimate counts item by item (allocator slack, the
// all-in run-out tables): the estimate's total is the counted bytes times kMemoryEstimateMargin.
// The run-out tables are built only while they fit in state_bytes() / kRunoutStateDivisor; the
// regret and strategy state is part of the counted bytes, so the tables stay inside the margin.
inline constexpr double kMemoryEstimateMargin = 1.1;
inline constexpr std::size_t kRunoutStateDivisor = 16;
static_assert(1.0 / kRunoutStateDivisor <= kMemoryEstimateMargin - 1.0,
              "the run-out tables must fit in the memory estimate's margin");

struct SolverConfig {
  std::uint32_t max_iterations = 0;
  // Early-stop threshold in the exploitability's unit (hundredths of a chip per dealt pair).
  float target_exploitability = 0.0f;
  // Exploitability after every iteration whose 1-based number is a multiple; 0 = last only.
  std::uint32_t exploitability_interval = 0;
  bool verbose = false;
  bool compress = false;
  std::uint64_t threads = 1;
  // (iterations completed, last exploitability, iteration milliseconds), after every iteration.
  std::function<void(std::uint32_t, float, double)> progress;
  // Asked before every iteration; true ends the run.
  std::function<bool()> stop;
  // Raised by another thread to abandon the run at once: looked at while the node states and
  // run-out tables are built, after each iteration and inside one at every chance node (a
  // relaxed load per subtree, never per hand), in the value walks and in the reach walk of the
  // results. What an abandoned run leaves is half-updated and must not be read.
  const CancelFlag* cancel = nullptr;
};

// Factors of one iteration: regrets are scaled before the new regret is added (positive and
// negative ones apart), the strategy sum before the current strategy is added.
struct DiscountParams {
  float positive_regret_factor = 0.0f;
  float negative_regret_factor = 0.5f;
  float strategy_sum_factor = 0.0f;
};

struct SolverBuildInfo {
  int reserved = 0;
  std::string toolchain;
};
SolverBuildInfo solver_build_info();

// Per action of a decision node, the sum over its acting seat's hands of reach[h] x
// strategy[a*H + h] (A x H action-major), each product and the sum in double, in hand order:
// the combos that take the action there.
void action_reach_sums(std::span<const float> strategy, std::span<const float> reach, std::span<double> out);

class DiscountedCfr {
 public:
  using ThreadPool = pellion::ThreadPool;

  // A growable array that keeps its storage between uses and never initialises: every user
  // writes the entries it takes before reading them.
  template <class T>
  class ScratchArray {
   public:
    std::span<T> take(std::size_t n) {
      if (n > capacity_) {
        // Powers of two: a pooled stack serves nodes of many sizes and soon stops growing.
        capacity_ = std::bit_ceil(n);
        data_ = std::make_unique_for_overwrite<T[]>(capacity_);
      }
      return {data_.get(), n};
    }
    std::size_t capacity() const { return capacity_; }

   private:
    std::unique_ptr<T[]> data_;
    std::size_t capacity_ = 0;
  };

  // The working arrays of one recursion level. Rows are action- or branch-major: row a of
  // an A x H array is entries a*H .. a*H + H - 1. A chance node sums its rows straight into
  // its caller's output row.
  struct ScratchFrame {
    ScratchArray<float> scaled_reach;    // chance node: opponent reach x 1/cards
    ScratchArray<float> child_values;    // chance node and value recursions: one row per child
    ScratchArray<float> iso_row;         // a representative's row with its hands exchanged
    ScratchArray<std::uint16_t> unique_branches;  // chance node with repeated children
    ScratchArray<std::uint16_t> branch_rep;       // representative branch of every branch
    ScratchArray<float> action_values;   // traversal: one row of values per action
    ScratchArray<float> own_strategy;    // current strategy of the traverser's node (A x H)
    ScratchArray<float> own_sums;        // per hand: 1 / sum of positive regrets, 0 when none
    ScratchArray<float> opp_strategy;    // current strategy of the opponent's node (A x Ho)
    ScratchArray<float> opp_sums;        // as own_sums, for the opponent's hands
    ScratchArray<float> child_reach;     // opponent node: reach x strategy, one row per action
    std::vector<float> regrets;          // compressed state decoded for this visit
    std::vector<float> strategy_sum;
  };

  // Frames by recursion depth: 0-31 inline, deeper ones in a list that only grows.
  struct ScratchStack {
    std::array<ScratchFrame, 32> frames;
    std::deque<ScratchFrame> overflow;
  };

  explicit DiscountedCfr(SolverConfig config);
  ~DiscountedCfr();
  DiscountedCfr(const DiscountedCfr&) = delete;
  DiscountedCfr& operator=(const DiscountedCfr&) = delete;

  void run(Game& game);

  void prepare_states(Game& game);
  void init_debug_nodes(Game& game);
  void solve_iteration(Game& game, std::uint32_t t);
  static DiscountParams compute_params(std::uint32_t t);
  static std::uint32_t nearest_power_of_four(std::uint32_t n);
  static ScratchFrame& scratch_for_depth(ScratchStack& stack, std::uint64_t depth);

  void solve_recursive(Game& game, std::uint64_t node, Seat seat, std::span<const float> reach,
                       std::span<float> out, std::uint64_t depth, ScratchStack& scratch);
  // A chance node's value from its branch rows (branch-major, `hands` wide): the dealt cards'
  // rows summed, plus every skipped card counted through its suit-isomorphic representative
  // with the seat's hands exchanged. Shared by the traversal and the value recursion.
  static void sum_chance_rows(const Game& game, const PlanNode& pn, Seat seat, std::span<const float> rows,
                              std::size_t actions, std::size_t hands, ScratchFrame& frame, std::span<float> out);

  // Average strategy of a decision node: A x H action-major, or A overall (mean over hands).
  // Empty for anything but a prepared decision node.
  std::vector<float> average_strategy_flat_at(std::uint64_t node) const;
  std::vector<float> average_action_probabilities_at(std::uint64_t node) const;

  // Every decision node's actions weighed by the hands that reach it: sink(node, sums) gets, per
  // action, the sum over the acting seat's hands of reach x average-strategy probability (what
  // action_reach_sums gives). A hand's reach is its range weight times its seat's own
  // average-strategy probabilities on the path, 0 once a card it holds is dealt. One walk from
  // the root; the subtrees below the first chance nodes run on the pool, so the sink is called
  // once per decision node, from any thread, in no set order. A raised cancel flag ends each
  // worker before its next subtree: the sink has then seen only some of the nodes.
  using ActionReachSink = std::function<void(std::uint64_t node, std::span<const double> sums)>;
  void all_action_reach_sums(const Game& game, const ActionReachSink& sink) const;

  // Values under both seats' average strategies (per dealt pair, hundredths of a chip).
  void compute_cfvalue_recursive(Game& game, std::uint64_t node, Seat seat, std::span<const float> reach,
                                 std::span<float> out, bool store_values, std::uint64_t depth,
                                 ScratchStack& scratch) const;
  std::array<float, 2> current_ev(Game& game);
  std::array<float, 2> current_ev_at(Game& game, std::uint64_t node);
  std::vector<float> cfvalues_at(Game& game, std::uint64_t node, Seat seat) const;
  // The values of a child of a starting-street decision, for that decision's acting seat
  // against exactly the opponent's reach there along the average strategies, come from the last
  // current_ev (the same recursion on the same inputs), not a new walk.
  std::vector<float> cfvalues_at_with_reach(Game& game, std::uint64_t node, Seat seat,
                                            std::span<const float> reach) const;

  // Best response of `seat` (respecting its own locked nodes) against the opponent's average.
  void compute_best_cfvalue_recursive(Game& game, std::uint64_t node, Seat seat, std::span<const float> reach,
                                      std::span<float> out, std::uint64_t depth, ScratchStack& scratch) const;
  std::array<float, 2> mes_ev(Game& game);
  float exploitability(Game& game);

  // Alternatives to the per-hand traversal; nothing in the solve calls them.
  double descend(Game& game, unsigned long node, Seat seat, double own_weight, double opp_weight);
  void reset_iteration(Game& game);

  void debug_print_avg_strategy_at(Game& game, unsigned long node_index, const char* label);
  void debug_print_stats_at(Game& game, unsigned long node_index, const char* label);

  // The flag the solver watches (SolverConfig::cancel); a solver handed on for reading is given
  // none, so that a later raise of its owner's flag cannot cut a query short.
  void watch_cancel(const CancelFlag* flag) { cancel_ = flag; }
  bool cancelled() const { return cancel_requested(cancel_); }

  const SolverConfig& config() const { return config_; }
  // Iterations the last run finished; one the cancel flag cut short does not count.
  std::uint32_t iterations_completed() const { return iterations_completed_; }
  std::uint32_t current_iteration() const { return current_iteration_; }
  float last_exploitability() const { return last_exploitability_; }
  const DiscountParams& params() const { return params_; }
  std::uint64_t threads() const { return threads_; }
  bool compress() const { return compress_; }
  // One state per decision node (a player node with actions), in node order.
  const std::vector<NodeState>& states() const { return states_; }
  // The state of a node; null for chance, terminal and action-less nodes and past the tree.
  const NodeState* state_at(std::uint64_t node) const;
  const std::array<std::vector<float>, 2>& root_cfvalues() const { return root_cfvalues_; }
  const std::array<std::vector<float>, 2>& ev_values() const { return ev_values_; }
  const std::array<std::uint64_t, 4>& debug_nodes() const { return debug_nodes_; }
  // Heap bytes of the regret and strategy-sum arrays (float and 16-bit forms).
  std::size_t state_bytes() const;
  // Heap bytes of the all-in run-out tables (0 when none were built).
  std::size_t runout_bytes() const;

 private:
  // Lock of a node in the one shape both the traversal and the best response read: A x H
  // action-major, a negative entry leaving that entry free; empty when the node is unlocked.
  std::span<const float> lock_of(std::uint64_t node) const;
  void install_locks(const Game& game);
  // Hands of `seat` that suit isomorphism makes interchangeable at a decision node; null when
  // none are (river nodes, boards whose suits all differ, ranges that tell the suits apart).
  const HandOrbits* orbits_at(const PlanNode& node, Seat seat) const;

  // Runs body(begin, end) over [0, n) in chunks on the pool; the caller runs the last chunk
  // and helps until every chunk has finished.
  template <class Body>
  void parallel_for(std::uint64_t n, Body&& body) const {
    pellion::parallel_for(pool_.get(), threads_, n, std::forward<Body>(body));
  }

  // The walk behind all_action_reach_sums: `reach` holds both seats' reach at `node`. With
  // `deferred`, chance nodes are not entered but queued there with their reach.
  struct ReachLevel;
  struct DeferredChance;
  void reach_walk(const Game& game, std::uint64_t node, std::array<std::span<const float>, 2> reach,
                  std::size_t depth, std::deque<ReachLevel>& levels, const ActionReachSink& sink,
                  std::vector<DeferredChance>* deferred) const;

  // Scratch for the chunks of a parallel chance node. A helping thread runs other chunks
  // while its own are live, so every chunk takes a stack of its own for its whole run.
  ScratchStack* acquire_stack() const;
  void release_stack(ScratchStack* stack) const;

  // Strategy sums of a node for reading: the node's floats, or (compressed) decoded into buf.
  // The recursion behind the value and best-response sweeps: `best_response` makes `seat`
  // maximise (or follow its lock) at its own nodes instead of playing its average strategy.
  // With `keep`, the walk also copies the child rows of `seat`'s own decisions above the first
  // chance node into it (only from the thread that started it: no chance node is above them).
  struct KeptChildRows;
  void value_recursive(Game& game, std::uint64_t node, Seat seat, std::span<const float> reach,
                       std::span<float> out, bool store_values, bool best_response, std::uint64_t depth,
                       ScratchStack& scratch, std::vector<KeptChildRows>* keep = nullptr) const;
  // Both seats' EVs at `node` against the other's starting weights; fills ev_values.
  std::array<float, 2> ev_pair(Game& game, std::uint64_t node, bool best_response);

  SolverConfig config_;
  const CancelFlag* cancel_ = nullptr;
  float last_exploitability_ = 0.0f;
  std::uint32_t iterations_completed_ = 0;
  std::uint32_t current_iteration_ = 0;
  std::array<std::vector<float>, 2> root_cfvalues_;
  std::array<std::vector<float>, 2> ev_values_;
  std::vector<NodeState> states_;
  // Per tree node: its index in states_, kNoState when it has none. Chance and terminal nodes
  // are most of a tree; a NodeState for each would cost 56 bytes apiece.
  static constexpr std::uint32_t kNoState = ~std::uint32_t{0};
  std::vector<std::uint32_t> state_slot_;
  NodeState* mutable_state_at(std::uint64_t node);
  bool compress_ = false;
  std::vector<std::uint8_t> chance_children_distinct_;
  std::array<std::uint64_t, 4> debug_nodes_{~0ull, ~0ull, ~0ull, ~0ull};
  DiscountParams params_;
  std::function<void(std::uint32_t, float, double)> progress_;
  std::uint64_t threads_ = 1;
  std::unique_ptr<ThreadPool> pool_;
  std::array<ScratchStack, 2> scratch_;

  // Normalised locks: lock_slot_[node] is 0 (no lock) or 1 + an index into lock_table_.
  std::vector<std::uint32_t> lock_slot_;
  std::vector<std::vector<float>> lock_table_;
  // Interchangeable hands by [street slot][seat]: slot 0 for nodes before the turn is dealt,
  // 1 + the turn card's suit for nodes between the turn and the river.
  std::array<std::array<HandOrbits, 2>, 5> hand_orbits_;
  // Tournament utilities of the game's terminals, built once per run in tournament mode.
  std::unique_ptr<IcmUtilityCache> icm_cache_;
  // Win-minus-loss counts of the all-in run-outs, built once per run when they fit.
  std::unique_ptr<RunoutEquity> runouts_;
  // Scratch of the EV and best-response sweeps run by the solve thread.
  ScratchStack eval_scratch_;
  // A starting-street decision's child rows (A x H, action-major) for its acting seat from the
  // last current_ev, and the opponent's reach they were computed with. Each of the node's
  // children heads a large part of the tree (a whole street or more below it), so asking for
  // one costs what the solve's EV walk already did; the rows below the first chance node are
  // cheap to walk again and not kept.
  struct KeptChildRows {
    std::uint64_t node = 0;
    Seat seat = Seat::OOP;
    std::vector<float> reach;
    std::vector<float> rows;
  };
  // At most this many decisions are kept (a flop or turn street has a few dozen; a river
  // spot, whose walks are cheap, keeps only the root's).
  static constexpr std::size_t kMaxKeptChildRows = 1024;
  // Written only by current_ev on the solve thread, before the solver is published; empty
  // after run() starts and once an iteration changes the strategies.
  std::vector<KeptChildRows> kept_child_rows_;
  // Each seat's root values from the same current_ev against the opponent's starting weights:
  // the results page asks for the root EV of both seats first, and each would be a walk of the
  // whole tree. Same lifetime as kept_child_rows_.
  std::array<std::vector<float>, 2> root_values_;
  // Stacks lent to parallel chunks; they only grow, so the steady state allocates nothing.
  mutable std::mutex stack_pool_mutex_;
  mutable std::vector<std::unique_ptr<ScratchStack>> stack_pool_owned_;
  mutable std::vector<ScratchStack*> stack_pool_free_;
};

}  // namespace pellion
