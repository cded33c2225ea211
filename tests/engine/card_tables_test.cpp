/*
 * Checks the tables a CardContext builds from a board and two ranges: strength lists sorted by
 * hand rank, lists of hands that a card or pair blocks, and the joint weights of the two seats.
 * Strength and pair tables have one slot per unordered card pair, numbered by pocket_index, with
 * one list per seat; slots that cannot be dealt stay empty. Expected sizes come from counting
 * cards, expected contents from plain loops over hands or pairs of hands. The tests cover flop,
 * turn and river boards.
 */
#include "solver_engine/card_context.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "solver_engine/hand_strength.hpp"
#include "support/spots.hpp"

namespace pellion {
namespace {

using test_support::board_of;
using test_support::full_context;
using test_support::full_range;
using test_support::mask_of;

// expect_well_formed demands two sentinels in a filled list, so a non-empty list for seat 0 is
// enough to mark the slot as built.
std::size_t filled_slots(const CardContext& ctx) {
  std::size_t filled = 0;
  for (const auto& table : ctx.strength_tables_) filled += !table[0].empty();
  return filled;
}

// ---------------------------------------------------------------------------------------------
// Strength tables

TEST(StrengthTables, OneFilledSlotPerRunout) {
  constexpr auto H = PokerVariant::Holdem;
  constexpr auto S = PokerVariant::ShortDeck;
  // Slot counts are the unordered ways to complete the board. A Holdem flop leaves 49 cards, so 49
  // * 48 / 2 = 1176; a turn leaves 48 rivers; a river leaves the one dealt pair. Short deck has 36
  // cards: 33 * 32 / 2 = 528 after the flop and 32 after the turn.
  const struct {
    const char* name;
    const char* board;
    PokerVariant variant;
    std::size_t slots;
  } cases[] = {
      {"holdem flop", "Ah7d2c", H, 1176}, {"holdem turn", "Ah7d2cKs", H, 48}, {"holdem river", "Ah7d2cKsTh", H, 1},
      {"short deck flop", "AhKdTc", S, 528}, {"short deck turn", "AhKdTc9s", S, 32},
      {"short deck river", "AhKdTc9s6h", S, 1},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const CardContext ctx = full_context(row.board, row.variant);
    ASSERT_EQ(ctx.strength_tables_.size(), kNumPockets);
    EXPECT_EQ(filled_slots(ctx), row.slots);
    // Every filled slot is a future run-out of this board.
    const std::uint64_t flop = card_bit(ctx.board_.flop[0]) | card_bit(ctx.board_.flop[1]) | card_bit(ctx.board_.flop[2]);
    for (std::size_t k = 0; k < kNumPockets; ++k) {
      if (ctx.strength_tables_[k][0].empty()) continue;
      const Pocket runout = index_to_pocket(k);
      // Zero means that neither card lies on the flop and both belong to the variant's deck.
      ASSERT_EQ(mask_of(runout) & (flop | ~ctx.deck_mask_), 0u) << k;
      // With the turn dealt, only pairs containing it can occur. It may sit in either position,
      // because index_to_pocket returns the lower code first.
      if (ctx.board_.turn != kNoCard) {
        ASSERT_TRUE(runout.first == ctx.board_.turn || runout.second == ctx.board_.turn);
      }
    }
  }
}

// A raised flag stops every worker before its next run-out, alone or beside others: raised
// before the build, no slot gets a single entry, and the build ends as Cancelled.
TEST(StrengthTables, ARaisedFlagStopsEveryWorkerBeforeItsNextRunout) {
  const CardContext flop = full_context("Ah7d2c");
  CancelFlag raised{true};
  for (const int workers : {1, 4}) {
    SCOPED_TRACE(workers);
    std::vector<StrengthTable> tables;
    EXPECT_THROW(build_strength_tables(tables, flop.hands_, flop.board_, flop.deck_mask_, flop.variant_, workers, &raised),
                 Cancelled);
    // The vector has its full size although the call threw, so the sum below visits every slot. A
    // total of zero means that no list got even its sentinels.
    ASSERT_EQ(tables.size(), kNumPockets);
    std::size_t entries = 0;
    for (const StrengthTable& table : tables) entries += table[0].size() + table[1].size();
    EXPECT_EQ(entries, 0u);
  }
}

TEST(StrengthTables, LookupIgnoresCardOrderAndRejectsBadPairs) {
  const CardContext river = full_context("Ah7d2cKsTh");
  const Card turn = river.board_.turn, last = river.board_.river;
  // Comparing addresses shows that both orders reach the same slot, not merely two equal tables.
  EXPECT_EQ(&river.strength_table(turn, last), &river.strength_table(last, turn));
  // The board leaves 47 cards, so 47 * 46 / 2 = 1081 hands, plus the two sentinels.
  EXPECT_EQ(river.strength_table(turn, last)[0].size(), 1081u + 2);

  const CardContext flop = full_context("Ah7d2c");
  // A pair that is no run-out of this board must give a table with two empty lists, not an
  // exception or some other pair's slot.
  const struct {
    const char* name;
    Card a, b;
  } empty_cases[] = {
      {"no turn", kNoCard, 20}, {"no river", 20, kNoCard}, {"neither", kNoCard, kNoCard},
      // pocket_index(5, 5) would land on the slot of the real run-out {4, 51}.
      {"equal cards", 5, 5}, {"code above 51", 60, 3}, {"code 52", 3, 52},
      {"flop card", parse_card("Ah"), parse_card("Ks")},
  };
  for (const auto& row : empty_cases) {
    SCOPED_TRACE(row.name);
    const StrengthTable& table = flop.strength_table(row.a, row.b);
    EXPECT_TRUE(table[0].empty());
    EXPECT_TRUE(table[1].empty());
  }
  // Keeps the equal-cards row meaningful: plain index arithmetic gives 244 for (5, 5) and for {4,
  // 51}. If that slot were empty, the row would pass even when the lookup read it.
  ASSERT_FALSE(flop.strength_table(4, 51)[0].empty());
}

// Entries: sentinels at the ends, then exactly the hands that avoid the run-out, each with its
// seven-card rank + 1, ascending by (strength, hand index).
void expect_well_formed(const CardContext& ctx, std::size_t slot) {
  const Pocket runout = index_to_pocket(slot);
  const std::uint64_t dead = mask_of(runout);
  const auto& flop = ctx.board_.flop;
  for (int seat = 0; seat < 2; ++seat) {
    const auto& list = ctx.strength_tables_[slot][seat];
    // A fatal assertion leaves only this helper, so the loop in the calling test goes on to its
    // next slot.
    ASSERT_GE(list.size(), 2u);
    // Strength 0 is free for this sentinel because entries store rank + 1: even a rank of 0 would
    // be stored as 1.
    EXPECT_EQ(list.front().strength, 0u);
    EXPECT_EQ(list.front().hand, kNoHand);
    EXPECT_EQ(list.back().strength, 4294967295u);
    EXPECT_EQ(list.back().hand, kNoHand);
    std::vector<bool> seen(ctx.hands_[seat].size(), false);
    for (std::size_t i = 1; i + 1 < list.size(); ++i) {
      const auto& entry = list[i];
      ASSERT_LT(entry.hand, ctx.hands_[seat].size());
      const Pocket hand = ctx.hands_[seat][entry.hand];
      ASSERT_EQ(mask_of(hand) & dead, 0u);
      seen[entry.hand] = true;
      // Board first, hand last: the evaluator must not care where the hole cards sit.
      const std::uint32_t rank = HandStrength::evaluate7(
          {flop[0], flop[1], flop[2], runout.first, runout.second, hand.first, hand.second}, ctx.variant_);
      ASSERT_EQ(entry.strength, rank + 1);
      // The first real entry has only the sentinel before it, so comparison starts at the second.
      // The order is strict in (strength, hand), which also rules out duplicates: a repeated hand
      // would have the same strength and the same index.
      if (i > 1) {
        const auto& prev = list[i - 1];
        ASSERT_TRUE(prev.strength < entry.strength || (prev.strength == entry.strength && prev.hand < entry.hand));
      }
    }
    // Completeness in both directions: a hand was seen exactly when it shares no card with the
    // run-out.
    for (std::size_t h = 0; h < seen.size(); ++h) ASSERT_EQ(seen[h], (mask_of(ctx.hands_[seat][h]) & dead) == 0);
  }
}

TEST(StrengthTables, ListsAreCompleteSortedAndBounded) {
  const RangeProfile oop = RangeProfile::from_text("22+,A2s+,K9s+,Q9s+,T9s,98s,ATo+,KJo+");
  const RangeProfile ip = RangeProfile::from_text("22+,A2s+,K5s+,Q8s+,J8s+,86s+,A8o+,KTo+,QTo+,JTo");
  const CardContext turn(board_of("Ks9h4c7d"), {oop, ip}, PokerVariant::Holdem);
  for (std::size_t k = 0; k < kNumPockets; ++k)
    if (!turn.strength_tables_[k][0].empty()) expect_well_formed(turn, k);
  const CardContext flop(board_of("Th9h8h"), {oop, ip}, PokerVariant::Holdem);
  // Samples every seventh index, 190 of the 1326, since a flop fills far more slots than a turn;
  // the turn boards before and after this one are checked in full.
  for (std::size_t k = 0; k < kNumPockets; k += 7)
    if (!flop.strength_tables_[k][0].empty()) expect_well_formed(flop, k);
  const CardContext short_deck = full_context("AhKdTc9s", PokerVariant::ShortDeck);
  for (std::size_t k = 0; k < kNumPockets; ++k)
    if (!short_deck.strength_tables_[k][0].empty()) expect_well_formed(short_deck, k);
}

TEST(StrengthTables, RoyalFlushesTieInHandOrderAtTheTop) {
  // On As Ks Qs Js 2d every hand holding the Ts (46 of them) makes the royal flush.
  const CardContext ctx = full_context("AsKsQsJs2d");
  const auto& list = ctx.strength_table(ctx.board_.turn, ctx.board_.river)[0];
  const Card ten = parse_card("Ts");
  std::vector<std::uint16_t> expected;
  for (std::size_t h = 0; h < ctx.hands_[0].size(); ++h)
    if (ctx.hands_[0][h].first == ten || ctx.hands_[0][h].second == ten) expected.push_back(static_cast<std::uint16_t>(h));
  // Five board cards and the Ts are gone, which leaves 46 partners for the ten.
  ASSERT_EQ(expected.size(), 46u);
  std::vector<std::uint16_t> top;
  // The list has 1083 entries with the end sentinel at 1082, so this reads indexes 1036 to 1081.
  // The expected hands were collected in ascending index order, so equality also checks how ties
  // are ordered.
  for (std::size_t i = list.size() - 1 - 46; i + 1 < list.size(); ++i) top.push_back(list[i].hand);
  EXPECT_EQ(top, expected);
  // The last real entry sits just before the sentinel; subtracting 1 turns its stored strength
  // back into a rank.
  EXPECT_EQ(hand_category(list[list.size() - 2].strength - 1), kStraightFlush);
  // Indexes 1035 and 1036: strength must rise exactly where the block of 46 begins, so no other
  // hand ties with it.
  EXPECT_LT(list[list.size() - 48].strength, list[list.size() - 47].strength);
}

// Sums of opponent weight, not probabilities: the hand's own weight is not multiplied in, and
// nothing is divided by a total.
struct Outcome {
  double win = 0, tie = 0, lose = 0;
};

// Opponent weight beaten / tied / beating each hand of `seat`, from one sweep of the sorted table
// with per-card sums for card removal (the way the showdown kernels read it).
std::vector<Outcome> sweep(const CardContext& ctx, Card turn, Card river, int seat) {
  const int opp = 1 - seat;
  const auto& own = ctx.strength_table(turn, river)[seat];
  const auto& theirs = ctx.strength_table(turn, river)[opp];
  std::vector<Outcome> out(ctx.hands_[seat].size());
  double total = 0;
  std::array<double, kNumCards> all{};
  // Starts after the first sentinel and stops before the last, because their hand is kNoHand and
  // must not be used as an index.
  for (std::size_t j = 1; j + 1 < theirs.size(); ++j) {
    const double w = ctx.weights_[opp][theirs[j].hand];
    total += w;
    all[ctx.hands_[opp][theirs[j].hand].first] += w;
    all[ctx.hands_[opp][theirs[j].hand].second] += w;
  }
  double below = 0, upto = 0;
  std::array<double, kNumCards> below_card{}, upto_card{};
  // Both cursors start past the front sentinel and only move forward. That works because own is
  // ascending too: whatever was weaker than one hand is also weaker than the next.
  std::size_t b = 1, u = 1;
  for (std::size_t i = 1; i + 1 < own.size(); ++i) {
    const std::uint32_t s = own[i].strength;
    // Advances one cursor over the opponent hands below strength s, or up to and including s,
    // adding each weight to the running sum and to both of its cards. The bound p + 1 keeps the
    // cursor off the end sentinel.
    const auto take = [&](std::size_t& p, double& sum, std::array<double, kNumCards>& card, bool inclusive) {
      while (p + 1 < theirs.size() && (theirs[p].strength < s || (inclusive && theirs[p].strength == s))) {
        const double w = ctx.weights_[opp][theirs[p].hand];
        sum += w;
        card[ctx.hands_[opp][theirs[p].hand].first] += w;
        card[ctx.hands_[opp][theirs[p].hand].second] += w;
        ++p;
      }
    };
    take(b, below, below_card, false);
    take(u, upto, upto_card, true);
    const auto [x, y] = ctx.hands_[seat][own[i].hand];
    // Index of the same two cards in the opponent's list, or kNoHand if that range lacks them.
    const std::uint16_t twin = ctx.same_hand_index_[seat][own[i].hand];
    const double same = twin == kNoHand ? 0.0 : ctx.weights_[opp][twin];
    Outcome& o = out[own[i].hand];
    // Removes opponent hands that hold x or y. The one hand holding both would be subtracted
    // twice, but it has equal strength and so is never in below; no correction is needed here.
    o.win = below - below_card[x] - below_card[y];
    const double at_most = upto - upto_card[x] - upto_card[y];
    // The twin does count in upto, once in the sum and twice through its cards. With weight 0.5
    // that nets 0.5 - 0.5 - 0.5 = -0.5, and adding same brings it back to 0.
    o.tie = at_most - o.win + same;
    // All compatible weight minus win and tie. The twin's correction occurs in both parts, so the
    // two same terms cancel.
    o.lose = total - all[x] - all[y] + same - at_most - same;
  }
  return out;
}

TEST(StrengthTables, SweepsMatchPairwiseShowdowns) {
  const RangeProfile oop = RangeProfile::from_text("22+:0.5,A2s+,K9s+,ATo+:0.75,KJo+,T9s:0.25");
  const RangeProfile ip = RangeProfile::from_text("33+,A2s+:0.5,K5s+,Q8s+,A8o+,KTo+:0.3,JTo");
  const struct {
    const char* name;
    const char* board;
    PokerVariant variant;
    bool full;
  } cases[] = {
      {"dry river", "Ks9h4c7d2s", PokerVariant::Holdem, false},
      {"four-flush river", "Qh9h4h7h2s", PokerVariant::Holdem, false},
      {"paired river full ranges", "8c8d8hKsKd", PokerVariant::Holdem, true},
      {"short deck river", "AhKdTc9s6h", PokerVariant::ShortDeck, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const CardContext ctx = row.full ? full_context(row.board, row.variant)
                                     : CardContext(board_of(row.board), {oop, ip}, row.variant);
    const auto& bc = ctx.board_cards_;
    for (int seat = 0; seat < 2; ++seat) {
      const int opp = 1 - seat;
      const auto outcomes = sweep(ctx, ctx.board_.turn, ctx.board_.river, seat);
      // Plain ranks without the + 1 of the tables; only comparisons between the two seats matter
      // here.
      std::vector<std::uint32_t> strength[2];
      for (int p = 0; p < 2; ++p)
        for (const auto& [a, b] : ctx.hands_[p])
          strength[p].push_back(HandStrength::evaluate7({a, b, bc[0], bc[1], bc[2], bc[3], bc[4]}, ctx.variant_));
      for (std::size_t h = 0; h < ctx.hands_[seat].size(); ++h) {
        Outcome expected;
        for (std::size_t j = 0; j < ctx.hands_[opp].size(); ++j) {
          // Hands that share a card cannot be dealt together. Skipping them directly is what the
          // sweep has to reproduce with its per-card sums.
          if (mask_of(ctx.hands_[seat][h]) & mask_of(ctx.hands_[opp][j])) continue;
          const double w = ctx.weights_[opp][j];
          (strength[seat][h] > strength[opp][j] ? expected.win
           : strength[seat][h] == strength[opp][j] ? expected.tie
                                                   : expected.lose) += w;
        }
        // Both sides add the same weights in a different order, so rounding may differ and exact
        // equality would be too strict.
        ASSERT_NEAR(outcomes[h].win, expected.win, 1e-9) << h;
        ASSERT_NEAR(outcomes[h].tie, expected.tie, 1e-9) << h;
        ASSERT_NEAR(outcomes[h].lose, expected.lose, 1e-9) << h;
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Blocker lists

std::size_t filled(const std::vector<HandIndexLists>& slots) {
  std::size_t n = 0;
  // These lists have no sentinels, so a slot counts as soon as either seat has a valid hand in it.
  for (const auto& slot : slots) n += !(slot[0].empty() && slot[1].empty());
  return n;
}

// valid and blocked partition the seat's hands by contact with `cards`, both ascending.
void expect_partition(const CardContext& ctx, const HandIndexLists& valid, const HandIndexLists& blocked,
                      std::uint64_t cards) {
  for (int seat = 0; seat < 2; ++seat) {
    // Built in ascending hand index, so comparing whole vectors checks order, completeness and the
    // absence of duplicates at once.
    std::vector<std::uint16_t> want_valid, want_blocked;
    for (std::size_t h = 0; h < ctx.hands_[seat].size(); ++h)
      ((mask_of(ctx.hands_[seat][h]) & cards) ? want_blocked : want_valid).push_back(static_cast<std::uint16_t>(h));
    ASSERT_EQ(valid[seat], want_valid);
    ASSERT_EQ(blocked[seat], want_blocked);
  }
}

TEST(BlockerLists, FlopFullRangesSplitEveryCardAndPair) {
  const CardContext ctx = full_context("Ah7d2c");
  ASSERT_EQ(ctx.valid_by_card_.size(), 52u);
  ASSERT_EQ(ctx.valid_by_pair_.size(), kNumPockets);
  // 52 cards less the three on the flop leave 49 single-card slots, and 49 * 48 / 2 = 1176 pairs.
  EXPECT_EQ(filled(ctx.valid_by_card_), 49u);
  EXPECT_EQ(filled(ctx.valid_by_pair_), 1176u);
  for (int c = 0; c < kNumCards; ++c) {
    if (ctx.valid_by_card_[c][0].empty()) continue;
    for (int seat = 0; seat < 2; ++seat) {
      // A live card is held with each of the 48 others, so 48 hands are blocked and 1176 - 48 =
      // 1128 remain.
      ASSERT_EQ(ctx.valid_by_card_[c][seat].size(), 1128u);
      ASSERT_EQ(ctx.blocked_by_card_[c][seat].size(), 48u);
    }
    expect_partition(ctx, ctx.valid_by_card_[c], ctx.blocked_by_card_[c], card_bit(static_cast<Card>(c)));
  }
  for (std::size_t k = 0; k < kNumPockets; ++k) {
    if (ctx.valid_by_pair_[k][0].empty()) continue;
    for (int seat = 0; seat < 2; ++seat) {
      // Two cards block 48 + 48 hands, less the one that holds both and was counted twice: 95.
      // That leaves 1176 - 95 = 1081.
      ASSERT_EQ(ctx.valid_by_pair_[k][seat].size(), 1081u);
      ASSERT_EQ(ctx.blocked_by_pair_[k][seat].size(), 95u);
    }
    expect_partition(ctx, ctx.valid_by_pair_[k], ctx.blocked_by_pair_[k], mask_of(index_to_pocket(k)));
  }
  for (int seat = 0; seat < 2; ++seat) {
    ASSERT_EQ(ctx.all_hands_[seat].size(), 1176u);
    // The list of all hands is the identity, so it can stand in for a valid list when nothing is
    // blocked.
    for (std::size_t h = 0; h < 1176; ++h) ASSERT_EQ(ctx.all_hands_[seat][h], h);
  }
}

TEST(BlockerLists, DealtCardsLimitTheSlots) {
  // Before the turn each undealt card has a slot: 36 - 3 = 33 in short deck. Once the turn is
  // dealt only its own card slot is filled, while the pair slots still cover every possible river.
  const struct {
    const char* name;
    const char* board;
    PokerVariant variant;
    std::size_t card_slots, pair_slots;
  } cases[] = {
      {"short deck flop", "AhKdTc", PokerVariant::ShortDeck, 33, 528},
      {"holdem turn", "Ah7d2cKs", PokerVariant::Holdem, 1, 48},
      {"holdem river", "Ah7d2cKsTh", PokerVariant::Holdem, 1, 1},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const CardContext ctx = full_context(row.board, row.variant);
    EXPECT_EQ(filled(ctx.valid_by_card_), row.card_slots);
    EXPECT_EQ(filled(ctx.valid_by_pair_), row.pair_slots);
    if (ctx.board_.turn != kNoCard) {
      // The hands already avoid the turn: its slot holds them all.
      for (int seat = 0; seat < 2; ++seat) {
        EXPECT_EQ(ctx.valid_by_card_[ctx.board_.turn][seat], ctx.all_hands_[seat]);
        EXPECT_TRUE(ctx.blocked_by_card_[ctx.board_.turn][seat].empty());
      }
    }
    // On turn and river boards no hand holds the turn, so within a pair only the river card can
    // block.
    for (std::size_t k = 0; k < kNumPockets; ++k)
      if (!ctx.valid_by_pair_[k][0].empty())
        expect_partition(ctx, ctx.valid_by_pair_[k], ctx.blocked_by_pair_[k], mask_of(index_to_pocket(k)));
  }
}

// ---------------------------------------------------------------------------------------------
// Joint weights

TEST(JointWeights, RawProductsMatchPairwiseSumsAndNormalise) {
  const RangeProfile oop = RangeProfile::from_text("22+:0.5,A2s+,K9s+,ATo+:0.75,KJo+,T9s:0.25");
  const RangeProfile ip = RangeProfile::from_text("33+,A2s+:0.5,K5s+,Q8s+,A8o+,KTo+:0.3,JTo");
  const CardContext ctx(board_of("Ks9h4c"), {oop, ip}, PokerVariant::Holdem);
  for (int seat = 0; seat < 2; ++seat) {
    const int opp = 1 - seat;
    double sum = 0, raw_total = 0;
    for (std::size_t h = 0; h < ctx.hands_[seat].size(); ++h) {
      double compatible = 0;
      for (std::size_t j = 0; j < ctx.hands_[opp].size(); ++j)
        if (!(mask_of(ctx.hands_[seat][h]) & mask_of(ctx.hands_[opp][j]))) compatible += ctx.weights_[opp][j];
      // A pair of hands counts by the product of its weights: 0.5 against 0.5 contributes 0.25,
      // not 1.
      const double expected = compatible * ctx.weights_[seat][h];
      // The tolerance scales with the value, so small products are held to the same relative
      // precision as large ones.
      ASSERT_NEAR(ctx.raw_joint_weights_[seat][h], expected, 1e-6 * expected) << h;
      sum += ctx.joint_weights_[seat][h];
      raw_total += ctx.raw_joint_weights_[seat][h];
    }
    EXPECT_NEAR(sum, 1.0, 1e-5);
    // Both seats' raw products count every disjoint pair once: their totals are the pair count.
    EXPECT_NEAR(raw_total, ctx.num_combinations_, 1e-6 * ctx.num_combinations_);
  }
}

TEST(JointWeights, SeatWithoutCompatibleOpponentStaysZero) {
  // Every IP hand shares a card with OOP's only hand, so no pair of hands can be dealt.
  const RangeProfile oop = RangeProfile::from_text("AsKs");
  const RangeProfile ip = RangeProfile::from_text("AsKs,AsQs,KsQs");
  const CardContext ctx(board_of("2c7d9h"), {oop, ip}, PokerVariant::Holdem);
  // Exact comparison is right here: with no disjoint pair, nothing is ever added to the total.
  EXPECT_EQ(ctx.num_combinations_, 0.0);
  for (int seat = 0; seat < 2; ++seat)
    for (std::size_t h = 0; h < ctx.hands_[seat].size(); ++h) {
      // Dividing by the zero total would give NaN, which compares unequal to 0, so these checks
      // also cover the normalising step.
      EXPECT_EQ(ctx.joint_weights_[seat][h], 0.0f);
      EXPECT_EQ(ctx.raw_joint_weights_[seat][h], 0.0f);
    }
}

}  // namespace
}  // namespace pellion
