#pragma once
// Bet-size grammar: the comma-separated size lists users give per seat and street, parsed into
// blueprints that the tree builder turns into chip amounts.
//
// Token forms (last character decides, case-insensitive):
//   75%      pot fraction 0.75                 2.5x    2.5 times the current bet (raises only)
//   e        geometric over the streets left   2e      geometric over 2 streets
//   2%75e    geometric over 2 streets, capped at 75% pot;  %75e  streets left, capped
//   50, 50c  current bet plus 50 (chip units)  50c3r   the same, offered only while fewer than 3
//                                                      bets and raises were made (raises only)
//   a, 100a  all-in

#include <cstdint>
#include <string_view>
#include <vector>

namespace pellion {

enum class BetBlueprintKind : std::uint32_t {
  Pot = 0,       // value × pot
  PrevBet = 1,   // value × current bet
  Additive = 2,  // current bet + amount
  Geometric = 3, // equal pot fraction on each of `streets` streets puts the stacks in
  AllIn = 4,
};

// One parsed size; every field a kind does not use is zero.
struct BetBlueprint {
  BetBlueprintKind kind = BetBlueprintKind::Pot;
  double value = 0.0;             // Pot: pot fraction (0.75); PrevBet: multiplier (2.5)
  double max_pot_fraction = 0.0;  // Geometric: cap as pot fraction, +infinity = none
  std::int32_t amount = 0;        // Additive: hundredths of a chip added to the street bet
  std::int32_t raise_cap = 0;     // Additive: 0 = always; n >= 1 = only while street bets < n
  std::int32_t streets = 0;       // Geometric: streets to get the stacks in, 0 = streets left

  static BetBlueprint pot(double fraction);
  static BetBlueprint prev_bet(double multiplier);
  static BetBlueprint additive(int amount, int raise_cap);
  static BetBlueprint geometric(int streets, double max_pot_fraction);
  static BetBlueprint all_in();

  friend bool operator==(const BetBlueprint&, const BetBlueprint&) = default;
};

// Sizes of one seat on one street: `bets` when no bet is faced, `raises` when facing one.
struct BetChoiceSet {
  std::vector<BetBlueprint> bets;
  std::vector<BetBlueprint> raises;

  // The bet text is parsed first, so its error is the one reported.
  static BetChoiceSet parse(std::string_view bets, std::string_view raises);
  friend bool operator==(const BetChoiceSet&, const BetChoiceSet&) = default;
};

// OOP's lead sizes into the previous street's aggressor.
struct DonkChoiceSet {
  std::vector<BetBlueprint> sizes;

  static DonkChoiceSet parse(std::string_view sizes);
  friend bool operator==(const DonkChoiceSet&, const DonkChoiceSet&) = default;
};

// One token; `allow_raise` admits the raise-only forms (x, capped c…r). Throws
// std::invalid_argument (std::out_of_range for integers beyond 32 bits) with the user's message.
BetBlueprint parse_bet_blueprint(std::string_view token, bool allow_raise);
// Comma-separated tokens, trimmed; empty pieces are skipped; stops at the first bad token.
std::vector<BetBlueprint> parse_blueprint_list(std::string_view text, bool allow_raise);

}  // namespace pellion
