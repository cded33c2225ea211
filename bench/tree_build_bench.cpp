// Betting-tree build time, node count and tree memory for the benchmark spots.
//
// Spots are read from $VARNHOLT_BENCH_SPOTS, else from ../shared/bench beside the repository
// (one "key = value" per line, chip amounts in chips, sizes as the user types them). The card
// context is built once per spot outside the timed loop: only the tree build is measured.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "solver_engine/action_plan.hpp"
#include "solver_engine/bet_grammar.hpp"
#include "solver_engine/card_context.hpp"
#include "solver_engine/range_profile.hpp"

namespace {

using namespace pellion;

using Spot = std::map<std::string, std::string>;

// Text made only of blanks gives an empty string. Past that check at least one other character
// exists, so the backward search always finds an end.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A file that cannot be opened gives an empty map, so value_or falls back for every key. Lines
// without "=" are skipped, and a repeated key keeps its last value.
Spot read_spot(const std::filesystem::path& path) {
  Spot spot;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    // Splitting at the first "=" leaves any later one in the value.
    const auto eq = line.find('=');
    if (eq != std::string::npos) spot[trimmed(line.substr(0, eq))] = trimmed(line.substr(eq + 1));
  }
  return spot;
}

// The fallback stands in only for an absent key; a key written with nothing after "=" gives the
// empty string.
std::string value_or(const Spot& spot, const std::string& key, const std::string& fallback) {
  const auto it = spot.find(key);
  return it == spot.end() ? fallback : it->second;
}

// What the session does to typed sizes: bare numbers are pot percentages; "add all-in" appends a.
std::string normalized_sizes(const std::string& text, bool add_all_in) {
  // With add_all_in set, "33, 75" becomes "33%,75%,a", while "50,A" becomes "50%,A" because the
  // all-in is already there. Blanks are dropped wherever they stand, and empty entries between
  // commas vanish.
  std::string out;
  bool has_all_in = false;
  std::string token;
  const auto flush = [&] {
    if (token.empty()) return;
    if (token == "a" || token == "A") has_all_in = true;
    const char last = token.back();
    if ((last >= '0' && last <= '9') || last == '.') token += '%';
    out += (out.empty() ? "" : ",") + token;
    token.clear();
  };
  for (char c : text) {
    if (c == ',')
      flush();
    else if (c != ' ' && c != '\t')
      token += c;
  }
  // The last size has no comma after it, so it is still held in token here.
  flush();
  if (add_all_in && !has_all_in) out += out.empty() ? "a" : ",a";
  return out;
}

// Amounts are held in hundredths of a chip: "12.5" gives 1250. Rounding matters because 0.29 * 100
// falls just below 29 in binary and a plain cast would give 28. Text that does not start with a
// number makes std::stod throw.
std::int32_t chips(const std::string& text) { return static_cast<std::int32_t>(std::lround(std::stod(text) * 100.0)); }

struct PreparedSpot {
  std::string name;
  TreeRules rules;
  std::unique_ptr<CardContext> cards;
};

PreparedSpot prepare(const std::filesystem::path& path) {
  const Spot spot = read_spot(path);
  PreparedSpot prepared;
  prepared.name = path.stem().string();

  const std::string board_text = value_or(spot, "board", "");
  BoardConfig board;
  // Cards are two characters each with no separators: the flop takes characters 0 to 5, the turn 6
  // and 7, the river 8 and 9.
  board.flop = parse_flop(board_text.substr(0, 6));
  if (board_text.size() >= 8) board.turn = parse_card(board_text.substr(6, 2));
  if (board_text.size() >= 10) board.river = parse_card(board_text.substr(8, 2));
  const std::string variant_text = value_or(spot, "variant", "holdem");
  // Only the exact text "holdem" selects that variant; any other value means short deck.
  const PokerVariant variant = variant_text == "holdem" ? PokerVariant::Holdem : PokerVariant::ShortDeck;

  TreeRules& rules = prepared.rules;
  rules.starting_pot = chips(value_or(spot, "starting_pot", "0"));
  rules.effective_stack = chips(value_or(spot, "effective_stack", "0"));
  const std::string street_text = value_or(spot, "starting_street", "flop");
  rules.root_street = street_text == "river" ? BoardStreet::River
                      : street_text == "turn" ? BoardStreet::Turn
                                              : BoardStreet::Flop;
  const std::pair<const char*, StreetRules*> streets[] = {{"flop", &rules.flop}, {"turn", &rules.turn}, {"river", &rules.river}};
  for (const auto& [street, street_rules] : streets) {
    const auto sizes = [&](const char* seat, const char* what) {
      // For seat "oop" on the flop this reads "oop_flop_bet_sizes", "oop_flop_raise_sizes" and
      // "oop_flop_add_all_in".
      const std::string prefix = std::string(seat) + "_" + street + "_";
      return normalized_sizes(value_or(spot, prefix + what + "_sizes", ""), value_or(spot, prefix + "add_all_in", "") == "true");
    };
    street_rules->oop = BetChoiceSet::parse(sizes("oop", "bet"), sizes("oop", "raise"));
    street_rules->ip = BetChoiceSet::parse(sizes("ip", "bet"), sizes("ip", "raise"));
    // Donk sizes have no key of their own: they reuse the out-of-position bet sizes, all-in
    // included.
    street_rules->donk = DonkChoiceSet::parse(sizes("oop", "bet"));
  }
  prepared.cards = std::make_unique<CardContext>(
      board,
      std::array<RangeProfile, 2>{RangeProfile::from_text(value_or(spot, "oop_range", "")),
                                  RangeProfile::from_text(value_or(spot, "ip_range", ""))},
      variant);
  return prepared;
}

