// Tree diagnostics: console summaries and a canonical text signature of the whole tree, for
// comparing tree builds. Nothing in the system calls them.

#include "solver_engine/tree_dump.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <queue>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "solver_engine/game.hpp"

namespace pellion {

namespace {

constexpr const char* kTurnWalkBanner = "=== Turn root after flop bet-call ===";
constexpr const char* kTurnWalkEnd = "=== End turn root ===";
constexpr const char* kSignatureBanner = "=== TREE SIGNATURE ===";

bool is_wager(ActionKind kind) {
  return kind == ActionKind::Bet || kind == ActionKind::Raise || kind == ActionKind::AllIn;
}

// The fraction is the wager's amount over reference_pot: 50 into 100 prints 0.5000. Other kinds of
// action, and a pot below 1 that could not be divided by, print 0.0000.
void print_action_line(std::size_t position, const PlanAction& action, std::int64_t reference_pot) {
  const double fraction =
      is_wager(action.kind) && reference_pot >= 1 ? static_cast<double>(action.amount) / static_cast<double>(reference_pot) : 0.0;
  std::printf("  action[%zu]: kind=%s amount=%d pot_frac=%.4f\n", position, action_summary_name(action.kind),
              action.amount, fraction);
}

// actions[k] and children[k] describe the same edge, so only the positions present in both lists
// can be followed.
std::size_t linked_children(const PlanNode& node) { return std::min(node.actions.size(), node.children.size()); }

}  // namespace

const char* action_summary_name(ActionKind kind) {
  switch (kind) {
    case ActionKind::Fold: return "Fold";
    case ActionKind::Check: return "Check";
    case ActionKind::Call: return "Call";
    case ActionKind::Bet: return "Bet";
    case ActionKind::Raise: return "Raise";
    case ActionKind::AllIn: return "AllIn";
    default: return "Other";
  }
}

// The table is indexed by the enum's numeric value, so its order has to follow ActionKind. A value
// past the end, including a negative one turned huge by the cast, gives "?".
const char* action_signature_name(ActionKind kind) {
  static constexpr const char* kNames[] = {"None", "Fold", "Check", "Call", "Bet", "Raise", "AllIn", "Chance"};
  const auto k = static_cast<std::size_t>(kind);
  return k < std::size(kNames) ? kNames[k] : "?";
}

// Describes a node without its own index or its children's, so two builds that merely number their
// nodes differently produce the same text. The chance factor depends on the dealt cards alone and
// is written for every kind of node: 45 with no turn card, 44 with a turn but no river, 0 with
// both.
std::string node_signature(const PlanNode& node, int depth) {
  static constexpr char kKinds[] = "PCT";
  static constexpr char kStreets[] = "FTR";
  const auto kind = static_cast<std::size_t>(node.kind);
  const auto street = static_cast<std::size_t>(node.street);
  const auto seat_name = [](Seat seat) {
    switch (static_cast<int>(seat)) {
      case 0: return "OOP";
      case 1: return "IP";
      default: return "?";
    }
  };
  // Fixed hold'em figures whatever the variant: the signature compares tree shapes, not weights.
  const int chance_factor = node.turn == kNoCard ? 45 : (node.river == kNoCard ? 44 : 0);
  std::string text = "type=";
  text += kind < 3 ? kKinds[kind] : '?';
  text += " seat=";
  text += seat_name(node.seat);
  text += " street=";
  text += street < 3 ? kStreets[street] : '?';
  text += " depth=" + std::to_string(depth) + " pot=" + std::to_string(node.pot) + " amt=" +
          std::to_string(node.amount) + " acts=" + std::to_string(node.actions.size()) + " last=" +
          action_signature_name(node.last_action) + " last_actor=" + seat_name(node.last_actor) +
          " chance_factor=" + std::to_string(chance_factor);
  return text;
}

// Writes the rules, the counts, two histograms, the sorted signatures and finally a depth-first
// walk. The sections before the walk hold no node indices; the walk prints idx= and so also
// reflects how the nodes are numbered.
void write_tree_signature(std::ostream& out, const TreeRules& rules, const std::vector<PlanNode>& nodes) {
  const std::size_t n = nodes.size();
  out << kSignatureBanner << '\n';
  out << "starting_pot=" << rules.starting_pot << " effective_stack=" << rules.effective_stack
      << " rake_rate=" << rules.rake_rate << " rake_cap=" << rules.rake_cap << '\n';
  out << "node_count=" << n << '\n';
  if (n == 0) {
    out << "(empty plan)\n=== END TREE SIGNATURE ===\n";
    return;
  }

  // Distance from node 0 in edges, filled in breadth first. -1 doubles as the mark for a node not
  // reached yet, and nodes that cannot be reached keep it in the output.
  std::vector<int> depth(n, -1);
  std::queue<std::size_t> frontier;
  depth[0] = 0;
  frontier.push(0);
  while (!frontier.empty()) {
    const std::size_t i = frontier.front();
    frontier.pop();
    for (std::size_t k = 0; k < linked_children(nodes[i]); ++k) {
      const std::uint64_t child = nodes[i].children[k];
      // Skips links that point outside the plan and nodes already given a depth. A node with
      // several parents therefore keeps its shortest distance and is queued once, which also ends
      // the search if links form a cycle.
      if (child >= n || depth[child] != -1) continue;
      depth[child] = depth[i] + 1;
      frontier.push(child);
    }
  }

  std::size_t counts[3] = {0, 0, 0};
  std::map<int, std::size_t> depth_histogram;
  std::map<std::string, std::size_t> action_histogram;  // std::string orders by bytes
  std::vector<std::string> signatures;
  signatures.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const PlanNode& node = nodes[i];
    const auto kind = static_cast<std::size_t>(node.kind);
    // A node of unknown kind is left out of these three totals, but still enters both histograms
    // and the signature list.
    if (kind < 3) ++counts[kind];
    ++depth_histogram[depth[i]];
    // The key joins the kind letter and the number of actions, so a player node with three actions
    // counts under "P:3". Keys sort as text, which puts "P:10" before "P:2".
    std::string key(1, kind < 3 ? "PCT"[kind] : '?');
    key += ':';
    key += std::to_string(node.actions.size());
    ++action_histogram[key];
    signatures.push_back(node_signature(node, depth[i]));
  }
  out << "counts.player=" << counts[0] << " counts.chance=" << counts[1] << " counts.terminal=" << counts[2] << '\n';
  out << "\n=== DEPTH HISTOGRAM ===\n";
  for (const auto& [d, count] : depth_histogram) out << "depth=" << d << " count=" << count << '\n';
  out << "\n=== ACTION COUNT HISTOGRAM (by actor) ===\n";
  for (const auto& [key, count] : action_histogram) out << key << " count=" << count << '\n';
  out << "\n=== NODE SIGNATURE MULTISET (sorted) ===\n";
  // Sorts a copy because the walk below still looks signatures up by node index.
  std::vector<std::string> sorted = signatures;
  std::sort(sorted.begin(), sorted.end());
  for (const std::string& s : sorted) out << s << '\n';

