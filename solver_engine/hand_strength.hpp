#pragma once
// Seven-card hand strength for hold'em and short deck.
//
// Hand rank (uint32): category << 26 | primary << 13 | kickers. Primary and kickers are 13-bit
// rank masks (bit r = rank r, deuce = bit 0, ace = bit 12), so comparing two ranks as numbers
// compares category, then the primary ranks from the top down, then the kickers. Larger wins,
// equal values tie.
//
// Categories 0..8: high card, one pair, two pair, three of a kind, straight, then 5 and 6 are
// flush and full house in hold'em but full house and flush in the short deck (where a flush is
// rarer), then four of a kind, straight flush.

#include <array>
#include <cstdint>
#include <vector>

#include "solver_engine/cards.hpp"

namespace pellion {

inline constexpr int kHandCategoryShift = 26;
inline constexpr int kHandPrimaryShift = 13;
inline constexpr std::uint32_t kHandKickerMask = 0x1FFF;

inline constexpr std::uint32_t kHighCard = 0;
inline constexpr std::uint32_t kOnePair = 1;
inline constexpr std::uint32_t kTwoPair = 2;
inline constexpr std::uint32_t kThreeOfAKind = 3;
inline constexpr std::uint32_t kStraight = 4;
inline constexpr std::uint32_t kFourOfAKind = 7;
inline constexpr std::uint32_t kStraightFlush = 8;
// Flush and full house swap places in the short deck.
constexpr std::uint32_t flush_category(PokerVariant variant) {
  return variant == PokerVariant::Holdem ? 5 : 6;
}
constexpr std::uint32_t full_house_category(PokerVariant variant) {
  return variant == PokerVariant::Holdem ? 6 : 5;
}

constexpr std::uint32_t hand_category(std::uint32_t hand_rank) { return hand_rank >> kHandCategoryShift; }
constexpr std::uint32_t hand_primary(std::uint32_t hand_rank) {
  return (hand_rank >> kHandPrimaryShift) & kHandKickerMask;
}
constexpr std::uint32_t hand_kickers(std::uint32_t hand_rank) { return hand_rank & kHandKickerMask; }

// Stateless: no tables, no allocation; safe to call from any number of threads.
class HandStrength {
 public:
  // Cards must be valid codes (checked, in array order) and distinct (not checked).
  static std::uint32_t evaluate7(const std::array<Card, 7>& cards, PokerVariant variant);
  // The pocket's two cards followed by the five board cards.
  static std::uint32_t evaluate(Pocket pocket, const std::vector<Card>& board, PokerVariant variant);
};

}  // namespace pellion
