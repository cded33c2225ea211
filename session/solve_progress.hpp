#pragma once
// What the solve thread reports back: progress records and, with the last one, the result
// snapshot the results screens walk without touching the solver. Amounts are centi-chips.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pellion_app {

// The result tree is held once, however many readers share it, and in compact records: on a
// flop tree of a million nodes the text of every node and action would run to hundreds of
// megabytes, while a few dozen distinct action labels cover them all.

enum class SnapshotNodeType : std::uint8_t { Decision, Chance, Terminal };
enum class SnapshotSeat : std::uint8_t { None, OOP, IP };         // the seat to act
enum class SnapshotDeal : std::uint8_t { None, Turn, River };     // the card a chance node deals

// "decision", "chance", "terminal"; "OOP", "IP", ""; "turn", "river", "".
std::string_view snapshot_text(SnapshotNodeType type);
std::string_view snapshot_text(SnapshotSeat seat);
std::string_view snapshot_text(SnapshotDeal deal);

struct SnapshotActionLabel {
  std::string name;         // display name ("Bet 33%")
  std::string action_type;  // type text ("bet 33%")
};

struct SnapshotNodeAction {
  std::uint32_t label = 0;       // index into SolveSnapshot::action_labels
  // Share of the acting seat's reach at the node that takes the action; a node's frequencies
  // sum to 1 (even where no hand gets there, and at chance nodes).
  float frequency = 0.0f;
  std::int32_t child_index = 0;  // child node reached; 0 when the node lists fewer children
};

struct SnapshotNodeMeta {
  SnapshotNodeType node_type = SnapshotNodeType::Terminal;
  SnapshotDeal chance_deal = SnapshotDeal::None;
  SnapshotSeat player = SnapshotSeat::None;
  std::int32_t pot = 0;
  std::int32_t invested_oop = 0;  // put in beyond the starting pot
  std::int32_t invested_ip = 0;
  // The node's actions in action order: SolveSnapshot::tree_actions[first_action, +action_count).
  std::uint32_t first_action = 0;
  std::uint32_t action_count = 0;  // 0 at terminals
};

// A failed solve fills only what it had reached: a cancelled one board, pot and stack; one
// that fails before the utility model is read only the board.
struct SolveSnapshot {
  bool ok = false;                  // finished and published
  std::string error;                // "", "Cancelled", the failure's message or "Unknown error"
  std::string board;                // the request's board text, unchanged
  std::int32_t starting_pot = 0;
  std::int32_t effective_stack = 0; // after the ICM default
  std::uint32_t iterations = 0;
  float exploitability = 0.0f;      // last measured, 0 if never
  float ev_oop = 0.0f;              // root EV under the average strategy
  float ev_ip = 0.0f;
  std::vector<std::string> root_action_names;
  std::vector<std::string> root_action_types;
  std::vector<float> root_action_frequencies;  // the root node's action frequencies; sums to 1
  std::vector<SnapshotNodeMeta> tree_nodes;      // node-index order
  std::vector<SnapshotNodeAction> tree_actions;  // every node's actions, node after node
  std::vector<SnapshotActionLabel> action_labels;

  std::span<const SnapshotNodeAction> actions_of(const SnapshotNodeMeta& node) const {
    return std::span<const SnapshotNodeAction>(tree_actions).subspan(node.first_action, node.action_count);
  }
  const SnapshotActionLabel& label_of(const SnapshotNodeAction& action) const { return action_labels[action.label]; }
  // The index of the label with this text, appended when there is none yet (a linear search:
  // for hand-made trees; the solve keeps its own index).
  std::uint32_t label_index(std::string_view name, std::string_view action_type);
  // Appends `node` with these actions at the end of the tree (its first_action and
  // action_count are set here).
  void append_node(SnapshotNodeMeta node, std::span<const SnapshotNodeAction> actions);
};

// The status of a finished iteration: "Iter " + n + " | exploitability≈" + the last measured
// exploitability (hundredths of a chip) in fixed notation with four decimals. A value that
// rounds to zero reads "0.0000": a re-solve can end a hair below zero, and "-0.0000" claims a
// sign the figure does not have.
std::string iteration_status(std::uint32_t iterations, float exploitability);

struct SolveProgress {
  // 0 in "Init:", "Cancelled" and "Error: " reports; at most 0.999 while iterating; 1.0 only
  // with "Done".
  double fraction = 0.0;
  std::string status;
  // Only in the last report of a solve. Shared and immutable, so whoever keeps it holds the
  // one copy the session built.
  std::shared_ptr<const SolveSnapshot> snapshot;
};

}  // namespace pellion_app