  out << "\n=== STABLE DFS TRAVERSAL ===\n";
  std::vector<bool> printed(n, false);
  // An explicit stack keeps deep trees off the call stack. Each entry carries the action path that
  // led to it, so the path can be printed when the node is popped.
  std::vector<std::pair<std::uint64_t, std::string>> stack{{0, "root"}};
  while (!stack.empty()) {
    auto [index, path] = std::move(stack.back());
    stack.pop_back();
    // A node linked from several places is printed once, under the first path popped. Nodes that
    // cannot be reached from node 0 do not appear in this section at all.
    if (index >= n || printed[index]) continue;
    printed[index] = true;
    out << "idx=" << index << ' ' << path << ' ' << signatures[index] << '\n';
    const PlanNode& node = nodes[index];
    std::vector<std::tuple<ActionKind, std::int32_t, std::uint64_t>> edges;
    for (std::size_t k = 0; k < linked_children(node); ++k)
      edges.emplace_back(node.actions[k].kind, node.actions[k].amount, node.children[k]);
    // Orders edges by kind, then amount, so the order in which a build stored its actions does not
    // matter. The child index only decides between edges equal in both.
    std::sort(edges.begin(), edges.end());
    // The stack returns the last entry first, so edges go on in reverse. With Check, Bet 50 and
    // Bet 100, Bet 100 is pushed first and Check last, and Check's subtree is printed first.
    for (auto it = edges.rbegin(); it != edges.rend(); ++it) {
      const auto& [kind, amount, child] = *it;
      std::string step = path;
      step += " -> ";
      step += action_signature_name(kind);
      // Compares enum order: Bet and every kind after it show their amount, giving steps such as
      // "root -> Check -> Bet(50)".
      if (kind >= ActionKind::Bet) {
        step += '(';
        step += std::to_string(amount);
        step += ')';
      }
      stack.emplace_back(child, std::move(step));
    }
  }
  out << "=== END TREE SIGNATURE ===\n";
}

void Game::debug_print_root_summary() const {
  std::printf("=== Root summary ===\n");
  std::printf("starting_pot=%d, effective_stack=%d\n", rules_.starting_pot, rules_.effective_stack);
  std::printf("rake_rate=%.4f, rake_cap=%.2f\n", rules_.rake_rate, rules_.rake_cap);
  if (node_count() == 0) return;
  const PlanNode& root = node(0);
  std::printf("root.street=%d, root.seat=%d, actions=%zu\n", static_cast<int>(root.street),
              static_cast<int>(root.seat), root.actions.size());
  for (std::size_t i = 0; i < root.actions.size(); ++i) print_action_line(i, root.actions[i], rules_.starting_pot);
}

void Game::debug_print_flop_line(std::size_t /*node*/) const {}

