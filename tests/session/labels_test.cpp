/*
 * Pins the texts shown for hands and actions. The hand tests fix the layout of the 169-cell grid,
 * then send pockets through the labelling function and count them against that grid, so the two
 * sources of labels must agree. The action test checks a lower-case type text and a display name
 * built from the same kind, amount and pot.
 */
#include "session/labels.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using pellion::parse_card;
using pellion_app::canonical_hand_labels_169;
using pellion_app::hand_label_from_pocket;

TEST(HandLabels, GridPositions) {
  const auto labels = canonical_hand_labels_169();
  ASSERT_EQ(labels.size(), 169u);
  // A cell is row x 13 + column, with ranks running from ace (0) down to deuce (12). Suited hands
  // lie right of the diagonal and offsuit ones left of it: 32s is 11 x 13 + 12 = 155, 32o is 12 x
  // 13 + 11 = 167.
  const std::map<int, std::string> expected = {
      {0, "AA"},    {1, "AKs"},   {12, "A2s"},  {13, "AKo"}, {14, "KK"},
      {15, "KQs"},  {26, "AQo"}, {27, "KQo"},  {156, "A2o"}, {167, "32o"}, {168, "22"},
      {155, "32s"}, {84, "88"},
  };
  for (const auto& [cell, label] : expected) EXPECT_EQ(labels[cell], label) << "cell " << cell;
  // The set drops duplicates, so a size of 169 shows that the cells not listed above repeat no
  // label either.
  EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), 169u);
}

// Known class sizes: 13 pairs x 6 + 78 suited x 4 + 78 offsuit x 12 = 1326 pockets, and every
// pocket's label is a grid label.
TEST(HandLabels, EveryPocketLandsInItsClass) {
  const auto labels = canonical_hand_labels_169();
  std::map<std::string, int> count;
  for (int a = 0; a < 52; ++a) {
    // Starting at a + 1 visits each unordered pair once, 52 x 51 / 2 = 1326; the swapped call
    // checks that card order does not matter.
    for (int b = a + 1; b < 52; ++b) {
      const std::string label = hand_label_from_pocket(a, b);
      EXPECT_EQ(label, hand_label_from_pocket(b, a));
      ++count[label];
    }
  }
  ASSERT_EQ(count.size(), 169u);
  for (const auto& label : labels) {
    // Two characters mean a pair; otherwise the third tells suited from offsuit. A grid label that
    // no pocket produced would be inserted by count[label] with 0 and fail here.
    const int expected = label.size() == 2 ? 6 : (label[2] == 's' ? 4 : 12);
    EXPECT_EQ(count[label], expected) << label;
  }
}

TEST(HandLabels, FromPocket) {
  struct Case {
    const char* c1;
    const char* c2;
    const char* label;
  };
  const Case cases[] = {
      {"As", "Ks", "AKs"}, {"Ks", "As", "AKs"}, {"Th", "9c", "T9o"},
      {"7c", "7d", "77"},  {"2h", "3h", "32s"}, {"Ad", "2c", "A2o"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hand_label_from_pocket(parse_card(c.c1), parse_card(c.c2)), c.label)
        << c.c1 << c.c2;
  }
}

}  // namespace

namespace {

using pellion::ActionKind;
using pellion_app::action_display_name;
using pellion_app::action_type_text;

TEST(ActionTexts, TypeAndDisplayName) {
  struct Case {
    const char* name;
    ActionKind kind;
    std::int32_t amount;
    std::int32_t pot;
    const char* type;
    const char* display;
  };
  // Sizes are the amount as a percentage of the pot, rounded to a whole number with ties to even:
  // 125 into 1000 is 12.5 and gives 12, 135 is 13.5 and gives 14. A pot of zero or less leaves the
  // percentage out. For a chance action the amount carries the dealt card in its low byte, so
  // 0x100 reads as card 0, the 2c.
  const Case cases[] = {
      {"bet third", ActionKind::Bet, 33, 100, "bet 33%", "Bet 33%"},
      {"bet rounds up", ActionKind::Bet, 6667, 10000, "bet 67%", "Bet 67%"},
      {"raise", ActionKind::Raise, 250, 100, "raise 250%", "Raise 250%"},
      {"tiny bet", ActionKind::Bet, 1, 300, "bet 0%", "Bet 0%"},
      {"tie rounds to even", ActionKind::Bet, 125, 1000, "bet 12%", "Bet 12%"},
      {"tie rounds to even up", ActionKind::Bet, 135, 1000, "bet 14%", "Bet 14%"},
      {"bet into no pot", ActionKind::Bet, 500, 0, "bet", "Bet"},
      {"raise into negative pot", ActionKind::Raise, 500, -5, "raise", "Raise"},
      {"all-in has no size", ActionKind::AllIn, 10000, 100, "allin", "All-In"},
      {"fold", ActionKind::Fold, 0, 100, "fold", "Fold"},
      {"check", ActionKind::Check, 0, 100, "check", "Check"},
      {"call", ActionKind::Call, 50, 100, "call", "Call"},
      {"chance Qh", ActionKind::Chance, 42, 100, "chance", "Qh"},
      {"chance low byte", ActionKind::Chance, 0x100 + 0, 100, "chance", "2c"},
      {"none", ActionKind::None, 0, 100, "none", "Action"},
      {"unknown kind", static_cast<ActionKind>(9), 0, 100, "none", "Action"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(action_type_text(c.kind, c.amount, c.pot), c.type) << c.name;
    EXPECT_EQ(action_display_name(c.kind, c.amount, c.pot), c.display) << c.name;
  }
}

}  // namespace
