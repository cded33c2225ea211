/*
 * Compares evaluate_terminal, which fills one value per hand of a seat at a node that ends the
 * play, with slower calculations of the same value. A SpotSetup becomes a Game through make_game,
 * terminal builds the end node by hand, and random_reach supplies the opponent's weights;
 * expect_close then sets the result beside the sum from brute_force or through_chance_nodes.
 * Values are scaled by the game's number of combinations, so expected payoffs are divided by it
 * too. Other tests use spots small enough to work out by hand, and cover tournament utilities,
 * run-out tables and empty or mismatched input.
 */
#include "solver_engine/runout_equity.hpp"
#include "solver_engine/terminal_payoffs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "solver_engine/action_plan.hpp"
#include "solver_engine/card_context.hpp"
#include "solver_engine/game.hpp"
#include "solver_engine/hand_strength.hpp"
#include "solver_engine/icm.hpp"
#include "solver_engine/range_profile.hpp"

namespace pellion {
namespace {

// Both ranges hold AA, KK and AKs, so identical pockets meet in every spot below.
constexpr const char* kOopRange = "AA,KK,QQ:0.5,AKs,AKo:0.25,JTs,76s,A5s:0.75,T9o:0.4";
constexpr const char* kIpRange = "AA:0.6,KK,AKs,QJs,T9s,98s:0.5,22,K9o:0.3,T9o";

// Many tests fill this struct by position, so the fields must keep their order; a new one belongs
// at the end, where existing lists leave it at its default.
struct SpotSetup {
  std::string board;  // 3 to 5 cards
  std::string oop = kOopRange;
  std::string ip = kIpRange;
  PokerVariant variant = PokerVariant::Holdem;
  std::int32_t pot = 1000;
  double rake_rate = 0.0;
  // In chip mode a cap of 0 takes no rake at all, while in tournament mode it means that the rake
  // has no limit.
  double rake_cap = 0.0;
  bool icm = false;
  bool shove = false;  // OOP may move all in on every street, so the tree holds all-in showdowns
};

std::unique_ptr<Game> make_game(const SpotSetup& s) {
  BoardConfig board;
  // Each card takes two characters, so the flop fills 0 to 5, the turn starts at 6 and the river
  // at 8. A shorter board leaves the later cards at kNoCard, which also decides the root street
  // below.
  for (std::size_t i = 0; i < 3; ++i) board.flop[i] = parse_card(s.board.substr(2 * i, 2));
  if (s.board.size() >= 8) board.turn = parse_card(s.board.substr(6, 2));
  if (s.board.size() >= 10) board.river = parse_card(s.board.substr(8, 2));
  TreeRules rules;
  rules.root_street = board.river != kNoCard  ? BoardStreet::River
                      : board.turn != kNoCard ? BoardStreet::Turn
                                              : BoardStreet::Flop;
  rules.starting_pot = s.pot;
  rules.effective_stack = 20000;
  rules.rake_rate = s.rake_rate;
  rules.rake_cap = s.rake_cap;
  if (s.shove) {
    for (StreetRules* street : {&rules.flop, &rules.turn, &rules.river}) street->oop = BetChoiceSet::parse("a", "");
  }
  if (s.icm) {
    rules.icm = true;
    rules.oop_stack = 30000;
    rules.ip_stack = 20000;
    rules.icm_payouts = {50000, 30000, 20000};
    rules.icm_other_stacks = {25000, 10000};
  }
  CardContext cards(board, {RangeProfile::from_text(s.oop), RangeProfile::from_text(s.ip)}, s.variant);
  return std::make_unique<Game>(rules, std::move(cards));
}

// A terminal where both seats matched `amount` beyond the starting pot (plus `extra` put in
// by the seat that was not folding, for fold terminals).
PlanNode terminal(const Game& game, ActionKind last, Seat actor, std::int32_t amount, Card turn, Card river,
                  std::int32_t extra = 0) {
  PlanNode n;
  n.kind = PlanNodeKind::Terminal;
  n.seat = last == ActionKind::Fold ? actor : Seat::OOP;
  n.amount = amount;
  n.invested = {amount, amount};
  // The extra chips go to the seat opposite the actor, so the investments may differ, and the pot
  // counts both as they are.
  n.invested[1 - seat_index(actor)] += extra;
  n.pot = game.rules().starting_pot + n.invested[0] + n.invested[1];
  n.last_action = last;
  n.last_actor = actor;
  n.turn = turn;
  n.river = river;
  return n;
}

Card turn_of(const Game& g) { return g.cards().board_.turn; }
Card river_of(const Game& g) { return g.cards().board_.river; }

std::vector<float> random_reach(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> dist(0.0f, 1.0f);
  std::vector<float> reach(n);
  // The first draw sets about one weight in five to zero and the second gives the others their
  // value, so hands that the opponent does not hold are tested as well.
  for (float& w : reach) w = dist(rng) < 0.2f ? 0.0f : dist(rng);
  return reach;
}

std::uint64_t pocket_mask(Pocket p) { return card_bit(p.first) | card_bit(p.second); }

// Per-pair payoffs of the brute force: the value of one pair for each outcome.
struct Triple {
  double win, tie, lose;
};

// The definition, pair by pair: own hand h against every opponent hand sharing no card with h
// or with the run-out, weighted by its reach.
std::vector<double> brute_force(const Game& g, Seat seat, Card turn, Card river, const std::vector<float>& reach,
                                bool fold, Triple t) {
  const CardContext& c = g.cards();
  const int own = seat_index(seat);
  const auto& mine = c.hands_[own];
  const auto& theirs = c.hands_[1 - own];
  std::vector<Card> board = c.board_cards_;
  std::uint64_t dead = c.board_mask_;
  // A spot with all five cards on the board passes the same turn and river again through the node,
  // so each is added only when absent; otherwise the evaluator would get one card twice.
  if (turn != kNoCard && std::find(board.begin(), board.end(), turn) == board.end()) board.push_back(turn), dead |= card_bit(turn);
  if (river != kNoCard && std::find(board.begin(), board.end(), river) == board.end()) board.push_back(river), dead |= card_bit(river);
  std::vector<double> values(mine.size(), 0.0);
  for (std::size_t h = 0; h < mine.size(); ++h) {
    // A hand that shares a card with the run-out keeps the value zero instead of being left out,
    // since the result has one slot for each hand in the list.
    if (pocket_mask(mine[h]) & dead) continue;
    const std::uint32_t sh = fold ? 0 : HandStrength::evaluate(mine[h], board, c.variant_);
    for (std::size_t o = 0; o < theirs.size(); ++o) {
      // One mask test removes opponents that hold a board card, a run-out card or one of the own
      // cards, the identical pocket included.
      if (pocket_mask(theirs[o]) & (dead | pocket_mask(mine[h]))) continue;
      // With a fold the cards do not matter and each possible pair is worth the same, so the
      // caller puts that value into win even when the seat itself folded.
      if (fold) {
        values[h] += reach[o] * t.win;
        continue;
      }
      const std::uint32_t so = HandStrength::evaluate(theirs[o], board, c.variant_);
      values[h] += reach[o] * (sh > so ? t.win : sh == so ? t.tie : t.lose);
    }
  }
  return values;
}

void expect_close(const std::vector<float>& got, const std::vector<double>& want, const std::string& name) {
  ASSERT_EQ(got.size(), want.size()) << name;
  // The tolerance is relative to the largest expected value, so hands whose terms nearly cancel
  // are not held to a precision that float sums cannot give. The small start value keeps it above
  // zero when all expected values are zero.
  double scale = 1e-12;
  for (double v : want) scale = std::max(scale, std::fabs(v));
  for (std::size_t h = 0; h < got.size(); ++h) EXPECT_NEAR(got[h], want[h], 2e-5 * scale) << name << " hand " << h;
}

struct ChipCase {
  const char* name;
  SpotSetup spot;
  bool fold;
  Seat seat;
  Seat last_actor;  // the folder at a fold terminal
  std::int32_t amount;
  bool deal_in_tree;  // flop board: the node deals the turn and river itself
};

TEST(TerminalPayoffs, ChipModeMatchesPairEnumeration) {
  const std::vector<ChipCase> cases = {
      {"river showdown unraked OOP", {"Ks9d6cAh2s"}, false, Seat::OOP, Seat::IP, 1500, false},
      {"river showdown unraked IP", {"Ks9d6cAh2s"}, false, Seat::IP, Seat::IP, 1500, false},
      {"river showdown raked 5% cap 300", {"QdJh4c9s3d", kOopRange, kIpRange, PokerVariant::Holdem, 1000, 0.05, 300.0},
       false, Seat::OOP, Seat::IP, 2500, false},
      {"river showdown raked uncapped hits cap", {"QdJh4c9s3d", kOopRange, kIpRange, PokerVariant::Holdem, 1000, 0.05, 80.0},
       false, Seat::IP, Seat::OOP, 500, false},
      {"paired board many ties, raked", {"7c7d7h2s2c", kOopRange, kIpRange, PokerVariant::Holdem, 1000, 0.1, 1e9},
       false, Seat::OOP, Seat::IP, 0, false},
      {"showdown with run-out dealt in the tree", {"Ks9d6c"}, false, Seat::IP, Seat::OOP, 4000, true},
      {"raked showdown with run-out in the tree", {"Ks9d6c", kOopRange, kIpRange, PokerVariant::Holdem, 1000, 0.03, 150.0},
       false, Seat::OOP, Seat::OOP, 4000, true},
      {"fold, winner OOP", {"Ks9d6cAh2s"}, true, Seat::OOP, Seat::IP, 700, false},
      {"fold, folder OOP", {"Ks9d6cAh2s"}, true, Seat::OOP, Seat::OOP, 700, false},
      {"fold raked, winner IP", {"Ks9d6cAh2s", kOopRange, kIpRange, PokerVariant::Holdem, 1000, 0.05, 300.0},
       true, Seat::IP, Seat::OOP, 700, false},
      {"fold with run-out in the tree", {"Ks9d6c"}, true, Seat::IP, Seat::OOP, 300, true},
      {"short deck river showdown", {"Ks9d6cAhTs", "AA,KK,AKs,JTs,T9s,76s", "AA,KK,QJs,T9s,98s,66", PokerVariant::ShortDeck},
       false, Seat::OOP, Seat::IP, 900, false},
  };
  for (const auto& c : cases) {
    const auto game = make_game(c.spot);
    const Card turn = c.deal_in_tree ? parse_card("Qd") : turn_of(*game);
    const Card river = c.deal_in_tree ? parse_card("2h") : river_of(*game);
    const PlanNode node = terminal(*game, c.fold ? ActionKind::Fold : ActionKind::Call, c.last_actor, c.amount, turn, river);
    const int own = seat_index(c.seat);
    const auto reach = random_reach(game->cards().hands_[1 - own].size(), 11);
    std::vector<float> out(game->cards().hands_[own].size(), 123.0f);  // garbage in every slot
    evaluate_terminal(*game, node, c.seat, reach, out);

    const double n = game->cards().num_combinations_;
    const double p = c.spot.pot + 2.0 * c.amount;
    // The cases reach both sides of the cap: 5% of 2000 is 100 and is cut to 80, while 10% of 1000
    // stays at 100 under a cap of 1e9.
    const double rake = std::min(c.spot.rake_cap, c.spot.rake_rate * p);
    // The winner gains half the pot less the whole rake, a tie costs each seat half the rake, and
    // the loser is out half the pot. At a pot of 2000 and a rake of 80 that is 920, -40 and -1000
    // before the division by n, so the two seats' values add up to -80 in each outcome.
    Triple t{(p / 2 - rake) / n, -(rake / 2) / n, -(p / 2) / n};
    // The folder loses half the pot and pays no rake. brute_force reads only win at a fold, so the
    // loss has to be moved there.
    if (c.fold) t.win = seat_index(c.last_actor) == own ? t.lose : t.win;
    expect_close(out, brute_force(*game, c.seat, turn, river, reach, c.fold, t), c.name);
  }
}

TEST(TerminalPayoffs, FoldRakeExamples) {
  struct Case {
    const char* name;
    double cap;
    double winner_per_pair;  // before dividing by N
  };
  const Case cases[] = {{"cap 300 at a pot of 10000", 300.0, 5000 - 300}, {"cap 0 takes no rake", 0.0, 5000}};
  for (const auto& c : cases) {
    const auto game = make_game({"Ks9d6cAh2s", "AA", "KK", PokerVariant::Holdem, 10000, 0.05, c.cap});
    const double n = game->cards().num_combinations_;
    ASSERT_DOUBLE_EQ(n, 9.0);  // three AA combos avoid the Ah, three KK combos the Ks
    const PlanNode node = terminal(*game, ActionKind::Fold, Seat::IP, 0, turn_of(*game), river_of(*game));
    std::vector<float> oop_out(3), ip_out(3);
    const std::vector<float> ones(3, 1.0f);
    evaluate_terminal(*game, node, Seat::OOP, ones, oop_out);
    evaluate_terminal(*game, node, Seat::IP, ones, ip_out);
    // Each hand meets three possible opponents at reach 1, so the winner gets 3 x 4700 / 9, about
    // 1566.67, under the cap of 300. The folder's loss stays at 5000 a pair in both rows, as the
    // rake falls on the winner alone.
    for (float v : oop_out) EXPECT_NEAR(v, 3 * c.winner_per_pair / n, 1e-4) << c.name;
    for (float v : ip_out) EXPECT_NEAR(v, 3 * -5000.0 / n, 1e-4) << c.name;
  }
}

// One AA pocket against the identical AA pocket and one other: the identical one shares both
// cards and must be counted neither in the fold sum nor as a tie in the raked showdown.
TEST(TerminalPayoffs, IdenticalPocketIsNeverAnOpponent) {
  const auto game = make_game({"Ks9d6c5h2s", "AhAs", "AhAs,AcAd", PokerVariant::Holdem, 1000, 0.05, 1e9});
  const double n = game->cards().num_combinations_;
  ASSERT_DOUBLE_EQ(n, 1.0);
  const std::vector<float> reach{1.0f, 1.0f};  // AcAd, AhAs in pocket-index order
  std::vector<float> out(1);
  evaluate_terminal(*game, terminal(*game, ActionKind::Fold, Seat::IP, 0, turn_of(*game), river_of(*game)), Seat::OOP,
                    reach, out);
  // The pot is 1000 and the rake 50, so the only valid pair pays 500 - 50 = 450. Counting the
  // identical pocket as well would give 900, and -50 in the tie below.
  EXPECT_NEAR(out[0], (500 - 50) / n, 1e-4);
  evaluate_terminal(*game, terminal(*game, ActionKind::Call, Seat::IP, 0, turn_of(*game), river_of(*game)), Seat::OOP,
                    reach, out);
  EXPECT_NEAR(out[0], -25 / n, 1e-4) << "one tie against AcAd only, paying half the rake";
}

TEST(TerminalPayoffs, ZeroOpponentReachGivesZeros) {
  for (double rate : {0.0, 0.05}) {
    const auto game = make_game({"Ks9d6cAh2s", kOopRange, kIpRange, PokerVariant::Holdem, 1000, rate, 200.0});
    const std::vector<float> reach(game->cards().hands_[1].size(), 0.0f);
    // A check as the last action makes the node a showdown, so both kinds of terminal are covered,
    // with and without rake.
    for (ActionKind last : {ActionKind::Fold, ActionKind::Check}) {
      std::vector<float> out(game->cards().hands_[0].size(), 9.0f);
      evaluate_terminal(*game, terminal(*game, last, Seat::IP, 100, turn_of(*game), river_of(*game)), Seat::OOP, reach, out);
      for (float v : out) EXPECT_EQ(v, 0.0f) << rate;
    }
  }
}

// Only a programming error passes spans of other lengths: builds with assertions stop there,
// release builds answer zeros.
TEST(TerminalPayoffsDeathTest, SizeMismatchAssertsOrGivesZeros) {
  const auto game = make_game({"Ks9d6cAh2s"});
  const std::vector<float> short_reach(3, 1.0f);
  std::vector<float> out(game->cards().hands_[0].size(), 9.0f);
  const PlanNode showdown = terminal(*game, ActionKind::Call, Seat::IP, 0, turn_of(*game), river_of(*game));
  // With assertions on, the call runs in a child process that has to die with this text, so out
  // and answered stay unchanged here. In a release build it runs in place, which is why the checks
  // on them stand under NDEBUG.
  EXPECT_DEBUG_DEATH(evaluate_terminal(*game, showdown, Seat::OOP, short_reach, out), "hand lists");
  bool answered = true;
  EXPECT_DEBUG_DEATH(answered = evaluate_showdown(*game, showdown, Seat::OOP, short_reach, out), "hand lists");
#ifdef NDEBUG
  for (float v : out) EXPECT_EQ(v, 0.0f);
  EXPECT_FALSE(answered);
#endif
}

// The run-out tables give the all-in values of the sweeps, up to the order of the sums, on the
// flop and after every turn, for both seats; a raked or tournament game gets no tables.
TEST(TerminalPayoffs, RunoutTablesMatchTheSweeps) {
  for (const PokerVariant variant : {PokerVariant::Holdem, PokerVariant::ShortDeck}) {
    const auto game = make_game({.board = "AhTd9c", .variant = variant, .shove = true});
    const auto tables = RunoutEquity::build(*game, std::size_t{1} << 30, nullptr, 1);
    ASSERT_TRUE(tables);
    // kNoCard stands for the all-in on the flop; the loop adds each turn card found at a terminal
    // without a river.
    std::vector<Card> turns{kNoCard};
    for (const PlanNode& n : game->nodes()) {
      if (n.kind == PlanNodeKind::Terminal && n.turn != kNoCard && n.river == kNoCard) turns.push_back(n.turn);
    }
    std::sort(turns.begin(), turns.end());
    turns.erase(std::unique(turns.begin(), turns.end()), turns.end());
    // Without this bound a tree with no such terminals would pass with next to nothing compared.
    ASSERT_GT(turns.size(), 10u);
    for (const Card turn : turns) {
      for (const Seat seat : {Seat::OOP, Seat::IP}) {
        const PlanNode allin = terminal(*game, ActionKind::Call, Seat::IP, 20000, turn, kNoCard);
        const auto& own = game->cards().hands_[seat_index(seat)];
        const auto reach = random_reach(game->cards().hands_[1 - seat_index(seat)].size(), turn);
        std::vector<float> swept(own.size()), tabled(own.size());
        evaluate_terminal(*game, allin, seat, reach, swept);
        evaluate_terminal(*game, allin, seat, reach, tabled, nullptr, tables.get());
        float largest = 0.0f;
        for (const float v : swept) largest = std::max(largest, std::fabs(v));
        for (std::size_t h = 0; h < own.size(); ++h) {
          EXPECT_NEAR(tabled[h], swept[h], 1e-6f * largest) << "turn " << int(turn) << " hand " << h;
        }
      }
    }
  }
  // The same byte budget was enough for the unraked chip game above, so the first two refusals
  // come from rake and tournament mode, and the third from the limit of 1000 bytes.
  EXPECT_FALSE(RunoutEquity::build(*make_game({.board = "AhTd9c", .rake_rate = 0.05, .rake_cap = 300, .shove = true}),
                                   std::size_t{1} << 30, nullptr, 1));
  EXPECT_FALSE(RunoutEquity::build(*make_game({.board = "AhTd9c", .icm = true, .shove = true}), std::size_t{1} << 30,
                                   nullptr, 1));
  EXPECT_FALSE(RunoutEquity::build(*make_game({.board = "AhTd9c", .shove = true}), 1000, nullptr, 1))
      << "beyond the byte budget";
}

// The value of a showdown before the river is the chance-weighted average the solver's chance
// nodes produce: every turn card 1/(D-7), every river card 1/(D-8).
std::vector<double> through_chance_nodes(const Game& g, const PlanNode& allin, Seat seat, const std::vector<float>& reach) {
  const CardContext& c = g.cards();
  const int own = seat_index(seat);
  const int deck = std::popcount(c.deck_mask_);
  std::vector<double> total(c.hands_[own].size(), 0.0);
  std::vector<float> out(total.size());
  auto open = [&](int card, std::uint64_t dealt) {
    return (c.deck_mask_ >> card & 1) && !(dealt >> card & 1);
  };
  const std::uint64_t dealt0 = c.board_mask_ | (allin.turn != kNoCard ? card_bit(allin.turn) : 0);
  std::vector<Card> turns;
  if (allin.turn != kNoCard) {
    turns.push_back(allin.turn);
  } else {
    for (int t = 0; t < kNumCards; ++t) {
      if (open(t, dealt0)) turns.push_back(static_cast<Card>(t));
    }
  }
  // The divisors count what one pair can see: in hold'em, 52 cards less 3 on the flop and 4 in the
  // two hands leave 45 turns and then 44 rivers. The loops run over 49 and 48 cards, but a card
  // held by either hand adds nothing for that pair, so the weights still sum to 1.
  const double turn_weight = allin.turn != kNoCard ? 1.0 : 1.0 / (deck - 7);
  for (Card t : turns) {
    for (int r = 0; r < kNumCards; ++r) {
      if (!open(r, dealt0 | card_bit(t))) continue;
      // With both cards set the leaf is an ordinary river showdown, so evaluate_terminal has no
      // run-out left to average and can serve as the reference.
      PlanNode leaf = allin;
      leaf.turn = t;
      leaf.river = static_cast<Card>(r);
      evaluate_terminal(g, leaf, seat, reach, out);
      for (std::size_t h = 0; h < out.size(); ++h) total[h] += out[h] * turn_weight / (deck - 8);
    }
  }
  return total;
}

TEST(TerminalPayoffs, AllInRunOutEqualsChanceNodes) {
  struct Case {
    const char* name;
    SpotSetup spot;
    bool turn_dealt;
  };
  const std::vector<Case> cases = {
      {"hold'em flop", {"Ks9d6c"}, false},
      {"hold'em turn", {"Ks9d6c"}, true},
      {"hold'em flop raked", {"Ks9d6c", kOopRange, kIpRange, PokerVariant::Holdem, 1000, 0.05, 250.0}, false},
      {"short deck flop", {"Ks9d6c", "AA,KK,AKs,JTs,T9s,76s,QJo", "AA,KK,QJs,T9s,98s,66,AKo", PokerVariant::ShortDeck}, false},
      {"short deck turn", {"Ks9d6c", "AA,KK,AKs,JTs,T9s,76s,QJo", "AA,KK,QJs,T9s,98s,66,AKo", PokerVariant::ShortDeck}, true},
      {"tournament flop", {"Ks9d6c", kOopRange, kIpRange, PokerVariant::Holdem, 1000, 0.0, 0.0, true}, false},
  };
  for (const auto& c : cases) {
    const auto game = make_game(c.spot);
    const Card turn = c.turn_dealt ? parse_card("7h") : kNoCard;
    // The pot and the investments are the same on each leaf, so the payoffs, tournament utilities
    // included, do not change with the run-out; only wins, ties and losses do.
    const PlanNode allin = terminal(*game, ActionKind::Call, Seat::IP, 19000, turn, kNoCard);
    for (Seat seat : {Seat::OOP, Seat::IP}) {
      const int own = seat_index(seat);
      const auto reach = random_reach(game->cards().hands_[1 - own].size(), 3 + own);
      std::vector<float> out(game->cards().hands_[own].size(), 5.0f);
      evaluate_terminal(*game, allin, seat, reach, out);
      expect_close(out, through_chance_nodes(*game, allin, seat, reach), std::string(c.name) + (own ? " IP" : " OOP"));
    }
  }
}

// AhAs against KdKc on 2c7d9h: of the 990 run-outs both hands can see, AA wins 907 and KK 83.
// A second pocket in each range keeps every run-out's table usable, so the average must not be
// taken over the 1176 run-outs enumerated.
TEST(TerminalPayoffs, AllInAcesAgainstKingsIsTheirCheckDownValue) {
  const auto game = make_game({"2c7d9h", "AhAs,QcQs", "KdKc,JcJs"});
  const CardContext& cards = game->cards();
  ASSERT_DOUBLE_EQ(cards.num_combinations_, 4.0);
  // The reach vectors below address hands by position, so the order of the lists is fixed first:
  // index 1 has to be KdKc for IP, and AhAs for OOP.
  ASSERT_EQ(pocket_to_text(cards.hands_[0][0].first, cards.hands_[0][0].second), "QsQc");
  ASSERT_EQ(pocket_to_text(cards.hands_[1][1].first, cards.hands_[1][1].second), "KdKc");
  const PlanNode allin = terminal(*game, ActionKind::Call, Seat::IP, 9500, kNoCard, kNoCard);
  // 907 wins less 83 losses leave 824 of 990 run-outs. The pot is 20000, so the value is 10000 x
  // 824 / 990 / 4, about 2080.81.
  const double check_down = allin.pot / 2.0 * 824 / 990 / cards.num_combinations_;
  std::vector<float> oop(2), ip(2);
  evaluate_terminal(*game, allin, Seat::OOP, std::vector<float>{0.0f, 1.0f}, oop);  // against KdKc only
  evaluate_terminal(*game, allin, Seat::IP, std::vector<float>{0.0f, 1.0f}, ip);    // against AhAs only
  EXPECT_NEAR(oop[1], check_down, 1e-2);
  EXPECT_NEAR(ip[1], -check_down, 1e-2);
}

TEST(TerminalPayoffs, TournamentModeMatchesPairEnumerationWithIcmUtilities) {
  const auto game = make_game({"QdJh4c9s3d", kOopRange, kIpRange, PokerVariant::Holdem, 1000, 0.05, 0.0, true});
  const IcmUtilityCache cache(*game);
  const double n = game->cards().num_combinations_;
  for (Seat seat : {Seat::OOP, Seat::IP}) {
    const int own = seat_index(seat);
    const auto reach = random_reach(game->cards().hands_[1 - own].size(), 21 + own);
    // Cap 0 in tournament mode leaves the rake uncapped: net pot = 95% of the pot.
    const PlanNode showdown = terminal(*game, ActionKind::Call, Seat::IP, 3000, turn_of(*game), river_of(*game));
    // The pot is 1000 + 2 x 3000 = 7000, of which 6650 remain after 5% rake. n goes into the
    // utility, so the outcomes need no further division in brute_force.
    const IcmOutcome u = icm_terminal_utility(*game, showdown, seat, showdown.pot * 0.95, n);
    ASSERT_NE(u.win, 0.0);
    std::vector<float> direct(game->cards().hands_[own].size()), cached(direct.size());
    evaluate_terminal(*game, showdown, seat, reach, direct);
    evaluate_terminal(*game, showdown, seat, reach, cached, &cache);
    const auto want = brute_force(*game, seat, kNoCard, kNoCard, reach, false, {u.win, u.split, u.lose});
    expect_close(direct, want, "showdown");
    expect_close(cached, want, "showdown cached");

    // OOP folds after 1000 and IP has put in 3000, so the pot is 5000 and the two investments
    // differ, unlike at the showdown.
    const PlanNode fold = terminal(*game, ActionKind::Fold, Seat::OOP, 1000, turn_of(*game), river_of(*game), 2000);
    const IcmOutcome f = icm_terminal_utility(*game, fold, seat, fold.pot * 0.95, n);
    evaluate_terminal(*game, fold, seat, reach, direct);
    const double value = static_cast<float>(own == 0 ? f.lose : f.win);
    expect_close(direct, brute_force(*game, seat, kNoCard, kNoCard, reach, true, {value, 0, 0}), "fold");
  }
}

TEST(IcmUtilityCache, OneEntryPerDistinctTerminalAndEmptyInChipMode) {
  const auto chip = make_game({"QdJh4c9s3d"});
  EXPECT_EQ(IcmUtilityCache(*chip).size(), 0u);
  const auto game = make_game({"QdJh4c9s3d", kOopRange, kIpRange, PokerVariant::Holdem, 1000, 0.0, 0.0, true});
  const IcmUtilityCache cache(*game);
  ASSERT_GT(cache.size(), 0u);
  std::size_t terminals = 0;
  for (const PlanNode& node : game->nodes()) {
    if (node.kind != PlanNodeKind::Terminal) continue;
    ++terminals;
    for (Seat seat : {Seat::OOP, Seat::IP}) {
      // The lookup key is the pot, both investments and the seat, and a terminal missing from the
      // cache would show as null. The rake is 0, so node.pot is the net pot too.
      const IcmOutcome* hit = cache.find(node.pot, node.invested[0], node.invested[1], seat);
      ASSERT_NE(hit, nullptr);
      const IcmOutcome u = icm_terminal_utility(*game, node, seat, node.pot, game->cards().num_combinations_);
      EXPECT_DOUBLE_EQ(hit->win, u.win);
      EXPECT_DOUBLE_EQ(hit->split, u.split);
      EXPECT_DOUBLE_EQ(hit->lose, u.lose);
    }
  }
  // Terminals with the same pot and investments share an entry, so the cache may hold fewer
  // entries than there are nodes but not more.
  EXPECT_LE(cache.size(), terminals);
  EXPECT_EQ(cache.find(-1, 0, 0, Seat::OOP), nullptr);
}

TEST(TerminalPayoffs, NoCombinationsGivesZeros) {
  // Every OOP hand collides with every IP hand.
  for (bool icm : {false, true}) {
    // AcAd shares Ac with AcKd and Ad with AdKh, so no pair is possible and the divisor is 0; the
    // result must be 0 and not an infinity or NaN.
    const auto game = make_game({"Ks9d6cAh2s", "AcAd", "AcKd,AdKh", PokerVariant::Holdem, 1000, 0.0, 0.0, icm});
    ASSERT_EQ(game->cards().num_combinations_, 0.0);
    const std::vector<float> reach(2, 1.0f);
    std::vector<float> out(1, 7.0f);
    const PlanNode showdown = terminal(*game, ActionKind::Call, Seat::IP, 0, turn_of(*game), river_of(*game));
    evaluate_terminal(*game, showdown, Seat::OOP, reach, out);
    EXPECT_EQ(out[0], 0.0f) << icm;
    if (icm) {
      EXPECT_FALSE(evaluate_icm_showdown(*game, showdown, Seat::OOP, reach, out));
    }
  }
}

TEST(TerminalPayoffs, NetPotUnderThePositiveCapRule) {
  struct Case {
    const char* name;
    double pot, rate, cap, net;
  };
  // On 10000 at 5% the rake is 500. A cap of 0 leaves it whole, a cap of 300 replaces it, and a
  // cap of 900 lies above it and changes nothing.
  const Case cases[] = {
      {"cap 0 means no cap", 10000, 0.05, 0, 9500},   {"positive cap applies", 10000, 0.05, 300, 9700},
      {"cap above the rake", 10000, 0.05, 900, 9500}, {"no rake", 10000, 0.0, 300, 10000},
      {"pot below one hundredth", 0.5, 0.05, 0, 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(net_pot_positive_cap(c.pot, c.rate, c.cap), c.net) << c.name;
}

}  // namespace
}  // namespace pellion
