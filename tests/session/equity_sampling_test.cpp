/*
 * Checks the random equity estimates against answers found another way: full enumeration, spots
 * with one possible result, or a second engine run in step. The lower tests pin the weighted draw,
 * the bounded integer draw and the pocket-to-grid index; the upper ones drive a single
 * hero-against-villain estimate, and the last group runs whole pocket lists through a spot. Two
 * failure forms matter throughout: NaN marks an estimate or entry that could not be sampled, while
 * an empty vector marks a combo call with nothing to estimate. Seeds are fixed, so results must
 * repeat bit for bit.
 */
#include "session/equity_sampling.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <string_view>
#include <vector>

#include "solver_engine/cards.hpp"
#include "solver_engine/hand_strength.hpp"
#include "support/spots.hpp"

namespace pellion_app {
namespace {

using pellion::Card;
using pellion::kNoCard;
using pellion::parse_card;
using pellion::Pocket;
using test_support::cards_of;

// Orders the two cards low code first, so the order in the text does not matter: "KsAs" and "AsKs"
// give the same pocket. The text must hold at least two cards.
Pocket pocket_of(std::string_view text) {
  const auto c = cards_of(text);
  return {std::min(c[0], c[1]), std::max(c[0], c[1])};
}

// A hold'em flop node to sample; the spot views `flop`, which must outlive it.
SamplingSpot holdem_flop_spot(const std::vector<Card>& flop, std::uint64_t node_index, std::uint32_t samples) {
  // Turn and river keep the values SamplingSpot gives them; the river check in
  // ScoresEveryLivePocket sets both afterwards.
  SamplingSpot spot;
  spot.flop = flop;
  spot.node_index = node_index;
  spot.deck_mask = pellion::kHoldemDeckMask;
  spot.samples = samples;
  return spot;
}

// Bit-for-bit equality, NaN included.
bool same_bits(const std::vector<double>& a, const std::vector<double>& b) {
  // The size test runs first so that memcmp stays inside both buffers. Comparing the vectors with
  // == would fail on any NaN entry, as NaN never equals itself.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

struct EquityCase {
  const char* name;
  const char* hero;
  const char* villain;
  const char* board;
  // Tests that state their own expected value put 0 here and do not read it.
  double exact;  // by full enumeration of the missing board cards
};

// Exact equities of single pockets, enumerated over every run-out.
const EquityCase kOracles[] = {
    {"overpair v underpair on the flop", "AhAd", "KsKc", "2c7d9h", 907.0 / 990.0},
    {"overpair v underpair on the turn", "AhAd", "KsKc", "2c7d9h3s", 42.0 / 44.0},
    {"combo draw v aces", "JhTh", "AsAd", "9h8c2h", 0.562626},
    {"set v aces", "9s9c", "AhAd", "9d5c2h", 0.897980},
    {"overcards v pair", "AsKs", "QdQc", "Jh8c3d", 0.247475},
    {"same ranks, no flush possible", "AhKd", "AcKc", "7s8d2h", 0.5},
};

// One pocket against one pocket, each with weight 1, on a board of three to five cards. Tests copy
// it and then change a list to build a bad input. The copies stay independent because flop() makes
// its span from the object's own board at each call.
struct SampledInputs {
  std::vector<Card> board;
  std::vector<Pocket> hero{1};
  std::vector<double> hero_weights{1.0};
  std::vector<Pocket> villain{1};
  std::vector<float> villain_weights{1.0f};

  explicit SampledInputs(const EquityCase& c) : board(cards_of(c.board)) {
    hero[0] = pocket_of(c.hero);
    villain[0] = pocket_of(c.villain);
  }
  // Needs at least three board cards, since first(3) on a shorter span is undefined.
  std::span<const Card> flop() const { return std::span<const Card>(board).first(3); }
  Card turn() const { return board.size() > 3 ? board[3] : kNoCard; }
  Card river() const { return board.size() > 4 ? board[4] : kNoCard; }

  double estimate(std::uint32_t seed, std::uint32_t samples = 6000) const {
    // A new engine for every call makes the estimate depend on the seed and inputs alone, not on
    // earlier calls.
    std::mt19937 engine(seed);
    return estimate_equity(engine, flop(), turn(), river(), pellion::kHoldemDeckMask, pellion::PokerVariant::Holdem,
                           hero, hero_weights, villain, villain_weights, samples);
  }
};

TEST(EstimateEquity, MatchesEnumeratedEquities) {
  for (const EquityCase& c : kOracles) {
    const SampledInputs in(c);
    const double first = in.estimate(0xC0FFEE);
    // With 6000 samples scored between 0 and 1, the standard error is at most 0.5 / sqrt(6000),
    // about 0.0065, so 0.02 leaves roughly three of them. The turn row can be checked by hand: 44
    // rivers remain and two are kings, which leaves 42 wins.
    EXPECT_NEAR(first, c.exact, 0.02) << c.name;
    EXPECT_EQ(first, in.estimate(0xC0FFEE)) << c.name << ": same seed, same bits";
  }
}

TEST(EstimateEquity, RiverWithOnePocketEachIsExact) {
  const struct {
    const char* name;
    EquityCase spot;
    double expected;
  } cases[] = {
      {"win", {"", "AhAd", "KsKc", "2c7d9h3s4s", 0}, 1.0},
      {"lose", {"", "KsKc", "AhAd", "2c7d9h3s4s", 0}, 0.0},
      {"chop", {"", "AhKd", "AcKc", "7s8d2h3c4d", 0}, 0.5},
  };
  // No board card is missing and each side has one pocket, so all samples score the same. Sums of
  // 1, 0 or 0.5 have no rounding error here, which allows EXPECT_EQ instead of a tolerance.
  for (const auto& c : cases) EXPECT_EQ(SampledInputs(c.spot).estimate(7, 200), c.expected) << c.name;
}

TEST(EstimateEquity, DealsOnlyFromTheDeckMask) {
  const SampledInputs in(EquityCase{"", "AhAd", "KsKc", "2c7d9h", 0});
  // A deck holding nothing but the known cards and Kd, 3s: every run-out gives the kings a set.
  std::uint64_t mask = 0;
  // The known cards are left in the mask on purpose: the estimator has to remove them itself. Of
  // these nine cards seven are in use, so Kd and 3s are the only possible turn and river.
  for (Card c : cards_of("2c7d9hAhAdKsKcKd3s")) mask |= pellion::card_bit(c);
  std::mt19937 engine(1);
  EXPECT_EQ(estimate_equity(engine, in.flop(), kNoCard, kNoCard, mask, pellion::PokerVariant::Holdem, in.hero,
                            in.hero_weights, in.villain, in.villain_weights, 300),
            0.0);
  // Nothing left to deal: every attempt fails.
  mask &= ~pellion::card_bit(parse_card("Kd"));
  // Only 3s is still free while a flop needs two more cards, so no run-out can be completed and
  // the result is NaN, not 0.
  EXPECT_TRUE(std::isnan(estimate_equity(engine, in.flop(), kNoCard, kNoCard, mask, pellion::PokerVariant::Holdem,
                                         in.hero, in.hero_weights, in.villain, in.villain_weights, 300)));
}

TEST(EstimateEquity, ShortDeckDrawsFromItsThirtySixCards) {
  // AhAd v KsKc on 6c7d9h in the short deck, enumerated: 29 cards remain, C(29, 2) = 406 run-outs.
  const Pocket hero = pocket_of("AhAd");
  const Pocket villain = pocket_of("KsKc");
  const std::vector<Card> flop = cards_of("6c7d9h");
  std::uint64_t used = pellion::card_bit(hero.first) | pellion::card_bit(hero.second) |
                       pellion::card_bit(villain.first) | pellion::card_bit(villain.second);
  for (Card c : flop) used |= pellion::card_bit(c);
  double score = 0;
  int runouts = 0;
  // Card codes run over all 52 cards in both variants, and the mask picks the 36 that belong to
  // the short deck. Starting r at t + 1 counts each turn and river pair once, as their order does
  // not change the hands.
  for (int t = 0; t < 52; ++t)
    for (int r = t + 1; r < 52; ++r) {
      const auto tb = pellion::card_bit(static_cast<Card>(t)), rb = pellion::card_bit(static_cast<Card>(r));
      if (!(pellion::kShortDeckMask & tb) || !(pellion::kShortDeckMask & rb) || (used & (tb | rb))) continue;
      const std::vector<Card> board{flop[0], flop[1], flop[2], static_cast<Card>(t), static_cast<Card>(r)};
      const auto hs = pellion::HandStrength::evaluate(hero, board, pellion::PokerVariant::ShortDeck);
      const auto vs = pellion::HandStrength::evaluate(villain, board, pellion::PokerVariant::ShortDeck);
      score += hs > vs ? 1.0 : hs == vs ? 0.5 : 0.0;
      ++runouts;
    }
  // Guards the reference value itself: 36 cards less 7 known ones leave 29, and 29 * 28 / 2 = 406.
  ASSERT_EQ(runouts, 406);
  std::mt19937 engine(3);
  const std::vector<Pocket> heroes{hero}, villains{villain};
  const std::vector<double> hw{1.0};
  const std::vector<float> vw{1.0f};
  EXPECT_NEAR(estimate_equity(engine, flop, kNoCard, kNoCard, pellion::kShortDeckMask,
                              pellion::PokerVariant::ShortDeck, heroes, hw, villains, vw, 6000),
              score / runouts, 0.02);
}

TEST(EstimateEquity, NaNWhenNothingCanBeSampled) {
  const SampledInputs base(kOracles[0]);
  struct Case {
    const char* name;
    SampledInputs in;
    std::uint32_t samples;
  };
  // The edits below pick cases by index, so a row added or moved here must keep them in step. Each
  // case starts from a valid spot and gets a single defect, which ties a failure to one cause.
  std::vector<Case> cases{{"no samples", base, 0}, {"all hero weights zero", base, 100},
                          {"villain blocked by hero", base, 100}, {"mismatched lists", base, 100},
                          {"hero holds a board card", base, 100}};
  cases[1].in.hero_weights = {0.0};
  // Shares the ace of hearts with the hero's AhAd, so the only pairing is impossible.
  cases[2].in.villain = {pocket_of("AhKc")};
  cases[3].in.hero_weights = {1.0, 1.0};
  cases[4].in.hero = {pocket_of("2cAs")};
  for (const Case& c : cases) EXPECT_TRUE(std::isnan(c.in.estimate(5, c.samples))) << c.name;
}

TEST(WeightedSampler, SkipsBadWeightsAndDrawsLikeTheCanonicalReal) {
  WeightedSampler sampler;
  const std::vector<double> weights{0.0, 2.0, -1.0, std::nan(""), 1.0, INFINITY, 3.0};
  sampler.build(weights);
  // A skipped weight repeats the sum before it: after 2, the -1 and NaN leave 2, then 1 gives 3,
  // infinity leaves 3, and 3 gives 6.
  EXPECT_EQ(sampler.cumulative, (std::vector<double>{0, 2, 2, 2, 3, 3, 6}));
  EXPECT_EQ(sampler.total, 6.0);

  // The draw is generate_canonical<double, 64> scaled by the total, then a lower bound.
  std::mt19937 engine(42), oracle(42);
  std::array<int, 7> hits{};
  for (int i = 0; i < 20000; ++i) {
    const std::int64_t k = sampler.sample(engine);
    const double u = sampler.total * std::generate_canonical<double, 64>(oracle);
    // Takes the first sum not below u. For u = 2.5 that is index 4, with sum 3; index 5 has the
    // same sum but comes later, so it is passed over.
    const auto expected = std::lower_bound(sampler.cumulative.begin(), sampler.cumulative.end(), u) -
                          sampler.cumulative.begin();
    // Both engines start from seed 42, so one extra or missing output in sample() would shift the
    // later draws and break the match. Stopping here also keeps a -1 from being used as an index
    // below.
    ASSERT_EQ(k, expected) << "draw " << i;
    ++hits[static_cast<std::size_t>(k)];
  }
  EXPECT_EQ(hits[0] + hits[2] + hits[3] + hits[5], 0);
  // Weight 3 out of a total of 6 should take half of the draws.
  EXPECT_NEAR(hits[6] / 20000.0, 0.5, 0.02);

  WeightedSampler empty;
  empty.build(std::vector<double>{0.0, -2.0});
  std::mt19937 untouched(9), reference(9);
  EXPECT_EQ(empty.sample(untouched), -1);
  EXPECT_EQ(untouched(), reference()) << "a failed draw takes no engine output";
}

TEST(UniformIndex, MaskedRejection) {
  std::mt19937 engine(11), reference(11);
  EXPECT_EQ(uniform_index(engine, 4, 4), 4);
  // Reading one output from each engine also keeps the two in step for the loops below.
  EXPECT_EQ(engine(), reference()) << "a single value takes no output";

  // A power-of-two range never rejects: one output, its low bits.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(uniform_index(engine, 0, 7), static_cast<std::int32_t>(reference() & 7u));

  // 52 values: six bits per output, outputs of 52..63 rejected.
  for (int i = 0; i < 1000; ++i) {
    std::uint32_t x;
    // Repeats the rejection on the reference engine. Both bounds of uniform_index are inclusive,
    // so 0 to 51 is 52 values, and 12 of the 64 masked values are thrown away.
    do x = reference() & 63u;
    while (x >= 52);
    ASSERT_EQ(uniform_index(engine, 0, 51), static_cast<std::int32_t>(x));
  }
}

TEST(HandClassIndex, GridCells) {
  // The cell is row * 13 + column, with ace as 0 and deuce as 12. Suited pockets use the higher
  // card as the row, offsuit ones the lower: AsKs is 0 * 13 + 1 = 1, AsKh is 1 * 13 + 0 = 13.
  const struct {
    const char* pocket;
    int cell;
  } cases[] = {{"AsAh", 0}, {"AsKs", 1}, {"KsAs", 1}, {"AsKh", 13}, {"KsKd", 14},
               {"As2s", 12}, {"Ad2c", 156}, {"Th9c", 5 * 13 + 4}, {"2c2d", 168}};
  for (const auto& c : cases) EXPECT_EQ(hand_class_index(pocket_of(c.pocket)), c.cell) << c.pocket;
}

TEST(ClassEquities, OneEstimatePerLiveClass) {
  const std::vector<Card> flop = cards_of("2c7d9h");
  const std::vector<Pocket> hero{pocket_of("AhAd"), pocket_of("AsKs"), pocket_of("QhQs")};
  const std::vector<float> hero_reach{1.0f, 0.5f, 0.0f};
  const std::vector<Pocket> villain{pocket_of("KsKc")};
  const std::vector<float> villain_reach{1.0f};
  SamplingSpot spot = holdem_flop_spot(flop, 17, distribution_sample_count(kNoCard, kNoCard));
  ASSERT_EQ(spot.samples, 2200u);

  const auto equities = class_equities_169(spot, hero, hero_reach, villain, villain_reach, kOopSeedConstant);
  ASSERT_EQ(equities.size(), 169u);
  EXPECT_NEAR(equities[0], 907.0 / 990.0, 0.02) << "AA";
  EXPECT_TRUE(std::isnan(equities[1])) << "AKs is blocked by the villain's king of spades";
  // Queens have index 2, so their cell is 2 * 13 + 2 = 28.
  EXPECT_TRUE(std::isnan(equities[28])) << "QQ has no reach";
  int finite = 0;
  for (double e : equities) finite += std::isfinite(e) ? 1 : 0;
  EXPECT_EQ(finite, 1);
  EXPECT_TRUE(same_bits(equities, class_equities_169(spot, hero, hero_reach, villain, villain_reach, kOopSeedConstant)));
}

TEST(ComboEquities, ScoresEveryLivePocket) {
  const std::vector<Card> flop = cards_of("2c7d9h");
  const std::vector<Pocket> hero{pocket_of("AhAd"), pocket_of("KdKh"), pocket_of("3c4c"), pocket_of("KsKc")};
  const std::vector<float> hero_reach{1.0f, 1.0f, 0.0f, 1.0f};
  const std::vector<Pocket> villain{pocket_of("KsKc")};
  const std::vector<float> villain_reach{1.0f};
  SamplingSpot spot = holdem_flop_spot(flop, 3, 2200);

  const auto equities = combo_equities(spot, hero, hero_reach, villain, villain_reach, kIpSeedConstant);
  // Results line up with the hero list by position, and dead pockets keep their place as NaN.
  ASSERT_EQ(equities.size(), hero.size());
  EXPECT_NEAR(equities[0], 907.0 / 990.0, 0.02);
  EXPECT_NEAR(equities[1], 0.5, 0.02) << "kings against kings chop unless a flush comes";
  EXPECT_TRUE(std::isnan(equities[2])) << "no reach";
  EXPECT_TRUE(std::isnan(equities[3])) << "can never coexist with the only opponent pocket";
  EXPECT_TRUE(same_bits(equities, combo_equities(spot, hero, hero_reach, villain, villain_reach, kIpSeedConstant)));

  // Seats use different seeds.
  EXPECT_NE(equities[0], combo_equities(spot, hero, hero_reach, villain, villain_reach, kOopSeedConstant)[0]);

  // A river node draws only the opponent pocket: one pocket each is exact.
  const std::vector<Card> river = cards_of("2c7d9h3s4s");
  // The view moves to the five-card vector, which must live until the last call. Only the first
  // three cards go here, as turn and river have fields of their own.
  spot.flop = std::span<const Card>(river).first(3);
  spot.turn = river[3];
  spot.river = river[4];
  // The count depends on the street and has to be asked for again: 2200 on the flop, 1200 here.
  spot.samples = distribution_sample_count(spot.turn, spot.river);
  ASSERT_EQ(spot.samples, 1200u);
  const auto on_river = combo_equities(spot, hero, hero_reach, villain, villain_reach, kIpSeedConstant);
  EXPECT_EQ(on_river[0], 1.0);
  EXPECT_EQ(on_river[1], 0.5);
}

// A pocket's score depends only on the seeded boards and opponent pockets, never on which other
// pockets are live, however the work is split between threads.
TEST(ComboEquities, EachPocketScoresAsIfAlone) {
  const std::vector<Card> flop = cards_of("2c7d9h");
  std::vector<Pocket> hero;
  // Takes a sparse set of pockets and leaves out codes 0, 21 and 30, the flop's 2c, 7d and 9h.
  // This gives 176 pockets.
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      if (a % 3 == 0 && b % 2 == 1 && a != 0 && b != 21 && a != 21 && b != 30 && a != 30)
        hero.push_back({Card(a), Card(b)});
  ASSERT_GT(hero.size(), 128u) << "three chunks of pockets";
  const std::vector<float> all(hero.size(), 1.0f);
  const std::vector<Pocket> villain{pocket_of("KsKc"), pocket_of("AhQh"), pocket_of("8s8d")};
  const std::vector<float> villain_reach{1.0f, 0.5f, 0.25f};
  const SamplingSpot spot = holdem_flop_spot(flop, 1234, 300);
  const auto together = combo_equities(spot, hero, all, villain, villain_reach, kOopSeedConstant);
  // Positions 0, 70 and 175 lie at the start, middle and end of the list, so they cover different
  // chunks.
  for (std::size_t i : {std::size_t{0}, std::size_t{70}, hero.size() - 1}) {
    // The hero list keeps its length and only the reach changes, so index i means the same pocket
    // in both runs.
    std::vector<float> one(hero.size(), 0.0f);
    one[i] = 1.0f;
    const auto alone = combo_equities(spot, hero, one, villain, villain_reach, kOopSeedConstant);
    EXPECT_TRUE(std::memcmp(&alone[i], &together[i], sizeof(double)) == 0) << i;
  }
}

TEST(ComboEquities, EmptyWhenNothingCanBeEstimated) {
  const std::vector<Card> flop = cards_of("2c7d9h");
  const std::vector<Pocket> hero{pocket_of("AhAd")};
  const std::vector<Pocket> villain{pocket_of("KsKc")};
  const std::vector<float> one{1.0f}, zero{0.0f}, two{1.0f, 1.0f};
  SamplingSpot spot = holdem_flop_spot(flop, 0, 100);
  EXPECT_TRUE(combo_equities(spot, hero, zero, villain, one, kOopSeedConstant).empty()) << "no live pocket";
  EXPECT_TRUE(combo_equities(spot, hero, one, villain, zero, kOopSeedConstant).empty()) << "no opponent weight";
  EXPECT_TRUE(combo_equities(spot, hero, two, villain, one, kOopSeedConstant).empty()) << "mismatched reach";
  EXPECT_TRUE(combo_equities(spot, {}, {}, villain, one, kOopSeedConstant).empty()) << "no hero pocket";
  // The inputs that remain are valid, but the flop still needs two cards and the mask offers none.
  spot.deck_mask = 0;
  EXPECT_TRUE(combo_equities(spot, hero, one, villain, one, kOopSeedConstant).empty()) << "empty deck";
}

}  // namespace
}  // namespace pellion_app
