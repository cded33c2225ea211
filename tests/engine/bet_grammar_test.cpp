/*
 * Checks how bet-size text becomes BetBlueprint values and which error a refused token gives. Two
 * parameter tables drive single tokens through parse_bet_blueprint: one compares the fields of the
 * result, the other the exception type and the whole message. The plain tests then move up to
 * comma-separated lists and the choice sets built from them, where the order of parsing decides
 * which error is reported. The last test switches the process-wide numeric locale and has to put
 * the old one back before it ends.
 */
#include "solver_engine/bet_grammar.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "support/expect_throw.hpp"

namespace pellion {
namespace {

// Stands for "no cap" in the geometric rows; infinity equals itself, so the exact comparison of
// max_pot_fraction still works.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct TokenCase {
  // Becomes the test-name suffix, so it must be unique within its table and use only letters,
  // digits and underscores.
  const char* name;
  const char* token;
  bool allow_raise;
  BetBlueprint expected;
};

class BetTokenTest : public ::testing::TestWithParam<TokenCase> {};

// Only value gets a floating-point tolerance, because a percentage is scaled on the way in ("33%"
// gives 0.33). The other fields must match exactly, including those the token does not mention,
// which take whatever the factory for that kind sets.
TEST_P(BetTokenTest, Parses) {
  const TokenCase& c = GetParam();
  const BetBlueprint got = parse_bet_blueprint(c.token, c.allow_raise);
  EXPECT_EQ(got.kind, c.expected.kind);
  EXPECT_DOUBLE_EQ(got.value, c.expected.value);
  EXPECT_EQ(got.max_pot_fraction, c.expected.max_pot_fraction);
  EXPECT_EQ(got.amount, c.expected.amount);
  EXPECT_EQ(got.raise_cap, c.expected.raise_cap);
  EXPECT_EQ(got.streets, c.expected.streets);
}

// The geometric rows show how optional parts default: "2%80e" is 2 streets capped at 0.8 of the
// pot, "%80e" leaves the street count at 0, and a bare "e" also leaves the cap infinite. "-20%"
// pins that a negative fraction passes through the parser unchanged, and "100a" that a number
// before the all-in letter has no effect on the result.
INSTANTIATE_TEST_SUITE_P(
    Forms, BetTokenTest,
    ::testing::Values(TokenCase{"pot33", "33%", false, BetBlueprint::pot(0.33)},
                      TokenCase{"pot75", "75%", false, BetBlueprint::pot(0.75)},
                      TokenCase{"pot150", "150%", false, BetBlueprint::pot(1.5)},
                      TokenCase{"pot_decimal", "12.5%", false, BetBlueprint::pot(0.125)},
                      TokenCase{"pot_trimmed", "  50% \t", false, BetBlueprint::pot(0.5)},
                      TokenCase{"pot_negative_kept", "-20%", false, BetBlueprint::pot(-0.2)},
                      TokenCase{"multiple_upper", "3X", true, BetBlueprint::prev_bet(3.0)},
                      TokenCase{"multiple_decimal", "2.5x", true, BetBlueprint::prev_bet(2.5)},
                      TokenCase{"geometric_plain", "e", false, BetBlueprint::geometric(0, kInf)},
                      TokenCase{"geometric_upper", "E", false, BetBlueprint::geometric(0, kInf)},
                      TokenCase{"geometric_streets", "2e", false, BetBlueprint::geometric(2, kInf)},
                      TokenCase{"geometric_capped", "2%80e", false, BetBlueprint::geometric(2, 0.8)},
                      TokenCase{"geometric_cap_only", "%80e", false, BetBlueprint::geometric(0, 0.8)},
                      TokenCase{"additive_bare", "50", false, BetBlueprint::additive(50, 0)},
                      TokenCase{"additive_c", "50c", false, BetBlueprint::additive(50, 0)},
                      TokenCase{"additive_upper_c", "50C", true, BetBlueprint::additive(50, 0)},
                      TokenCase{"additive_signed", "+7", false, BetBlueprint::additive(7, 0)},
                      TokenCase{"additive_capped", "50c2r", true, BetBlueprint::additive(50, 2)},
                      TokenCase{"additive_capped_upper", "50C2R", true, BetBlueprint::additive(50, 2)},
                      TokenCase{"all_in_a", "a", false, BetBlueprint::all_in()},
                      TokenCase{"all_in_upper", "A", true, BetBlueprint::all_in()},
                      TokenCase{"all_in_prefixed", "100a", false, BetBlueprint::all_in()}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
  const char* name;
  const char* token;
  bool allow_raise;
  const char* message;
  // Defaults to false, so the rows expecting std::invalid_argument can leave it out.
  bool out_of_range = false;
};

class BetTokenErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// The exception type is a macro argument and cannot be picked at run time, hence one branch for
// each type.
TEST_P(BetTokenErrorTest, ThrowsExactMessage) {
  const ErrorCase& c = GetParam();
  if (c.out_of_range)
    EXPECT_THROW_MSG(parse_bet_blueprint(c.token, c.allow_raise), std::out_of_range, c.message);
  else
    EXPECT_THROW_MSG(parse_bet_blueprint(c.token, c.allow_raise), std::invalid_argument, c.message);
}

// Several rows hold more than one clue to pin the order of checks: "xc2r" has a valid cap, yet the
// amount 'x' is reported. "5r" has no 'c', so the whole token is read as an integer and quoted in
// full. The hex dump makes invisible characters visible: '33 ' is 33 33 20, the last byte being
// the space. "1e300%" would fit in a double but is still refused, while an integer with too many
// digits raises std::out_of_range.
INSTANTIATE_TEST_SUITE_P(
    Messages, BetTokenErrorTest,
    ::testing::Values(
        ErrorCase{"empty", "   ", false, "Empty bet size token"},
        ErrorCase{"multiple_in_bet_list", "2.5x", false, "Relative raise (x) is not allowed in this context"},
        ErrorCase{"multiple_not_above_one", "1x", true, "Relative raise must exceed 1.0x"},
        ErrorCase{"geometric_zero_streets", "0e", false, "Geometric streets must be positive"},
        ErrorCase{"geometric_zero_streets_capped", "0%50e", false, "Geometric streets must be positive"},
        ErrorCase{"cap_in_bet_list", "50c2r", false, "Raise cap is only valid for raises"},
        ErrorCase{"cap_zero", "50c0r", true, "Raise cap must be positive"},
        ErrorCase{"cap_wrong_end", "50c2c", true, "Raise cap must end with 'r'"},
        ErrorCase{"amount_read_first", "xc2r", true, "Failed to parse integer from 'x'"},
        ErrorCase{"r_without_c", "5r", true, "Failed to parse integer from '5r'"},
        ErrorCase{"allin_spelled", "allin", false, "Failed to parse integer from 'allin'"},
        ErrorCase{"space_before_percent", "33 %", false, "Failed to parse floating-point number from '33 ' (hex=333320)"},
        ErrorCase{"letters_percent", "abc%", false, "Failed to parse floating-point number from 'abc' (hex=616263)"},
        ErrorCase{"comma_decimal", "0,5%", false, "Failed to parse floating-point number from '0,5' (hex=302c35)"},
        ErrorCase{"infinite", "inf%", false, "Failed to parse floating-point number from 'inf' (hex=696e66)"},
        ErrorCase{"not_a_number", "nanx", true, "Failed to parse floating-point number from 'nan' (hex=6e616e)"},
        ErrorCase{"absurdly_large", "1e300%", false,
                  "Failed to parse floating-point number from '1e300' (hex=3165333030)"},
        ErrorCase{"too_large_integer", "99999999999", false, "Integer value is out of range", true},
        ErrorCase{"too_large_cap", "5c99999999999r", true, "Integer value is out of range", true},
        ErrorCase{"decimal_integer", "2.5", false, "Failed to parse integer from '2.5'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BetGrammar, ListSkipsEmptyPiecesAndKeepsOrder) {
  EXPECT_TRUE(parse_blueprint_list("", false).empty());
  EXPECT_TRUE(parse_blueprint_list(" , ,  ,", false).empty());
  // The commas cut this into five pieces, two of them empty, which leaves three blueprints in the
  // order written.
  const auto list = parse_blueprint_list(" 75% ,33%,, a,", false);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], BetBlueprint::pot(0.75));
  EXPECT_EQ(list[1], BetBlueprint::pot(0.33));
  EXPECT_EQ(list[2], BetBlueprint::all_in());
}

// "1x" and "zz%" are both bad but give different messages, so the expected text proves that
// parsing runs left to right and ends at the first failure.
TEST(BetGrammar, ListStopsAtFirstBadToken) {
  EXPECT_THROW_MSG(parse_blueprint_list("50%, 1x, zz%", true), std::invalid_argument, "Relative raise must exceed 1.0x");
}

// Both arguments are invalid here. "1x" would complain about not exceeding 1.0x, so getting the
// other message shows that the bet text is parsed first and with raise forms disallowed.
TEST(BetGrammar, ChoiceSetReportsTheBetTextFirst) {
  EXPECT_THROW_MSG(BetChoiceSet::parse("2x", "1x"), std::invalid_argument,
                   "Relative raise (x) is not allowed in this context");
  const BetChoiceSet set = BetChoiceSet::parse("33%,75%", "2.5x,a");
  EXPECT_EQ(set.bets, (std::vector{BetBlueprint::pot(0.33), BetBlueprint::pot(0.75)}));
  EXPECT_EQ(set.raises, (std::vector{BetBlueprint::prev_bet(2.5), BetBlueprint::all_in()}));
}

// The good first token shows that the refusal covers later entries of the list as well.
TEST(BetGrammar, DonkListRefusesRaiseForms) {
  EXPECT_EQ(DonkChoiceSet::parse("50%").sizes, std::vector{BetBlueprint::pot(0.5)});
  EXPECT_THROW_MSG(DonkChoiceSet::parse("50%,3x"), std::invalid_argument,
                   "Relative raise (x) is not allowed in this context");
}

// The desktop application runs under the user's locale; the grammar must not follow it.
TEST(BetGrammar, DecimalsIgnoreTheLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied at once, because a later setlocale call may overwrite the string that the pointer
  // refers to.
  const std::string saved = previous != nullptr ? previous : "C";
  bool switched = false;
  // A name that is not installed makes setlocale return null and leaves the locale as it was, so
  // the loop can simply try the next one.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "pl_PL.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      switched = true;
      break;
    }
  // With a comma as the decimal sign, a locale-aware reader such as strtod would stop at the dot
  // and take "33.5" as 33. Both tokens must therefore be parsed before the locale is restored.
  const BetBlueprint pot = parse_bet_blueprint("33.5%", false);
  const BetBlueprint multiple = parse_bet_blueprint("2.5x", true);
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_DOUBLE_EQ(pot.value, 0.335);
  EXPECT_DOUBLE_EQ(multiple.value, 2.5);
  // Skipping returns from the test, so it comes after the expectations, which have run by then.
  if (!switched) GTEST_SKIP() << "no comma-decimal locale installed; checked under the C locale only";
}

}  // namespace
}  // namespace pellion
