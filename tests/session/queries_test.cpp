#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <future>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "session/equity_sampling.hpp"
#include "session/labels.hpp"
#include "session/queries.hpp"
#include "session/solve_session.hpp"
#include "solver_engine/discounted_cfr.hpp"
#include "solver_engine/game.hpp"
#include "support/expect_throw.hpp"
#include "support/session_spots.hpp"

namespace pellion_app {
namespace {

using pellion::ActionKind;
using pellion::PlanNodeKind;
using pellion::Seat;

// Runs a solve to its end through the session and keeps the session with its published pair
// (and, when asked, the snapshot of its last report).
std::unique_ptr<SolveSession> solved(const SolveConfig& config,
                                     std::shared_ptr<const SolveSnapshot>* snapshot = nullptr) {
  auto session = std::make_unique<SolveSession>();
  std::promise<SolveProgress> last;
  auto future = last.get_future();
  EXPECT_TRUE(session->start(config, [&last](const SolveProgress& p) {
    if (p.snapshot) last.set_value(p);
  }));
  const SolveProgress final_report = future.get();
  EXPECT_EQ(final_report.status, "Done");
  if (snapshot != nullptr) *snapshot = final_report.snapshot;
  while (session->running()) std::this_thread::yield();
  return session;
}

// The toy river (test_support::toy_river_spot): KK makes 15000 betting and 10000 checking,
// the draw 0 either way.
SolveConfig toy_river_config() {
  SolveConfig config = test_support::toy_river_spot();
  config.max_iterations = 3000;
  config.target_exploitability = 0.5f;
  return config;
}

// Turn root, checks only: every river card is dealt below, each with its own subtree.
SolveConfig toy_turn_config() {
  SolveConfig config;
  config.board = "Ks9h4c7d";
  config.starting_street = "turn";
  config.starting_pot = 1000;
  config.effective_stack = 10000;
  config.oop_range = "AA,KQs";
  config.ip_range = "QQ,JJ";
  config.max_iterations = 5;
  return config;
}

// A spot with a 20-chip pot and 100 behind; sizes and iterations are left to the test.
SolveConfig spot_config(const char* board, const char* street, const char* oop_range, const char* ip_range) {
  SolveConfig config;
  config.board = board;
  config.starting_street = street;
  config.starting_pot = 2000;
  config.effective_stack = 10000;
  config.oop_range = oop_range;
  config.ip_range = ip_range;
  return config;
}

class ToyRiverGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { session_ = solved(toy_river_config()).release(); }
  static void TearDownTestSuite() {
    delete session_;
    session_ = nullptr;
  }

  static const SolveSession& session() { return *session_; }
  static const pellion::Game& game() { return *session_->published().game; }
  static std::uint64_t child(std::uint64_t node, ActionKind kind) {
    const auto& n = game().node(node);
    for (std::size_t a = 0; a < n.actions.size(); ++a)
      if (n.actions[a].kind == kind) return n.children[a];
    ADD_FAILURE() << "no such action";
    return 0;
  }
  static std::uint64_t facing_bet() { return child(0, ActionKind::Bet); }

  static SolveSession* session_;
};
SolveSession* ToyRiverGame::session_ = nullptr;

const HandComboRow* find_row(const std::vector<HandComboRow>& rows, const std::string& c1, const std::string& c2) {
  for (const auto& row : rows)
    if (row.c1 == c1 && row.c2 == c2) return &row;
  return nullptr;
}

TEST_F(ToyRiverGame, TreeIsTheExpectedSixNodes) {
  ASSERT_EQ(game().node_count(), 6u);
  EXPECT_EQ(game().node(facing_bet()).seat, Seat::IP);
}

TEST_F(ToyRiverGame, RootActionStats) {
  const auto stats = session().action_stats_at(0);
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->names, (std::vector<std::string>{"Check", "Bet 100%"}));
  EXPECT_EQ(stats->action_types, (std::vector<std::string>{"check", "bet 100%"}));
  ASSERT_EQ(stats->frequency.size(), 2u);
  EXPECT_NEAR(stats->frequency[0], 2.5 / 7, 0.02);
  EXPECT_NEAR(stats->frequency[1], 4.5 / 7, 0.02);
  // Bet: 3 KK + 1.5 65s; check: 2.5 65s.
  EXPECT_NEAR(stats->combos[1], 4.5, 0.1);
  EXPECT_NEAR(stats->combos[0], 2.5, 0.1);
  EXPECT_NEAR(stats->ev[0], 0.0, 150) << "only the draw checks";
  EXPECT_NEAR(stats->ev[1], (3 * 15000.0 + 1.5 * 0.0) / 4.5, 250);
  // River equities are exact: the checking range never beats QQ, the betting one wins 2/3.
  EXPECT_NEAR(stats->equity[0], 0.0, 0.02);
  EXPECT_NEAR(stats->equity[1], 2.0 / 3.0, 0.01);
}

TEST_F(ToyRiverGame, FacingTheBetCallIsWorthTheFold) {
  const auto stats = session().action_stats_at(facing_bet());
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->names, (std::vector<std::string>{"Fold", "Call"}));
  EXPECT_NEAR(stats->ev[0], 0.0, 0.01) << "folding gives up nothing beyond the pot already in";
  EXPECT_NEAR(stats->ev[1], stats->ev[0], 300) << "against OOP's betting range, not its starting range";
  EXPECT_NEAR(stats->equity[1], 1.0 / 3.0, 0.01);

  const auto rows = session().hand_combo_strategy_at(facing_bet());
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 6u);
  for (const auto& row : *rows) {
    EXPECT_NEAR(row.action_evs[0], 0.0, 0.01);
    EXPECT_NEAR(row.action_evs[1], 0.0, 300);
    EXPECT_NEAR(row.action_probs[1], 0.5, 0.05) << "QQ calls half";
  }
}

TEST_F(ToyRiverGame, ComboRowsAtTheRoot) {
  const auto rows = session().hand_combo_strategy_at(0);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 7u);
  for (std::size_t i = 1; i < rows->size(); ++i) EXPECT_GE((*rows)[i - 1].ev, (*rows)[i].ev) << "sorted by EV";
  for (const auto& row : *rows) {
    ASSERT_EQ(row.action_evs.size(), 2u);
    double mixed = 0.0;
    for (std::size_t a = 0; a < 2; ++a) mixed += row.action_probs[a] * row.action_evs[a];
    EXPECT_NEAR(row.ev, mixed, 1.0) << row.c1 << row.c2 << ": row EV is the strategy's mix of action EVs";
    EXPECT_NEAR(row.action_probs[0] + row.action_probs[1], 1.0f, 1e-6f);
    EXPECT_EQ(row.weight, 1.0) << "nobody acted before the root";
  }
  // The row EV is the pocket's value at the node itself.
  const PublishedSolve solve = session().published();
  const auto& cards = game().cards();
  const std::vector<float> ip_reach(cards.weights_[1].begin(), cards.weights_[1].end());
  const auto values = solve.solver->cfvalues_at_with_reach(*solve.game, 0, Seat::OOP, ip_reach);
  const auto unblocked = unblocked_weights(cards, 0, ip_reach);
  for (std::size_t h = 0; h < cards.hands_[0].size(); ++h) {
    const auto& pocket = cards.hands_[0][h];
    const HandComboRow* row = find_row(*rows, pellion::card_to_text(pocket.first), pellion::card_to_text(pocket.second));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ev, hand_ev(values[h], cards.num_combinations_, unblocked[h], 5000.0)) << row->c1 << row->c2;
  }

  const HandComboRow* kings = find_row(*rows, "Kd", "Kh");
  ASSERT_NE(kings, nullptr);
  EXPECT_NEAR(kings->action_evs[0], 10000, 1.0) << "check: QQ checks behind and loses";
  EXPECT_NEAR(kings->action_evs[1], 15000, 250) << "bet: called half the time";
  EXPECT_EQ(kings->buckets, (std::vector<std::string>{"set"}));
  const HandComboRow* draw = find_row(*rows, "5h", "6h");
  ASSERT_NE(draw, nullptr);
  EXPECT_NEAR(draw->action_evs[0], 0.0, 1.0);
  EXPECT_NEAR(draw->action_evs[1], 0.0, 250);
  EXPECT_NEAR(draw->action_probs[1], 0.375, 0.05);
  EXPECT_EQ(draw->buckets, (std::vector<std::string>{"missed OESD"}));
}

