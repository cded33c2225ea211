/*
 * Turns range text into one weight per pocket and answers questions about the resulting table. The
 * text loses its whitespace and is split at commas; an entry then sheds its weight, is recognised
 * as a span, a plus form or a single token, and is expanded into patterns that overwrite the
 * pockets they cover. Entries work on one array from left to right, so their order matters.
 * Malformed input throws midway, but the profile being filled is still local, so the caller gets
 * no half-read range. The suit tests compare weights exactly, without a tolerance.
 */
#include "solver_engine/range_profile.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

namespace pellion {

namespace {

// A pair token such as 77 stays Any; the parser refuses a suitedness suffix on it.
enum class ComboPatternKind : std::uint32_t { Any = 0, Suited = 1, Offsuit = 2, Exact = 3 };

// One range token: AKs, T9o, 77, AK or the exact cards AsKh. first_rank >= second_rank;
// the suits are read only for Exact.
struct ComboPattern {
  std::uint8_t first_rank = 0;
  std::uint8_t second_rank = 0;
  ComboPatternKind kind = ComboPatternKind::Any;
  std::uint8_t first_suit = 0;
  std::uint8_t second_suit = 0;

  // Zero or more for a parsed token, because the parser refuses a lower rank in front.
  int gap() const { return first_rank - second_rank; }
  bool is_pair() const { return first_rank == second_rank; }
  // Moves the token to other ranks but keeps its kind and suits. Nothing is checked here, so
  // callers must pass ranks in range with first >= second.
  ComboPattern with_ranks(int first, int second) const {
    ComboPattern p = *this;
    p.first_rank = static_cast<std::uint8_t>(first);
    p.second_rank = static_cast<std::uint8_t>(second);
    return p;
  }
};

constexpr bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

[[noreturn]] void fail(const char* message) { throw std::invalid_argument(message); }

ComboPattern parse_combo_pattern(std::string_view token) {
  ComboPattern p;
  if (token.size() == 4) {
    // Tested before the suit lookup, so four characters that cannot be exact cards are reported as
    // a wrong length.
    if (!is_ascii_letter(token[1]) || !is_ascii_letter(token[3])) fail("Invalid combo pattern length");
    const int first_rank = rank_from_char(token[0]);
    const int first_suit = suit_from_char(token[1]);
    const int second_rank = rank_from_char(token[2]);
    const int second_suit = suit_from_char(token[3]);
    // KsAs is refused, not reordered: gap() and the span loops rely on the higher rank coming
    // first.
    if (first_rank < second_rank) fail("First rank must be >= second rank");
    if (first_rank == second_rank && first_suit == second_suit) fail("Duplicate cards are not allowed");
    p.first_rank = static_cast<std::uint8_t>(first_rank);
    p.second_rank = static_cast<std::uint8_t>(second_rank);
    p.first_suit = static_cast<std::uint8_t>(first_suit);
    p.second_suit = static_cast<std::uint8_t>(second_suit);
    p.kind = ComboPatternKind::Exact;
    return p;
  }
  // Reached through a span with one side left out, such as "22-".
  if (token.empty()) fail("Empty combo");
  if (token.size() != 2 && token.size() != 3) fail("Invalid combo pattern length");
  const int first_rank = rank_from_char(token[0]);
  const int second_rank = rank_from_char(token[1]);
  if (token.size() == 3) {
    // The suffix is read in either case, so AKS equals AKs.
    switch (to_lower_ascii(token[2])) {
      case 's': p.kind = ComboPatternKind::Suited; break;
      case 'o': p.kind = ComboPatternKind::Offsuit; break;
      default: fail("Invalid suitedness suffix");
    }
  }
  if (first_rank < second_rank) fail("First rank must be >= second rank");
  if (first_rank == second_rank && p.kind != ComboPatternKind::Any) fail("Pair cannot have suitedness suffix");
  p.first_rank = static_cast<std::uint8_t>(first_rank);
  p.second_rank = static_cast<std::uint8_t>(second_rank);
  return p;
}

// Overwrites the weight of every pocket the pattern covers.
void apply_range_pattern(std::array<float, kNumPockets>& weights, const ComboPattern& p, float weight) {
  const int r1 = p.first_rank;
  const int r2 = p.second_rank;
  const auto set = [&](int s1, int s2) {
    weights[pocket_index(make_card(r1, s1), make_card(r2, s2))] = weight;
  };
  switch (p.kind) {
    case ComboPatternKind::Exact:
      // A span of exact cards can reach a pocket of one card twice (AsKs-AhAd reaches AsAs).
      if (r1 == r2 && p.first_suit == p.second_suit) fail("Duplicate cards are not allowed");
      set(p.first_suit, p.second_suit);
      return;
    case ComboPatternKind::Any:
      // Starting s2 above s1 for a pair counts each pocket once, giving 6; unpaired ranks take all
      // 16 suit combinations.
      for (int s1 = 0; s1 < kNumSuits; ++s1)
        for (int s2 = r1 == r2 ? s1 + 1 : 0; s2 < kNumSuits; ++s2) set(s1, s2);
      return;
    case ComboPatternKind::Suited:
    case ComboPatternKind::Offsuit:
      if (r1 == r2) fail("Pair cannot be suited/offsuit");
      // Keeps the 4 equal-suit combinations for Suited and the other 12 for Offsuit.
      for (int s1 = 0; s1 < kNumSuits; ++s1)
        for (int s2 = 0; s2 < kNumSuits; ++s2)
          if ((s1 == s2) == (p.kind == ComboPatternKind::Suited)) set(s1, s2);
      return;
  }
}

// Stands in for std::stof, which reads the decimal point of the C locale: the desktop runs under
// the user's locale, where "0.5" must still be a half. Keeps stof's failures: invalid_argument
// "stof" when no number starts the text, out_of_range "stof" beyond float range.
float parse_weight(std::string_view text, std::size_t& consumed) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* p = begin;
  bool negative = false;
  // from_chars accepts no leading plus, so the sign is taken off here and put back on return.
  if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  if (p != end && *p == '-') throw std::invalid_argument("stof");  // from_chars would take a second sign
  float value = 0.0f;
  std::from_chars_result result{};
  // Something must follow the prefix, and a minus there is ruled out because from_chars would
  // accept it. Such text is read as decimal instead, which stops after the 0.
  const bool hex = end - p > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && p[2] != '-';
  if (hex) {
    // The hex format expects no 0x prefix, so reading starts behind it: 0x0.8 gives 0.5.
    result = std::from_chars(p + 2, end, value, std::chars_format::hex);
    if (result.ec == std::errc::invalid_argument) result = std::from_chars(p, end, value);  // just "0"
  } else {
    result = std::from_chars(p, end, value);
  }
  if (result.ec == std::errc::invalid_argument) throw std::invalid_argument("stof");
  // strtof reports underflow into the subnormal range too; stof turns both into out_of_range.
  if (result.ec == std::errc::result_out_of_range ||
      (value != 0.0f && std::fabs(value) < std::numeric_limits<float>::min()))
    throw std::out_of_range("stof");
  // Measured from the start of the text, sign and hex prefix included, so the caller can compare
  // it with the full length.
  consumed = static_cast<std::size_t>(result.ptr - begin);
  return negative ? -value : value;
}

float parse_entry_weight(std::string_view text) {
  if (text.empty()) fail("Weight string is empty");
  std::size_t consumed = 0;
  const float weight = parse_weight(text, consumed);
  // Without this test "0.5x" would pass as 0.5, since parsing stops after 3 of its 4 characters.
  if (consumed != text.size()) fail("Weight string contains invalid characters");
  // from_chars also reads inf and nan; both get this far and are refused here.
  RangeProfile::validate_weight(weight);
  return weight;
}

// Expands "a-b" by the first shape that fits: equal gaps, equal first ranks, then a rectangle of
// ranks. The ends may come in either order. Suits of exact cards are taken from the left token
// alone.
void apply_span(std::array<float, kNumPockets>& weights, std::string_view expression, std::size_t hyphen,
                float weight) {
  const ComboPattern a = parse_combo_pattern(expression.substr(0, hyphen));
  // Only the first hyphen splits, so in 22-33-44 the right side is "33-44" and fails as a token.
  const ComboPattern b = parse_combo_pattern(expression.substr(hyphen + 1));
  if (a.kind != b.kind) fail("Suitedness mismatch in range");
  // Both ranks climb together: 76o-T9o gives 76o, 87o, 98o and T9o, and 22-99 runs through the
  // pairs with gap 0.
  if (a.gap() == b.gap()) {
    const int g = a.gap();
    for (int r = std::min(a.first_rank, b.first_rank); r <= std::max(a.first_rank, b.first_rank); ++r)
      apply_range_pattern(weights, a.with_ranks(r, r - g), weight);
    return;
  }
  // The first rank stands still while the second moves: A2s-A5s gives A2s, A3s, A4s and A5s.
  if (a.first_rank == b.first_rank) {
    for (int r = std::min(a.second_rank, b.second_rank); r <= std::max(a.second_rank, b.second_rank); ++r)
      apply_range_pattern(weights, a.with_ranks(a.first_rank, r), weight);
    return;
  }
  if (a.is_pair() || b.is_pair()) fail("Unsupported range expression");
  if (a.kind != ComboPatternKind::Suited && a.kind != ComboPatternKind::Offsuit)
    fail("Unsupported range expression");
  // Every first rank is combined with every second rank, so K2s-A4s gives six patterns. Where the
  // two intervals overlap, r1 > r2 drops pairs and reversed ranks: 86s-T9s skips 88, 89 and 99.
  for (int r1 = std::min(a.first_rank, b.first_rank); r1 <= std::max(a.first_rank, b.first_rank); ++r1)
    for (int r2 = std::min(a.second_rank, b.second_rank); r2 <= std::max(a.second_rank, b.second_rank); ++r2)
      if (r1 > r2) apply_range_pattern(weights, a.with_ranks(r1, r2), weight);
}

void apply_plus(std::array<float, kNumPockets>& weights, std::string_view expression, float weight) {
  if (expression.size() == 1) fail("Expected trailing '+'");
  const ComboPattern p = parse_combo_pattern(expression.substr(0, expression.size() - 1));
  // With a gap of two or more the second rank climbs to just below the first: K9o+ gives K9o, KTo,
  // KJo and KQo.
  if (p.gap() >= 2) {
    for (int r = p.second_rank; r < p.first_rank; ++r) apply_range_pattern(weights, p.with_ranks(p.first_rank, r), weight);
    return;
  }
  // Pairs and neighbouring ranks climb together up to the ace: QJs+ gives QJs, KQs and AKs, and
  // 77+ ends at AA.
  for (int r = p.first_rank; r < kNumRanks; ++r)
    apply_range_pattern(weights, p.with_ranks(r, r - p.gap()), weight);
}

void apply_entry(std::array<float, kNumPockets>& weights, std::string_view entry) {
  std::string_view expression = entry;
  float weight = 1.0f;
  // The weight is cut off before the hyphen search; otherwise the exponent in AK:1e-1 would make
  // the entry look like a span.
  if (const std::size_t colon = entry.find(':'); colon != std::string_view::npos) {
    expression = entry.substr(0, colon);
    weight = parse_entry_weight(entry.substr(colon + 1));
    // Also keeps back() below from being called on an empty view.
    if (expression.empty()) fail("Missing range expression");
  }
  if (const std::size_t hyphen = expression.find('-'); hyphen != std::string_view::npos) {
    apply_span(weights, expression, hyphen, weight);
  } else if (expression.back() == '+') {
    apply_plus(weights, expression, weight);
  } else {
    apply_range_pattern(weights, parse_combo_pattern(expression), weight);
  }
}

// Codes are checked before they are compared, so two equal codes outside the deck report the range
// error.
std::size_t checked_pocket_index(int a, int b) {
  ensure_valid_card(a);
  ensure_valid_card(b);
  if (a == b) fail("Cards must differ");
  return pocket_index(a, b);
}

bool all_equal(const std::array<float, kNumPockets>& weights, const std::size_t* indices, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    if (!(weights[indices[i]] == weights[indices[0]])) return false;  // a NaN never equals itself
  return true;
}

}  // namespace

