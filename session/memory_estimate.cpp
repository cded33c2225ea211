#include "session/memory_estimate.hpp"

#include <algorithm>
#include <vector>

#include "session/solve_inputs.hpp"
#include "session/solve_progress.hpp"
#include "session/solve_session.hpp"
#include "solver_engine/action_plan.hpp"
#include "solver_engine/card_context.hpp"
#include "solver_engine/discounted_cfr.hpp"
#include "solver_engine/game.hpp"
#include "solver_engine/node_state.hpp"

namespace pellion_app {
namespace {

using pellion::PlanNode;
using pellion::PlanNodeKind;

// Per tree node, whatever its kind, the solve holds: the solver's state slot, its chance-branch
// flag and its lock slot; a decision node also a node-state record.
constexpr std::uint64_t kSolvePerNodeBytes = sizeof(std::uint32_t) + sizeof(std::uint8_t) + sizeof(std::uint32_t);
constexpr std::uint64_t kSolvePerDecisionBytes = sizeof(pellion::NodeState);

// The solve thread's own stack pages and its allocator arena's bookkeeping.
constexpr std::uint64_t kSolveThreadBytes = 64 * 1024;

// The result snapshot describes every node and action, once: the last report shares it.
constexpr std::uint64_t kSnapshotPerNodeBytes = sizeof(SnapshotNodeMeta);
constexpr std::uint64_t kSnapshotPerActionBytes = sizeof(SnapshotNodeAction);

// The largest working array of each role that the traversal of one seat needs at one depth:
// the solver keeps one frame per depth and its arrays only grow.
struct FrameWidths {
  std::uint64_t scaled_reach = 0, child_values = 0, iso_row = 0;     // chance nodes
  std::uint64_t action_values = 0, own_strategy = 0, own_sums = 0;   // the seat's own nodes
  std::uint64_t opp_strategy = 0, opp_sums = 0, child_reach = 0;     // the opponent's nodes

  std::uint64_t floats() const {
    return scaled_reach + child_values + iso_row + action_values + own_strategy + own_sums + opp_strategy + opp_sums +
           child_reach;
  }
};

void widen(std::uint64_t& width, std::uint64_t need) { width = std::max(width, need); }

// Bytes of one scratch stack that traverses for `seat`.
std::uint64_t stack_bytes(const std::vector<PlanNode>& nodes, const std::vector<std::uint32_t>& depth,
                          int seat, std::uint64_t own_hands, std::uint64_t opp_hands) {
  std::vector<FrameWidths> frames;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const PlanNode& node = nodes[i];
    const std::uint64_t actions = node.actions.size();
    if (node.kind == PlanNodeKind::Terminal || actions == 0) continue;
    if (depth[i] >= frames.size()) frames.resize(depth[i] + 1);
    FrameWidths& f = frames[depth[i]];
    if (node.kind == PlanNodeKind::Chance) {
      widen(f.scaled_reach, opp_hands);
      widen(f.child_values, actions * own_hands);
      widen(f.iso_row, own_hands);
    } else if (pellion::seat_index(node.seat) == seat) {
      widen(f.action_values, actions * own_hands);
      widen(f.own_strategy, actions * own_hands);
      widen(f.own_sums, own_hands);
    } else if (actions > 1) {
      widen(f.opp_strategy, actions * opp_hands);
      widen(f.opp_sums, opp_hands);
      widen(f.child_reach, actions * opp_hands);
      widen(f.action_values, actions * own_hands);
    }
  }
  std::uint64_t floats = 0;
  for (const FrameWidths& f : frames) floats += f.floats();
  return floats * sizeof(float);
}

// Scratch stacks of a solve: one per traversing seat, one for the EV and best-response sweeps
// (which run for both seats), and with a worker pool one per thread for the chance branches
// it runs in parallel.
std::uint64_t scratch_bytes(const std::vector<PlanNode>& nodes, std::uint64_t oop_hands, std::uint64_t ip_hands,
                            std::uint64_t threads) {
  std::vector<std::uint32_t> depth(nodes.size(), 0);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // Children always come after their parent in the node list.
    for (const std::uint64_t child : nodes[i].children) {
      if (child > i && child < nodes.size()) depth[child] = depth[i] + 1;
    }
  }
  const std::uint64_t oop = stack_bytes(nodes, depth, 0, oop_hands, ip_hands);
  const std::uint64_t ip = stack_bytes(nodes, depth, 1, ip_hands, oop_hands);
  const std::uint64_t widest = std::max(oop, ip);
  const std::uint64_t pool_stacks = threads >= 2 ? threads : 0;
  return oop + ip + widest * (1 + pool_stacks);
}

}  // namespace

std::optional<MemoryEstimate> SolveSession::estimate_memory(const SolveConfig& config, std::string* error) {
  try {
    SolveInputs inputs;
    read_cards_and_ranges(config, inputs);
    read_money(config, inputs, InputMode::Estimate);
    read_streets(config, inputs, InputMode::Estimate);

    const pellion::CardContext cards(inputs.board, {inputs.oop_range, inputs.ip_range}, inputs.variant);
    const pellion::ActionPlan plan(inputs.rules, cards);
    const std::vector<PlanNode>& nodes = plan.nodes();

    MemoryEstimate estimate;
    // While the context is built its tables exist twice: its own and the copy it shares through
    // the artefact cache. Built partly on worker threads, the copy's memory is not reused by the
    // game and solver allocated afterwards, so the peak holds both.
    estimate.card_bytes = 2 * static_cast<std::uint64_t>(cards.approx_memory_bytes());
    estimate.node_count = nodes.size();
    estimate.oop_hands = cards.hands_[0].size();
    estimate.ip_hands = cards.hands_[1].size();

    std::uint64_t plan_bytes = nodes.capacity() * sizeof(PlanNode);
    const std::uint64_t bytes_per_entry = config.compress ? 4 : 8;
    for (const PlanNode& node : nodes) {
      plan_bytes += node.actions.capacity() * sizeof(pellion::PlanAction) +
                    node.children.capacity() * sizeof(std::uint64_t);
      if (node.kind == PlanNodeKind::Player && !node.actions.empty()) {
        ++estimate.decision_node_count;
        const std::uint64_t hands = cards.hands_[pellion::seat_index(node.seat)].size();
        estimate.solver_bytes += hands * node.actions.size() * bytes_per_entry;
      }
    }
    std::uint64_t action_count = 0;
    for (const PlanNode& node : nodes) action_count += node.actions.size();
    estimate.tree_bytes = plan_bytes + nodes.size() * (kSolvePerNodeBytes + kSnapshotPerNodeBytes) +
                          estimate.decision_node_count * kSolvePerDecisionBytes +
                          action_count * kSnapshotPerActionBytes + kSolveThreadBytes +
                          scratch_bytes(nodes, estimate.oop_hands, estimate.ip_hands,
                                        clamp_thread_count(config.thread_count));

    estimate.total_bytes = static_cast<std::uint64_t>(
        (static_cast<double>(estimate.card_bytes) + static_cast<double>(estimate.tree_bytes) +
         static_cast<double>(estimate.solver_bytes)) *
        pellion::kMemoryEstimateMargin);
    return estimate;
  } catch (const std::exception& e) {
    if (error != nullptr) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace pellion_app
