#include "solver_engine/icm.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <random>
#include <vector>

namespace pellion {
namespace {

// Malmuth-Harville written the textbook way: every finishing order of the top places,
// each with the product of "share of the chips still in play" probabilities.
std::vector<double> harville_by_orders(const std::vector<double>& stacks, const std::vector<double>& payouts) {
  std::vector<double> equity(stacks.size(), 0.0);
  std::vector<bool> placed(stacks.size(), false);
  std::function<void(std::size_t, double)> place = [&](std::size_t k, double probability) {
    if (k >= payouts.size()) return;
    double remaining = 0.0;
    for (std::size_t i = 0; i < stacks.size(); ++i) remaining += placed[i] ? 0.0 : stacks[i];
    if (remaining <= 0.0) return;
    for (std::size_t i = 0; i < stacks.size(); ++i) {
      if (placed[i] || stacks[i] <= 0.0) continue;
      const double q = probability * stacks[i] / remaining;
      equity[i] += q * payouts[k];
      placed[i] = true;
      place(k + 1, q);
      placed[i] = false;
    }
  };
  place(0, 1.0);
  return equity;
}

struct EquityCase {
  const char* name;
  std::vector<double> stacks;
  std::vector<double> payouts;
  std::vector<double> expected;
};

TEST(IcmEquities, KnownValues) {
  const std::vector<EquityCase> cases = {
      {"three players, three places", {5000, 3000, 2000}, {5000, 3000, 2000}, {3839.2857142857, 3275.0, 2885.7142857143}},
      {"four players, three places",
       {4000, 3000, 2000, 1000},
       {5000, 3000, 2000},
       {3360.3174603175, 2948.8095238095, 2358.7301587302, 1332.1428571429}},
      {"equal stacks split evenly", {5000, 5000}, {7000, 3000}, {5000, 5000}},
      {"busted players share the places below the live ones", {10000, 0, 0}, {5000, 3000, 2000}, {5000, 2500, 2500}},
      {"winner takes all is chip-proportional", {3000, 2000, 5000}, {10000}, {3000, 2000, 5000}},
      {"all stacks empty share every payout", {0, 0, 0, 0}, {600, 200}, {200, 200, 200, 200}},
      {"places beyond the live players go to nobody", {3000, 1000}, {700, 200, 100}, {575, 325}},
      {"no payouts", {100, 200}, {}, {0, 0}},
      {"no stacks", {}, {100}, {}},
  };
  for (const auto& c : cases) {
    const auto equity = icm_equities(c.stacks, c.payouts);
    ASSERT_EQ(equity.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < equity.size(); ++i) EXPECT_NEAR(equity[i], c.expected[i], 1e-6) << c.name << " #" << i;
  }
}

TEST(IcmEquities, TwoPlayersAreLinearInTheStacks) {
  for (double a : {1.0, 250.0, 5000.0, 9999.0}) {
    const double b = 10000.0 - a;
    const auto equity = icm_equities({a, b}, {6500, 3500});
    EXPECT_NEAR(equity[0], 3500 + 3000 * a / 10000, 1e-9) << a;
    EXPECT_NEAR(equity[1], 3500 + 3000 * b / 10000, 1e-9) << a;
  }
}

// The memoised recursion must agree with the order-by-order definition, and the prize pool
// must be handed out exactly when every place has a live player.
TEST(IcmEquities, MatchesFinishingOrderEnumeration) {
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> stack(1, 20000);
  for (int trial = 0; trial < 30; ++trial) {
    const std::size_t players = 2 + trial % 7;
    std::vector<double> stacks(players);
    for (double& s : stacks) s = stack(rng);
    std::vector<double> payouts;
    for (std::size_t k = 0; k < 1 + trial % players; ++k) payouts.push_back(1000.0 / (k + 1));
    const auto fast = icm_equities(stacks, payouts);
    const auto slow = harville_by_orders(stacks, payouts);
    for (std::size_t i = 0; i < players; ++i) EXPECT_NEAR(fast[i], slow[i], 1e-7) << trial << " #" << i;
    EXPECT_NEAR(std::accumulate(fast.begin(), fast.end(), 0.0), std::accumulate(payouts.begin(), payouts.end(), 0.0), 1e-7);
  }
}

// Large fields take other paths (sparse sets, then plain orders beyond 64 players); few paid
// places keep the enumeration small.
TEST(IcmEquities, LargeFieldsMatchFinishingOrderEnumeration) {
  for (std::size_t players : {17u, 40u, 70u}) {
    std::vector<double> stacks;
    for (std::size_t i = 0; i < players; ++i) stacks.push_back(i == 3 ? 0.0 : 500.0 + 97.0 * static_cast<double>(i % 11));
    const std::vector<double> payouts{5000, 3000, 2000};
    const auto fast = icm_equities(stacks, payouts);
    const auto slow = harville_by_orders(stacks, payouts);
    for (std::size_t i = 0; i < players; ++i) EXPECT_NEAR(fast[i], slow[i], 1e-7) << players << " #" << i;
  }
}

// A full field as the set-up page allows it (many other stacks, many paid places) stays fast
// because finishing orders that place the same players share one state.
TEST(IcmEquities, LargeFieldSumsToThePrizePool) {
  std::vector<double> stacks;
  std::vector<double> payouts;
  for (int i = 0; i < 16; ++i) {
    stacks.push_back(1000.0 + 137.0 * i);
    payouts.push_back(10000.0 / (i + 1));
  }
  const auto equity = icm_equities(stacks, payouts);
  EXPECT_NEAR(std::accumulate(equity.begin(), equity.end(), 0.0), std::accumulate(payouts.begin(), payouts.end(), 0.0), 1e-6);
  for (std::size_t i = 1; i < equity.size(); ++i) EXPECT_GT(equity[i], equity[i - 1]);
}

TEST(IcmEquities, AfterClampsNegativeStacksToBusted) {
  const std::vector<double> stacks{4000, 3000, 3000};
  const std::vector<double> payouts{6000, 4000};
  const auto [oop, ip] = icm_equities_after(stacks, payouts, -5000, 2000);
  const auto direct = icm_equities({0, 5000, 3000}, payouts);
  EXPECT_DOUBLE_EQ(oop, direct[0]);
  EXPECT_DOUBLE_EQ(ip, direct[1]);
  EXPECT_DOUBLE_EQ(oop, 0.0);  // third place pays nothing
  const auto [only, missing] = icm_equities_after({100}, {50}, 0, 0);
  EXPECT_DOUBLE_EQ(only, 50.0);
  EXPECT_DOUBLE_EQ(missing, 0.0);
}

TEST(IcmOutcome, EquityChangesOfBothSeats) {
  IcmModel model;
  model.stacks = {5000, 3000, 2000};
  model.payouts = {5000, 3000, 2000};
  model.base = icm_equities(model.stacks, model.payouts);
  model.on = true;
  // Both seats put in 1000 beyond a starting pot of 500: the pot is 2500.
  const double scale = 4.0;
  const IcmOutcome oop = icm_outcome(model, 1000, 1000, 2500, Seat::OOP, scale);
  const IcmOutcome ip = icm_outcome(model, 1000, 1000, 2500, Seat::IP, scale);
  const auto oop_wins = icm_equities({6500, 2000, 2000}, model.payouts);
  const auto ip_wins = icm_equities({4000, 4500, 2000}, model.payouts);
  const auto split = icm_equities({5250, 3250, 2000}, model.payouts);
  EXPECT_NEAR(oop.win, (oop_wins[0] - model.base[0]) / scale, 1e-9);
  EXPECT_NEAR(oop.lose, (ip_wins[0] - model.base[0]) / scale, 1e-9);
  EXPECT_NEAR(oop.split, (split[0] - model.base[0]) / scale, 1e-9);
  EXPECT_NEAR(ip.win, (ip_wins[1] - model.base[1]) / scale, 1e-9);
  EXPECT_NEAR(ip.lose, (oop_wins[1] - model.base[1]) / scale, 1e-9);
  // Winning gains less equity than losing costs: the ICM risk premium.
  EXPECT_LT(oop.win, -oop.lose);

  EXPECT_EQ(icm_outcome(model, 1000, 1000, 2500, Seat::OOP, 0.0).win, 0.0);
  model.on = false;
  EXPECT_EQ(icm_outcome(model, 1000, 1000, 2500, Seat::IP, 1.0).lose, 0.0);
}

}  // namespace
}  // namespace pellion
