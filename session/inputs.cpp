/*
 * Turns request texts into a deck variant and a range. Both parsers trim first; the range parser
 * then either fills every pocket with one weight or leaves the text to the range grammar.
 */
#include "session/inputs.hpp"

#include <charconv>
#include <stdexcept>
#include <string>

namespace pellion_app {
namespace {

// Returns a view into the caller's text, which must outlive it; text of spaces alone becomes
// empty.
std::string_view trim(std::string_view text) {
  while (!text.empty() && pellion::is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && pellion::is_space(text.back())) text.remove_suffix(1);
  return text;
}

// Checks characters only, so ".%" passes here and is rejected later, when no number can be read
// from it.
bool is_percent_shortcut(std::string_view t) {
  if (t.size() < 2 || t.back() != '%') return false;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    const char c = t[i];
    if (!((c >= '0' && c <= '9') || c == '.')) return false;
  }
  return true;
}

}  // namespace

pellion::PokerVariant parse_poker_variant(std::string_view text) {
  std::string t(trim(text));
  for (char& c : t) c = pellion::to_lower_ascii(c);
  if (t == "6+" || t == "6plus" || t == "shortdeck" || t == "short_deck") {
    return pellion::PokerVariant::ShortDeck;
  }
  return pellion::PokerVariant::Holdem;
}

pellion::RangeProfile parse_range_profile(std::string_view text) {
  const std::string_view t = trim(text);
  if (!is_percent_shortcut(t)) return pellion::RangeProfile::from_text(text);

  // The longest decimal prefix, as strtod reads it in the C locale ("12.5.3%" is 12.5); never
  // std::stod, which reads "12.5" as 12 under a comma-decimal locale.
  const std::string_view number = t.substr(0, t.size() - 1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end == number.data()) {
    throw std::invalid_argument("Invalid percent range '" + std::string(t) + "' (expected like '50%')");
  }
  // "50%" becomes 0.5.
  const auto weight = static_cast<float>(value / 100.0);
  pellion::RangeProfile profile;
  // Starting b above a visits each unordered pair once: 52 * 51 / 2 = 1326.
  for (int a = 0; a < pellion::kNumCards; ++a) {
    for (int b = a + 1; b < pellion::kNumCards; ++b) profile.set_weight(a, b, weight);
  }
  return profile;
}

}  // namespace pellion_app
