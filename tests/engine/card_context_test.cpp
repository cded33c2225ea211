/*
 * Builds CardContext objects from a board, two ranges and a deck variant, and compares their
 * tables with closed formulas, brute-force searches or a second build of the same spot. Board
 * errors come first, then range filtering and pair counts, worker limits, the artefact cache and
 * the memory estimate. The cache is static and so shared by the tests: they plant or inspect
 * entries under cache_mutex_, then construct a context to see whether an entry is used. The worker
 * cap comes from an environment variable, so a test that depends on it sets ScopedEnv before
 * constructing.
 */
#include "solver_engine/card_context.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <thread>

#include "support/expect_throw.hpp"
#include "support/scoped_env.hpp"
#include "support/spots.hpp"

namespace pellion {
namespace {

using test_support::board_of;
using test_support::full_context;
using test_support::full_range;
using test_support::ScopedEnv;

// Finds rank and suit by their position in the two strings, so "Kd" becomes make_card(11, 1). The
// loops end only on a match: the text must start with an upper-case rank from the first string
// followed by a lower-case suit from the second.
constexpr Card c(const char* text) {
  constexpr const char* ranks = "23456789TJQKA";
  constexpr const char* suits = "cdhs";
  int r = 0, s = 0;
  while (ranks[r] != text[0]) ++r;
  while (suits[s] != text[1]) ++s;
  return make_card(r, s);
}

// ---------------------------------------------------------------------------------------------
// Board checks

struct BoardErrorCase {
  const char* name;
  // Rows that give only the flop leave turn and river at their defaults; a river without a turn
  // needs an explicit kNoCard in the turn's place.
  BoardConfig board;
  PokerVariant variant;
  bool out_of_range;  // else invalid_argument
  const char* message;
};

// Many rows break one rule, and the others break two so that the expected message shows which
// check runs first. Reordering the checks in the constructor would change what those rows report.
TEST(CardContextBoard, ChecksRunInOrderWithExactMessages) {
  constexpr auto H = PokerVariant::Holdem;
  constexpr auto S = PokerVariant::ShortDeck;
  const BoardErrorCase cases[] = {
      {"undefined flop card", {{c("Ah"), kNoCard, c("Kd")}}, H, false, "Flop cards must be defined"},
      // The 255 of card 2 is reported before card 3 is checked against the short deck.
      {"undefined before deck check", {{c("Ah"), kNoCard, c("2c")}}, S, false, "Flop cards must be defined"},
      {"flop code out of range", {{c("Ah"), 52, c("Kd")}}, H, true, "Card code must be in [0, 52)"},
      {"short deck flop deuce", {{c("Ah"), c("Kd"), c("5c")}}, S, false,
       "Flop contains a card not in the selected deck variant"},
      // Deck check of card 1 comes before the 255 of card 2.
      {"deck check per card", {{c("2c"), kNoCard, c("Kd")}}, S, false,
       "Flop contains a card not in the selected deck variant"},
      {"duplicate flop", {{c("Ah"), c("Kd"), c("Ah")}}, H, false, "Flop cards must be unique"},
      {"turn out of range", {{c("Ah"), c("Kd"), c("2c")}, 60}, H, true, "Card code must be in [0, 52)"},
      {"short deck turn", {{c("Ah"), c("Kd"), c("Tc")}, c("4s")}, S, false,
       "Turn card not in the selected deck variant"},
      {"turn on flop", {{c("Ah"), c("Kd"), c("2c")}, c("Kd")}, H, false, "Turn conflicts with flop"},
      // A bad turn is reported before a bad river.
      {"turn before river", {{c("Ah"), c("Kd"), c("2c")}, c("2c"), 70}, H, false, "Turn conflicts with flop"},
      {"river out of range", {{c("Ah"), c("Kd"), c("2c")}, c("7s"), 52}, H, true, "Card code must be in [0, 52)"},
      {"short deck river", {{c("Ah"), c("Kd"), c("Tc")}, c("7s"), c("3h")}, S, false,
       "River card not in the selected deck variant"},
      {"river on flop", {{c("Ah"), c("Kd"), c("2c")}, c("7s"), c("Ah")}, H, false,
       "River conflicts with existing cards"},
      {"river equals turn", {{c("Ah"), c("Kd"), c("2c")}, c("7s"), c("7s")}, H, false,
       "River conflicts with existing cards"},
      // The conflict test comes before the missing-turn test.
      {"river on flop without turn", {{c("Ah"), c("Kd"), c("2c")}, kNoCard, c("2c")}, H, false,
       "River conflicts with existing cards"},
      {"river without turn", {{c("Ah"), c("Kd"), c("2c")}, kNoCard, c("9h")}, H, false,
       "River cannot be dealt without a turn"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // Full ranges leave both seats with plenty of hands, so an empty-range error cannot take the
    // place of the board error under test.
    const auto build = [&] { CardContext ctx(row.board, {full_range(), full_range()}, row.variant); };
    if (row.out_of_range) EXPECT_THROW_MSG(build(), std::out_of_range, row.message);
    else EXPECT_THROW_MSG(build(), std::invalid_argument, row.message);
  }
}

TEST(CardContextBoard, StreetAndBoardCardsFollowTheDeal) {
  const CardContext flop = full_context("Ah7d2c");
  EXPECT_EQ(flop.street_, BoardStreet::Flop);
  // The cards stay in dealt order, flop first, and are not sorted by code.
  EXPECT_EQ(flop.board_cards_, (std::vector<Card>{c("Ah"), c("7d"), c("2c")}));
  const CardContext river = full_context("Ah7d2cKsTh");
  EXPECT_EQ(river.street_, BoardStreet::River);
  EXPECT_EQ(river.board_cards_, (std::vector<Card>{c("Ah"), c("7d"), c("2c"), c("Ks"), c("Th")}));
  EXPECT_EQ(river.board_mask_, card_bit(c("Ah")) | card_bit(c("7d")) | card_bit(c("2c")) | card_bit(c("Ks")) |
                                   card_bit(c("Th")));
  // Any non-zero variant value deals the short deck.
  const CardContext odd(board_of("AhKdTc"), {full_range(), full_range()}, static_cast<PokerVariant>(7));
  EXPECT_EQ(odd.deck_mask_, kShortDeckMask);
}

// ---------------------------------------------------------------------------------------------
// Range filter and combination count

struct FullRangeCase {
  const char* name;
  const char* board;
  PokerVariant variant;
  // C(n,2) for n live cards: a Hold'em flop leaves 52 - 3 = 49 cards and 49 * 48 / 2 = 1176
  // pockets, a short-deck flop 36 - 3 = 33 cards and 528.
  std::size_t hands;
  // On the Hold'em flop each of the 1176 pockets leaves 47 cards to the other seat, so 1176 * 1081
  // = 1271256.
  double combinations;  // disjoint pairs: C(n,2) * C(n-2,2) for n live cards
};

// The checks together prove completeness: each pocket is live, and strictly rising indices rule
// out duplicates, so a list of exactly C(n,2) entries must hold them all.
TEST(CardContextRanges, FullRangesKeepEveryLivePocket) {
  constexpr auto H = PokerVariant::Holdem;
  constexpr auto S = PokerVariant::ShortDeck;
  const FullRangeCase cases[] = {
      {"holdem flop", "Ah7d2c", H, 1176, 1271256.0},
      {"holdem turn", "Ah7d2cKs", H, 1128, 1167480.0},
      {"holdem river", "Ah7d2cKsTh", H, 1081, 1070190.0},
      {"short deck flop", "AhKdTc", S, 528, 528.0 * 465},
      {"short deck turn", "AhKdTc9s", S, 496, 496.0 * 435},
      {"short deck river", "AhKdTc9s6h", S, 465, 465.0 * 406},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const CardContext ctx = full_context(row.board, row.variant);
    for (int seat = 0; seat < 2; ++seat) {
      // Must be fatal, since the loop below indexes the list up to row.hands.
      ASSERT_EQ(ctx.hands_[seat].size(), row.hands);
      EXPECT_EQ(ctx.weights_[seat].size(), row.hands);
      for (std::size_t h = 0; h < row.hands; ++h) {
        const auto [a, b] = ctx.hands_[seat][h];
        // A pocket is stored with the lower card code first, which gives each pair a single form.
        ASSERT_LT(a, b);
        // The second mask joins the board cards with everything outside the deck, so one test
        // catches both kinds of dead card.
        ASSERT_EQ((card_bit(a) | card_bit(b)) & (ctx.board_mask_ | ~ctx.deck_mask_), 0u);
        if (h > 0) {
          ASSERT_LT(pocket_index(ctx.hands_[seat][h - 1].first, ctx.hands_[seat][h - 1].second), pocket_index(a, b));
        }
      }
    }
    // Exact equality is fine here, because whole numbers of this size are represented exactly in a
    // double.
    EXPECT_EQ(ctx.num_combinations_, row.combinations);
  }
}

// Of the five pockets given to the first seat two survive: the queens and threes have zero weight,
// and AdKd uses a board card. The cards are passed in high-low order on purpose of the comparison
// below, which expects KcKd and AhAs with the lower code first.
TEST(CardContextRanges, KeepsPositiveWeightsInPocketOrder) {
  RangeProfile oop;
  oop.set_weight(c("Kd"), c("Kc"), 0.25f);
  oop.set_weight(c("As"), c("Ah"), 0.5f);
  oop.set_weight(c("Qs"), c("Qh"), 0.0f);
  oop.set_weight(c("Ad"), c("Kd"), 1.0f);  // touches the board
  oop.set_weight(c("3c"), c("3d"), -0.0f);  // a signed zero is no weight either
  RangeProfile ip = RangeProfile::from_text("AA");
  const CardContext ctx(board_of("Ad7c2h"), {oop, ip}, PokerVariant::Holdem);
  ASSERT_EQ(ctx.hands_[0].size(), 2u);
  EXPECT_EQ(ctx.hands_[0][0], Pocket(c("Kc"), c("Kd")));
  EXPECT_EQ(ctx.weights_[0][0], 0.25f);
  EXPECT_EQ(ctx.hands_[0][1], Pocket(c("Ah"), c("As")));
  EXPECT_EQ(ctx.weights_[0][1], 0.5f);
  // AA minus the Ad on the board: AcAh, AcAs, AhAs.
  EXPECT_EQ(ctx.hands_[1], (std::vector<Pocket>{{c("Ac"), c("Ah")}, {c("Ac"), c("As")}, {c("Ah"), c("As")}}));
}

// Both pockets of board_only contain the Ah from the board, so nothing is left after filtering.
// The last row starts with no weights at all and must end in the same error. Running under caps of
// 1 and 4 requires that the exception reaches the caller with the same type and text whatever the
// worker limit.
TEST(CardContextRanges, EmptyAfterFilteringFailsForEitherSeat) {
  RangeProfile board_only;
  board_only.set_weight(c("Ah"), c("Kd"), 1.0f);
  board_only.set_weight(c("Ah"), c("2c"), 1.0f);
  for (const char* workers : {"1", "4"}) {
    SCOPED_TRACE(workers);
    ScopedEnv env("PELLION_CARDCTX_MAX_WORKERS", workers);
    const std::pair<RangeProfile, RangeProfile> cases[] = {
        {board_only, full_range()}, {full_range(), board_only}, {board_only, board_only}, {RangeProfile{}, full_range()}};
    for (const auto& [oop, ip] : cases)
      EXPECT_THROW_MSG(CardContext(board_of("AhKd2c"), {oop, ip}, PokerVariant::Holdem), std::invalid_argument,
                       "Player range empty after filtering board cards");
  }
}

TEST(CardContextRanges, CombinationCountMatchesCardRemovalTotals) {
  // Weighted ranges: the pairwise sum must equal the card-removal form
  // sum_i w_i * (T - K[a_i] - K[b_i] + w_same(i)), an independent way to count disjoint pairs.
  const RangeProfile oop = RangeProfile::from_text("22+:0.5,A2s+,KTo+:0.75,T9s:0.3,AhKh:0.2");
  const RangeProfile ip = RangeProfile::from_text("55-QQ,AQo:0.4,KQs,J9s+:0.6,As2s");
  const CardContext ctx(board_of("Ks9h4c"), {oop, ip}, PokerVariant::Holdem);
  double total = 0;
  // The K of the formula above: each opposing pocket adds its weight under both of its cards.
  std::array<double, kNumCards> card{};
  for (std::size_t j = 0; j < ctx.hands_[1].size(); ++j) {
    total += ctx.weights_[1][j];
    card[ctx.hands_[1][j].first] += ctx.weights_[1][j];
    card[ctx.hands_[1][j].second] += ctx.weights_[1][j];
  }
  double expected = 0;
  for (std::size_t i = 0; i < ctx.hands_[0].size(); ++i) {
    const auto [a, b] = ctx.hands_[0][i];
    // Read from the unfiltered range, which is fine because a and b come from a filtered pocket
    // and so cannot be board cards.
    const double same = ip.get_weight(a, b);
    // Subtracting both card totals removes an opposing pocket that shares one card once, but the
    // identical pocket twice, so its weight is added back. If the opponent held nothing but this
    // pocket at weight 1, the bracket would be 1 - 1 - 1 + 1 = 0, as it should be.
    expected += ctx.weights_[0][i] * (total - card[a] - card[b] + same);
  }
  // The two sums add their terms in different orders and round differently, so the tolerance is
  // relative to the size of the result.
  EXPECT_NEAR(ctx.num_combinations_, expected, 1e-9 * expected);
  // Without this, two sums of zero would also agree.
  EXPECT_GT(ctx.num_combinations_, 0.0);
}

// Each entry must give the position of the same pocket in the other seat's list, or kNoHand if it
// is not there. The ranges overlap in part: KK and AKs are linked in both directions, while AA on
// one side and QQ and AKo on the other have no partner. Positions refer to the filtered lists, so
// removing the Kc pockets shifts them.
TEST(CardContextRanges, SameHandIndexLinksIdenticalPockets) {
  const RangeProfile oop = RangeProfile::from_text("AA,KK,AKs");
  const RangeProfile ip = RangeProfile::from_text("KK,QQ,AKs,AKo");
  const CardContext ctx(board_of("Kc7d2h"), {oop, ip}, PokerVariant::Holdem);
  for (int seat = 0; seat < 2; ++seat) {
    const int other = 1 - seat;
    ASSERT_EQ(ctx.same_hand_index_[seat].size(), ctx.hands_[seat].size());
    for (std::size_t h = 0; h < ctx.hands_[seat].size(); ++h) {
      std::uint16_t expected = kNoHand;
      for (std::size_t j = 0; j < ctx.hands_[other].size(); ++j)
        if (ctx.hands_[other][j] == ctx.hands_[seat][h]) expected = static_cast<std::uint16_t>(j);
      EXPECT_EQ(ctx.same_hand_index_[seat][h], expected) << seat << " " << h;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Workers

TEST(CardContextWorkers, EnvironmentCapParsesLikeStoi) {
  // hardware_concurrency may return 0 when the count is unknown, so the fallback is at least one
  // worker.
  const int hardware = std::max(1u, std::thread::hardware_concurrency());
  // Leading white space and a plus sign are accepted and text after the digits is ignored, so "4x"
  // gives 4. Unset, empty, non-numeric, zero, negative and overflowing values all fall back to the
  // hardware count instead of failing.
  const std::pair<const char*, int> cases[] = {
      {nullptr, hardware}, {"0", hardware}, {"-3", hardware}, {"abc", hardware}, {"", hardware},
      {"99999999999", hardware}, {"1", 1}, {"4x", 4}, {"  +7", 7}, {"\t12 threads", 12}};
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text ? text : "(unset)");
    ScopedEnv env("PELLION_CARDCTX_MAX_WORKERS", text);
    EXPECT_EQ(cardctx_max_workers(), expected);
  }
}

// Compares floating-point tables and the pair count exactly, so it passes only if the sums come
// out bit for bit equal in value, without any rounding difference from how the work was split. The
// ASSERT macros return from this function alone; the calling test carries on after a fatal failure
// here.
void expect_same_tables(const CardContext& a, const CardContext& b) {
  EXPECT_EQ(a.hands_, b.hands_);
  EXPECT_EQ(a.weights_, b.weights_);
  EXPECT_EQ(a.joint_weights_, b.joint_weights_);
  EXPECT_EQ(a.raw_joint_weights_, b.raw_joint_weights_);
  EXPECT_EQ(a.same_hand_index_, b.same_hand_index_);
  EXPECT_EQ(a.all_hands_, b.all_hands_);
  EXPECT_EQ(a.valid_by_card_, b.valid_by_card_);
  EXPECT_EQ(a.valid_by_pair_, b.valid_by_pair_);
  EXPECT_EQ(a.blocked_by_card_, b.blocked_by_card_);
  EXPECT_EQ(a.blocked_by_pair_, b.blocked_by_pair_);
  EXPECT_EQ(a.num_combinations_, b.num_combinations_);
  EXPECT_EQ(a.cache_key_, b.cache_key_);
  EXPECT_EQ(a.iso_.turn_cards, b.iso_.turn_cards);
  EXPECT_EQ(a.iso_.turn_chances, b.iso_.turn_chances);
  EXPECT_EQ(a.iso_.river_chances, b.iso_.river_chances);
  EXPECT_EQ(a.iso_.turn_swaps, b.iso_.turn_swaps);
  EXPECT_EQ(a.iso_.river_swaps, b.iso_.river_swaps);
  // The sizes are checked fatally before the loops, which index both sides with the same k and i.
  ASSERT_EQ(a.strength_tables_.size(), b.strength_tables_.size());
  for (std::size_t k = 0; k < a.strength_tables_.size(); ++k)
    for (int seat = 0; seat < 2; ++seat) {
      const auto& x = a.strength_tables_[k][seat];
      const auto& y = b.strength_tables_[k][seat];
      ASSERT_EQ(x.size(), y.size()) << k;
      for (std::size_t i = 0; i < x.size(); ++i) {
        ASSERT_EQ(x[i].strength, y[i].strength) << k;
        ASSERT_EQ(x[i].hand, y[i].hand) << k;
      }
    }
}

TEST(CardContextWorkers, TablesDoNotDependOnTheWorkerCount) {
  const RangeProfile oop = RangeProfile::from_text("22+,A2s+,K9s+,ATo+,KJo+");
  const RangeProfile ip = RangeProfile::from_text("22+,A2s+,K5s+,Q8s+,A8o+,KTo+");
  // Declared outside the block so that the context outlives the environment setting it is built
  // under.
  std::optional<CardContext> one;
  {
    ScopedEnv env("PELLION_CARDCTX_MAX_WORKERS", "1");
    // The array is spelled out because emplace forwards its arguments and cannot deduce a type
    // from a bare braced list.
    one.emplace(board_of("Ks9h4c"), std::array{oop, ip}, PokerVariant::Holdem);
  }
  ScopedEnv env("PELLION_CARDCTX_MAX_WORKERS", "3");
  // Same spot as the first build, but its cache entry has expired by now, so the tables are
  // computed again under the new cap instead of being copied.
  const CardContext three(board_of("Ks9h4c"), {oop, ip}, PokerVariant::Holdem);
  expect_same_tables(*one, three);
}

// ---------------------------------------------------------------------------------------------
// Artefact cache

std::size_t cache_size() {
  // Takes the lock itself, so the sweep test calls it before acquiring its own guard.
  std::lock_guard lock(CardContext::cache_mutex_);
  return CardContext::cache_.size();
}

// Fills in just the inputs, the part that identifies a spot; the tables keep their defaults until
// a test sets them. The caller must hold on to the returned pointer, because the cache does not
// keep the object alive.
std::shared_ptr<CardContext::CachedArtifacts> artefacts_for(const BoardConfig& b, const std::array<RangeProfile, 2>& r,
                                                            PokerVariant v) {
  auto artefacts = std::make_shared<CardContext::CachedArtifacts>();
  artefacts->inputs.board = b;
  artefacts->inputs.variant = v;
  artefacts->inputs.weights = {r[0].weights(), r[1].weights()};
  return artefacts;
}

// The map keeps weak references, so the key is still found after construction while the artefacts
// behind it are gone. A second build of the spot must cope with that dead entry and arrive at the
// same tables.
TEST(CardContextCache, EntriesExpireWhenTheConstructorReturns) {
  const RangeProfile range = RangeProfile::from_text("QQ+,AKs");
  const CardContext first(board_of("Jc8d3h"), {range, range}, PokerVariant::Holdem);
  {
    std::lock_guard lock(CardContext::cache_mutex_);
    const auto it = CardContext::cache_.find(first.cache_key_);
    ASSERT_NE(it, CardContext::cache_.end());
    EXPECT_TRUE(it->second.expired());
  }
  const CardContext second(board_of("Jc8d3h"), {range, range}, PokerVariant::Holdem);
  expect_same_tables(first, second);
}

TEST(CardContextCache, LiveEntryWithMatchingInputsIsApplied) {
  const BoardConfig b = board_of("Jc8d3h");
  const std::array<RangeProfile, 2> ranges{RangeProfile::from_text("QQ+"), RangeProfile::from_text("AKs")};
  const CardContext built(b, ranges, PokerVariant::Holdem);
  auto live = artefacts_for(b, ranges, PokerVariant::Holdem);
  // The real count at full weight is 48: QQ gives 6 * 4 pairs with AKs, and KK and AA 3 * 4 each.
  // Seeing 42 therefore proves that the planted value was used.
  live->num_combinations_ = 42.0;  // marks the artefacts as the ones applied
  live->hands_ = built.hands_;
  {
    std::lock_guard lock(CardContext::cache_mutex_);
    // Replaces the expired entry that the first build left under this key; the local pointer keeps
    // the new one alive during the lookup.
    CardContext::cache_[built.cache_key_] = live;
  }
  const CardContext hit(b, ranges, PokerVariant::Holdem);
  EXPECT_EQ(hit.num_combinations_, 42.0);
  EXPECT_EQ(hit.hands_, built.hands_);
  // Board state is never taken from the cache.
  EXPECT_EQ(hit.board_cards_, built.board_cards_);
  EXPECT_EQ(hit.cache_key_, built.cache_key_);
}

// Each stranger differs from the real spot in one input but is stored under its key. A match on
// the key alone would apply foreign tables, so the lookup has to compare board, variant and
// weights too.
TEST(CardContextCache, KeyCollisionWithAnotherSpotIsRebuilt) {
  const BoardConfig b = board_of("Jc8d3h");
  const std::array<RangeProfile, 2> ranges{RangeProfile::from_text("QQ+"), RangeProfile::from_text("AKs")};
  const CardContext reference(b, ranges, PokerVariant::Holdem);
  const struct {
    const char* name;
    // Owning pointer: it keeps the planted entry alive, so the lookup meets a live entry and not
    // an expired one.
    std::shared_ptr<CardContext::CachedArtifacts> stranger;
  } cases[] = {
      {"other board", artefacts_for(board_of("Jc8d4h"), ranges, PokerVariant::Holdem)},
      {"other variant", artefacts_for(b, ranges, PokerVariant::ShortDeck)},
      {"other range", artefacts_for(b, {ranges[0], RangeProfile::from_text("AKo")}, PokerVariant::Holdem)},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // The same marker as in the previous test; here it must not show up in the rebuilt context.
    row.stranger->num_combinations_ = 42.0;
    {
      std::lock_guard lock(CardContext::cache_mutex_);
      CardContext::cache_[reference.cache_key_] = row.stranger;
    }
    const CardContext rebuilt(b, ranges, PokerVariant::Holdem);
    EXPECT_EQ(rebuilt.num_combinations_, reference.num_combinations_);
    expect_same_tables(reference, rebuilt);
  }
}

TEST(CardContextCache, InsertionSweepsExpiredEntries) {
  {
    std::lock_guard lock(CardContext::cache_mutex_);
    // The cache is static and may hold entries from earlier tests, which would upset the exact
    // counts below.
    CardContext::cache_.clear();
    for (std::uint64_t key = 1; key <= 100; ++key) {
      auto gone = std::make_shared<CardContext::CachedArtifacts>();
      CardContext::cache_[key] = gone;  // expires at the end of this iteration
    }
  }
  // Held until the test ends, so the sweep must leave this entry in place.
  auto held = std::make_shared<CardContext::CachedArtifacts>();
  {
    std::lock_guard lock(CardContext::cache_mutex_);
    CardContext::cache_[1000] = held;
  }
  // 100 expired entries plus the live one, which shows that planting entries directly sweeps
  // nothing.
  ASSERT_EQ(cache_size(), 101u);
  const RangeProfile range = RangeProfile::from_text("TT+");
  // Repeated estimates of distinct spots must not grow the map.
  for (const char* text : {"Jc8d3h", "Jc8d4h", "Jc8d5h", "Jc8d6h"}) CardContext ctx(board_of(text), {range, range}, PokerVariant::Holdem);
  EXPECT_EQ(cache_size(), 2u);  // the live entry and the last spot's
  std::lock_guard lock(CardContext::cache_mutex_);
  EXPECT_EQ(CardContext::cache_.count(1000), 1u);
}

TEST(CardContextCache, ConcurrentConstructorsAgree) {
  // The solve thread and the memory-estimate thread may build the same spot at once; whichever
  // finds the other's live artefacts must end up with the same tables. Many quick river builds
  // make the publish-while-another-looks-up interleavings likely.
  const std::array<RangeProfile, 2> ranges{RangeProfile::from_text("22+,A2s+,KTo+"), RangeProfile::from_text("55+,K9s+")};
  for (const char* text : {"Qd8c5s", "Qd8c5s2hKc"}) {
    SCOPED_TRACE(text);
    const CardContext reference(board_of(text), ranges, PokerVariant::Holdem);
    // The flop build is done once in each thread, while the river spot is repeated 25 times, which
    // makes 100 contexts over the four threads.
    const int rounds = reference.street_ == BoardStreet::River ? 25 : 1;
    // Sized before the threads start and not resized afterwards, so the reference each thread
    // holds to its own inner vector stays valid and no two threads write to the same one.
    std::vector<std::vector<std::optional<CardContext>>> built(4);
    std::vector<std::thread> threads;
    for (auto& mine : built)
      threads.emplace_back([&] {
        for (int i = 0; i < rounds; ++i) mine.emplace_back(std::in_place, board_of(text), ranges, PokerVariant::Holdem);
      });
    // Joining first makes the finished contexts visible to this thread, and the comparison then
    // reads them without a lock.
    for (auto& t : threads) t.join();
    for (const auto& mine : built)
      for (const auto& ctx : mine) expect_same_tables(reference, *ctx);
  }
}

// 0.0f and -0.0f compare equal but differ in the sign bit, so the keys must differ even though
// both weights are dropped and the hands are the same. The second pair differs only in the
// variant; its board uses the 9h because a deuce would be refused by the short deck.
TEST(CardContextCache, KeyHashesWeightBitPatterns) {
  RangeProfile positive = RangeProfile::from_text("AA");
  RangeProfile negative = positive;
  positive.set_weight(c("2c"), c("2d"), 0.0f);
  negative.set_weight(c("2c"), c("2d"), -0.0f);
  const CardContext a(board_of("Kc7d2h"), {positive, positive}, PokerVariant::Holdem);
  const CardContext b(board_of("Kc7d2h"), {positive, negative}, PokerVariant::Holdem);
  const CardContext v(board_of("Kc7d9h"), {positive, positive}, PokerVariant::ShortDeck);
  const CardContext w(board_of("Kc7d9h"), {positive, positive}, PokerVariant::Holdem);
  EXPECT_NE(a.cache_key_, b.cache_key_);
  EXPECT_NE(v.cache_key_, w.cache_key_);
  EXPECT_EQ(a.hands_, b.hands_);
}

// ---------------------------------------------------------------------------------------------
// Memory estimate

TEST(CardContextMemory, CoversTheStrengthAndBlockerTables) {
  const CardContext flop = full_context("Ks9h4c");
  // Lower bound from the layout alone: 1176 run-outs x 2 seats x (1081 hands + 2 sentinels)
  // strength entries, plus 1176 pairs x 2 seats x 1176 valid-or-blocked hand indices.
  const std::size_t strength = 1176u * 2 * 1083 * sizeof(StrengthEntry);
  const std::size_t pairs = 1176u * 2 * 1176 * sizeof(std::uint16_t);
  // The two tables are a floor: the estimate also has to cover the context's other data.
  EXPECT_GE(flop.approx_memory_bytes(), strength + pairs);
  // The limit of a quarter above the floor catches double counting; multiplying before dividing
  // avoids losing precision in integer arithmetic.
  EXPECT_LT(flop.approx_memory_bytes(), (strength + pairs) * 5 / 4);
  const CardContext river = full_context("Ks9h4c7d2s");
  // With the board complete there is one run-out instead of 1176, so the river estimate must stay
  // below a hundredth of the flop's.
  EXPECT_LT(river.approx_memory_bytes() * 100, flop.approx_memory_bytes());
}

}  // namespace
}  // namespace pellion
