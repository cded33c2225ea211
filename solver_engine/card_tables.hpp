#pragma once
// Precomputed per-spot card tables: the solver's showdown and fold kernels read these instead of
// evaluating hands or testing card overlaps during a solve. Every list holds hand indices, the
// position of a hand in its seat's CardContext::hands_ list.

#include <array>
#include <cstdint>
#include <vector>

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

}  // namespace pellion
