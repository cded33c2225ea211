// Without rake the game is zero-sum: whatever the strategies, the two seats' EVs cancel and no
// best response gains less than nothing. These tests check both identities at every checkpoint
// of small solves: a hand-picked short-deck spot where suit-isomorphic hands once drifted apart,
// and a few hundred random spots of both variants on every street.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <array>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/cfr_test_spots.hpp"

namespace pellion {
namespace {

// The unraked identities at one checkpoint, relative to the starting pot.
struct Checkpoint {
  std::uint32_t iteration = 0;
  double ev_sum = 0.0;
  float exploitability = 0.0f;
};

// Runs `iterations` iterations measuring the exploitability after each one and the EVs beside it.
std::vector<Checkpoint> solve_with_checkpoints(Game& game, std::uint32_t iterations, std::uint64_t threads) {
  std::vector<Checkpoint> seen;
  SolverConfig c = testing_spots::config(iterations, threads, 1);
  // Never stop early: an exact equilibrium (exploitability 0) must still be checked onwards.
  c.target_exploitability = -std::numeric_limits<float>::infinity();
  DiscountedCfr* solver = nullptr;
  c.progress = [&](std::uint32_t n, float exploitability, double) {
    const std::array<float, 2> ev = solver->current_ev(game);
    seen.push_back({n, static_cast<double>(ev[0]) + static_cast<double>(ev[1]), exploitability});
  };
  DiscountedCfr run(c);
  solver = &run;
  run.run(game);
  return seen;
}

// The first checkpoint that breaks an identity, as text; empty when all hold. EVs are per dealt
// pair in hundredths of a chip, the same unit as the pot. Values are single precision, so their
// rounding scales with the largest payoff: the tolerance is 1e-6 of the pot with both stacks in.
std::string first_violation(const std::vector<Checkpoint>& checkpoints, const TreeRules& rules) {
  const double tolerance = 1e-6 * (rules.starting_pot + 2.0 * rules.effective_stack);
  for (const Checkpoint& c : checkpoints) {
    std::ostringstream out;
    if (std::abs(c.ev_sum) > tolerance) out << "EV_OOP + EV_IP = " << c.ev_sum;
    // The exploitability is a float sum of two values that cancel at equilibrium: the same
    // tolerance as the EV identity.
    if (c.exploitability < -tolerance) out << "exploitability " << c.exploitability;
    if (!out.str().empty()) return "iteration " + std::to_string(c.iteration) + ": " + out.str();
  }
  return {};
}

TreeRules cash_rules(const BoardConfig& board, std::int32_t pot, std::int32_t stack) {
  TreeRules rules;
  rules.root_street = board.river != kNoCard  ? BoardStreet::River
                      : board.turn != kNoCard ? BoardStreet::Turn
                                              : BoardStreet::Flop;
  rules.starting_pot = pot;
  rules.effective_stack = stack;
  return rules;
}

// Short deck, both seats holding kings, a stack of two hundredths against a pot of ten chips:
// every bet is a tiny all-in, so many actions are worth the same and regret matching sits on a
// knife edge. Clubs and spades are interchangeable on Ah8d6d8h, so the river deals one of them
// and values the other through it; that is exact only while the interchangeable hands (KdKc and
// KsKd, say) play the same strategy.
TEST(CfrZeroSum, ShortDeckKingsAgainstKingsWithATinyStack) {
  const BoardConfig board = testing_spots::board_of("Ah8d6d8h");
  TreeRules rules = cash_rules(board, 1000, 2);
  rules.turn.oop = BetChoiceSet::parse("75%", "a");
  rules.turn.ip = BetChoiceSet::parse("75%", "a");
  rules.turn.donk = DonkChoiceSet{};  // OOP does not lead into the flop's aggressor
  rules.river.oop = BetChoiceSet::parse("a", "");
  rules.river.ip = BetChoiceSet::parse("", "3x");
  rules.river.donk = DonkChoiceSet::parse("a");
  rules.add_all_in_threshold = {0.0, 0.5};
  CardContext cards(board, {RangeProfile::from_text("76s,KK"), RangeProfile::from_text("KK")},
                    PokerVariant::ShortDeck);
  Game game(rules, std::move(cards));
  ASSERT_FALSE(game.isomorphic_cards(game.node(0)).empty()) << "the river deal must skip a suit";

  for (const std::uint64_t threads : {1u, 2u}) {
    const std::vector<Checkpoint> checkpoints = solve_with_checkpoints(game, 40, threads);
    ASSERT_EQ(checkpoints.size(), 40u);
    EXPECT_EQ(first_violation(checkpoints, rules), "") << threads << " threads";
  }
}

// Random small spots: the cards, ranges, money and sizes are drawn from menus chosen to reach the
// awkward corners (identical pockets in both ranges, boards with interchangeable suits, stacks of
// a few hundredths, all-in run-outs, jam thresholds, no donk leads).
class RandomSpots {
 public:
  explicit RandomSpots(std::uint32_t seed) : rng_(seed) {}

  struct Drawn {
    std::string text;  // how to rebuild the spot by hand
    std::unique_ptr<Game> game;
    std::uint64_t threads = 1;
  };

  Drawn next() {
    for (;;) {
      Drawn drawn = draw();
      if (drawn.game) return drawn;
    }
  }

