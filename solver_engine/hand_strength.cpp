#include "solver_engine/hand_strength.hpp"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace pellion {

namespace {

constexpr std::uint32_t kRankBits = 0x1FFF;
// The lowest straight plays the ace low: A-2-3-4-5 in hold'em, A-6-7-8-9 in the short deck.
constexpr std::uint32_t kHoldemWheel = 0x100F;
constexpr std::uint32_t kShortDeckWheel = 0x10F0;
constexpr std::uint32_t kHoldemWheelTop = 1u << 3;
constexpr std::uint32_t kShortDeckWheelTop = 1u << 7;

// Highest set bit of m; 0 for 0, so repeated cards (not checked) cannot shift out of range.
inline std::uint32_t top_bit(std::uint32_t m) { return (std::uint32_t{1} << std::bit_width(m)) >> 1; }

// Clears the n lowest set bits. Callers know the bit count from the hand's shape, which keeps
// population counts (a library call without -mpopcnt) out of the evaluator.
inline std::uint32_t drop_lowest(std::uint32_t m, unsigned n) {
  for (; n != 0; --n) m &= m - 1;
  return m;
}

// Bit of the highest straight's top rank in m, or 0.
inline std::uint32_t straight_top(std::uint32_t m, std::uint32_t wheel, std::uint32_t wheel_top) {
  const std::uint32_t tops = m & (m << 1) & (m << 2) & (m << 3) & (m << 4);
  if (tops != 0) return top_bit(tops);
  return (m & wheel) == wheel ? wheel_top : 0;
}

// value when the condition holds, else 0, without a branch.
constexpr std::uint32_t when(bool condition, std::uint32_t value) { return value & (0u - condition); }

constexpr std::uint32_t hand_rank(std::uint32_t category, std::uint32_t primary, std::uint32_t kickers) {
  return category << kHandCategoryShift | primary << kHandPrimaryShift | kickers;
}

}  // namespace

std::uint32_t HandStrength::evaluate7(const std::array<Card, 7>& cards, PokerVariant variant) {
  // suits: four 16-bit lanes, one per suit: bits 0..12 hold the suit's ranks, bits 13..15
  // count its cards (at most seven). Distinct cards never set a rank bit twice, so adding the
  // rank bit and the count in one step is exact (repeated cards give a wrong value, never UB).
  std::uint64_t suits = 0;
  for (const Card c : cards) {
    if (c >= kNumCards) [[unlikely]]
      ensure_valid_card(c);
    suits += std::uint64_t{(1u << card_rank(c)) | (1u << 13)} << (card_suit(c) * 16);
  }

  const bool holdem = variant == PokerVariant::Holdem;
  const std::uint32_t wheel = holdem ? kHoldemWheel : kShortDeckWheel;
  const std::uint32_t wheel_top = holdem ? kHoldemWheelTop : kShortDeckWheelTop;

  // A lane holds five or more cards when its count (bits 13..15) is 5, 6 or 7: bit 15 set and
  // bit 13 or 14 too.
  const std::uint64_t flush_lanes = (suits >> 15) & ((suits >> 14) | (suits >> 13)) & 0x0001000100010001ull;
  if (flush_lanes != 0) {
    // Seven cards hold at most one five-card suit, and a flush leaves too few cards for a full
    // house or four of a kind, so the flush suit decides the hand.
    const unsigned lane_shift = static_cast<unsigned>(std::countr_zero(flush_lanes));
    const std::uint32_t flush = static_cast<std::uint32_t>(suits >> lane_shift) & kRankBits;
    if (const std::uint32_t top = straight_top(flush, wheel, wheel_top)) return hand_rank(kStraightFlush, top, 0);
    const unsigned flush_cards = static_cast<unsigned>(suits >> (lane_shift + 13)) & 7;
    return hand_rank(flush_category(variant), drop_lowest(flush, flush_cards - 5), 0);
  }

  const std::uint32_t s0 = static_cast<std::uint32_t>(suits) & kRankBits;
  const std::uint32_t s1 = static_cast<std::uint32_t>(suits >> 16) & kRankBits;
  const std::uint32_t s2 = static_cast<std::uint32_t>(suits >> 32) & kRankBits;
  const std::uint32_t s3 = static_cast<std::uint32_t>(suits >> 48) & kRankBits;
  // A rank held n times is present in n suit masks.
  const std::uint32_t present = s0 | s1 | s2 | s3;
  const std::uint32_t twice_or_more = (s0 & s1) | (s2 & s3) | ((s0 | s1) & (s2 | s3));
  const std::uint32_t thrice_or_more = (s0 & s1 & (s2 | s3)) | (s2 & s3 & (s0 | s1));
  const std::uint32_t quads = s0 & s1 & s2 & s3;
  const std::uint32_t trips = thrice_or_more & ~quads;
  const std::uint32_t pairs = twice_or_more & ~thrice_or_more;
  const std::uint32_t singles = present & ~twice_or_more;

  if (quads != 0) return hand_rank(kFourOfAKind, quads, top_bit(present & ~quads));
  if (trips != 0) {
    const std::uint32_t best_trips = top_bit(trips);
    if (trips != best_trips) return hand_rank(full_house_category(variant), best_trips, trips ^ best_trips);
    if (pairs != 0) return hand_rank(full_house_category(variant), best_trips, top_bit(pairs));
  }
  if (const std::uint32_t top = straight_top(present, wheel, wheel_top)) return hand_rank(kStraight, top, 0);
  // From here the hand's shape fixes how many ranks each mask holds.
  if (trips != 0) return hand_rank(kThreeOfAKind, trips, drop_lowest(singles, 2));  // 3 + 4 singles
  // The common shapes (high card, one pair, two pair) are selected rather than branched on: on
  // random hands a branch between them is a coin toss the predictor loses. Each candidate is
  // zero unless the hand has its shape, and the category bits make the right one the largest.
  const std::uint32_t upper_pairs = pairs & (pairs - 1);
  // Three pairs and a single: the lowest pair can still be the kicker.
  const std::uint32_t best_pairs = (upper_pairs & (upper_pairs - 1)) != 0 ? upper_pairs : pairs;
  const std::uint32_t high_card = hand_rank(kHighCard, drop_lowest(present, 2), 0);  // seven different ranks
  const std::uint32_t one_pair = when(pairs != 0, hand_rank(kOnePair, pairs, drop_lowest(singles, 2)));  // 2 + 5
  const std::uint32_t two_pair =
      when(upper_pairs != 0, hand_rank(kTwoPair, best_pairs, top_bit(present & ~best_pairs)));
  return std::max(std::max(high_card, one_pair), two_pair);
}

std::uint32_t HandStrength::evaluate(Pocket pocket, const std::vector<Card>& board, PokerVariant variant) {
  if (board.size() != 5) throw std::invalid_argument("Board must contain exactly 5 cards for evaluation");
  return evaluate7({pocket.first, pocket.second, board[0], board[1], board[2], board[3], board[4]}, variant);
}

}  // namespace pellion
