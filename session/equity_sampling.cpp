/*
 * Estimates by random sampling how often hero pockets beat an opponent's weighted range, a tie
 * counting half, either per class of 169 or per single pocket. Both routes draw opponents through
 * a WeightedSampler, reject draws that share a card and compare HandStrength values on the
 * completed board. The class route runs estimate_equity with one engine per class; the pocket
 * route scores its live pockets against one shared sequence of boards and opponents. Seeds depend
 * on the spot and constants, plus the class number in the class route, and not on threads, so
 * results repeat.
 */
#include "session/equity_sampling.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <atomic>
#include <limits>
#include <thread>

#include "solver_engine/hand_strength.hpp"

namespace pellion_app {

using pellion::Card;
using pellion::kNoCard;
using pellion::Pocket;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::uint32_t kClassSeedConstant = 0xD157B1B0;
constexpr std::uint32_t kComboSeedConstant = 0xC0AB0C0;
// Both limits bound the redraws of an opponent pocket that collides with known cards; when they
// run out, the sample is dropped, so a heavily blocked range cannot loop forever.
constexpr int kOpponentTriesPerAttempt = 32;
constexpr int kOpponentTriesPerSample = 64;
constexpr std::size_t kMaxSamplingThreads = 8;

// NaN fails the comparison, so it is refused along with zero, negative and infinite weights.
bool positive_finite(double x) { return x > 0.0 && std::isfinite(x); }

std::uint64_t pocket_mask(Pocket p) { return pellion::card_bit(p.first) | pellion::card_bit(p.second); }

std::uint64_t card_mask_of(std::span<const Card> cards) {
  std::uint64_t mask = 0;
  // Codes from kNumCards up set no bit.
  for (Card c : cards)
    if (c < pellion::kNumCards) mask |= pellion::card_bit(c);
  return mask;
}

// The index-th card code (ascending) of a set of cards; index < popcount(cards).
Card nth_card(std::uint64_t cards, std::uint32_t index) {
  // Each step clears the lowest set bit: for cards 0b10110 and index 1 the set becomes 0b10100,
  // whose lowest bit gives card 2.
  for (; index > 0; --index) cards &= cards - 1;
  return static_cast<Card>(std::countr_zero(cards));
}

// Deals one card uniformly from the deck minus the used cards; kNoCard when none is left.
Card deal_from(std::mt19937& engine, std::uint64_t deck_mask, std::uint64_t used) {
  const std::uint64_t left = deck_mask & ~used & ((std::uint64_t{1} << pellion::kNumCards) - 1);
  const int count = std::popcount(left);
  if (count == 0) return kNoCard;
  return nth_card(left, static_cast<std::uint32_t>(uniform_index(engine, 0, count - 1)));
}

// Runs task(k) for k in [0, tasks) on up to kMaxSamplingThreads threads (the caller included).
// Every task must write only its own results, so the split never changes them.
template <class Task>
void run_split(std::size_t tasks, Task&& task) {
  // hardware_concurrency() may return 0 when the count is unknown; the caller's thread then does
  // all the work.
  const std::size_t hardware = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t workers = std::min({tasks, hardware, kMaxSamplingThreads});
  if (workers <= 1) {
    for (std::size_t k = 0; k < tasks; ++k) task(k);
    return;
  }
  std::atomic<std::size_t> next{0};
  const auto drain = [&] {
    // The atomic increment hands each index to exactly one thread, and a thread that finishes
    // early takes the next one, so uneven tasks balance out.
    for (std::size_t k = next++; k < tasks; k = next++) task(k);
  };
  std::vector<std::thread> threads;
  threads.reserve(workers - 1);
  for (std::size_t w = 1; w < workers; ++w) threads.emplace_back(drain);
  drain();
  // The threads use next and task by reference, so they must end before this function returns.
  for (auto& t : threads) t.join();
}

}  // namespace

// Stores running totals. A refused weight repeats the previous total instead of being left out,
// which keeps positions equal to the caller's indices: {2, 0, 3} becomes {2, 2, 5}.
void WeightedSampler::build(std::span<const double> weights) {
  cumulative.clear();
  cumulative.reserve(weights.size());
  total = 0.0;
  for (double x : weights) {
    if (positive_finite(x)) total += x;
    cumulative.push_back(total);
  }
}