 private:
  template <class T>
  const T& pick(const std::vector<T>& options) {
    return options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(rng_)];
  }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  std::string draw_board(PokerVariant variant, int card_count) {
    const int lowest_rank = variant == PokerVariant::ShortDeck ? 4 : 0;
    // Half the boards use two suits only, so the other two stay interchangeable.
    const int suits = chance(0.5) ? 2 : 4;
    std::vector<Card> deck;
    for (int rank = lowest_rank; rank < kNumRanks; ++rank)
      for (int suit = 0; suit < suits; ++suit) deck.push_back(make_card(rank, suit));
    std::shuffle(deck.begin(), deck.end(), rng_);
    std::string text;
    for (int i = 0; i < card_count; ++i) text += card_to_text(deck[i]);
    return text;
  }

  std::string draw_range(PokerVariant variant, const std::string& shared) {
    static const std::vector<std::string> holdem = {"AA", "KK", "QQ", "77", "22", "AKs", "AKo", "KQ",
                                                    "T9s", "76s", "54s", "A5s", "J9o", "AhKh", "KsQd"};
    static const std::vector<std::string> short_deck = {"AA", "KK", "QQ", "77", "66", "AKs", "AKo", "KQ",
                                                        "T9s", "76s", "A6s", "J9o", "AhKh", "KsQd"};
    const auto& menu = variant == PokerVariant::ShortDeck ? short_deck : holdem;
    std::string range = shared;
    const int entries = std::uniform_int_distribution<int>(1, 3)(rng_);
    for (int i = 0; i < entries; ++i) {
      if (!range.empty()) range += ",";
      range += pick(menu);
      if (chance(0.2)) range += ":0.5";
    }
    return range;
  }

  BetChoiceSet draw_sizes(bool small_tree) {
    static const std::vector<const char*> bets = {"", "33%", "75%", "150%", "a", "50%,a"};
    static const std::vector<const char*> raises = {"", "2.5x", "a", "50%"};
    if (small_tree) return BetChoiceSet::parse(chance(0.5) ? "" : pick(std::vector<const char*>{"75%", "a"}), "");
    return BetChoiceSet::parse(pick(bets), pick(raises));
  }

  Drawn draw() {
    Drawn drawn;
    const PokerVariant variant = chance(0.5) ? PokerVariant::ShortDeck : PokerVariant::Holdem;
    // River and turn roots mostly; a few flops, kept tiny.
    const int street = pick(std::vector<int>{0, 1, 1, 1, 2, 2, 2});
    const std::string board_text = draw_board(variant, 3 + street);
    const BoardConfig board = testing_spots::board_of(board_text);

    const std::string shared = chance(0.5) ? pick(std::vector<std::string>{"KK", "AA", "AKs", "QQ"}) : "";
    const std::string oop_range = draw_range(variant, shared);
    const std::string ip_range = draw_range(variant, shared);

    const std::int32_t pot = pick(std::vector<std::int32_t>{100, 1000, 2500});
    const std::int32_t stack = pick(std::vector<std::int32_t>{1, 2, 10, 100, 1000, 5000, 20000});
    TreeRules rules = cash_rules(board, pot, stack);
    StreetRules* streets[3] = {&rules.flop, &rules.turn, &rules.river};
    for (int s = 0; s < 3; ++s) {
      // A flop root keeps the later streets small: its tree repeats them for every run-out.
      const bool small_tree = street == 0 && s > 0;
      streets[s]->oop = draw_sizes(small_tree);
      streets[s]->ip = draw_sizes(small_tree);
      if (chance(0.3)) streets[s]->donk = DonkChoiceSet{};
    }
    rules.add_all_in_threshold = {chance(0.3) ? 0.5 : 0.0, chance(0.3) ? 0.5 : 0.0};
    drawn.threads = chance(0.5) ? 2 : 1;

    std::ostringstream text;
    text << (variant == PokerVariant::ShortDeck ? "shortdeck " : "holdem ") << board_text << " OOP \"" << oop_range
         << "\" IP \"" << ip_range << "\" pot " << pot << " stack " << stack << " threads " << drawn.threads;
    drawn.text = text.str();

    // Ranges the board empties, or that cannot meet at all, have nothing to check.
    std::unique_ptr<CardContext> cards;
    try {
      cards = std::make_unique<CardContext>(
          board, std::array{RangeProfile::from_text(oop_range), RangeProfile::from_text(ip_range)}, variant);
    } catch (const std::invalid_argument&) {
      return drawn;
    }
    if (!(cards->num_combinations_ > 0.0)) return drawn;
    drawn.game = std::make_unique<Game>(rules, std::move(*cards));
    if (drawn.game->node_count() > 20000) drawn.game.reset();
    return drawn;
  }

  std::mt19937 rng_;
};

TEST(CfrZeroSum, RandomSmallSpotsKeepBothIdentitiesAtEveryCheckpoint) {
  RandomSpots spots(20261212);
  constexpr int kSpots = 300;
  int failures = 0;
  for (int i = 0; i < kSpots; ++i) {
    RandomSpots::Drawn drawn = spots.next();
    const std::vector<Checkpoint> checkpoints = solve_with_checkpoints(*drawn.game, 12, drawn.threads);
    const std::string violation = first_violation(checkpoints, drawn.game->rules());
    if (violation.empty()) continue;
    ++failures;
    ADD_FAILURE() << "spot " << i << ": " << drawn.text << ": " << violation;
    if (failures >= 10) break;
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace pellion
