// One spot under every name of its suits is one game: the 24 renamings of a small spot solve to
// the same exploitability and EVs, seat by seat and hand for hand once hands are mapped suit for
// suit. And a converged solve leaves no hand at an even mix whose
// actions differ by chips (the mark of a regret that stopped being updated).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/cfr_test_spots.hpp"

namespace pellion {
namespace {

using testing_spots::blocked_hand_spot;
using testing_spots::config;
using testing_spots::make_game;
using testing_spots::rules_for;
using testing_spots::Spot;

using SuitMap = std::array<int, 4>;

Card rename(Card c, const SuitMap& suits) { return c == kNoCard ? c : static_cast<Card>(card_rank(c) * 4 + suits[card_suit(c)]); }

RangeProfile rename(const RangeProfile& range, const SuitMap& suits) {
  RangeProfile out;
  for (int a = 0; a < kNumCards; ++a)
    for (int b = a + 1; b < kNumCards; ++b) {
      const float w = range.get_weight(a, b);
      if (w > 0.0f) out.set_weight(rename(static_cast<Card>(a), suits), rename(static_cast<Card>(b), suits), w);
    }
  return out;
}

std::unique_ptr<Game> renamed_game(const Spot& spot, const SuitMap& suits) {
  BoardConfig board = testing_spots::board_of(spot.board);
  const TreeRules rules = rules_for(spot, board);
  for (Card& c : board.flop) c = rename(c, suits);
  board.turn = rename(board.turn, suits);
  board.river = rename(board.river, suits);
  CardContext cards(board,
                    {rename(RangeProfile::from_text(spot.oop_range), suits),
                     rename(RangeProfile::from_text(spot.ip_range), suits)},
                    spot.variant);
  return std::make_unique<Game>(rules, std::move(cards));
}

// Hand index in `renamed` of every hand of `original`, seat by seat.
std::array<std::vector<std::size_t>, 2> hand_map(const Game& original, const Game& renamed, const SuitMap& suits) {
  std::array<std::vector<std::size_t>, 2> map;
  for (const Seat seat : {Seat::OOP, Seat::IP}) {
    const auto& from = original.hands(seat).first;
    const auto& to = renamed.hands(seat).first;
    for (const Pocket& p : from) {
      const Card a = rename(p.first, suits);
      const Card b = rename(p.second, suits);
      const auto it = std::find(to.begin(), to.end(), Pocket{std::min(a, b), std::max(a, b)});
      map[seat_index(seat)].push_back(static_cast<std::size_t>(it - to.begin()));
    }
  }
  return map;
}

struct Solved {
  std::unique_ptr<Game> game;
  std::unique_ptr<DiscountedCfr> solver;
  std::array<float, 2> ev{};
  std::array<std::vector<float>, 2> hand_values;
};

constexpr std::uint32_t kIterations = 150;
// Renamed, the hands come in another order and every sum over them rounds differently; where two
// actions tie exactly, regret matching turns a last-bit difference into another strategy (0
// against 4e-6 is uniform against pure), so the solves follow other paths to the same
// equilibrium. They agree within the accuracy the solve has reached, far inside its target:
// EVs in hundredths of a chip per dealt pair (the pot is 1000).
// A hand's own EV is not pinned down as tightly as the seats' (an indifferent hand may mix
// either way), so its bound is a little wider; a hand stuck by a NaN regret misses it by chips.
constexpr double kValueTolerance = 0.5;
constexpr double kHandValueTolerance = 2.5;

Solved solve(const Spot& spot, const SuitMap& suits) {
  Solved s;
  s.game = renamed_game(spot, suits);
  s.solver = std::make_unique<DiscountedCfr>(config(kIterations, 1, 0));
  s.solver->run(*s.game);
  s.ev = s.solver->current_ev(*s.game);
  s.hand_values = s.solver->ev_values();
  return s;
}

TEST(SuitRenaming, EveryRenamingOfASpotGivesItsAnswer) {
  const Spot spot = blocked_hand_spot();
  SuitMap suits{0, 1, 2, 3};
  const Solved reference = solve(spot, suits);
  EXPECT_LT(reference.solver->last_exploitability(), 5e-3f * static_cast<float>(spot.pot));
  int renamings = 0;
  while (std::next_permutation(suits.begin(), suits.end())) {
    const std::string name = std::to_string(suits[0]) + std::to_string(suits[1]) + std::to_string(suits[2]) +
                             std::to_string(suits[3]);
    SCOPED_TRACE("suits cdhs become " + name);
    ++renamings;
    const Solved renamed = solve(spot, suits);
        EXPECT_LT(renamed.solver->last_exploitability(), 5e-3f * static_cast<float>(spot.pot));
    EXPECT_NEAR(renamed.solver->last_exploitability(), reference.solver->last_exploitability(), kValueTolerance);
    EXPECT_NEAR(renamed.ev[0], reference.ev[0], kValueTolerance);
    EXPECT_NEAR(renamed.ev[1], reference.ev[1], kValueTolerance);
    const auto hands = hand_map(*reference.game, *renamed.game, suits);
    for (int s = 0; s < 2; ++s)
      for (std::size_t h = 0; h < hands[s].size(); ++h)
        EXPECT_NEAR(renamed.hand_values[s][hands[s][h]], reference.hand_values[s][h], kHandValueTolerance) << "seat " << s << " hand " << h;
  }
  EXPECT_EQ(renamings, 23);
}

// At the root and at IP's decisions below it, every hand that plays an even mix after the solve
// has converged is indifferent between its actions: no action's EV is a chip above another's.
TEST(SuitRenaming, NoHandStaysAtAnEvenMixBetweenActionsOfDifferentEv) {
  const Spot spot = blocked_hand_spot();
  auto game = make_game(spot);
  DiscountedCfr solver(config(kIterations, 1, 0));
  solver.run(*game);
  const double combinations = game->cards().num_combinations_;

  // Chips a hand of `seat` wins in each action below `node`, given the opponent's reach there.
  const auto check_node = [&](std::uint64_t node, std::span<const float> reach) {
    const PlanNode& pn = game->node(node);
    const Seat seat = pn.seat;
    const auto& own = game->hands(seat).first;
    const auto& opp = game->hands(seat == Seat::OOP ? Seat::IP : Seat::OOP).first;
    const std::size_t actions = pn.actions.size();
    const std::vector<float> strategy = solver.average_strategy_flat_at(node);
    std::vector<std::vector<float>> values;
    for (std::size_t a = 0; a < actions; ++a) values.push_back(solver.cfvalues_at_with_reach(*game, pn.children[a], seat, reach));
    int even = 0;
    for (std::size_t h = 0; h < own.size(); ++h) {
      bool uniform = true;
      for (std::size_t a = 0; a < actions; ++a) uniform = uniform && std::fabs(strategy[a * own.size() + h] - 1.0f / actions) < 1e-6f;
      if (!uniform) continue;
      ++even;
      double compatible = 0.0;
      for (std::size_t o = 0; o < opp.size(); ++o) {
        const bool shared = opp[o].first == own[h].first || opp[o].first == own[h].second ||
                            opp[o].second == own[h].first || opp[o].second == own[h].second;
        if (!shared) compatible += reach[o];
      }
      if (compatible <= 0.0) continue;
      double low = 1e300, high = -1e300;
      for (std::size_t a = 0; a < actions; ++a) {
        const double chips = values[a][h] * combinations / compatible / 100.0;
        low = std::min(low, chips);
        high = std::max(high, chips);
      }
      EXPECT_LE(high - low, 1.0) << "node " << node << ": " << pocket_to_text(own[h].first, own[h].second)
                                 << " plays an even mix between actions " << low << " and " << high << " chips apart";
    }
    return even;
  };

  const PlanNode& root = game->node(0);
  ASSERT_EQ(root.seat, Seat::OOP);
  check_node(0, game->hands(Seat::IP).second);
  const std::vector<float> root_strategy = solver.average_strategy_flat_at(0);
  const auto& oop_weights = game->hands(Seat::OOP).second;
  const std::size_t oop_hands = oop_weights.size();
  for (std::size_t a = 0; a < root.actions.size(); ++a) {
    const PlanNode& child = game->node(root.children[a]);
    if (child.kind != PlanNodeKind::Player || child.actions.size() < 2) continue;
    std::vector<float> reach(oop_hands);
    for (std::size_t h = 0; h < oop_hands; ++h) reach[h] = oop_weights[h] * root_strategy[a * oop_hands + h];
    check_node(root.children[a], reach);
  }
}

}  // namespace
}  // namespace pellion
