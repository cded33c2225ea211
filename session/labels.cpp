/*
 * Writes the texts for starting hands and tree actions. The hand functions share one convention,
 * higher rank first and then "s" or "o", so a pocket's label matches a grid cell's text exactly.
 * The two action functions switch over the same kinds and share percent_text for sizes, so type
 * and display name show the same number.
 */
#include "session/labels.hpp"

#include <sstream>

namespace pellion_app {
namespace {

// Grid row/column r stands for kGridRanks[r], strongest first.
constexpr char kGridRanks[] = "AKQJT98765432";

// Whole percent, rounded as a fixed-point stream rounds: 33.33 -> "33", 66.67 -> "67".
std::string percent_text(std::int32_t amount, std::int32_t pot) {
  // The classic locale keeps digit grouping out, so 1000 percent is never written "1,000%".
  // Callers check pot >= 1 first, which rules out a division by zero.
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out.setf(std::ios::fixed);
  out.precision(0);
  out << static_cast<double>(amount) / static_cast<double>(pot) * 100.0 << '%';
  return out.str();
}

}  // namespace

std::vector<std::string> canonical_hand_labels_169() {
  std::vector<std::string> labels;
  labels.reserve(169);
  for (int row = 0; row < 13; ++row) {
    for (int col = 0; col < 13; ++col) {
      std::string label;
      if (row == col) {
        label = {kGridRanks[row], kGridRanks[row]};
      } else if (row < col) {
        label = {kGridRanks[row], kGridRanks[col], 's'};
      } else {
        // Below the diagonal the column index is the smaller one and so the stronger rank: row 1,
        // column 0 gives "AKo".
        label = {kGridRanks[col], kGridRanks[row], 'o'};
      }
      labels.push_back(std::move(label));
    }
  }
  return labels;
}

std::string hand_label_from_pocket(pellion::Card c1, pellion::Card c2) {
  const int r1 = pellion::card_rank(c1);
  const int r2 = pellion::card_rank(c2);
  // Pairs leave early because they take no suffix.
  if (r1 == r2) return {pellion::rank_to_char(r1), pellion::rank_to_char(r1)};
  const char high = pellion::rank_to_char(r1 > r2 ? r1 : r2);
  const char low = pellion::rank_to_char(r1 > r2 ? r2 : r1);
  return {high, low, pellion::card_suit(c1) == pellion::card_suit(c2) ? 's' : 'o'};
}

std::string action_type_text(pellion::ActionKind kind, std::int32_t amount, std::int32_t pot) {
  using pellion::ActionKind;
  switch (kind) {
    case ActionKind::Fold: return "fold";
    case ActionKind::Check: return "check";
    case ActionKind::Call: return "call";
    case ActionKind::Bet: return pot >= 1 ? "bet " + percent_text(amount, pot) : "bet";
    // An amount of 50 into a pot of 20 reads "raise 250%".
    case ActionKind::Raise: return pot >= 1 ? "raise " + percent_text(amount, pot) : "raise";
    case ActionKind::AllIn: return "allin";
    case ActionKind::Chance: return "chance";
    default: return "none";
  }
}

std::string action_display_name(pellion::ActionKind kind, std::int32_t amount, std::int32_t pot) {
  using pellion::ActionKind;
  switch (kind) {
    case ActionKind::Fold: return "Fold";
    case ActionKind::Check: return "Check";
    case ActionKind::Call: return "Call";
    case ActionKind::AllIn: return "All-In";
    // For a chance action the low byte of amount holds the dealt card's code, and pot is not used.
    case ActionKind::Chance: return pellion::card_to_text(amount & 0xff);
    case ActionKind::Bet: return pot >= 1 ? "Bet " + percent_text(amount, pot) : "Bet";
    case ActionKind::Raise: return pot >= 1 ? "Raise " + percent_text(amount, pot) : "Raise";
    default: return "Action";
  }
}

}  // namespace pellion_app