// Returns the index of a weighted draw, or -1, without using the engine, when there is no positive
// total.
std::int64_t WeightedSampler::sample(std::mt19937& engine) const {
  if (!(total > 0.0) || cumulative.empty()) return -1;
  // generate_canonical<double, 64> on a 32-bit engine, written out: two outputs, one rounding.
  const double x1 = static_cast<double>(engine());
  // The second output forms the high 32 bits, so the order of these two calls is part of the
  // reproducible result.
  const double x2 = static_cast<double>(engine());
  const double canonical = (x1 + x2 * 0x1p32) * 0x1p-64;
  const double target = total * canonical;
  // The first running total at or above the target wins. With totals {2, 2, 5}, a target of 1.5
  // gives index 0 and 2.5 gives index 2. The fraction can round up to 1.0, and the target then
  // equals the total and lands on the first entry that reaches it.
  const auto it = std::lower_bound(cumulative.begin(), cumulative.end(), target);
  if (it == cumulative.end()) return static_cast<std::int64_t>(cumulative.size()) - 1;
  return static_cast<std::int64_t>(it - cumulative.begin());
}

// Draws uniformly from low to high, both included, with low <= high required. Values are masked to
// the smallest sufficient bit width and redrawn when out of range, which avoids the bias of a
// modulo. For 0 to 46 the range is 47 and the mask 63, so 47 to 63 are redrawn. A single possible
// value uses no engine output; otherwise the number used varies, so an added or removed call
// shifts every later draw.
std::int32_t uniform_index(std::mt19937& engine, std::int32_t low, std::int32_t high) {
  if (low == high) return low;
  const auto range = static_cast<std::uint32_t>(high - low) + 1u;
  const int width = std::bit_width(range - 1u);  // smallest w with 2^w >= range
  const std::uint32_t mask = width >= 32 ? ~0u : ((1u << width) - 1u);
  std::uint32_t x = 0;
  do {
    x = static_cast<std::uint32_t>(engine()) & mask;
  } while (x >= range);
  return low + static_cast<std::int32_t>(x);
}