// Prepared on first use: the engine's own statics (the card-context cache) are not yet constructed
// while benchmarks are registered.
const PreparedSpot& prepared(const std::filesystem::path& path) {
  static std::map<std::filesystem::path, std::unique_ptr<PreparedSpot>> cache;
  // Both benchmarks of a spot, and the repeated calls the library makes to settle on an iteration
  // count, share one entry. If prepare throws, the slot stays null and the next call tries again.
  auto& slot = cache[path];
  if (!slot) slot = std::make_unique<PreparedSpot>(prepare(path));
  return *slot;
}

void build_tree(benchmark::State& state, std::filesystem::path path, const char* parallel_depth) {
  const PreparedSpot* spot = &prepared(path);
  // The environment outlives a single benchmark, so the plain variant must clear what an earlier
  // parallel run or the shell left set.
  if (parallel_depth != nullptr)
    setenv("PELLION_ACTIONPLAN_PARALLEL_DEPTH", parallel_depth, 1);
  else
    unsetenv("PELLION_ACTIONPLAN_PARALLEL_DEPTH");
  std::size_t nodes = 0, decisions = 0, tree_bytes = 0;
  double solver_bytes = 0;
  for (auto _ : state) {
    const ActionPlan plan(spot->rules, *spot->cards);
    benchmark::DoNotOptimize(plan.nodes().data());
    // Walking the nodes for the counters is kept off the clock. The totals restart at each
    // iteration, so the counters describe one tree, not the sum over all iterations.
    state.PauseTiming();
    nodes = plan.node_count();
    tree_bytes = plan.approx_memory_bytes();
    decisions = 0;
    solver_bytes = 0;
    for (const PlanNode& node : plan.nodes())
      if (node.kind == PlanNodeKind::Player && !node.actions.empty()) {
        ++decisions;
        // Eight bytes for each pair of action and hand of the acting seat: 3 actions with 1,000
        // hands add 24,000 bytes.
        solver_bytes += 8.0 * static_cast<double>(node.actions.size() * spot->cards->hands_[seat_index(node.seat)].size());
      }
    state.ResumeTiming();
  }
  state.counters["nodes"] = static_cast<double>(nodes);
  state.counters["decision_nodes"] = static_cast<double>(decisions);
  state.counters["tree_MB"] = static_cast<double>(tree_bytes) / 1e6;
  state.counters["bytes_per_node"] = static_cast<double>(tree_bytes) / static_cast<double>(nodes);
  state.counters["solver_state_MB"] = solver_bytes / 1e6;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports ru_maxrss in KiB, so this figure is in units of 1,024 KiB, while the other MB
  // counters divide by 1e6. The peak never falls, so it can come from a spot run earlier.
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;  // process-wide so far
  // The count is for one iteration; the flag makes the library multiply it by the iterations
  // before dividing by time. 1,000 nodes over 10 iterations in 2 s reads as 5,000 per second.
  state.counters["nodes_per_s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsIterationInvariantRate);
}

std::filesystem::path spot_directory() {
  if (const char* dir = std::getenv("VARNHOLT_BENCH_SPOTS")) return dir;
  // The first ".." leaves bench, the second leaves the repository. __FILE__ is the path given to
  // the compiler, so a relative one resolves against the working directory at run time.
  return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "shared" / "bench";
}

// The initializer runs during static initialization, so the benchmarks are registered before main
// starts.
const bool registered = [] {
  std::error_code ec;
  std::vector<std::filesystem::path> paths;
  // With the error code, a directory that cannot be opened yields no entries instead of throwing,
  // and nothing is registered.
  for (const auto& entry : std::filesystem::directory_iterator(spot_directory(), ec))
    if (entry.path().extension() == ".spot") paths.push_back(entry.path());
  // Directory order is unspecified; sorting keeps the benchmark order the same from run to run.
  std::sort(paths.begin(), paths.end());
  for (const auto& path : paths) {
    const std::string name = "TreeBuild/" + path.stem().string();
    benchmark::RegisterBenchmark(name.c_str(), build_tree, path, nullptr)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/parallel_depth_3").c_str(), build_tree, path, "3")
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
