#pragma once
// A deliberately naive poker hand ranker that shares no code with the engine's evaluator: it
// sorts rank groups of five cards and takes the best of the 21 five-card subsets of seven. Slow,
// but obvious enough to serve as an oracle for the fast evaluator.
//
// Key: category << 40 | the ranks that decide ties, one per 4-bit field from bit 16 down, in the
// order they are compared (group size first, then rank). Categories use the engine's numbering
// for the variant (flush and full house trade places in the short deck).

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "solver_engine/cards.hpp"

namespace test_support {

inline std::uint64_t reference_rank5(const std::array<pellion::Card, 5>& cards, pellion::PokerVariant variant) {
  const bool holdem = variant == pellion::PokerVariant::Holdem;
  std::array<int, 13> count{};
  bool flush = true;
  for (const auto c : cards) {
    ++count[static_cast<std::size_t>(pellion::card_rank(c))];
    flush = flush && pellion::card_suit(c) == pellion::card_suit(cards[0]);
  }
  // (group size, rank), biggest group first, then highest rank.
  std::array<std::pair<int, int>, 5> groups{};
  int num_groups = 0;
  for (int r = 12; r >= 0; --r)
    if (count[static_cast<std::size_t>(r)] > 0) groups[static_cast<std::size_t>(num_groups++)] = {count[static_cast<std::size_t>(r)], r};
  std::stable_sort(groups.begin(), groups.begin() + num_groups,
                   [](const auto& x, const auto& y) { return x.first > y.first; });

  int straight_top = -1;
  if (num_groups == 5) {
    if (groups[0].second - groups[4].second == 4) straight_top = groups[0].second;
    const bool low_ace = holdem ? (count[12] && count[0] && count[1] && count[2] && count[3])
                                : (count[12] && count[4] && count[5] && count[6] && count[7]);
    if (low_ace) straight_top = holdem ? 3 : 7;
  }

  std::uint64_t category = 0;
  if (straight_top >= 0 && flush) category = 8;
  else if (groups[0].first == 4) category = 7;
  else if (groups[0].first == 3 && groups[1].first == 2) category = holdem ? 6 : 5;
  else if (flush) category = holdem ? 5 : 6;
  else if (straight_top >= 0) category = 4;
  else if (groups[0].first == 3) category = 3;
  else if (groups[0].first == 2 && groups[1].first == 2) category = 2;
  else if (groups[0].first == 2) category = 1;

  std::uint64_t key = category << 40;
  if (straight_top >= 0) return key | static_cast<std::uint64_t>(straight_top) << 16;
  for (int i = 0; i < num_groups; ++i)
    key |= static_cast<std::uint64_t>(groups[static_cast<std::size_t>(i)].second) << (16 - 4 * i);
  return key;
}

inline std::uint64_t reference_rank7(const std::array<pellion::Card, 7>& cards, pellion::PokerVariant variant) {
  std::uint64_t best = 0;
  for (int skip1 = 0; skip1 < 7; ++skip1)
    for (int skip2 = skip1 + 1; skip2 < 7; ++skip2) {
      std::array<pellion::Card, 5> five{};
      std::size_t n = 0;
      for (int i = 0; i < 7; ++i)
        if (i != skip1 && i != skip2) five[n++] = cards[static_cast<std::size_t>(i)];
      best = std::max(best, reference_rank5(five, variant));
    }
  return best;
}

inline std::uint32_t reference_category(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 40); }

}  // namespace test_support
