/*
 * Drives the variant and range parsers through tables of text. The variant parser reports no
 * errors: text it does not know becomes Holdem. The range parser has two routes, a percent
 * shortcut that gives all pockets one weight and the range grammar for other text. Shortcut
 * results go through one uniform-weight helper, while grammar results are compared with a direct
 * call of the grammar.
 */
#include "session/inputs.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "support/expect_throw.hpp"

namespace {

using pellion::PokerVariant;
using pellion_app::parse_poker_variant;
using pellion_app::parse_range_profile;

// Case and surrounding whitespace, including \r, \f and \v, do not matter, but inner characters
// do: "6 +" and "short-deck" match no spelling and fall back to Holdem.
TEST(ParsePokerVariant, ShortDeckSpellingsAndEverythingElse) {
  struct Case {
    const char* text;
    PokerVariant expected;
  };
  const Case cases[] = {
      {"holdem", PokerVariant::Holdem},          {"", PokerVariant::Holdem},
      {"6+", PokerVariant::ShortDeck},           {"6plus", PokerVariant::ShortDeck},
      {"shortdeck", PokerVariant::ShortDeck},    {"short_deck", PokerVariant::ShortDeck},
      {"  ShortDeck \t", PokerVariant::ShortDeck}, {"6PLUS", PokerVariant::ShortDeck},
      {"\r\n6+\f\v", PokerVariant::ShortDeck},   {"short deck", PokerVariant::Holdem},
      {"36", PokerVariant::Holdem},              {"6 +", PokerVariant::Holdem},
      {"short-deck", PokerVariant::Holdem},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_poker_variant(c.text), c.expected) << "text '" << c.text << "'";
  }
}

// Every one of the 1326 pockets carries the same weight.
void expect_uniform(const pellion::RangeProfile& profile, float weight, const std::string& text) {
  // The comparison is exact, with no tolerance. A failed ASSERT leaves only this helper, so one
  // bad profile reports one pocket instead of 1326 and the calling test goes on.
  for (std::size_t k = 0; k < pellion::kNumPockets; ++k) {
    ASSERT_EQ(profile.weights()[k], weight) << text << " pocket " << k;
  }
}

TEST(ParseRangeProfile, PercentShortcutWeighsEveryPocketAlike) {
  struct Case {
    const char* text;
    float weight;
  };
  // The number is read up to where it stops making sense: "12.5.3%" counts as 12.5 and gives
  // 0.125. A missing leading digit or extra zeros are accepted, so ".5%" is half a percent, 0.005.
  const Case cases[] = {
      {"50%", 0.5f},  {"  100%  ", 1.0f}, {"100.0%", 1.0f}, {"0%", 0.0f},
      {"25%", 0.25f}, {"12.5.3%", 0.125f}, {".5%", 0.005f},  {"007%", 0.07f},
  };
  for (const Case& c : cases) expect_uniform(parse_range_profile(c.text), c.weight, c.text);
  EXPECT_TRUE(parse_range_profile("0%").empty());
}

// The application runs under the user's locale: "12.5%" must stay 12.5 % where the decimal point is
// a comma. Skipped where no such locale is installed.
TEST(ParseRangeProfile, PercentShortcutIgnoresTheDecimalCommaOfTheLocale) {
  // setlocale returns a pointer to storage that later calls may overwrite, so the name is copied
  // before switching.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  bool switched = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "pl_PL.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      switched = true;
      break;
    }
  if (!switched) GTEST_SKIP() << "no comma-decimal locale installed";
  const pellion::RangeProfile profile = parse_range_profile("12.5%");
  // The numeric locale is process-wide, so it is put back as soon as the parse returns, before the
  // result is checked.
  std::setlocale(LC_NUMERIC, previous.c_str());
  expect_uniform(profile, 0.125f, "12.5%");
}

// "150%" is a well-formed shortcut that fails on its weight of 1.5, while dots without a digit
// fail as a number. The message quotes the trimmed text: " ..% " is reported as '..%'.
TEST(ParseRangeProfile, PercentShortcutErrors) {
  EXPECT_THROW_MSG(parse_range_profile("150%"), std::invalid_argument,
                   "Weight must be within [0, 1]");
  EXPECT_THROW_MSG(parse_range_profile(".%"), std::invalid_argument,
                   "Invalid percent range '.%' (expected like '50%')");
  EXPECT_THROW_MSG(parse_range_profile(" ..% "), std::invalid_argument,
                   "Invalid percent range '..%' (expected like '50%')");
}

TEST(ParseRangeProfile, OtherTextGoesToTheRangeGrammar) {
  struct Case {
    const char* name;
    const char* text;
  };
  // Not shortcuts: each must answer exactly as the range grammar does.
  const Case cases[] = {
      {"lone percent", "%"},          {"list with percent", "50%,AA"},
      {"percent not last", "5%0%"},   {"letters", "KK,65s"},
      {"spaced grammar", " QQ+ , AKs "}, {"weighted", "AA:0.5"},
  };
  for (const Case& c : cases) {
    // An empty string means the grammar accepted the text; otherwise it holds the message that the
    // parser under test must repeat.
    std::string grammar_error;
    pellion::RangeProfile expected;
    try {
      expected = pellion::RangeProfile::from_text(c.text);
    } catch (const std::invalid_argument& e) {
      grammar_error = e.what();
    }
    if (grammar_error.empty()) {
      EXPECT_EQ(parse_range_profile(c.text).weights(), expected.weights()) << c.name;
    } else {
      EXPECT_THROW_MSG(parse_range_profile(c.text), std::invalid_argument, grammar_error);
    }
  }
  // Pairs have 6 combinations, a suited hand 4.
  EXPECT_EQ(parse_range_profile("KK,65s").enumerate(0.0f).size(), 10u);
}

}  // namespace
