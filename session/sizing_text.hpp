#pragma once
// The user's bet and raise size texts ("33, 75", "2.5x, a") cleaned into the bet-size grammar's
// canonical form, and one street's StreetRules built from the four texts of that street.

#include <string>
#include <string_view>

#include "session/solve_config.hpp"

namespace pellion {
struct StreetRules;
}  // namespace pellion

namespace pellion_app {

// Drops white space and every character the grammar cannot use, splits at commas (empty pieces
// skipped), turns plain numbers into pot percentages ("33" -> "33%") and appends "a" when
// `add_all_in` is set and no lone all-in token is listed. "33, 75" -> "33%,75%".
// Throws std::invalid_argument for a lone "%", "c", "e" or "x".
std::string normalize_size_list(std::string_view text, bool add_all_in);

// Fills the street's OOP and IP size sets and OOP's donk list (present on every street: empty
// with dont_donk, else OOP's bet sizes). A grammar error is rethrown as std::invalid_argument
// naming the seat, the street and the texts; a normaliser error arrives as it is.
void build_street_choices(pellion::StreetRules& rules, const SolveStreetSizing& oop,
                          const SolveStreetSizing& ip, std::string_view street);

// The same rules for the memory estimate: all four texts are normalised first, and errors pass
// without context.
void build_street_choices_for_estimate(pellion::StreetRules& rules, const SolveStreetSizing& oop,
                                       const SolveStreetSizing& ip);

}  // namespace pellion_app
