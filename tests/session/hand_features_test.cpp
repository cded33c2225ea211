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

Card card_or_none(std::string_view text) { return text.empty() ? kNoCard : parse_card(text); }

struct TagCase {
  const char* name;
  const char* board;  // base board
  const char* turn;   // dealt at the node, "" = none
  const char* river;
  const char* pocket;
  std::vector<std::string> tags;
  pellion::PokerVariant variant = pellion::PokerVariant::Holdem;  // the rules ignore it
};

TEST(HandFeatures, TagTable) {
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
      {"short deck: A-6-7-8-9 is a draw", "9s8h7c", "", "", "Ah6d", {"open ended straight draw"},
       pellion::PokerVariant::ShortDeck},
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
    EXPECT_EQ(hand_feature_tags(board, card_or_none(c.turn), card_or_none(c.river), {pocket[0], pocket[1]}), c.tags)
        << c.name;
  }
}

// Over many boards and every pocket: known texts only, sorted, at most one made-hand tag, "air"
// only alone, draws only before the river and missed draws only on it.
TEST(HandFeatures, TagsAreWellFormedOnManyBoards) {
  const std::set<std::string> made = {"straight flush", "quads", "full house", "flush", "straight", "set", "trips",
                                      "two pair", "overpair", "dry pair", "top pair", "middle pair", "bottom pair",
                                      "pair"};
  const std::set<std::string> draws = {"flush draw", "back door flush draw", "open ended straight draw", "gutter"};
  const std::set<std::string> missed = {"missed FD", "missed OESD", "missed gutter"};
  std::mt19937 rng(2024);
  for (int round = 0; round < 60; ++round) {
    std::vector<Card> deck(52);
    for (int c = 0; c < 52; ++c) deck[static_cast<std::size_t>(c)] = static_cast<Card>(c);
    std::shuffle(deck.begin(), deck.end(), rng);
    const std::size_t size = 3 + static_cast<std::size_t>(round % 3);
    const std::vector<Card> board(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(size));
    for (std::size_t i = size; i < 52; ++i)
      for (std::size_t j = i + 1; j < 52; ++j) {
        const auto tags = hand_feature_tags(board, kNoCard, kNoCard, {deck[i], deck[j]});
        ASSERT_FALSE(tags.empty());
        ASSERT_TRUE(std::is_sorted(tags.begin(), tags.end()));
        ASSERT_EQ(std::adjacent_find(tags.begin(), tags.end()), tags.end());
        int made_count = 0;
        for (const auto& t : tags) {
          made_count += made.count(t) ? 1 : 0;
          ASSERT_TRUE(made.count(t) || draws.count(t) || missed.count(t) || t == "air") << t;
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
  EXPECT_TRUE(hand_feature_tags(cards_of("Ks9h"), kNoCard, kNoCard, pocket).empty());
  const std::vector<Card> six = cards_of("Ks9h4c7d2c3s");
  EXPECT_TRUE(hand_feature_tags_in_order(six, distinct_board_ranks(six), board_rank_counts(six), pocket).empty());
  // A base board is cut to five cards before it is tagged.
  EXPECT_EQ(hand_feature_tags(six, kNoCard, kNoCard, pocket), (std::vector<std::string>{"overpair"}));
}

TEST(HandFeatures, NodeBoardPutsDealtCardsInPlace) {
  const std::vector<Card> flop = cards_of("Ks9h4c");
  EXPECT_EQ(node_board_cards(flop, kNoCard, kNoCard), flop);
  EXPECT_EQ(node_board_cards(flop, parse_card("2d"), kNoCard), cards_of("Ks9h4c2d"));
  EXPECT_EQ(node_board_cards(flop, parse_card("2d"), parse_card("3d")), cards_of("Ks9h4c2d3d"));
  // A base board with a turn: the node's own cards take its places.
  EXPECT_EQ(node_board_cards(cards_of("Ks9h4c2s"), kNoCard, parse_card("Jd")), cards_of("Ks9h4c2sJd"));
  EXPECT_EQ(node_board_cards(cards_of("Ks9h4c2s"), parse_card("3c"), kNoCard), cards_of("Ks9h4c3c"));
  EXPECT_EQ(node_board_cards(cards_of("Ks9h4c2s5d"), kNoCard, parse_card("Jd")), cards_of("Ks9h4c2sJd"));
  EXPECT_EQ(node_board_cards(cards_of("Ks9h"), parse_card("2d"), kNoCard), cards_of("Ks9h"));
}

TEST(HandFeatures, ReadsTheNodesDealtCards) {
  pellion::PlanNode node;
  node.turn = parse_card("2h");
  const std::vector<Card> flop = cards_of("Ks9h4h");
  EXPECT_EQ(hand_feature_tags(flop, node, {parse_card("9c"), parse_card("Kh")}),
            (std::vector<std::string>{"flush draw", "two pair"}));
  EXPECT_EQ(node_board_cards(flop, node), cards_of("Ks9h4h2h"));
}

TEST(HandFeatures, DistinctRanksHighestFirst) {
  EXPECT_EQ(distinct_board_ranks(cards_of("4cKsKh9h")), (std::vector<int>{11, 7, 2}));
  const std::vector<Card> with_none{parse_card("2c"), kNoCard, 60};
  EXPECT_EQ(distinct_board_ranks(with_none), (std::vector<int>{0}));
}

// Category counts over every five-card hand are known facts: 40 straight flushes, 624 quads,
// 3744 full houses, 5108 flushes, 10200 straights, 54912 trips, 123552 two pair, 1098240 pairs,
// 1302540 high cards.
TEST(HandFeatures, MadeCategoryCountsOverAllFiveCardHands) {
  std::array<long, 9> counts{};
  std::array<Card, 5> hand{};
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d)
          for (int e = d + 1; e < 52; ++e) {
            hand = {Card(a), Card(b), Card(c), Card(d), Card(e)};
            ++counts[static_cast<std::size_t>(made_hand_category(hand))];
          }
  EXPECT_EQ(counts, (std::array<long, 9>{1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40}));
}

TEST(HandFeatures, MadeCategoryEdges) {
  EXPECT_EQ(made_hand_category(cards_of("AsKs")), 0) << "too few cards";
  EXPECT_EQ(made_hand_category(cards_of("2c3c4c5c6c7c8c9c")), 0) << "too many cards";
  EXPECT_EQ(made_hand_category(cards_of("KsKhKc4c4d4h2s")), kFullHouseMade) << "two trips";
  EXPECT_EQ(made_hand_category(cards_of("6s7h8c9dTh")), kStraightMade);
  const std::vector<Card> bad{0, 1, 2, 3, 52};
  EXPECT_THROW(made_hand_category(bad), std::out_of_range);
}

TEST(HandFeatures, DrawFlagRules) {
  const pellion::Pocket spades{parse_card("As"), parse_card("2d")};
  // Equal suit counts: the lower suit code (hearts) is the main suit, so a spade holding sees no draw.
  EXPECT_FALSE(flush_draw_flags(cards_of("As2dKsQsJs3h4h5h6h"), spades, false, false).flush_draw);
  EXPECT_TRUE(flush_draw_flags(cards_of("As2dKsQs3s"), spades, false, false).flush_draw);
  EXPECT_FALSE(flush_draw_flags(cards_of("As2dKsQs3s"), spades, false, true).flush_draw) << "made flush";
  EXPECT_FALSE(flush_draw_flags(cards_of("As2dKsQs3h"), spades, false, false).back_door) << "not on the flop";
  EXPECT_TRUE(straight_draw_flags(cards_of("5c6d7h8s")).open_ended);
  EXPECT_TRUE(straight_draw_flags(cards_of("Ac2d3h4s")).gutter) << "wheel needs the five only";
  EXPECT_FALSE(straight_draw_flags(cards_of("5c6d7h8s9c")).open_ended) << "made straight";
  EXPECT_FALSE(straight_draw_flags(cards_of("3c5d7h9s")).gutter);
  EXPECT_TRUE(straight_draw_flags(cards_of("3c5d6h7s9c")).open_ended) << "two gutters count as two outs";
}

}  // namespace
}  // namespace pellion_app
