// Runs one spot through the solve session the way the application does: prints the memory
// estimate, every status line of the solve, and a JSON summary (nodes, estimate, peak RSS,
// times, iterations, exploitability, EVs, root actions).
//
//   session_driver [--threads N] [--max-iterations N] [--cancel-after-ms MS]
//                  [--cancel-in-snapshot-after-ms MS] [--compress] [--query-times] [--reach-pass]
//                  SPOT_FILE
//
// Spot files hold one `key = value` per line: the request's fields, chip amounts in chips,
// sizes as typed (../shared/bench/*.spot). `target_exploitability_pct_of_pot` sets the target
// as a percentage of the starting pot. With --cancel-after-ms the solve is cancelled after that
// long and the summary reports the time from the cancel to the final report (the cancelled
// solve's memory is freed after it, as the application frees it away from the solve thread);
// --cancel-in-snapshot-after-ms cancels that long after "Finalizing: building result
// snapshot..." instead, while the tree records and the reach walk of the results are built.
//
// "solve_peak_bytes" is the rise of the resident set from just before the solve to its peak
// (the kernel's high-water mark is reset after the estimate), which is what the estimate's
// total predicts.
//
// --query-times then times the results page's action stats cold (first ask at the node) and
// warm (asked again) at the root, at decision nodes below it on the starting street, and at the
// first turn and river decisions reached by checking, and prints each answer in full.
//
// "snapshot_ms" is the time from "Finalizing: building result snapshot..." to the last report:
// the tree records and every node's reach-weighted frequencies. --reach-pass walks the solved
// tree's reach once more on its own and prints its time and the rise of the peak resident set
// during it.

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <atomic>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "session/solve_session.hpp"
#include "solver_engine/discounted_cfr.hpp"
#include "solver_engine/game.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using pellion_app::SolveConfig;
using pellion_app::SolveProgress;
using pellion_app::SolveSession;

std::string trim(const std::string& text) {
  const auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return {};
  const auto end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

std::int32_t centi(const std::string& chips) {
  return static_cast<std::int32_t>(std::llround(std::stod(chips) * 100.0));
}

bool flag(const std::string& value) { return value == "true" || value == "1" || value == "yes"; }

SolveConfig read_spot(const std::string& path, double& target_pct_of_pot) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  SolveConfig config;
  config.target_exploitability = 0.0f;
  target_pct_of_pot = -1.0;
  const char* streets[3] = {"flop", "turn", "river"};
  std::string line;
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) throw std::runtime_error("bad line: " + line);
    const std::string key = trim(line.substr(0, eq));
    const std::string value = trim(line.substr(eq + 1));
    bool known = true;
    if (key == "variant") config.variant = value;
    else if (key == "board") config.board = value;
    else if (key == "utility_model") config.utility_model = value;
    else if (key == "starting_street") config.starting_street = value;
    else if (key == "starting_pot") config.starting_pot = centi(value);
    else if (key == "effective_stack") config.effective_stack = centi(value);
    else if (key == "oop_stack") config.oop_stack = centi(value);
    else if (key == "ip_stack") config.ip_stack = centi(value);
    else if (key == "rake_percent") config.rake_percent = std::stod(value);
    else if (key == "rake_cap") config.rake_cap = std::stod(value) * 100.0;
    else if (key == "max_iterations") config.max_iterations = static_cast<std::uint32_t>(std::stoul(value));
    else if (key == "target_exploitability") config.target_exploitability = static_cast<float>(std::stod(value) * 100.0);
    else if (key == "target_exploitability_pct_of_pot") target_pct_of_pot = std::stod(value);
    else if (key == "thread_count") config.thread_count = std::stoull(value);
    else if (key == "compress") config.compress = flag(value);
    else if (key == "oop_range") config.oop_range = value;
    else if (key == "ip_range") config.ip_range = value;
    else known = false;
    for (int seat = 0; seat < 2 && !known; ++seat) {
      auto& sizing = seat == 0 ? config.oop_streets : config.ip_streets;
      for (int s = 0; s < 3 && !known; ++s) {
        const std::string prefix = std::string(seat == 0 ? "oop_" : "ip_") + streets[s] + "_";
        if (key == prefix + "bet_sizes") sizing[s].bet_sizes = value, known = true;
        else if (key == prefix + "raise_sizes") sizing[s].raise_sizes = value, known = true;
        else if (key == prefix + "add_all_in") sizing[s].add_all_in = flag(value), known = true;
        else if (key == prefix + "dont_donk") sizing[s].dont_donk = flag(value), known = true;
      }
    }
    if (!known) std::cerr << "ignored key: " << key << "\n";
  }
  if (target_pct_of_pot >= 0.0) {
    config.target_exploitability = static_cast<float>(config.starting_pot * target_pct_of_pot / 100.0);
  }
  return config;
}

