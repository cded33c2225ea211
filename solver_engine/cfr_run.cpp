// The solver object: construction, node-state preparation, the iteration loop and the
// discount schedule.

#include <cassert>
#include <chrono>
#include <cmath>
#include <iostream>
#include <utility>

#include "solver_engine/discounted_cfr.hpp"
#include "solver_engine/game.hpp"
#include "solver_engine/icm.hpp"
#include "solver_engine/profiling.hpp"
#include "solver_engine/runout_equity.hpp"

namespace pellion {
namespace {

// The largest 64-bit value, so the `>= node_count()` range checks reject it like any bad index.
// Lookups can therefore be chained without testing each result in between.
constexpr std::uint64_t kNoNode = ~0ull;

bool bet_like(ActionKind kind) {
  return kind == ActionKind::Bet || kind == ActionKind::Raise || kind == ActionKind::AllIn;
}

// Child of the first action of `kind` (or of a bet-like kind), kNoNode when absent.
template <class Pred>
std::uint64_t first_child_where(const Game& game, std::uint64_t node, Pred pred) {
  if (node >= game.node_count()) return kNoNode;
  const PlanNode& n = game.node(node);
  for (std::size_t a = 0; a < n.actions.size(); ++a) {
    if (!pred(n.actions[a].kind)) continue;
    // The first matching action decides: if its child is missing or out of range the search ends,
    // even when a later action would match too.
    if (a >= n.children.size() || n.children[a] >= game.node_count()) return kNoNode;
    return n.children[a];
  }
  return kNoNode;
}

// Streets are compared as ints so that callers can ask for the street after a given one with `+
// 1`.
bool is_player(const Game& game, std::uint64_t node, Seat seat, int street) {
  if (node >= game.node_count()) return false;
  const PlanNode& n = game.node(node);
  return n.kind == PlanNodeKind::Player && n.seat == seat && static_cast<int>(n.street) == street;
}

}  // namespace

// Clang defines __GNUC__ as well, so it has to be tested first or it would report itself as gcc.
SolverBuildInfo solver_build_info() {
#if defined(__clang__)
  return {0, "clang " __clang_version__};
#elif defined(__GNUC__)
  return {0, "gcc " __VERSION__};
#else
  return {0, "unknown toolchain"};
#endif
}

// The later members read config_, not the parameter, which has been moved from by then. Thread
// counts of 0 and 1 both become 1.
DiscountedCfr::DiscountedCfr(SolverConfig config)
    : config_(std::move(config)),
      cancel_(config_.cancel),
      compress_(config_.compress),
      progress_(config_.progress),
      threads_(config_.threads > 1 ? config_.threads : 1) {
  // With threads_ = 4 the pool is built with 3; with one thread there is no pool, and code such as
  // descend tests pool_ before going parallel.
  if (threads_ >= 2) pool_ = std::make_unique<ThreadPool>(threads_ - 1);
}

// Defined in this file, where the headers of the owned helper classes are included, because an
// owning pointer can only destroy a complete type.
DiscountedCfr::~DiscountedCfr() = default;

// Depths beyond the fixed frames go to the overflow: with 64 frames, depth 66 gives k = 2 and
// grows the deque to three entries. Callers higher up the recursion may still hold references to
// shallower frames, so growth must not move them.
DiscountedCfr::ScratchFrame& DiscountedCfr::scratch_for_depth(ScratchStack& stack, std::uint64_t depth) {
  if (depth < stack.frames.size()) return stack.frames[depth];
  const std::uint64_t k = depth - stack.frames.size();
  // A deque keeps references to its frames valid while it grows.
  while (stack.overflow.size() <= k) stack.overflow.emplace_back();
  return stack.overflow[k];
}

// Hands out a free stack, or makes a new one when none is left. The new stack is not put on the
// free list; the caller holds it alone until release_stack returns it. The pointers stay valid as
// the owner list grows, since each stack is a separate allocation.
DiscountedCfr::ScratchStack* DiscountedCfr::acquire_stack() const {
  std::lock_guard lock(stack_pool_mutex_);
  if (stack_pool_free_.empty()) {
    stack_pool_owned_.push_back(std::make_unique<ScratchStack>());
    // Room for every owned stack is reserved here, so the push_back in release_stack needs no
    // allocation and cannot fail for lack of memory.
    stack_pool_free_.reserve(stack_pool_owned_.size());
    return stack_pool_owned_.back().get();
  }
  ScratchStack* stack = stack_pool_free_.back();
  stack_pool_free_.pop_back();
  return stack;
}

void DiscountedCfr::release_stack(ScratchStack* stack) const {
  std::lock_guard lock(stack_pool_mutex_);
  stack_pool_free_.push_back(stack);
}

// Nodes map to states through state_slot_, as only decision nodes have one. Null covers both an
// index out of range and a node without a state.
const NodeState* DiscountedCfr::state_at(std::uint64_t node) const {
  if (node >= state_slot_.size() || state_slot_[node] == kNoState) return nullptr;
  return &states_[state_slot_[node]];
}

NodeState* DiscountedCfr::mutable_state_at(std::uint64_t node) {
  // Casting const away is valid here because this overload runs on a non-const solver, whose
  // states_ are not const either.
  return const_cast<NodeState*>(std::as_const(*this).state_at(node));
}

std::size_t DiscountedCfr::runout_bytes() const { return runouts_ ? runouts_->bytes() : 0; }

std::size_t DiscountedCfr::state_bytes() const {
  std::size_t bytes = 0;
  for (const NodeState& state : states_) bytes += node_state_bytes(state);
  return bytes;
}

// Solves from scratch: whatever an earlier run left is cleared, states are prepared, runout tables
// built, then iterations run until the limit, the target, `stop` or the cancel flag. A cancel
// during preparation returns early with zero completed iterations.
void DiscountedCfr::run(Game& game) {
  RunProfile profile;
  last_exploitability_ = 0.0f;
  iterations_completed_ = 0;
  kept_child_rows_.clear();
  for (auto& values : root_values_) values.clear();
  game.set_compress(compress_);
  const TreeRules& rules = game.rules();
  icm_cache_.reset();
  // Built only in tournament mode; the reset above makes sure a chip game does not keep the cache
  // of an earlier run.
  if (tournament_mode(rules)) icm_cache_ = std::make_unique<IcmUtilityCache>(game);
  prepare_states(game);
  // The old tables go before the new ones are built, within the memory estimate's margin.
  runouts_.reset();
  if (cancelled()) return;
  // The budget is a fraction of the memory the states take, so prepare_states has to come first;
  // before it, state_bytes would describe no states or the wrong ones.
  runouts_ = RunoutEquity::build(game, state_bytes() / kRunoutStateDivisor, pool_.get(), threads_, cancel_);
  if (cancelled()) return;
  init_debug_nodes(game);

  using Clock = std::chrono::steady_clock;
  const auto run_start = Clock::now();
  const std::uint32_t max_iterations = config_.max_iterations;
  const std::uint32_t interval = config_.exploitability_interval;
  for (std::uint32_t t = 0; t < max_iterations; ++t) {
    // `stop` is asked only between iterations, so the last one is complete and counted. The cancel
    // flag, checked after solve_iteration, can also cut an iteration short.
    if (config_.stop && config_.stop()) break;
    const auto iteration_start = Clock::now();
    solve_iteration(game, t);
    // An iteration the flag cut short is not counted: its updates are partial.
    if (cancelled()) break;
    iterations_completed_ = t + 1;

    // With an interval of 10 and 25 iterations, this measures after 10, 20 and 25. An interval of
    // 0 measures only after the last one, and also turns off the stop at the target.
    const bool measure = t + 1 == max_iterations || (interval != 0 && (t + 1) % interval == 0);
    if (measure) last_exploitability_ = exploitability(game);

    // Taken after the measurement, so the time of a measured iteration includes its exploitability
    // pass.
    const auto elapsed_ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - iteration_start).count();
    // The integer division drops everything below a microsecond: 1234567 ns becomes 1234 and then
    // 1.234 ms.
    const double iteration_ms = static_cast<double>(elapsed_ns / 1000) / 1000.0;
    if (progress_) progress_(iterations_completed_, last_exploitability_, iteration_ms);
    // Printing follows the constant kExploitabilityInterval, not the configured interval, so the
    // exploitability shown can date from an earlier iteration, or be 0 when none has been
    // measured.
    if (config_.verbose && ((t + 1) % kExploitabilityInterval == 0 || t + 1 == max_iterations)) {
      std::cout << "[CFR] iteration " << (t + 1) << " / " << max_iterations
                << "  exploitability≈" << last_exploitability_ << "  iter≈" << iteration_ms << "ms" << std::endl;
    }
    // A NaN exploitability compares false and never stops the run.
    if (interval != 0 && measure && last_exploitability_ <= config_.target_exploitability) break;
  }
  if (config_.verbose) {
    const auto total_ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - run_start).count();
    std::cout << "[CFR] completed " << iterations_completed_ << " iterations in " << total_ms << "ms"
              << "  exploitability≈" << last_exploitability_ << std::endl;
  }
  profile.finish(iterations_completed_, max_iterations, threads_, interval);
}

