/*
 * Turns typed bet and raise size lists into grammar text and parses that into one street's choice
 * sets. normalize_size_list() does the cleaning for both builders: it filters characters, then
 * rebuilds the list token by token. build_street_choices() handles OOP before IP, each in its own
 * try block, so a grammar error can name its seat. Nothing is kept between calls, but a builder
 * that throws may leave the rules partly filled.
 */
#include "session/sizing_text.hpp"

#include <stdexcept>
#include <string>

#include "solver_engine/action_plan.hpp"
#include "solver_engine/bet_grammar.hpp"
#include "solver_engine/cards.hpp"

namespace pellion_app {
namespace {

// The grammar's alphabet: digits, "%", ",", "." and the letters of its token forms.
bool is_size_char(char c) {
  const char lower = pellion::to_lower_ascii(c);
  return (c >= '0' && c <= '9') || c == '%' || c == ',' || c == '.' || lower == 'a' ||
         lower == 'c' || lower == 'e' || lower == 'x' || lower == 'r';
}

// A token ending in one of these already names its form; anything else is a pot percentage.
bool has_form_suffix(char last) {
  const char lower = pellion::to_lower_ascii(last);
  return last == '%' || lower == 'a' || lower == 'c' || lower == 'e' || lower == 'r' ||
         lower == 'x';
}

// The context of a grammar error. Normalising again here rethrows a normaliser error as it is,
// so only grammar errors get wrapped.
std::string sizing_context(std::string_view seat, std::string_view street,
                           const SolveStreetSizing& sizing) {
  // Bet text before raise text, as in build_street_choices(), so when both are bad the same one is
  // reported.
  const std::string bet_norm = normalize_size_list(sizing.bet_sizes, sizing.add_all_in);
  const std::string raise_norm = normalize_size_list(sizing.raise_sizes, sizing.add_all_in);
  return std::string(seat) + " " + std::string(street) + " sizing (bet='" + sizing.bet_sizes +
         "', raise='" + sizing.raise_sizes + "', bet_norm='" + bet_norm + "', raise_norm='" +
         raise_norm + "'): ";
}

}  // namespace

std::string normalize_size_list(std::string_view text, bool add_all_in) {
  std::string filtered;
  filtered.reserve(text.size());
  for (const char c : text) {
    // Dropping characters joins what they separated: "33 75" without a comma becomes "3375", while
    // "all-in" shrinks to "a". Letters keep the case they were typed in.
    if (is_size_char(c)) filtered.push_back(c);
  }

  std::string out;
  bool has_all_in = false;
  std::size_t begin = 0;
  // After a trailing comma, or for an empty text, begin equals size() and substr gives an empty
  // piece, which is skipped. The last piece moves begin past size() and ends the loop.
  while (begin <= filtered.size()) {
    std::size_t end = filtered.find(',', begin);
    if (end == std::string::npos) end = filtered.size();
    std::string token = filtered.substr(begin, end - begin);
    begin = end + 1;
    if (token.empty()) continue;

    if (token == "%") {
      throw std::invalid_argument(
          "Sizing: invalid token '%'. Use numbers like '33, 75' or '33%, 75%'");
    }
    if (token.size() == 1) {
      const char lower = pellion::to_lower_ascii(token[0]);
      if (lower == 'c' || lower == 'e' || lower == 'x') {
        throw std::invalid_argument("Sizing: invalid token '" + token + "'");
      }
      // Only a token that is just "a" or "A" counts; a longer one ending in that letter does not
      // stop the append below.
      if (lower == 'a') has_all_in = true;
    }
    if (!has_form_suffix(token.back())) token.push_back('%');
    if (!out.empty()) out.push_back(',');
    out += token;
  }
  // With the flag set, "33,75" ends as "33%,75%,a", "33,a" stays at one all-in, and an empty text
  // gives "a" alone.
  if (add_all_in && !has_all_in) {
    if (!out.empty()) out.push_back(',');
    out.push_back('a');
  }
  return out;
}

void build_street_choices(pellion::StreetRules& rules, const SolveStreetSizing& oop,
                          const SolveStreetSizing& ip, std::string_view street) {
  try {
    const std::string bet_norm = normalize_size_list(oop.bet_sizes, oop.add_all_in);
    const std::string raise_norm = normalize_size_list(oop.raise_sizes, oop.add_all_in);
    rules.oop = pellion::BetChoiceSet::parse(bet_norm, raise_norm);
    // The donk list reuses the normalised bet text, so an all-in appended by add_all_in is in it
    // too.
    rules.donk = oop.dont_donk ? pellion::DonkChoiceSet{} : pellion::DonkChoiceSet::parse(bet_norm);
  } catch (const std::exception& e) {
    throw std::invalid_argument(sizing_context("OOP", street, oop) + e.what());
  }
  try {
    const std::string bet_norm = normalize_size_list(ip.bet_sizes, ip.add_all_in);
    const std::string raise_norm = normalize_size_list(ip.raise_sizes, ip.add_all_in);
    rules.ip = pellion::BetChoiceSet::parse(bet_norm, raise_norm);
  } catch (const std::exception& e) {
    throw std::invalid_argument(sizing_context("IP", street, ip) + e.what());
  }
}

void build_street_choices_for_estimate(pellion::StreetRules& rules, const SolveStreetSizing& oop,
                                       const SolveStreetSizing& ip) {
  // With all four texts normalised before the first parse, a normaliser error leaves the rules
  // untouched, and a lone "%" in an IP text is reported ahead of an OOP grammar error.
  const std::string oop_bet = normalize_size_list(oop.bet_sizes, oop.add_all_in);
  const std::string oop_raise = normalize_size_list(oop.raise_sizes, oop.add_all_in);
  const std::string ip_bet = normalize_size_list(ip.bet_sizes, ip.add_all_in);
  const std::string ip_raise = normalize_size_list(ip.raise_sizes, ip.add_all_in);
  rules.oop = pellion::BetChoiceSet::parse(oop_bet, oop_raise);
  rules.donk = oop.dont_donk ? pellion::DonkChoiceSet{} : pellion::DonkChoiceSet::parse(oop_bet);
  rules.ip = pellion::BetChoiceSet::parse(ip_bet, ip_raise);
}

}  // namespace pellion_app
