/*
 * Checks that a Game builds its betting tree from rules and a card context, keeps per-node data
 * beside that tree, and finds the isomorphism tables that belong to a chance node. The helpers
 * make one small set of rules and a context for a given board, so the board text decides which
 * street a test starts on. Node locks and cfvalues are stored by node index, and cfvalues by seat
 * as well, either as plain floats or as scaled 16-bit steps. The isomorphism tests walk
 * check-check to a deal and compare the dealt and skipped cards with the live deck.
 */
#include "solver_engine/game.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "solver_engine/bet_grammar.hpp"
#include "solver_engine/range_profile.hpp"
#include "support/spots.hpp"

namespace pellion {
namespace {

static_assert(!std::is_copy_constructible_v<Game> && !std::is_move_constructible_v<Game>,
              "the plan points into the Game's own card context");

using test_support::board_of;

// The root street is only a request: with a four-card board the Game overrides it, as
// RootStreetFollowsTheBoard shows.
TreeRules simple_rules(BoardStreet root = BoardStreet::Flop) {
  TreeRules rules;
  rules.root_street = root;
  rules.starting_pot = 1000;
  rules.effective_stack = 5000;
  for (StreetRules* street : {&rules.flop, &rules.turn, &rules.river}) {
    street->oop = BetChoiceSet::parse("50%", "a");
    street->ip = BetChoiceSet::parse("50%", "a");
  }
  return rules;
}

// The default ranges name no suits and are equal for both seats, so suits can differ only through
// the board. The isomorphism tests rely on this.
CardContext context_of(std::string_view board, const char* oop = "22+,AK,AQ,KQ", const char* ip = "22+,AK,AQ,KQ") {
  return CardContext(board_of(board), {RangeProfile::from_text(oop), RangeProfile::from_text(ip)},
                     PokerVariant::Holdem);
}

// The first chance node reached by check-check from `from`.
std::size_t check_check_chance(const Game& game, std::size_t from) {
  // Relies on the first child of a player node being the check. at() throws if a node has no
  // children, so a wrong path fails the test instead of reading out of bounds.
  const std::size_t ip = game.node(from).children.at(0);
  return game.node(ip).children.at(0);
}

// Equal nodes show that the Game builds the same tree as a plan made by hand. The address
// comparison then shows that nodes() hands out the plan's own storage.
TEST(Game, OwnsTheTreeBuiltFromItsRulesAndCards) {
  const CardContext cards = context_of("Ks9h4c7d");
  const ActionPlan standalone(simple_rules(), cards);
  const Game game(simple_rules(), context_of("Ks9h4c7d"));
  EXPECT_EQ(game.node_count(), standalone.node_count());
  EXPECT_TRUE(game.nodes() == standalone.nodes());
  EXPECT_EQ(&game.nodes(), &game.plan().nodes()) << "no second copy of the tree";
  EXPECT_EQ(game.cards().hands_[0], cards.hands_[0]);
}

// Four board cards mean the turn, so the requested flop is replaced both in the stored rules and
// at the root node.
TEST(Game, RootStreetFollowsTheBoard) {
  const Game game(simple_rules(BoardStreet::Flop), context_of("Ks9h4c7d"));
  EXPECT_EQ(game.rules().root_street, BoardStreet::Turn);
  EXPECT_EQ(game.node(0).street, BoardStreet::Turn);
}

// No ace is on the board, so AA keeps all 6 combos. KK keeps 3 and QQ 6, which gives IP 9.
TEST(Game, HandsOfAnyNonZeroSeatAreIP) {
  const Game game(simple_rules(), context_of("Ks9h4c7d2s", "AA", "KK,QQ"));
  EXPECT_EQ(game.hands(Seat::OOP).first.size(), 6u);
  for (int seat : {1, 2, 255}) {
    const auto [hands, weights] = game.hands(static_cast<Seat>(seat));
    EXPECT_EQ(hands.size(), 9u) << "KK loses 3 combos to the board king";
    EXPECT_EQ(weights.size(), 9u);
  }
}

// A second lock on a node replaces the whole vector, even when the length differs. An empty lock
// still counts as a lock, so its lookup gives a pointer, while a node without one gives null.
TEST(Game, NodeLocksReplaceAndLookUp) {
  Game game(simple_rules(), context_of("Ks9h4c7d2s"));
  EXPECT_EQ(game.locked_strategy(3), nullptr);
  game.lock_node(3, {1.0f, -1.0f});
  game.lock_node(3, {0.25f, 0.75f, -1.0f});
  ASSERT_NE(game.locked_strategy(3), nullptr);
  EXPECT_EQ(*game.locked_strategy(3), (std::vector<float>{0.25f, 0.75f, -1.0f}));
  game.lock_node(1u << 30, {});  // any index is accepted
  EXPECT_NE(game.locked_strategy(1u << 30), nullptr);
  EXPECT_EQ(game.locked_strategy(4), nullptr);
}

// The scale is the largest magnitude, and each value becomes value / scale * 32767, rounded. With
// scale 2, -1 gives -16383.5 and so -16384, and 0.5 gives 8191.75 and so 8192.
TEST(Game, EncodesCfvaluesInScaledSteps) {
  std::vector<std::int16_t> q;
  EXPECT_EQ(Game::encode_cfvalues({2.0f, -1.0f, 0.5f}, q), 2.0f);
  EXPECT_EQ(q, (std::vector<std::int16_t>{32767, -16384, 8192})) << "halves round away from zero";
  std::vector<float> back;
  Game::decode_cfvalues(back, q, 2.0f);
  ASSERT_EQ(back.size(), 3u);
  // One step is 2 / 32767, about 6.1e-5, so rounding costs at most half of that and stays inside
  // the tolerance.
  EXPECT_NEAR(back[0], 2.0f, 1e-4);
  EXPECT_NEAR(back[1], -1.0f, 1e-4);
  EXPECT_NEAR(back[2], 0.5f, 1e-4);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(Game::encode_cfvalues({nan, -4.0f, 1.0f}, q), 4.0f) << "NaN never raises the scale";
  EXPECT_EQ(q, (std::vector<std::int16_t>{0, -32767, 8192})) << "NaN encodes as 0";

  // Values this close to zero do not set the scale; it falls back to 1, as it does for empty
  // input, so there is no division by zero or by a tiny number.
  EXPECT_EQ(Game::encode_cfvalues({0.0f, 1e-10f, -1e-10f}, q), 1.0f);
  EXPECT_EQ(q, (std::vector<std::int16_t>{0, 0, 0}));
  EXPECT_EQ(Game::encode_cfvalues({}, q), 1.0f);
  EXPECT_TRUE(q.empty());

  // A zero scale decodes to zeros, and the output shrinks from three entries to the two of the
  // input.
  Game::decode_cfvalues(back, {100, -5}, 0.0f);
  EXPECT_EQ(back, (std::vector<float>{0.0f, 0.0f}));
}

TEST(Game, StoresCfvaluesPlainOrEncoded) {
  Game game(simple_rules(), context_of("Ks9h4c7d2s"));
  EXPECT_FALSE(game.has_cfvalues(0, Seat::OOP));
  EXPECT_TRUE(game.cfvalues(0, Seat::OOP).empty());

  game.store_cfvalues(0, Seat::OOP, {1.5f, -2.0f});
  EXPECT_TRUE(game.has_cfvalues(0, Seat::OOP));
  EXPECT_FALSE(game.has_cfvalues(0, Seat::IP));
  EXPECT_EQ(game.cfvalues(0, Seat::OOP), (std::vector<float>{1.5f, -2.0f}));

  // Compression is switched on after node 0 was stored, so the stores from here on cover the
  // encoded form.
  game.set_compress(true);
  game.store_cfvalues(1, static_cast<Seat>(7), {2.0f, -1.0f, 0.5f});  // any non-zero seat is IP
  EXPECT_TRUE(game.has_cfvalues(1, Seat::IP));
  const std::vector<float>& decoded = game.cfvalues(1, Seat::IP);
  ASSERT_EQ(decoded.size(), 3u);
  EXPECT_NEAR(decoded[1], -1.0f, 1e-4);
  EXPECT_EQ(&game.cfvalues(1, Seat::IP), &decoded) << "later reads return the decoded floats";
  EXPECT_TRUE(game.has_cfvalues(1, Seat::IP));

  // An empty vector reads back as "no values", unlike an empty node lock.
  game.store_cfvalues(2, Seat::OOP, {});
  EXPECT_FALSE(game.has_cfvalues(2, Seat::OOP));
  EXPECT_TRUE(game.cfvalues(2, Seat::OOP).empty());

  // All-zero input takes the fallback scale of 1 and must come back as exact zeros.
  game.store_cfvalues(3, Seat::OOP, {0.0f, 0.0f, 0.0f, 0.0f});
  EXPECT_EQ(game.cfvalues(3, Seat::OOP), (std::vector<float>(4, 0.0f)));

  // Storing again replaces the encoded values.
  game.store_cfvalues(1, Seat::IP, {-8.0f});
  // The single value is its own scale, so it encodes as -32767 and decodes to exactly -8. The
  // floats decoded by the earlier reads must not survive the new store.
  EXPECT_EQ(game.cfvalues(1, Seat::IP), (std::vector<float>{-8.0f}));

  // An index past the last node reads as empty rather than failing.
  EXPECT_FALSE(game.has_cfvalues(game.node_count() + 5, Seat::OOP));
  EXPECT_TRUE(game.cfvalues(game.node_count() + 5, Seat::OOP).empty());
}

// Every skipped card of a chance node must name a dealt child of the same rank, and together the
// dealt and skipped cards must be exactly the live deck.
void check_chance_tables(const Game& game, std::size_t chance, std::size_t live_cards) {
  // The two tables run in parallel: for skipped card k, chances[k] is an index into the node's
  // actions, and that action's amount holds the code of the dealt card standing in for it.
  const PlanNode& node = game.node(chance);
  ASSERT_EQ(node.kind, PlanNodeKind::Chance);
  const auto& chances = game.isomorphic_chances(node);
  const auto& skipped = game.isomorphic_cards(node);
  ASSERT_EQ(chances.size(), skipped.size());
  EXPECT_EQ(node.actions.size() + skipped.size(), live_cards);
  for (std::size_t k = 0; k < skipped.size(); ++k) {
    ASSERT_LT(chances[k], node.actions.size());
    const auto representative = static_cast<Card>(node.actions[chances[k]].amount);
    EXPECT_EQ(card_rank(representative), card_rank(skipped[k])) << card_to_text(skipped[k]);
    // The dealt card is the one with the lower suit, so a skipped card cannot stand in for
    // another.
    EXPECT_LT(card_suit(representative), card_suit(skipped[k]));
    for (const PlanAction& a : node.actions) EXPECT_NE(a.amount, skipped[k]) << "skipped card was dealt";
  }
  // An index one past the last skipped card yields empty swap lists instead of an out-of-range
  // read.
  EXPECT_TRUE(game.isomorphic_swap(node, skipped.size())[0].empty());
  EXPECT_TRUE(game.isomorphic_swap(node, skipped.size())[1].empty());
}

TEST(Game, IsomorphismTablesOfTheTurnDeal) {
  // Spade monotone flop, suit-symmetric ranges: clubs, diamonds and hearts turns are one.
  const Game game(simple_rules(), context_of("As7s2s"));
  const std::size_t chance = check_check_chance(game, 0);
  const PlanNode& node = game.node(chance);
  EXPECT_EQ(&game.isomorphic_chances(node), &game.cards().iso_.turn_chances);
  // Diamonds and hearts are skipped, 13 cards each. The deal keeps 13 clubs and the 10 spades
  // left, and 23 + 26 makes the 49 live cards.
  EXPECT_EQ(game.isomorphic_cards(node).size(), 26u);
  check_chance_tables(game, chance, 49);
  const Card first = game.isomorphic_cards(node).front();
  // Swap tables are kept per suit of the skipped card, so skipped cards of one suit share a table.
  EXPECT_EQ(&game.isomorphic_swap(node, 0), &game.cards().iso_.turn_swaps[card_suit(first)]);
  EXPECT_FALSE(game.isomorphic_swap(node, 0)[0].empty());
}

TEST(Game, IsomorphismTablesFollowTheDealtTurnNotTheStreetLabel) {
  // The rules say flop, the board has a turn: the tree starts on the turn, and its river deal
  // must find the river tables of that turn (clubs and hearts are alike after Kd).
  const Game game(simple_rules(BoardStreet::Flop), context_of("As7s2sKd"));
  const std::size_t chance = check_check_chance(game, 0);
  const PlanNode& node = game.node(chance);
  ASSERT_EQ(node.turn, parse_card("Kd"));
  EXPECT_EQ(&game.isomorphic_chances(node), &game.cards().iso_.river_chances[parse_card("Kd")]);
  EXPECT_FALSE(game.isomorphic_cards(node).empty());
  check_chance_tables(game, chance, 48);

  // A river node has nothing left to deal.
  const PlanNode& river_player = game.node(node.children.front());
  const PlanNode& showdown = game.node(check_check_chance(game, node.children.front()));
  EXPECT_EQ(river_player.street, BoardStreet::River);
  EXPECT_EQ(showdown.kind, PlanNodeKind::Terminal);
  EXPECT_TRUE(game.isomorphic_chances(showdown).empty());
  EXPECT_TRUE(game.isomorphic_cards(showdown).empty());
  EXPECT_TRUE(game.isomorphic_swap(showdown, 0)[0].empty());
}

// Each suit on this flop is tied to a different rank and diamonds are absent, so no two suits are
// interchangeable and all 52 - 3 = 49 cards are dealt.
TEST(Game, RainbowBoardSkipsNothing) {
  const Game game(simple_rules(), context_of("Ks9h4c"));
  const std::size_t chance = check_check_chance(game, 0);
  EXPECT_TRUE(game.isomorphic_chances(game.node(chance)).empty());
  EXPECT_EQ(game.node(chance).actions.size(), 49u);
}

}  // namespace
}  // namespace pellion
