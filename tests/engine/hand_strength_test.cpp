/*
 * Checks the seven-card evaluator, whose result is one integer that orders hands: the category in
 * the top bits, then the primary ranks, then the kickers. Fixed tables pin exact values and
 * pairwise order for hold'em and the short deck. Random hands are then compared with a slow
 * reference evaluator, which is itself checked against the known five-card counts. The random
 * tests use fixed seeds, so a failing run can be repeated.
 */
#include "solver_engine/hand_strength.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/expect_throw.hpp"
#include "support/reference_poker.hpp"

namespace pellion {
namespace {

using test_support::reference_rank7;

// The text must hold seven two-character cards without separators; anything after the fourteenth
// character is ignored.
std::array<Card, 7> hand(std::string_view text) {
  std::array<Card, 7> cards{};
  for (std::size_t i = 0; i < 7; ++i) cards[i] = parse_card(text.substr(2 * i, 2));
  return cards;
}

// The inverse of hand(), used in failure messages so that a failing random hand can be pasted back
// into a table case.
std::string text_of(const std::array<Card, 7>& cards) {
  std::string text;
  for (const Card c : cards) text += card_to_text(c);
  return text;
}

std::uint32_t eval(std::string_view text, PokerVariant variant = PokerVariant::Holdem) {
  return HandStrength::evaluate7(hand(text), variant);
}

// Ranks count from 0 for the two, so a set of ranks fits in 13 bits and the ace is the highest,
// 4096.
constexpr std::uint32_t bit(int rank) { return std::uint32_t{1} << rank; }
// Each rank field is 13 bits wide, so a higher category outweighs any primary, and a higher
// primary outweighs any kickers. Trip queens with ace and nine are 3 << 26 | 1 << 23 | 4224 =
// 209719424.
constexpr std::uint32_t rank_value(std::uint32_t category, std::uint32_t primary, std::uint32_t kickers) {
  return category << 26 | primary << 13 | kickers;
}
constexpr int kTwo = 0, kThree = 1, kFour = 2, kFive = 3, kSix = 4, kSeven = 5, kEight = 6, kNine = 7, kTen = 8,
              kJack = 9, kQueen = 10, kKing = 11, kAce = 12;

struct ValueCase {
  const char* name;
  const char* cards;
  PokerVariant variant;
  std::uint32_t expected;
};

// Some values are written as raw numbers so that the layout is not checked only through
// rank_value. For example 0x20000000 is 8 << 26, a straight flush, and 1 << 25 is the ace bit
// moved up by 13. Straights store only their top card: the wheel has the five (0x8) and the short
// deck's A-6-7-8-9 the nine (0x80), because the ace plays low there.
TEST(HandStrength, NamedHandsHaveTheirExactValue) {
  constexpr auto H = PokerVariant::Holdem;
  constexpr auto S = PokerVariant::ShortDeck;
  const ValueCase cases[] = {
      {"royal flush", "AsKsQsJsTs2c3d", H, 0x20000000u + (1u << 25)},
      {"wheel of mixed suits", "As2c3d4h5s9cJd", H, rank_value(4, 0x8, 0)},
      {"suited wheel", "As2s3s4s5sKcKd", H, 0x20010000u},
      {"short-deck suited A-6-7-8-9", "As6s7s8s9sKcKd", S, 0x20100000u},
      {"short-deck mixed A-6-7-8-9", "As6c7d8h9sKcQd", S, rank_value(4, 0x80, 0)},
      {"A-6-7-8-9 is no straight in hold'em", "As6c7d8h9sKcQd", H,
       rank_value(0, bit(kAce) | bit(kKing) | bit(kQueen) | bit(kNine) | bit(kEight), 0)},
      {"two trips: kings full of eights, the ace plays no part", "KcKdKh8c8d8hAs", H,
       rank_value(6, bit(kKing), bit(kEight))},
      {"two trips in the short deck", "KcKdKh8c8d8hAs", S, rank_value(5, bit(kKing), bit(kEight))},
      {"three pairs: the queen kicks", "AcAdKcKdQhQs2c", H, rank_value(2, bit(kAce) | bit(kKing), bit(kQueen))},
      {"three pairs with a higher single", "9c9d5c5d3h3sKc", H, rank_value(2, bit(kNine) | bit(kFive), bit(kKing))},
      {"trips with a straight on board", "7c7d7h8s9cTdJh", H, rank_value(4, bit(kJack), 0)},
      {"quads take the highest other rank", "5c5d5h5sKcKdAh", H, rank_value(7, bit(kFive), bit(kAce))},
      {"quads over trips", "5c5d5h5sKcKdKh", H, rank_value(7, bit(kFive), bit(kKing))},
      {"full house takes the highest pair", "4c4d4hQcQd9h9s", H, rank_value(6, bit(kFour), bit(kQueen))},
      {"flush keeps the top five of seven suited", "Ah9h7h5h3h2hKc", H,
       rank_value(5, bit(kAce) | bit(kNine) | bit(kSeven) | bit(kFive) | bit(kThree), 0)},
      {"short-deck flush", "Ah9h7hJhQhKcKd", S,
       rank_value(6, bit(kAce) | bit(kQueen) | bit(kJack) | bit(kNine) | bit(kSeven), 0)},
      {"straight flush beats the bigger flush around it", "9h8h7h6h5hAhKc", H, rank_value(8, bit(kNine), 0)},
      {"six-card straight plays its top", "2c3d4h5s6c7dKh", H, rank_value(4, bit(kSeven), 0)},
      {"trips keep two single kickers", "QcQdQh2s7c9dAh", H, rank_value(3, bit(kQueen), bit(kAce) | bit(kNine))},
      {"one pair keeps three kickers", "JcJd2h4s7c9dAh", H,
       rank_value(1, bit(kJack), bit(kAce) | bit(kNine) | bit(kSeven))},
      {"high card keeps five", "2c4d6h8sTcQdAh", H,
       rank_value(0, bit(kAce) | bit(kQueen) | bit(kTen) | bit(kEight) | bit(kSix), 0)},
  };
  for (const auto& c : cases) EXPECT_EQ(eval(c.cards, c.variant), c.expected) << c.name;
}

// The name is printed on failure, since the loop checks all rows from the same line.
struct OrderCase {
  const char* name;
  const char* stronger;  // or equal when tie is set
  const char* weaker;
  PokerVariant variant;
  bool tie;
};

// Ties matter as much as order: a card outside the best five must leave no trace in the value. In
// the "fourth card never plays" row both hands are aces with K-Q-9, and the spare 3 or 2 must not
// separate them.
TEST(HandStrength, OrdersHandsAndTies) {
  constexpr auto H = PokerVariant::Holdem;
  constexpr auto S = PokerVariant::ShortDeck;
  const OrderCase cases[] = {
      {"hold'em: full house beats flush", "KcKdKh8c8dAs2s", "Ah9h7h5h3hKcQd", H, false},
      {"short deck: flush beats full house", "Ah9h7hJhQhKcKd", "KcKdKh8c8dAs6s", S, false},
      {"six-high straight beats the wheel", "2c3d4h5s6cKdKh", "Ac2d3h4s5cKdKh", H, false},
      {"short deck: 6-7-8-9-T beats A-6-7-8-9", "6c7d8h9sTcKdQh", "Ac6d7h8s9cKdQh", S, false},
      {"short deck: suited A-6-7-8-9 beats quads", "As6s7s8s9sKcKd", "KcKdKhKsAc6d7h", S, false},
      {"pair: second kicker decides", "AcAdKhQs9c4d2h", "AhAsKcQd8c4s2d", H, false},
      {"pair: fourth card never plays", "AcAdKhQs9c4d3h", "AhAsKcQd9d4s2c", H, true},
      {"board plays for both", "2c3dAhKsQcJdTh", "4c5dAhKsQcJdTh", H, true},
      {"two pair: kicker decides", "AcAdKhKsQc2d3h", "AhAsKcKdJc2s3d", H, false},
      {"two pair counterfeited by a third pair on board", "2c2d9h9sKcKdAh", "3c4d9h9sKcKdAh", H, true},
      {"full house: trips rank before pair", "3c3d3hAsAc4d5h", "2c2d2hAhAdKsKh", H, false},
      {"full house: pair rank decides between equal trips", "QcQdQhAsAc4d5h", "QcQdQsKsKc4d5h", H, false},
      {"flush: fifth card decides", "Ah9h7h5h4hKcQd", "Ah9h7h5h3hKcQd", H, false},
      {"flush: sixth suited card never plays", "Ah9h7h5h4h3hQd", "Ah9h7h5h4h2hQd", H, true},
      {"quads: kicker decides", "7c7d7h7sAcKdQh", "7c7d7h7sKcQdJh", H, false},
      {"trips: second kicker decides", "9c9d9hAsQc2d3h", "9c9s9hAcJc2d3h", H, false},
      {"straight flush ties across suits", "9h8h7h6h5h2c2d", "9s8s7s6s5s3c3d", H, true},
  };
  for (const auto& c : cases) {
    const std::uint32_t stronger = eval(c.stronger, c.variant);
    const std::uint32_t weaker = eval(c.weaker, c.variant);
    if (c.tie)
      EXPECT_EQ(stronger, weaker) << c.name;
    else
      EXPECT_GT(stronger, weaker) << c.name;
  }
}

// The short deck swaps the flush and the full house, 5 and 6, and leaves the other numbers alone
// in the cases tested here. The accessors must undo the packing: a flush puts its five ranks in
// the primary field and leaves the kickers at 0.
TEST(HandStrength, CategoryNumbersFollowTheVariant) {
  EXPECT_EQ(flush_category(PokerVariant::Holdem), 5u);
  EXPECT_EQ(full_house_category(PokerVariant::Holdem), 6u);
  EXPECT_EQ(flush_category(PokerVariant::ShortDeck), 6u);
  EXPECT_EQ(full_house_category(PokerVariant::ShortDeck), 5u);
  const std::uint32_t flush = eval("Ah9h7hJhQhKcKd", PokerVariant::ShortDeck);
  EXPECT_EQ(hand_category(flush), 6u);
  EXPECT_EQ(hand_primary(flush), bit(kAce) | bit(kQueen) | bit(kJack) | bit(kNine) | bit(kSeven));
  EXPECT_EQ(hand_kickers(flush), 0u);
}

// The board holds only Q-J-T of spades, so the royal flush appears only if both pocket cards are
// joined with it.
TEST(HandStrength, EvaluatePutsThePocketBeforeTheBoard) {
  const std::vector<Card> board{parse_card("Qs"), parse_card("Js"), parse_card("Ts"), parse_card("2c"),
                                parse_card("3d")};
  const Pocket pocket{parse_card("Ks"), parse_card("As")};
  EXPECT_EQ(HandStrength::evaluate(pocket, board, PokerVariant::Holdem), 0x20000000u + (1u << 25));
}

TEST(HandStrength, RejectsBadInputWithExactMessages) {
  auto cards = hand("AsKsQsJsTs2c3d");
  // 52 is the first code past the deck, placed last so that the check has to reach the seventh
  // card.
  cards[6] = 52;
  EXPECT_THROW_MSG(HandStrength::evaluate7(cards, PokerVariant::Holdem), std::out_of_range,
                   "Card code must be in [0, 52)");
  // The last card is still 52 here, so two codes are out of range; the message is the same for
  // either.
  cards[0] = kNoCard;
  EXPECT_THROW_MSG(HandStrength::evaluate7(cards, PokerVariant::ShortDeck), std::out_of_range,
                   "Card code must be in [0, 52)");

  const Pocket pocket{0, 1};
  for (std::size_t size : {0u, 3u, 4u, 6u}) {
    // The parentheses matter: they ask for `size` copies of card 20, where braces would make a
    // two-element list. The code itself is in range, so the size is what gets rejected.
    const std::vector<Card> board(size, Card{20});
    EXPECT_THROW_MSG(HandStrength::evaluate(pocket, board, PokerVariant::Holdem), std::invalid_argument,
                     "Board must contain exactly 5 cards for evaluation");
  }
  // Five cards pass the size check, so the bad code has to be caught by the range check, with a
  // different exception type.
  std::vector<Card> board{2, 3, 4, 5, 99};
  EXPECT_THROW_MSG(HandStrength::evaluate(pocket, board, PokerVariant::Holdem), std::out_of_range,
                   "Card code must be in [0, 52)");
}

// Repeated cards are the caller's fault and not checked, but they must not reach undefined
// behaviour (the sanitizer run watches the shifts) nor escape as an exception.
TEST(HandStrength, RepeatedCardsStayDefined) {
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> card(0, 51);
  for (int trial = 0; trial < 20000; ++trial) {
    std::array<Card, 7> cards{};
    // In every third trial the codes come from 0 to 3 only. Seven cards from four codes must
    // repeat, so heavy duplication is certain there and not left to chance.
    for (auto& c : cards) c = static_cast<Card>(trial % 3 == 0 ? card(rng) % 4 : card(rng));
    for (const auto variant : {PokerVariant::Holdem, PokerVariant::ShortDeck})
      EXPECT_LE(hand_category(HandStrength::evaluate7(cards, variant)), 8u);
  }
  // Seven copies of the highest code are the extreme case, with one rank and one suit counted
  // seven times.
  EXPECT_NO_THROW(HandStrength::evaluate7({51, 51, 51, 51, 51, 51, 51}, PokerVariant::Holdem));
}

// Draws seven distinct cards with the first seven steps of a Fisher-Yates shuffle. Step i picks
// from positions i to the end and swaps the pick into place i, so a card already drawn cannot be
// picked again. The deck is first cut down to the variant's cards, and it needs at least seven of
// them.
std::array<Card, 7> random_hand(std::mt19937& rng, PokerVariant variant) {
  std::vector<Card> deck;
  for (int c = 0; c < kNumCards; ++c)
    if (deck_mask(variant) & card_bit(static_cast<Card>(c))) deck.push_back(static_cast<Card>(c));
  std::array<Card, 7> cards{};
  for (std::size_t i = 0; i < 7; ++i) {
    std::uniform_int_distribution<std::size_t> pick(i, deck.size() - 1);
    std::swap(deck[i], deck[pick(rng)]);
    cards[i] = deck[i];
  }
  return cards;
}

TEST(HandStrength, IgnoresCardOrderAndSuitNames) {
  // Shuffling keeps this a permutation, so two suits never merge: flushes stay flushes and the
  // seven cards stay distinct after renaming.
  std::array<int, 4> suit_map{0, 1, 2, 3};
  std::mt19937 rng(7);
  for (const auto variant : {PokerVariant::Holdem, PokerVariant::ShortDeck}) {
    for (int trial = 0; trial < 2000; ++trial) {
      auto cards = random_hand(rng, variant);
      const std::uint32_t value = HandStrength::evaluate7(cards, variant);
      std::shuffle(cards.begin(), cards.end(), rng);
      ASSERT_EQ(HandStrength::evaluate7(cards, variant), value);
      std::shuffle(suit_map.begin(), suit_map.end(), rng);
      // The value from before the reordering is still the expected one, so this second check
      // covers order and suits together.
      for (auto& c : cards) c = make_card(card_rank(c), suit_map[static_cast<std::size_t>(card_suit(c))]);
      ASSERT_EQ(HandStrength::evaluate7(cards, variant), value);
    }
  }
}

// The reference ranks every five-card subset the slow, obvious way; on a sample of hands, sorting
// by the reference must sort the evaluator's values too, with ties exactly where it has ties.
TEST(HandStrength, OrdersHandsLikeBestFiveOfSeven) {
  std::mt19937 rng(2024);
  for (const auto variant : {PokerVariant::Holdem, PokerVariant::ShortDeck}) {
    // The reference comes first in the pair because the sort below compares it first and uses the
    // evaluator's value only to break ties.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> sample;
    for (int trial = 0; trial < 40000; ++trial) {
      const auto cards = random_hand(rng, variant);
      const std::uint64_t reference = reference_rank7(cards, variant);
      const std::uint32_t value = HandStrength::evaluate7(cards, variant);
      // Comparing categories hand by hand catches a wrong category at once and names the cards,
      // which the sorted pass can no longer do.
      ASSERT_EQ(hand_category(value), test_support::reference_category(reference)) << text_of(cards);
      sample.emplace_back(reference, value);
    }
    std::sort(sample.begin(), sample.end());
    // After the sort, neighbours are enough. Within a group of equal references any differing
    // value shows up between two neighbours, and the strict step between groups carries through
    // the whole sample. This replaces about 800 million pair comparisons with 39999.
    for (std::size_t i = 1; i < sample.size(); ++i) {
      if (sample[i - 1].first == sample[i].first)
        ASSERT_EQ(sample[i - 1].second, sample[i].second);
      else
        ASSERT_LT(sample[i - 1].second, sample[i].second);
    }
  }
}

// The reference is the yardstick for the test above, so it is checked on its own here. The
// expected counts are indexed by category from high card to straight flush, and they add up to
// 2598960, the number of ways to choose 5 cards from 52. The 40 straight flushes include the four
// royal ones.
TEST(HandStrength, ReferenceMatchesThePublishedFiveCardCounts) {
  // Every five-card hold'em hand, by category: the textbook counts.
  const std::array<std::uint64_t, 9> expected{1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40};
  std::array<std::uint64_t, 9> counts{};
  std::array<Card, 5> cards{};
  // Each card starts one above the previous one, so every five-card set is visited once, in
  // ascending order.
  for (cards[0] = 0; cards[0] < 52; ++cards[0])
    for (cards[1] = cards[0] + 1; cards[1] < 52; ++cards[1])
      for (cards[2] = cards[1] + 1; cards[2] < 52; ++cards[2])
        for (cards[3] = cards[2] + 1; cards[3] < 52; ++cards[3])
          for (cards[4] = cards[3] + 1; cards[4] < 52; ++cards[4])
            ++counts[test_support::reference_category(test_support::reference_rank5(cards, PokerVariant::Holdem))];
  EXPECT_EQ(counts, expected);
}

}  // namespace
}  // namespace pellion