// Sizes everything that depends on the tree: the chance flags, one state per decision node, the
// locks and the hand orbits. It must run again whenever the game changes, since the slots are
// indexed by this game's node numbers.
void DiscountedCfr::prepare_states(Game& game) {
  const std::size_t n = game.node_count();
  chance_children_distinct_.assign(n, 1);
  for (std::size_t i = 0; i < n; ++i) {
    const PlanNode& node = game.node(i);
    if (node.kind != PlanNodeKind::Chance) continue;
    const auto& children = node.children;
    // Compares every pair until one repeats: children 5, 7, 5 match at a = 2, b = 0 and clear the
    // flag, which also ends the outer loop. Nodes that are not chance nodes keep the 1.
    for (std::size_t a = 0; a < children.size() && chance_children_distinct_[i]; ++a) {
      for (std::size_t b = 0; b < a; ++b) {
        if (children[a] == children[b]) {
          chance_children_distinct_[i] = 0;
          break;
        }
      }
    }
  }

  // Earlier state is dropped first, so a second run starts from zero and peak memory stays
  // at one set of states.
  std::vector<NodeState>().swap(states_);
  state_slot_.assign(n, kNoState);
  std::uint32_t decisions = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const PlanNode& node = game.node(i);
    // Slots are numbered densely in node order: player, chance, player gives 0, kNoState, 1. The
    // count is then the exact size for states_.
    if (node.kind == PlanNodeKind::Player && !node.actions.empty()) state_slot_[i] = decisions++;
  }
  // Sized before the parallel part, so no thread can move the vector while others fill their
  // elements.
  states_.resize(decisions);
  const std::array<std::size_t, 2> hand_counts{game.hands(Seat::OOP).first.size(),
                                               game.hands(Seat::IP).first.size()};
  // Every decision node has a slot of its own, so the chunks write to different states and need no
  // lock.
  parallel_for(n, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      // A flop tree's states are gigabytes: an abandoned run stops allocating them, from the
      // first node of every chunk on.
      if ((i == begin || i % 1024 == 0) && cancelled()) return;
      if (state_slot_[i] == kNoState) continue;
      const PlanNode& node = game.node(i);
      init_node_state(states_[state_slot_[i]], node.seat, node.actions.size(), hand_counts[seat_index(node.seat)],
                      compress_);
    }
  });
  // Has to follow the initialisation, because it reads each state's active flag, action count and
  // hand count.
  install_locks(game);

  const IsomorphismTables& iso = game.cards().iso_;
  for (int seat = 0; seat < 2; ++seat) {
    std::array<const std::vector<SwapPair>*, 4> lists{};
    // Slot 0 serves nodes before the turn and merges the swaps of all four turn suits. Slots 1 to
    // 4 serve nodes after a turn of suit 0 to 3 and use the river swaps listed for that turn suit.
    for (int suit = 0; suit < 4; ++suit) lists[suit] = &iso.turn_swaps[suit][seat];
    hand_orbits_[0][seat] = hand_orbits(hand_counts[seat], lists);
    for (int turn_suit = 0; turn_suit < 4; ++turn_suit) {
      for (int suit = 0; suit < 4; ++suit) lists[suit] = &iso.river_swaps[turn_suit][suit][seat];
      hand_orbits_[1 + turn_suit][seat] = hand_orbits(hand_counts[seat], lists);
    }
  }
}

