#include "solver_engine/isomorphism.hpp"

#include <algorithm>

namespace pellion {

namespace {

// Per suit: 0 when the suit is dealt for itself, kMapped | r when its cards are skipped in favour
// of the same rank in suit r < s. Suit 0 never has a record.
using SuitRecords = std::array<std::uint16_t, 4>;
constexpr std::uint16_t kMapped = 0x100;

// Class id per suit: suits that both ranges treat alike share an id.
std::array<int, 4> range_classes(const std::array<RangeProfile, 2>& ranges) {
  const auto equivalent = [&](int r, int s) {
    return ranges[0].is_suit_isomorphic(r, s) && ranges[1].is_suit_isomorphic(r, s);
  };
  std::array<int, 4> rep{};
  int next = 1;
  for (int s = 1; s < 4; ++s) {
    rep[s] = -1;
    for (int r = 0; r < s && rep[s] < 0; ++r)
      if (equivalent(r, s)) rep[s] = rep[r];
    if (rep[s] < 0) rep[s] = next++;
  }
  return rep;
}

// Maps each suit onto the lowest suit it can stand for. `same_board(r, s)`: exchanging the two
// suits leaves the board unchanged.
template <typename SameBoard>
SuitRecords suit_records(const std::array<int, 4>& rep, SameBoard same_board) {
  SuitRecords records{};
  for (int s = 1; s < 4; ++s)
    for (int r = 0; r < s; ++r)
      if (same_board(r, s) && rep[s] == rep[r]) {
        records[s] = static_cast<std::uint16_t>(kMapped | r);
        break;
      }
  return records;
}

Card exchange_suits(Card card, int s, int r) {
  const int suit = card_suit(card);
  if (suit == s) return make_card(card_rank(card), r);
  if (suit == r) return make_card(card_rank(card), s);
  return card;
}

// Fills each seat's list of `slot` (only while it is still empty) with the hand pairs that trade
// places when suits s and r are exchanged.
void build_suit_swaps(const std::array<std::vector<Pocket>, 2>& hands, int s, int r,
                      std::vector<std::uint16_t>& by_pocket, SuitSwapLists& slot) {
  for (int seat = 0; seat < 2; ++seat) {
    if (!slot[seat].empty()) continue;
    const auto& list = hands[seat];
    std::fill(by_pocket.begin(), by_pocket.end(), kNoHand);
    for (std::size_t i = 0; i < list.size(); ++i)
      by_pocket[pocket_index(list[i].first, list[i].second)] = static_cast<std::uint16_t>(i);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Card a = exchange_suits(list[i].first, s, r);
      const Card b = exchange_suits(list[i].second, s, r);
      const std::uint16_t j = by_pocket[pocket_index(a, b)];
      if (j != kNoHand && i < j) slot[seat].emplace_back(static_cast<std::uint16_t>(i), j);
    }
  }
}

// Numbers the dealt cards of a chance node and, for each skipped card, records the number of its
// representative. The card list is filled only when it arrives empty (one list serves every turn
// card of a suit).
void build_chance_lists(std::vector<std::uint8_t>& chances, std::vector<Card>& cards, std::uint64_t deck_mask,
                        std::uint64_t dead_mask, const SuitRecords& records) {
  const bool fill_cards = cards.empty();
  std::array<std::uint8_t, kNumCards> child{};
  std::uint8_t n = 0;
  for (int c = 0; c < kNumCards; ++c) {
    if (((deck_mask >> c) & 1u) == 0 || ((dead_mask >> c) & 1u) != 0) continue;
    const std::uint16_t record = records[card_suit(static_cast<Card>(c))];
    if (record == 0) {
      child[c] = n++;
      continue;
    }
    // Equal rank masks keep the representative live, and its lower code has been numbered already.
    chances.push_back(child[make_card(card_rank(static_cast<Card>(c)), record & 0xFF)]);
    if (fill_cards) cards.push_back(static_cast<Card>(c));
  }
}

template <typename T>
std::size_t capacity_bytes(const std::vector<T>& v) {
  return v.capacity() * sizeof(T);
}

}  // namespace

