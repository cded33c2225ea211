// The solver's run loop, discount schedule, thread-count independence, node locks,
// compression and queries.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

#include "solver_engine/cfr_kernels.hpp"
#include "tests/engine/cfr_test_spots.hpp"

namespace pellion {
namespace {

using testing_spots::config;
using testing_spots::make_game;
using testing_spots::sizes;
using testing_spots::Spot;

Spot small_river() {
  Spot spot;
  spot.board = "Ks9d6c3h2s";
  spot.oop_range = "AA,KK,QQ,AK,AQ,KQ,T9s,87s";
  spot.ip_range = "QQ,JJ,TT,AK,KQ,KJ,QJs,65s";
  spot.oop[2] = sizes({BetBlueprint::pot(0.5), BetBlueprint::pot(1.0)}, {BetBlueprint::pot(1.0)});
  spot.ip[2] = sizes({BetBlueprint::pot(0.75)}, {BetBlueprint::pot(1.0)});
  return spot;
}

// A turn spot whose river deal is big enough for parallel chance nodes (>= 64 hands).
Spot wide_turn() {
  Spot spot;
  spot.board = "Ks9d6c3h";
  spot.oop_range = "22+,AK,AQ,AJ,KQ,KJ,QJ,T9s,87s";
  spot.ip_range = "22+,AK,AQ,KQ,KJ,KT,QJ,JT,T8s,76s";
  spot.oop[1] = sizes({BetBlueprint::pot(0.5)});
  spot.ip[1] = sizes({BetBlueprint::pot(0.5)});
  spot.oop[2] = sizes({BetBlueprint::pot(0.75)});
  spot.ip[2] = sizes({BetBlueprint::pot(0.75)});
  return spot;
}

TEST(CfrSchedule, DiscountFactorsOfTheFirstIterations) {
  struct Row {
    std::uint32_t t;
    double positive;
    double strategy_sum;
  };
  const auto p = [](double x) { return std::pow(x, 1.5) / (std::pow(x, 1.5) + 1.0); };
  const Row rows[] = {{0, 0, 0},          {1, 0, 0},          {2, 0.5, 1.0 / 8},     {3, p(2), 8.0 / 27},
                      {4, p(3), 0},       {5, 8.0 / 9, 1.0 / 8}, {6, p(5), 8.0 / 27}, {7, p(6), 27.0 / 64},
                      {16, p(15), 0},     {17, p(16), 1.0 / 8}, {64, p(63), 0},       {65, p(64), 1.0 / 8}};
  for (const Row& row : rows) {
    const DiscountParams params = DiscountedCfr::compute_params(row.t);
    EXPECT_NEAR(params.positive_regret_factor, row.positive, 1e-6) << "t=" << row.t;
    EXPECT_FLOAT_EQ(params.strategy_sum_factor, static_cast<float>(row.strategy_sum)) << "t=" << row.t;
    EXPECT_EQ(params.negative_regret_factor, 0.5f);
  }
}

TEST(CfrSchedule, NearestPowerOfFour) {
  const std::pair<std::uint32_t, std::uint32_t> rows[] = {
      {0, 0}, {1, 1}, {3, 1}, {4, 4}, {15, 4}, {16, 16}, {63, 16}, {64, 64}, {0xFFFFFFFFu, 1u << 30}};
  for (const auto& [n, expected] : rows) EXPECT_EQ(DiscountedCfr::nearest_power_of_four(n), expected) << n;
}

TEST(CfrKernels, RegretMatchingAndAverageStrategy) {
  // Two actions x three hands: positive regrets normalised, none positive -> uniform,
  // -0 and NaN count as zero.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float regrets[] = {3.0f, -1.0f, -0.0f, 1.0f, -2.0f, nan};
  float strategy[6];
  float inverse[3];
  cfr::regret_matching(regrets, 2, 3, strategy, inverse);
  const float expected[] = {0.75f, 0.5f, 0.5f, 0.25f, 0.5f, 0.5f};
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(strategy[i], expected[i]) << i;

  // Sums (3, -2, 1) over three actions read as (0.75, 0, 0.25); all-negative as uniform.
  const float sums[] = {3.0f, -1.0f, -2.0f, -1.0f, 1.0f, -1.0f};
  float average[6];
  cfr::average_strategy(sums, 3, 2, average);
  const float expected_average[] = {0.75f, 1.0f / 3, 0.0f, 1.0f / 3, 0.25f, 1.0f / 3};
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(average[i], expected_average[i]) << i;
}

TEST(CfrKernels, RegretMatchingOfSubnormalRegretsGivesFiniteShares) {
  // Regrets as small as a hand meeting only near-zero reach leaves them (from a diverged flop
  // solve): their sums are below 2^-128, where a reciprocal overflows to infinity.
  const float tiny = std::numeric_limits<float>::denorm_min();
  const float regrets[] = {-0x1.b8cdp-130f, 3 * tiny, 0x1.b8cd2p-130f, tiny, 0.0f, 0.0f};
  float strategy[6];
  float inverse[2];
  cfr::regret_matching(regrets, 3, 2, strategy, inverse);
  const float expected[] = {0.0f, 0.75f, 1.0f, 0.25f, 0.0f, 0.0f};
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(strategy[i], expected[i]) << i;
}

TEST(CfrKernels, RegretUpdateDiscountsBySign) {
  // Negative zero and NaN take the negative factor.
  float regrets[] = {2.0f, -2.0f, -0.0f, 4.0f};
  const float values[] = {1.0f, 1.0f, 1.0f, 1.0f};
  const float node[] = {0.5f, 0.5f, 0.5f, 0.5f};
  cfr::update_regrets(regrets, values, node, 1, 4, 0.25f, 0.5f);
  EXPECT_FLOAT_EQ(regrets[0], 2.0f * 0.25f + 0.5f);
  EXPECT_FLOAT_EQ(regrets[1], -2.0f * 0.5f + 0.5f);
  EXPECT_FLOAT_EQ(regrets[2], 0.5f);
  EXPECT_FLOAT_EQ(regrets[3], 4.0f * 0.25f + 0.5f);
}

TEST(CfrRun, StopBeforeTheFirstIterationRunsNothing) {
  auto game = make_game(small_river());
  SolverConfig c = config(10);
  int progress_calls = 0;
  c.stop = [] { return true; };
  c.progress = [&](std::uint32_t, float, double) { ++progress_calls; };
  DiscountedCfr solver(c);
  solver.run(*game);
  EXPECT_EQ(solver.iterations_completed(), 0u);
  EXPECT_EQ(progress_calls, 0);
  EXPECT_EQ(solver.last_exploitability(), 0.0f);
}

TEST(CfrRun, ExploitabilityScheduleAndEarlyStop) {
  auto game = make_game(small_river());
  {
    // Interval 0: measured after the last iteration only, never stops early.
    SolverConfig c = config(7);
    c.target_exploitability = 1e9f;
    std::vector<float> seen;
    c.progress = [&](std::uint32_t, float e, double) { seen.push_back(e); };
    DiscountedCfr solver(c);
    solver.run(*game);
    ASSERT_EQ(seen.size(), 7u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(seen[i], 0.0f);
    EXPECT_GT(seen[6], 0.0f);
  }
  {
    // Interval 50 and a target that the first measurement meets: the run ends after 50.
    SolverConfig c = config(500, 1, 50);
    c.target_exploitability = 1e9f;
    std::vector<std::uint32_t> iterations;
    c.progress = [&](std::uint32_t n, float, double) { iterations.push_back(n); };
    DiscountedCfr solver(c);
    solver.run(*game);
    EXPECT_EQ(solver.iterations_completed(), 50u);
    ASSERT_EQ(iterations.size(), 50u);
    EXPECT_EQ(iterations.back(), 50u);
  }
}

TEST(CfrRun, VerboseLines) {
  auto game = make_game(small_river());
  SolverConfig c = config(50, 1, 50);
  c.verbose = true;
  c.target_exploitability = -1.0f;
  DiscountedCfr solver(c);
  ::testing::internal::CaptureStdout();
  solver.run(*game);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.rfind("[CFR] iteration 50 / 50  exploitability≈", 0), 0u) << out;
  EXPECT_NE(out.find("ms\n[CFR] completed 50 iterations in "), std::string::npos) << out;
}

TEST(CfrRun, SecondRunStartsFromZero) {
  auto game = make_game(small_river());
  DiscountedCfr solver(config(40));
  solver.run(*game);
  const std::vector<float> first = solver.average_strategy_flat_at(0);
  const float first_expl = solver.last_exploitability();
  solver.run(*game);
  EXPECT_EQ(solver.average_strategy_flat_at(0), first);
  EXPECT_EQ(solver.last_exploitability(), first_expl);
}

// A raised cancel flag abandons each phase of a solve: the card tables, the betting tree and
// the node states before the first iteration.
TEST(CfrCancel, ARaisedFlagAbandonsTheSetUp) {
  const Spot spot = wide_turn();
  const BoardConfig board = testing_spots::board_of(spot.board);
  CancelFlag raised{true};
  const auto ranges = [&spot] {
    return std::array<RangeProfile, 2>{RangeProfile::from_text(spot.oop_range), RangeProfile::from_text(spot.ip_range)};
  };
  EXPECT_THROW(CardContext(board, ranges(), spot.variant, &raised), Cancelled);
  EXPECT_THROW(Game(testing_spots::rules_for(spot, board), CardContext(board, ranges(), spot.variant), &raised),
               Cancelled);

  auto game = make_game(spot);
  SolverConfig c = config(10, 2);
  c.cancel = &raised;
  int progress_calls = 0;
  c.progress = [&](std::uint32_t, float, double) { ++progress_calls; };
  DiscountedCfr solver(c);
  solver.run(*game);
  EXPECT_EQ(solver.iterations_completed(), 0u);
  EXPECT_EQ(progress_calls, 0);
}

// Raised before the run, the flag leaves the node states unallocated, on one thread or split
// over the pool: every chunk looks at it before its first node.
TEST(CfrCancel, ARaisedFlagAllocatesNoNodeState) {
  auto game = make_game(wide_turn());
  CancelFlag raised{true};
  for (const std::uint64_t threads : {1u, 4u}) {
    SCOPED_TRACE(threads);
    SolverConfig c = config(10, threads);
    c.cancel = &raised;
    DiscountedCfr solver(c);
    solver.run(*game);
    EXPECT_FALSE(solver.states().empty());
    EXPECT_EQ(solver.state_bytes(), 0u);
    EXPECT_EQ(solver.iterations_completed(), 0u);
  }
}

// A flag raised while the results' reach walk runs ends it at the next subtree: on one thread,
// once raised in a subtree below the river deal, the sink hears only of that subtree's nodes.
TEST(CfrCancel, RaisedDuringTheReachWalkEndsItAtTheNextSubtree) {
  auto game = make_game(wide_turn());
  CancelFlag cancel{false};
  SolverConfig c = config(3);
  c.cancel = &cancel;
  DiscountedCfr solver(c);
  solver.run(*game);
  std::size_t whole_walk = 0;
  solver.all_action_reach_sums(*game, [&](std::uint64_t, std::span<const double>) { ++whole_walk; });

  std::uint64_t raised_at = ~0ull;
  std::vector<std::uint64_t> after;
  solver.all_action_reach_sums(*game, [&](std::uint64_t node, std::span<const double>) {
    if (cancel.load()) {
      after.push_back(node);
    } else if (game->node(node).river != kNoCard) {
      raised_at = node;  // the first node of the first subtree below a river deal
      cancel.store(true);
    }
  });
  ASSERT_NE(raised_at, ~0ull);
  std::vector<bool> in_subtree(game->node_count(), false);
  std::vector<std::uint64_t> open{raised_at};
  std::size_t subtree_decisions = 0;
  while (!open.empty()) {
    const std::uint64_t n = open.back();
    open.pop_back();
    in_subtree[n] = true;
    subtree_decisions += solver.state_at(n) != nullptr;
    for (const std::uint64_t child : game->node(n).children) open.push_back(child);
  }
  for (const std::uint64_t n : after) EXPECT_TRUE(in_subtree[n]) << "node " << n << " outside the subtree";
  EXPECT_EQ(after.size() + 1, subtree_decisions);
  EXPECT_GT(whole_walk, 4 * subtree_decisions);  // the other subtrees are the bulk of the walk
}

// Raised during an iteration, the flag ends it at the next chance node: the states below the
// river deal keep what the earlier iterations made of them, and no progress is reported.
TEST(CfrCancel, RaisedDuringAnIterationEndsItAtTheNextChanceNode) {
  auto game = make_game(wide_turn());
  DiscountedCfr three(config(3, 2));
  three.run(*game);

  CancelFlag cancel{false};
  SolverConfig c = config(100, 2);
  c.cancel = &cancel;
  std::vector<std::uint32_t> reported;
  // Raised after the third iteration's report: the fourth finds it at its first chance node.
  c.progress = [&](std::uint32_t n, float, double) {
    reported.push_back(n);
    if (n == 3) cancel.store(true);
  };
  DiscountedCfr cancelled(c);
  cancelled.run(*game);
  EXPECT_EQ(reported, (std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_EQ(cancelled.iterations_completed(), 3u);  // the fourth was abandoned
  std::size_t below_deal = 0;
  for (std::size_t n = 0; n < game->node_count(); ++n) {
    if (game->node(n).river == kNoCard || cancelled.state_at(n) == nullptr) continue;
    ++below_deal;
    EXPECT_EQ(cancelled.average_strategy_flat_at(n), three.average_strategy_flat_at(n)) << "node " << n;
  }
  EXPECT_GT(below_deal, 0u);
}

// A finished solver handed on for reading watches no flag: its owner raising one later (a
// cancel of the next solve, a project load) cannot cut a value walk short.
TEST(CfrCancel, ASolverHandedOnIgnoresItsOwnersFlag) {
  auto game = make_game(wide_turn());
  CancelFlag cancel{false};
  SolverConfig c = config(6, 2);
  c.cancel = &cancel;
  DiscountedCfr solver(c);
  solver.run(*game);
  solver.watch_cancel(nullptr);
  // Node 1 (IP's first decision): not among the values the last EV walk kept, so asked afresh.
  const std::vector<float> before = solver.cfvalues_at(*game, 1, Seat::IP);
  cancel.store(true);
  EXPECT_EQ(solver.cfvalues_at(*game, 1, Seat::IP), before);
  // Still watching, the same walk would have given up at the river deal.
  solver.watch_cancel(&cancel);
  EXPECT_NE(solver.cfvalues_at(*game, 1, Seat::IP), before);
}

// Every strategy, value and measurement must be bit-identical whatever the thread count:
// parallel work only splits chance branches, and rows are summed in branch order.
TEST(CfrThreads, ResultsDoNotDependOnTheThreadCount) {
  auto game = make_game(wide_turn());
  ASSERT_GE(game->hands(Seat::OOP).first.size(), 64u);
  ASSERT_GE(game->hands(Seat::IP).first.size(), 64u);
  struct Result {
    std::vector<std::vector<float>> strategies;
    std::array<std::vector<float>, 2> root;
    float exploitability;
    std::array<float, 2> ev;
  };
  auto solve = [&](std::uint64_t threads) {
    DiscountedCfr solver(config(12, threads, 4));
    solver.run(*game);
    Result r;
    for (std::size_t n = 0; n < game->node_count(); ++n) r.strategies.push_back(solver.average_strategy_flat_at(n));
    r.root = solver.root_cfvalues();
    r.exploitability = solver.last_exploitability();
    r.ev = solver.current_ev(*game);
    return r;
  };
  const Result one = solve(1);
  for (std::uint64_t threads : {2u, 8u}) {
    const Result many = solve(threads);
    EXPECT_TRUE(one.strategies == many.strategies) << threads << " threads";
    EXPECT_TRUE(one.root == many.root) << threads << " threads";
    EXPECT_EQ(std::memcmp(&one.exploitability, &many.exploitability, sizeof(float)), 0) << threads << " threads";
    EXPECT_EQ(one.ev, many.ev) << threads << " threads";
  }
}

TEST(CfrLocks, FullyLockedNodeKeepsItsRegretsAndPlaysItsLock) {
  auto game = make_game(small_river());
  const std::size_t actions = game->node(0).actions.size();
  const std::size_t hands = game->hands(Seat::OOP).first.size();
  ASSERT_GE(actions, 2u);
  // Always check.
  std::vector<float> lock(actions * hands, 0.0f);
  std::fill_n(lock.begin(), hands, 1.0f);
  game->lock_node(0, lock);
  DiscountedCfr solver(config(30, 1, 10));
  solver.run(*game);
  const NodeState& root = *solver.state_at(0);
  for (float r : root.view(root.regrets)) EXPECT_EQ(r, 0.0f);
  EXPECT_EQ(solver.average_strategy_flat_at(0), lock);
  // The measure respects the lock: OOP cannot gain by deviating at the root.
  EXPECT_GE(solver.last_exploitability(), 0.0f);
}

TEST(CfrLocks, PartialLockFreezesOnlyTheLockedHands) {
  auto game = make_game(small_river());
  const std::size_t actions = game->node(0).actions.size();
  const std::size_t hands = game->hands(Seat::OOP).first.size();
  std::vector<float> lock(actions * hands, -1.0f);
  for (std::size_t a = 0; a < actions; ++a) lock[a * hands] = a == 1 ? 1.0f : 0.0f;  // hand 0 bets small
  game->lock_node(0, lock);
  DiscountedCfr solver(config(30));
  solver.run(*game);
  const NodeState& root = *solver.state_at(0);
  bool other_hands_moved = false;
  for (std::size_t a = 0; a < actions; ++a) {
    EXPECT_EQ(root.regrets[a * hands], 0.0f);
    for (std::size_t h = 1; h < hands; ++h) other_hands_moved |= root.regrets[a * hands + h] != 0.0f;
  }
  EXPECT_TRUE(other_hands_moved);
  const std::vector<float> average = solver.average_strategy_flat_at(0);
  EXPECT_FLOAT_EQ(average[hands], 1.0f);
}

TEST(CfrLocks, PerActionLockIsSpreadOverTheHands) {
  auto game = make_game(small_river());
  const std::size_t actions = game->node(0).actions.size();
  std::vector<float> per_action(actions, 0.0f);
  per_action[0] = 0.25f;
  per_action[1] = 0.75f;
  game->lock_node(0, per_action);
  DiscountedCfr solver(config(20));
  solver.run(*game);
  const std::vector<float> average = solver.average_action_probabilities_at(0);
  EXPECT_FLOAT_EQ(average[0], 0.25f);
  EXPECT_FLOAT_EQ(average[1], 0.75f);
}

TEST(CfrCompression, CompressedSolveStaysSixteenBitAndConverges) {
  auto game = make_game(small_river());
  SolverConfig plain_config = config(300, 1, 300);
  SolverConfig packed_config = plain_config;
  packed_config.compress = true;
  DiscountedCfr plain(plain_config);
  plain.run(*game);
  DiscountedCfr packed(packed_config);
  packed.run(*game);
  for (const NodeState& state : packed.states()) {
    EXPECT_TRUE(state.regrets.empty());
    EXPECT_TRUE(state.strategy_sum.empty());
  }
  EXPECT_LT(packed.state_bytes() * 2, plain.state_bytes() + 64);
  // Quantised regrets cost some accuracy, not convergence.
  EXPECT_LT(packed.last_exploitability(), 0.01f * 1000.0f);
  const std::vector<float> a = plain.average_action_probabilities_at(0);
  const std::vector<float> b = packed.average_action_probabilities_at(0);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 0.05) << i;
}

TEST(CfrQueries, EmptyAnswersAndShapes) {
  auto game = make_game(small_river());
  DiscountedCfr solver(config(5));
  EXPECT_TRUE(solver.average_strategy_flat_at(0).empty()) << "before any run";
  solver.run(*game);
  const std::size_t n = game->node_count();
  EXPECT_TRUE(solver.average_strategy_flat_at(n).empty());
  EXPECT_TRUE(solver.average_action_probabilities_at(n).empty());
  for (std::size_t i = 0; i < n; ++i) {
    const PlanNode& node = game->node(i);
    const std::vector<float> flat = solver.average_strategy_flat_at(i);
    if (node.kind != PlanNodeKind::Player) {
      EXPECT_TRUE(flat.empty()) << i;
      continue;
    }
    const std::size_t hands = game->hands(node.seat).first.size();
    ASSERT_EQ(flat.size(), node.actions.size() * hands) << i;
    for (std::size_t h = 0; h < hands; ++h) {
      float total = 0.0f;
      for (std::size_t a = 0; a < node.actions.size(); ++a) total += flat[a * hands + h];
      EXPECT_NEAR(total, 1.0f, 1e-5f);
    }
  }
  EXPECT_EQ(solver.cfvalues_at(*game, 0, Seat::OOP).size(), game->hands(Seat::OOP).first.size());
  const std::vector<float> wrong_reach(3, 1.0f);
  EXPECT_TRUE(solver.cfvalues_at_with_reach(*game, 0, Seat::OOP, wrong_reach).empty());
}

TEST(CfrQueries, ValuesWithTheStartingReachGiveTheEv) {
  auto game = make_game(small_river());
  DiscountedCfr solver(config(50));
  solver.run(*game);
  const std::array<float, 2> ev = solver.current_ev(*game);
  for (const Seat seat : {Seat::OOP, Seat::IP}) {
    const std::vector<float> values = solver.cfvalues_at(*game, 0, seat);
    const auto& weights = game->hands(seat).second;
    double dot = 0.0;
    for (std::size_t h = 0; h < values.size(); ++h) dot += static_cast<double>(values[h]) * weights[h];
    EXPECT_FLOAT_EQ(static_cast<float>(dot), ev[seat_index(seat)]);
  }
}

// Only decision nodes carry a state; the others have none and no strategy.
TEST(CfrQueries, StatesExistForDecisionNodesOnly) {
  auto game = make_game(wide_turn());
  DiscountedCfr solver(config(2));
  solver.run(*game);
  std::size_t decisions = 0;
  for (std::uint64_t i = 0; i < game->node_count(); ++i) {
    const PlanNode& n = game->node(i);
    const bool decision = n.kind == PlanNodeKind::Player && !n.actions.empty();
    decisions += decision;
    const NodeState* state = solver.state_at(i);
    ASSERT_EQ(state != nullptr, decision) << i;
    if (decision) {
      EXPECT_EQ(state->actions, n.actions.size()) << i;
      EXPECT_EQ(state->owner_seat, n.seat) << i;
    }
  }
  EXPECT_EQ(solver.states().size(), decisions);
  EXPECT_LT(decisions, game->node_count());
  EXPECT_EQ(solver.state_at(game->node_count()), nullptr);
}

// The first query of the root's children reads the rows current_ev kept; they are the same bits
// a fresh walk gives, and a reach of other bits, the other seat or another iteration walks anew.
TEST(CfrQueries, RootChildrenReuseTheValuesOfTheLastEv) {
  for (const bool parallel : {false, true}) {
    auto game = make_game(wide_turn());
    DiscountedCfr solver(config(12, parallel ? 4 : 1));
    solver.run(*game);
    const PlanNode& root = game->node(0);
    ASSERT_EQ(root.seat, Seat::OOP);
    const auto& ip_weights = game->hands(Seat::IP).second;
    std::vector<std::vector<float>> walked;
    for (const std::uint64_t child : root.children) {
      walked.push_back(solver.cfvalues_at_with_reach(*game, child, Seat::OOP, ip_weights));
    }
    solver.current_ev(*game);
    for (std::size_t a = 0; a < root.children.size(); ++a) {
      EXPECT_EQ(solver.cfvalues_at_with_reach(*game, root.children[a], Seat::OOP, ip_weights), walked[a]) << a;
    }
    std::vector<float> scaled(ip_weights.begin(), ip_weights.end());
    scaled[0] *= 0.5f;
    const std::vector<float> other_reach = solver.cfvalues_at_with_reach(*game, root.children[0], Seat::OOP, scaled);
    EXPECT_NE(other_reach, walked[0]);
    // Another iteration changes the strategies: nothing kept survives it.
    solver.solve_iteration(*game, 12);
    const std::vector<float> after = solver.cfvalues_at_with_reach(*game, root.children[0], Seat::OOP, ip_weights);
    EXPECT_NE(after, walked[0]);
  }
}

// Every decision of the starting street keeps its child rows from current_ev: read back for its
// acting seat against the opponent's reach along the average strategies, they are the bits a
// fresh walk of each child gives, in a serial and a parallel solve; the later streets walk, and
// so do a river spot's decisions below its root.
TEST(CfrQueries, StartingStreetDecisionsReuseTheValuesOfTheLastEv) {
  for (const int run : {0, 1, 2}) {
    const bool parallel = run == 1;
    auto game = make_game(run == 2 ? small_river() : wide_turn());
    DiscountedCfr solver(config(12, parallel ? 4 : 1));
    solver.run(*game);
    struct Ask {
      std::uint64_t child;
      Seat seat;
      std::vector<float> reach;  // the opponent's
    };
    std::vector<Ask> asks;
    // Depth first over the decisions, each seat's reach the starting weights times its own
    // average strategy along the way (as the results page's reach is built).
    struct Visit {
      std::uint64_t node;
      std::array<std::vector<float>, 2> reach;
    };
    std::vector<Visit> stack{{0, {game->hands(Seat::OOP).second, game->hands(Seat::IP).second}}};
    std::size_t later_streets = 0;
    while (!stack.empty()) {
      Visit visit = std::move(stack.back());
      stack.pop_back();
      const PlanNode& n = game->node(visit.node);
      if (n.kind != PlanNodeKind::Player || n.actions.empty()) continue;
      const int s = seat_index(n.seat);
      const std::vector<float> strategy = solver.average_strategy_flat_at(visit.node);
      const std::size_t hands = visit.reach[static_cast<std::size_t>(s)].size();
      ASSERT_EQ(strategy.size(), n.actions.size() * hands);
      for (std::size_t a = 0; a < n.actions.size(); ++a) {
        asks.push_back({n.children[a], n.seat, visit.reach[static_cast<std::size_t>(1 - s)]});
        const PlanNode& child = game->node(n.children[a]);
        if (child.kind == PlanNodeKind::Chance) {
          // One river decision below the deal: walked, not kept, and the same either way.
          if (later_streets++ < 2 && !child.children.empty())
            asks.push_back({child.children[0], Seat::OOP, visit.reach[1]});
          continue;
        }
        Visit next{n.children[a], visit.reach};
        for (std::size_t h = 0; h < hands; ++h) next.reach[static_cast<std::size_t>(s)][h] *= strategy[a * hands + h];
        stack.push_back(std::move(next));
      }
    }
    ASSERT_GT(asks.size(), 8u);
    std::vector<std::vector<float>> walked;
    for (const Ask& ask : asks) walked.push_back(solver.cfvalues_at_with_reach(*game, ask.child, ask.seat, ask.reach));
    solver.current_ev(*game);
    for (std::size_t i = 0; i < asks.size(); ++i) {
      ASSERT_FALSE(walked[i].empty()) << i;
      EXPECT_EQ(solver.cfvalues_at_with_reach(*game, asks[i].child, asks[i].seat, asks[i].reach), walked[i])
          << "node " << asks[i].child << (parallel ? " parallel" : " serial");
    }
  }
}

TEST(CfrQueries, StoredValuesAreTheIpValuesOnly) {
  auto game = make_game(small_river());
  DiscountedCfr solver(config(10));
  solver.run(*game);
  DiscountedCfr::ScratchStack stack;
  for (const Seat seat : {Seat::OOP, Seat::IP}) {
    const Seat opponent = seat == Seat::OOP ? Seat::IP : Seat::OOP;
    std::vector<float> out(game->hands(seat).first.size());
    solver.compute_cfvalue_recursive(*game, 0, seat, game->hands(opponent).second, out, true, 0, stack);
    EXPECT_EQ(out, solver.cfvalues_at(*game, 0, seat));
    if (seat == Seat::IP) {
      EXPECT_EQ(game->cfvalues(0, Seat::IP), out);
    } else {
      EXPECT_FALSE(game->has_cfvalues(0, Seat::OOP));
    }
  }
}

TEST(CfrBestResponse, NeverBelowTheEvAtAnyCheckpoint) {
  auto game = make_game(small_river());
  SolverConfig c = config(200);
  DiscountedCfr* self = nullptr;
  int checks = 0;
  c.progress = [&](std::uint32_t n, float, double) {
    if (n % 20 != 0) return;
    const std::array<float, 2> br = self->mes_ev(*game);
    const std::array<float, 2> ev = self->current_ev(*game);
    EXPECT_GE(br[0], ev[0] - 1e-3f) << "iteration " << n;
    EXPECT_GE(br[1], ev[1] - 1e-3f) << "iteration " << n;
    ++checks;
  };
  DiscountedCfr solver(c);
  self = &solver;
  solver.run(*game);
  EXPECT_EQ(checks, 10);
}

TEST(CfrDiagnostics, PrintsAverageStrategyAndRejectsBadNodes) {
  auto game = make_game(small_river());
  DiscountedCfr solver(config(0));
  solver.prepare_states(*game);
  const std::size_t actions = game->node(0).actions.size();
  const std::size_t hands = game->hands(Seat::OOP).first.size();
  ::testing::internal::CaptureStdout();
  solver.debug_print_avg_strategy_at(*game, 0, "root");
  solver.debug_print_avg_strategy_at(*game, game->node_count(), nullptr);
  solver.debug_print_stats_at(*game, 0, "root");
  const std::string out = ::testing::internal::GetCapturedStdout();
  // Zero sums read as uniform.
  std::string expected = "[pellion] Avg strategy at node=0 (root): owner_seat=0 actions=" + std::to_string(actions) +
                         " hands=" + std::to_string(hands) + "\n";
  char line[64];
  for (std::size_t a = 0; a < actions; ++a) {
    std::snprintf(line, sizeof line, "  action[%zu] avg_prob=%.6f\n", a, 1.0 / static_cast<double>(actions));
    expected += line;
  }
  expected += "[pellion] debug_print_avg_strategy_at(): invalid node_index=" + std::to_string(game->node_count()) + "\n";
  EXPECT_EQ(out.substr(0, expected.size()), expected);
  EXPECT_NE(out.find("  action[0] avg_regret=0.000000 avg_pos_regret=0.000000 avg_strategy_sum=0.000000\n"),
            std::string::npos);
}

TEST(CfrDescent, ResetIterationAppliesTheDiscountsInOnePass) {
  auto game = make_game(small_river());
  DiscountedCfr solver(config(6));  // last iteration t = 5: factors p(4), 0.5, 1/8
  solver.run(*game);
  const NodeState& before = *solver.state_at(0);
  const std::vector<float> regrets(before.view(before.regrets).begin(), before.view(before.regrets).end());
  const std::vector<float> sums(before.view(before.strategy_sum).begin(), before.view(before.strategy_sum).end());
  const DiscountParams params = solver.params();
  solver.reset_iteration(*game);
  const NodeState& root = *solver.state_at(0);
  for (std::size_t i = 0; i < regrets.size(); ++i) {
    const float factor = regrets[i] >= 0.0f ? params.positive_regret_factor : params.negative_regret_factor;
    EXPECT_EQ(root.regrets[i], regrets[i] * factor);
    EXPECT_EQ(root.strategy_sum[i], sums[i] * params.strategy_sum_factor);
  }
}

TEST(CfrDescent, ScalarDescentOfACheckDown) {
  // One hand each on the river, nobody bets: the winner collects the pot, the loser loses
  // nothing it did not put in; the single-action nodes keep zero regret.
  Spot spot;
  spot.board = "Ks9d6c3h2s";
  spot.oop_range = "AhAd";
  spot.ip_range = "KdQc";
  auto game = make_game(spot);
  DiscountedCfr solver(config(0));
  solver.prepare_states(*game);
  EXPECT_DOUBLE_EQ(solver.descend(*game, 0, Seat::OOP, 1.0, 1.0), 1000.0);
  EXPECT_DOUBLE_EQ(solver.descend(*game, 0, Seat::IP, 1.0, 1.0), 0.0);
  const NodeState& root = *solver.state_at(0);
  for (float r : root.view(root.regrets)) EXPECT_EQ(r, 0.0f);
  for (float s : root.view(root.strategy_sum)) EXPECT_EQ(s, 1.0f);
}

}  // namespace
}  // namespace pellion