// The groups that apply at this node, or null when there is nothing to equalise. A turn card of
// suit 2 with no river picks slot 3; once the river is out no groups are used. The slots must
// match those filled in prepare_states.
const HandOrbits* DiscountedCfr::orbits_at(const PlanNode& node, Seat seat) const {
  std::size_t slot = 0;
  if (node.turn != kNoCard) {
    if (node.river != kNoCard || node.turn >= kNumCards) return nullptr;
    slot = 1 + static_cast<std::size_t>(card_suit(node.turn));
  }
  const HandOrbits& orbits = hand_orbits_[slot][seat_index(seat)];
  return orbits.empty() ? nullptr : &orbits;
}

void DiscountedCfr::install_locks(const Game& game) {
  // 0 marks an unlocked node, so the stored value is the table index plus one; lock_of subtracts
  // it again.
  lock_slot_.assign(state_slot_.size(), 0);
  lock_table_.clear();
  for (const auto& [node, strategy] : game.locks()) {
    // Locks on nodes without an active state are passed over, as there is no strategy there to
    // replace.
    const NodeState* state = state_at(node);
    if (state == nullptr || !state->active) continue;
    const std::size_t actions = state->actions;
    const std::size_t hands = state->hands;
    std::vector<float> lock;
    // With 3 actions and 100 hands, 3 values are spread to 300 entries, 300 or more are taken as
    // they stand up to the 300th, and 200 are ignored. Spreading puts the same value along an
    // action's whole row, matching the a * hands + h layout.
    if (strategy.size() == actions) {
      // One probability per action, the same for every hand.
      lock.resize(actions * hands);
      for (std::size_t a = 0; a < actions; ++a) std::fill_n(lock.begin() + a * hands, hands, strategy[a]);
    } else if (strategy.size() >= actions * hands) {
      lock.assign(strategy.begin(), strategy.begin() + static_cast<std::ptrdiff_t>(actions * hands));
    } else {
      continue;  // any other shape locks nothing, in training as in the best response
    }
    lock_table_.push_back(std::move(lock));
    lock_slot_[node] = static_cast<std::uint32_t>(lock_table_.size());
  }
}

