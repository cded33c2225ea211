// Every seven-card hand of both decks, evaluated once each.
#include "solver_engine/hand_strength.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/reference_poker.hpp"

namespace pellion {
namespace {

// Calls visit(cards) for every seven-card subset of the deck, in lexicographic order.
template <typename Visit>
void for_each_seven(const std::vector<Card>& deck, Visit&& visit) {
  const std::size_t n = deck.size();
  std::array<Card, 7> cards{};
  for (std::size_t a = 0; a < n; ++a) {
    cards[0] = deck[a];
    for (std::size_t b = a + 1; b < n; ++b) {
      cards[1] = deck[b];
      for (std::size_t c = b + 1; c < n; ++c) {
        cards[2] = deck[c];
        for (std::size_t d = c + 1; d < n; ++d) {
          cards[3] = deck[d];
          for (std::size_t e = d + 1; e < n; ++e) {
            cards[4] = deck[e];
            for (std::size_t f = e + 1; f < n; ++f) {
              cards[5] = deck[f];
              for (std::size_t g = f + 1; g < n; ++g) {
                cards[6] = deck[g];
                visit(cards);
              }
            }
          }
        }
      }
    }
  }
}

std::vector<Card> deck_of(PokerVariant variant) {
  std::vector<Card> deck;
  for (int c = 0; c < kNumCards; ++c)
    if (deck_mask(variant) & card_bit(static_cast<Card>(c))) deck.push_back(static_cast<Card>(c));
  return deck;
}

// Open addressing over a power-of-two table: the hold'em enumeration meets only 4,824 values,
// and a general-purpose set would cost more than the evaluations themselves.
class DistinctValues {
 public:
  void insert(std::uint32_t value) {
    std::size_t slot = (value * 0x9E3779B1u) >> (32 - kBits);
    while (slots_[slot] != kEmpty && slots_[slot] != value) slot = (slot + 1) & (kSlots - 1);
    if (slots_[slot] == kEmpty) {
      slots_[slot] = value;
      ++size_;
    }
    ASSERT_LT(size_, kSlots / 2);
  }
  std::size_t size() const { return size_; }

 private:
  static constexpr int kBits = 14;
  static constexpr std::size_t kSlots = std::size_t{1} << kBits;
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
  std::vector<std::uint32_t> slots_ = std::vector<std::uint32_t>(kSlots, kEmpty);
  std::size_t size_ = 0;
};

TEST(HandStrengthEnumeration, HoldemCategoryCountsMatchThePublishedTable) {
  // high card, one pair, two pair, trips, straight, flush, full house, quads, straight flush
  const std::array<std::uint64_t, 9> expected{23294460, 58627800, 31433400, 6461620, 6180020,
                                              4047644,  3473184,  224848,   41584};
  std::array<std::uint64_t, 9> counts{};
  DistinctValues distinct;
  for_each_seven(deck_of(PokerVariant::Holdem), [&](const std::array<Card, 7>& cards) {
    const std::uint32_t value = HandStrength::evaluate7(cards, PokerVariant::Holdem);
    ++counts[hand_category(value)];
    distinct.insert(value);
  });
  EXPECT_EQ(counts, expected);
  std::uint64_t total = 0;
  for (const auto count : counts) total += count;
  EXPECT_EQ(total, 133784560u);
  EXPECT_EQ(distinct.size(), 4824u);
}

// No published table to lean on here: every short-deck hand is also ranked by the naive
// best-five-of-seven reference, and the evaluator must order all of them exactly as it does.
TEST(HandStrengthEnumeration, ShortDeckAgreesWithTheReferenceOnEveryHand) {
  std::array<std::uint64_t, 9> counts{};
  std::array<std::uint64_t, 9> reference_counts{};
  std::map<std::uint64_t, std::uint32_t> value_of_reference;
  std::uint64_t mismatches = 0;
  for_each_seven(deck_of(PokerVariant::ShortDeck), [&](const std::array<Card, 7>& cards) {
    const std::uint32_t value = HandStrength::evaluate7(cards, PokerVariant::ShortDeck);
    const std::uint64_t reference = test_support::reference_rank7(cards, PokerVariant::ShortDeck);
    ++counts[hand_category(value)];
    ++reference_counts[test_support::reference_category(reference)];
    const auto [it, inserted] = value_of_reference.emplace(reference, value);
    if (!inserted && it->second != value) ++mismatches;
  });
  EXPECT_EQ(mismatches, 0u) << "hands the reference ties that the evaluator tells apart";
  EXPECT_EQ(counts, reference_counts);
  std::uint64_t total = 0;
  for (const auto count : counts) total += count;
  EXPECT_EQ(total, 8347680u);
  // Equal reference keys map to one value (above); distinct keys must keep their order.
  std::uint32_t previous = 0;
  bool first = true;
  for (const auto& [reference, value] : value_of_reference) {
    if (!first) {
      EXPECT_LT(previous, value) << "reference key " << std::hex << reference;
    }
    previous = value;
    first = false;
  }
  const char* const names[] = {"high_card", "one_pair", "two_pair", "three_of_a_kind", "straight",
                               "full_house", "flush", "four_of_a_kind", "straight_flush"};
  for (std::size_t category = 0; category < counts.size(); ++category)
    RecordProperty(names[category], std::to_string(counts[category]));
  // With four fewer ranks a flush is rarer than a full house: the reason it ranks higher.
  EXPECT_LT(counts[6], counts[5]);
}

}  // namespace
}  // namespace pellion