TEST_F(ToyRiverGame, ComboRowWeightFollowsTheOwnLine) {
  // Below OOP's bet, IP's rows keep range weight (IP has not acted); OOP's line is in its reach.
  const auto ip_rows = session().hand_combo_strategy_at(facing_bet());
  ASSERT_TRUE(ip_rows);
  for (const auto& row : *ip_rows) EXPECT_EQ(row.weight, 1.0);
}

TEST_F(ToyRiverGame, PocketActionEvs) {
  const auto evs = session().pocket_action_evs_at(0, Seat::OOP, "Kd", "Kh");
  ASSERT_TRUE(evs);
  ASSERT_EQ(evs->size(), 2u);
  EXPECT_NEAR((*evs)[0], 10000, 1.0);
  EXPECT_NEAR((*evs)[1], 15000, 250);
  const auto swapped = session().pocket_action_evs_at(0, Seat::OOP, "Kh", "Kd");
  ASSERT_TRUE(swapped);
  EXPECT_EQ(*swapped, *evs);
  EXPECT_FALSE(session().pocket_action_evs_at(0, Seat::OOP, "Kh", "Kh")) << "equal cards";
  EXPECT_FALSE(session().pocket_action_evs_at(0, Seat::OOP, "K", "Kh")) << "one character";
  EXPECT_FALSE(session().pocket_action_evs_at(0, Seat::IP, "Qd", "Qh")) << "the other seat acts";
  EXPECT_FALSE(session().pocket_action_evs_at(0, Seat::OOP, "Ad", "Ah")) << "not in the range";
  EXPECT_THROW_MSG(session().pocket_action_evs_at(0, Seat::OOP, "Xd", "Kh"), std::invalid_argument,
                   "Invalid rank character");
}

TEST_F(ToyRiverGame, NodeEvsAreZeroSumAtTheRoot) {
  const auto oop = session().node_ev_at(0, Seat::OOP);
  const auto ip = session().node_ev_at(0, Seat::IP);
  ASSERT_TRUE(oop && ip);
  // EVs include the half pot each seat put in: they split the 10000 pot.
  EXPECT_NEAR(*oop + *ip, 10000.0, 1.0);
  EXPECT_NEAR(*oop, 5000 + 10000.0 / 7, 150);
  // At a terminal node the EV is the reaching pockets' terminal value: QQ wins the checked-down
  // pot against the draw only.
  const auto checked_down = child(child(0, ActionKind::Check), ActionKind::Check);
  ASSERT_EQ(game().node(checked_down).kind, PlanNodeKind::Terminal);
  const auto ip_at_showdown = session().node_ev_at(checked_down, Seat::IP);
  ASSERT_TRUE(ip_at_showdown);
  EXPECT_NEAR(*ip_at_showdown, 10000.0, 100) << "only the draw checks, and QQ beats it";
}

TEST_F(ToyRiverGame, BucketsAtTheRoot) {
  const auto buckets = session().hand_bucket_strategy_at(0);
  ASSERT_TRUE(buckets);
  ASSERT_EQ(buckets->size(), 2u);
  EXPECT_EQ((*buckets)[0].name, "set");
  EXPECT_EQ((*buckets)[0].combos, 3.0);
  EXPECT_NEAR((*buckets)[0].action_probs[1], 1.0f, 0.02f);
  EXPECT_EQ((*buckets)[1].name, "missed OESD");
  EXPECT_EQ((*buckets)[1].combos, 4.0);
  EXPECT_NEAR((*buckets)[1].action_probs[1], 0.375f, 0.05f);
  for (const auto& b : *buckets) EXPECT_NEAR(b.action_probs[0] + b.action_probs[1], 1.0f, 1e-6f);
}

TEST_F(ToyRiverGame, HandMatrixAtTheRoot) {
  const auto matrix = session().hand_matrix_strategy_at(0);
  ASSERT_TRUE(matrix);
  EXPECT_EQ(matrix->labels, canonical_hand_labels_169());
  EXPECT_EQ(matrix->action_names, (std::vector<std::string>{"Check", "Bet 100%"}));
  ASSERT_EQ(matrix->action_probs.size(), 169u * 2);
  const std::size_t kk = 14, fives = 8 * 13 + 9;  // "KK", "65s"
  ASSERT_EQ(matrix->labels[fives], "65s");
  // Cell weight: pockets x the six QQ combos none of them blocks.
  EXPECT_EQ(matrix->weights[kk], 18.0f);
  EXPECT_EQ(matrix->weights[fives], 24.0f);
  EXPECT_EQ(matrix->dominant_action_types[kk], "bet 100%");
  EXPECT_EQ(matrix->dominant_action_types[fives], "check");
  EXPECT_NEAR(matrix->action_probs[kk * 2 + 1], 1.0f, 0.02f);
  int filled = 0;
  for (std::size_t c = 0; c < 169; ++c) {
    if (matrix->weights[c] > 0) {
      ++filled;
      continue;
    }
    EXPECT_EQ(matrix->dominant_action_types[c], "") << matrix->labels[c];
    EXPECT_EQ(matrix->action_probs[c * 2] + matrix->action_probs[c * 2 + 1], 0.0f);
  }
  EXPECT_EQ(filled, 2);
}

TEST_F(ToyRiverGame, DistributionsAtTheRoot) {
  const auto d = session().hand_distributions_169_at(0);
  ASSERT_TRUE(d);
  const std::size_t kk = 14, fives = 8 * 13 + 9, queens = 28;
  EXPECT_NEAR(d->ev_oop[kk], 15000, 250);
  EXPECT_NEAR(d->ev_oop[fives], 0, 250);
  EXPECT_EQ(d->equity_oop[kk], 1.0);
  EXPECT_EQ(d->equity_oop[fives], 0.0);
  EXPECT_NEAR(d->equity_ip[queens], 4.0 / 7.0, 0.03);
  EXPECT_TRUE(std::isnan(d->ev_oop[0]) && std::isnan(d->equity_oop[0])) << "AA is not in the range";
  EXPECT_TRUE(std::isnan(d->ev_ip[kk]));

  const auto combos = session().combo_distributions_at(facing_bet());
  ASSERT_TRUE(combos);
  EXPECT_EQ(combos->oop.hands.size(), 7u);
  EXPECT_EQ(combos->oop.hands[0], "5c6c") << "hand-index order, lower card first";
  ASSERT_EQ(combos->ip.hands.size(), 6u);
  for (double e : combos->ip.equities) EXPECT_NEAR(e, 1.5 / 4.5, 0.03) << "QQ against the betting range";
  for (std::size_t i = 0; i < combos->oop.hands.size(); ++i)
    EXPECT_EQ(combos->oop.equities[i], combos->oop.hands[i][0] == 'K' ? 1.0 : 0.0) << combos->oop.hands[i];
}

