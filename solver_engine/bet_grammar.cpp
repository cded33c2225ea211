/*
 * Turns the size text for bets, raises and leads into BetBlueprint values, or throws at the first
 * piece it cannot read. parse_blueprint_list cuts the text at commas, parse_bet_blueprint picks
 * the form by the last character, and the helpers read the numbers in the rest through
 * read_decimal and read_integer. Parsing works on views into the caller's text and keeps no state
 * between calls.
 */
#include "solver_engine/bet_grammar.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

#include "solver_engine/cards.hpp"

namespace pellion {

namespace {

// Numbers beyond this never describe a sensible size; refusing them here keeps infinities and
// overflow out of the tree builder's integer rounding.
constexpr double kLargestDecimal = 1e9;

std::string_view trim(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

// The standard conversions skip leading whitespace and take a plus sign; from_chars does
// neither, so both are done here. from_chars also ignores the user's locale ("0.5" parses
// under a comma-decimal locale).
std::string_view strip_leading(std::string_view text, bool& ok) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  // Only one plus is taken: "+5" becomes "5", while "++5" keeps a plus that from_chars refuses.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // from_chars would read the "-5" left of "+-5" as a valid number, so the pair is refused here.
    // A lone "+" passes this test and then fails in from_chars for want of digits.
    ok = text.empty() || text.front() != '-';
  }
  return text;
}

// Quotes the text as given, before whitespace and sign were stripped; the hex copy makes invisible
// characters show up in the message.
[[noreturn]] void throw_decimal_error(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(text.size() * 2);
  for (char c : text) {
    // Where char is signed, a byte above 127 would give a negative table index without this cast.
    // Byte 0xC2 comes out as "c2".
    const auto byte = static_cast<unsigned char>(c);
    hex += kHex[byte >> 4];
    hex += kHex[byte & 15];
  }
  throw std::invalid_argument("Failed to parse floating-point number from '" + std::string(text) + "' (hex=" +
                              hex + ")");
}

double read_decimal(std::string_view text) {
  bool ok = true;
  const std::string_view digits = strip_leading(text, ok);
  double value = 0.0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, value, std::chars_format::general);
  // from_chars accepts "inf" and "nan", hence isfinite, and stops without error at the first
  // character it cannot use, hence the test that it reached the end: "7.5x" must not pass as 7.5.
  if (!ok || ec != std::errc{} || ptr != end || !std::isfinite(value) || std::fabs(value) > kLargestDecimal)
    throw_decimal_error(text);
  return value;
}

int read_integer(std::string_view text) {
  bool ok = true;
  const std::string_view digits = strip_leading(text, ok);
  // Wider than the result, so that 3000000000 is recognised as a number and reported as out of
  // range, not as unreadable.
  long long value = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, value, 10);
  if (!ok || ec != std::errc{} || ptr != end)
    throw std::invalid_argument("Failed to parse integer from '" + std::string(text) + "'");
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    throw std::out_of_range("Integer value is out of range");
  return static_cast<int>(value);
}

// The body is the token without its final e. "2%75" gives 2 streets and a cap of 75 / 100 = 0.75;
// in "%75" nothing precedes the percent sign, so streets stays 0. A typed count must be at least 1
// because 0 already means the streets left.
BetBlueprint parse_geometric(std::string_view body) {
  if (body.empty()) return BetBlueprint::geometric(0, std::numeric_limits<double>::infinity());
  const std::size_t percent = body.find('%');
  if (percent == std::string_view::npos) {
    const int streets = read_integer(body);
    if (streets < 1) throw std::invalid_argument("Geometric streets must be positive");
    return BetBlueprint::geometric(streets, std::numeric_limits<double>::infinity());
  }
  int streets = 0;
  if (percent > 0) {
    streets = read_integer(body.substr(0, percent));
    if (streets < 1) throw std::invalid_argument("Geometric streets must be positive");
  }
  return BetBlueprint::geometric(streets, read_decimal(body.substr(percent + 1)) / 100.0);
}

