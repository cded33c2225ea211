// Latency of every node query on the flop bench spot, solved on 8 threads, at the root and at
// the first turn decision. The solve runs once, before the first benchmark; its quality does not
// matter for the latencies, so it stops after QUERIES_BENCH_ITERATIONS iterations (default 10).
//
// Spot: $VARNHOLT_BENCH_SPOT, else shared/bench/flop.spot beside the repository.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "session/solve_session.hpp"
#include "solver_engine/game.hpp"

namespace {

using pellion_app::SolveConfig;
using pellion_app::SolveSession;

// Stripping \r as well lets spot files with Windows line endings parse, and text that is all
// blanks comes back empty.
std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The whole text must be consumed, so "12x" throws, and so does the empty text left by a missing
// key. from_chars ignores the locale, so the decimal separator is a point on every machine.
double number(const std::string& text) {
  double value = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) throw std::runtime_error("bad number: " + text);
  return value;
}

// Rounds instead of truncating, because decimal fractions are inexact in binary: "0.29" times 100
// comes out just below 29 and a plain cast would give 28.
std::int32_t centi_chips(const std::string& text) { return static_cast<std::int32_t>(std::lround(number(text) * 100)); }

// key = value lines; chip amounts in chips, sizes as typed.
SolveConfig read_spot(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::map<std::string, std::string> values;
  for (std::string line; std::getline(in, line);) {
    const auto eq = line.find('=');
    // Splits at the first '=', skips lines without one, and lets the last of several equal keys
    // win.
    if (eq != std::string::npos) values[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
  }
  SolveConfig config;
  // operator[] yields an empty string for an absent key, so a missing text field stays empty,
  // while a missing pot or stack throws in number().
  config.variant = values["variant"];
  config.board = values["board"];
  config.starting_street = values["starting_street"];
  config.starting_pot = centi_chips(values["starting_pot"]);
  config.effective_stack = centi_chips(values["effective_stack"]);
  config.oop_range = values["oop_range"];
  config.ip_range = values["ip_range"];
  const char* streets[] = {"flop", "turn", "river"};
  for (int s = 0; s < 3; ++s) {
    for (const char* seat : {"oop", "ip"}) {
      // The reference is needed so the sizes land in config and not in a copy. For seat "oop" and
      // s = 1 the keys read start with "oop_turn_".
      auto& sizing = (std::string(seat) == "oop" ? config.oop_streets : config.ip_streets)[static_cast<std::size_t>(s)];
      const std::string prefix = std::string(seat) + "_" + streets[s] + "_";
      sizing.bet_sizes = values[prefix + "bet_sizes"];
      sizing.raise_sizes = values[prefix + "raise_sizes"];
      // Only the exact word "true" turns this on; an absent key leaves it off.
      sizing.add_all_in = values[prefix + "add_all_in"] == "true";
    }
  }
  const char* iterations = std::getenv("QUERIES_BENCH_ITERATIONS");
  config.max_iterations = iterations ? static_cast<std::uint32_t>(std::atoi(iterations)) : 10;
  config.target_exploitability = 0.0f;
  config.thread_count = 8;
  return config;
}

std::filesystem::path spot_path() {
  if (const char* env = std::getenv("VARNHOLT_BENCH_SPOT")) return env;
  // Three parent steps climb from the source file to bench, to the repository, then to the
  // directory that holds it, so the default depends on the path the compiler was given.
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "shared" / "bench" / "flop.spot";
}

// The constructor blocks until the solve is over and throws unless it ended as "Done", so a
// constructed object can be queried at once.
struct SolvedSpot {
  SolveSession session;
  std::uint64_t turn_node = 0;

  SolvedSpot() {
    const SolveConfig config = read_spot(spot_path());
    // Set by the one report that carries a snapshot; a second set_value would throw. The callback
    // refers to this local, so the constructor must not return before the session stops running.
    std::promise<std::string> last;
    auto done = last.get_future();
    const auto started = std::chrono::steady_clock::now();
    session.start(config, [&last](const pellion_app::SolveProgress& p) {
      if (p.snapshot) last.set_value(p.status);
    });
    const std::string status = done.get();
    while (session.running()) std::this_thread::yield();
    if (status != "Done") throw std::runtime_error("solve ended with " + status);
    const auto game = session.published().game;
    // Takes the lowest-numbered player node with a turn card but no river card. If the tree has
    // none, turn_node stays 0, which is the root.
    for (std::uint64_t i = 0; i < game->node_count(); ++i) {
      const auto& n = game->node(i);
      if (n.kind == pellion::PlanNodeKind::Player && n.turn != pellion::kNoCard && n.river == pellion::kNoCard) {
        turn_node = i;
        break;
      }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cerr << "queries_bench: " << game->node_count() << " nodes, " << config.max_iterations
              << " iterations on 8 threads in " << seconds << " s; turn node " << turn_node << "\n";
  }
};

SolvedSpot& spot() {
  // A function-local static is built on the first call and reused afterwards; if the constructor
  // throws, the next call tries the solve again.
  static SolvedSpot solved;
  return solved;
}

std::uint64_t node_of(const benchmark::State& state) { return state.range(0) == 0 ? 0 : spot().turn_node; }

// Arg 0: node (0 root, 1 turn). Arg 1: 1 = cold (every call starts without the values kept
// between queries, as the first query of a node does), 0 = warm (a further query of the node).
template <class Query>
void run(benchmark::State& state, Query query) {
  spot();  // the solve happens once, outside every timed loop
  const std::uint64_t node = node_of(state);
  const bool cold = state.range(1) == 1;
  // One untimed call fills the kept values, otherwise the first timed pass of a warm run would be
  // a cold one.
  if (!cold) benchmark::DoNotOptimize(query(spot().session, node));
  for (auto _ : state) {
    if (cold) {
      // Each query refills the caches, so they are dropped before every pass, with the clock
      // stopped to keep that cost out of the latency.
      state.PauseTiming();
      pellion_app::drop_query_caches();
      state.ResumeTiming();
    }
    auto result = query(spot().session, node);
    if (!result) state.SkipWithError("no answer");
    benchmark::DoNotOptimize(result);
  }
  state.SetLabel(std::string(state.range(0) == 0 ? "root" : "turn") + (cold ? " cold" : " warm"));
}

void BM_HandMatrix(benchmark::State& s) { run(s, [](auto& q, auto n) { return q.hand_matrix_strategy_at(n); }); }
void BM_ActionStats(benchmark::State& s) { run(s, [](auto& q, auto n) { return q.action_stats_at(n); }); }
void BM_ComboStrategy(benchmark::State& s) { run(s, [](auto& q, auto n) { return q.hand_combo_strategy_at(n); }); }
void BM_PocketActionEvs(benchmark::State& s) {
  run(s, [](auto& q, auto n) {
    // Uses the middle hand of the seat to act, which needs a non-empty hand list. These lookups
    // and the card formatting run inside the timed call.
    const auto& hands = q.published().game->cards().hands_[pellion::seat_index(q.published().game->node(n).seat)];
    const auto pocket = hands[hands.size() / 2];
    return q.pocket_action_evs_at(n, q.published().game->node(n).seat, pellion::card_to_text(pocket.first),
                                  pellion::card_to_text(pocket.second));
  });
}
void BM_SeatCombos(benchmark::State& s) {
  // Asks for the OOP seat whichever seat acts at the node.
  run(s, [](auto& q, auto n) { return q.seat_hand_combos_at(n, pellion::Seat::OOP); });
}
void BM_NodeEv(benchmark::State& s) { run(s, [](auto& q, auto n) { return q.node_ev_at(n, pellion::Seat::OOP); }); }
void BM_Distributions169(benchmark::State& s) {
  run(s, [](auto& q, auto n) { return q.hand_distributions_169_at(n); });
}
void BM_Buckets(benchmark::State& s) { run(s, [](auto& q, auto n) { return q.hand_bucket_strategy_at(n); }); }
void BM_ComboDistributions(benchmark::State& s) {
  run(s, [](auto& q, auto n) { return q.combo_distributions_at(n); });
}

// Runs root cold, turn cold, root warm, turn warm. Real time is measured so that work a query
// hands to other threads counts too.
#define QUERY_BENCH(fn)                                                                       \
  BENCHMARK(fn)->Args({0, 1})->Args({1, 1})->Args({0, 0})->Args({1, 0})->Unit(benchmark::kMillisecond) \
      ->MinTime(0.5)->UseRealTime()
// Registration only records the benchmarks; the solve waits for the first one that runs.
QUERY_BENCH(BM_HandMatrix);
QUERY_BENCH(BM_ActionStats);
QUERY_BENCH(BM_ComboStrategy);
QUERY_BENCH(BM_PocketActionEvs);
QUERY_BENCH(BM_SeatCombos);
QUERY_BENCH(BM_NodeEv);
QUERY_BENCH(BM_Distributions169);
QUERY_BENCH(BM_Buckets);
QUERY_BENCH(BM_ComboDistributions);

}  // namespace