TEST_F(ToyRiverGame, SeatCombos) {
  const auto oop = session().seat_hand_combos_at(2, Seat::OOP);
  const auto ip = session().seat_hand_combos_at(0, Seat::IP);
  ASSERT_TRUE(oop && ip);
  EXPECT_EQ(oop->size(), 7u);
  EXPECT_EQ(ip->size(), 6u);
  EXPECT_EQ((*ip)[0].c1, "Qc");
  EXPECT_EQ((*ip)[0].c2, "Qd");
  EXPECT_EQ((*ip)[0].weight, 1.0);
  EXPECT_TRUE((*ip)[0].action_evs.empty());
}

TEST_F(ToyRiverGame, EmptyWhereThereIsNoAnswer) {
  const std::uint64_t terminal = child(child(0, ActionKind::Check), ActionKind::Check);
  const std::uint64_t past_end = game().node_count();
  for (std::uint64_t node : {terminal, past_end}) {
    EXPECT_FALSE(session().hand_matrix_strategy_at(node)) << node;
    EXPECT_FALSE(session().action_stats_at(node)) << node;
    EXPECT_FALSE(session().hand_combo_strategy_at(node)) << node;
    EXPECT_FALSE(session().hand_bucket_strategy_at(node)) << node;
    EXPECT_FALSE(session().pocket_action_evs_at(node, Seat::OOP, "Kd", "Kh")) << node;
  }
  EXPECT_FALSE(session().node_ev_at(past_end, Seat::OOP));
  EXPECT_FALSE(session().hand_distributions_169_at(past_end));
  EXPECT_FALSE(session().combo_distributions_at(past_end));
  EXPECT_FALSE(session().seat_hand_combos_at(past_end, Seat::OOP));
  // Terminal nodes are answered by the queries that take any node.
  EXPECT_TRUE(session().node_ev_at(terminal, Seat::OOP));
  EXPECT_TRUE(session().hand_distributions_169_at(terminal));
  EXPECT_TRUE(session().seat_hand_combos_at(terminal, Seat::IP));
}

TEST_F(ToyRiverGame, RepeatedAndConcurrentQueriesAgreeBitForBit) {
  const auto reference_stats = session().action_stats_at(0);
  const auto reference_distributions = session().hand_distributions_169_at(facing_bet());
  ASSERT_TRUE(reference_stats && reference_distributions);
  const auto same = [](const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
  };
  std::vector<std::thread> threads;
  std::atomic<int> mismatches{0};
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 3; ++i) {
        const auto stats = session().action_stats_at(0);
        const auto distributions = session().hand_distributions_169_at(facing_bet());
        const auto rows = session().hand_combo_strategy_at(0);
        const auto buckets = session().hand_bucket_strategy_at(0);
        const auto combos = session().combo_distributions_at(0);
        if (!stats || !distributions || !rows || !buckets || !combos ||
            !same(stats->equity, reference_stats->equity) || !same(stats->ev, reference_stats->ev) ||
            !same(distributions->equity_ip, reference_distributions->equity_ip))
          ++mismatches;
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(mismatches.load(), 0);
}

TEST(Queries, EmptyBeforeAnySolveAndAfterClearing) {
  SolveSession fresh;
  EXPECT_FALSE(fresh.hand_matrix_strategy_at(0));
  EXPECT_FALSE(fresh.seat_hand_combos_at(0, Seat::OOP));
  EXPECT_FALSE(fresh.node_ev_at(0, Seat::OOP));

  auto session = solved(toy_river_config());
  ASSERT_TRUE(session->hand_matrix_strategy_at(0));
  // A copy of the pair taken before the clear stays usable.
  const PublishedSolve held = session->published();
  session->clear_solved_state();
  EXPECT_FALSE(session->hand_matrix_strategy_at(0));
  EXPECT_FALSE(session->action_stats_at(0));
  EXPECT_FALSE(session->hand_combo_strategy_at(0));
  EXPECT_FALSE(session->seat_hand_combos_at(0, Seat::OOP));
  EXPECT_FALSE(session->node_ev_at(0, Seat::OOP));
  EXPECT_FALSE(session->hand_distributions_169_at(0));
  EXPECT_FALSE(session->hand_bucket_strategy_at(0));
  EXPECT_FALSE(session->combo_distributions_at(0));
  EXPECT_FALSE(session->pocket_action_evs_at(0, Seat::OOP, "Kd", "Kh"));
  EXPECT_TRUE(hand_matrix_strategy(held, 0));
}

// Pockets holding a card dealt on the way to a node cannot be held there.
TEST(Queries, PocketsHoldingTheDealtRiverAreLeftOut) {
  const auto session = solved(toy_turn_config());
  const PublishedSolve solve = session->published();
  const pellion::Game& game = *solve.game;
  const pellion::Card ace = pellion::parse_card("As");
  std::uint64_t node = 0;
  for (std::uint64_t i = 0; i < game.node_count(); ++i) {
    const auto& n = game.node(i);
    if (n.kind == PlanNodeKind::Player && n.seat == Seat::OOP && n.river == ace) node = i;
  }
  ASSERT_NE(node, 0u) << "an OOP decision after the ace of spades";

  const auto matrix = session->hand_matrix_strategy_at(node);
  ASSERT_TRUE(matrix);
  const auto& joint = game.cards().raw_joint_weights_[0];
  const auto& hands = game.cards().hands_[0];
  double aces = 0.0;
  for (std::size_t h = 0; h < hands.size(); ++h)
    if (hand_class_index(hands[h]) == 0 && hands[h].first != ace && hands[h].second != ace) aces += joint[h];
  EXPECT_FLOAT_EQ(matrix->weights[0], static_cast<float>(aces)) << "three of the six AA pockets";

  const auto rows = session->hand_combo_strategy_at(node);
  ASSERT_TRUE(rows);
  int ace_rows = 0;
  for (const auto& row : *rows) {
    EXPECT_NE(row.c1, "As");
    EXPECT_NE(row.c2, "As");
    ace_rows += row.c1[0] == 'A' ? 1 : 0;
  }
  EXPECT_EQ(ace_rows, 3);
  EXPECT_EQ(session->seat_hand_combos_at(node, Seat::OOP)->size(), rows->size());

  const auto buckets = session->hand_bucket_strategy_at(node);
  ASSERT_TRUE(buckets);
  double total = 0.0;
  for (const auto& b : *buckets) {
    total += b.combos;
    if (b.name == "set") {
      EXPECT_EQ(b.combos, 3.0) << "AA makes a set with the ace on board";
    }
  }
  // KQs: 3 combos (no Ks); AA: 3 left.
  EXPECT_EQ(total, 6.0);
  const auto stats = session->action_stats_at(node);
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->combos[0], 6.0) << "the only action is check";
  EXPECT_FALSE(session->pocket_action_evs_at(node, Seat::OOP, "As", "Ad")) << "holds the river";
  EXPECT_TRUE(session->pocket_action_evs_at(node, Seat::OOP, "Ac", "Ad"));

  // The river deal itself: no player to ask, but both seats' holdings and values are there.
  std::uint64_t chance = 0;
  for (std::uint64_t i = 0; i < game.node_count() && chance == 0; ++i)
    if (game.node(i).kind == PlanNodeKind::Chance) chance = i;
  ASSERT_NE(chance, 0u);
  EXPECT_FALSE(session->hand_matrix_strategy_at(chance));
  EXPECT_FALSE(session->action_stats_at(chance));
  EXPECT_FALSE(session->hand_combo_strategy_at(chance));
  EXPECT_FALSE(session->hand_bucket_strategy_at(chance));
  EXPECT_EQ(session->seat_hand_combos_at(chance, Seat::OOP)->size(), 9u) << "6 AA + 3 KQs";
  EXPECT_TRUE(session->node_ev_at(chance, Seat::IP));
  EXPECT_TRUE(session->hand_distributions_169_at(chance));
  const auto combos = session->combo_distributions_at(chance);
  ASSERT_TRUE(combos);
  EXPECT_EQ(combos->oop.hands.size(), 9u);
  for (double e : combos->oop.equities) EXPECT_TRUE(e >= 0.0 && e <= 1.0);
}

