#pragma once
// Seeded Monte Carlo showdown equity for the node queries.
//
// Every draw is written out by hand over std::mt19937 so that an estimate is reproducible bit for
// bit on every standard library: the distributions of <random> are free to consume engine outputs
// differently. Callers seed a fresh engine per query (never share one between threads).

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "solver_engine/cards.hpp"

namespace pellion_app {

// Draws positions in proportion to their weights.
struct WeightedSampler {
  // Running total of the positive finite weights up to and including each entry; a weight that
  // is zero, negative or not finite repeats the previous total, so it is never drawn.
  std::vector<double> cumulative;
  double total = 0.0;  // sum of the positive finite weights

  void build(std::span<const double> weights);
  // -1 when nothing can be drawn (and then no engine output is taken).
  std::int64_t sample(std::mt19937& engine) const;
};

// Uniform integer in [low, high] by masked rejection: w low bits of each output, w the smallest
// width holding high - low + 1 values. low == high takes no output.
std::int32_t uniform_index(std::mt19937& engine, std::int32_t low, std::int32_t high);

// Showdown equity of the weighted hero pockets against the weighted opponent pockets: draws one
// pocket per side, deals the missing turn and river (kNoCard) from the deck mask, and counts
// wins and half ties. NaN when nothing can be sampled or no attempt reached a showdown.
double estimate_equity(std::mt19937& engine, std::span<const pellion::Card> flop, pellion::Card turn,
                       pellion::Card river, std::uint64_t deck_mask, pellion::PokerVariant variant,
                       std::span<const pellion::Pocket> hero_pockets, std::span<const double> hero_weights,
                       std::span<const pellion::Pocket> opponent_pockets, std::span<const float> opponent_weights,
                       std::uint32_t samples);

// Seat constants of the distribution seeds.
inline constexpr std::uint32_t kOopSeedConstant = 0xA11CE0;
inline constexpr std::uint32_t kIpSeedConstant = 0x1B1CE0;

// What the distribution estimates share: the flop, the node's dealt cards and the deck.
struct SamplingSpot {
  std::span<const pellion::Card> flop;  // first three board cards (fewer when fewer are dealt)
  pellion::Card turn = pellion::kNoCard;   // the node's turn, kNoCard = to be dealt
  pellion::Card river = pellion::kNoCard;  // the node's river
  std::uint64_t node_index = 0;
  std::uint64_t deck_mask = 0;
  pellion::PokerVariant variant = pellion::PokerVariant::Holdem;
  std::uint32_t samples = 0;
};

// Sample counts of the distributions: fewer where fewer cards are missing.
std::uint32_t distribution_sample_count(pellion::Card node_turn, pellion::Card node_river);

// Grid cell 0..168 of a pocket's class, row-major over "AKQJT98765432" (pairs on the diagonal,
// suited above it, offsuit below), the same cell its hand label names.
int hand_class_index(pellion::Pocket pocket);

// Equity of each of the 169 classes of the hero's live pockets (reach > 0) against the
// opponent's reach, one seeded engine per class; NaN for a class without live pockets or
// without a finite estimate.
std::vector<double> class_equities_169(const SamplingSpot& spot, std::span<const pellion::Pocket> hero_pockets,
                                       std::span<const float> hero_reach,
                                       std::span<const pellion::Pocket> opponent_pockets,
                                       std::span<const float> opponent_reach, std::uint32_t seat_constant);

// Equity of every live hero pocket (reach > 0), all scored against each drawn opponent pocket on
// each drawn board; NaN for pockets never scored. Empty when nothing can be estimated.
std::vector<double> combo_equities(const SamplingSpot& spot, std::span<const pellion::Pocket> hero_pockets,
                                   std::span<const float> hero_reach,
                                   std::span<const pellion::Pocket> opponent_pockets,
                                   std::span<const float> opponent_reach, std::uint32_t seed_constant);

}  // namespace pellion_app
