/*
 * Checks the texts that describe a pocket on a board, and the steps behind them: placing the
 * node's dealt cards, listing board ranks, naming the made hand and finding draws. A hand-written
 * table fixes exact tags, a sweep over random boards checks rules that hold for any input, and two
 * full enumerations compare category counts with known totals. Hold'em and short deck run through
 * the same functions and differ by the variant argument, which decides which straights exist. Tag
 * lists are compared as whole vectors, so their sorted order is part of the result.
 */
#include "session/hand_features.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "solver_engine/action_plan.hpp"
#include "solver_engine/cards.hpp"
#include "support/spots.hpp"

namespace pellion_app {
namespace {

using pellion::Card;
using pellion::kNoCard;
using pellion::parse_card;
using test_support::cards_of;

// Lets a table row write "" for a street that was not dealt at the node.
Card card_or_none(std::string_view text) { return text.empty() ? kNoCard : parse_card(text); }

// The variant comes last and has a default, so hold'em rows may leave it out.
struct TagCase {
  const char* name;
  const char* board;  // base board
  const char* turn;   // dealt at the node, "" = none
  const char* river;
  const char* pocket;
  // Must be listed in alphabetical order, as the lists are compared element by element.
  std::vector<std::string> tags;
  pellion::PokerVariant variant = pellion::PokerVariant::Holdem;
};

constexpr auto kHoldem = pellion::PokerVariant::Holdem;
constexpr auto kShortDeck = pellion::PokerVariant::ShortDeck;

TEST(HandFeatures, TagTable) {
  // Pair names follow the distinct board ranks. On K-T-9-4-2 a pocket four matches the fourth of
  // five ranks and is a plain "pair", while a deuce on K-9-7-4-2 matches the lowest and is still
  // "bottom pair". Gutters count ranks that help, not ways to help: A-K-J-T is filled by the queen
  // alone.
  const TagCase cases[] = {
      {"top pair", "Ks9h4c", "", "", "Kd2d", {"top pair"}},
      {"middle pair", "Ks9h4c", "", "", "9d8c", {"middle pair"}},
      {"bottom pair", "Ks9h4c", "", "", "4d3c", {"bottom pair"}},
      {"dry pair", "Ks9h4c", "", "", "7d7c", {"dry pair"}},
      {"overpair", "Ks9h4c", "", "", "AdAc", {"overpair"}},
      {"set", "Ks9h4c", "", "", "9d9c", {"set"}},
      {"back door alone, no air", "Ks9h4c", "", "", "AhQh", {"back door flush draw"}},
      {"air", "Ks9h4c", "", "", "Ts8c", {"air"}},
      {"gutter to the nut straight", "Ks9h4c", "", "", "QhJd", {"gutter"}},
      {"paired flop two pair", "KsKh4c", "", "", "4d3c", {"two pair"}},
      {"paired flop trips", "KsKh4c", "", "", "KdQc", {"trips"}},
      {"board pair is no pair of ours", "KsKh4c", "", "", "AdQc", {"air"}},
      {"flush draw", "Ks9h4h", "", "", "AhTh", {"flush draw"}},
      {"back door flush draw", "Ks9h4h", "", "", "AhTd", {"back door flush draw"}},
      {"overpair with open ender", "8s7h6c", "", "", "9d9c", {"open ended straight draw", "overpair"}},
      {"board's own straight ranks", "8s7h6c", "5d", "", "2d2c", {"dry pair", "open ended straight draw"}},
      {"turn flush draw with two pair", "Ks9h4h", "2h", "", "Kh9c", {"flush draw", "two pair"}},
      {"fourth distinct board rank", "Ks9h4cTs2c", "", "", "Qs4d", {"pair"}},
      {"river straight", "Ks9h4cTs2c", "", "", "QdJc", {"straight"}},
      {"missed flush draw", "Ks9h4c7h2c", "", "", "AhJh", {"missed FD"}},
      {"no draw on the turn", "Ks9h4c7d2c", "", "", "AhJh", {"air"}},
      {"missed FD on a paired river board", "KsKh4c7h2c", "", "", "AhJh", {"missed FD"}},
      {"missed gutter with a dealt river", "Ks9h4c2s", "", "Jd", "Ah5h", {"missed gutter"}},
      // The short deck's lowest straight is A-6-7-8-9, as at showdown; each row beside the same
      // cards in hold'em, where the ace plays only high or with 2-3-4-5.
      {"short deck: A-6-7-8-9 made on the flop", "9s8h7c", "", "", "Ah6d", {"straight"}, kShortDeck},
      {"hold'em: A-6-7-8-9 is no straight", "9s8h7c", "", "", "Ah6d", {"open ended straight draw"}, kHoldem},
      {"short deck: A-6-7-8-9 on a paired river", "KhKd9h8h6c", "", "", "Ah7d", {"straight"}, kShortDeck},
      {"hold'em: the same pocket missed its flush draw", "KhKd9h8h6c", "", "", "Ah7d", {"missed FD"}, kHoldem},
      {"short deck: A-6-7-8-9 straight flush", "9h8h7h", "", "", "Ah6h", {"straight flush"}, kShortDeck},
      {"hold'em: the same cards are a flush with straight outs", "9h8h7h", "", "", "Ah6h",
       {"flush", "open ended straight draw"}, kHoldem},
      {"short deck: gutter to A-6-7-8-9", "KhKd9h8c", "", "", "Ac7d", {"gutter"}, kShortDeck},
      {"hold'em: the same turn holds no draw", "KhKd9h8c", "", "", "Ac7d", {"air"}, kHoldem},
      {"short deck: the six or the ten", "Jh9d8c", "", "", "Ah7s", {"open ended straight draw"}, kShortDeck},
      {"hold'em: the ten alone", "Jh9d8c", "", "", "Ah7s", {"gutter"}, kHoldem},
      {"short deck: missed the gutter to A-6-7-8-9", "KhKd9h8c", "", "Qs", "Ac7d", {"missed gutter"}, kShortDeck},
      {"hold'em: nothing to miss", "KhKd9h8c", "", "Qs", "Ac7d", {"air"}, kHoldem},
      // Further rows checked by hand.
      {"trips on a trips flop", "7s7h7c", "", "", "AdKc", {"trips"}},
      {"wheel", "As5d4c3h2s", "", "", "KdQc", {"straight"}},
      {"board two pair plus pocket pair", "KsQd7h2c2d", "", "", "AcAd", {"two pair"}},
      {"combo draw", "JsTs2d", "", "", "9s8s", {"flush draw", "open ended straight draw"}},
      {"double broadway gutter", "JsTs2d", "", "", "AcKd", {"gutter"}},
      {"flush draw with top pair", "KsQs7s", "", "", "AsKd", {"flush draw", "top pair"}},
      {"turn dealt at the node", "Ks9h4c", "Kd", "", "Kh2d", {"trips"}},
      {"flopped flush has no draws", "Ks9s4s", "", "", "AsQs", {"flush"}},
      {"full house", "Ks9h9c", "", "", "KdKc", {"full house"}},
      {"quads", "9s9h4c", "", "", "9d9c", {"quads"}},
      {"straight flush", "Ts9s8s", "", "", "JsQs", {"straight flush"}},
      {"missed OESD", "Ks9h4c7d", "", "2s", "6c5c", {"missed OESD"}},
      {"river improved pocket has missed nothing", "Ks9h4c7h2c", "", "", "Ah2h", {"bottom pair"}},
  };
  for (const TagCase& c : cases) {
    const std::vector<Card> board = cards_of(c.board);
    const std::vector<Card> pocket = cards_of(c.pocket);
    // The pocket is passed in the order of the text, unsorted. Rows such as "JsQs" and
    // "QsJs"-style descending ones like "9s8s" therefore cover both orders.
    EXPECT_EQ(hand_feature_tags(board, card_or_none(c.turn), card_or_none(c.river), {pocket[0], pocket[1]}, c.variant),
              c.tags)
        << c.name;
  }
}

// Over many boards and every pocket: known texts only, sorted, at most one made-hand tag, "air"
// only alone, draws only before the river and missed draws only on it.
TEST(HandFeatures, TagsAreWellFormedOnManyBoards) {
  // These three sets and "air" are the whole vocabulary, so a new or renamed tag must be added
  // here as well.
  const std::set<std::string> made = {"straight flush", "quads", "full house", "flush", "straight", "set", "trips",
                                      "two pair", "overpair", "dry pair", "top pair", "middle pair", "bottom pair",
                                      "pair"};
  const std::set<std::string> draws = {"flush draw", "back door flush draw", "open ended straight draw", "gutter"};
  const std::set<std::string> missed = {"missed FD", "missed OESD", "missed gutter"};
  std::mt19937 rng(2024);
  for (int round = 0; round < 60; ++round) {
    // Every third round in the short deck.
    const auto variant = round % 3 == 2 ? kShortDeck : kHoldem;
    std::vector<Card> deck;
    for (int c = 0; c < 52; ++c)
      if (pellion::deck_mask(variant) >> c & 1) deck.push_back(static_cast<Card>(c));
    // The standard does not fix how shuffle uses the engine, so boards may differ between
    // libraries. The checks below hold for any board and do not depend on it.
    std::shuffle(deck.begin(), deck.end(), rng);
    // Remainders 0, 1, 2 and 3 give 3, 4, 5 and 3 cards, so half of the rounds are flops.
    const std::size_t size = 3 + static_cast<std::size_t>(round % 4 == 3 ? 0 : round % 4);
    const std::vector<Card> board(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(size));
    // Starts behind the board cards, so a pocket never shares a card with the board. A hold'em
    // flop leaves 49 cards, or 49 * 48 / 2 = 1176 pockets.
    for (std::size_t i = size; i < deck.size(); ++i)
      for (std::size_t j = i + 1; j < deck.size(); ++j) {
        const auto tags = hand_feature_tags(board, kNoCard, kNoCard, {deck[i], deck[j]}, variant);
        // A pocket with nothing gets "air"; an empty list is kept for boards of the wrong size.
        ASSERT_FALSE(tags.empty());
        ASSERT_TRUE(std::is_sorted(tags.begin(), tags.end()));
        // Comparing neighbours finds all duplicates only because the list has just been shown to
        // be sorted.
        ASSERT_EQ(std::adjacent_find(tags.begin(), tags.end()), tags.end());
        int made_count = 0;
        for (const auto& t : tags) {
          made_count += made.count(t) ? 1 : 0;
          ASSERT_TRUE(made.count(t) || draws.count(t) || missed.count(t) || t == "air") << t;
          // With five board cards no card is to come, so a draw can only appear in its missed
          // form.
          ASSERT_TRUE(!draws.count(t) || size < 5) << t;
          ASSERT_TRUE(!missed.count(t) || size == 5) << t;
          ASSERT_TRUE(t != "air" || tags.size() == 1);
        }
        ASSERT_LE(made_count, 1);
      }
  }
}

TEST(HandFeatures, BoardOfWrongSizeHasNoTagsAtAll) {
  const pellion::Pocket pocket{parse_card("Ah"), parse_card("Ad")};
  // Two board cards are too few, and even a pair of aces then gets no tag.
  EXPECT_TRUE(hand_feature_tags(cards_of("Ks9h"), kNoCard, kNoCard, pocket, kHoldem).empty());
  // The in-order function takes the board as given together with its ranks and counts, so six
  // cards are refused. The call further down keeps the first five and sees the aces as an
  // overpair.
  const std::vector<Card> six = cards_of("Ks9h4c7d2c3s");
  EXPECT_TRUE(
      hand_feature_tags_in_order(six, distinct_board_ranks(six), board_rank_counts(six), pocket, kHoldem).empty());
  // A base board is cut to five cards before it is tagged.
  EXPECT_EQ(hand_feature_tags(six, kNoCard, kNoCard, pocket, kHoldem), (std::vector<std::string>{"overpair"}));
}

TEST(HandFeatures, NodeBoardPutsDealtCardsInPlace) {
  const std::vector<Card> flop = cards_of("Ks9h4c");
  // Missing streets add nothing, and a dealt turn and river go to the fourth and fifth places.
  EXPECT_EQ(node_board_cards(flop, kNoCard, kNoCard), flop);
  EXPECT_EQ(node_board_cards(flop, parse_card("2d"), kNoCard), cards_of("Ks9h4c2d"));
  EXPECT_EQ(node_board_cards(flop, parse_card("2d"), parse_card("3d")), cards_of("Ks9h4c2d3d"));
  // A base board with a turn: the node's own cards take its places.
  EXPECT_EQ(node_board_cards(cards_of("Ks9h4c2s"), kNoCard, parse_card("Jd")), cards_of("Ks9h4c2sJd"));
  // The dealt turn replaces the base board's 2s instead of following it, so the board stays at
  // four cards.
  EXPECT_EQ(node_board_cards(cards_of("Ks9h4c2s"), parse_card("3c"), kNoCard), cards_of("Ks9h4c3c"));
  // Only the river is dealt here: the base turn 2s stays and Jd takes the place of 5d.
  EXPECT_EQ(node_board_cards(cards_of("Ks9h4c2s5d"), kNoCard, parse_card("Jd")), cards_of("Ks9h4c2sJd"));
  // A base board without a full flop comes back unchanged, and the turn is not added.
  EXPECT_EQ(node_board_cards(cards_of("Ks9h"), parse_card("2d"), kNoCard), cards_of("Ks9h"));
}

TEST(HandFeatures, ReadsTheNodesDealtCards) {
  pellion::PlanNode node;
  // The river is left as the node has it by default. The four-card board expected below shows that
  // this counts as not dealt.
  node.turn = parse_card("2h");
  const std::vector<Card> flop = cards_of("Ks9h4h");
  EXPECT_EQ(hand_feature_tags(flop, node, {parse_card("9c"), parse_card("Kh")}, kHoldem),
            (std::vector<std::string>{"flush draw", "two pair"}));
  EXPECT_EQ(node_board_cards(flop, node), cards_of("Ks9h4h2h"));
}

TEST(HandFeatures, DistinctRanksHighestFirst) {
  // Ranks count from 0 for the deuce, so king, nine and four are 11, 7 and 2, and the two kings
  // give one entry.
  EXPECT_EQ(distinct_board_ranks(cards_of("4cKsKh9h")), (std::vector<int>{11, 7, 2}));
  const std::vector<Card> with_none{parse_card("2c"), kNoCard, 60};
  // Codes that are not cards, both kNoCard and 60, are skipped without an error.
  EXPECT_EQ(distinct_board_ranks(with_none), (std::vector<int>{0}));
}

// Category counts over every five-card hand are known facts: 40 straight flushes, 624 quads,
// 3744 full houses, 5108 flushes, 10200 straights, 54912 trips, 123552 two pair, 1098240 pairs,
// 1302540 high cards.
TEST(HandFeatures, MadeCategoryCountsOverAllFiveCardHands) {
  std::array<long, 9> counts{};
  std::array<Card, 5> hand{};
  // Each index starts after the one before it, so all C(52, 5) = 2598960 hands come up once and in
  // one order.
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d)
          for (int e = d + 1; e < 52; ++e) {
            hand = {Card(a), Card(b), Card(c), Card(d), Card(e)};
            ++counts[static_cast<std::size_t>(made_hand_category(hand, kHoldem))];
          }
  // Slots follow the category number, from high card at 0 up to straight flush at 8, the reverse
  // of the list above.
  EXPECT_EQ(counts, (std::array<long, 9>{1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40}));
}

// The same counts over the short deck's 36 cards, from its six straights (A-6-7-8-9 up to
// T-J-Q-K-A): 24 straight flushes, 288 quads, 1728 full houses, 480 flushes, 6120 straights,
// 16128 trips, 36288 two pair, 193536 pairs, 122400 high cards.
TEST(HandFeatures, MadeCategoryCountsOverAllShortDeckHands) {
  std::vector<Card> deck;
  for (int c = 0; c < 52; ++c)
    if (pellion::deck_mask(kShortDeck) >> c & 1) deck.push_back(Card(c));
  // The expected counts hold only for 36 cards, so a wrong mask stops the test here, before the
  // enumeration.
  ASSERT_EQ(deck.size(), 36u);
  std::array<long, 9> counts{};
  std::array<Card, 5> hand{};
  const std::size_t n = deck.size();
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = a + 1; b < n; ++b)
      for (std::size_t c = b + 1; c < n; ++c)
        for (std::size_t d = c + 1; d < n; ++d)
          for (std::size_t e = d + 1; e < n; ++e) {
            hand = {deck[a], deck[b], deck[c], deck[d], deck[e]};
            ++counts[static_cast<std::size_t>(made_hand_category(hand, kShortDeck))];
          }
  // The slots are those of hold'em, with flushes at 5 and full houses at 6. Flushes can be worked
  // out: each suit has C(9, 5) = 126 hands, less 6 straight flushes, and 4 * 120 = 480. All slots
  // add up to C(36, 5) = 376992.
  EXPECT_EQ(counts, (std::array<long, 9>{122400, 193536, 36288, 16128, 6120, 480, 1728, 288, 24}));
}

