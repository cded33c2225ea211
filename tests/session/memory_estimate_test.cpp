/*
 * Checks the memory estimate made from a solve request without running the solve. Fixed figures
 * for a small river spot come first, then a comparison with the game and solver that a real
 * session publishes for the same request. The remaining tests cover requests that yield an error
 * text instead of an estimate, and how a tournament request picks its effective stack.
 */
#include "session/memory_estimate.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "session/solve_session.hpp"
#include "solver_engine/discounted_cfr.hpp"
#include "solver_engine/game.hpp"
#include "support/session_spots.hpp"

namespace {

using pellion_app::MemoryEstimate;
using pellion_app::SolveConfig;
using pellion_app::SolveSession;
using test_support::toy_river_spot;

// A turn spot with bets, raises and all-ins for both seats, so that its tree has river deals and
// depends on the stack depth.
SolveConfig small_turn() {
  SolveConfig config;
  config.board = "Ks9h4c7d";
  config.starting_pot = 2000;
  config.effective_stack = 6000;
  config.oop_range = "99+,AKs,A5s";
  config.ip_range = "TT+,AQs+,KQs";
  // The list holds pointers, so the loop edits the streets inside config and not copies of them.
  for (auto* seat : {&config.oop_streets, &config.ip_streets}) {
    for (auto& street : *seat) {
      street.bet_sizes = "50";
      street.raise_sizes = "2.5x";
      street.add_all_in = true;
    }
  }
  return config;
}

// Repeats the total's arithmetic: the sum is taken in double, raised by a tenth and cut to an
// integer. A sum of 1005 bytes gives 1105.5 and so 1105. The tests compare with equality, so
// rounding instead of truncating would break them.
std::uint64_t expected_total(const MemoryEstimate& e) {
  return static_cast<std::uint64_t>(
      (static_cast<double>(e.card_bytes) + static_cast<double>(e.tree_bytes) + static_cast<double>(e.solver_bytes)) * 1.1);
}

TEST(EstimateMemory, ToyRiverFields) {
  std::string error = "stale";
  const auto estimate = SolveSession::estimate_memory(toy_river_spot(), &error);
  ASSERT_TRUE(estimate) << error;
  // Three decisions (OOP's check or bet, IP's check behind, IP's fold or call) and three endings
  // (checked down, folded, called) make the six nodes.
  EXPECT_EQ(estimate->node_count, 6u);
  EXPECT_EQ(estimate->decision_node_count, 3u);
  EXPECT_EQ(estimate->oop_hands, 7u);  // 3 KK (the Ks is on the board) + 4 65s
  EXPECT_EQ(estimate->ip_hands, 6u);
  // (7 hands x 2 actions + 6 x 1 + 6 x 2) x 8 bytes.
  EXPECT_EQ(estimate->solver_bytes, 256u);
  EXPECT_GT(estimate->card_bytes, 0u);
  EXPECT_GE(estimate->tree_bytes, 6 * sizeof(pellion::PlanNode));
  EXPECT_EQ(estimate->total_bytes, expected_total(*estimate));

  // Compression halves the solver state, from 8 to 4 bytes per hand and action, and leaves the
  // tree's size alone.
  SolveConfig compressed = toy_river_spot();
  compressed.compress = true;
  const auto half = SolveSession::estimate_memory(compressed);
  ASSERT_TRUE(half);
  EXPECT_EQ(half->solver_bytes, 128u);
  EXPECT_EQ(half->tree_bytes, estimate->tree_bytes);
  EXPECT_EQ(half->total_bytes, expected_total(*half));
}

// The estimate measures the card context and tree the solve builds, and the solver state it
// allocates.
TEST(EstimateMemory, MatchesWhatTheSolveBuilds) {
  for (const SolveConfig& base : {toy_river_spot(), small_turn()}) {
    SolveConfig config = base;
    // One iteration is enough, because sizes are compared here and not strategies.
    config.max_iterations = 1;
    const auto estimate = SolveSession::estimate_memory(config);
    ASSERT_TRUE(estimate);

    SolveSession session;
    // The callback holds this flag by reference. The wait below therefore needs both the report
    // with a snapshot and the end of the run before the published pair is read and the flag goes
    // out of scope.
    std::atomic<bool> done{false};
    ASSERT_TRUE(session.start(config, [&](const pellion_app::SolveProgress& p) {
      if (p.snapshot) done = true;
    }));
    while (session.running() || !done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto pair = session.published();
    ASSERT_TRUE(pair.game);
    EXPECT_EQ(estimate->node_count, pair.game->node_count());
    EXPECT_EQ(estimate->oop_hands, pair.game->hands(pellion::Seat::OOP).first.size());
    EXPECT_EQ(estimate->ip_hands, pair.game->hands(pellion::Seat::IP).first.size());
    // The estimate counts the card context twice, hence the factor of 2.
    EXPECT_EQ(estimate->card_bytes, 2 * pair.game->cards().approx_memory_bytes());
    EXPECT_EQ(estimate->solver_bytes, pair.solver->state_bytes());
    std::uint64_t decision_nodes = 0;
    for (const auto& node : pair.game->nodes()) {
      // The condition adds 0 or 1, and a player node without actions does not count as a decision.
      decision_nodes += node.kind == pellion::PlanNodeKind::Player && !node.actions.empty();
    }
    EXPECT_EQ(estimate->decision_node_count, decision_nodes);
    EXPECT_GE(estimate->tree_bytes, pair.game->plan().approx_memory_bytes());
  }
}

TEST(EstimateMemory, BadRequestsGiveNoEstimate) {
  struct Case {
    const char* name;
    std::function<void(SolveConfig&)> edit;
    const char* message;
  };
  // Each edit breaks one field of a request that is otherwise valid, so the message can be tied to
  // that field. The turn raise size is rejected although the spot starts on the river: sizes of
  // streets it never plays are still parsed. "KsKh" is a range of one pocket, which the Ks on the
  // board removes.
  const Case cases[] = {
      {"empty board", [](SolveConfig& c) { c.board = ""; },
       "Board must include at least a flop (6 chars, e.g. AhKsQd)"},
      {"range text", [](SolveConfig& c) { c.ip_range = "QQ:2"; }, "Weight must be within [0, 1]"},
      {"grammar error without context",
       [](SolveConfig& c) { c.ip_streets[pellion_app::kTurnSizing].raise_sizes = "1x"; },
       "Relative raise must exceed 1.0x"},
      {"normaliser error", [](SolveConfig& c) { c.oop_streets[0].bet_sizes = "%"; },
       "Sizing: invalid token '%'. Use numbers like '33, 75' or '33%, 75%'"},
      {"card context", [](SolveConfig& c) { c.oop_range = "KsKh"; },
       "Player range empty after filtering board cards"},
      {"zero pot", [](SolveConfig& c) { c.starting_pot = 0; }, "Starting pot must be above zero"},
      {"negative pot", [](SolveConfig& c) { c.starting_pot = -100; }, "Starting pot must be above zero"},
      {"negative stack", [](SolveConfig& c) { c.effective_stack = -1; }, "Effective stack must not be negative"},
  };
  for (const Case& c : cases) {
    SolveConfig config = toy_river_spot();
    c.edit(config);
    // The preset text shows that a failure replaces the old content of the string. The last call
    // checks that passing no string is allowed.
    std::string error = "stale";
    EXPECT_FALSE(SolveSession::estimate_memory(config, &error)) << c.name;
    EXPECT_EQ(error, c.message) << c.name;
    EXPECT_FALSE(SolveSession::estimate_memory(config, nullptr)) << c.name;
  }
}

TEST(EstimateMemory, IcmRequestGetsTheCashTree) {
  SolveConfig config = toy_river_spot();
  config.utility_model = "icm";  // no stacks, no payouts: only the solve rejects that
  const auto icm = SolveSession::estimate_memory(config);
  const auto cash = SolveSession::estimate_memory(toy_river_spot());
  ASSERT_TRUE(icm && cash);
  EXPECT_EQ(icm->node_count, cash->node_count);
  EXPECT_EQ(icm->total_bytes, cash->total_bytes);

  // The effective-stack default of the solve applies: stacks of 5000 and 8000 give a 5000
  // stack, which leaves no room for a pot-sized bet and a raise.
  SolveConfig deep = small_turn();
  // Stack 0 together with a tournament model takes the smaller of the two seats' stacks, min(8000,
  // 5000) = 5000, and so must match the cash request above. The upper-case model name has to be
  // recognised for this to happen.
  SolveConfig defaulted = small_turn();
  defaulted.utility_model = "ICM";
  defaulted.effective_stack = 0;
  defaulted.oop_stack = 8000;
  defaulted.ip_stack = 5000;
  deep.effective_stack = 5000;
  const auto a = SolveSession::estimate_memory(deep);
  const auto b = SolveSession::estimate_memory(defaulted);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->node_count, b->node_count);
  EXPECT_EQ(a->total_bytes, b->total_bytes);
  // Below 1 the ICM default applies, negative stacks included.
  defaulted.effective_stack = -100;
  // The same sign of stack is an error in a cash request; here the default replaces it before it
  // can be rejected.
  const auto negative = SolveSession::estimate_memory(defaulted);
  ASSERT_TRUE(negative);
  EXPECT_EQ(negative->node_count, b->node_count);
  // A cash request gets no such default: its zero stack is accepted as it is and leaves a smaller
  // tree.
  SolveConfig no_stack = small_turn();
  no_stack.effective_stack = 0;
  const auto c = SolveSession::estimate_memory(no_stack);
  ASSERT_TRUE(c);
  EXPECT_LT(c->node_count, b->node_count);
}

}  // namespace
