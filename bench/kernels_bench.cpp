// Terminal payoff kernels on full ranges: nanoseconds per own hand for the fold and the
// unraked and raked showdown sweeps, and one whole flop all-in run-out average.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "solver_engine/action_plan.hpp"
#include "solver_engine/card_context.hpp"
#include "solver_engine/game.hpp"
#include "solver_engine/profiling.hpp"
#include "solver_engine/icm.hpp"
#include "solver_engine/range_profile.hpp"
#include "solver_engine/terminal_payoffs.hpp"

namespace pellion {
namespace {

constexpr const char* kFullRange = "22+,A2s+,K2s+,Q2s+,J2s+,T2s+,92s+,82s+,72s+,62s+,52s+,42s+,32s,A2o+,K2o+,Q2o+,J2o+,T2o+,92o+,82o+,72o+,62o+,52o+,42o+,32o";

// Builds a game in which both seats hold the same full range. The board text has two characters
// per card and must hold at least the three flop cards; the turn is read from eight characters on
// and the river from ten. The tournament fields are set only when icm is true.
std::unique_ptr<Game> full_range_game(const std::string& board_text, double rake_rate, double rake_cap, bool icm = false) {
  BoardConfig board;
  for (std::size_t i = 0; i < 3; ++i) board.flop[i] = parse_card(board_text.substr(2 * i, 2));
  if (board_text.size() >= 8) board.turn = parse_card(board_text.substr(6, 2));
  if (board_text.size() >= 10) board.river = parse_card(board_text.substr(8, 2));
  TreeRules rules;
  // The latest card present decides the street, so the river is tested first: "Ks9d6c3h2s" gives
  // River and "Ks9d6c" gives Flop.
  rules.root_street = board.river != kNoCard ? BoardStreet::River : board.turn != kNoCard ? BoardStreet::Turn : BoardStreet::Flop;
  rules.starting_pot = 1000;
  rules.effective_stack = 10000;
  rules.rake_rate = rake_rate;
  rules.rake_cap = rake_cap;
  if (icm) {
    rules.icm = true;
    rules.oop_stack = 30000;
    rules.ip_stack = 20000;
    rules.icm_payouts = {50000, 30000, 20000};
    rules.icm_other_stacks = {25000, 15000, 10000};
  }
  const RangeProfile full = RangeProfile::from_text(kFullRange);
  return std::make_unique<Game>(rules, CardContext(board, {full, full}, PokerVariant::Holdem));
}

// Makes a terminal node by hand, without building a tree. Both seats have put in the same amount,
// so 500 each on the starting pot of 1000 gives a pot of 2000. The turn and river are copied from
// the game's board and must agree with it.
PlanNode terminal(const Game& game, ActionKind last, std::int32_t amount) {
  PlanNode n;
  n.kind = PlanNodeKind::Terminal;
  n.amount = amount;
  n.invested = {amount, amount};
  n.pot = game.rules().starting_pot + 2 * amount;
  n.last_action = last;
  n.last_actor = Seat::IP;
  n.turn = game.cards().board_.turn;
  n.river = game.cards().board_.river;
  return n;
}

// Times one terminal node from OOP's side. The reach vector is sized by the opponent's hands
// (index 1) and the output by OOP's own (index 0); swapping them would break as soon as the ranges
// differ. A null icm means the evaluation gets no utility cache.
void run_terminal(benchmark::State& state, const Game& game, const PlanNode& node, const IcmUtilityCache* icm = nullptr) {
  const std::vector<float> reach(game.cards().hands_[1].size(), 0.75f);
  std::vector<float> out(game.cards().hands_[0].size());
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    evaluate_terminal(game, node, Seat::OOP, reach, out, icm);
    benchmark::DoNotOptimize(out.data());
    // Together with the escaped pointer above, this makes the compiler treat the output as read,
    // so the sweep's writes cannot be dropped.
    benchmark::ClobberMemory();
  }
  const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  const double hands = static_cast<double>(out.size());
  state.counters["hands"] = hands;
  // Dividing by iterations times hands gives the cost per own hand, which stays comparable between
  // ranges of different sizes. The clock spans the whole loop, including its small overhead.
  state.counters["ns_per_hand"] = ns / (static_cast<double>(state.iterations()) * hands);
}

// Uses the same board and amounts as the unraked showdown, so the two differ only in the node's
// last action.
void BM_Fold(benchmark::State& state) {
  const auto game = full_range_game("Ks9d6c3h2s", 0.0, 0.0);
  run_terminal(state, *game, terminal(*game, ActionKind::Fold, 500));
}
BENCHMARK(BM_Fold);

void BM_ShowdownUnraked(benchmark::State& state) {
  const auto game = full_range_game("Ks9d6c3h2s", 0.0, 0.0);
  run_terminal(state, *game, terminal(*game, ActionKind::Call, 500));
}
BENCHMARK(BM_ShowdownUnraked);

void BM_ShowdownRaked(benchmark::State& state) {
  // A rate of 0.05 on the node's pot of 2000 comes to 100, below the cap of 300.
  const auto game = full_range_game("Ks9d6c3h2s", 0.05, 300.0);
  run_terminal(state, *game, terminal(*game, ActionKind::Call, 500));
}
BENCHMARK(BM_ShowdownRaked);

void BM_ShowdownTournamentCached(benchmark::State& state) {
  const auto game = full_range_game("Ks9d6c3h2s", 0.0, 0.0, true);
  // Built before run_terminal starts its clock, so the cost of filling the cache is not in the
  // result. The uncached benchmark below runs the same node without it.
  const IcmUtilityCache cache(*game);
  run_terminal(state, *game, terminal(*game, ActionKind::Call, 500), &cache);
}
BENCHMARK(BM_ShowdownTournamentCached);

void BM_ShowdownTournamentUncached(benchmark::State& state) {
  const auto game = full_range_game("Ks9d6c3h2s", 0.0, 0.0, true);
  run_terminal(state, *game, terminal(*game, ActionKind::Call, 500));
}
BENCHMARK(BM_ShowdownTournamentUncached);

// Both seats all in on the flop: 1176 run-outs, one showdown sweep each.
void BM_FlopAllInRunOut(benchmark::State& state) {
  // With three board cards out, 49 remain, and 49 * 48 / 2 gives the 1176 turn and river pairs.
  const auto game = full_range_game("Ks9d6c", 0.0, 0.0);
  PlanNode node = terminal(*game, ActionKind::Call, 9500);
  // kNoCard on both streets marks the cards as still to come, whatever terminal() copied from the
  // board.
  node.turn = kNoCard;
  node.river = kNoCard;
  const std::vector<float> reach(game->cards().hands_[1].size(), 0.75f);
  std::vector<float> out(game->cards().hands_[0].size());
  for (auto _ : state) {
    evaluate_terminal(*game, node, Seat::OOP, reach, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["hands"] = static_cast<double>(out.size());
}
BENCHMARK(BM_FlopAllInRunOut)->Unit(benchmark::kMillisecond);

// There are as many payouts as players, so each finishing place is paid. Three players get stacks
// of 1000, 1250 and 1500 and payouts of 10000, 5000 and about 3333.
void BM_IcmEquities(benchmark::State& state) {
  std::vector<double> stacks, payouts;
  for (int i = 0; i < state.range(0); ++i) {
    stacks.push_back(1000.0 + 250.0 * i);
    payouts.push_back(10000.0 / (i + 1));
  }
  for (auto _ : state) benchmark::DoNotOptimize(icm_equities(stacks, payouts));
}
BENCHMARK(BM_IcmEquities)->Arg(3)->Arg(6)->Arg(9)->Arg(12)->Unit(benchmark::kMicrosecond);

// The price of a profiled operation with PELLION_PROFILE off: a flag and a thread-local test.
void BM_ProfileScope(benchmark::State& state) {
  SolverProfile::set_enabled(state.range(0) != 0);
  for (auto _ : state) {
    ProfileScope scope(ProfileSlot::Fold);
    benchmark::ClobberMemory();
  }
  // The flag belongs to the class, not to this benchmark, so it is switched off again to keep
  // profiling out of whatever runs next.
  SolverProfile::set_enabled(false);
}
BENCHMARK(BM_ProfileScope)->ArgName("enabled")->Arg(0)->Arg(1);

}  // namespace
}  // namespace pellion
