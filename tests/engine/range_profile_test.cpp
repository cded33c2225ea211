/*
 * Checks how range text and direct calls fill a table with one weight per pocket, and how that
 * table is read back. Text cases reach the table by two routes: RangeProfile::from_text parses the
 * notation, while weights_of expands plain class labels through add_class, and the two arrays must
 * be equal. Malformed text is matched with the exception it raises, and weights are held against
 * std::stof on fixed and random strings. The remaining tests write weights by card code or by list
 * and check order, thresholds, rejected input and suit swaps.
 */
#include "solver_engine/range_profile.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/expect_throw.hpp"

namespace pellion {
namespace {

using Weights = std::array<float, kNumPockets>;

// Expands one hand class the plain way: "AA" (6 pockets), "AKs" (4), "AKo" (12), "AK" (16) or
// the exact cards "AsKh" (1).
void add_class(Weights& weights, std::string_view label, float weight) {
  const int r1 = rank_from_char(label[0]);
  if (label.size() == 4) {
    weights[pocket_index(make_card(r1, suit_from_char(label[1])),
                         make_card(rank_from_char(label[2]), suit_from_char(label[3])))] = weight;
    return;
  }
  const int r2 = rank_from_char(label[1]);
  // A blank stands for no suffix. It matches neither filter below, so AK keeps all 4 x 4 = 16 suit
  // pairs, while 's' keeps the 4 with equal suits and 'o' the other 12.
  const char suffix = label.size() == 3 ? label[2] : ' ';
  for (int s1 = 0; s1 < 4; ++s1)
    for (int s2 = 0; s2 < 4; ++s2) {
      const Card a = make_card(r1, s1);
      const Card b = make_card(r2, s2);
      // For a pair the 16 suit combinations hold 4 where both cards are the same and 6 pockets
      // seen twice. Dropping the equal cards and one of the two orders leaves the 6 real pockets.
      if (a == b || (r1 == r2 && s1 > s2)) continue;
      if ((suffix == 's' && s1 != s2) || (suffix == 'o' && s1 == s2)) continue;
      weights[pocket_index(a, b)] = weight;
    }
}

using Classes = std::vector<std::pair<const char*, float>>;

// Pockets that no label names stay at zero, which is why a case such as "AA:0" can expect an empty
// list.
Weights weights_of(const Classes& classes) {
  Weights weights{};
  for (const auto& [label, weight] : classes) add_class(weights, label, weight);
  return weights;
}

// Lists the pockets where two weight tables differ, so a failing row says what it got wrong.
std::string differences(const Weights& actual, const Weights& expected) {
  std::string out;
  for (std::size_t i = 0; i < kNumPockets; ++i)
    if (actual[i] != expected[i]) {
      const auto [a, b] = index_to_pocket(i);
      out += pocket_to_text(a, b) + "=" + std::to_string(actual[i]) + " (want " + std::to_string(expected[i]) + ") ";
    }
  return out;
}

struct TextCase {
  const char* name;
  const char* text;
  Classes expected;
};

// The rows fix which rule a span follows. Equal rank gaps slide both cards together: T8o-86o, two
// apart at both ends, gives T8o, 97o and 86o. A shared high card moves the kicker alone, as in
// A2s-A5s. Otherwise a suited or offsuit span fills a rectangle: K2s-A4s has gaps of 11 and 10, so
// highs K to A meet kickers 2 to 4, six classes in all.
TEST(RangeText, ParsesTokensSpansPlusFormsAndWeights) {
  // A plus climbs by the shape of the hand: 77+ runs through the pairs, K9o+ raises the kicker up
  // to the queen, and JTs+, whose ranks touch, raises both cards until AKs. In the 97o-KQo
  // rectangle a kicker must stay below its high card, which leaves 2 + 3 + 4 + 5 + 6 = 20 classes
  // for the highs 9 to K.
  const TextCase cases[] = {
      {"empty text", "", {}},
      {"only commas and whitespace", " , ,,\t\n, ", {}},
      {"pair", "AA", {{"AA", 1}}},
      {"suited", "AKs", {{"AKs", 1}}},
      {"lower-case suited", "aks", {{"AKs", 1}}},
      {"spaces inside a token", "A K s", {{"AKs", 1}}},
      {"upper-case suffix", "AKS", {{"AKs", 1}}},
      {"offsuit", "T9o", {{"T9o", 1}}},
      {"any suits", "AK", {{"AK", 1}}},
      {"exact cards", "AsKh", {{"AsKh", 1}}},
      {"exact pair", "AsAh", {{"AsAh", 1}}},
      {"exact cards, lower case", "tdtc", {{"TdTc", 1}}},
      {"several entries", "AA,KK,AKs", {{"AA", 1}, {"KK", 1}, {"AKs", 1}}},
      {"leading, doubled and trailing commas", ",AA,,KK,", {{"AA", 1}, {"KK", 1}}},
      {"weight", "AA:0.5", {{"AA", 0.5f}}},
      {"weight with whitespace inside", " A A : 0 . 2 5 ", {{"AA", 0.25f}}},
      {"weight zero", "AA:0", {}},
      {"weight one", "AA:1", {{"AA", 1}}},
      {"weight with plus sign", "AA:+0.75", {{"AA", 0.75f}}},
      {"weight without leading digit", "AA:.5", {{"AA", 0.5f}}},
      {"weight with exponent", "AA:5e-1", {{"AA", 0.5f}}},
      {"hexadecimal weight as the float conversion reads it", "AA:0x1p-2", {{"AA", 0.25f}}},
      {"later entry overwrites", "AA,AA:0.5", {{"AA", 0.5f}}},
      {"overwrite never keeps the maximum", "AA:0.5,AA:0.25", {{"AA", 0.25f}}},
      {"overwrite to zero removes", "AK,AKs:0", {{"AKo", 1}}},
      {"earlier entry survives where the later does not reach", "AK:0.5,AKs", {{"AKo", 0.5f}, {"AKs", 1}}},
      {"sliding span of pairs", "22-99",
       {{"22", 1}, {"33", 1}, {"44", 1}, {"55", 1}, {"66", 1}, {"77", 1}, {"88", 1}, {"99", 1}}},
      {"sliding span written high to low", "99-77", {{"77", 1}, {"88", 1}, {"99", 1}}},
      {"sliding span of suited connectors", "KQs-54s",
       {{"KQs", 1}, {"QJs", 1}, {"JTs", 1}, {"T9s", 1}, {"98s", 1}, {"87s", 1}, {"76s", 1}, {"65s", 1}, {"54s", 1}}},
      {"sliding span of one-gappers", "T8o-86o", {{"T8o", 1}, {"97o", 1}, {"86o", 1}}},
      {"kicker span", "A2s-A5s", {{"A2s", 1}, {"A3s", 1}, {"A4s", 1}, {"A5s", 1}}},
      {"kicker span written high to low", "AKo-ATo", {{"ATo", 1}, {"AJo", 1}, {"AQo", 1}, {"AKo", 1}}},
      {"kicker span reaching the pair", "AA-AK", {{"AK", 1}, {"AA", 1}}},
      {"exact kicker span keeps the suits", "AsQs-AsKs", {{"AsQs", 1}, {"AsKs", 1}}},
      {"exact sliding span keeps the suits", "AsAh-QsQh", {{"AsAh", 1}, {"KsKh", 1}, {"QsQh", 1}}},
      {"rectangle", "K2s-A4s", {{"K2s", 1}, {"K3s", 1}, {"K4s", 1}, {"A2s", 1}, {"A3s", 1}, {"A4s", 1}}},
      // Equal gaps are tested before the rectangle, so K2 and A3 (both eleven apart) slide.
      {"equal gaps slide before any rectangle", "K2s-A3s", {{"K2s", 1}, {"A3s", 1}}},
      {"rectangle skips pairs and upside-down ranks", "97o-KQo",
       {{"97o", 1}, {"98o", 1}, {"T7o", 1}, {"T8o", 1}, {"T9o", 1}, {"J7o", 1}, {"J8o", 1}, {"J9o", 1}, {"JTo", 1},
        {"Q7o", 1}, {"Q8o", 1}, {"Q9o", 1}, {"QTo", 1}, {"QJo", 1}, {"K7o", 1}, {"K8o", 1}, {"K9o", 1}, {"KTo", 1},
        {"KJo", 1}, {"KQo", 1}}},
      {"span with weight", "22-44:0.5", {{"22", 0.5f}, {"33", 0.5f}, {"44", 0.5f}}},
      {"pairs plus", "77+", {{"77", 1}, {"88", 1}, {"99", 1}, {"TT", 1}, {"JJ", 1}, {"QQ", 1}, {"KK", 1}, {"AA", 1}}},
      {"AA plus", "AA+", {{"AA", 1}}},
      {"kicker plus", "K9o+", {{"K9o", 1}, {"KTo", 1}, {"KJo", 1}, {"KQo", 1}}},
      {"connector plus climbs both ranks", "JTs+", {{"JTs", 1}, {"QJs", 1}, {"KQs", 1}, {"AKs", 1}}},
      {"AKs plus", "AKs+", {{"AKs", 1}}},
      {"exact cards plus keeps the suits", "AsTh+", {{"AsTh", 1}, {"AsJh", 1}, {"AsQh", 1}, {"AsKh", 1}}},
      {"plus with weight", "QQ+:0.3", {{"QQ", 0.3f}, {"KK", 0.3f}, {"AA", 0.3f}}},
  };
  for (const auto& c : cases) {
    const Weights expected = weights_of(c.expected);
    const Weights actual = RangeProfile::from_text(c.text).weights();
    // Equality is exact, so the text 0.3 has to parse to the very float that the literal 0.3f
    // denotes.
    EXPECT_TRUE(actual == expected) << c.name << ": " << differences(actual, expected);
  }
}

// Counts come from suits per class: 13 pairs of 6 pockets make 78, and A2s+ covers the 12 kickers
// 2 to K with 4 pockets each, which makes 48.
TEST(RangeText, CountsPockets) {
  EXPECT_EQ(RangeProfile::from_text("22+").enumerate(0.0f).size(), 78u);
  EXPECT_EQ(RangeProfile::from_text("A2s+").enumerate(0.0f).size(), 48u);
  std::string everything = "22+";
  // Each high card with a deuce and a plus covers its lower kickers. For 3 the ranks touch, so
  // 32s+ climbs through 43s up to AKs instead; setting those classes to 1 again does no harm to
  // the count.
  for (const char* high : {"A", "K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3"}) {
    everything += std::string(",") + high + "2s+," + high + "2o+";
  }
  EXPECT_EQ(RangeProfile::from_text(everything).enumerate(0.0f).size(), kNumPockets);
  // 32-AK has a gap of one at both ends and slides through 12 classes of 16 pockets; with the 78
  // pairs that makes 270.
  EXPECT_EQ(RangeProfile::from_text("22-AA,32-AK").enumerate(0.5f).size(), 6u * 13 + 16u * 12);
}

struct ErrorCase {
  const char* name;
  const char* text;
  const char* message;
};

// Some rows break two rules at once and so pin the order of the checks: ":1.5" lacks an
// expression, yet the weight is reported, and "KAx" is upside down, yet the suffix is. Splitting
// comes before either: "AA:0,5" becomes "AA:0" and "5", and the lone 5 is too short for a combo.
TEST(RangeText, RejectsMalformedTextWithExactMessages) {
  // In "AA:0x-1" the conversion reads only the 0, which leaves "x-1" as trailing characters.
  // AsKs-AhAd shares the ace as high card, so the kicker climbs from K to A in the suits of the
  // first end and reaches As beside As.
  const ErrorCase cases[] = {
      {"empty weight", "AA:", "Weight string is empty"},
      {"bare colon", ":", "Weight string is empty"},
      {"trailing letters after the weight", "AA:0.5x", "Weight string contains invalid characters"},
      {"second colon", "AA:0.5:0.2", "Weight string contains invalid characters"},
      {"sign after a hexadecimal prefix", "AA:0x-1", "Weight string contains invalid characters"},
      {"decimal comma splits the entry", "AA:0,5", "Invalid combo pattern length"},
      {"weight above one", "AA:1.5", "Weight must be within [0, 1]"},
      {"negative weight", "AA:-0.1", "Weight must be within [0, 1]"},
      {"NaN weight", "AA:nan", "Weight must be within [0, 1]"},
      {"infinite weight", "AA:inf", "Weight must be within [0, 1]"},
      {"weight before expression check", ":1.5", "Weight must be within [0, 1]"},
      {"missing expression", ":0.5", "Missing range expression"},
      {"suitedness mismatch", "AKs-QJo", "Suitedness mismatch in range"},
      {"exact against class", "AsKs-AQs", "Suitedness mismatch in range"},
      {"pair against unpaired", "AA-KQ", "Unsupported range expression"},
      {"unpaired against pair", "KQ-AA", "Unsupported range expression"},
      {"rectangle of any suits", "AK-QT", "Unsupported range expression"},
      {"rectangle of exact cards", "AsKs-QsTs", "Unsupported range expression"},
      {"nothing after the hyphen", "AKs-", "Empty combo"},
      {"nothing before the hyphen", "-AKs", "Empty combo"},
      {"second hyphen", "22-44-66", "Invalid combo pattern length"},
      {"plus alone", "+", "Expected trailing '+'"},
      {"double plus", "AK++", "Invalid suitedness suffix"},
      {"ranks upside down", "KA", "First rank must be >= second rank"},
      {"exact ranks upside down", "KsAs", "First rank must be >= second rank"},
      {"suited pair", "AAs", "Pair cannot have suitedness suffix"},
      {"offsuit pair", "22o", "Pair cannot have suitedness suffix"},
      {"unknown suffix", "AKx", "Invalid suitedness suffix"},
      {"suffix reported before rank order", "KAx", "Invalid suitedness suffix"},
      {"same card twice", "AsAs", "Duplicate cards are not allowed"},
      {"exact span reaching one card twice", "AsKs-AhAd", "Duplicate cards are not allowed"},
      {"four characters without suits", "AKQ2", "Invalid combo pattern length"},
      {"single rank", "A", "Invalid combo pattern length"},
      {"five characters", "AKsQs", "Invalid combo pattern length"},
      {"four letters, second not a suit", "AKQJ", "Invalid suit character"},
      {"ten written as 10", "10", "Invalid rank character"},
      {"unknown rank", "AX", "Invalid rank character"},
      {"bad entry after good ones", "AA,KK,ZZ", "Invalid rank character"},
      {"bad rank in a span", "22-9X", "Invalid rank character"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW_MSG(RangeProfile::from_text(c.text), std::invalid_argument, c.message);
  }
}

TEST(RangeText, UnreadableWeightsFailLikeTheFloatConversion) {
  for (const char* text : {"AA:x", "AA:+", "AA:-", "AA:.", "AA:+-1", "AA:e5"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW_MSG(RangeProfile::from_text(text), std::invalid_argument, "stof");
  }
  // The range error comes before the other checks: -1e50 is not reported as a weight outside [0,
  // 1], nor 1e50x as trailing letters. 1e-40 counts as out of range too, as it lies below the
  // smallest normal float, about 1.18e-38.
  for (const char* text : {"AA:1e50", "AA:-1e50", "AA:1e50x", "AA:1e-40", "AA:1e-50"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW_MSG(RangeProfile::from_text(text), std::out_of_range, "stof");
  }
}

// What the weight of "AA:<text>" should come to, written with std::stof itself (the tests run
// in the C locale, where stof reads a decimal point): the value, or the exception's type and text.
std::string weight_outcome_by_stof(const std::string& text) {
  // The checks run in the order expected of the parser: empty text, conversion, leftover
  // characters, then the range. With another order a text that breaks two rules, such as 2x, would
  // give another message.
  try {
    if (text.empty()) throw std::invalid_argument("Weight string is empty");
    std::size_t consumed = 0;
    const float weight = std::stof(text, &consumed);
    if (consumed != text.size()) throw std::invalid_argument("Weight string contains invalid characters");
    RangeProfile::validate_weight(weight);
    return std::to_string(weight);
  } catch (const std::invalid_argument& e) {
    return std::string("invalid_argument: ") + e.what();
  } catch (const std::out_of_range& e) {
    return std::string("out_of_range: ") + e.what();
  }
}

std::string weight_outcome(const std::string& text) {
  try {
    return std::to_string(RangeProfile::from_text("AA:" + text).get_weight(48, 49));
  } catch (const std::invalid_argument& e) {
    return std::string("invalid_argument: ") + e.what();
  } catch (const std::out_of_range& e) {
    return std::string("out_of_range: ") + e.what();
  }
}

TEST(RangeText, WeightsReadLikeTheFloatConversion) {
  // Among the edge cases, 1.0000001 rounds up to the next float above 1 and must be rejected,
  // 3.4e38 still fits a float and fails only the range check, and 0x or 1e+ convert their first
  // digit and leave the rest over.
  const std::vector<std::string> texts{"0.5", "1", "0", "1.0000001", ".5", "5.", "+.5", "-0", "1e0", "5E-1",
                                       "0x1p-1", "0X.8", "0x", "0x1g", "inf", "INFINITY", "nan", "nan(1)",
                                       "in", "e", "1e", "1e+", "0.5e-", "00.25", "1e-38", "3.4e38"};
  for (const auto& text : texts) EXPECT_EQ(weight_outcome(text), weight_outcome_by_stof(text)) << text;

  // The letters allow exponents, hexadecimal prefixes, inf and nan. Comma and whitespace are left
  // out because the parser splits entries at the one and drops the other, so the two sides would
  // read different texts.
  const std::string_view alphabet = "0123456789.eE+-xXpPinfa";
  std::mt19937 rng(17);
  std::uniform_int_distribution<std::size_t> length(1, 7);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int trial = 0; trial < 20000; ++trial) {
    std::string text(length(rng), ' ');
    for (char& c : text) c = alphabet[pick(rng)];
    if (text.find(':') != std::string::npos) continue;
    ASSERT_EQ(weight_outcome(text), weight_outcome_by_stof(text)) << text;
  }
}

// The desktop application runs under the user's locale; a comma-decimal locale must not change
// how "0.5" reads. Skipped where no such locale is installed.
TEST(RangeText, WeightsIgnoreTheDecimalCommaOfTheLocale) {
  // A null locale only asks for the current setting. The answer is copied into a string because a
  // later setlocale call may overwrite the buffer it points to.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  bool switched = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8", "pl_PL.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      switched = true;
      break;
    }
  if (!switched) GTEST_SKIP() << "no comma-decimal locale installed";
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  // Under a decimal comma a conversion bound to the locale would stop after the 0 and leave .5
  // unread. The old locale is put back before the value is checked.
  const float weight = RangeProfile::from_text("AA:0.5").get_weight(48, 49);
  std::setlocale(LC_NUMERIC, previous.c_str());
  EXPECT_EQ(weight, 0.5f);
}

// Arbitrary text either parses into a valid profile or fails with one of the parser's exceptions;
// under the sanitizers this also shows that no input reads out of bounds.
TEST(RangeText, ArbitraryTextNeverEscapesTheParsersErrors) {
  const std::string_view alphabet = "AKQJT98765432akqjtscdhoxX1+-:,. 0e";
  std::mt19937 rng(99);
  std::uniform_int_distribution<std::size_t> length(0, 16);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  int parsed = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    std::string text(length(rng), ' ');
    for (char& c : text) c = alphabet[pick(rng)];
    try {
      EXPECT_TRUE(RangeProfile::from_text(text).sanity_check()) << text;
      ++parsed;
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    }
  }
  // Guards against a loop that only ever throws. Empty text is valid and one length in 17 is zero,
  // so roughly 1,200 of the 20,000 trials parse for that reason alone.
  EXPECT_GT(parsed, 0);
}

// Writes one pocket with the higher card first, then reads it in both orders and straight from the
// table. Emptiness follows the weights, not the number of writes, so setting the pocket back to
// zero restores it.
TEST(RangeProfile, StartsEmptyAndReadsWeightsInEitherCardOrder) {
  RangeProfile profile;
  EXPECT_TRUE(profile.empty());
  EXPECT_TRUE(profile.sanity_check());
  profile.set_weight(51, 0, 0.25f);
  EXPECT_FALSE(profile.empty());
  EXPECT_EQ(profile.get_weight(0, 51), 0.25f);
  EXPECT_EQ(profile.get_weight(51, 0), 0.25f);
  EXPECT_EQ(profile.weights()[pocket_index(0, 51)], 0.25f);
  profile.set_weight(0, 51, 0.0f);
  EXPECT_TRUE(profile.empty());
}

// Rows with several faults fix the order of the checks: cards 60 and 60 with weight 2 report the
// card code, cards 7 and 7 with weight 2 report the duplicate, and the weight is looked at last.
TEST(RangeProfile, WeightAccessRejectsBadCardsAndWeights) {
  RangeProfile profile;
  // NaN compares false with both bounds, so a check that only asked for below 0 or above 1 would
  // let it through.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::function<void()> call;
    bool out_of_range;  // else invalid_argument
    const char* message;
  };
  // The lambdas hold the profile by reference, so the rejected writes share one object and a
  // single look at the end covers them.
  const Case cases[] = {
      {"set: first card beyond the deck", [&] { profile.set_weight(52, 0, 0.5f); }, true, "Card code must be in [0, 52)"},
      {"set: second card beyond the deck", [&] { profile.set_weight(0, 52, 0.5f); }, true, "Card code must be in [0, 52)"},
      {"set: negative card", [&] { profile.set_weight(-1, 0, 0.5f); }, true, "Card code must be in [0, 52)"},
      {"set: card checked before weight", [&] { profile.set_weight(60, 60, 2.0f); }, true, "Card code must be in [0, 52)"},
      {"set: same card twice", [&] { profile.set_weight(7, 7, 0.5f); }, false, "Cards must differ"},
      {"set: duplicate checked before weight", [&] { profile.set_weight(7, 7, 2.0f); }, false, "Cards must differ"},
      {"set: weight above one", [&] { profile.set_weight(0, 1, 1.01f); }, false, "Weight must be within [0, 1]"},
      {"set: negative weight", [&] { profile.set_weight(0, 1, -0.01f); }, false, "Weight must be within [0, 1]"},
      {"set: NaN weight", [&] { profile.set_weight(0, 1, nan); }, false, "Weight must be within [0, 1]"},
      {"get: card beyond the deck", [&] { profile.get_weight(0, 255); }, true, "Card code must be in [0, 52)"},
      {"get: same card twice", [&] { profile.get_weight(3, 3); }, false, "Cards must differ"},
      {"validate: NaN", [&] { RangeProfile::validate_weight(nan); }, false, "Weight must be within [0, 1]"},
      {"validate: infinity",
       [&] { RangeProfile::validate_weight(std::numeric_limits<float>::infinity()); }, false,
       "Weight must be within [0, 1]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.out_of_range)
      EXPECT_THROW_MSG(c.call(), std::out_of_range, c.message);
    else
      EXPECT_THROW_MSG(c.call(), std::invalid_argument, c.message);
  }
  EXPECT_TRUE(profile.empty()) << "a rejected write must leave the profile untouched";
  EXPECT_NO_THROW(RangeProfile::validate_weight(0.0f));
  EXPECT_NO_THROW(RangeProfile::validate_weight(1.0f));
}

TEST(RangeProfile, FromWeightsSetsInListOrder) {
  // {1, 0} is the same pocket as {0, 1}, so three entries fill two pockets and the last weight,
  // 0.75, replaces 0.5.
  const RangeProfile profile =
      RangeProfile::from_weights({{0, 1}, {51, 50}, {1, 0}}, {0.5f, 1.0f, 0.75f});
  EXPECT_EQ(profile.get_weight(0, 1), 0.75f) << "a later duplicate wins";
  EXPECT_EQ(profile.get_weight(50, 51), 1.0f);
  EXPECT_EQ(profile.enumerate(0.0f).size(), 2u);
  EXPECT_TRUE(RangeProfile::from_weights({}, {}).empty());

  EXPECT_THROW_MSG(RangeProfile::from_weights({{0, 1}}, {}), std::invalid_argument,
                   "Pocket and weight arrays must match");
  EXPECT_THROW_MSG(RangeProfile::from_weights({{0, 1}, {2, 3}}, {0.5f, 1.5f}), std::invalid_argument,
                   "Weight must be within [0, 1]");
  EXPECT_THROW_MSG(RangeProfile::from_weights({{0, 1}, {2, 3}}, {0.5f, std::numeric_limits<float>::quiet_NaN()}),
                   std::invalid_argument, "Weight must be within [0, 1]");
  EXPECT_THROW_MSG(RangeProfile::from_weights({{0, 52}}, {0.5f}), std::out_of_range, "Card code must be in [0, 52)");
  EXPECT_THROW_MSG(RangeProfile::from_weights({{4, 4}}, {0.5f}), std::invalid_argument, "Cards must differ");
}

TEST(RangeProfile, EnumerateListsPocketsAboveTheThresholdInIndexOrder) {
  // The classes bring 6, 4 and 12 pockets. Their weights are exact in binary, so a threshold equal
  // to a weight tests the strict comparison without rounding.
  const RangeProfile profile = RangeProfile::from_text("AA:0.5,AKs:1,72o:0.25");
  const std::vector<Pocket> positive = profile.enumerate(0.0f);
  ASSERT_EQ(positive.size(), 6u + 4u + 12u);
  for (std::size_t i = 0; i < positive.size(); ++i) {
    EXPECT_LT(positive[i].first, positive[i].second);
    EXPECT_GT(profile.get_weight(positive[i].first, positive[i].second), 0.0f);
    if (i > 0) {
      EXPECT_LT(pocket_index(positive[i - 1].first, positive[i - 1].second),
                pocket_index(positive[i].first, positive[i].second));
    }
  }
  EXPECT_EQ(profile.enumerate(0.5f).size(), 4u) << "strictly greater than the threshold";
  // Above 0.25 remain AA and AKs, 6 + 4 pockets. A negative threshold also admits pockets of
  // weight zero, hence the full table.
  EXPECT_EQ(profile.enumerate(0.25f).size(), 10u);
  EXPECT_TRUE(profile.enumerate(1.0f).empty());
  EXPECT_EQ(profile.enumerate(-1.0f).size(), kNumPockets);
}

TEST(RangeProfile, SuitSymmetry) {
  struct Case {
    const char* text;
    bool symmetric;
  };
  // One combo with its own weight breaks the symmetry, while a class spelled out combo by combo
  // passes. AsKh with AhKs survives the spade and heart swap but not one that brings in clubs.
  const Case cases[] = {
      {"", true},
      {"22+,A2s+,KTo+,T9s:0.5,76o:0.25", true},
      {"AsKs", false},
      {"AsAh,AsAd,AsAc,AhAd,AhAc,AdAc", true},
      {"AA,AhAd:0.5", false},
      {"AKs,AsKs:0.5", false},
      {"AKo,AsKh:0", false},
      {"AsKh,AhKs", false},
  };
  for (const auto& c : cases) EXPECT_EQ(RangeProfile::from_text(c.text).is_suit_symmetric(), c.symmetric) << c.text;
}

TEST(RangeProfile, SuitIsomorphism) {
  const RangeProfile classes = RangeProfile::from_text("22+,A2s+,KTo+,T9s:0.5,76o:0.25");
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b) EXPECT_TRUE(classes.is_suit_isomorphic(a, b)) << a << b;