// An empty span means the node is unlocked. Otherwise the span points into lock_table_ and stays
// valid only until install_locks runs again.
std::span<const float> DiscountedCfr::lock_of(std::uint64_t node) const {
  if (node >= lock_slot_.size() || lock_slot_[node] == 0) return {};
  return lock_table_[lock_slot_[node] - 1];
}

// Finds up to four nodes by walking fixed lines from the root: 0 and 1 after a bet, 2 and 3 after
// a check. Entries that cannot be found stay kNoNode, and an early return keeps those already set.
void DiscountedCfr::init_debug_nodes(Game& game) {
  debug_nodes_.fill(kNoNode);
  const std::uint64_t n = game.node_count();
  if (n == 0 || game.node(0).actions.empty()) return;
  const PlanNode& root = game.node(0);

  std::uint64_t check_pos = kNoNode;
  std::uint64_t bet_pos = kNoNode;
  // No break, so the last match wins: with a check, two bets and an all-in, the all-in's position
  // is kept. first_child_where, by contrast, takes the first match.
  for (std::size_t a = 0; a < root.actions.size(); ++a) {
    if (root.actions[a].kind == ActionKind::Check) check_pos = a;
    if (bet_like(root.actions[a].kind)) bet_pos = a;
  }
  if (bet_pos == kNoNode) return;
  if (bet_pos >= root.children.size() || root.children[bet_pos] >= n) return;

  const std::uint64_t bet_node = root.children[bet_pos];
  const PlanNode& b = game.node(bet_node);
  const int b_street = static_cast<int>(b.street);
  // The bet's own child is the fallback when none of its children is an IP decision on the same
  // street.
  debug_nodes_[0] = bet_node;
  for (std::uint64_t child : b.children) {
    if (is_player(game, child, Seat::IP, b_street)) {
      debug_nodes_[0] = child;
      break;
    }
  }
  const std::uint64_t call_node =
      first_child_where(game, bet_node, [](ActionKind k) { return k == ActionKind::Call; });
  if (call_node != kNoNode && !game.node(call_node).children.empty()) {
    // Only the first child of the call is looked at, and it is kept only if OOP acts there exactly
    // one street later.
    const std::uint64_t next = game.node(call_node).children.front();
    if (is_player(game, next, Seat::OOP, b_street + 1)) debug_nodes_[1] = next;
  }

  if (check_pos == kNoNode || check_pos >= root.children.size() || root.children[check_pos] >= n) return;
  const std::uint64_t check_node = root.children[check_pos];
  const PlanNode& x = game.node(check_node);
  for (std::uint64_t child : x.children) {
    if (is_player(game, child, Seat::IP, static_cast<int>(x.street))) {
      debug_nodes_[2] = child;
      break;
    }
  }
  if (debug_nodes_[2] == kNoNode) return;
  // No test is needed between these two lookups: if no bet is found, kNoNode goes into the second
  // one and comes straight back out.
  const std::uint64_t bet_after_check = first_child_where(game, debug_nodes_[2], bet_like);
  const std::uint64_t call_after_bet =
      first_child_where(game, bet_after_check, [](ActionKind k) { return k == ActionKind::Call; });
  if (call_after_bet == kNoNode || game.node(call_after_bet).children.empty()) return;
  const std::uint64_t next = game.node(call_after_bet).children.front();
  if (is_player(game, next, Seat::OOP, static_cast<int>(root.street) + 1)) debug_nodes_[3] = next;
}

