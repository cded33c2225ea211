#include "solver_engine/hand_strength.hpp"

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

constexpr std::uint32_t hand_rank(std::uint32_t category, std::uint32_t primary, std::uint32_t kickers) {
  return category << kHandCategoryShift | primary << kHandPrimaryShift | kickers;
}

}  // namespace

std::uint32_t HandStrength::evaluate7(const std::array<Card, 7>& cards, PokerVariant variant) {
  // suits: four 16-bit lanes, lane s holding the rank mask of suit s.
  // suit_counts: four 4-bit lanes counting the cards of each suit; a lane reaches 8 after
  // adding 3 exactly when its suit holds five or more cards (seven cards never overflow it).
  std::uint64_t suits = 0;
  std::uint32_t suit_counts = 0;
  for (const Card c : cards) {
    if (c >= kNumCards) [[unlikely]]
      ensure_valid_card(c);
    const unsigned suit = card_suit(c);
    suits |= std::uint64_t{1} << (suit * 16 + static_cast<unsigned>(card_rank(c)));
    suit_counts += 1u << (suit * 4);
  }

  const bool holdem = variant == PokerVariant::Holdem;
  const std::uint32_t wheel = holdem ? kHoldemWheel : kShortDeckWheel;
  const std::uint32_t wheel_top = holdem ? kHoldemWheelTop : kShortDeckWheelTop;

  const std::uint32_t flush_lanes = (suit_counts + 0x3333u) & 0x8888u;
  if (flush_lanes != 0) {
    // Seven cards hold at most one five-card suit, and a flush leaves too few cards for a full
    // house or four of a kind, so the flush suit decides the hand.
    const unsigned lane = static_cast<unsigned>(std::countr_zero(flush_lanes)) / 4;
    const std::uint32_t flush = static_cast<std::uint32_t>(suits >> (lane * 16)) & kRankBits;
    if (const std::uint32_t top = straight_top(flush, wheel, wheel_top)) return hand_rank(kStraightFlush, top, 0);
    const unsigned flush_cards = (suit_counts >> (lane * 4)) & 0xF;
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
  if (pairs != 0) {
    const std::uint32_t upper_pairs = pairs & (pairs - 1);
    if (upper_pairs != 0) {
      // Three pairs and a single: the lowest pair can still be the kicker.
      const std::uint32_t best_pairs = (upper_pairs & (upper_pairs - 1)) != 0 ? upper_pairs : pairs;
      return hand_rank(kTwoPair, best_pairs, top_bit(present & ~best_pairs));
    }
    return hand_rank(kOnePair, pairs, drop_lowest(singles, 2));  // 2 + 5 singles
  }
  return hand_rank(kHighCard, drop_lowest(present, 2), 0);  // seven different ranks
}

std::uint32_t HandStrength::evaluate(Pocket pocket, const std::vector<Card>& board, PokerVariant variant) {
  if (board.size() != 5) throw std::invalid_argument("Board must contain exactly 5 cards for evaluation");
  return evaluate7({pocket.first, pocket.second, board[0], board[1], board[2], board[3], board[4]}, variant);
}

}  // namespace pellion