// Resident-set figures of this process from /proc, in bytes.
std::uint64_t proc_status_kib(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(in, line)) {
    if (line.rfind(prefix, 0) == 0) return std::stoull(line.substr(prefix.size())) * 1024;
  }
  return 0;
}

void reset_peak_rss() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

std::string json_string(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

double ms_between(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// The child of `node` taking the first action of `kind`, or the first child; the node itself
// when it has none.
std::uint64_t child_by(const pellion::Game& game, std::uint64_t node, pellion::ActionKind kind) {
  const pellion::PlanNode& n = game.node(node);
  if (n.children.empty()) return node;
  for (std::size_t a = 0; a < n.actions.size() && a < n.children.size(); ++a)
    if (n.actions[a].kind == kind) return n.children[a];
  return n.children[0];
}

// The first decision reached from `node` by checking (or calling) down to `street`.
std::uint64_t checked_down_to(const pellion::Game& game, pellion::BoardStreet street) {
  std::uint64_t node = 0;
  for (int guard = 0; guard < 64; ++guard) {
    const pellion::PlanNode& n = game.node(node);
    if (n.kind == pellion::PlanNodeKind::Player && n.street == street) return node;
    if (n.kind == pellion::PlanNodeKind::Terminal || n.children.empty()) break;
    node = child_by(game, node, pellion::ActionKind::Check);
  }
  return node;
}

void time_queries(SolveSession& session) {
  const auto solve = session.published();
  if (!solve.game) return;
  const pellion::Game& game = *solve.game;
  using K = pellion::ActionKind;
  const std::uint64_t bet = child_by(game, 0, K::Bet);
  const std::uint64_t check_bet = child_by(game, child_by(game, 0, K::Check), K::Bet);
  const std::uint64_t bet_raise = child_by(game, bet, K::Raise);
  const std::pair<const char*, std::uint64_t> nodes[] = {
      {"root", 0},
      {"flop bet", bet},
      {"flop check-bet", check_bet},
      {"flop bet-raise", bet_raise},
      {"turn", checked_down_to(game, pellion::BoardStreet::Turn)},
      {"river", checked_down_to(game, pellion::BoardStreet::River)},
  };
  std::cout.precision(17);
  for (const auto& [label, node] : nodes) {
    const auto t0 = Clock::now();
    const auto cold = session.action_stats_at(node);
    const auto t1 = Clock::now();
    const auto warm = session.action_stats_at(node);
    const auto t2 = Clock::now();
    std::cout << "action_stats " << label << " node " << node << ": cold " << ms_between(t0, t1) << " ms, warm "
              << ms_between(t1, t2) << " ms\n";
    if (!cold) continue;
    for (std::size_t a = 0; a < cold->names.size(); ++a) {
      std::cout << "  " << cold->names[a] << " freq " << cold->frequency[a] << " combos " << cold->combos[a]
                << " equity " << cold->equity[a] << " ev " << cold->ev[a] << "\n";
    }
  }
  std::cout.precision(6);
}

void time_reach_pass(SolveSession& session) {
  const auto solve = session.published();
  if (!solve.game || !solve.solver) return;
  malloc_trim(0);
  reset_peak_rss();
  const std::uint64_t rss_before = proc_status_kib("VmRSS");
  std::atomic<std::size_t> nodes{0};
  const auto t0 = Clock::now();
  solve.solver->all_action_reach_sums(*solve.game, [&nodes](std::uint64_t, std::span<const double>) {
    nodes.fetch_add(1, std::memory_order_relaxed);
  });
  const auto t1 = Clock::now();
  const std::uint64_t peak = proc_status_kib("VmHWM");
  std::cout << "reach pass: " << ms_between(t0, t1) << " ms over " << nodes.load() << " decision nodes, peak rise "
            << (peak > rss_before ? peak - rss_before : 0) << " B (resident " << rss_before << " B before)\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::string spot_path;
  std::int64_t threads = -1;
  std::int64_t max_iterations = -1;
  bool compress = false;
  bool query_times = false;
  bool reach_pass = false;
  std::int64_t cancel_after_ms = -1;
  std::int64_t cancel_in_snapshot_ms = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--threads" && i + 1 < argc) threads = std::stoll(argv[++i]);
    else if (arg == "--max-iterations" && i + 1 < argc) max_iterations = std::stoll(argv[++i]);
    else if (arg == "--cancel-after-ms" && i + 1 < argc) cancel_after_ms = std::stoll(argv[++i]);
    else if (arg == "--cancel-in-snapshot-after-ms" && i + 1 < argc) cancel_in_snapshot_ms = std::stoll(argv[++i]);
    else if (arg == "--compress") compress = true;
    else if (arg == "--query-times") query_times = true;
    else if (arg == "--reach-pass") reach_pass = true;
    else spot_path = arg;
  }
  if (spot_path.empty()) {
    std::cerr << "usage: session_driver [--threads N] [--max-iterations N] [--cancel-after-ms MS] "
                 "[--cancel-in-snapshot-after-ms MS] [--compress] [--query-times] [--reach-pass] SPOT_FILE\n";
    return 2;
  }

  double target_pct = -1.0;
  SolveConfig config;
  try {
    config = read_spot(spot_path, target_pct);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
  if (threads > 0) config.thread_count = static_cast<std::uint64_t>(threads);
  if (max_iterations >= 0) config.max_iterations = static_cast<std::uint32_t>(max_iterations);
  if (compress) config.compress = true;

  const auto estimate_start = Clock::now();
  std::string error;
  const auto estimate = SolveSession::estimate_memory(config, &error);
  const double estimate_ms = ms_between(estimate_start, Clock::now());
  if (!estimate) {
    std::cout << "estimate failed: " << error << "\n";
  } else {
    std::cout << "estimate: total " << estimate->total_bytes << " B (card " << estimate->card_bytes << ", tree "
              << estimate->tree_bytes << ", solver " << estimate->solver_bytes << "), nodes " << estimate->node_count
              << ", decision nodes " << estimate->decision_node_count << ", hands " << estimate->oop_hands << " / "
              << estimate->ip_hands << ", " << estimate_ms << " ms\n";
  }
  std::cout.flush();

  // What the estimate freed goes back to the system, so the solve's rise starts from here.
  malloc_trim(0);
  reset_peak_rss();
  const std::uint64_t rss_before = proc_status_kib("VmRSS");

  SolveSession session;
  // As in the application, a solve that publishes nothing hands its game and solver over instead
  // of freeing gigabytes before its last report: the cancel latency is the engine's answer.
  pellion_app::PublishedSolve disposed;
  session.set_disposer([&disposed](pellion_app::PublishedSolve pair) { disposed = std::move(pair); });
  std::mutex mutex;
  std::condition_variable finished;
  std::shared_ptr<const pellion_app::SolveSnapshot> snapshot;
  std::string final_status;
  Clock::time_point solver_started{};
  Clock::time_point finalizing{};
  Clock::time_point snapshot_started{};
  Clock::time_point last_report{};
  const auto start = Clock::now();
  const bool started = session.start(config, [&](const SolveProgress& p) {
    const auto now = Clock::now();
    std::cout << p.status << std::endl;
    if (p.status == "Init: starting solver...") solver_started = now;
    if (p.status == "Finalizing: computing results...") finalizing = now;
    if (p.status == "Finalizing: building result snapshot...") {
      std::lock_guard lock(mutex);
      snapshot_started = now;
      finished.notify_all();
    }
    if (p.snapshot) {
      std::cout.flush();
      std::lock_guard lock(mutex);
      last_report = now;
      snapshot = p.snapshot;
      final_status = p.status;
      finished.notify_all();
    }
  });
  if (!started) {
    std::cerr << "start refused\n";
    return 1;
  }

  Clock::time_point cancelled_at{};
  {
    std::unique_lock lock(mutex);
    if (cancel_after_ms >= 0 &&
        !finished.wait_for(lock, std::chrono::milliseconds(cancel_after_ms), [&] { return snapshot != nullptr; })) {
      cancelled_at = Clock::now();
      session.cancel();
    }
    if (cancel_in_snapshot_ms >= 0) {
      finished.wait(lock, [&] { return snapshot != nullptr || snapshot_started != Clock::time_point{}; });
      if (!snapshot && !finished.wait_until(lock, snapshot_started + std::chrono::milliseconds(cancel_in_snapshot_ms),
                                            [&] { return snapshot != nullptr; })) {
        cancelled_at = Clock::now();
        session.cancel();
      }
    }
    finished.wait(lock, [&] { return snapshot != nullptr; });
  }
  while (session.running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const auto end = Clock::now();

  const std::uint64_t peak_rss = proc_status_kib("VmHWM");
  const std::uint64_t solve_peak = peak_rss > rss_before ? peak_rss - rss_before : 0;
  const auto& snap = *snapshot;
  const double pot_chips = config.starting_pot / 100.0;

  std::ostringstream json;
  json.precision(6);
  json << "{\n  \"spot\": " << json_string(spot_path) << ",\n  \"status\": " << json_string(final_status)
       << ",\n  \"threads\": " << config.thread_count;
  if (estimate) {
    json << ",\n  \"nodes\": " << estimate->node_count << ",\n  \"decision_nodes\": " << estimate->decision_node_count
         << ",\n  \"hands\": [" << estimate->oop_hands << ", " << estimate->ip_hands << "]"
         << ",\n  \"estimate\": {\"total_bytes\": " << estimate->total_bytes << ", \"card_bytes\": " << estimate->card_bytes
         << ", \"tree_bytes\": " << estimate->tree_bytes << ", \"solver_bytes\": " << estimate->solver_bytes
         << ", \"ms\": " << estimate_ms << "}";
  }
  json << ",\n  \"rss_before_bytes\": " << rss_before << ",\n  \"peak_rss_bytes\": " << peak_rss
       << ",\n  \"solve_peak_bytes\": " << solve_peak;
  if (estimate && solve_peak > 0) {
    json << ",\n  \"estimate_over_solve_peak\": " << static_cast<double>(estimate->total_bytes) / solve_peak;
  }
  const bool reached_solver = solver_started != Clock::time_point{};
  const bool reached_finalizing = finalizing != Clock::time_point{};
  json << ",\n  \"setup_ms\": " << (reached_solver ? ms_between(start, solver_started) : 0.0)
       << ",\n  \"solve_ms\": " << (reached_solver && reached_finalizing ? ms_between(solver_started, finalizing) : 0.0)
       << ",\n  \"finalize_ms\": " << (reached_finalizing ? ms_between(finalizing, last_report) : 0.0)
       << ",\n  \"snapshot_ms\": "
       << (snapshot_started != Clock::time_point{} ? ms_between(snapshot_started, last_report) : 0.0)
       << ",\n  \"total_ms\": " << ms_between(start, end);
  if (cancelled_at != Clock::time_point{}) {
    json << ",\n  \"cancel_latency_ms\": " << ms_between(cancelled_at, last_report);
  }
  json << ",\n  \"iterations\": " << snap.iterations << ",\n  \"exploitability_chips\": " << snap.exploitability / 100.0
       << ",\n  \"exploitability_pct_of_pot\": " << (pot_chips > 0 ? snap.exploitability / 100.0 / pot_chips * 100.0 : 0.0)
       << ",\n  \"ev_oop_chips\": " << snap.ev_oop / 100.0 << ",\n  \"ev_ip_chips\": " << snap.ev_ip / 100.0
       << ",\n  \"root_actions\": [";
  for (std::size_t i = 0; i < snap.root_action_names.size(); ++i) {
    json << (i ? ", " : "") << "{\"name\": " << json_string(snap.root_action_names[i])
         << ", \"type\": " << json_string(snap.root_action_types[i])
         << ", \"frequency\": " << snap.root_action_frequencies[i] << "}";
  }
  json << "]\n}\n";
  std::cout << json.str();
  if (query_times) time_queries(session);
  if (reach_pass) time_reach_pass(session);
  return snap.ok || final_status == "Cancelled" ? 0 : 1;
}