  // Only swaps that move spades can change this range. Hearts and diamonds trade places without
  // touching a listed pocket, while spades and hearts would send AsKs to AhKh, which has weight
  // zero.
  const RangeProfile spades = RangeProfile::from_text("AsKs");
  constexpr int clubs = 0, diamonds = 1, hearts = 2, spade = 3;
  EXPECT_TRUE(spades.is_suit_isomorphic(hearts, diamonds));
  EXPECT_TRUE(spades.is_suit_isomorphic(clubs, hearts));
  EXPECT_TRUE(spades.is_suit_isomorphic(spade, spade));
  EXPECT_FALSE(spades.is_suit_isomorphic(spade, hearts));
  EXPECT_FALSE(spades.is_suit_isomorphic(clubs, spade));

  // A pocket that maps onto itself under the swap: AsKh <-> AhKs is not it, AsAh is.
  EXPECT_TRUE(RangeProfile::from_text("AsAh").is_suit_isomorphic(spade, hearts));
  EXPECT_FALSE(RangeProfile::from_text("AsKh").is_suit_isomorphic(spade, hearts));
  EXPECT_TRUE(RangeProfile::from_text("AsKh,AhKs").is_suit_isomorphic(spade, hearts));

  EXPECT_THROW_MSG(classes.is_suit_isomorphic(4, 0), std::out_of_range, "Suit is out of range");
  EXPECT_THROW_MSG(classes.is_suit_isomorphic(0, -1), std::out_of_range, "Suit is out of range");
}

}  // namespace
}  // namespace pellion
