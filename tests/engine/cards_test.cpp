/*
 * Pins how card codes, card text and pocket indexes convert into one another, and which exception
 * and message bad input produces. A code is 4 * rank + suit, with ranks 0 to 12 from deuce to ace
 * and suits 0 to 3 in the order c, d, h, s. Unordered pairs of codes are numbered without gaps.
 * Error cases are closures in one table, so a single loop checks both type and message.
 */
#include "solver_engine/cards.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace pellion {
namespace {

TEST(Cards, RankAndSuitCharacters) {
  // Letters are accepted in either case; the ten is 8 because ranks count from the deuce at 0.
  for (char c : {'t', 'T'}) EXPECT_EQ(rank_from_char(c), 8);
  for (char c : {'a', 'A'}) EXPECT_EQ(rank_from_char(c), 12);
  EXPECT_EQ(rank_from_char('2'), 0);
  EXPECT_EQ(suit_from_char('S'), 3);
  EXPECT_EQ(rank_to_char(12), 'A');
  EXPECT_EQ(suit_to_char(0), 'c');
}

TEST(Cards, CardText) {
  EXPECT_EQ(card_to_text(0), "2c");
  EXPECT_EQ(card_to_text(51), "As");
  // Ah is 4 * 12 + 2 = 50, and Tc below is 4 * 8 + 0 = 32.
  EXPECT_EQ(parse_card("aH"), 50);
  EXPECT_EQ(parse_card("Tc"), 32);
  // The higher code is printed first although the lower one is passed first.
  EXPECT_EQ(pocket_to_text(48, 51), "AsAc");
  EXPECT_EQ(pocket_to_text(0, 51), "As2c");
}

TEST(Cards, FlopKeepsTextOrder) {
  // The codes are 50, 45 and 0, so sorting them upwards would break the match. Spaces, tabs and
  // newlines are skipped.
  const auto expected = std::array<Card, 3>{parse_card("Ah"), parse_card("Kd"), parse_card("2c")};
  for (const char* text : {"Ah Kd 2c", "AhKd2c", " ahkD2C\t\n"}) EXPECT_EQ(parse_flop(text), expected) << text;
  EXPECT_EQ(parse_flop("4h3d2c"), (std::array<Card, 3>{parse_card("4h"), parse_card("3d"), parse_card("2c")}));
}

TEST(Cards, PocketIndexRoundTripsOverAllPockets) {
  // Pairs are ordered by lower card, then by higher: card 0 takes indexes 0 to 50 with its 51
  // partners, and card 1 starts at 51.
  EXPECT_EQ(pocket_index(0, 1), 0u);
  EXPECT_EQ(pocket_index(0, 51), 50u);
  EXPECT_EQ(pocket_index(1, 2), 51u);
  EXPECT_EQ(pocket_index(50, 51), 1325u);
  std::size_t expected = 0;
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b, ++expected) {
      ASSERT_EQ(pocket_index(a, b), expected);
      const auto [x, y] = index_to_pocket(expected);
      ASSERT_EQ(x, a);
      ASSERT_EQ(y, b);
    }
  // The loops visit 52 * 51 / 2 = 1326 pairs, so the indexes fill the whole range with no gap or
  // overlap.
  EXPECT_EQ(expected, kNumPockets);
}

struct ErrorCase {
  const char* name;
  std::function<void()> call;
  bool out_of_range;  // else invalid_argument
  const char* message;
};

TEST(Cards, ErrorsCarryTheirExactTypeAndMessage) {
  // Some rows fix the order of checks: a bad rank is reported before a bad suit, and "10" fails on
  // its first character. parse_card does not trim, so "Ah " counts as three characters. The
  // negative char covers platforms where char is signed.
  const ErrorCase cases[] = {
      {"rank 1", [] { rank_from_char('1'); }, false, "Invalid rank character"},
      {"rank 0", [] { rank_from_char('0'); }, false, "Invalid rank character"},
      {"rank X", [] { rank_from_char('X'); }, false, "Invalid rank character"},
      {"negative char", [] { rank_from_char(static_cast<char>(-61)); }, false, "Invalid rank character"},
      {"suit x", [] { suit_from_char('x'); }, false, "Invalid suit character"},
      {"rank 13", [] { rank_to_char(13); }, true, "Rank is out of range"},
      {"suit 4", [] { suit_to_char(4); }, true, "Suit is out of range"},
      {"code 52", [] { ensure_valid_card(52); }, true, "Card code must be in [0, 52)"},
      {"card text 52", [] { card_to_text(52); }, true, "Card code must be in [0, 52)"},
      {"token of three", [] { parse_card("Ah "); }, false, "Card token must consist of two characters"},
      {"ten as 10", [] { parse_card("10"); }, false, "Invalid rank character"},
      {"both wrong reports rank", [] { parse_card("xx"); }, false, "Invalid rank character"},
      {"bad suit", [] { parse_card("Ax"); }, false, "Invalid suit character"},
      {"flop duplicate", [] { parse_flop("AhAh2c"); }, false, "Flop cards must be unique"},
      {"flop short", [] { parse_flop("AhKd"); }, false, "Flop string must contain exactly three cards"},
      {"flop long", [] { parse_flop("AhKd2c3c"); }, false, "Flop string must contain exactly three cards"},
      {"pocket equal", [] { pocket_to_text(3, 3); }, false, "Pocket cannot contain duplicate cards"},
      {"pocket code", [] { pocket_to_text(52, 3); }, true, "Card code must be in [0, 52)"},
      {"pocket index", [] { index_to_pocket(1326); }, true, "Pocket index is out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.call();
      // Reached only when the call returns normally, which would otherwise pass unnoticed.
      ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& e) {
      // Neither exception type derives from the other, so the handler that runs identifies the
      // type, and this compares it with the expected one.
      EXPECT_TRUE(c.out_of_range);
      EXPECT_STREQ(e.what(), c.message);
    } catch (const std::invalid_argument& e) {
      EXPECT_FALSE(c.out_of_range);
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace pellion
