#pragma once
// Suit isomorphism of the turn and river deals.
//
// When two suits can be told apart neither by the board nor by either range, dealing a card of
// one suit leads to the same game as dealing the same rank of the other with the two suits
// exchanged in every hand. The tree then deals only the representative card; the solver rebuilds
// a skipped card's values from the representative's child by exchanging the listed hand pairs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "solver_engine/cards.hpp"
#include "solver_engine/range_profile.hpp"

namespace pellion {

// Two hand indices of one seat, first < second, whose values trade places under a suit exchange.
using SwapPair = std::pair<std::uint16_t, std::uint16_t>;
// Per seat (OOP, IP): the pairs to exchange, in ascending order of the first index.
using SuitSwapLists = std::array<std::vector<SwapPair>, 2>;

// A chance node numbers its dealt cards 0, 1, 2, ... in ascending card order; a skipped card's
// chance entry is the number of its representative (same rank, lower suit).
struct IsomorphismTables {
  // One entry per skipped turn card, ascending: the child number of its representative.
  std::vector<std::uint8_t> turn_chances;
  // The skipped turn cards, ascending (parallel to turn_chances).
  std::vector<Card> turn_cards;
  // By suit s of the skipped card: hand pairs exchanged when s is mapped onto its representative.
  std::array<SuitSwapLists, 4> turn_swaps;
  // By turn card (52 entries): as turn_chances, for the river dealt after that turn.
  std::vector<std::vector<std::uint8_t>> river_chances = std::vector<std::vector<std::uint8_t>>(kNumCards);
  // By the turn card's suit: the skipped river cards, ascending.
  std::array<std::vector<Card>, 4> river_cards;
  // By the turn card's suit, then by the skipped river card's suit.
  std::array<std::array<SuitSwapLists, 4>, 4> river_swaps;

  // Allocated bytes of every list, nested ones included.
  std::size_t approx_memory_bytes() const;
};

// Groups of hands of one seat that a set of suit exchanges maps onto each other: every group
// holds two or more hand indices, ascending; groups are ordered by their lowest member.
struct HandOrbits {
  std::vector<std::uint16_t> members;  // the groups one after another
  std::vector<std::uint32_t> ends;     // end offset of each group in `members`
  bool empty() const { return ends.empty(); }
};

// The orbits that the exchanges of all `lists` generate together (hand indices below `hands`).
HandOrbits hand_orbits(std::size_t hands, std::span<const std::vector<SwapPair>* const> lists);

// Turn and river are kNoCard when not dealt. `hands` are the seats' hand lists (lower card first,
// pocket-index order); swap pairs are indices into them.
IsomorphismTables build_isomorphism_tables(const std::array<RangeProfile, 2>& ranges,
                                           const std::array<std::vector<Pocket>, 2>& hands,
                                           const std::array<Card, 3>& flop, std::uint64_t deck_mask,
                                           Card turn, Card river);

}  // namespace pellion
