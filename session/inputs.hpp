#pragma once
// Request texts turned into engine values: the deck variant and a seat's range.

#include <string_view>

#include "solver_engine/cards.hpp"
#include "solver_engine/range_profile.hpp"

namespace pellion_app {

// Trimmed and lower-cased, "6+", "6plus", "shortdeck" and "short_deck" select the short deck;
// anything else, the empty text included, hold'em. Never fails.
pellion::PokerVariant parse_poker_variant(std::string_view text);

// Range text, or the shortcut "NN%" (digits and full stops, one trailing "%"): every one of the
// 1326 pockets at weight NN / 100 -- the same weight for all, not the strongest NN percent.
// Throws std::invalid_argument with the range grammar's messages or the shortcut's own.
pellion::RangeProfile parse_range_profile(std::string_view text);

}  // namespace pellion_app