TEST(HandFeatures, MadeCategoryEdges) {
  // A wrong card count returns 0, the same value as high card, so callers cannot tell the two
  // apart by the result.
  EXPECT_EQ(made_hand_category(cards_of("AsKs"), kHoldem), 0) << "too few cards";
  EXPECT_EQ(made_hand_category(cards_of("2c3c4c5c6c7c8c9c"), kHoldem), 0) << "too many cards";
  // The second three of a kind serves as the pair: kings full of fours.
  EXPECT_EQ(made_hand_category(cards_of("KsKhKc4c4d4h2s"), kHoldem), kFullHouseMade) << "two trips";
  EXPECT_EQ(made_hand_category(cards_of("6s7h8c9dTh"), kHoldem), kStraightMade);
  // Codes 0 to 3 are valid and 52 is the first one past the deck. Unlike a wrong count, a bad code
  // throws.
  const std::vector<Card> bad{0, 1, 2, 3, 52};
  EXPECT_THROW(made_hand_category(bad, kHoldem), std::out_of_range);
}

TEST(HandFeatures, DrawFlagRules) {
  const pellion::Pocket spades{parse_card("As"), parse_card("2d")};
  // Equal suit counts: the lower suit code (hearts) is the main suit, so a spade holding sees no draw.
  EXPECT_FALSE(flush_draw_flags(cards_of("As2dKsQsJs3h4h5h6h"), spades, false, false).flush_draw);
  // The first argument holds pocket and board together: As, Ks, Qs and 3s make four spades, one of
  // them from the pocket.
  EXPECT_TRUE(flush_draw_flags(cards_of("As2dKsQs3s"), spades, false, false).flush_draw);
  EXPECT_FALSE(flush_draw_flags(cards_of("As2dKsQs3s"), spades, false, true).flush_draw) << "made flush";
  // Three spades would suit a back door draw, but the third argument says this is not the flop.
  EXPECT_FALSE(flush_draw_flags(cards_of("As2dKsQs3h"), spades, false, false).back_door) << "not on the flop";
  // Four or nine completes it, and two helping ranks make it open ended.
  EXPECT_TRUE(straight_draw_flags(cards_of("5c6d7h8s"), kHoldem).open_ended);
  EXPECT_TRUE(straight_draw_flags(cards_of("Ac2d3h4s"), kHoldem).gutter) << "wheel needs the five only";
  // Once five ranks in a row are present no draw is reported, although a four or a ten would still
  // extend the run.
  EXPECT_FALSE(straight_draw_flags(cards_of("5c6d7h8s9c"), kHoldem).open_ended) << "made straight";
  EXPECT_FALSE(straight_draw_flags(cards_of("3c5d7h9s"), kHoldem).gutter);
  // The four fills 3-4-5-6-7 and the eight fills 5-6-7-8-9, so two ranks help although neither end
  // of a run is open.
  EXPECT_TRUE(straight_draw_flags(cards_of("3c5d6h7s9c"), kHoldem).open_ended) << "two gutters count as two outs";
  // The short deck has no five: 6-7-8-9 is open at the ace and the ten, A-7-8-9 waits on the six.
  EXPECT_TRUE(straight_draw_flags(cards_of("6c7d8h9s"), kShortDeck).open_ended);
  EXPECT_TRUE(straight_draw_flags(cards_of("Ac7d8h9s"), kShortDeck).gutter);
  // The same cards hold no hold'em draw, because there the ace does not sit below the six.
  EXPECT_FALSE(straight_draw_flags(cards_of("Ac7d8h9s"), kHoldem).gutter);
}

}  // namespace
}  // namespace pellion_app