// Draws hero, opponent and absent board cards afresh for each attempt. `samples` limits attempts,
// not scored hands: a blocked attempt is spent without being counted. NaN means unusable input or
// no attempt that could be scored.
double estimate_equity(std::mt19937& engine, std::span<const Card> flop, Card turn, Card river,
                       std::uint64_t deck_mask, pellion::PokerVariant variant, std::span<const Pocket> hero_pockets,
                       std::span<const double> hero_weights, std::span<const Pocket> opponent_pockets,
                       std::span<const float> opponent_weights, std::uint32_t samples) {
  if (samples == 0 || hero_pockets.empty() || opponent_pockets.empty() ||
      hero_weights.size() != hero_pockets.size() || opponent_weights.size() != opponent_pockets.size())
    return kNaN;

  std::uint64_t dead = card_mask_of(flop);
  if (turn != kNoCard) dead |= pellion::card_bit(turn);
  if (river != kNoCard) dead |= pellion::card_bit(river);

  std::vector<double> opponent_doubles(opponent_weights.size());
  for (std::size_t j = 0; j < opponent_weights.size(); ++j) {
    const double w = opponent_weights[j];
    opponent_doubles[j] = positive_finite(w) ? w : 0.0;
  }
  WeightedSampler hero_sampler;
  WeightedSampler opponent_sampler;
  hero_sampler.build(hero_weights);
  opponent_sampler.build(opponent_doubles);
  if (!(hero_sampler.total > 0.0) || !(opponent_sampler.total > 0.0)) return kNaN;

  std::vector<Card> board(flop.begin(), flop.end());
  const std::size_t turn_slot = board.size();
  // Two slots after the flop are overwritten on each attempt, so the vector is allocated once.
  board.resize(board.size() + 2);

  std::uint64_t wins = 0, ties = 0, count = 0;
  for (std::uint32_t attempt = 0; attempt < samples; ++attempt) {
    const std::int64_t h = hero_sampler.sample(engine);
    if (h < 0 || static_cast<std::size_t>(h) >= hero_pockets.size()) continue;
    const Pocket hero = hero_pockets[static_cast<std::size_t>(h)];
    const std::uint64_t hero_cards = pocket_mask(hero);
    // A hero pocket that touches the board is not redrawn; the attempt ends here.
    if (hero_cards & dead) continue;

    std::int64_t opponent = -1;
    // Only the opponent is redrawn, while the hero pocket stays fixed for this attempt.
    for (int tries = 0; tries < kOpponentTriesPerAttempt; ++tries) {
      const std::int64_t j = opponent_sampler.sample(engine);
      if (j < 0 || static_cast<std::size_t>(j) >= opponent_pockets.size()) continue;
      if (pocket_mask(opponent_pockets[static_cast<std::size_t>(j)]) & (dead | hero_cards)) continue;
      opponent = j;
      break;
    }
    if (opponent < 0) continue;
    const Pocket villain = opponent_pockets[static_cast<std::size_t>(opponent)];

    // Collects everything already dealt, and a dealt turn is added below, so the river cannot
    // repeat it.
    std::uint64_t used = dead | hero_cards | pocket_mask(villain);
    Card dealt_turn = turn;
    if (dealt_turn == kNoCard) {
      dealt_turn = deal_from(engine, deck_mask, used);
      if (dealt_turn == kNoCard) continue;
      used |= pellion::card_bit(dealt_turn);
    }
    Card dealt_river = river;
    if (dealt_river == kNoCard) {
      dealt_river = deal_from(engine, deck_mask, used);
      if (dealt_river == kNoCard) continue;
    }
    board[turn_slot] = dealt_turn;
    board[turn_slot + 1] = dealt_river;
    const std::uint32_t hero_strength = pellion::HandStrength::evaluate(hero, board, variant);
    const std::uint32_t villain_strength = pellion::HandStrength::evaluate(villain, board, variant);
    ++count;
    if (hero_strength > villain_strength) ++wins;
    if (hero_strength == villain_strength) ++ties;
  }
  if (count == 0) return kNaN;
  // For example, 6 wins and 2 ties in 10 scored hands give 0.7.
  return (static_cast<double>(wins) + 0.5 * static_cast<double>(ties)) / static_cast<double>(count);
}

// The count falls as more of the board is known, since fewer cards are left to chance.
std::uint32_t distribution_sample_count(Card node_turn, Card node_river) {
  if (node_turn == kNoCard) return 2200;
  if (node_river == kNoCard) return 1600;
  return 1200;
}

// Maps a pocket to a cell of a square rank grid with the highest rank in row 0: pairs on the
// diagonal, suited hands above it, offsuit hands below. With 13 ranks, ranks 12 and 11 give cell 1
// when suited and 13 when offsuit, and a pair of rank 12 gives 0. The order of the two cards does
// not matter.
int hand_class_index(Pocket pocket) {
  const int r1 = pellion::card_rank(pocket.first);
  const int r2 = pellion::card_rank(pocket.second);
  const int high_row = pellion::kNumRanks - 1 - std::max(r1, r2);
  const int low_row = pellion::kNumRanks - 1 - std::min(r1, r2);
  if (r1 == r2) return high_row * pellion::kNumRanks + high_row;
  if (pellion::card_suit(pocket.first) == pellion::card_suit(pocket.second))
    return high_row * pellion::kNumRanks + low_row;
  return low_row * pellion::kNumRanks + high_row;
}

