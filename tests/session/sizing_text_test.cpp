/*
 * Follows sizing text on its way into a street's rules. One group of tests checks the normaliser
 * alone, which turns free text into a comma-separated canonical list or rejects a token. The next
 * sends both seats' texts through build_street_choices and checks the parsed blueprints, the donk
 * list and the context put around grammar errors. The last runs the estimate variant on the same
 * input: the rules must come out equal, while its errors arrive bare.
 */
#include "session/sizing_text.hpp"

#include <gtest/gtest.h>

#include "solver_engine/action_plan.hpp"
#include "support/expect_throw.hpp"

namespace {

using pellion::BetBlueprint;
using pellion_app::build_street_choices;
using pellion_app::build_street_choices_for_estimate;
using pellion_app::normalize_size_list;
using pellion_app::SolveStreetSizing;

// Fills the struct by position, so the order bets, raises, add_all_in, dont_donk has to match the
// declaration of SolveStreetSizing; the two adjacent bools would swap without a compile error.
SolveStreetSizing sizing(const char* bets, const char* raises, bool add_all_in = false,
                         bool dont_donk = false) {
  return SolveStreetSizing{bets, raises, add_all_in, dont_donk};
}

TEST(NormalizeSizeList, CanonicalForms) {
  struct Case {
    const char* name;
    const char* text;
    bool add_all_in;
    const char* expected;
  };
  // Only commas separate sizes, and whitespace is dropped inside a token, so "33 75" joins into
  // 3375%. A token of bare digits gets a percent sign. The flag appends "a" unless some token is a
  // lone a or A already: "33, A" stays as it is, while "5a" still gains ",a".
  const Case cases[] = {
      {"plain numbers", "33, 75", false, "33%,75%"},
      {"already canonical", "33%,75%", false, "33%,75%"},
      {"spaces inside tokens", " 2.5 x , a ", false, "2.5x,a"},
      {"space is no separator", "33 75", false, "3375%"},
      {"empty pieces", "50,,100,", false, "50%,100%"},
      {"all-in appended", "33, 75", true, "33%,75%,a"},
      {"upper-case all-in counts", "33, A", true, "33%,A"},
      {"empty with all-in", "", true, "a"},
      {"empty", "", false, ""},
      {"only separators", " , ,, ", false, ""},
      {"5a is not the lone all-in", "5a", true, "5a,a"},
      {"geometric", "1e", false, "1e"},
      {"additive", "3c", false, "3c"},
      {"dropped letters", "50 bb", false, "50%"},
      {"capped raise", "50c2r", false, "50c2r"},
      {"trailing full stop", "12.", false, "12.%"},
      {"non-ascii dropped", "33\xc2\xa0%", false, "33%"},
      {"tabs and newlines", "\t60\n,\r1.5X", false, "60%,1.5X"},
      {"lone r kept for the grammar", "r", false, "r"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(normalize_size_list(c.text, c.add_all_in), c.expected) << c.name;
  }
}

TEST(NormalizeSizeList, InvalidTokens) {
  // A percent sign with no number before it is refused, and the error quotes that one token rather
  // than the whole list.
  EXPECT_THROW_MSG(normalize_size_list("% , 50", false), std::invalid_argument,
                   "Sizing: invalid token '%'. Use numbers like '33, 75' or '33%, 75%'");
  EXPECT_THROW_MSG(normalize_size_list("50, x", false), std::invalid_argument,
                   "Sizing: invalid token 'x'");
  // The all-in flag does not rescue a bad list: the token is refused although "a" would have been
  // a valid size to append.
  EXPECT_THROW_MSG(normalize_size_list("E", true), std::invalid_argument,
                   "Sizing: invalid token 'E'");
  EXPECT_THROW_MSG(normalize_size_list("33,c", false), std::invalid_argument,
                   "Sizing: invalid token 'c'");
}

}  // namespace

namespace {

TEST(BuildStreetChoices, SizesAndDonkList) {
  pellion::StreetRules rules;
  // OOP's flag adds the all-in to both of its lists, so "33, 75" gives three bets and "2.5x" two
  // raises. IP's flag is off, so its empty bet text stays an empty list.
  build_street_choices(rules, sizing("33, 75", "2.5x", true), sizing("", "60"), "flop");
  const std::vector<BetBlueprint> oop_bets = {BetBlueprint::pot(0.33), BetBlueprint::pot(0.75),
                                              BetBlueprint::all_in()};
  EXPECT_EQ(rules.oop.bets, oop_bets);
  EXPECT_EQ(rules.oop.raises, (std::vector<BetBlueprint>{BetBlueprint::prev_bet(2.5),
                                                         BetBlueprint::all_in()}));
  ASSERT_TRUE(rules.donk.has_value());
  // Without dont_donk the donk list equals OOP's own bets, the appended all-in included.
  EXPECT_EQ(rules.donk->sizes, oop_bets);
  EXPECT_TRUE(rules.ip.bets.empty());
  EXPECT_EQ(rules.ip.raises, std::vector<BetBlueprint>{BetBlueprint::pot(0.6)});

  pellion::StreetRules no_donk;
  build_street_choices(no_donk, sizing("50", "", false, true), sizing("50", ""), "turn");
  // dont_donk yields a donk list that is present but empty, which differs from an optional without
  // a value. OOP's ordinary bets are left alone.
  ASSERT_TRUE(no_donk.donk.has_value());
  EXPECT_TRUE(no_donk.donk->sizes.empty());
  EXPECT_EQ(no_donk.oop.bets, std::vector<BetBlueprint>{BetBlueprint::pot(0.5)});

  // dont_donk is read on OOP's block only.
  pellion::StreetRules ip_flag;
  build_street_choices(ip_flag, sizing("50", ""), sizing("50", "", false, true), "turn");
  EXPECT_EQ(ip_flag.donk->sizes, std::vector<BetBlueprint>{BetBlueprint::pot(0.5)});
}

TEST(BuildStreetChoices, GrammarErrorsNameSeatStreetAndTexts) {
  struct Case {
    const char* name;
    SolveStreetSizing oop;
    SolveStreetSizing ip;
    const char* street;
    const char* message;
  };
  // A grammar error is wrapped with seat, street, the raw texts and their normalised forms. In
  // "OOP before IP" both seats are wrong and OOP's is the one reported. Normaliser errors pass
  // through without the wrapping, since there is no normalised text to show yet.
  const Case cases[] = {
      {"IP raise", sizing("50", ""), sizing("50", "1x"), "turn",
       "IP turn sizing (bet='50', raise='1x', bet_norm='50%', raise_norm='1x'): "
       "Relative raise must exceed 1.0x"},
      {"IP river although OOP is fine", sizing("33", "3x"), sizing("2x", ""), "river",
       "IP river sizing (bet='2x', raise='', bet_norm='2x', raise_norm=''): "
       "Relative raise (x) is not allowed in this context"},
      {"OOP before IP", sizing("50c2r", "", true), sizing("1x", ""), "flop",
       "OOP flop sizing (bet='50c2r', raise='', bet_norm='50c2r,a', raise_norm='a'): "
       "Raise cap is only valid for raises"},
      {"integer overflow wrapped", sizing("", "99999999999c"), sizing("", ""), "flop",
       "OOP flop sizing (bet='', raise='99999999999c', bet_norm='', raise_norm='99999999999c'): "
       "Integer value is out of range"},
      {"normaliser error unwrapped", sizing("50, x", ""), sizing("", ""), "flop",
       "Sizing: invalid token 'x'"},
      {"IP normaliser error unwrapped", sizing("50", ""), sizing("50", "%"), "turn",
       "Sizing: invalid token '%'. Use numbers like '33, 75' or '33%, 75%'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets fresh rules, so nothing a failed build may have filled in reaches the next
    // row.
    pellion::StreetRules rules;
    EXPECT_THROW_MSG(build_street_choices(rules, c.oop, c.ip, c.street), std::invalid_argument,
                     c.message);
  }
}

TEST(BuildStreetChoicesForEstimate, SameRulesErrorsWithoutContext) {
  pellion::StreetRules solve_rules;
  pellion::StreetRules estimate_rules;
  build_street_choices(solve_rules, sizing("33, 75", "3x", true), sizing("1e", "2%75e"), "river");
  build_street_choices_for_estimate(estimate_rules, sizing("33, 75", "3x", true),
                                    sizing("1e", "2%75e"));
  // The solve variant also takes the street, here "river", yet the rules must match: the estimate
  // has to be made for the same tree that the solve builds.
  EXPECT_EQ(estimate_rules.oop, solve_rules.oop);
  EXPECT_EQ(estimate_rules.ip, solve_rules.ip);
  EXPECT_EQ(estimate_rules.donk, solve_rules.donk);

  pellion::StreetRules rules;
  EXPECT_THROW_MSG(build_street_choices_for_estimate(rules, sizing("50", ""), sizing("50", "1x")),
                   std::invalid_argument, "Relative raise must exceed 1.0x");
  // All four texts are normalised before any is parsed: IP's normaliser error wins over OOP's
  // grammar error.
  EXPECT_THROW_MSG(build_street_choices_for_estimate(rules, sizing("1x", ""), sizing("x", "")),
                   std::invalid_argument, "Sizing: invalid token 'x'");
  // The overflow keeps its own type, std::out_of_range, here. build_street_choices turns the same
  // text into std::invalid_argument, so a caller of both has to handle both types.
  EXPECT_THROW_MSG(build_street_choices_for_estimate(rules, sizing("", "99999999999c"), sizing("", "")),
                   std::out_of_range, "Integer value is out of range");
}

}  // namespace
