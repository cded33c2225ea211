#include "session/labels.hpp"

namespace pellion_app {
namespace {

// Grid row/column r stands for kGridRanks[r], strongest first.
constexpr char kGridRanks[] = "AKQJT98765432";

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
  if (r1 == r2) return {pellion::rank_to_char(r1), pellion::rank_to_char(r1)};
  const char high = pellion::rank_to_char(r1 > r2 ? r1 : r2);
  const char low = pellion::rank_to_char(r1 > r2 ? r2 : r1);
  return {high, low, pellion::card_suit(c1) == pellion::card_suit(c2) ? 's' : 'o'};
}

}  // namespace pellion_app