// Groups the hero pockets by class, keeping their reach as weights, and estimates each occupied
// class separately. The result has 169 entries in hand_class_index order; a class with no pocket
// or no scored hand stays NaN.
std::vector<double> class_equities_169(const SamplingSpot& spot, std::span<const Pocket> hero_pockets,
                                       std::span<const float> hero_reach, std::span<const Pocket> opponent_pockets,
                                       std::span<const float> opponent_reach, std::uint32_t seat_constant) {
  constexpr int kClasses = 169;
  std::array<std::vector<Pocket>, kClasses> class_pockets;
  std::array<std::vector<double>, kClasses> class_weights;
  // Entries beyond the shorter of the two spans are ignored.
  const std::size_t n = std::min(hero_pockets.size(), hero_reach.size());
  for (std::size_t i = 0; i < n; ++i) {
    const double reach = hero_reach[i];
    if (!positive_finite(reach)) continue;
    const auto c = static_cast<std::size_t>(hand_class_index(hero_pockets[i]));
    class_pockets[c].push_back(hero_pockets[i]);
    class_weights[c].push_back(reach);
  }

  std::vector<double> equities(kClasses, kNaN);
  std::vector<std::size_t> live_classes;
  for (std::size_t c = 0; c < kClasses; ++c)
    if (!class_pockets[c].empty()) live_classes.push_back(c);
  const auto node_seed = static_cast<std::uint32_t>(spot.node_index);
  // Every class has its own engine, so classes may run in any order on any thread.
  run_split(live_classes.size(), [&](std::size_t k) {
    const std::size_t c = live_classes[k];
    // The class number in the seed gives each class at the same node a different random sequence.
    std::mt19937 engine(static_cast<std::uint32_t>(c) ^ seat_constant ^ kClassSeedConstant ^ node_seed);
    const double e = estimate_equity(engine, spot.flop, spot.turn, spot.river, spot.deck_mask, spot.variant,
                                     class_pockets[c], class_weights[c], opponent_pockets, opponent_reach,
                                     spot.samples);
    // Tasks write distinct elements of a vector already at full size, so no lock is needed.
    if (std::isfinite(e)) equities[c] = std::clamp(e, 0.0, 1.0);
  });
  return equities;
}

