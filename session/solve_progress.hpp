#pragma once
// What the solve thread reports back: progress records and, with the last one, the result
// snapshot the results screens walk without touching the solver. Amounts are centi-chips.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pellion_app {

struct SnapshotNodeAction {
  std::string name;         // display name ("Bet 33%")
  std::string action_type;  // type text ("bet 33%")
  float frequency = 0.0f;   // average frequency; a node's frequencies sum to 1
  std::int32_t child_index = 0;  // child node reached; 0 when the node lists fewer children
};

struct SnapshotNodeMeta {
  std::string node_type;    // "decision", "chance" or "terminal"
  std::string chance_deal;  // chance nodes: "turn", "river" (the card still to come), else ""
  std::string player;       // decision nodes: "OOP" or "IP", else ""
  std::int32_t pot = 0;
  std::int32_t invested_oop = 0;  // put in beyond the starting pot
  std::int32_t invested_ip = 0;
  std::vector<SnapshotNodeAction> actions;  // action order; empty at terminals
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
  std::vector<float> root_action_frequencies;  // sums to 1
  std::vector<SnapshotNodeMeta> tree_nodes;    // node-index order
};

struct SolveProgress {
  // 0 in "Init:", "Cancelled" and "Error: " reports; at most 0.999 while iterating; 1.0 only
  // with "Done".
  double fraction = 0.0;
  std::string status;
  std::optional<SolveSnapshot> snapshot;  // only in the last report of a solve
};

}  // namespace pellion_app
