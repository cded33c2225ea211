// Seven-card evaluations per second: random hands (no branch history to lean on) and the full
// enumeration of each deck (the order the card tables walk run-outs in).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "solver_engine/hand_strength.hpp"
#include "solver_engine/range_profile.hpp"

namespace {

using pellion::Card;
using pellion::HandStrength;
using pellion::PokerVariant;

// Cards come out in ascending index order because the loop tests each index against the variant's
// deck mask. The vector's size is therefore the variant's deck size, and callers take their bounds
// from it rather than from kNumCards.
std::vector<Card> deck_of(PokerVariant variant) {
  std::vector<Card> deck;
  for (int c = 0; c < pellion::kNumCards; ++c)
    if (pellion::deck_mask(variant) & pellion::card_bit(static_cast<Card>(c))) deck.push_back(static_cast<Card>(c));
  return deck;
}

// Deals each hand with the first seven steps of a Fisher-Yates shuffle. The deck is not put back
// in order between hands, which does no harm: a draw is uniform from whatever order the deck is
// in. The fixed seed gives each run the same hands, so timings stay comparable.
std::vector<std::array<Card, 7>> random_hands(PokerVariant variant, std::size_t count) {
  std::mt19937 rng(12345);
  std::vector<Card> deck = deck_of(variant);
  std::vector<std::array<Card, 7>> hands(count);
  for (auto& hand : hands) {
    for (std::size_t i = 0; i < 7; ++i) {
      // Starting the draw at i leaves the cards already dealt, at 0 to i - 1, out of reach, so a
      // hand never repeats a card. With 52 cards and i = 2 the pick is from 2 to 51.
      std::uniform_int_distribution<std::size_t> pick(i, deck.size() - 1);
      std::swap(deck[i], deck[pick(rng)]);
      hand[i] = deck[i];
    }
  }
  return hands;
}

void BM_Evaluate7RandomHands(benchmark::State& state) {
  const auto variant = static_cast<PokerVariant>(state.range(0));
  // Dealt before the timed loop, so only evaluation is measured: 65,536 hands per iteration.
  const auto hands = random_hands(variant, 1 << 16);
  std::uint32_t sink = 0;
  for (auto _ : state) {
    for (const auto& hand : hands) sink += HandStrength::evaluate7(hand, variant);
    benchmark::DoNotOptimize(sink);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hands.size()));
}
BENCHMARK(BM_Evaluate7RandomHands)->Arg(0)->Arg(1)->ArgName("variant");

void BM_Evaluate7EveryHand(benchmark::State& state) {
  const auto variant = static_cast<PokerVariant>(state.range(0));
  const std::vector<Card> deck = deck_of(variant);
  const std::size_t n = deck.size();
  std::int64_t hands = 0;
  std::uint32_t sink = 0;
  for (auto _ : state) {
    std::array<Card, 7> h{};
    // Each index starts above the one before it, so each set of seven cards is visited once:
    // 133,784,560 hands for a 52-card deck.
    for (std::size_t a = 0; a < n; ++a)
      for (std::size_t b = a + 1; b < n; ++b)
        for (std::size_t c = b + 1; c < n; ++c)
          for (std::size_t d = c + 1; d < n; ++d)
            for (std::size_t e = d + 1; e < n; ++e)
              for (std::size_t f = e + 1; f < n; ++f)
                for (std::size_t g = f + 1; g < n; ++g) {
                  h = {deck[a], deck[b], deck[c], deck[d], deck[e], deck[f], deck[g]};
                  sink += HandStrength::evaluate7(h, variant);
                  ++hands;
                }
    benchmark::DoNotOptimize(sink);
  }
  // The counter already runs across iterations, so it is not multiplied by their number as in the
  // random-hand benchmark.
  state.SetItemsProcessed(hands);
}
// One pass is already the whole enumeration, so the iteration count is fixed at one.
BENCHMARK(BM_Evaluate7EveryHand)->Arg(0)->Arg(1)->ArgName("variant")->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RangeFromText(benchmark::State& state) {
  const char* text = "22+,A2s+,K9s+,Q9s+,J9s+,T8s+,97s+,86s+,75s+,64s+,54s,ATo+,KTo+,QTo+,JTo:0.5,T9o:0.25";
  for (auto _ : state) benchmark::DoNotOptimize(pellion::RangeProfile::from_text(text));
}
BENCHMARK(BM_RangeFromText);

}  // namespace