// What the queries share per node (its children's values, the solver's root values) gives the
// numbers each query computed on its own before: a pocket's action EVs against the opponent's
// reach conditioned on the pocket, a seat's EV from a walk of the node. Fresh walks here, on a
// turn spot with bets, raises and river deals; both seats, root and deeper nodes.
TEST(Queries, SharedNodeValuesMatchFreshWalks) {
  SolveConfig config = spot_config("Ks9h4c7d", "turn", "22+,A2s+,K9s+,QTs+,JTs,T9s,98s,87s,ATo+,KJo+",
                                   "22+,A2s+,K5s+,Q8s+,J8s+,T8s+,97s+,A8o+,KTo+,QTo+");
  for (auto* seat : {&config.oop_streets, &config.ip_streets}) {
    for (auto& street : *seat) {
      street.bet_sizes = "50";
      street.raise_sizes = "60";
      street.add_all_in = true;
    }
  }
  config.max_iterations = 12;
  config.thread_count = 2;
  const auto session = solved(config);
  const PublishedSolve solve = session->published();
  pellion::Game& game = *solve.game;
  const pellion::DiscountedCfr& solver = *solve.solver;
  const auto& cards = game.cards();
  const auto parents = parent_table_of(solve.game);

  const auto fresh = [&](std::uint64_t node, int seat, const std::vector<float>& opponent_reach) {
    std::vector<float> out(cards.hands_[static_cast<std::size_t>(seat)].size());
    auto stack = std::make_unique<pellion::DiscountedCfr::ScratchStack>();
    solver.compute_cfvalue_recursive(game, node, static_cast<Seat>(seat), opponent_reach, out, false, 0, *stack);
    return out;
  };

  // The root, every decision of the turn and every 97th one below.
  std::vector<std::uint64_t> nodes;
  for (std::uint64_t i = 0; i < game.node_count(); ++i) {
    const auto& n = game.node(i);
    if (n.kind == PlanNodeKind::Player && !n.actions.empty() && (n.river == pellion::kNoCard || i % 97 == 0)) {
      nodes.push_back(i);
    }
  }
  ASSERT_GT(nodes.size(), 20u);
  int pockets = 0;
  for (const std::uint64_t node : nodes) {
    const auto& n = game.node(node);
    const auto path = parents->path_to(node);
    ASSERT_TRUE(path);
    const std::uint64_t dead = node_dead_mask(cards, n);
    const double half = half_pot_of(game, n);
    const double N = cards.num_combinations_;

    for (const int seat : {0, 1}) {
      const std::vector<float> own = seat_reach(game, solver, *path, seat, dead);
      const std::vector<float> opponent = seat_reach(game, solver, *path, 1 - seat, dead);
      const std::vector<float> values = fresh(node, seat, opponent);
      const std::vector<double> unblocked = unblocked_weights(cards, seat, opponent);
      double num = 0.0, den = 0.0;
      for (std::size_t h = 0; h < own.size(); ++h) {
        if (!(own[h] > 0.0f)) continue;
        const double v = hand_ev(values[h], N, unblocked[h], half);
        if (!std::isfinite(v)) continue;
        num += own[h] * v;
        den += own[h];
      }
      const auto ev = session->node_ev_at(node, static_cast<Seat>(seat));
      ASSERT_EQ(ev.has_value(), den > 0.0) << node;
      if (ev) {
        EXPECT_NEAR(*ev / 100.0, num / den / 100.0, 1e-6) << "node " << node << " seat " << seat;
      }
    }

    const int seat = pellion::seat_index(n.seat);
    const auto& hands = cards.hands_[static_cast<std::size_t>(seat)];
    for (std::size_t h = node % 7; h < hands.size(); h += 11) {
      if (((pellion::card_bit(hands[h].first) | pellion::card_bit(hands[h].second)) & dead) != 0) continue;
      const std::uint64_t dead_with_pocket = dead | pellion::card_bit(hands[h].first) | pellion::card_bit(hands[h].second);
      const std::vector<float> opponent = seat_reach(game, solver, *path, 1 - seat, dead_with_pocket);
      const double unblocked = unblocked_weights(cards, seat, opponent)[h];
      const auto evs = session->pocket_action_evs_at(node, n.seat, pellion::card_to_text(hands[h].first),
                                                      pellion::card_to_text(hands[h].second));
      ASSERT_TRUE(evs);
      ASSERT_EQ(evs->size(), n.actions.size());
      for (std::size_t a = 0; a < n.actions.size(); ++a) {
        const double expected = hand_ev(fresh(n.children[a], seat, opponent)[h], N, unblocked, half);
        EXPECT_NEAR((*evs)[a] / 100.0, (std::isfinite(expected) ? expected : 0.0) / 100.0, 1e-6)
            << "node " << node << " pocket " << h << " action " << a;
      }
      ++pockets;
    }
  }
  EXPECT_GT(pockets, 200);
}

