#pragma once
// The engine's card vocabulary: card codes, pockets, seats, streets and deck variants.
//
// Card code: rank * 4 + suit, 0..51; ranks "23456789TJQKA" = 0..12, suits "cdhs" = 0..3.
// kNoCard (255) fills an empty card slot (undealt turn or river).
// Pocket index: position of a two-card pocket (a < b) among all 1326, lexicographic by
// (lower, higher): a * (101 - a) / 2 + b - 1. Every per-pocket table has kNumPockets entries.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pellion {

using Card = std::uint8_t;
using Pocket = std::pair<Card, Card>;

inline constexpr Card kNoCard = 255;
inline constexpr int kNumCards = 52;
inline constexpr int kNumRanks = 13;
inline constexpr int kNumSuits = 4;
inline constexpr std::size_t kNumPockets = 1326;
// Marks "no hand" wherever a 16-bit hand index may be absent.
inline constexpr std::uint16_t kNoHand = 65535;

enum class Seat : std::uint8_t { OOP = 0, IP = 1 };
enum class BoardStreet : std::uint8_t { Flop = 0, Turn = 1, River = 2 };
enum class PokerVariant : std::uint8_t { Holdem = 0, ShortDeck = 1 };

// Flop in the order of the board text, then turn and river; kNoCard when not dealt.
struct BoardConfig {
  std::array<Card, 3> flop{kNoCard, kNoCard, kNoCard};
  Card turn = kNoCard;
  Card river = kNoCard;
};

// Bit n set when card code n is dealt by the variant's deck.
inline constexpr std::uint64_t kHoldemDeckMask = 0xFFFFFFFFFFFFFull;
inline constexpr std::uint64_t kShortDeckMask = 0xFFFFFFFFF0000ull;

constexpr std::uint64_t deck_mask(PokerVariant variant) {
  return variant == PokerVariant::ShortDeck ? kShortDeckMask : kHoldemDeckMask;
}
constexpr int deck_size(PokerVariant variant) {
  return variant == PokerVariant::ShortDeck ? 36 : 52;
}

// Any non-zero seat value counts as IP.
constexpr int seat_index(Seat seat) { return seat == Seat::OOP ? 0 : 1; }

constexpr int card_rank(Card c) { return c >> 2; }
constexpr int card_suit(Card c) { return c & 3; }
constexpr Card make_card(int rank, int suit) { return static_cast<Card>(rank * 4 + suit); }
constexpr std::uint64_t card_bit(Card c) { return std::uint64_t{1} << c; }

// Index of pocket (a, b), a < b. Callers pass distinct codes below 52.
constexpr std::size_t pocket_index(int a, int b) {
  if (a > b) std::swap(a, b);
  return static_cast<std::size_t>(a * (101 - a) / 2 + b - 1);
}

int rank_from_char(char c);
int suit_from_char(char c);
char rank_to_char(int rank);
char suit_to_char(int suit);
void ensure_valid_card(int code);
Card parse_card(std::string_view text);
std::array<Card, 3> parse_flop(std::string_view text);
std::string card_to_text(int code);
std::string pocket_to_text(int a, int b);
std::vector<std::string> pockets_to_texts(const std::vector<Pocket>& pockets);
Pocket index_to_pocket(std::uint64_t index);

// Whitespace as the text grammars define it; never std::isspace (locale, negative chars).
constexpr bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
constexpr char to_lower_ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace pellion
