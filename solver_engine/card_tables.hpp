#pragma once
// Precomputed per-spot card tables: the solver's showdown and fold kernels read these instead of
// evaluating hands or testing card overlaps during a solve. Every list holds hand indices, the
// position of a hand in its seat's CardContext::hands_ list. The builders below take the seats'
// hands and the board; the CardContext builds its tables with them and owns the results.

#include "solver_engine/cancel.hpp"
#include <array>
#include <cstdint>
#include <vector>

#include "solver_engine/cards.hpp"

namespace pellion {

// One hand at one run-out. strength = HandStrength rank + 1, so real entries are >= 1 and a higher
// strength beats a lower one; the sentinels carry kNoHand. 8 bytes, so a seat's list (about 1 100
// entries on a full range) is one contiguous 9 KiB sweep. Packing to 6 bytes would save a fifth of
// a full-range flop context but made the showdown sweeps a few per cent slower.
struct StrengthEntry {
  std::uint32_t strength;
  std::uint16_t hand;
};

inline constexpr std::uint32_t kLowSentinelStrength = 0;
inline constexpr std::uint32_t kHighSentinelStrength = 4294967295u;

// Per seat (OOP, IP) for one run-out: low sentinel {0, kNoHand}, then every hand of the seat that
// holds neither run-out card, ascending by (strength, hand index), then the high sentinel
// {4294967295, kNoHand}. The sentinels bound the showdown sweeps at both ends. A slot that is
// not a run-out of the board holds two empty lists.
using StrengthTable = std::array<std::vector<StrengthEntry>, 2>;

// Per seat (OOP, IP): hand indices in ascending order.
using HandIndexLists = std::array<std::vector<std::uint16_t>, 2>;

// Per seat (OOP, IP), by hand index: the pockets, their range weights, and a hand index per hand.
using SeatHands = std::array<std::vector<Pocket>, 2>;
using SeatFloats = std::array<std::vector<float>, 2>;
using SeatHandIndices = std::array<std::vector<std::uint16_t>, 2>;

// Fills `tables` with the strength tables of every run-out still possible on the board:
// kNumPockets slots by pocket index of the run-out pair {turn, river}, the others empty. The
// run-outs are split over at most `max_workers` threads; each writes only its own slots. A raised
// `cancel` stops every worker before its next run-out (the slots none reached stay empty) and
// throws Cancelled.
void build_strength_tables(std::vector<StrengthTable>& tables, const SeatHands& hands, const BoardConfig& board,
                           std::uint64_t deck_mask, PokerVariant variant, int max_workers,
                           const CancelFlag* cancel = nullptr);

// Which hands a dealt card or run-out blocks. By card (kNumCards slots): valid = hands without the
// card, blocked = hands holding it; filled for every off-flop deck card, or only for the turn once
// the turn is dealt. By pair (kNumPockets slots, pocket index of {turn, river}): valid = hands
// holding neither card, blocked = the rest; filled for every run-out still possible on the board.
// Other slots stay empty.
struct BlockerLists {
  SeatHandIndices all_hands;  // 0 .. n-1 per seat
  std::vector<HandIndexLists> valid_by_card;
  std::vector<HandIndexLists> valid_by_pair;
  std::vector<HandIndexLists> blocked_by_card;
  std::vector<HandIndexLists> blocked_by_pair;
};
BlockerLists build_blocker_lists(const SeatHands& hands, const BoardConfig& board, std::uint64_t deck_mask);

// Per hand: weight x opponent weight on card-disjoint hands. `normalised` sums to 1 per seat (left
// as `raw` when the seat's total is not above the double epsilon). `same_hand` gives each hand's
// identical pocket in the other seat's list, or kNoHand.
struct JointWeights {
  SeatFloats normalised;
  SeatFloats raw;
};
JointWeights build_joint_weights(const SeatHands& hands, const SeatFloats& weights, const SeatHandIndices& same_hand);

}  // namespace pellion