// Follows one line only: the root's first wager, the first Call after it, then the first child of
// the chance node reached. Each child index is checked against the node count before it is used,
// and the first step that fails prints its reason and ends the walk.
void Game::debug_print_turn_root_after_bet_call() const {
  const std::size_t n = node_count();
  // Returns nothing, so callers can write "return fail(...)" from this void function. A null
  // message prints only the banner and the general sentence.
  const auto fail = [](const char* message) {
    if (message != nullptr) std::printf("%s", message);
    std::printf("%s\nCould not locate a turn root after a simple flop bet-call line.\n", kTurnWalkBanner);
  };
  if (n == 0) {
    std::printf("%s\nPlan is empty; no nodes available.\n", kTurnWalkBanner);
    return;
  }
  const PlanNode& root = node(0);
  if (root.actions.empty()) return fail(nullptr);

  const auto wager = std::find_if(root.actions.begin(), root.actions.end(),
                                  [](const PlanAction& a) { return is_wager(a.kind); });
  // With no wager found this equals actions.size(); the test below rejects that case before the
  // position is used as an index.
  const auto wager_pos = static_cast<std::size_t>(wager - root.actions.begin());
  if (wager == root.actions.end() || wager_pos >= root.children.size())
    return fail("No wager action found at flop root or invalid child index.\n");
  const std::uint64_t bet_index = root.children[wager_pos];
  char line[160];
  if (bet_index >= n) {
    std::snprintf(line, sizeof line, "Bet child index %zu out of range (node_count=%zu).\n",
                  static_cast<std::size_t>(bet_index), n);
    return fail(line);
  }
  const PlanNode& bet = node(bet_index);
  // The number after actor= is the node's kind, not a seat; the seat has its own field. This line
  // comes out before the banner, which is printed once the walk has succeeded or failed.
  std::printf("Bet node: index=%zu street=%d seat=%d actor=%d actions=%zu\n", static_cast<std::size_t>(bet_index),
              static_cast<int>(bet.street), static_cast<int>(bet.seat), static_cast<int>(bet.kind), bet.actions.size());

  const auto call = std::find_if(bet.actions.begin(), bet.actions.end(),
                                 [](const PlanAction& a) { return a.kind == ActionKind::Call; });
  const auto call_pos = static_cast<std::size_t>(call - bet.actions.begin());
  if (call == bet.actions.end() || call_pos >= bet.children.size())
    return fail("No Call action found after bet, or invalid call child index.\n");
  const std::uint64_t call_index = bet.children[call_pos];
  if (call_index >= n) {
    std::snprintf(line, sizeof line, "Call child index %zu out of range (node_count=%zu).\n",
                  static_cast<std::size_t>(call_index), n);
    return fail(line);
  }
  const PlanNode& called = node(call_index);
  std::printf("Call node: index=%zu street=%d seat=%d actor=%d actions=%zu\n", static_cast<std::size_t>(call_index),
              static_cast<int>(called.street), static_cast<int>(called.seat), static_cast<int>(called.kind),
              called.actions.size());

  // A call that leads anywhere other than a chance node has no turn card to follow, so the walk
  // stops here.
  if (called.kind != PlanNodeKind::Chance || called.children.empty()) {
    std::snprintf(line, sizeof line, "Call node is not a chance node with children; actor=%d children=%zu.\n",
                  static_cast<int>(called.kind), called.children.size());
    return fail(line);
  }
  // Only the first child is looked at, so the summary shows a single turn card.
  const std::uint64_t turn_index = called.children.front();
  if (turn_index >= n) {
    std::snprintf(line, sizeof line, "Turn-root child index %zu out of range (node_count=%zu).\n",
                  static_cast<std::size_t>(turn_index), n);
    return fail(line);
  }
  const PlanNode& turn_root = node(turn_index);
  if (turn_root.street != BoardStreet::Turn) {
    std::snprintf(line, sizeof line, "Turn-root candidate street is not Turn: street=%d.\n",
                  static_cast<int>(turn_root.street));
    return fail(line);
  }

  std::printf("%s\n", kTurnWalkBanner);
  std::printf("starting_pot=%d, effective_stack=%d\n", rules_.starting_pot, rules_.effective_stack);
  std::printf("turn_root.index=%zu street=%d seat=%d amount=%d pot=%d\n", static_cast<std::size_t>(turn_index),
              static_cast<int>(turn_root.street), static_cast<int>(turn_root.seat), turn_root.amount, turn_root.pot);
  std::printf("turn_card=%d river_card=%d\n", static_cast<int>(turn_root.turn), static_cast<int>(turn_root.river));
  // Fractions here are taken of the pot at the turn root, whereas the root summary uses the
  // starting pot.
  for (std::size_t i = 0; i < turn_root.actions.size(); ++i) print_action_line(i, turn_root.actions[i], turn_root.pot);
  std::printf("%s\n", kTurnWalkEnd);
}

void Game::debug_dump_tree_signature(const char* path) const {
  std::ofstream out;
  if (path != nullptr) out.open(path, std::ios::out | std::ios::trunc);
  // The null test is needed beside !out because a stream that was never opened still reports no
  // error. An existing file at the path is replaced.
  if (path == nullptr || !out) {
    std::printf("debug_dump_tree_signature: cannot open '%s' for writing\n", path != nullptr ? path : "(null)");
    return;
  }
  write_tree_signature(out, rules_, nodes());
}

}  // namespace pellion
