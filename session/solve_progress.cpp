/*
 * Gives the snapshot enums their texts, builds the flat result tree and formats the iteration
 * status. Nodes do not hold their actions: append_node() puts them in one shared array and notes
 * where they start, and actions_of() turns that back into a span.
 */
#include "session/solve_progress.hpp"

#include <locale>
#include <sstream>

namespace pellion_app {

std::string_view snapshot_text(SnapshotNodeType type) {
  switch (type) {
    case SnapshotNodeType::Decision: return "decision";
    case SnapshotNodeType::Chance: return "chance";
    default: return "terminal";
  }
}

std::string_view snapshot_text(SnapshotSeat seat) {
  switch (seat) {
    case SnapshotSeat::OOP: return "OOP";
    case SnapshotSeat::IP: return "IP";
    default: return "";
  }
}

std::string_view snapshot_text(SnapshotDeal deal) {
  switch (deal) {
    case SnapshotDeal::Turn: return "turn";
    case SnapshotDeal::River: return "river";
    default: return "";
  }
}

std::uint32_t SolveSnapshot::label_index(std::string_view name, std::string_view action_type) {
  for (std::size_t i = 0; i < action_labels.size(); ++i) {
    if (action_labels[i].name == name && action_labels[i].action_type == action_type) {
      return static_cast<std::uint32_t>(i);
    }
  }
  // Appending leaves earlier positions alone, so label numbers already stored in actions stay
  // valid.
  action_labels.push_back({std::string(name), std::string(action_type)});
  return static_cast<std::uint32_t>(action_labels.size() - 1);
}

void SolveSnapshot::append_node(SnapshotNodeMeta node, std::span<const SnapshotNodeAction> actions) {
  // Read before the insert: with 5 actions stored and 3 new ones, the node gets 5 and 3. The span
  // must not point into tree_actions, which the insert may reallocate.
  node.first_action = static_cast<std::uint32_t>(tree_actions.size());
  node.action_count = static_cast<std::uint32_t>(actions.size());
  tree_actions.insert(tree_actions.end(), actions.begin(), actions.end());
  tree_nodes.push_back(node);
}

std::string iteration_status(std::uint32_t iterations, float exploitability) {
  std::ostringstream figure;
  figure.imbue(std::locale::classic());
  figure << std::fixed;
  figure.precision(4);
  figure << exploitability;
  std::string text = figure.str();
  // -0.00003 prints as "-0.0000" and loses its sign; "-0.0120" has other digits and keeps it.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return "Iter " + std::to_string(iterations) + " | exploitability\u2248" + text;
}

}  // namespace pellion_app
