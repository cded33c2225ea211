/*
 * Checks the suit-isomorphism tables in two ways. One path builds a Spot with make_spot and
 * compares its tables with expected_deal, a slow oracle that tries suit exchanges one by one. The
 * other builds a full CardContext, plays out showdowns and checks that the reduced deal, with its
 * swaps applied, gives the same totals as the complete deal. Positions tie the parts together:
 * swap pairs point into the per-seat hand lists and chance entries into the dealt cards in
 * ascending order, so both sides have to number them alike.
 */
#include "solver_engine/isomorphism.hpp"

#include <gtest/gtest.h>

#include <string>

#include "solver_engine/card_context.hpp"
#include "support/spots.hpp"

namespace pellion {
namespace {

using test_support::board_of;
using test_support::full_range;
using test_support::mask_of;

// The inputs and tables of one spot without the card context's strength tables: the isomorphism
// builder needs only the ranges and the surviving hands, so the oracle tests stay cheap.
struct Spot {
  BoardConfig board_;
  std::array<RangeProfile, 2> ranges_;
  std::uint64_t deck_mask_ = 0;
  std::uint64_t board_mask_ = 0;
  // Swap pairs hold positions in these lists, so they must not be reordered or filtered again once
  // iso_ has been built.
  std::array<std::vector<Pocket>, 2> hands_;
  IsomorphismTables iso_;
};

Spot make_spot(const std::string& text, const std::array<RangeProfile, 2>& ranges, PokerVariant variant) {
  Spot spot;
  spot.board_ = board_of(text);
  spot.ranges_ = ranges;
  spot.deck_mask_ = deck_mask(variant);
  for (const Card c : spot.board_.flop) spot.board_mask_ |= card_bit(c);
  if (spot.board_.turn != kNoCard) spot.board_mask_ |= card_bit(spot.board_.turn);
  if (spot.board_.river != kNoCard) spot.board_mask_ |= card_bit(spot.board_.river);
  // A hand stays only if both its cards are in the deck and off the board. The deck test matters
  // for short deck, where a range may still hold hands with removed cards.
  for (int seat = 0; seat < 2; ++seat)
    for (const Pocket& pocket : ranges[seat].enumerate(0.0f))
      if (!(mask_of(pocket) & (spot.board_mask_ | ~spot.deck_mask_))) spot.hands_[seat].push_back(pocket);
  spot.iso_ = build_isomorphism_tables(ranges, spot.hands_, spot.board_.flop, spot.deck_mask_, spot.board_.turn,
                                       spot.board_.river);
  return spot;
}

// ---------------------------------------------------------------------------------------------
// Brute-force oracle: a suit s is dealt through suit r < s when exchanging r and s leaves both
// ranges and every card set that must stay put unchanged; the lowest such r represents it.

Card exchanged(Card c, int r, int s) {
  // Keeps the rank and exchanges just the two suits: with hearts and spades, Kh becomes Ks, Ks
  // becomes Kh and 2c stays. Applying it twice gives the card back, which is why hands move in
  // pairs.
  const int suit = card_suit(c);
  return suit == r ? make_card(card_rank(c), s) : suit == s ? make_card(card_rank(c), r) : c;
}

// Weights must be exactly equal, so a single combo can keep two suits apart. An exchange can
// reverse two cards of one rank, as when AcAd becomes AdAc, so this needs pocket_index to give
// both orders the same index.
bool fixes_range(const RangeProfile& range, int r, int s) {
  for (std::size_t k = 0; k < kNumPockets; ++k) {
    const auto [a, b] = index_to_pocket(k);
    if (range.weights()[k] != range.weights()[pocket_index(exchanged(a, r, s), exchanged(b, r, s))]) return false;
  }
  return true;
}

// Compares the set as a whole, not card by card: in KhKs2c, exchanging hearts and spades moves
// both kings, yet the mask is unchanged. Exchanging clubs and spades fails, since 2c would become
// 2s.
bool fixes_cards(std::uint64_t cards, int r, int s) {
  std::uint64_t image = 0;
  for (int c = 0; c < kNumCards; ++c)
    if ((cards >> c) & 1u) image |= card_bit(exchanged(static_cast<Card>(c), r, s));
  return image == cards;
}

struct ExpectedDeal {
  std::vector<Card> skipped;
  // Parallel to skipped: entry k is the representative's position among the dealt cards, not its
  // card number.
  std::vector<std::uint8_t> chances;
  std::array<SuitSwapLists, 4> swaps;
};

// Finds each suit's representative, numbers the live cards, then lists the hand pairs of each
// replaced suit. Together the fixed sets have to cover the dead cards; otherwise a skipped card's
// representative could itself be dead and have no number.
ExpectedDeal expected_deal(const std::array<RangeProfile, 2>& ranges, const std::array<std::vector<Pocket>, 2>& hands,
                           std::uint64_t deck, std::uint64_t dead, const std::vector<std::uint64_t>& fixed_sets) {
  // Minus one means that the suit is dealt itself. Taking the lowest suit that works also keeps a
  // representative from being replaced in turn: on AsKs2s with symmetric ranges, diamonds and
  // hearts both go through clubs, not hearts through diamonds.
  std::array<int, 4> represented_by{-1, -1, -1, -1};
  for (int s = 1; s < 4; ++s)
    for (int r = 0; r < s && represented_by[s] < 0; ++r) {
      bool ok = fixes_range(ranges[0], r, s) && fixes_range(ranges[1], r, s);
      for (const std::uint64_t set : fixed_sets) ok = ok && fixes_cards(set, r, s);
      if (ok) represented_by[s] = r;
    }
  ExpectedDeal deal;
  std::array<int, kNumCards> child{};
  int n = 0;
  // Ascending order is needed: the representative has the same rank and a lower suit, so its
  // number is already in child when the skipped card looks it up.
  for (int c = 0; c < kNumCards; ++c) {
    if (!((deck >> c) & 1u) || ((dead >> c) & 1u)) continue;
    const int r = represented_by[card_suit(static_cast<Card>(c))];
    if (r < 0) {
      child[c] = n++;
    } else {
      deal.skipped.push_back(static_cast<Card>(c));
      deal.chances.push_back(static_cast<std::uint8_t>(child[make_card(card_rank(static_cast<Card>(c)), r)]));
    }
  }
  for (int s = 1; s < 4; ++s) {
    if (represented_by[s] < 0) continue;
    for (int seat = 0; seat < 2; ++seat) {
      std::vector<int> hand_at(kNumPockets, -1);
      for (std::size_t j = 0; j < hands[seat].size(); ++j)
        hand_at[pocket_index(hands[seat][j].first, hands[seat][j].second)] = static_cast<int>(j);
      for (std::size_t i = 0; i < hands[seat].size(); ++i) {
        const int j = hand_at[pocket_index(exchanged(hands[seat][i].first, represented_by[s], s),
                                           exchanged(hands[seat][i].second, represented_by[s], s))];
        // Strictly greater lists each pair once, lower position first. A hand that maps to itself,
        // such as AcAd when clubs and diamonds are exchanged, gives j equal to i and drops out, as
        // does an image marked minus one.
        if (j > static_cast<int>(i))
          deal.swaps[s][seat].emplace_back(static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(j));
      }
    }
  }
  return deal;
}

template <typename Context>
void expect_tables_match_oracle(const Context& ctx) {
  const auto& iso = ctx.iso_;
  const auto& flop = ctx.board_.flop;
  const std::uint64_t flop_mask = card_bit(flop[0]) | card_bit(flop[1]) | card_bit(flop[2]);
  const Card turn = ctx.board_.turn;
  if (turn == kNoCard) {
    const ExpectedDeal deal = expected_deal(ctx.ranges_, ctx.hands_, ctx.deck_mask_, flop_mask, {flop_mask});
    EXPECT_EQ(iso.turn_cards, deal.skipped);
    EXPECT_EQ(iso.turn_chances, deal.chances);
    EXPECT_EQ(iso.turn_swaps, deal.swaps);
  } else {
    EXPECT_TRUE(iso.turn_cards.empty());
    EXPECT_TRUE(iso.turn_chances.empty());
  }
  ASSERT_EQ(iso.river_chances.size(), 52u);
  for (int t = 0; t < kNumCards; ++t) {
    SCOPED_TRACE(card_to_text(t));
    // A river deal can follow t only if the river is open, t is in the deck and off the flop, and
    // t is the dealt turn where there is one.
    const bool candidate = ctx.board_.river == kNoCard && ((ctx.deck_mask_ >> t) & 1u) && !((flop_mask >> t) & 1u) &&
                           (turn == kNoCard || t == turn);
    if (!candidate) {
      EXPECT_TRUE(iso.river_chances[t].empty());
      continue;
    }
    const std::uint64_t with_turn = flop_mask | card_bit(static_cast<Card>(t));
    // Before the turn is dealt the flop's betting is shared by every turn: flop and turn card
    // must each stay put. A dealt turn only needs the four board cards as a set.
    const std::vector<std::uint64_t> fixed =
        turn == kNoCard ? std::vector{flop_mask, card_bit(static_cast<Card>(t))} : std::vector{with_turn};
    const ExpectedDeal deal = expected_deal(ctx.ranges_, ctx.hands_, ctx.deck_mask_, with_turn, fixed);
    // Chances are kept per turn card, but cards and swaps per turn suit. While the turn is open
    // its suit takes part in no exchange, so 3h and 9h skip the same rivers. The positions still
    // differ, because removing a different turn card shifts the numbering of the dealt rivers.
    EXPECT_EQ(iso.river_chances[t], deal.chances);
    EXPECT_EQ(iso.river_cards[t % 4], deal.skipped);
    EXPECT_EQ(iso.river_swaps[t % 4], deal.swaps);
  }
  if (ctx.board_.river != kNoCard) {
    for (const auto& cards : iso.river_cards) EXPECT_TRUE(cards.empty());
  }
}

struct BoardCase {
  const char* name;
  const char* board;
  PokerVariant variant;
  std::size_t skipped_turns;  // with suit-symmetric ranges
};

// Each count is the number of live cards in the replaced suits. KhKs2c sends spades through
// hearts, and 13 - 1 = 12 spades are left; AsKs6s in short deck replaces two suits of nine cards,
// giving 18. Rows with a dealt turn expect 0 because no turn is left to skip.
const BoardCase kBoards[] = {
    {"monotone spades", "AsKs2s", PokerVariant::Holdem, 26},
    {"two-tone paired", "KhKs2c", PokerVariant::Holdem, 12},
    {"two-tone", "Ah7h2c", PokerVariant::Holdem, 13},
    {"rainbow", "Ah7d2c", PokerVariant::Holdem, 0},
    {"rainbow paired", "KcKd2h", PokerVariant::Holdem, 12},
    {"trips", "7c7d7h", PokerVariant::Holdem, 24},
    {"turn dealt", "KhKs2c2d", PokerVariant::Holdem, 0},
    {"turn dealt rainbow", "Kc7h2s9d", PokerVariant::Holdem, 0},
    {"river dealt", "AsKs2s3d4c", PokerVariant::Holdem, 0},
    {"short deck monotone", "AsKs6s", PokerVariant::ShortDeck, 18},
    {"short deck two-tone", "AhTh6c", PokerVariant::ShortDeck, 9},
};

// Neither range set names a suit, so the board alone decides which suits can be exchanged and one
// expected count serves both sets.
TEST(SuitIsomorphism, SymmetricRangesMatchBruteForce) {
  const std::array<std::array<RangeProfile, 2>, 2> range_sets{{
      {full_range(), full_range()},
      {RangeProfile::from_text("22+:0.5,A2s+,K9s+,ATo+:0.75,KJo+"), RangeProfile::from_text("33+,A2s+:0.5,K5s+,A8o+")},
  }};
  for (const auto& row : kBoards) {
    SCOPED_TRACE(row.name);
    for (const auto& ranges : range_sets) {
      const Spot ctx = make_spot(row.board, ranges, row.variant);
      EXPECT_EQ(ctx.iso_.turn_cards.size(), row.skipped_turns);
      expect_tables_match_oracle(ctx);
    }
  }
}

TEST(SuitIsomorphism, KnownTurnCounts) {
  const struct {
    const char* board;
    std::size_t dealt, skipped;
    std::array<std::uint16_t, 4> mapped_suits;  // suit -> representative, 4 = dealt itself
  } cases[] = {
      {"AsKs2s", 23, 26, {4, 0, 0, 4}},
      {"KhKs2c", 37, 12, {4, 4, 4, 2}},
      {"Ah7h2c", 36, 13, {4, 4, 4, 1}},
      {"Ah7d2c", 49, 0, {4, 4, 4, 4}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.board);
    const Spot ctx = make_spot(row.board, {full_range(), full_range()}, PokerVariant::Holdem);
    EXPECT_EQ(ctx.iso_.turn_cards.size(), row.skipped);
    EXPECT_EQ(49 - ctx.iso_.turn_cards.size(), row.dealt);
    for (int s = 0; s < 4; ++s) {
      // A suit is replaced as a whole or not at all, so one skipped card of suit s is enough to
      // tell. Suits run clubs 0, diamonds 1, hearts 2, spades 3.
      const bool skipped = std::any_of(ctx.iso_.turn_cards.begin(), ctx.iso_.turn_cards.end(),
                                       [s](Card c) { return card_suit(c) == s; });
      EXPECT_EQ(skipped, row.mapped_suits[s] != 4) << s;
    }
  }
}

TEST(SuitIsomorphism, RangesThatSeparateSuitsAreNeverMerged) {
  const RangeProfile symmetric = RangeProfile::from_text("22+,A2s+,KTo+");
  // Only the AsKs entry names suits, so only exchanges that involve spades can fail on this range;
  // those among the other three suits still pass.
  const RangeProfile favours_spades = RangeProfile::from_text("22+,A2s+,KTo+,AsKs:0.5");
  const struct {
    const char* name;
    const char* board;
    std::array<RangeProfile, 2> ranges;
    std::size_t skipped;
  } cases[] = {
      // Hearts flop: clubs, diamonds and spades look alike, but IP's extra spade combo keeps
      // spades apart; only the diamonds go through the clubs.
      {"IP breaks spades", "Th8h3h", {symmetric, favours_spades}, 13},
      {"OOP breaks spades", "Th8h3h", {favours_spades, symmetric}, 13},
      {"both symmetric", "Th8h3h", {symmetric, symmetric}, 26},
      {"spade flop unaffected", "Ts8s3s", {favours_spades, favours_spades}, 26},
      // KhKs2c lets spades stand for hearts, but the range tells them apart.
      {"paired flop", "KhKs2c", {favours_spades, symmetric}, 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const Spot ctx = make_spot(row.board, row.ranges, PokerVariant::Holdem);
    EXPECT_EQ(ctx.iso_.turn_cards.size(), row.skipped);
    expect_tables_match_oracle(ctx);
  }
}

// Disjoint pairs let the swaps be applied in place one after another: as no hand occurs twice,
// their order cannot change the result.
TEST(SuitIsomorphism, SwapPairsAreOrderedAndDisjoint) {
  const Spot ctx = make_spot("AsKs2s", {full_range(), full_range()}, PokerVariant::Holdem);
  for (const auto& lists : ctx.iso_.turn_swaps)
    for (int seat = 0; seat < 2; ++seat) {
      std::vector<int> uses(ctx.hands_[seat].size(), 0);
      for (std::size_t k = 0; k < lists[seat].size(); ++k) {
        const auto [i, j] = lists[seat][k];
        ASSERT_LT(i, j);
        if (k > 0) {
          ASSERT_LT(lists[seat][k - 1].first, i);
        }
        ++uses[i];
        ++uses[j];
      }
      for (const int u : uses) ASSERT_LE(u, 1);
    }
}

// ---------------------------------------------------------------------------------------------
// The invariant the solver relies on: a hand's total over every turn (or river) card equals the
// total over the dealt cards plus, for each skipped card, its representative's values with the
// swap pairs exchanged.

// Opponent weight beaten minus opponent weight beating each hand of `seat` at one complete board.
std::vector<double> showdown_results(const CardContext& ctx, Card turn, Card river, int seat) {
  const int opp = 1 - seat;
  const StrengthTable& table = ctx.strength_table(turn, river);
  std::vector<std::uint32_t> strength[2] = {std::vector<std::uint32_t>(ctx.hands_[0].size(), 0),
                                            std::vector<std::uint32_t>(ctx.hands_[1].size(), 0)};
  // Only the entries between the first and last of a row set a strength; a hand without one keeps
  // 0, the mark for blocked. Writing i + 1 < size, not i < size - 1, keeps an empty row from
  // wrapping the unsigned size.
  for (int p = 0; p < 2; ++p)
    for (std::size_t i = 1; i + 1 < table[p].size(); ++i) strength[p][table[p][i].hand] = table[p][i].strength;
  std::vector<double> out(ctx.hands_[seat].size(), 0.0);
  for (std::size_t h = 0; h < out.size(); ++h) {
    if (strength[seat][h] == 0) continue;  // blocked by the run-out
    for (std::size_t j = 0; j < ctx.hands_[opp].size(); ++j) {
      // Hands that share a card cannot be held together, so such a pair counts for neither side.
      // Equal strengths fail both tests below, so a tie adds nothing.
      if (strength[opp][j] == 0 || (mask_of(ctx.hands_[seat][h]) & mask_of(ctx.hands_[opp][j]))) continue;
      if (strength[seat][h] > strength[opp][j]) out[h] += ctx.weights_[opp][j];
      if (strength[seat][h] < strength[opp][j]) out[h] -= ctx.weights_[opp][j];
    }
  }
  return out;
}

// Swaps in a copy because the caller may need the row again: on a monotone spade flop with
// symmetric ranges, one club row stands for both the diamond and the heart of its rank, each with
// its own pairs.
void add_swapped(std::vector<double>& sum, const std::vector<double>& row, const std::vector<SwapPair>& pairs) {
  std::vector<double> swapped = row;
  for (const auto& [i, j] : pairs) std::swap(swapped[i], swapped[j]);
  for (std::size_t h = 0; h < sum.size(); ++h) sum[h] += swapped[h];
}

void add(std::vector<double>& sum, const std::vector<double>& row) {
  for (std::size_t h = 0; h < sum.size(); ++h) sum[h] += row[h];
}

// Totals each hand twice, over the live turns and over the dealt turns plus swapped representative
// rows. The comparison is exact, so it suits only weights that add up without rounding.
void expect_turn_invariant(const CardContext& ctx) {
  const auto& iso = ctx.iso_;
  const std::uint64_t flop = card_bit(ctx.board_.flop[0]) | card_bit(ctx.board_.flop[1]) | card_bit(ctx.board_.flop[2]);
  // Rebuilds the numbering behind turn_chances, whose entries are positions in this ascending list
  // of turns that are not skipped.
  std::vector<Card> dealt;
  for (int c = 0; c < kNumCards; ++c)
    if (((ctx.deck_mask_ >> c) & 1u) && !((flop >> c) & 1u) &&
        std::find(iso.turn_cards.begin(), iso.turn_cards.end(), c) == iso.turn_cards.end())
      dealt.push_back(static_cast<Card>(c));
  for (int seat = 0; seat < 2; ++seat) {
    // Per turn card: the hand's results summed over every river.
    std::array<std::vector<double>, kNumCards> per_turn;
    const auto live = [&](int c) { return ((ctx.deck_mask_ >> c) & 1u) && !((flop >> c) & 1u); };
    for (int t = 0; t < kNumCards; ++t)
      if (live(t)) per_turn[t].assign(ctx.hands_[seat].size(), 0.0);
    // A run-out's results count once for each of its two cards as the turn.
    for (int t = 0; t < kNumCards; ++t)
      for (int r = t + 1; r < kNumCards; ++r)
        if (live(t) && live(r)) {
          // Evaluating each pair once and crediting both cards takes 49 * 48 / 2 = 1176 passes per
          // seat instead of 2352. This relies on the result being the same whichever card comes
          // first.
          const auto results = showdown_results(ctx, static_cast<Card>(t), static_cast<Card>(r), seat);
          add(per_turn[t], results);
          add(per_turn[r], results);
        }
    std::vector<double> every(ctx.hands_[seat].size(), 0.0), through_iso(ctx.hands_[seat].size(), 0.0);
    for (int t = 0; t < kNumCards; ++t)
      if (!per_turn[t].empty()) add(every, per_turn[t]);
    for (const Card t : dealt) add(through_iso, per_turn[t]);
    for (std::size_t k = 0; k < iso.turn_chances.size(); ++k)
      add_swapped(through_iso, per_turn[dealt[iso.turn_chances[k]]], iso.turn_swaps[iso.turn_cards[k] % 4][seat]);
    for (std::size_t h = 0; h < every.size(); ++h) ASSERT_EQ(every[h], through_iso[h]) << "seat " << seat << " hand " << h;
  }
}

void expect_river_invariant(const CardContext& ctx, Card turn) {
  const auto& iso = ctx.iso_;
  // Serves both uses: an open turn adds its card to the flop here, while for a dealt turn the bit
  // is already set.
  const std::uint64_t dead = ctx.board_mask_ | card_bit(turn);
  const auto& skipped = iso.river_cards[turn % 4];
  std::vector<Card> dealt;
  for (int c = 0; c < kNumCards; ++c)
    if (((ctx.deck_mask_ >> c) & 1u) && !((dead >> c) & 1u) && std::find(skipped.begin(), skipped.end(), c) == skipped.end())
      dealt.push_back(static_cast<Card>(c));
  for (int seat = 0; seat < 2; ++seat) {
    std::vector<double> every(ctx.hands_[seat].size(), 0.0), through_iso(ctx.hands_[seat].size(), 0.0);
    for (int r = 0; r < kNumCards; ++r)
      if (((ctx.deck_mask_ >> r) & 1u) && !((dead >> r) & 1u)) add(every, showdown_results(ctx, turn, static_cast<Card>(r), seat));
    for (const Card r : dealt) add(through_iso, showdown_results(ctx, turn, r, seat));
    ASSERT_EQ(iso.river_chances[turn].size(), skipped.size());
    // Chances and skipped cards run side by side, hence the size check above. Swaps are found by
    // the turn's suit, then the skipped river's suit, then the seat.
    for (std::size_t k = 0; k < skipped.size(); ++k)
      add_swapped(through_iso, showdown_results(ctx, turn, dealt[iso.river_chances[turn][k]], seat),
                  iso.river_swaps[turn % 4][skipped[k] % 4][seat]);
    for (std::size_t h = 0; h < every.size(); ++h) ASSERT_EQ(every[h], through_iso[h]) << "seat " << seat << " hand " << h;
  }
}

TEST(SuitIsomorphism, SkippedTurnsAddUpThroughTheirRepresentatives) {
  // Small weighted ranges keep the pairwise showdowns cheap; halves keep the sums exact.
  const RangeProfile oop = RangeProfile::from_text("TT+,A9s+:0.5,KQs,AQo,T9s,65s,Ah5h:0.5");
  const RangeProfile ip = RangeProfile::from_text("88+:0.5,AJs+,KJs+,AKo,JTs,76s");
  const struct {
    const char* name;
    const char* board;
    std::array<RangeProfile, 2> ranges;
  } cases[] = {
      {"monotone, hearts apart", "Js8s4s", {oop, ip}},
      {"two-tone paired", "KhKs2c", {ip, ip}},
      {"two-tone", "Ah7h2c", {ip, ip}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const CardContext ctx(board_of(row.board), row.ranges, PokerVariant::Holdem);
    ASSERT_FALSE(ctx.iso_.turn_cards.empty());
    expect_turn_invariant(ctx);
    // One turn card per suit for the river deal.
    for (const char* t : {"2c", "3d", "9h", "Qs"}) {
      const Card turn = parse_card(t);
      // Passes over a card already on the flop, such as 2c on KhKs2c. With 9h there, exchanging
      // hearts and spades would move the turn, so nothing is skipped and both sums cover the same
      // rivers.
      if (!((ctx.board_mask_ >> turn) & 1u)) expect_river_invariant(ctx, turn);
    }
  }
  // A dealt turn: only the river deal is folded.
  const RangeProfile sym = RangeProfile::from_text("88+:0.5,AJs+,KJs+,AKo,JTs,76s");
  // The four cards count as one set, so diamonds go through clubs and spades through hearts: 12 +
  // 12 = 24 of the 48 rivers are skipped.
  const CardContext turn_board(board_of("KhKs2c2d"), {sym, sym}, PokerVariant::Holdem);
  ASSERT_FALSE(turn_board.iso_.river_cards[turn_board.board_.turn % 4].empty());
  expect_river_invariant(turn_board, turn_board.board_.turn);
}

// Calls the builder directly, first with the turn dealt and then with the river dealt too, to show
// that a dealt street leaves no skip lists of its own.
TEST(SuitIsomorphism, BuilderAloneHandlesDealtStreets) {
  const std::array<RangeProfile, 2> ranges{full_range(), full_range()};
  const std::array<Card, 3> flop{parse_card("As"), parse_card("Ks"), parse_card("2s")};
  std::array<std::vector<Pocket>, 2> hands;
  for (int seat = 0; seat < 2; ++seat)
    for (std::size_t k = 0; k < kNumPockets; ++k) {
      const Pocket p = index_to_pocket(k);
      if (!(mask_of(p) & (card_bit(flop[0]) | card_bit(flop[1]) | card_bit(flop[2]) | card_bit(parse_card("5h")))))
        hands[seat].push_back(p);
    }
  const IsomorphismTables turn_dealt =
      build_isomorphism_tables(ranges, hands, flop, kHoldemDeckMask, parse_card("5h"), kNoCard);
  EXPECT_TRUE(turn_dealt.turn_cards.empty());
  EXPECT_EQ(turn_dealt.river_cards[2].size(), 13u);  // diamonds through clubs; hearts hold the turn
  for (int t = 0; t < kNumCards; ++t)
    if (t != parse_card("5h")) {
      EXPECT_TRUE(turn_dealt.river_chances[t].empty());
    }
  const IsomorphismTables river_dealt =
      build_isomorphism_tables(ranges, hands, flop, kHoldemDeckMask, parse_card("5h"), parse_card("6c"));
  for (const auto& list : river_dealt.river_chances) EXPECT_TRUE(list.empty());
  for (const auto& list : river_dealt.river_cards) EXPECT_TRUE(list.empty());
  // Only the tables with the river still open hold skip lists, so they have to report the larger
  // size.
  EXPECT_GT(turn_dealt.approx_memory_bytes(), river_dealt.approx_memory_bytes());
}

}  // namespace
}  // namespace pellion
