// Solves the benchmark spots to a target exploitability and reports speed and memory per spot
// and thread count.
//
//   solve_driver [--threads 1,2,4,8] [--interval N] [--max-iterations N] [--no-memcpy] [--digest]
//                [--compress] [spot files...]
//
// Spot files hold one `key = value` per line (chip amounts in chips, sizes as typed); default
// spots are ../shared/bench/*.spot relative to the repository. Every (spot, threads) run happens
// in a child process, so its peak RSS is its own. The effective state bandwidth is
// 2.5 x state bytes per iteration (the owner's traversal reads and writes regrets and sums, the
// opponent's reads the regrets) over the mean iteration time; beside it, a plain memcpy
// measured with the same thread count, counted the same way (bytes read + bytes written).
// "cpu" is the process CPU time per plain iteration, steadier than wall time on a busy machine.
// --digest adds a line with a hash of every regret and strategy sum, the EVs and the last
// exploitability (hex floats), so two builds can be shown to compute the same bits.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "session/sizing_text.hpp"
#include "solver_engine/action_plan.hpp"
#include "solver_engine/bet_grammar.hpp"
#include "solver_engine/card_context.hpp"
#include "solver_engine/discounted_cfr.hpp"
#include "solver_engine/game.hpp"
#include "solver_engine/range_profile.hpp"

// Every heap allocation of the process is counted, so the driver can show that a steady-state
// iteration allocates nothing.
namespace {
std::atomic<std::uint64_t> g_allocations{0};
}
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Clock = std::chrono::steady_clock;
using pellion::BoardStreet;
using pellion::Card;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

std::map<std::string, std::string> read_spot(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::map<std::string, std::string> keys;
  std::string line;
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    keys[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
  }
  return keys;
}

std::string get(const std::map<std::string, std::string>& keys, const std::string& key, const std::string& fallback = "") {
  const auto it = keys.find(key);
  return it == keys.end() ? fallback : it->second;
}

std::int32_t chips(const std::string& text) { return static_cast<std::int32_t>(std::lround(std::stod(text) * 100.0)); }

struct SpotSetup {
  std::unique_ptr<pellion::Game> game;
  double target = 0.0;  // hundredths of a chip per dealt pair
  std::uint32_t max_iterations = 1000;
  std::int32_t pot = 0;
};

SpotSetup build_spot(const std::map<std::string, std::string>& keys) {
  pellion::BoardConfig board;
  const std::string board_text = get(keys, "board");
  for (std::size_t i = 0; i < 3; ++i) board.flop[i] = pellion::parse_card(board_text.substr(2 * i, 2));
  if (board_text.size() >= 8) board.turn = pellion::parse_card(board_text.substr(6, 2));
  if (board_text.size() >= 10) board.river = pellion::parse_card(board_text.substr(8, 2));
  const pellion::PokerVariant variant =
      get(keys, "variant", "holdem") == "holdem" ? pellion::PokerVariant::Holdem : pellion::PokerVariant::ShortDeck;

  pellion::TreeRules rules;
  const std::string street = get(keys, "starting_street", "flop");
  rules.root_street = street == "river" ? BoardStreet::River : street == "turn" ? BoardStreet::Turn : BoardStreet::Flop;
  rules.starting_pot = chips(get(keys, "starting_pot", "0"));
  rules.effective_stack = chips(get(keys, "effective_stack", "0"));
  const char* street_names[] = {"flop", "turn", "river"};
  pellion::StreetRules* streets[] = {&rules.flop, &rules.turn, &rules.river};
  for (int s = 0; s < 3; ++s) {
    for (const char* seat : {"oop", "ip"}) {
      const std::string prefix = std::string(seat) + "_" + street_names[s] + "_";
      const bool all_in = get(keys, prefix + "add_all_in", "false") == "true";
      const std::string bets = pellion_app::normalize_size_list(get(keys, prefix + "bet_sizes"), all_in);
      const std::string raises = pellion_app::normalize_size_list(get(keys, prefix + "raise_sizes"), all_in);
      (std::string(seat) == "oop" ? streets[s]->oop : streets[s]->ip) = pellion::BetChoiceSet::parse(bets, raises);
    }
  }
  pellion::CardContext cards(board,
                             {pellion::RangeProfile::from_text(get(keys, "oop_range")),
                              pellion::RangeProfile::from_text(get(keys, "ip_range"))},
                             variant);
  SpotSetup setup;
  setup.pot = rules.starting_pot;
  setup.game = std::make_unique<pellion::Game>(rules, std::move(cards));
  setup.max_iterations = static_cast<std::uint32_t>(std::stoul(get(keys, "max_iterations", "1000")));
  setup.target = std::stod(get(keys, "target_exploitability_pct_of_pot", "0.5")) / 100.0 * rules.starting_pot;
  return setup;
}

