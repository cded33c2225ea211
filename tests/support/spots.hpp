#pragma once
// Card, board and range builders shared by the engine and session tests.

#include <cstdint>
#include <string_view>
#include <vector>

#include "solver_engine/card_context.hpp"
#include "solver_engine/cards.hpp"
#include "solver_engine/range_profile.hpp"

namespace test_support {

// "Ks9h4c7d" -> its cards in the order written.
inline std::vector<pellion::Card> cards_of(std::string_view text) {
  std::vector<pellion::Card> cards;
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) cards.push_back(pellion::parse_card(text.substr(i, 2)));
  return cards;
}

// "AhKd2c", "AhKd2c7s", "AhKd2c7s9h": flop, optional turn and river.
inline pellion::BoardConfig board_of(std::string_view text) {
  pellion::BoardConfig board;
  const std::vector<pellion::Card> cards = cards_of(text);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (i < 3)
      board.flop[i] = cards[i];
    else if (i == 3)
      board.turn = cards[i];
    else
      board.river = cards[i];
  }
  return board;
}

// Every pocket of the 52-card deck at weight 1.
inline pellion::RangeProfile full_range() {
  pellion::RangeProfile range;
  for (int a = 0; a < pellion::kNumCards; ++a)
    for (int b = a + 1; b < pellion::kNumCards; ++b) range.set_weight(a, b, 1.0f);
  return range;
}

inline pellion::CardContext full_context(std::string_view board,
                                         pellion::PokerVariant variant = pellion::PokerVariant::Holdem) {
  return pellion::CardContext(board_of(board), {full_range(), full_range()}, variant);
}

inline std::uint64_t mask_of(const pellion::Pocket& p) { return pellion::card_bit(p.first) | pellion::card_bit(p.second); }

}  // namespace test_support
