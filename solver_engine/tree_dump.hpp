#pragma once
// Text forms of the betting tree for diagnosis. The Game's debug_* members print through these;
// write_tree_signature also takes a bare node list so two builds can be compared directly.

#include <ostream>
#include <string>
#include <vector>

#include "solver_engine/action_plan.hpp"

namespace pellion {

// "Fold" … "AllIn"; "Other" for None, Chance and unknown values.
const char* action_summary_name(ActionKind kind);
// "None" … "Chance"; "?" for unknown values.
const char* action_signature_name(ActionKind kind);
// One node's canonical line: kind, seat, street, depth, pot, amount, action count, last action.
std::string node_signature(const PlanNode& node, int depth);
// The whole signature text: rules, counts, depth and action-count histograms, the sorted node
// signatures and a stable depth-first traversal (children by kind, amount, index).
void write_tree_signature(std::ostream& out, const TreeRules& rules, const std::vector<PlanNode>& nodes);

}  // namespace pellion