std::size_t IsomorphismTables::approx_memory_bytes() const {
  std::size_t bytes = capacity_bytes(turn_chances) + capacity_bytes(turn_cards) + capacity_bytes(river_chances);
  for (const auto& list : river_chances) bytes += capacity_bytes(list);
  for (const auto& list : river_cards) bytes += capacity_bytes(list);
  for (const auto& swaps : turn_swaps) bytes += capacity_bytes(swaps[0]) + capacity_bytes(swaps[1]);
  for (const auto& by_suit : river_swaps)
    for (const auto& swaps : by_suit) bytes += capacity_bytes(swaps[0]) + capacity_bytes(swaps[1]);
  return bytes;
}

HandOrbits hand_orbits(std::size_t hands, std::span<const std::vector<SwapPair>* const> lists) {
  // Union-find with the lowest index as the root, so a group's root is its lowest member.
  std::vector<std::uint16_t> parent(hands);
  for (std::size_t h = 0; h < hands; ++h) parent[h] = static_cast<std::uint16_t>(h);
  const auto root = [&](std::uint16_t h) {
    while (parent[h] != h) h = parent[h] = parent[parent[h]];
    return h;
  };
  bool any = false;
  for (const std::vector<SwapPair>* list : lists) {
    for (const auto& [i, j] : *list) {
      if (i >= hands || j >= hands) continue;
      const std::uint16_t a = root(i);
      const std::uint16_t b = root(j);
      if (a == b) continue;
      parent[std::max(a, b)] = std::min(a, b);
      any = true;
    }
  }
  HandOrbits orbits;
  if (!any) return orbits;
  std::vector<std::vector<std::uint16_t>> groups(hands);
  for (std::size_t h = 0; h < hands; ++h) groups[root(static_cast<std::uint16_t>(h))].push_back(static_cast<std::uint16_t>(h));
  for (const auto& group : groups) {
    if (group.size() < 2) continue;
    orbits.members.insert(orbits.members.end(), group.begin(), group.end());
    orbits.ends.push_back(static_cast<std::uint32_t>(orbits.members.size()));
  }
  return orbits;
}

IsomorphismTables build_isomorphism_tables(const std::array<RangeProfile, 2>& ranges,
                                           const std::array<std::vector<Pocket>, 2>& hands,
                                           const std::array<Card, 3>& flop, std::uint64_t deck_mask,
                                           Card turn, Card river) {
  IsomorphismTables tables;
  const std::array<int, 4> rep = range_classes(ranges);

  // 13-bit rank mask per suit: two suits look alike on the board when their masks are equal.
  std::array<std::uint16_t, 4> flop_ranks{};
  std::uint64_t flop_mask = 0;
  for (const Card c : flop) {
    flop_ranks[card_suit(c)] |= static_cast<std::uint16_t>(1u << card_rank(c));
    flop_mask |= card_bit(c);
  }
  std::vector<std::uint16_t> by_pocket(kNumPockets, kNoHand);

  if (turn == kNoCard) {
    const SuitRecords records =
        suit_records(rep, [&](int r, int s) { return flop_ranks[s] == flop_ranks[r]; });
    for (int s = 1; s < 4; ++s)
      if (records[s] != 0) build_suit_swaps(hands, s, records[s] & 0xFF, by_pocket, tables.turn_swaps[s]);
    build_chance_lists(tables.turn_chances, tables.turn_cards, deck_mask, flop_mask, records);
  }

  if (river == kNoCard) {
    for (int t = 0; t < kNumCards; ++t) {
      if (((deck_mask >> t) & 1u) == 0 || ((flop_mask >> t) & 1u) != 0) continue;
      if (turn != kNoCard && t != turn) continue;
      const int turn_suit = card_suit(static_cast<Card>(t));
      std::array<std::uint16_t, 4> ranks = flop_ranks;
      ranks[turn_suit] |= static_cast<std::uint16_t>(1u << card_rank(static_cast<Card>(t)));
      // With the turn still to come, the flop itself must look alike too: the flop's betting
      // precedes the turn card and is shared by every turn.
      const SuitRecords records = suit_records(rep, [&](int r, int s) {
        const bool same_with_turn = ranks[s] == ranks[r];
        return turn == kNoCard ? same_with_turn && flop_ranks[s] == flop_ranks[r] : same_with_turn;
      });
      for (int s = 1; s < 4; ++s)
        if (records[s] != 0)
          build_suit_swaps(hands, s, records[s] & 0xFF, by_pocket, tables.river_swaps[turn_suit][s]);
      build_chance_lists(tables.river_chances[t], tables.river_cards[turn_suit], deck_mask,
                         flop_mask | card_bit(static_cast<Card>(t)), records);
    }
  }
  return tables;
}

}  // namespace pellion