// Bytes moved per second (read + written) by a plain memcpy over `threads` threads.
double memcpy_traffic(unsigned threads) {
  const std::size_t bytes = std::size_t{1} << 30;
  std::vector<char> src(bytes, 1);
  std::vector<char> dst(bytes, 0);
  double best = 0.0;
  for (int round = 0; round < 3; ++round) {
    const auto start = Clock::now();
    std::vector<std::thread> workers;
    const std::size_t slice = bytes / threads;
    for (unsigned t = 0; t < threads; ++t) {
      workers.emplace_back([&, t] { std::memcpy(dst.data() + t * slice, src.data() + t * slice, slice); });
    }
    for (auto& w : workers) w.join();
    best = std::max(best, 2.0 * static_cast<double>(slice * threads) / seconds_since(start));
  }
  return best;
}

// Cores this process actually gets with `threads` busy threads (the machine may be shared):
// threads x (time of one thread's work) / (time of all threads doing it at once).
double available_cores(unsigned threads) {
  auto spin = [] {
    volatile double x = 1.0;
    for (long i = 0; i < 50'000'000; ++i) x = x * 1.0000001 + 1e-9;
  };
  auto start = Clock::now();
  spin();
  const double one = seconds_since(start);
  start = Clock::now();
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) workers.emplace_back(spin);
  for (auto& w : workers) w.join();
  return threads * one / seconds_since(start);
}

double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}

long peak_rss_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// FNV-1a over the bytes of a span.
template <class T>
std::uint64_t fnv(std::uint64_t hash, std::span<const T> values) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
  for (std::size_t i = 0; i < values.size_bytes(); ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ull;
  return hash;
}

void print_digest(pellion::DiscountedCfr& solver, pellion::Game& game) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const pellion::NodeState& state : solver.states()) {
    hash = fnv<float>(hash, state.view(state.regrets));
    hash = fnv<float>(hash, state.view(state.strategy_sum));
    hash = fnv<std::int16_t>(hash, state.view(state.regrets_q));
    hash = fnv<std::int16_t>(hash, state.view(state.strategy_sum_q));
  }
  const std::array<float, 2> ev = solver.current_ev(game);
  std::printf("digest %016llx | EV %a %a | expl %a\n", static_cast<unsigned long long>(hash), ev[0], ev[1],
              solver.last_exploitability());
}