// Returns one equity per hero pocket, in input order. Hero reach only decides whether a pocket
// takes part and does not weight its result. Unusable input gives an empty vector, while a pocket
// without reach or without a scored sample gets NaN.
std::vector<double> combo_equities(const SamplingSpot& spot, std::span<const Pocket> hero_pockets,
                                   std::span<const float> hero_reach, std::span<const Pocket> opponent_pockets,
                                   std::span<const float> opponent_reach, std::uint32_t seed_constant) {
  if (hero_pockets.empty() || hero_reach.size() != hero_pockets.size() || opponent_pockets.empty() ||
      opponent_reach.size() != opponent_pockets.size())
    return {};

  struct LivePocket {
    std::size_t index;
    std::uint64_t cards;
    Pocket pocket;
  };
  std::vector<LivePocket> live;
  // The original index is kept because skipped pockets make live positions differ from input
  // positions.
  for (std::size_t i = 0; i < hero_pockets.size(); ++i)
    if (positive_finite(hero_reach[i])) live.push_back({i, pocket_mask(hero_pockets[i]), hero_pockets[i]});
  if (live.empty()) return {};

  std::vector<double> opponent_weights(opponent_reach.size());
  for (std::size_t j = 0; j < opponent_reach.size(); ++j) {
    const double w = opponent_reach[j];
    opponent_weights[j] = positive_finite(w) ? w : 0.0;
  }
  WeightedSampler opponent_sampler;
  opponent_sampler.build(opponent_weights);
  if (!(opponent_sampler.total > 0.0)) return {};

  std::uint64_t known = card_mask_of(spot.flop);
  if (spot.turn != kNoCard) known |= pellion::card_bit(spot.turn);
  if (spot.river != kNoCard) known |= pellion::card_bit(spot.river);
  std::vector<Card> deck;
  // Known board cards are taken out, so a drawn turn or river cannot repeat them.
  for (int c = 0; c < pellion::kNumCards; ++c)
    if ((spot.deck_mask & pellion::card_bit(static_cast<Card>(c))) && !(known & pellion::card_bit(static_cast<Card>(c))))
      deck.push_back(static_cast<Card>(c));
  if (deck.empty()) return {};
  const auto deck_size = static_cast<std::int32_t>(deck.size());

  const auto seed = static_cast<std::uint32_t>(spot.node_index) ^ seed_constant ^ kComboSeedConstant;
  // Shared by the chunks without a lock, as each chunk touches only the elements of its own pocket
  // range.
  std::vector<std::uint64_t> wins(live.size(), 0), ties(live.size(), 0), counts(live.size(), 0);

  // Scores live pockets [first, last) over all samples. Every chunk replays the same seeded
  // sequence of boards and opponent pockets, so splitting the pockets never changes a result.
  const auto score_chunk = [&](std::size_t first, std::size_t last) {
    std::mt19937 engine(seed);
    std::vector<Card> board(spot.flop.begin(), spot.flop.end());
    const std::size_t flop_size = board.size();
    for (std::uint32_t s = 0; s < spot.samples; ++s) {
      Card turn = spot.turn;
      Card river = spot.river;
      if (turn == kNoCard && river == kNoCard) {
        if (deck_size < 2) continue;
        const std::int32_t i1 = uniform_index(engine, 0, deck_size - 1);
        // The second draw covers one position fewer and steps over the first, giving two different
        // cards without a retry: with i1 = 3, an i2 of 2 stays 2 and an i2 of 3 becomes 4.
        const std::int32_t i2 = uniform_index(engine, 0, deck_size - 2);
        turn = deck[static_cast<std::size_t>(i1)];
        river = deck[static_cast<std::size_t>(i2 >= i1 ? i2 + 1 : i2)];
      } else if (turn == kNoCard) {
        turn = deck[static_cast<std::size_t>(uniform_index(engine, 0, deck_size - 1))];
      } else if (river == kNoCard) {
        river = deck[static_cast<std::size_t>(uniform_index(engine, 0, deck_size - 1))];
      }
      std::uint64_t dead = known;
      if (turn != kNoCard) dead |= pellion::card_bit(turn);
      if (river != kNoCard) dead |= pellion::card_bit(river);

      std::int64_t opponent = -1;
      // Opponents are checked against the board only, since one opponent serves all hero pockets.
      // Testing a hero pocket here would make the draws depend on the chunk.
      for (int tries = 0; tries < kOpponentTriesPerSample; ++tries) {
        const std::int64_t j = opponent_sampler.sample(engine);
        if (j < 0 || static_cast<std::size_t>(j) >= opponent_pockets.size()) continue;
        if (pocket_mask(opponent_pockets[static_cast<std::size_t>(j)]) & dead) continue;
        opponent = j;
        break;
      }
      if (opponent < 0) continue;

      board.resize(flop_size);
      if (turn != kNoCard) board.push_back(turn);
      if (river != kNoCard) board.push_back(river);
      // Only complete five-card boards are scored.
      if (board.size() != 5) continue;

      const Pocket villain = opponent_pockets[static_cast<std::size_t>(opponent)];
      const std::uint64_t blocked = dead | pocket_mask(villain);
      const std::uint32_t villain_strength = pellion::HandStrength::evaluate(villain, board, spot.variant);
      for (std::size_t k = first; k < last; ++k) {
        // A pocket sharing a card with the board or opponent sits out this sample, so counts
        // differ between pockets and each is divided by its own.
        if (live[k].cards & blocked) continue;
        const std::uint32_t hero_strength = pellion::HandStrength::evaluate(live[k].pocket, board, spot.variant);
        ++counts[k];
        if (hero_strength > villain_strength) ++wins[k];
        if (hero_strength == villain_strength) ++ties[k];
      }
    }
  };
  // Chunks of pockets big enough that replaying the draws stays a small part of the work.
  constexpr std::size_t kPocketsPerChunk = 64;
  // Rounds up: 130 live pockets make 3 chunks, the last holding 2.
  const std::size_t chunks = (live.size() + kPocketsPerChunk - 1) / kPocketsPerChunk;
  run_split(chunks, [&](std::size_t c) {
    score_chunk(c * kPocketsPerChunk, std::min(live.size(), (c + 1) * kPocketsPerChunk));
  });

  std::vector<double> equities(hero_pockets.size(), kNaN);
  for (std::size_t k = 0; k < live.size(); ++k) {
    if (counts[k] == 0) continue;
    const double score = std::fma(0.5, static_cast<double>(ties[k]), static_cast<double>(wins[k]));
    equities[live[k].index] = std::clamp(score / static_cast<double>(counts[k]), 0.0, 1.0);
  }
  return equities;
}

}  // namespace pellion_app
