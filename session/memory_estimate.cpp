#include "session/memory_estimate.hpp"

#include <algorithm>
#include <vector>

#include "session/solve_inputs.hpp"
#include "session/solve_session.hpp"
#include "solver_engine/action_plan.hpp"
#include "solver_engine/card_context.hpp"
#include "solver_engine/game.hpp"
#include "solver_engine/node_state.hpp"

namespace pellion_app {
namespace {

using pellion::PlanNode;
using pellion::PlanNodeKind;

// Per tree node, whatever its kind, the solve holds: the game's value-store slot, the solver's
// node-state record, its chance-branch flag and its lock slot.
constexpr std::uint64_t kSolvePerNodeBytes = pellion::Game::kBytesPerNode + sizeof(pellion::NodeState) +
                                             sizeof(std::uint8_t) + sizeof(std::uint32_t);

// Traversal scratch: every recursion depth keeps a frame whose arrays grow to the widest node
// met at that depth (rows of actions or branches x hands). Three stacks live for the whole
// solve (one per traversing seat and one for the EV and best-response sweeps), and each frame
// holds several arrays of that width.
constexpr std::uint64_t kScratchStacks = 3;
constexpr std::uint64_t kScratchArraysPerFrame = 4;

std::uint64_t scratch_bytes(const std::vector<PlanNode>& nodes, std::uint64_t max_hands) {
  std::vector<std::uint32_t> depth(nodes.size(), 0);
  std::vector<std::uint64_t> widest;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const PlanNode& node = nodes[i];
    for (const std::uint64_t child : node.children) {
      if (child < nodes.size() && child > i) depth[child] = depth[i] + 1;
    }
    if (node.kind == PlanNodeKind::Terminal && node.children.empty()) continue;
    if (depth[i] >= widest.size()) widest.resize(depth[i] + 1, 0);
    widest[depth[i]] = std::max<std::uint64_t>(widest[depth[i]], node.actions.size() * max_hands);
  }
  std::uint64_t floats = 0;
  for (const std::uint64_t w : widest) floats += w;
  return floats * sizeof(float) * kScratchArraysPerFrame * kScratchStacks;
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
    estimate.card_bytes = cards.approx_memory_bytes();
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
    const std::uint64_t max_hands = std::max(estimate.oop_hands, estimate.ip_hands);
    estimate.tree_bytes = plan_bytes + nodes.size() * kSolvePerNodeBytes + scratch_bytes(nodes, max_hands);

    estimate.total_bytes = static_cast<std::uint64_t>(
        (static_cast<double>(estimate.card_bytes) + static_cast<double>(estimate.tree_bytes) +
         static_cast<double>(estimate.solver_bytes)) *
        1.1);
    return estimate;
  } catch (const std::exception& e) {
    if (error != nullptr) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace pellion_app