// "N c" and "N c M r": the amount is read before anything else so its error wins.
BetBlueprint parse_additive(std::string_view token, bool allow_raise) {
  const std::size_t c = token.find_first_of("cC");
  // Also reached by a token such as "50r", which read_integer then rejects because of the r.
  if (c == std::string_view::npos) return BetBlueprint::additive(read_integer(token), 0);
  const int amount = read_integer(token.substr(0, c));
  if (c + 1 == token.size()) return BetBlueprint::additive(amount, 0);
  if (!allow_raise) throw std::invalid_argument("Raise cap is only valid for raises");
  if (to_lower_ascii(token.back()) != 'r') throw std::invalid_argument("Raise cap must end with 'r'");
  // Leaves out the c and the final r: in "50c3r" c is 2 and the size is 5, so one character is
  // read from index 3, the cap 3.
  const int cap = read_integer(token.substr(c + 1, token.size() - c - 2));
  // A stored cap of 0 means no cap, so a typed 0 must not get through.
  if (cap < 1) throw std::invalid_argument("Raise cap must be positive");
  return BetBlueprint::additive(amount, cap);
}

}  // namespace

BetBlueprint BetBlueprint::pot(double fraction) {
  BetBlueprint b;
  b.kind = BetBlueprintKind::Pot;
  b.value = fraction;
  return b;
}

BetBlueprint BetBlueprint::prev_bet(double multiplier) {
  BetBlueprint b;
  b.kind = BetBlueprintKind::PrevBet;
  b.value = multiplier;
  return b;
}

BetBlueprint BetBlueprint::additive(int amount, int raise_cap) {
  BetBlueprint b;
  b.kind = BetBlueprintKind::Additive;
  b.amount = amount;
  b.raise_cap = raise_cap;
  return b;
}

BetBlueprint BetBlueprint::geometric(int streets, double max_pot_fraction) {
  BetBlueprint b;
  b.kind = BetBlueprintKind::Geometric;
  b.streets = streets;
  b.max_pot_fraction = max_pot_fraction;
  return b;
}

BetBlueprint BetBlueprint::all_in() {
  BetBlueprint b;
  b.kind = BetBlueprintKind::AllIn;
  return b;
}

BetBlueprint parse_bet_blueprint(std::string_view token, bool allow_raise) {
  token = trim(token);
  if (token.empty()) throw std::invalid_argument("Empty bet size token");
  const std::string_view body = token.substr(0, token.size() - 1);
  switch (to_lower_ascii(token.back())) {
    // The body is not looked at, which is how "100a" is accepted.
    case 'a':
      return BetBlueprint::all_in();
    case 'x': {
      if (!allow_raise) throw std::invalid_argument("Relative raise (x) is not allowed in this context");
      const double multiplier = read_decimal(body);
      if (multiplier <= 1.0) throw std::invalid_argument("Relative raise must exceed 1.0x");
      return BetBlueprint::prev_bet(multiplier);
    }
    case 'e':
      return parse_geometric(body);
    // Both endings pass the whole token on, since parse_additive has to find the c itself.
    case 'c':
    case 'r':
      return parse_additive(token, allow_raise);
    case '%':
      return BetBlueprint::pot(read_decimal(body) / 100.0);
    default:
      return BetBlueprint::additive(read_integer(token), 0);
  }
}

std::vector<BetBlueprint> parse_blueprint_list(std::string_view text, bool allow_raise) {
  std::vector<BetBlueprint> result;
  while (true) {
    const std::size_t comma = text.find(',');
    // Without a further comma, substr gets npos and returns all that is left, so the last piece
    // takes the same path. "50%,,a" gives two sizes, and an empty text gives an empty list.
    const std::string_view piece = trim(text.substr(0, comma));
    if (!piece.empty()) result.push_back(parse_bet_blueprint(piece, allow_raise));
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return result;
}

BetChoiceSet BetChoiceSet::parse(std::string_view bets, std::string_view raises) {
  BetChoiceSet set;
  set.bets = parse_blueprint_list(bets, false);
  set.raises = parse_blueprint_list(raises, true);
  return set;
}

DonkChoiceSet DonkChoiceSet::parse(std::string_view sizes) {
  DonkChoiceSet set;
  set.sizes = parse_blueprint_list(sizes, false);
  return set;
}

}  // namespace pellion