// A decision's action stats read its children's values from the solve's last EV walk where it
// kept them (the starting street's decisions) and walk the rest: either way the combos and EVs
// are those of fresh walks of the children, weighed by the acting seat's reach, on a flop spot
// (flop, turn and river nodes) and a turn spot (turn and river nodes).
TEST(Queries, ActionStatsMatchFreshWalks) {
  struct Case {
    const char* board;
    const char* street;
    const char* oop_range;
    const char* ip_range;
  };
  const Case cases[] = {
      {"Ks9h4c", "flop", "AA,KK,99,AK,KQs,QJs", "QQ,JJ,44,AQ,KJs,T9s"},
      {"Ks9h4c7d", "turn", "22+,A2s+,K9s+,QTs+,JTs,T9s,98s,87s,ATo+,KJo+", "22+,A2s+,K5s+,Q8s+,J8s+,T8s+,97s+,A8o+,KTo+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.street);
    SolveConfig config = spot_config(c.board, c.street, c.oop_range, c.ip_range);
    // Raises and all-ins on the starting street only, and no bet on a flop spot's turn: the flop
    // tree stays small.
    const bool flop = c.street == std::string("flop");
    for (auto* seat : {&config.oop_streets, &config.ip_streets}) {
      for (std::size_t street = 0; street < seat->size(); ++street) {
        const bool starting = street == (flop ? 0u : 1u);
        (*seat)[street].bet_sizes = flop && street == 1 ? "" : "50";
        (*seat)[street].raise_sizes = starting ? "60" : "";
        (*seat)[street].add_all_in = starting;
      }
    }
    config.max_iterations = 6;
    config.thread_count = 2;
    const auto session = solved(config);
    const PublishedSolve solve = session->published();
    pellion::Game& game = *solve.game;
    const pellion::DiscountedCfr& solver = *solve.solver;
    const auto& cards = game.cards();
    const auto parents = parent_table_of(solve.game);
    const pellion::BoardStreet first = game.node(0).street;

    // Every decision of the starting street, every 211th one below it.
    std::array<int, 3> by_street{};
    for (std::uint64_t node = 0; node < game.node_count(); ++node) {
      const auto& n = game.node(node);
      if (n.kind != PlanNodeKind::Player || n.actions.empty() || (n.street != first && node % 211 != 0)) continue;
      ++by_street[static_cast<std::size_t>(n.street)];
      const int seat = pellion::seat_index(n.seat);
      const auto s = static_cast<std::size_t>(seat);
      const auto path = parents->path_to(node);
      ASSERT_TRUE(path);
      const std::uint64_t dead = node_dead_mask(cards, n);
      const std::vector<float> opponent = seat_reach(game, solver, *path, 1 - seat, dead);
      const std::vector<float> own = seat_reach(game, solver, *path, seat, dead);
      const std::vector<double> unblocked = unblocked_weights(cards, seat, opponent);
      const std::vector<float> strategy = solver.average_strategy_flat_at(node);
      const std::size_t H = cards.hands_[s].size();
      const double N = cards.num_combinations_;
      const double half = half_pot_of(game, n);

      const auto stats = session->action_stats_at(node);
      ASSERT_TRUE(stats) << node;
      ASSERT_EQ(stats->ev.size(), n.actions.size());
      for (std::size_t a = 0; a < n.actions.size(); ++a) {
        std::vector<float> values(H);
        auto stack = std::make_unique<pellion::DiscountedCfr::ScratchStack>();
        solver.compute_cfvalue_recursive(game, n.children[a], n.seat, opponent, values, false, 0, *stack);
        double combos = 0.0, ev_sum = 0.0;
        for (std::size_t h = 0; h < H; ++h) {
          // Each pocket weighs in with its reach: range weight times its own line, none when blocked.
          const float p = strategy[a * H + h];
          if (!(own[h] > 0.0f) || !(p > 0.0f)) continue;
          const double m = static_cast<double>(own[h]) * p;
          combos += m;
          double v = values[h];
          if (unblocked[h] > 0.0) v *= N / unblocked[h];
          if (std::isfinite(v)) ev_sum += m * v;
        }
        EXPECT_NEAR(stats->combos[a], combos, 1e-6) << "node " << node << " action " << a;
        if (combos > kNoHandCombos) {
          EXPECT_NEAR(stats->ev[a] / 100.0, (ev_sum / combos + (half > 0.0 ? half : 0.0)) / 100.0, 1e-6)
              << "node " << node << " action " << a;
        } else {
          EXPECT_TRUE(std::isnan(stats->ev[a])) << "taken by no hand: node " << node << " action " << a;
        }
      }
    }
    const std::size_t f = static_cast<std::size_t>(first);
    EXPECT_GT(by_street[f], 8) << "starting-street decisions";
    for (std::size_t street = f + 1; street < 3; ++street) EXPECT_GT(by_street[street], 0) << street;
  }
}

// Queries read compressed node state through scratch: nothing of the solver changes, so any
// number of them may overlap (the thread sanitizer run checks the overlap).
TEST(Queries, CompressedSolveIsOnlyRead) {
  SolveConfig config = toy_river_config();
  config.compress = true;
  const auto session = solved(config);
  const PublishedSolve solve = session->published();
  const auto& states = solve.solver->states();
  ASSERT_TRUE(states[0].strategy_sum.empty()) << "held in the 16-bit form";
  std::vector<std::vector<std::int16_t>> before;
  for (const auto& state : states) {
    const auto sums = state.view(state.strategy_sum_q);
    before.emplace_back(sums.begin(), sums.end());
  }
  std::vector<std::thread> threads;
  std::atomic<int> answered{0};
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      answered += session->hand_combo_strategy_at(0).has_value();
      answered += session->node_ev_at(0, Seat::OOP).has_value();
      answered += session->action_stats_at(0).has_value();
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(answered.load(), 12);
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_TRUE(states[i].strategy_sum.empty()) << i;
    const auto sums = states[i].view(states[i].strategy_sum_q);
    EXPECT_EQ(std::vector<std::int16_t>(sums.begin(), sums.end()), before[i]) << i;
  }
  const auto kings = session->pocket_action_evs_at(0, Seat::OOP, "Kd", "Kh");
  ASSERT_TRUE(kings);
  EXPECT_NEAR((*kings)[1], 15000, 300) << "the compressed solve still finds the equilibrium";
}

// Values kept between queries belong to one published solve: two sessions asked in turn each
// answer for their own spot.
TEST(Queries, AlternatingSolvesKeepTheirOwnAnswers) {
  const auto small = solved(toy_river_config());
  SolveConfig doubled = toy_river_config();
  doubled.starting_pot = 20000;
  doubled.effective_stack = 200000;
  const auto large = solved(doubled);
  for (int round = 0; round < 2; ++round) {
    const auto a = small->node_ev_at(0, Seat::OOP);
    const auto b = large->node_ev_at(0, Seat::OOP);
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(*a, 5000 + 10000.0 / 7, 150) << round;
    EXPECT_NEAR(*b, 10000 + 20000.0 / 7, 300) << round;
    const auto rows = large->hand_combo_strategy_at(0);
    ASSERT_TRUE(rows);
    EXPECT_NEAR(rows->front().action_evs[1], 30000, 500) << round;
  }
}

TEST(Queries, ClassIndexMatchesTheLabels) {
  const auto labels = canonical_hand_labels_169();
  for (std::size_t k = 0; k < pellion::kNumPockets; ++k) {
    const auto pocket = pellion::index_to_pocket(k);
    ASSERT_EQ(labels[static_cast<std::size_t>(hand_class_index(pocket))], hand_label_from_pocket(pocket)) << k;
  }
}

TEST(Queries, PathsFollowTheFirstParent) {
  const auto session = solved(toy_river_config());
  const PublishedSolve solve = session->published();
  const auto table = parent_table_of(solve.game);
  EXPECT_EQ(table, parent_table_of(solve.game)) << "built once per published Game";
  for (std::uint64_t i = 0; i < solve.game->node_count(); ++i) {
    const auto path = table->path_to(i);
    ASSERT_TRUE(path) << i;
    EXPECT_EQ(path->front().node, 0u);
    EXPECT_EQ(path->back().node, i);
    for (std::size_t k = 0; k + 1 < path->size(); ++k)
      EXPECT_EQ(solve.game->node((*path)[k].node).children[(*path)[k + 1].child_position], (*path)[k + 1].node);
  }
  EXPECT_FALSE(table->path_to(solve.game->node_count()));

  const auto before = session->hand_combo_strategy_at(0);
  drop_query_caches();
  EXPECT_NE(parent_table_of(solve.game), table) << "rebuilt after dropping";
  const auto after = session->hand_combo_strategy_at(0);
  ASSERT_TRUE(before && after);
  for (std::size_t i = 0; i < before->size(); ++i) EXPECT_EQ((*before)[i].ev, (*after)[i].ev);
}

