#pragma once
// The session's two small vocabularies: the 169 starting-hand labels of the 13 x 13 grid
// ("AA", "AKs", "AKo") and the texts of a tree action, a lower-case type ("bet 33%") that the
// interface matches and colours by, and a display name ("Bet 33%").

#include <cstdint>
#include <string>
#include <vector>

#include "solver_engine/action_plan.hpp"
#include "solver_engine/cards.hpp"

namespace pellion_app {

// Grid order: row-major over "AKQJT98765432"; the diagonal holds the pairs, cells above it
// (row < column) the suited hands with the row's rank first, cells below the offsuit ones with
// the column's rank first. Cell 0 "AA", 1 "AKs", 13 "AKo", 168 "22".
std::vector<std::string> canonical_hand_labels_169();
// The grid label of a pocket's class; the two cards in either order.
std::string hand_label_from_pocket(pellion::Card c1, pellion::Card c2);
inline std::string hand_label_from_pocket(pellion::Pocket pocket) {
  return hand_label_from_pocket(pocket.first, pocket.second);
}

// Bet and raise sizes are written as a whole percentage of `pot` (same unit as `amount`);
// with pot < 1 they carry no size. An all-in never carries one.
// Type: "fold", "check", "call", "bet 33%", "raise 250%", "bet", "raise", "allin", "chance",
// "none".
std::string action_type_text(pellion::ActionKind kind, std::int32_t amount, std::int32_t pot);
// Display: "Fold", "Check", "Call", "Bet 33%", "Raise 250%", "Bet", "Raise", "All-In", the
// dealt card ("Qh") for a chance action, "Action" otherwise.
std::string action_display_name(pellion::ActionKind kind, std::int32_t amount, std::int32_t pot);

}  // namespace pellion_app