// One solve in this (child) process; prints one result line.
void run_one(const std::string& path, unsigned threads, std::uint32_t interval, std::uint32_t max_override,
             double copy_traffic, bool digest, bool compress) {
  const auto setup_start = Clock::now();
  SpotSetup spot = build_spot(read_spot(path));
  const double setup_s = seconds_since(setup_start);
  if (max_override) spot.max_iterations = max_override;

  pellion::SolverConfig config;
  config.max_iterations = spot.max_iterations;
  config.target_exploitability = static_cast<float>(spot.target);
  config.exploitability_interval = interval;
  config.threads = threads;
  config.compress = compress;

  double plain_ms = 0.0;  // iterations without an exploitability measurement
  double plain_cpu_s = 0.0;
  std::uint32_t plain_count = 0;
  std::uint32_t plain_cpu_count = 0;
  double cpu_mark = cpu_seconds();
  double measured_ms = 0.0;
  std::uint32_t measured_count = 0;
  double elapsed_ms = 0.0;
  double time_to_target_s = -1.0;
  std::uint64_t allocations_after_first = 0;
  std::uint64_t allocations_at_first = 0;
  config.progress = [&](std::uint32_t n, float exploitability, double ms) {
    elapsed_ms += ms;
    const bool measured = n == config.max_iterations || (interval && n % interval == 0);
    if (measured) {
      measured_ms += ms;
      ++measured_count;
    } else {
      plain_ms += ms;
      ++plain_count;
      // The first call also carries the state preparation.
      if (n > 1) {
        plain_cpu_s += cpu_seconds() - cpu_mark;
        ++plain_cpu_count;
      }
    }
    cpu_mark = cpu_seconds();
    if (measured && time_to_target_s < 0.0 && exploitability <= config.target_exploitability) {
      time_to_target_s = elapsed_ms / 1000.0;
    }
    // The first iteration and the first measurement grow the scratch buffers; after both,
    // nothing should allocate.
    const std::uint64_t now = g_allocations.load(std::memory_order_relaxed);
    if (n == std::max<std::uint32_t>(1, interval)) allocations_at_first = now;
    if (n > std::max<std::uint32_t>(1, interval)) allocations_after_first = now - allocations_at_first;
  };

  const double cores = available_cores(threads);
  pellion::DiscountedCfr solver(config);
  const auto run_start = Clock::now();
  const double cpu_start = cpu_seconds();
  solver.run(*spot.game);
  const double run_s = seconds_since(run_start);
  const double busy = (cpu_seconds() - cpu_start) / run_s;

  const double iteration_ms = plain_count ? plain_ms / plain_count : measured_ms / std::max(1u, measured_count);
  const double state = static_cast<double>(solver.state_bytes());
  const double effective = 2.5 * state / (iteration_ms / 1000.0);
  const double expl = solver.last_exploitability();
  // The ratio needs both figures; without a copy measurement only the state bandwidth is known.
  char bandwidth[96];
  if (copy_traffic > 0.0) {
    std::snprintf(bandwidth, sizeof bandwidth, "%6.2f GB/s vs memcpy %6.2f GB/s (%3.0f%%)", effective / 1e9,
                  copy_traffic / 1e9, 100.0 * effective / copy_traffic);
  } else {
    std::snprintf(bandwidth, sizeof bandwidth, "%6.2f GB/s", effective / 1e9);
  }
  std::printf(
      "%-10s %2u thr | nodes %9zu | state %8.1f MiB | peak RSS %8.1f MiB | setup %6.2f s | prepare+run %8.2f s | "
      "iters %5u | to target %s | expl %.4f chips (%.3f%% pot) | %7.2f it/s (%.1f ms/it, cpu %.1f ms/it, "
      "expl %.1f ms) | "
      "eff. state bw %s | allocs after warm-up: %llu | "
      "cores busy %.1f, available %.1f\n",
      std::filesystem::path(path).stem().c_str(), threads, spot.game->node_count(), state / (1 << 20),
      peak_rss_kib() / 1024.0, setup_s, run_s, solver.iterations_completed(),
      time_to_target_s < 0 ? "   not reached"
                           : (std::to_string(time_to_target_s).substr(0, 8) + " s").c_str(),
      expl / 100.0, 100.0 * expl / spot.pot, 1000.0 / iteration_ms, iteration_ms,
      plain_cpu_count ? 1000.0 * plain_cpu_s / plain_cpu_count : 0.0,
      measured_count ? measured_ms / measured_count - iteration_ms : 0.0, bandwidth,
      static_cast<unsigned long long>(allocations_after_first), busy, cores);
  if (digest) print_digest(solver, *spot.game);
  std::fflush(stdout);
}

std::vector<unsigned> parse_threads(const std::string& text) {
  std::vector<unsigned> out;
  std::stringstream ss(text);
  std::string item;
  while (std::getline(ss, item, ',')) out.push_back(static_cast<unsigned>(std::stoul(item)));
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<unsigned> thread_counts{1, 2, 4, 8};
  std::uint32_t interval = 10;
  std::uint32_t max_override = 0;
  std::vector<std::string> spots;
  bool measure_copy = true;
  bool digest = false;
  bool compress = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--no-memcpy") {
      measure_copy = false;
    } else if (arg == "--digest") {
      digest = true;
    } else if (arg == "--compress") {
      compress = true;
    } else if (arg == "--threads" && i + 1 < argc) {
      thread_counts = parse_threads(argv[++i]);
    } else if (arg == "--interval" && i + 1 < argc) {
      interval = static_cast<std::uint32_t>(std::stoul(argv[++i]));
    } else if (arg == "--max-iterations" && i + 1 < argc) {
      max_override = static_cast<std::uint32_t>(std::stoul(argv[++i]));
    } else {
      spots.push_back(arg);
    }
  }
  if (spots.empty()) {
    for (const char* name : {"river", "turn", "flop"}) {
      // The shared spots sit beside the repository.
      const auto shared = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "shared";
      spots.push_back((shared / "bench" / name).string() + ".spot");
    }
  }

  std::printf("exploitability every %u iterations; target from each spot (pct of pot)\n", interval);
  std::map<unsigned, double> copy_traffic;
  for (unsigned threads : thread_counts) {
    copy_traffic[threads] = measure_copy ? memcpy_traffic(threads) : 0.0;
    if (measure_copy) {
      std::printf("memcpy traffic (read + write), %u threads: %.2f GB/s\n", threads, copy_traffic[threads] / 1e9);
    }
  }
  std::fflush(stdout);

  int failures = 0;
  for (const std::string& spot : spots) {
    for (unsigned threads : thread_counts) {
      const pid_t child = fork();
      if (child == 0) {
        try {
          run_one(spot, threads, interval, max_override, copy_traffic[threads], digest, compress);
          std::_Exit(0);
        } catch (const std::exception& e) {
          std::fprintf(stderr, "%s: %s\n", spot.c_str(), e.what());
          std::_Exit(1);
        }
      }
      int status = 0;
      waitpid(child, &status, 0);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