// What a node adds up over the acting seat's pockets flows down the tree: at OOP's answer to a bet
// after checking, all actions together hold the combos that checked at the root (less the pockets
// holding a card dealt in between), and each frequency is the mean of the node's combo rows
// weighed by their reach. Every decision's frequencies in the snapshot are those reach-weighted
// shares, the reach worked out node by node along the path. Weighted ranges, unconverged
// strategies: the sums hold for any strategy.
TEST(Queries, ReachWeightedFiguresConserveTheFlow) {
  struct Case {
    const char* name;
    const char* board;
    const char* street;
    const char* dealt;  // the river card on the way to the node ("" on a river spot)
  };
  const Case cases[] = {
      {"river: check, bet", "Ks9h4c7d2s", "river", ""},
      {"turn: check, check, As", "Ks9h4c7d", "turn", "As"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolveConfig config = spot_config(c.board, c.street, "AA:0.5,KK,99:0.75,AK:0.6,KQs,QJs:0.8,A5s,65s:0.3",
                                     "QQ,JJ:0.5,44,AQ:0.8,KJs,T9s:0.7,A5s");
    for (auto* seat : {&config.oop_streets, &config.ip_streets}) {
      (*seat)[kTurnSizing].bet_sizes = "50";
      (*seat)[kRiverSizing].bet_sizes = "50, 100";
      (*seat)[kRiverSizing].raise_sizes = "60";
    }
    config.max_iterations = 40;
    config.target_exploitability = -1.0f;
    config.thread_count = 2;
    std::shared_ptr<const SolveSnapshot> snapshot;
    const auto session = solved(config, &snapshot);
    ASSERT_TRUE(snapshot);
    const PublishedSolve solve = session->published();
    const pellion::Game& game = *solve.game;

    const auto child_by = [&](std::uint64_t node, ActionKind kind) -> std::uint64_t {
      const auto& n = game.node(node);
      for (std::size_t a = 0; a < n.actions.size(); ++a)
        if (n.actions[a].kind == kind) return n.children[a];
      ADD_FAILURE() << "node " << node << " has no such action";
      return 0;
    };
    const std::size_t check = 0;
    ASSERT_EQ(game.node(0).actions[check].kind, ActionKind::Check);
    std::uint64_t node = child_by(0, ActionKind::Check);
    if (*c.dealt == 0) {
      node = child_by(node, ActionKind::Bet);
    } else {
      const std::uint64_t chance = child_by(node, ActionKind::Check);
      ASSERT_EQ(game.node(chance).kind, PlanNodeKind::Chance);
      for (const std::uint64_t dealt : game.node(chance).children)
        if (game.node(dealt).river == pellion::parse_card(c.dealt)) node = dealt;
    }
    ASSERT_EQ(game.node(node).kind, PlanNodeKind::Player);
    ASSERT_EQ(game.node(node).seat, Seat::OOP);

    // In: the root's checking combos, from its combo rows.
    const auto root_rows = session->hand_combo_strategy_at(0);
    ASSERT_TRUE(root_rows);
    double checked = 0.0, dealt_away = 0.0;
    for (const auto& row : *root_rows) {
      const double m = row.weight * row.action_probs[check];
      (row.c1 == c.dealt || row.c2 == c.dealt ? dealt_away : checked) += m;
    }
    if (*c.dealt != 0) {
      EXPECT_GT(dealt_away, 0.0) << "some checking pockets hold the river card";
    }

    // Out: every action at the node.
    const auto stats = session->action_stats_at(node);
    ASSERT_TRUE(stats);
    double combos = 0.0;
    for (const double x : stats->combos) combos += x;
    EXPECT_NEAR(combos, checked, 1e-5 * checked);

    const auto rows = session->hand_combo_strategy_at(node);
    ASSERT_TRUE(rows);
    double reach = 0.0;
    std::vector<double> taken(stats->frequency.size(), 0.0);
    for (const auto& row : *rows) {
      reach += row.weight;
      for (std::size_t a = 0; a < taken.size(); ++a) taken[a] += row.weight * row.action_probs[a];
    }
    ASSERT_GT(reach, 0.0);
    EXPECT_NEAR(reach, checked, 1e-5 * checked);
    const auto shown = snapshot->actions_of(snapshot->tree_nodes.at(node));
    ASSERT_EQ(shown.size(), taken.size());
    for (std::size_t a = 0; a < taken.size(); ++a) {
      EXPECT_NEAR(stats->frequency[a], taken[a] / reach, 1e-5) << "action " << a;
      EXPECT_EQ(shown[a].frequency, stats->frequency[a]) << "the tree row and the action stats, action " << a;
    }

    // Every decision of the tree, against both seats' reach carried down from the root here, path
    // by path: each seat's range weight, times its probability of every action it takes on the
    // way, and nothing for a pocket holding a card dealt on the way. A decision's frequency is its
    // reach-weighted share; a decision no hand reaches splits evenly.
    const auto& cards = game.cards();
    std::size_t decisions = 0;
    const std::function<void(std::uint64_t, const std::array<std::vector<double>, 2>&)> walk =
        [&](std::uint64_t i, const std::array<std::vector<double>, 2>& reach) {
          const auto& n = game.node(i);
          if (n.kind == PlanNodeKind::Chance) {
            for (const std::uint64_t child : n.children) {
              const pellion::Card dealt = game.node(child).river != pellion::kNoCard ? game.node(child).river
                                                                                     : game.node(child).turn;
              std::array<std::vector<double>, 2> after = reach;
              for (std::size_t s = 0; s < 2; ++s)
                for (std::size_t h = 0; h < after[s].size(); ++h)
                  if (cards.hands_[s][h].first == dealt || cards.hands_[s][h].second == dealt) after[s][h] = 0.0;
              walk(child, after);
            }
            return;
          }
          if (n.kind != PlanNodeKind::Player || n.actions.empty()) return;
          const auto s = static_cast<std::size_t>(pellion::seat_index(n.seat));
          const std::size_t H = reach[s].size();
          const std::vector<float> strategy = solve.solver->average_strategy_flat_at(i);
          ASSERT_EQ(strategy.size(), n.actions.size() * H);
          double total = 0.0;
          std::vector<double> taken(n.actions.size(), 0.0);
          for (std::size_t a = 0; a < n.actions.size(); ++a)
            for (std::size_t h = 0; h < H; ++h) taken[a] += reach[s][h] * strategy[a * H + h];
          for (const double t : taken) total += t;
          const auto got = snapshot->actions_of(snapshot->tree_nodes.at(i));
          ASSERT_EQ(got.size(), n.actions.size());
          for (std::size_t a = 0; a < n.actions.size(); ++a) {
            if (total > 0.0) {
              ASSERT_NEAR(got[a].frequency, taken[a] / total, 1e-6) << "node " << i << " action " << a;
            } else {
              ASSERT_EQ(got[a].frequency, 1.0f / static_cast<float>(n.actions.size())) << "node " << i;
            }
          }
          ++decisions;
          for (std::size_t a = 0; a < n.actions.size(); ++a) {
            std::array<std::vector<double>, 2> after = reach;
            for (std::size_t h = 0; h < H; ++h) after[s][h] *= strategy[a * H + h];
            walk(n.children[a], after);
          }
        };
    std::array<std::vector<double>, 2> range;
    for (std::size_t s = 0; s < 2; ++s)
      for (std::size_t h = 0; h < cards.hands_[s].size(); ++h) {
        const pellion::Pocket pocket = cards.hands_[s][h];
        const bool on_board = (cards.board_mask_ >> pocket.first & 1) || (cards.board_mask_ >> pocket.second & 1);
        range[s].push_back(cards.weights_[s][h] > 0.0f && !on_board ? cards.weights_[s][h] : 0.0);
      }
    walk(0, range);
    EXPECT_GT(decisions, 10u);
    const auto root = snapshot->actions_of(snapshot->tree_nodes[0]);
    for (std::size_t a = 0; a < root.size(); ++a) EXPECT_EQ(snapshot->root_action_frequencies[a], root[a].frequency);
  }
}

// The toy river with IP free to bet the pot after a check, run to its iteration limit: for OOP's
// root decision locked.
SolveConfig toy_river_with_ip_bet(std::uint32_t iterations) {
  SolveConfig config = test_support::toy_river_spot();
  config.ip_streets[kRiverSizing].bet_sizes = "100";
  config.max_iterations = iterations;
  config.target_exploitability = -1.0f;
  return config;
}

// OOP's answer to IP's bet after checking at the root.
std::uint64_t oop_facing_ip_bet(const pellion::Game& game) {
  const std::uint64_t ip_after_check = game.node(0).children[0];
  const auto& n = game.node(ip_after_check);
  if (n.actions.size() < 2 || n.actions[1].kind != ActionKind::Bet || game.node(n.children[1]).seat != Seat::OOP) {
    ADD_FAILURE() << "no bet of IP after OOP's check";
    return 0;
  }
  return n.children[1];
}

// OOP reaches its answer to IP's bet only through checking at the root, locked here: KK checks
// half the time, the draw (range weight 0.5) five times in eight. KK beats QQ and calls, the draw
// cannot and folds. So OOP calls 3 x 0.5 = 1.5 combos and folds 4 x 0.5 x 5/8 = 1.25: a call
// frequency of 6/11, where counting each pocket once would say 3/7.
TEST(Queries, ReachWeightedFrequencyOfAToyGameBelowTheRoot) {
  SolveConfig config = toy_river_with_ip_bet(1000);
  config.oop_range = "KK,65s:0.5";
  config.node_locks = {{0, "KK", 0, 1.0f, {0.5f, 0.5f}}, {0, "65s", 0, 1.0f, {0.625f, 0.375f}}};
  std::shared_ptr<const SolveSnapshot> snapshot;
  const auto session = solved(config, &snapshot);
  ASSERT_TRUE(snapshot);
  const std::uint64_t node = oop_facing_ip_bet(*session->published().game);
  ASSERT_NE(node, 0u);

  const auto stats = session->action_stats_at(node);
  ASSERT_TRUE(stats);
  ASSERT_EQ(stats->names, (std::vector<std::string>{"Fold", "Call"}));
  EXPECT_NEAR(stats->combos[0], 1.25, 1e-3);
  EXPECT_NEAR(stats->combos[1], 1.5, 1e-3);
  EXPECT_NEAR(stats->frequency[1], 6.0 / 11.0, 1e-3);
  const auto shown = snapshot->actions_of(snapshot->tree_nodes.at(node));
  EXPECT_NEAR(shown[1].frequency, 6.0 / 11.0, 1e-3);

  const auto buckets = session->hand_bucket_strategy_at(node);
  ASSERT_TRUE(buckets);
  ASSERT_EQ(buckets->front().name, "set");
  EXPECT_NEAR(buckets->front().combos, 1.5, 1e-6) << "the kings that check";
  EXPECT_NEAR(buckets->front().action_probs[1], 1.0f, 1e-3f);
  ASSERT_EQ(buckets->size(), 2u);
  EXPECT_NEAR((*buckets)[1].combos, 1.25, 1e-6) << "the draws that check";
  EXPECT_NEAR((*buckets)[1].action_probs[0], 1.0f, 1e-3f);
}

// An action no hand takes has no EV and no equity (NaN), however the node is reached; the toy
// river with OOP's root decision locked, IP free to bet the pot after a check. Figures by hand:
// QQ calls a pot bet from 3 KK and 4 65s at once (4/7 to win for 1:2 odds), so a bet wins the pot
// and the call with KK (+20000) and loses itself with 65s (-10000), and its equity is KK's 18 wins
// in the 42 pairs. Against the kings alone QQ checks behind: a check of KK wins the pot (+10000)
// at equity 1. With no check at all, IP's bet after one meets no hand of OOP: that node splits
// its frequencies evenly and has neither EV nor equity.
TEST(Queries, AnActionNoHandTakesHasNoEvAndNoEquity) {
  const double none = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    float kings_check;  // KK's locked probability of checking at the root; 65s always bets
    bool facing_ip_bet;  // the node: OOP's answer to IP's bet after checking, else the root
    std::vector<double> combos;
    std::vector<float> frequency;
    std::vector<double> ev;      // NaN: none
    std::vector<double> equity;  // NaN: none
  };
  const double kings_bet = 3 * 0.999;
  const Case cases[] = {
      {"check taken by no hand", 0.0f, false, {0.0, 7.0}, {0.0f, 1.0f}, {none, (3 * 20000.0 - 4 * 10000.0) / 7},
       {none, 3.0 / 7}},
      {"a trace of kings checking is no hand either", 1e-9f, false, {3e-9, 7.0}, {0.0f, 1.0f},
       {none, (3 * 20000.0 - 4 * 10000.0) / 7}, {none, 3.0 / 7}},
      {"a thousandth of the kings checking", 1e-3f, false, {0.003, kings_bet + 4},
       {0.003f / 7, float((kings_bet + 4) / 7)}, {10000.0, (kings_bet * 20000 - 4 * 10000.0) / (kings_bet + 4)},
       {1.0, kings_bet / (kings_bet + 4)}},
      {"a node no hand reaches", 0.0f, true, {0.0, 0.0}, {0.5f, 0.5f}, {none, none}, {none, none}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolveConfig config = toy_river_with_ip_bet(2000);
    config.node_locks = {{0, "KK", 0, 1.0f, {c.kings_check, 1.0f - c.kings_check}},
                         {0, "65s", 0, 1.0f, {0.0f, 1.0f}}};
    std::shared_ptr<const SolveSnapshot> snapshot;
    const auto session = solved(config, &snapshot);
    ASSERT_TRUE(snapshot);
    const std::uint64_t node = c.facing_ip_bet ? oop_facing_ip_bet(*session->published().game) : 0;
    ASSERT_EQ(node != 0, c.facing_ip_bet);

    const auto stats = session->action_stats_at(node);
    ASSERT_TRUE(stats);
    ASSERT_EQ(stats->ev.size(), 2u);
    const auto shown = snapshot->actions_of(snapshot->tree_nodes.at(node));
    for (std::size_t a = 0; a < 2; ++a) {
      SCOPED_TRACE(stats->names[a]);
      EXPECT_NEAR(stats->combos[a], c.combos[a], 1e-5 * c.combos[a] + 1e-12);
      EXPECT_NEAR(stats->frequency[a], c.frequency[a], 1e-6);
      EXPECT_EQ(shown[a].frequency, stats->frequency[a]) << "the tree row";
      if (std::isnan(c.ev[a])) {
        EXPECT_TRUE(std::isnan(stats->ev[a])) << stats->ev[a];
        EXPECT_TRUE(std::isnan(stats->equity[a])) << stats->equity[a];
      } else {
        EXPECT_NEAR(stats->ev[a], c.ev[a], 150);
        EXPECT_NEAR(stats->equity[a], c.equity[a], 1e-6);
      }
    }
  }
}

// Every EV the results show for a solve: the snapshot's, the action stats', the combo rows', one
// pocket's, the node EVs and both distributions', in a fixed order.
std::vector<double> shown_evs(const SolveSession& session, const SolveSnapshot& snapshot, std::uint64_t facing_bet) {
  std::vector<double> out{snapshot.ev_oop, snapshot.ev_ip};
  for (const std::uint64_t node : {std::uint64_t{0}, facing_bet}) {
    const auto stats = session.action_stats_at(node);
    const auto rows = session.hand_combo_strategy_at(node);
    const auto oop = session.node_ev_at(node, Seat::OOP);
    const auto ip = session.node_ev_at(node, Seat::IP);
    const auto classes = session.hand_distributions_169_at(node);
    const auto combos = session.combo_distributions_at(node);
    if (!stats || !rows || !oop || !ip || !classes || !combos) {
      ADD_FAILURE() << "node " << node << " unanswered";
      return out;
    }
    out.insert(out.end(), stats->ev.begin(), stats->ev.end());
    std::map<std::string, const HandComboRow*> by_pocket;  // the rows' order follows their EVs
    for (const auto& row : *rows) by_pocket[row.c1 + row.c2] = &row;
    for (const auto& [pocket, row] : by_pocket) {
      out.push_back(row->ev);
      out.insert(out.end(), row->action_evs.begin(), row->action_evs.end());
    }
    out.push_back(*oop);
    out.push_back(*ip);
    for (const auto* evs : {&classes->ev_oop, &classes->ev_ip, &combos->oop.evs, &combos->ip.evs})
      out.insert(out.end(), evs->begin(), evs->end());
  }
  const auto kings = session.pocket_action_evs_at(0, Seat::OOP, "Kd", "Kh");
  if (kings) out.insert(out.end(), kings->begin(), kings->end());
  return out;
}

// Tournament figures are the change in prize equity in the payouts' unit: no chip amount is added
// to them and no rake is taken. The toy river as a winner-takes-all final two with 1000 chips each
// behind a 100-chip pot: with one prize a stack's equity is its share of all chips, an affine
// function of chips, so the spot plays as the chip game and the figures follow by hand. A check of
// KK is checked behind and ends with 1100 of the 2100 chips: P x 1100/2100 - P/2 against the
// start; its bet, called half the time, ends with 1200 or 1100. Cash rake fields left in a request
// change nothing, and ten times the prize scales every figure by ten.
TEST(Queries, TournamentFiguresAreInThePayoutsUnitWithoutRake) {
  struct Case {
    const char* name;
    std::int32_t payout;  // hundredths
    double rake_percent;
    double rake_cap;  // hundredths
  };
  const Case cases[] = {
      {"payout 100", 10000, 0.0, 0.0},
      {"payout 100, cash rake fields set", 10000, 5.0, 300.0},
      {"payout 1000", 100000, 0.0, 0.0},
      {"payout 1000, cash rake fields set", 100000, 5.0, 300.0},
  };
  std::vector<std::vector<double>> figures;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolveConfig config = toy_river_config();
    config.utility_model = "icm";
    config.oop_stack = config.ip_stack = config.effective_stack;
    config.icm_payouts = {c.payout};
    config.rake_percent = c.rake_percent;
    config.rake_cap = c.rake_cap;
    config.target_exploitability = -1.0f;
    std::shared_ptr<const SolveSnapshot> snapshot;
    const auto session = solved(config, &snapshot);
    ASSERT_TRUE(snapshot);
    const pellion::Game& game = *session->published().game;
    std::uint64_t facing_bet = 0;
    for (std::size_t a = 0; a < game.node(0).actions.size(); ++a)
      if (game.node(0).actions[a].kind == ActionKind::Bet) facing_bet = game.node(0).children[a];
    figures.push_back(shown_evs(*session, *snapshot, facing_bet));

    const double prize = c.payout;
    const auto kings = session->pocket_action_evs_at(0, Seat::OOP, "Kd", "Kh");
    ASSERT_TRUE(kings);
    EXPECT_NEAR((*kings)[0], prize * (1100.0 / 2100 - 0.5), 1e-4 * prize) << "check";
    EXPECT_NEAR((*kings)[1], prize * (1150.0 / 2100 - 0.5), 2e-3 * prize) << "bet";
    const auto oop = session->node_ev_at(0, Seat::OOP);
    const auto ip = session->node_ev_at(0, Seat::IP);
    ASSERT_TRUE(oop && ip);
    EXPECT_NEAR(*oop + *ip, 0.0, 1e-4 * prize) << "the two seats share the prize the pot adds nothing to";
  }
  ASSERT_EQ(figures.size(), 4u);
  for (const std::size_t raked : {1u, 3u}) {
    ASSERT_EQ(figures[raked].size(), figures[raked - 1].size());
    for (std::size_t i = 0; i < figures[raked].size(); ++i) {
      const double a = figures[raked][i], b = figures[raked - 1][i];
      EXPECT_TRUE(a == b || (std::isnan(a) && std::isnan(b))) << cases[raked].name << ", figure " << i;
    }
  }
  ASSERT_EQ(figures[2].size(), figures[0].size());
  for (std::size_t i = 0; i < figures[0].size(); ++i) {
    const double small = figures[0][i], large = figures[2][i];
    if (std::isnan(small)) {
      EXPECT_TRUE(std::isnan(large)) << "figure " << i;
      continue;
    }
    EXPECT_NEAR(large, 10.0 * small, 1e-4 * std::abs(large) + 1e-3) << "figure " << i;
  }
}

// Short-deck features know the short deck's lowest straight: on Kh Kd 9h 8h 6c an ace and a seven
// make A-6-7-8-9, which is what the combo rows and the buckets call them.
TEST(Queries, ShortDeckFeaturesSeeTheAceLowStraight) {
  SolveConfig config = spot_config("KhKd9h8h6c", "river", "A7o", "QQ");
  config.variant = "shortdeck";
  config.oop_streets[kRiverSizing].bet_sizes = "100";
  config.max_iterations = 50;
  const auto session = solved(config);
  const auto rows = session->hand_combo_strategy_at(0);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 12u);
  for (const auto& row : *rows) EXPECT_EQ(row.buckets, (std::vector<std::string>{"straight"})) << row.c1 << row.c2;
  const auto buckets = session->hand_bucket_strategy_at(0);
  ASSERT_TRUE(buckets);
  ASSERT_EQ(buckets->size(), 1u);
  EXPECT_EQ(buckets->front().name, "straight");
  EXPECT_EQ(buckets->front().combos, 12.0);
}

}  // namespace
}  // namespace pellion_app
