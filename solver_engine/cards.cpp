/*
 * Converts cards between text, numeric codes and pocket indices. Parsing descends from a flop to
 * two-character tokens to single rank and suit characters, and formatting builds back up from the
 * same pieces. Nothing is caught on the way, so a bad character deep in a flop string reaches the
 * caller of the flop parser. Malformed text raises std::invalid_argument, while numbers outside
 * their range raise std::out_of_range.
 */
#include "solver_engine/cards.hpp"

#include <algorithm>
#include <stdexcept>

namespace pellion {

namespace {
constexpr std::string_view kRankChars = "23456789TJQKA";
constexpr std::string_view kSuitChars = "cdhs";

// Index of the first pocket whose lower card is a.
constexpr std::size_t first_pocket_of(std::size_t a) { return a * (103 - a) / 2; }
}  // namespace

int rank_from_char(char c) {
  switch (c) {
    case 'A': case 'a': return 12;
    case 'K': case 'k': return 11;
    case 'Q': case 'q': return 10;
    case 'J': case 'j': return 9;
    case 'T': case 't': return 8;
    default:
      // Digits fill ranks 0 to 7, so '9' gives 7 and 'T' continues at 8.
      if (c >= '2' && c <= '9') return c - '2';
      throw std::invalid_argument("Invalid rank character");
  }
}

int suit_from_char(char c) {
  switch (to_lower_ascii(c)) {
    case 'c': return 0;
    case 'd': return 1;
    case 'h': return 2;
    case 's': return 3;
    default: throw std::invalid_argument("Invalid suit character");
  }
}

char rank_to_char(int rank) {
  if (rank < 0 || rank >= kNumRanks) throw std::out_of_range("Rank is out of range");
  return kRankChars[static_cast<std::size_t>(rank)];
}

char suit_to_char(int suit) {
  if (suit < 0 || suit >= kNumSuits) throw std::out_of_range("Suit is out of range");
  return kSuitChars[static_cast<std::size_t>(suit)];
}

void ensure_valid_card(int code) {
  if (code < 0 || code >= kNumCards) throw std::out_of_range("Card code must be in [0, 52)");
}

Card parse_card(std::string_view text) {
  if (text.size() != 2) throw std::invalid_argument("Card token must consist of two characters");
  const int rank = rank_from_char(text[0]);
  const int suit = suit_from_char(text[1]);
  return make_card(rank, suit);
}

std::array<Card, 3> parse_flop(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text)
    if (!is_space(c)) compact.push_back(c);
  // Whitespace is already gone, so "As Kd 2c" and "AsKd2c" both pass as six characters.
  if (compact.size() != 6) throw std::invalid_argument("Flop string must contain exactly three cards");
  const std::string_view view(compact);
  std::array<Card, 3> cards{parse_card(view.substr(0, 2)), parse_card(view.substr(2, 2)),
                            parse_card(view.substr(4, 2))};
  // Sorting a copy brings duplicates together while the returned cards keep the order of the text.
  auto sorted = cards;
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
    throw std::invalid_argument("Flop cards must be unique");
  return cards;
}

std::string card_to_text(int code) {
  // Must precede the narrowing to Card, where 256 would wrap to 0 and print as "2c".
  ensure_valid_card(code);
  return {rank_to_char(card_rank(static_cast<Card>(code))), suit_to_char(card_suit(static_cast<Card>(code)))};
}

std::string pocket_to_text(int a, int b) {
  ensure_valid_card(a);
  ensure_valid_card(b);
  if (a == b) throw std::invalid_argument("Pocket cannot contain duplicate cards");
  // Text puts the higher code first, the reverse of a Pocket: codes 0 and 51 give "As2c".
  return card_to_text(std::max(a, b)) + card_to_text(std::min(a, b));
}

std::vector<std::string> pockets_to_texts(const std::vector<Pocket>& pockets) {
  std::vector<std::string> texts;
  texts.reserve(pockets.size());
  for (const auto& [a, b] : pockets) texts.push_back(pocket_to_text(a, b));
  return texts;
}

// Inverts pocket_index by finding the last lower card whose block starts at or before the index;
// the offset into that block gives the higher card. For index 100, block 1 starts at 51 and block
// 2 at 101, so a = 1 and b = 2 + 49 = 51.
Pocket index_to_pocket(std::uint64_t index) {
  if (index >= kNumPockets) throw std::out_of_range("Pocket index is out of range");
  std::size_t a = 0;
  while (a + 1 <= 50 && first_pocket_of(a + 1) <= index) ++a;
  const std::size_t b = a + 1 + (index - first_pocket_of(a));
  return {static_cast<Card>(a), static_cast<Card>(b)};
}

}  // namespace pellion
