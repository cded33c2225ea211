/*
 * Checks the betting tree that ActionPlan builds in its constructor from TreeRules and either a
 * board or a CardContext. Most tests fill the rules through small helpers, build a plan, walk it
 * from node 0 by action or index, and compare it with hand-worked chip amounts. Rules must be
 * complete before construction, because the tree is laid out there. Nodes are numbered
 * depth-first, parent before children, so tests can address them by number and compare a parallel
 * build with a sequential one node by node. Worker count and parallel depth come from environment
 * variables, which have to be set before the plan is built.
 */
#include "solver_engine/action_plan.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "solver_engine/bet_grammar.hpp"
#include "solver_engine/card_context.hpp"
#include "solver_engine/range_profile.hpp"
#include "support/expect_throw.hpp"
#include "support/scoped_env.hpp"
#include "support/spots.hpp"

namespace pellion {
namespace {

using Kind = ActionKind;

using test_support::board_of;
using test_support::ScopedEnv;

// Gives both seats the same lists and leaves the donk setting at its default, so OOP leads with
// its ordinary bet list unless a test sets one.
StreetRules street_sizes(std::string_view bets, std::string_view raises) {
  StreetRules street;
  street.oop = BetChoiceSet::parse(bets, raises);
  street.ip = BetChoiceSet::parse(bets, raises);
  return street;
}

// Applies one pair of lists to all three streets; a test that needs streets or seats to differ
// overwrites them afterwards. The thresholds keep their defaults, so tests of those rules set them
// explicitly.
TreeRules rules_of(std::int32_t pot, std::int32_t stack, std::string_view bets, std::string_view raises = "") {
  TreeRules rules;
  rules.starting_pot = pot;
  rules.effective_stack = stack;
  rules.flop = rules.turn = rules.river = street_sizes(bets, raises);
  return rules;
}

// Follows one action from a node, relying on actions[k] and children[k] describing the same edge.
// A negative amount matches any size and takes the first hit, which is the smallest since sizes
// are sorted ascending. A missing action throws, ending the test instead of reading a wrong node.
// The result refers into the plan, which must outlive it.
const PlanNode& child_of(const ActionPlan& plan, const PlanNode& node, Kind kind, std::int32_t amount = -1) {
  for (std::size_t k = 0; k < node.actions.size(); ++k)
    if (node.actions[k].kind == kind && (amount < 0 || node.actions[k].amount == amount))
      return plan.node(node.children[k]);
  throw std::runtime_error("no such action");
}

// Gives a braced list a concrete type to compare with. The call's parentheses also keep the commas
// inside the braces from being read as extra macro arguments by EXPECT_EQ.
std::vector<PlanAction> acts(std::initializer_list<PlanAction> list) { return list; }

std::array<RangeProfile, 2> wide_ranges() {
  return {RangeProfile::from_text("22+,A2s+,K9s+,Q9s+,J9s+,T9s,98s,87s,76s,ATo+,KJo+"),
          RangeProfile::from_text("22+,A2s+,K5s+,Q8s+,J8s+,T8s+,97s+,A8o+,KTo+,QTo+")};
}

const BoardConfig kFlop = board_of("Ks9h4c");
// Extends kFlop by a turn and a river. The available-cards test depends on the shared flop: it
// marks kFlop's cards dead and then queries a plan built on kRiver.
const BoardConfig kRiver = board_of("Ks9h4c7d2s");

TEST(ActionPlan, HandCheckedRiverSpotInPreOrder) {
  const ActionPlan plan(rules_of(1000, 10000, "50%"), kRiver);
  ASSERT_EQ(plan.node_count(), 9u);
  struct Expected {
    PlanNodeKind kind;
    Seat seat;
    std::int32_t pot, amount;
    Kind last;
  };
  // Listed by node index. pot includes an unanswered bet, while amount is what both seats have
  // matched: after IP's 500 the pot is 1500 and amount is still 0, and the call brings them to
  // 2000 and 500. Showdown terminals carry OOP whoever closed the action, as node 8 shows for IP's
  // call.
  const Expected expected[] = {
      {PlanNodeKind::Player, Seat::OOP, 1000, 0, Kind::None},      // root
      {PlanNodeKind::Player, Seat::IP, 1000, 0, Kind::Check},      // IP after check
      {PlanNodeKind::Terminal, Seat::OOP, 1000, 0, Kind::Check},   // check-check
      {PlanNodeKind::Player, Seat::OOP, 1500, 0, Kind::Bet},       // OOP facing IP's 500
      {PlanNodeKind::Terminal, Seat::OOP, 1500, 0, Kind::Fold},    // OOP folds
      {PlanNodeKind::Terminal, Seat::OOP, 2000, 500, Kind::Call},  // OOP calls
      {PlanNodeKind::Player, Seat::IP, 1500, 0, Kind::Bet},        // IP facing OOP's 500
      {PlanNodeKind::Terminal, Seat::IP, 1500, 0, Kind::Fold},     // IP folds
      {PlanNodeKind::Terminal, Seat::OOP, 2000, 500, Kind::Call},  // IP calls
  };
  for (std::size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    const PlanNode& node = plan.node(i);
    EXPECT_EQ(node.kind, expected[i].kind);
    EXPECT_EQ(node.seat, expected[i].seat);
    EXPECT_EQ(node.street, BoardStreet::River);
    EXPECT_EQ(node.pot, expected[i].pot);
    EXPECT_EQ(node.amount, expected[i].amount);
    EXPECT_EQ(node.last_action, expected[i].last);
    EXPECT_EQ(node.runout, 0);
  }
  EXPECT_EQ(plan.node(0).actions, acts({{Kind::Check, 0}, {Kind::Bet, 500}}));
  // The check subtree fills indices 1 to 5, so the bet child lands on 6.
  EXPECT_EQ(plan.node(0).children, (std::vector<std::uint64_t>{1, 6}));
  EXPECT_EQ(plan.node(3).actions, acts({{Kind::Fold, 0}, {Kind::Call, 500}}));
  // invested is indexed OOP first, then IP. Here OOP has checked and IP has bet 500.
  EXPECT_EQ(plan.node(3).invested, (std::array<std::int32_t, 2>{0, 500}));
  EXPECT_EQ(plan.node(5).invested, (std::array<std::int32_t, 2>{500, 500}));
  EXPECT_EQ(plan.node(7).seat, Seat::IP) << "a fold terminal names the folder";
}

// Figures worked by hand for a flop root, pot 1000, stack 10000 (and the river where named).
struct SizingCase {
  const char* name;
  // Not used when facing is set, because the test then has OOP bet 75% to reach IP's decision.
  const char* oop_bets;
  const char* ip_raises;
  std::int32_t stack;
  // Selects both the board and the street whose rules are filled in, so the two can't disagree.
  bool river;
  bool facing;  // look at IP facing OOP's 750 bet (OOP bets "75%") instead of the root
  std::vector<PlanAction> expected;
};

class SizingTest : public ::testing::TestWithParam<SizingCase> {};

TEST_P(SizingTest, ActionsMatchHandFigures) {
  const SizingCase& c = GetParam();
  // Empty lists everywhere leave sizes only on the street under test. Later streets then add
  // checks and cards but no betting, which keeps the flop trees small.
  TreeRules rules = rules_of(1000, c.stack, "");
  StreetRules& street = c.river ? rules.river : rules.flop;
  street.oop = BetChoiceSet::parse(c.facing ? "75%" : c.oop_bets, "");
  // IP gets raises but no bets, so the raise list is the one exercised when IP faces the 750.
  street.ip = BetChoiceSet::parse("", c.ip_raises);
  const ActionPlan plan(rules, c.river ? kRiver : kFlop);
  const PlanNode& root = plan.node(0);
  const PlanNode& node = c.facing ? child_of(plan, root, Kind::Bet, 750) : root;
  EXPECT_EQ(node.actions, c.expected);
}

// Raises are totals, not increments. Over a 750 bet the pot after a call is 2500, so 50% gives 750
// + 1250 = 2000, 3x gives 2250 and 100% gives 3250. A geometric bet over three streets grows the
// pot from 1000 to 21000: (21^(1/3) - 1) / 2 × 1000 ≈ 879. The geometric raise on the river is
// (21000 / 2500 - 1) / 2 × 2500 = 9250, and on the flop about 1291, which is lifted to the 1500
// minimum. 100c gives 850 and is lifted too.
INSTANTIATE_TEST_SUITE_P(
    HandFigures, SizingTest,
    ::testing::Values(
        SizingCase{"pot_fractions", "33%,75%", "", 10000, false, false,
                   acts({{Kind::Check, 0}, {Kind::Bet, 330}, {Kind::Bet, 750}})},
        SizingCase{"raises_pot_multiple_pot", "", "50%,3x,100%", 10000, false, true,
                   acts({{Kind::Fold, 0}, {Kind::Call, 750}, {Kind::Raise, 2000}, {Kind::Raise, 2250},
                         {Kind::Raise, 3250}})},
        SizingCase{"raise_double", "", "2x", 10000, false, true,
                   acts({{Kind::Fold, 0}, {Kind::Call, 750}, {Kind::Raise, 1500}})},
        SizingCase{"geometric_bet_three_streets", "e", "", 10000, false, false,
                   acts({{Kind::Check, 0}, {Kind::Bet, 879}})},
        SizingCase{"geometric_raise_lifted_to_min", "", "e", 10000, false, true,
                   acts({{Kind::Fold, 0}, {Kind::Call, 750}, {Kind::Raise, 1500}})},
        SizingCase{"geometric_raise_river_not_added_to_bet", "", "e", 10000, true, true,
                   acts({{Kind::Fold, 0}, {Kind::Call, 750}, {Kind::Raise, 9250}})},
        SizingCase{"equal_sizes_merge", "50%,50%", "", 10000, false, false, acts({{Kind::Check, 0}, {Kind::Bet, 500}})},
        SizingCase{"sorted_ascending", "75%,33%", "", 10000, false, false,
                   acts({{Kind::Check, 0}, {Kind::Bet, 330}, {Kind::Bet, 750}})},
        SizingCase{"raises_beyond_stack_become_one_all_in", "", "5x,400%,a", 3000, false, true,
                   acts({{Kind::Fold, 0}, {Kind::Call, 750}, {Kind::AllIn, 3000}})},
        SizingCase{"min_raise_above_stack", "", "50%,2x", 1000, false, true,
                   acts({{Kind::Fold, 0}, {Kind::Call, 750}, {Kind::AllIn, 1000}})},
        SizingCase{"additive_on_street_bet", "", "100c", 10000, false, true,
                   acts({{Kind::Fold, 0}, {Kind::Call, 750}, {Kind::Raise, 1500}})},
        SizingCase{"bet_below_min_lifted", "0.01%,-5%", "", 10000, false, false,
                   acts({{Kind::Check, 0}, {Kind::Bet, 1}})},
        SizingCase{"no_sizes_only_check", "", "", 10000, false, false, acts({{Kind::Check, 0}})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ActionPlan, ExtraAllInOnlyWhenSmallAgainstThePot) {
  for (const auto& [stack, expect_all_in] : {std::pair{800, true}, std::pair{10000, false}}) {
    TreeRules rules = rules_of(1000, stack, "50%");
    // First entry OOP, second IP. The bet list has no all-in of its own, so one at the root can
    // come only from this threshold: 800 is within 1.0 × 1000, 10000 is not.
    rules.add_all_in_threshold = {1.0, 0.0};
    const ActionPlan plan(rules, kRiver);
    const auto& root = plan.node(0).actions;
    const bool has_all_in = std::any_of(root.begin(), root.end(), [&](const PlanAction& a) {
      return a.kind == Kind::AllIn && a.amount == stack;
    });
    EXPECT_EQ(has_all_in, expect_all_in) << stack;
    // IP's threshold is 0: its bets never get the extra all-in.
    const auto& ip = child_of(plan, plan.node(0), Kind::Check).actions;
    EXPECT_EQ(ip, acts({{Kind::Check, 0}, {Kind::Bet, 500}})) << stack;
  }
}

// Of two close sizes the larger is kept. 45% lies above the 0.364 limit and goes, 30% lies below
// it and stays, and the last row shows that dropping 45% does not take 30% with it.
TEST(ActionPlan, MergeThresholdDropsSizesCloseToALargerOne) {
  struct Row {
    const char* bets;
    std::vector<PlanAction> expected;
  };
  // With m = 0.1 a size survives below (0.5 − 0.1) / 1.1 ≈ 0.364 of the pot.
  for (const Row& row : {Row{"45%,50%", acts({{Kind::Check, 0}, {Kind::Bet, 500}})},
                         Row{"30%,50%", acts({{Kind::Check, 0}, {Kind::Bet, 300}, {Kind::Bet, 500}})},
                         Row{"30%,45%,50%", acts({{Kind::Check, 0}, {Kind::Bet, 300}, {Kind::Bet, 500}})}}) {
    TreeRules rules = rules_of(1000, 10000, row.bets);
    rules.merge_threshold = 0.1;
    const ActionPlan plan(rules, kRiver);
    EXPECT_EQ(plan.node(0).actions, row.expected) << row.bets;
  }
}

TEST(ActionPlan, ForcedAllInWhenTheStackLeftIsSmall) {
  // Bet 500: all-in 1200 <= 0.6 × 2000 (pot after the call), so it jams; bet 250: 0.6 × 1500 = 900.
  TreeRules rules = rules_of(1000, 1200, "50%,25%");
  rules.force_all_in_threshold = 0.6;
  const ActionPlan plan(rules, kRiver);
  // The jam replaces the 500 bet instead of joining it, and moves behind 250 because the list is
  // ordered by amount.
  EXPECT_EQ(plan.node(0).actions, acts({{Kind::Check, 0}, {Kind::Bet, 250}, {Kind::AllIn, 1200}}));
}

// 50c adds 50 chips, and 500 + 50 = 550 is lifted to the minimum raise of 1000. The 2r cap allows
// a raise while one bet is on the street and withdraws it at two, leaving fold and call. The deep
// stack keeps all-in clamping out of the result.
TEST(ActionPlan, CappedAdditiveRaiseCountsStreetBets) {
  TreeRules rules = rules_of(1000, 100000, "50%", "50c2r");
  const ActionPlan plan(rules, kRiver);
  const PlanNode& facing_bet = child_of(plan, plan.node(0), Kind::Bet, 500);  // street_bets 1
  EXPECT_EQ(facing_bet.actions, acts({{Kind::Fold, 0}, {Kind::Call, 500}, {Kind::Raise, 1000}}));
  const PlanNode& facing_raise = child_of(plan, facing_bet, Kind::Raise);  // street_bets 2
  EXPECT_EQ(facing_raise.actions, acts({{Kind::Fold, 0}, {Kind::Call, 500}}));
}

TEST(ActionPlan, DonkSizesOnlyIntoThePreviousAggressor) {
  TreeRules rules = rules_of(1000, 100000, "50%");
  rules.flop.oop = BetChoiceSet::parse("50%", "");
  // Bet and donk lists use different percentages so that the resulting amount reveals which list
  // was applied: on a 2000 pot, 100% gives 2000 and 25% gives 500.
  rules.turn.oop = BetChoiceSet::parse("100%", "");
  rules.turn.donk = DonkChoiceSet::parse("25%");
  const ActionPlan plan(rules, kFlop);
  const PlanNode& root = plan.node(0);

  // Check, IP bets 500, OOP calls: OOP leads the turn with the donk size (25% of 2000).
  const PlanNode& called = child_of(plan, child_of(plan, child_of(plan, root, Kind::Check), Kind::Bet), Kind::Call);
  ASSERT_EQ(called.kind, PlanNodeKind::Chance);
  // Betting depends on pot, stacks and history, not on which card fell, so the first dealt turn
  // stands for the rest.
  const PlanNode& turn_after_oop_call = plan.node(called.children.front());
  EXPECT_EQ(turn_after_oop_call.actions, acts({{Kind::Check, 0}, {Kind::Bet, 500}}));

  // OOP bets, IP calls: OOP uses its bet list on the turn.
  const PlanNode& ip_called = child_of(plan, child_of(plan, root, Kind::Bet), Kind::Call);
  EXPECT_EQ(plan.node(ip_called.children.front()).actions, acts({{Kind::Check, 0}, {Kind::Bet, 2000}}));

  // Check-check: the bet list again.
  const PlanNode& checked = child_of(plan, child_of(plan, root, Kind::Check), Kind::Check);
  EXPECT_EQ(plan.node(checked.children.front()).actions, acts({{Kind::Check, 0}, {Kind::Bet, 1000}}));
}

TEST(ActionPlan, EmptyDonkListOnTheRootLeavesOnlyCheck) {
  TreeRules rules = rules_of(1000, 10000, "50%");
  // A donk list that is set but empty differs from one left unset. At the root, where OOP acts
  // with no earlier aggression, it overrides the 50% bet list and leaves just the check, whereas
  // an unset one falls back to the bet list.
  rules.flop.donk = DonkChoiceSet{};
  const ActionPlan plan(rules, kFlop);
  EXPECT_EQ(plan.node(0).actions, acts({{Kind::Check, 0}}));
  EXPECT_EQ(plan.node(1).actions, acts({{Kind::Check, 0}, {Kind::Bet, 500}})) << "IP still bets";
}

TEST(ActionPlan, AllInCalledOnTheFlopRunsOutBothCards) {
  const ActionPlan plan(rules_of(1000, 10000, "a"), kFlop);
  const PlanNode& jam = child_of(plan, plan.node(0), Kind::AllIn, 10000);
  EXPECT_EQ(jam.actions, acts({{Kind::Fold, 0}, {Kind::Call, 10000}})) << "no raise over an all-in";
  const PlanNode& called = child_of(plan, jam, Kind::Call);
  EXPECT_EQ(called.kind, PlanNodeKind::Terminal);
  // A nonzero runout marks a terminal whose board is still incomplete. Betting is over, but its
  // children deal the remaining cards. The street is the one about to be dealt, hence Turn
  // although the call came on the flop.
  EXPECT_EQ(called.runout, 1);
  EXPECT_EQ(called.street, BoardStreet::Turn);
  // 1000 to start plus 10000 from each seat.
  EXPECT_EQ(called.pot, 21000);
  ASSERT_EQ(called.actions.size(), 49u) << "every live card as the turn";
  // Two levels of cards hang below the call, 49 turns with 48 rivers each. ASSERT rather than
  // EXPECT stops at the first bad node instead of reporting thousands.
  for (std::uint64_t t : called.children) {
    const PlanNode& turn = plan.node(t);
    ASSERT_EQ(turn.kind, PlanNodeKind::Terminal);
    ASSERT_EQ(turn.runout, 1);
    ASSERT_EQ(turn.street, BoardStreet::Turn);
    ASSERT_EQ(turn.actions.size(), 48u);
    for (std::uint64_t r : turn.children) {
      const PlanNode& river = plan.node(r);
      ASSERT_EQ(river.kind, PlanNodeKind::Terminal);
      ASSERT_EQ(river.runout, 0);
      ASSERT_EQ(river.street, BoardStreet::River);
      // The river node must keep its parent's turn card and add a different river card.
      ASSERT_TRUE(river.turn == turn.turn && river.river != kNoCard && river.river != river.turn);
      ASSERT_TRUE(river.children.empty());
    }
  }
  // The same call on the river is a plain showdown.
  const ActionPlan river_plan(rules_of(1000, 10000, "a"), kRiver);
  const PlanNode& river_call = child_of(river_plan, child_of(river_plan, river_plan.node(0), Kind::AllIn), Kind::Call);
  EXPECT_EQ(river_call.runout, 0);
  EXPECT_TRUE(river_call.children.empty());
}

TEST(ActionPlan, RootStreetFollowsTheBoard) {
  TreeRules rules = rules_of(1000, 10000, "50%");
  // Deliberately at odds with the four-card board. The board wins, and the plan's own copy of the
  // rules is corrected to match.
  rules.root_street = BoardStreet::Flop;
  const ActionPlan plan(rules, board_of("Ks9h4c7d"));
  EXPECT_EQ(plan.rules().root_street, BoardStreet::Turn);
  EXPECT_EQ(plan.node(0).street, BoardStreet::Turn);
  EXPECT_EQ(plan.node(0).turn, parse_card("7d"));
  const PlanNode& chance = child_of(plan, child_of(plan, plan.node(0), Kind::Check), Kind::Check);
  ASSERT_EQ(chance.kind, PlanNodeKind::Chance);
  // A chance node carries the street it deals, so it and its children both say River. With four
  // board cards out, 48 remain.
  EXPECT_EQ(chance.street, BoardStreet::River);
  EXPECT_EQ(chance.actions.size(), 48u);
  EXPECT_EQ(plan.node(chance.children.front()).street, BoardStreet::River);
}

// With nothing behind, sizes would clamp to bets of zero chips. None may appear, so the whole tree
// consists of checks and dealt cards.
TEST(ActionPlan, ZeroStackOffersNoSizedAction) {
  const ActionPlan plan(rules_of(1000, 0, "50%,a", "2x"), kFlop);
  for (const PlanNode& node : plan.nodes())
    for (const PlanAction& a : node.actions)
      ASSERT_TRUE(a.kind == Kind::Check || a.kind == Kind::Chance) << static_cast<int>(a.kind);
}

TEST(ActionPlan, ChipRangeIsCheckedAndSizedIn64Bits) {
  // The stack alone fits in 32 bits, but the pot plus both stacks does not. That sum is the
  // largest pot the tree can reach, so it is rejected up front.
  EXPECT_THROW_MSG(ActionPlan(rules_of(1000, 2147483646, "50%"), kRiver), std::out_of_range,
                   "Pot and stacks exceed the chip range");
  // A 1000% raise over a 75% bet is 2.575e9 chips: past 32 bits, so it must clamp to the all-in,
  // not wrap.
  const ActionPlan plan(rules_of(100000000, 1000000000, "1000%,75%,e", "1000%"), kRiver);
  // 1000% of the pot is exactly the stack, and the geometric size on the last street, (21 - 1) / 2
  // × 100000000, is the same figure. Both merge into one all-in.
  EXPECT_EQ(plan.node(0).actions, acts({{Kind::Check, 0}, {Kind::Bet, 75000000}, {Kind::AllIn, 1000000000}}));
  EXPECT_EQ(child_of(plan, plan.node(0), Kind::Bet).actions,
            acts({{Kind::Fold, 0}, {Kind::Call, 75000000}, {Kind::AllIn, 1000000000}}));
  // An amount that wrapped past 32 bits could turn up here as a negative number.
  for (const PlanNode& node : plan.nodes())
    for (const PlanAction& a : node.actions) ASSERT_GE(a.amount, 0);
}

// Two separate limits. The first tree is wide and hits the node limit passed to the constructor.
// The second is a narrow chain that gains few nodes per level, so its depth is what has to stop
// it.
TEST(ActionPlan, OversizedTreesStopWithAClearMessage) {
  EXPECT_THROW_MSG(ActionPlan(rules_of(1000, 10000, "33%,50%,75%", "50%,100%"), kFlop, 1000), std::length_error,
                   "Betting tree too large: more than 1000 nodes");
  // One-chip raises make a line as deep as the stack is long.
  EXPECT_THROW_MSG(ActionPlan(rules_of(100, 1000000, "1c", "1c"), kRiver), std::length_error,
                   "Betting tree too deep: more than 1000 levels");
}

// Invariants every node of a tree must satisfy, whatever the sizes.
void check_invariants(const ActionPlan& plan) {
  const TreeRules& rules = plan.rules();
  const auto& nodes = plan.nodes();
  ASSERT_FALSE(nodes.empty());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const PlanNode& n = nodes[i];
    ASSERT_EQ(n.pot, rules.starting_pot + n.invested[0] + n.invested[1]) << i;
    // Matched chips are the smaller investment; the excess is a bet still unanswered or given up
    // by a fold.
    ASSERT_EQ(n.amount, std::min(n.invested[0], n.invested[1])) << i;
    ASSERT_LE(std::max(n.invested[0], n.invested[1]), rules.effective_stack) << i;
    ASSERT_EQ(n.actions.size(), n.children.size()) << i;
    for (std::size_t k = 0; k < n.children.size(); ++k) {
      // Children come after their parent. The backward pass below needs this, and together with
      // the upper bound it keeps a bad index from reaching the unchecked lookups there.
      ASSERT_GT(n.children[k], i);
      ASSERT_LT(n.children[k], nodes.size());
      if (n.actions[k].kind == Kind::Chance) {
        // For a chance action the amount holds the dealt card, not chips, and the child must show
        // that card as its turn or river.
        const PlanNode& c = nodes[n.children[k]];
        ASSERT_TRUE(c.turn == n.actions[k].amount || c.river == n.actions[k].amount);
      }
    }
    if (n.kind == PlanNodeKind::Player) {
      ASSERT_FALSE(n.actions.empty()) << i;
      // Compares two booleans that must be opposites: either no turn card is set and the street is
      // the flop, or a turn card is set and the street is later.
      ASSERT_NE(n.turn == kNoCard, n.street != BoardStreet::Flop) << i;
    }
  }

  // Depth-first pre-order: each child's subtree is the run of indices right before the next one's.
  std::vector<std::size_t> subtree(nodes.size(), 1);
  // Runs from the last node to the first, so each child's size is final before its parent adds it.
  // The root must end up counting all nodes.
  for (std::size_t i = nodes.size(); i-- > 0;)
    for (std::uint64_t c : nodes[i].children) subtree[i] += subtree[c];
  ASSERT_EQ(subtree[0], nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // The first child follows its parent directly, and each sibling starts where the previous
    // subtree ends. In the hand-checked river tree, child 1 has a subtree of 5 nodes, so the next
    // child is 6.
    std::size_t next = i + 1;
    for (std::uint64_t c : nodes[i].children) {
      ASSERT_EQ(c, next) << "child of " << i;
      next += subtree[c];
    }
  }
}

TEST(ActionPlan, InvariantsHoldOnEveryNode) {
  struct Spot {
    const char* name;
    BoardConfig board;
    TreeRules rules;
  };
  // Turns on added and forced all-ins together, so that amounts rewritten by either rule must
  // still respect the stack limit and the numbering.
  TreeRules jam_threshold = rules_of(2000, 9000, "33%,e", "2.5x,50c2r");
  jam_threshold.add_all_in_threshold = {1.5, 1.5};
  jam_threshold.force_all_in_threshold = 0.2;
  const Spot spots[] = {
      {"river", kRiver, rules_of(1000, 10000, "33%,75%,a", "60%,a")},
      {"turn", board_of("Ks9h4c7d"), rules_of(500, 3000, "50%,100%", "3x,a")},
      {"flop", kFlop, rules_of(1000, 5000, "50%", "a")},
      {"turn_thresholds", board_of("Ks9h4c7d"), jam_threshold},
  };
  for (const Spot& spot : spots) {
    // Failures inside check_invariants report a node index only; the trace adds which spot it
    // belongs to.
    SCOPED_TRACE(spot.name);
    const ActionPlan plan(spot.rules, spot.board);
    check_invariants(plan);
  }
}


TEST(ActionPlan, ShortDeckDealsOnlySixUp) {
  const CardContext cards(board_of("Ah9c6d"), wide_ranges(), PokerVariant::ShortDeck);
  const ActionPlan plan(rules_of(1000, 5000, "50%", "a"), cards);
  // Counts the dealt cards so that the test can't pass merely because the tree contains no chance
  // actions.
  std::size_t dealt = 0;
  for (const PlanNode& node : plan.nodes())
    for (const PlanAction& a : node.actions)
      if (a.kind == Kind::Chance) {
        ++dealt;
        // Ranks count from 0 for a deuce, which makes 4 the six.
        ASSERT_GE(card_rank(static_cast<Card>(a.amount)), 4) << card_to_text(a.amount);
      }
  EXPECT_GT(dealt, 0u);
  check_invariants(plan);
}

TEST(ActionPlan, IsomorphicTurnCardsAreNotDealt) {
  // Monotone spade flop, ranges symmetric in the suits: clubs, diamonds and hearts turns are one.
  const std::array ranges{RangeProfile::from_text("22+,AK,AQ"), RangeProfile::from_text("22+,AK,AQ")};
  const CardContext cards(board_of("As7s2s"), ranges, PokerVariant::Holdem);
  // Without this guard an empty list would make the checks below pass while proving nothing.
  ASSERT_FALSE(cards.iso_.turn_cards.empty());
  const ActionPlan plan(rules_of(1000, 5000, "50%"), cards);
  const PlanNode& chance = child_of(plan, child_of(plan, plan.node(0), Kind::Check), Kind::Check);
  // turn_cards holds the cards left out, not the ones standing in for them. With three suits
  // folded into one, 39 non-spades shrink to 13, and with the 10 live spades that makes 23 of the
  // 49.
  EXPECT_EQ(chance.actions.size(), 49u - cards.iso_.turn_cards.size());
  for (const PlanAction& a : chance.actions)
    EXPECT_FALSE(std::count(cards.iso_.turn_cards.begin(), cards.iso_.turn_cards.end(), a.amount)) << a.amount;
}

TEST(ActionPlan, ParallelBuildNumbersNodesLikeTheSequentialOne) {
  const CardContext cards(board_of("Ks9h4c7d"), wide_ranges(), PokerVariant::Holdem);
  const TreeRules rules = rules_of(1000, 5000, "50%,a", "a");
  std::vector<PlanNode> sequential;
  {
    ScopedEnv depth("PELLION_ACTIONPLAN_PARALLEL_DEPTH", nullptr);
    const ActionPlan plan(rules, cards);
    // Copied because the plan ends with this block. The block also ends the guard's life before
    // the loop below sets the same variable.
    sequential = plan.nodes();
    const ActionPlan again(rules, cards);
    EXPECT_TRUE(again.nodes() == sequential) << "repeated builds differ";
  }
  // One worker, an uneven number and a large one: the numbering must not depend on how subtrees
  // are shared out or which finishes first.
  for (const char* workers : {"1", "3", "16"}) {
    ScopedEnv depth("PELLION_ACTIONPLAN_PARALLEL_DEPTH", "4");
    ScopedEnv max("PELLION_ACTIONPLAN_MAX_WORKERS", workers);
    const ActionPlan plan(rules, cards);
    // Confirms that the setting was picked up; otherwise the loop could be comparing two
    // sequential builds.
    EXPECT_EQ(plan.parallel_depth(), 4u);
    ASSERT_EQ(plan.node_count(), sequential.size()) << workers;
    for (std::size_t i = 0; i < sequential.size(); ++i) ASSERT_TRUE(plan.node(i) == sequential[i]) << i;
  }
}

// An exception escaping a std::thread function would terminate the process, so a limit hit inside
// a subtree has to reach the constructor's caller with the same type and message as in a
// sequential build.
TEST(ActionPlan, ParallelBuildPassesSubtreeErrorsOn) {
  ScopedEnv depth("PELLION_ACTIONPLAN_PARALLEL_DEPTH", "3");
  ScopedEnv max("PELLION_ACTIONPLAN_MAX_WORKERS", "4");
  EXPECT_THROW_MSG(ActionPlan(rules_of(1000, 10000, "33%,50%,75%", "50%,100%"), kFlop, 5000), std::length_error,
                   "Betting tree too large: more than 5000 nodes");
}

TEST(ActionPlan, WorkerSettingsFromTheEnvironment) {
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of one.
  const std::size_t hardware = std::max(1u, std::thread::hardware_concurrency());
  struct Row {
    const char* text;
    std::size_t workers;
  };
  // Leading blanks are skipped and parsing stops at the first non-digit, so "8xyz" gives 8. Zero,
  // negative, non-numeric and overflowing values fall back to the hardware count.
  for (const Row& row : {Row{"0", hardware}, Row{"-3", hardware}, Row{"abc", hardware}, Row{"8xyz", 8},
                         Row{" 5", 5}, Row{"99999999999", hardware}}) {
    ScopedEnv max("PELLION_ACTIONPLAN_MAX_WORKERS", row.text);
    EXPECT_EQ(ActionPlan(rules_of(1000, 10000, "50%"), kRiver).max_workers(), row.workers) << row.text;
  }
  struct DepthRow {
    const char* text;
    std::size_t depth;
  };
  // Unusable depths fall back to 0 instead of a hardware-based value.
  for (const DepthRow& row : {DepthRow{"-1", 0}, DepthRow{"2", 2}, DepthRow{"x", 0}}) {
    ScopedEnv depth("PELLION_ACTIONPLAN_PARALLEL_DEPTH", row.text);
    EXPECT_EQ(ActionPlan(rules_of(1000, 10000, "50%"), kRiver).parallel_depth(), row.depth) << row.text;
  }
}

TEST(ActionPlan, StreetRulesAndRounding) {
  const ActionPlan plan(rules_of(1000, 10000, "50%"), kRiver);
  // Compares addresses: the accessor must hand out the plan's own rules, not a copy.
  EXPECT_EQ(&plan.street_rules(BoardStreet::Turn), &plan.rules().turn);
  EXPECT_THROW_MSG(plan.street_rules(static_cast<BoardStreet>(3)), std::logic_error, "Unknown street");
  // Halves round away from zero in both directions; rounding to even would give 2 and -2.
  EXPECT_EQ(ActionPlan::round_amount(2.5), 3);
  EXPECT_EQ(ActionPlan::round_amount(-2.5), -3);
  EXPECT_EQ(ActionPlan::round_amount(2.4999), 2);
  PlanNode bad;
  bad.street = static_cast<BoardStreet>(7);
  EXPECT_THROW_MSG(plan.enumerate_player_children(bad, {}), std::logic_error, "Unknown street");
}

TEST(ActionPlan, AvailableCardsHonourTheBoardAndTheDeck) {
  const ActionPlan plan(rules_of(1000, 10000, "50%"), kRiver);
  ActionPlan::BuildContext context;
  // The context starts without the flop, so the caller marks those cards dead. The flag passed
  // below picks the turn when true and the river when false.
  for (Card c : kFlop.flop) context.dead_cards |= card_bit(c);
  // The board fixes both cards: only that card, and nothing once it is dead.
  EXPECT_EQ(plan.available_cards(context, true), std::vector<Card>{kRiver.turn});
  context.dead_cards |= card_bit(kRiver.turn);
  EXPECT_TRUE(plan.available_cards(context, true).empty());
  EXPECT_EQ(plan.terminal_chance_actions(context, false), acts({{Kind::Chance, kRiver.river}}));

  // The context is reused with four dead cards, the flop and the 7d, which leaves 52 - 4 = 48.
  const ActionPlan flop_plan(rules_of(1000, 10000, "50%"), kFlop);
  const std::vector<Card> turns = flop_plan.available_cards(context, true);
  EXPECT_EQ(turns.size(), 48u) << "every card but the flop and the dead one, without a card context";
  EXPECT_TRUE(std::is_sorted(turns.begin(), turns.end()));

  const CardContext short_deck(board_of("Ah9c6d"), wide_ranges(), PokerVariant::ShortDeck);
  const ActionPlan short_plan(rules_of(1000, 10000, ""), short_deck);
  ActionPlan::BuildContext short_context;
  for (Card c : short_deck.board_.flop) short_context.dead_cards |= card_bit(c);
  // A 36-card deck less the three flop cards.
  EXPECT_EQ(short_plan.available_cards(short_context, true).size(), 33u);
}

TEST(ActionPlan, MemoryCountsNodesAndTheirLists) {
  const ActionPlan plan(rules_of(1000, 10000, "50%"), kRiver);
  // 9 nodes; the four decision nodes hold two actions and two child indices each.
  EXPECT_EQ(plan.approx_memory_bytes(), 9 * sizeof(PlanNode) + 4 * 2 * (sizeof(PlanAction) + sizeof(std::uint64_t)));
}

}  // namespace
}  // namespace pellion