// One pass over the tree per seat, OOP first. The discount factors must be set and the values
// cached from the previous iteration dropped before either pass starts.
void DiscountedCfr::solve_iteration(Game& game, std::uint32_t t) {
  ProfileScope scope(ProfileSlot::SolveIteration);
  current_iteration_ = t;
  params_ = compute_params(t);
  kept_child_rows_.clear();  // the strategies they were computed with change now
  for (auto& values : root_values_) values.clear();
  if (game.node_count() == 0) return;
  // The traversal trusts the states to be this game's: one slot per node, each decision node's
  // arrays sized by its actions and its seat's hands.
  assert(state_slot_.size() == game.node_count() && "prepare_states must have run on this game");
  for (const Seat seat : {Seat::OOP, Seat::IP}) {
    const int s = seat_index(seat);
    const Seat opponent = s == 0 ? Seat::IP : Seat::OOP;
    std::vector<float>& out = root_cfvalues_[s];
    // One zeroed entry per hand of the traversing seat, while the reach handed down is the
    // opponent's starting weights, so the two can differ in length.
    out.assign(game.hands(seat).first.size(), 0.0f);
    solve_recursive(game, 0, seat, game.hands(opponent).second, out, 0, scratch_[s]);
  }
}

// Discounted CFR with (alpha, beta, gamma) = (1.5, 0, 3), over x = t - 1 (0 at t = 0):
//   positive regrets  x^alpha / (x^alpha + 1)
//   negative regrets  x^beta / (x^beta + 1) = 1/2
//   strategy sum      (d / (d + 1))^gamma, d = t - the power of four at or below t
// (std::pow gives the same floats as the former sqrt(x) * x and w * w * w for every t.)
constexpr double kPositiveRegretExponent = 1.5;
constexpr float kNegativeRegretFactor = 0.5f;
constexpr double kStrategySumExponent = 3.0;

// At t = 5, x = 4 and y = 8, so positive regrets keep 8/9; the last power of four is 4, so d = 1
// and the sums keep (1/2)^3 = 0.125. At t = 0 and t = 1, y is 0 and positive regrets are wiped.
DiscountParams DiscountedCfr::compute_params(std::uint32_t t) {
  DiscountParams params;
  const double x = t >= 1 ? static_cast<double>(t - 1) : 0.0;
  const double y = std::pow(x, kPositiveRegretExponent);
  params.positive_regret_factor = static_cast<float>(y / (y + 1.0));
  params.negative_regret_factor = kNegativeRegretFactor;
  // The average restarts at every power of four (factor 0 at t = 0, 1, 4, 16, ...).
  const double d = static_cast<double>(t - nearest_power_of_four(t));
  params.strategy_sum_factor = static_cast<float>(std::pow(d / (d + 1.0), kStrategySumExponent));
  return params;
}

// The largest power of four not above n, and 0 for 0, so the subtraction in compute_params cannot
// go below zero. For n = 15 the loop stops at 4, since 15 < 15 is false; for n = 16 it goes on to
// 16.
std::uint32_t DiscountedCfr::nearest_power_of_four(std::uint32_t n) {
  if (n == 0) return 0;
  std::uint32_t p = 1;
  // 4^16 wraps to 0 in 32 bits, which ends the loop at 4^15.
  while (static_cast<std::uint32_t>(p * 4u - 1u) < n) p *= 4u;
  return p;
}

}  // namespace pellion