RangeProfile RangeProfile::from_text(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (const char c : text)
    if (!is_space(c)) compact.push_back(c);

  RangeProfile profile;
  std::string_view rest(compact);
  // An absent comma makes substr take the whole remainder, which is handled before the loop ends.
  // Empty entries are skipped, so a trailing comma is harmless and blank text gives all zeros.
  while (true) {
    const std::size_t comma = rest.find(',');
    const std::string_view entry = rest.substr(0, comma);
    if (!entry.empty()) apply_entry(profile.weights_, entry);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return profile;
}

RangeProfile RangeProfile::from_weights(const std::vector<Pocket>& pockets, const std::vector<float>& weights) {
  if (pockets.size() != weights.size()) fail("Pocket and weight arrays must match");
  RangeProfile profile;
  for (std::size_t i = 0; i < pockets.size(); ++i) {
    // set_weight looks at the cards first; checking here makes the weight the reported error when
    // both are wrong.
    validate_weight(weights[i]);
    profile.set_weight(pockets[i].first, pockets[i].second, weights[i]);
  }
  return profile;
}

void RangeProfile::validate_weight(float weight) {
  // Written as a negated range test so that NaN, which fails both comparisons, is refused.
  if (!(weight >= 0.0f && weight <= 1.0f)) fail("Weight must be within [0, 1]");
}

void RangeProfile::set_weight(int a, int b, float weight) {
  // Both checks come before the write, so a call that throws leaves the profile unchanged.
  const std::size_t index = checked_pocket_index(a, b);
  validate_weight(weight);
  weights_[index] = weight;
}

float RangeProfile::get_weight(int a, int b) const { return weights_[checked_pocket_index(a, b)]; }

std::vector<Pocket> RangeProfile::enumerate(float threshold) const {
  std::vector<Pocket> pockets;
  std::size_t index = 0;  // pockets are indexed in exactly this loop order
  for (int a = 0; a < kNumCards; ++a)
    for (int b = a + 1; b < kNumCards; ++b, ++index)
      if (weights_[index] > threshold) pockets.emplace_back(static_cast<Card>(a), static_cast<Card>(b));
  return pockets;
}

bool RangeProfile::empty() const {
  return std::all_of(weights_.begin(), weights_.end(), [](float w) { return w == 0.0f; });
}

bool RangeProfile::sanity_check() const {
  return std::all_of(weights_.begin(), weights_.end(), [](float w) { return w >= 0.0f && w <= 1.0f; });
}

// A suit permutation moves a pocket only within its class (6 pockets of a pair, 4 suited, 12
// offsuit) and can carry it to any member. Equal weights inside each class are therefore the whole
// condition, and no permutation has to be tried.
bool RangeProfile::is_suit_symmetric() const {
  for (int r1 = 0; r1 < kNumRanks; ++r1) {
    std::size_t pairs[6];
    std::size_t n = 0;
    for (int s1 = 0; s1 < kNumSuits; ++s1)
      for (int s2 = s1 + 1; s2 < kNumSuits; ++s2) pairs[n++] = pocket_index(make_card(r1, s1), make_card(r1, s2));
    if (!all_equal(weights_, pairs, n)) return false;
    for (int r2 = 0; r2 < r1; ++r2) {
      std::size_t suited[4];
      std::size_t offsuit[12];
      std::size_t ns = 0;
      std::size_t no = 0;
      for (int s1 = 0; s1 < kNumSuits; ++s1)
        for (int s2 = 0; s2 < kNumSuits; ++s2) {
          const std::size_t index = pocket_index(make_card(r1, s1), make_card(r2, s2));
          if (s1 == s2)
            suited[ns++] = index;
          else
            offsuit[no++] = index;
        }
      if (!all_equal(weights_, suited, ns) || !all_equal(weights_, offsuit, no)) return false;
    }
  }
  return true;
}

bool RangeProfile::is_suit_isomorphic(int a, int b) const {
  if (a < 0 || a >= kNumSuits || b < 0 || b >= kNumSuits) throw std::out_of_range("Suit is out of range");
  // Exchanging suits can reverse which of the two cards has the lower code, so the lookup below
  // relies on pocket_index accepting either order.
  const auto swapped = [a, b](Card c) {
    const int suit = card_suit(c);
    return make_card(card_rank(c), suit == a ? b : suit == b ? a : suit);
  };
  std::size_t index = 0;
  for (int x = 0; x < kNumCards; ++x)
    for (int y = x + 1; y < kNumCards; ++y, ++index)
      if (!(weights_[index] == weights_[pocket_index(swapped(static_cast<Card>(x)), swapped(static_cast<Card>(y)))]))
        return false;
  return true;
}

}  // namespace pellion
