// Average strategies read from the strategy sums.

#include "solver_engine/cfr_kernels.hpp"
#include "solver_engine/discounted_cfr.hpp"

namespace pellion {

std::vector<float> DiscountedCfr::average_strategy_flat_at(std::uint64_t node) const {
  const NodeState* found = state_at(node);
  if (found == nullptr) return {};
  const NodeState& state = *found;
  const std::size_t actions = state.actions;
  const std::size_t hands = state.hands;
  if (!state.active || actions == 0 || hands == 0) return {};
  // Compressed sums are decoded into a local copy: the node keeps its 16-bit form, and
  // concurrent queries write nothing shared.
  std::vector<float> decoded;
  std::vector<float> result(actions * hands);
  cfr::average_strategy(read_strategy_sum(state, decoded), actions, hands, result.data());
  return result;
}

std::vector<float> DiscountedCfr::average_action_probabilities_at(std::uint64_t node) const {
  const std::vector<float> flat = average_strategy_flat_at(node);
  if (flat.empty()) return {};
  const NodeState& state = *state_at(node);
  const std::size_t actions = state.actions;
  const std::size_t hands = state.hands;
  // The plain mean over the seat's hand list: neither range weights nor reach weigh it.
  std::vector<float> result(actions);
  for (std::size_t a = 0; a < actions; ++a) {
    double acc = 0.0;
    for (std::size_t h = 0; h < hands; ++h) acc += static_cast<double>(flat[a * hands + h]);
    result[a] = static_cast<float>(acc / static_cast<double>(hands));
  }
  return result;
}

}  // namespace pellion
