#include "session/sizing_text.hpp"

#include <gtest/gtest.h>

#include "support/expect_throw.hpp"

namespace {

using pellion_app::normalize_size_list;

TEST(NormalizeSizeList, CanonicalForms) {
  struct Case {
    const char* name;
    const char* text;
    bool add_all_in;
    const char* expected;
  };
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
  EXPECT_THROW_MSG(normalize_size_list("% , 50", false), std::invalid_argument,
                   "Sizing: invalid token '%'. Use numbers like '33, 75' or '33%, 75%'");
  EXPECT_THROW_MSG(normalize_size_list("50, x", false), std::invalid_argument,
                   "Sizing: invalid token 'x'");
  EXPECT_THROW_MSG(normalize_size_list("E", true), std::invalid_argument,
                   "Sizing: invalid token 'E'");
  EXPECT_THROW_MSG(normalize_size_list("33,c", false), std::invalid_argument,
                   "Sizing: invalid token 'c'");
}

}  // namespace
