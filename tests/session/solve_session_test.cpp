/*
 * Runs SolveSession through real, small solves and checks what a caller can observe: the order of
 * progress reports, the final snapshot, the published game and solver, and the pairs handed to the
 * disposer. Reports arrive on the solve thread; Recorder stores them under a mutex and wakes the
 * test at the one that carries a snapshot, which marks the end whether the solve finished, failed
 * or was cancelled. The session may still be running for a moment after that report, so the
 * helpers also wait for it to go idle. Further tests cover input errors, node locks, the root
 * street, thread counts and defaults.
 */
#include "session/solve_session.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <future>
#include <mutex>
#include <cctype>
#include <string>
#include <thread>
#include <vector>

#include "session/solve_inputs.hpp"
#include "solver_engine/discounted_cfr.hpp"
#include "solver_engine/game.hpp"
#include "support/session_spots.hpp"

namespace {

using pellion_app::PublishedSolve;
using pellion_app::SolveConfig;
using pellion_app::SolveProgress;
using pellion_app::SolveSession;

// The toy river (test_support::toy_river_spot) solved close to its equilibrium. Root
// frequencies over OOP's 7 hands: bet (3 + 1.5) / 7 = 0.643. OOP's EV per dealt pair:
// (3 x 10000 + 4 x (-5000)) / 7 = +1428.6, IP's the negative.
SolveConfig toy_river() {
  SolveConfig config = test_support::toy_river_spot();
  // The first solve test divides by this same 3000 when it checks the progress fractions, so the
  // two have to change together.
  config.max_iterations = 3000;
  config.target_exploitability = 0.01f;
  return config;
}

// A solve that runs until it is stopped: quick iterations, no target.
SolveConfig endless_river() {
  SolveConfig config;
  config.board = "Ks9h4c7d2s";
  config.starting_pot = 2000;
  config.effective_stack = 10000;
  config.oop_range = "22+,A2s+,K9s+,ATo+";
  config.ip_range = "22+,A2s+,K5s+,A8o+";
  for (auto* seat : {&config.oop_streets, &config.ip_streets}) {
    seat->at(pellion_app::kRiverSizing).bet_sizes = "33, 75";
    seat->at(pellion_app::kRiverSizing).raise_sizes = "60";
    seat->at(pellion_app::kRiverSizing).add_all_in = true;
  }
  // Close to the top of the unsigned 32-bit range, so a test's cancel comes long before the cap.
  config.max_iterations = 4000000000u;
  // Zero would not do as an unreachable target, because a measured exploitability can fall
  // slightly below it.
  config.target_exploitability = -1e9f;
  return config;
}

// Collects the reports of one solve and lets the test wait for the last one.
class Recorder {
 public:
  // The returned function keeps a pointer to this recorder, so the recorder must outlive the
  // solve. The extra hook runs first and outside the lock: it may call back into the session, and
  // if it throws, that report is not recorded.
  pellion_app::ProgressCallback callback(std::function<void(const SolveProgress&)> also = {}) {
    return [this, also](const SolveProgress& progress) {
      if (also) also(progress);
      std::lock_guard lock(mutex_);
      reports_.push_back(progress);
      // Flag and report are set under one lock, so a waiter that sees done_ also finds the final
      // report in the list.
      if (progress.snapshot) {
        done_ = true;
        cv_.notify_all();
      }
    };
  }
  bool finished() {
    std::lock_guard lock(mutex_);
    return done_;
  }
  // Waits for the last report and for the session to go idle.
  std::vector<SolveProgress> wait(const SolveSession& session) {
    std::unique_lock lock(mutex_);
    // The predicate is tested before sleeping, so a final report that came in before this call is
    // not missed. The limit turns a hung solve into a test failure.
    const bool finished = cv_.wait_for(lock, std::chrono::seconds(120), [this] { return done_; });
    EXPECT_TRUE(finished) << "no final report";
    // The lock is let go while polling, so that a callback still in progress can finish instead of
    // blocking on the mutex and keeping the session busy.
    lock.unlock();
    for (int i = 0; i < 5000 && session.running(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(session.running());
    lock.lock();
    return reports_;
  }

 private:
  // Guards reports_ and done_, which the solve thread writes and the test thread reads.
  std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<SolveProgress> reports_;
  // Never goes back to false, so a recorder serves one solve; a second would appear finished at
  // once.
  bool done_ = false;
};

std::vector<SolveProgress> solve(SolveSession& session, const SolveConfig& config) {
  Recorder recorder;
  // The callback points into the local recorder, which is why this function waits for the session
  // to go idle rather than just for the last report.
  EXPECT_TRUE(session.start(config, recorder.callback()));
  return recorder.wait(session);
}

// "Iter " + n + " | exploitability≈" + a fixed-point value with four decimals; the value's
// text is returned, empty when the line has another form.
std::string iteration_value(const std::string& line, std::uint32_t n) {
  const std::string prefix = "Iter " + std::to_string(n) + " | exploitability\u2248";
  if (line.rfind(prefix, 0) != 0) return {};
  const std::string value = line.substr(prefix.size());
  const auto dot = value.find('.');
  // Counts the characters after the dot: "12.3457" has 7 characters with the dot at index 2, and 7
  // - 2 - 1 = 4.
  if (dot == std::string::npos || value.size() - dot - 1 != 4) return {};
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    // A minus is accepted only in front, and a second dot fails because only the first one's index
    // is let through. The cast is needed since isdigit is undefined for negative char values.
    if (!(std::isdigit(static_cast<unsigned char>(c)) || i == dot || (i == 0 && c == '-'))) return {};
  }
  return value;
}

TEST(SolveSession, ReportsInOrderAndSolvesTheToyRiverGame) {
  SolveSession session;
  SolveConfig config = toy_river();
  const auto reports = solve(session, config);
  // Three init lines, at least one iteration, two finalising lines and "Done" make seven.
  ASSERT_GE(reports.size(), 7u);

  const std::vector<std::string> init = {"Init: building game object...",
                                         "Init: building game tree structures...",
                                         "Init: starting solver..."};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(reports[i].status, init[i]);
    EXPECT_EQ(reports[i].fraction, 0.0);
  }
  const std::size_t n = reports.size();
  std::uint32_t expected_iter = 1;
  // Iteration lines fill the indices from 3 to n - 4. The counter leaves the loop one past the
  // last iteration, hence the expected_iter - 1 in the checks below.
  for (std::size_t i = 3; i + 3 < n; ++i, ++expected_iter) {
    ASSERT_FALSE(iteration_value(reports[i].status, expected_iter).empty()) << reports[i].status;
    // The fraction is held at 0.999, so iteration 3000 of 3000 does not show 1.0 yet; that value
    // is left for "Done".
    EXPECT_DOUBLE_EQ(reports[i].fraction, std::min(expected_iter / 3000.0, 0.999));
    EXPECT_FALSE(reports[i].snapshot);
  }
  EXPECT_EQ(reports[n - 3].status, "Finalizing: computing results...");
  EXPECT_EQ(reports[n - 2].status, "Finalizing: building result snapshot...");
  // Finalising keeps the fraction of the last iteration and does not jump ahead.
  EXPECT_DOUBLE_EQ(reports[n - 3].fraction, std::min((expected_iter - 1) / 3000.0, 0.999));
  EXPECT_EQ(reports[n - 1].status, "Done");
  EXPECT_EQ(reports[n - 1].fraction, 1.0);
  for (std::size_t i = 0; i + 1 < n; ++i) EXPECT_FALSE(reports[i].snapshot) << reports[i].status;

  ASSERT_TRUE(reports.back().snapshot);
  const auto& snap = *reports.back().snapshot;
  EXPECT_TRUE(snap.ok);
  EXPECT_EQ(snap.error, "");
  EXPECT_EQ(snap.board, "Ks9h4c7d2s");
  EXPECT_EQ(snap.starting_pot, 10000);
  EXPECT_EQ(snap.effective_stack, 100000);
  EXPECT_EQ(snap.iterations, expected_iter - 1);
  // Well under a hundredth of a percent of the pot.
  EXPECT_LE(snap.exploitability, 5.0f);
  EXPECT_NEAR(snap.ev_oop, 10000.0 / 7.0, 15.0);
  EXPECT_NEAR(snap.ev_ip, -10000.0 / 7.0, 15.0);
  // Chips are only moved between the seats, so the two values cancel out. This bound is much
  // tighter than the 15 chips allowed for convergence above.
  EXPECT_NEAR(snap.ev_oop + snap.ev_ip, 0.0, 1e-2);

  EXPECT_EQ(snap.root_action_names, (std::vector<std::string>{"Check", "Bet 100%"}));
  EXPECT_EQ(snap.root_action_types, (std::vector<std::string>{"check", "bet 100%"}));
  ASSERT_EQ(snap.root_action_frequencies.size(), 2u);
  // The rest of the betting frequency: 7 - 4.5 = 2.5 of the 7 hands check.
  EXPECT_NEAR(snap.root_action_frequencies[0], 2.5 / 7.0, 0.01);
  EXPECT_NEAR(snap.root_action_frequencies[1], 4.5 / 7.0, 0.01);

  // Root, IP after the check, check-check showdown, IP facing the bet, fold, call.
  ASSERT_EQ(snap.tree_nodes.size(), 6u);
  const auto& root = snap.tree_nodes[0];
  EXPECT_EQ(snapshot_text(root.node_type), "decision");
  EXPECT_EQ(snapshot_text(root.player), "OOP");
  EXPECT_EQ(root.pot, 10000);
  const auto root_actions = snap.actions_of(root);
  ASSERT_EQ(root_actions.size(), 2u);
  EXPECT_EQ(snap.label_of(root_actions[1]).name, "Bet 100%");
  EXPECT_FLOAT_EQ(root_actions[1].frequency, snap.root_action_frequencies[1]);
  // child_index is a position in tree_nodes. The bet of 100% adds 10000 to the pot of 10000, which
  // makes 20000 here and 30000 after the call.
  const auto& facing = snap.tree_nodes.at(root_actions[1].child_index);
  EXPECT_EQ(snapshot_text(facing.player), "IP");
  EXPECT_EQ(facing.pot, 20000);
  EXPECT_EQ(facing.invested_oop, 10000);
  EXPECT_EQ(facing.invested_ip, 0);
  const auto facing_actions = snap.actions_of(facing);
  ASSERT_EQ(facing_actions.size(), 2u);
  EXPECT_EQ(snap.label_of(facing_actions[0]).action_type, "fold");
  EXPECT_EQ(snap.label_of(facing_actions[1]).action_type, "call");
  // A pot-sized bluff risks 10000 to win 10000, so it breaks even when IP calls half the time.
  EXPECT_NEAR(facing_actions[1].frequency, 0.5, 0.02);
  const auto& call = snap.tree_nodes.at(facing_actions[1].child_index);
  EXPECT_EQ(snapshot_text(call.node_type), "terminal");
  EXPECT_EQ(snapshot_text(call.player), "");
  EXPECT_TRUE(snap.actions_of(call).empty());
  EXPECT_EQ(call.pot, 30000);
  const auto& after_check = snap.tree_nodes.at(root_actions[0].child_index);
  ASSERT_EQ(snap.actions_of(after_check).size(), 1u);
  // With a single action there is nothing to converge, so the frequency is compared exactly.
  EXPECT_EQ(snap.actions_of(after_check)[0].frequency, 1.0f);
  // Each label is held once: check, bet, fold and call.
  EXPECT_EQ(snap.action_labels.size(), 4u);

  // The published pair is the one the snapshot describes.
  const auto pair = session.published();
  ASSERT_TRUE(pair.game && pair.solver);
  EXPECT_EQ(pair.game->node_count(), 6u);
  // The snapshot's child index is used directly as the game's node number, so here the two trees
  // have to be numbered alike.
  const auto call_freq = pair.solver->average_action_probabilities_at(root_actions[1].child_index);
  ASSERT_EQ(call_freq.size(), 2u);
  EXPECT_NEAR(call_freq[1], 0.5, 0.02);

  session.clear_solved_state();
  EXPECT_FALSE(session.published().game);
  EXPECT_FALSE(session.published().solver);
  // The copy taken before the clear stays usable.
  EXPECT_EQ(pair.game->node_count(), 6u);
}

TEST(SolveSession, ExploitabilityRepeatsBetweenMeasurements) {
  SolveSession session;
  SolveConfig config = toy_river();
  config.max_iterations = 60;
  // A target that cannot be met makes the solve run all 60 iterations.
  config.target_exploitability = -1e9f;
  const auto reports = solve(session, config);
  std::vector<std::string> iter_lines;
  for (const auto& r : reports) {
    if (r.status.rfind("Iter ", 0) == 0) iter_lines.push_back(r.status);
  }
  ASSERT_EQ(iter_lines.size(), 60u);
  // Iterations 1 to 49 show zero because nothing has been measured yet; the first measurement
  // belongs to iteration 50.
  for (int i = 0; i < 49; ++i) {
    EXPECT_EQ(iter_lines[i], "Iter " + std::to_string(i + 1) + " | exploitability\u22480.0000");
  }
  // The text is cut at the bar because the iteration number in front differs from line to line.
  const std::string measured = iter_lines[49].substr(iter_lines[49].find('|'));
  EXPECT_NE(measured, " | exploitability\u22480.0000");
  // Covers iterations 51 to 59, which repeat the figure from 50. The last iteration is left out of
  // the comparison, as its figure need not be the old one.
  for (int i = 50; i < 59; ++i) EXPECT_EQ(iter_lines[i].substr(iter_lines[i].find('|')), measured);
  EXPECT_EQ(reports.back().snapshot->iterations, 60u);
}

// The iteration line's figure: four decimals, and no sign on one that rounds to zero (a
// re-solve's exploitability can end a hair below it).
TEST(SolveSession, IterationStatusFigures) {
  const struct {
    float exploitability;
    // The sign depends on the rounded figure, not the raw value: -0.00004 rounds to zero and loses
    // its minus, while -0.00007 rounds to -0.0001 and keeps it.
    const char* shown;
  } rows[] = {{12.34567f, "12.3457"}, {0.0f, "0.0000"}, {-0.0f, "0.0000"}, {-0.00004f, "0.0000"},
              {-0.00007f, "-0.0001"}, {-1.5f, "-1.5000"}};
  for (const auto& row : rows) {
    EXPECT_EQ(pellion_app::iteration_status(150, row.exploitability),
              std::string("Iter 150 | exploitability\u2248") + row.shown)
        << row.exploitability;
  }
}

void icm_with(SolveConfig& c, std::int32_t oop, std::int32_t ip, std::vector<std::int32_t> payouts,
              std::vector<std::int32_t> others) {
  // Sets the ICM fields and nothing else, so pot and effective stack remain those of the config
  // passed in.
  c.utility_model = "icm";
  c.oop_stack = oop;
  c.ip_stack = ip;
  c.icm_payouts = std::move(payouts);
  c.icm_other_stacks = std::move(others);
}

TEST(SolveSession, InputErrorsEndTheSolveAtOnce) {
  struct Case {
    const char* name;
    // Applied to a copy of the valid toy river, so the error comes from the edit alone.
    std::function<void(SolveConfig&)> edit;
    const char* message;
    bool pot_known;  // the failure comes after the utility model was read
  };
  // The rows spell the model "icm", "ICM" and "Icm" and all reach the ICM checks, so case does not
  // matter. The chip range is that of a signed 32-bit integer, 2147483647: a seat stack of
  // 2147483646 passes it once anything is added, and two other stacks of 2000000000 do so
  // together.
  const Case cases[] = {
      {"empty board", [](SolveConfig& c) { c.board = ""; },
       "Board must include at least a flop (6 chars, e.g. AhKsQd)", false},
      {"short board", [](SolveConfig& c) { c.board = "Ks9h4"; },
       "Board must include at least a flop (6 chars, e.g. AhKsQd)", false},
      {"bad turn card", [](SolveConfig& c) { c.board = "Ks9h4cZz"; }, "Invalid rank character",
       false},
      {"river equal to turn", [](SolveConfig& c) { c.board = "Ks9h4c7d7d"; },
       "River conflicts with existing cards", true},
      {"short deck card", [](SolveConfig& c) { c.variant = "6+"; c.board = "Ks9h2c"; },
       "Flop contains a card not in the selected deck variant", true},
      {"oop range text", [](SolveConfig& c) { c.oop_range = "KK,Q"; }, "Invalid combo pattern length",
       false},
      {"ip range percent", [](SolveConfig& c) { c.ip_range = ".%"; },
       "Invalid percent range '.%' (expected like '50%')", false},
      {"range empty on board", [](SolveConfig& c) { c.ip_range = "KsKh"; },
       "Player range empty after filtering board cards", true},
      {"zero pot", [](SolveConfig& c) { c.starting_pot = 0; }, "Starting pot must be above zero", false},
      {"negative pot", [](SolveConfig& c) { c.starting_pot = -1; }, "Starting pot must be above zero", false},
      {"negative stack", [](SolveConfig& c) { c.effective_stack = -100; }, "Effective stack must not be negative",
       false},
      {"icm negative other stack",
       [](SolveConfig& c) { icm_with(c, 2000, 1500, {5000, 3000}, {-5}); }, "ICM stacks must not be negative",
       false},
      {"icm seat stacks and pot beyond the chip range",
       [](SolveConfig& c) { icm_with(c, 2147483646, 1500, {5000}, {}); }, "ICM stacks exceed the chip range", false},
      {"icm other stacks beyond the chip range",
       [](SolveConfig& c) { icm_with(c, 2000, 1500, {5000}, {2000000000, 2000000000}); },
       "ICM stacks exceed the chip range", false},
      {"icm stacks", [](SolveConfig& c) { c.utility_model = "ICM"; c.oop_stack = 2000; },
       "ICM mode requires oop_stack and ip_stack", false},
      {"icm payouts",
       [](SolveConfig& c) { c.utility_model = "icm"; c.oop_stack = 2000; c.ip_stack = 1500; },
       "ICM mode requires payouts (icm_payouts)", false},
      {"icm places",
       [](SolveConfig& c) {
         // Three places are paid but only the two seats have stacks, so the third place has nobody
         // to take it.
         c.utility_model = "Icm";
         c.oop_stack = 2000;
         c.ip_stack = 1500;
         c.icm_payouts = {5000, 3000, 2000};
       },
       "ICM mode requires stack sizes for all payout places", false},
      {"sizing text",
       [](SolveConfig& c) { c.ip_streets[pellion_app::kRiverSizing].raise_sizes = "1x"; },
       "IP river sizing (bet='', raise='1x', bet_norm='', raise_norm='1x'): "
       "Relative raise must exceed 1.0x",
       true},
      {"sizing token", [](SolveConfig& c) { c.oop_streets[0].bet_sizes = "50, x"; },
       "Sizing: invalid token 'x'", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolveSession session;
    SolveConfig config = toy_river();
    c.edit(config);
    // The helper works for failing solves too, because an error report carries a snapshot and so
    // counts as the last one.
    const auto reports = solve(session, config);
    // The card context errors come after the three checks before the build started.
    const bool after_init = std::string(c.message).find("River conflicts") == 0 ||
                            std::string(c.message).find("Flop contains") == 0 ||
                            std::string(c.message).find("Player range empty") == 0;
    // Not the same split as pot_known: a sizing error comes after the pot was read but before the
    // first init line, so it yields one report and still shows the pot.
    ASSERT_EQ(reports.size(), after_init ? 2u : 1u);
    if (after_init) {
      EXPECT_EQ(reports[0].status, "Init: building game object...");
    }
    const auto& last = reports.back();
    EXPECT_EQ(last.status, std::string("Error: ") + c.message);
    EXPECT_EQ(last.fraction, 0.0);
    ASSERT_TRUE(last.snapshot);
    EXPECT_FALSE(last.snapshot->ok);
    EXPECT_EQ(last.snapshot->error, c.message);
    EXPECT_EQ(last.snapshot->board, config.board);
    // The snapshot is filled as the input is read, so a failure before the utility model leaves
    // the pot at zero.
    EXPECT_EQ(last.snapshot->starting_pot, c.pot_known ? 10000 : 0);
    EXPECT_TRUE(last.snapshot->tree_nodes.empty());
    // A failed solve publishes nothing, even though it did deliver a snapshot.
    EXPECT_FALSE(session.published().game);
  }
}

TEST(SolveSession, IcmStackDefaultAndPlaces) {
  SolveSession session;
  SolveConfig config = toy_river();
  config.utility_model = "icm";
  // With no effective stack given, ICM mode takes the smaller seat stack: min(2000, 1500) = 1500.
  config.effective_stack = 0;
  config.oop_stack = 2000;
  config.ip_stack = 1500;
  // Two payouts are covered by the two seats themselves, so no other stacks are needed.
  config.icm_payouts = {5000, 3000};
  config.max_iterations = 20;
  const auto reports = solve(session, config);
  ASSERT_EQ(reports.back().status, "Done");
  EXPECT_EQ(reports.back().snapshot->effective_stack, 1500);
  const auto pair = session.published();
  EXPECT_TRUE(pair.game->rules().icm);
  EXPECT_EQ(pair.game->rules().effective_stack, 1500);
  EXPECT_EQ(pair.game->rules().oop_stack, 2000);

  std::string error;
  const auto estimate = SolveSession::estimate_memory(config, &error);
  ASSERT_TRUE(estimate) << error;
  // The estimate reads the same config on its own and must arrive at the same tree as the solve.
  EXPECT_EQ(estimate->node_count, pair.game->node_count());
}

TEST(SolveSession, CancelWhileIterating) {
  SolveSession session;
  Recorder recorder;
  std::promise<void> iterating;
  // A promise can be fulfilled once and a second set_value would throw into the solve, so the flag
  // lets just the first iteration line through.
  bool signalled = false;
  ASSERT_TRUE(session.start(endless_river(), recorder.callback([&](const SolveProgress& p) {
    if (!signalled && p.status.rfind("Iter ", 0) == 0) {
      signalled = true;
      iterating.set_value();
    }
  })));
  EXPECT_TRUE(session.running());
  EXPECT_FALSE(session.start(toy_river(), {})) << "a second solve must not start";
  // Cancelling only after an iteration was reported makes sure the running loop is what gets
  // stopped, not the setup.
  iterating.get_future().wait();
  session.cancel();
  const auto reports = recorder.wait(session);

  const auto& last = reports.back();
  EXPECT_EQ(last.status, "Cancelled");
  EXPECT_EQ(last.fraction, 0.0);
  ASSERT_TRUE(last.snapshot);
  EXPECT_FALSE(last.snapshot->ok);
  EXPECT_EQ(last.snapshot->error, "Cancelled");
  EXPECT_EQ(last.snapshot->board, "Ks9h4c7d2s");
  EXPECT_EQ(last.snapshot->starting_pot, 2000);
  EXPECT_EQ(last.snapshot->effective_stack, 10000);
  // The iterations already done are not counted: a cancelled snapshot holds the board, pot and
  // stack but no results.
  EXPECT_EQ(last.snapshot->iterations, 0u);
  EXPECT_TRUE(last.snapshot->root_action_names.empty());
  EXPECT_TRUE(last.snapshot->tree_nodes.empty());
  for (const auto& r : reports) EXPECT_EQ(r.status.rfind("Finalizing", 0), std::string::npos);
  EXPECT_FALSE(session.published().game);
}

// A cancel or clear that comes in while the result is being summarised ends the solve as
// cancelled, and nothing is published: the game and solver it built go to the disposer.
TEST(SolveSession, CancelOrClearWhileFinalising) {
  struct Case {
    const char* name;
    const char* trigger;
    bool clear;
  };
  const Case cases[] = {
      {"cancel at computing results", "Finalizing: computing results...", false},
      {"cancel at building snapshot", "Finalizing: building result snapshot...", false},
      {"clear at building snapshot", "Finalizing: building result snapshot...", true},
      {"cancel during init", "Init: building game object...", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolveSession session;
    std::vector<pellion_app::PublishedSolve> disposed;  // written on the solve thread before its last report
    session.set_disposer([&disposed](pellion_app::PublishedSolve pair) { disposed.push_back(std::move(pair)); });
    Recorder recorder;
    // The hook calls cancel or clear on the solve thread itself, from inside a report. Neither may
    // wait for the solve to end, or the thread would wait for itself.
    ASSERT_TRUE(session.start(toy_river(), recorder.callback([&](const SolveProgress& p) {
      if (p.status != c.trigger) return;
      if (c.clear) {
        session.clear_solved_state();
      } else {
        session.cancel();
      }
    })));
    const auto reports = recorder.wait(session);
    EXPECT_EQ(reports.back().status, "Cancelled");
    EXPECT_EQ(reports.back().snapshot->error, "Cancelled");
    EXPECT_TRUE(reports.back().snapshot->tree_nodes.empty());
    EXPECT_FALSE(session.published().game);
    EXPECT_FALSE(session.published().solver);
    // The vector needs no lock of its own: it was written before the last report, and taking the
    // recorder's mutex in wait puts that write before this read.
    ASSERT_EQ(disposed.size(), 1u);
    if (std::string(c.trigger).rfind("Init", 0) == 0) {
      // The run stops at its first stop check: no iteration.
      for (const auto& r : reports) EXPECT_NE(r.status.rfind("Iter", 0), 0u) << r.status;
    } else {
      EXPECT_TRUE(disposed[0].game);
      EXPECT_TRUE(disposed[0].solver);
    }
  }
}

// The published solver no longer watches the session's cancel flag: a cancel that comes after
// "Done" (as a project load or a window close sends one) leaves every value query whole. A
// flop spot: the values of a turn decision come from a walk through the river deal, where a
// watched flag would end it.
TEST(SolveSession, CancelAfterDoneLeavesTheQueriesWhole) {
  SolveConfig config = endless_river();
  config.board = "Ks9h4c";
  config.oop_range = "AA,KK,AKs";
  config.ip_range = "QQ,JJ,AQs";
  for (auto* seat : {&config.oop_streets, &config.ip_streets}) {
    seat->at(pellion_app::kFlopSizing).bet_sizes = "50";
    seat->at(pellion_app::kTurnSizing).bet_sizes = "50";
    seat->at(pellion_app::kRiverSizing).bet_sizes = "50";
    // add_all_in is still set on the river by endless_river, so the all-in remains as a raise even
    // with this text empty.
    seat->at(pellion_app::kRiverSizing).raise_sizes = "";
  }
  // The two sessions are compared with each other and not with an equilibrium, so a few iterations
  // are enough.
  config.max_iterations = 4;
  // The solve is deterministic: one session is asked as it stands, the other after a cancel.
  SolveSession plain, cancelled;
  ASSERT_EQ(solve(plain, config).back().status, "Done");
  ASSERT_EQ(solve(cancelled, config).back().status, "Done");
  cancelled.cancel();
  // The reference relies on plain keeping its pair published, so plain must not be cleared or
  // started again while it is in use.
  const pellion::Game& game = *plain.published().game;
  std::size_t answered = 0;
  for (std::size_t n = 1; n < game.node_count() && answered < 6; ++n) {
    const pellion::PlanNode& node = game.node(n);
    // Picks the decisions where the turn is dealt and the river is not. Six answered nodes end the
    // search to keep the test short.
    if (node.kind != pellion::PlanNodeKind::Player || node.turn == pellion::kNoCard || node.river != pellion::kNoCard) {
      continue;
    }
    const std::optional<double> expected = plain.node_ev_at(n, pellion::Seat::IP);
    answered += expected.has_value();
    // Compares optionals, so two empty answers count as equal; only the answered ones say
    // something about the cancel.
    EXPECT_EQ(cancelled.node_ev_at(n, pellion::Seat::IP), expected) << n;
  }
  // Keeps the test from passing on empty answers alone: at least three nodes must have given a
  // value.
  EXPECT_GT(answered, 2u);
}

TEST(SolveSession, StartRightAfterTheLastReportSucceeds) {
  SolveSession session;
  std::promise<void> last_report;
  SolveConfig config = toy_river();
  config.max_iterations = 5;
  ASSERT_TRUE(session.start(config, [&](const SolveProgress& p) {
    // Only the last report holds a snapshot, so the promise is fulfilled once.
    if (p.snapshot) last_report.set_value();
  }));
  last_report.get_future().wait();
  // The thread may still be letting go of its state; start waits for it instead of refusing.
  Recorder recorder;
  ASSERT_TRUE(session.start(config, recorder.callback()));
  EXPECT_EQ(recorder.wait(session).back().status, "Done");
}

// A new start lets go of the published pair through the disposer, on the thread that starts (the
// interface's, for which freeing a large game took seconds), before it returns.
TEST(SolveSession, StartHandsThePublishedPairToTheDisposer) {
  SolveSession session;
  std::mutex mutex;
  std::vector<std::pair<std::thread::id, PublishedSolve>> disposed;
  // Moves the pair into the list instead of freeing it, and notes which thread made the call.
  session.set_disposer([&](PublishedSolve state) {
    std::lock_guard lock(mutex);
    disposed.emplace_back(std::this_thread::get_id(), std::move(state));
  });
  SolveConfig config = toy_river();
  config.max_iterations = 20;
  ASSERT_EQ(solve(session, config).back().status, "Done");
  // This copy keeps the first game alive, so the new one cannot be given the same address and the
  // inequality at the end is meaningful.
  const PublishedSolve first = session.published();
  ASSERT_TRUE(first.game && first.solver);

  Recorder recorder;
  ASSERT_TRUE(session.start(config, recorder.callback()));
  {
    // Checked before waiting for the second solve, which shows that the handover took place inside
    // start. The block releases the mutex again before that wait.
    std::lock_guard lock(mutex);
    ASSERT_EQ(disposed.size(), 1u);
    EXPECT_EQ(disposed[0].first, std::this_thread::get_id());
    EXPECT_EQ(disposed[0].second.game, first.game);
    EXPECT_EQ(disposed[0].second.solver, first.solver);
  }
  EXPECT_EQ(recorder.wait(session).back().status, "Done");
  EXPECT_NE(session.published().game, first.game);
}

TEST(SolveSession, DestroyingTheSessionCancelsAndWaits) {
  // Declared outside the block so that it outlives the session, whose destructor still lets the
  // final report through.
  Recorder recorder;
  // Written on the solve thread and polled here, hence atomic.
  std::atomic<bool> iterating{false};
  {
    SolveSession session;
    ASSERT_TRUE(session.start(endless_river(), recorder.callback([&](const SolveProgress& p) {
      if (p.status.rfind("Iter ", 0) == 0) iterating = true;
    })));
    while (!iterating) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The destructor returned only after the final report.
  ASSERT_TRUE(recorder.finished());
  SolveSession other;
  // The other session was never started and is idle, so wait returns at once with the reports
  // already collected.
  EXPECT_EQ(recorder.wait(other).back().status, "Cancelled");
}

TEST(SolveSession, CallbackThatThrowsEndsAsError) {
  SolveSession session;
  Recorder recorder;
  // The hook throws before the recorder stores the report, so "Init: starting solver..." is
  // missing from the list. The same callback is then called again with the error, which must get
  // through for wait to return.
  ASSERT_TRUE(session.start(toy_river(), recorder.callback([](const SolveProgress& p) {
    if (p.status == "Init: starting solver...") throw std::runtime_error("controller gone");
  })));
  const auto reports = recorder.wait(session);
  EXPECT_EQ(reports.back().status, "Error: controller gone");
  EXPECT_FALSE(session.published().game);

  // And one without a target reports nothing but still publishes.
  SolveConfig config = toy_river();
  config.max_iterations = 3;
  ASSERT_TRUE(session.start(config, {}));
  // There is no callback to signal the end, so the test can only poll running().
  for (int i = 0; i < 10000 && session.running(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(session.running());
  EXPECT_TRUE(session.published().game);
}

// Locks through a real solve: a river root with Check, Bet 50%, Bet 100% (A = 3) where OOP
// holds 3 KK and 4 65s; IP's node after the check has the single action Check.
TEST(SolveSession, NodeLocksBecomePerHandStrategies) {
  // The mark a lock vector holds for a hand that the lock leaves free.
  const float kFree = -1.0f;
  const float kThird = 1.0f / 3.0f;
  struct Case {
    const char* name;
    std::vector<pellion_app::SolveNodeLock> locks;
    std::uint64_t node;
    std::vector<float> kk_row;  // empty = the node gets no lock
  };
  using Lock = pellion_app::SolveNodeLock;
  // A single probability goes to the chosen action and the rest is shared evenly: 0.7 on index 2
  // leaves 0.3, so 0.15 each for the other two. The value is clamped to 0..1 first, so -2 on index
  // 0 gives 0, 0.5, 0.5. A list takes precedence and is divided by its sum: 1, 3, 0 becomes 0.25,
  // 0.75, 0. An entry that does not fit the node or the hands is ignored without an error.
  const Case cases[] = {
      {"index 2 of 3 at 0.7", {Lock{0, "KK", 2, 0.7f, {}}}, 0, {0.15f, 0.15f, 0.7f}},
      {"probability clamped", {Lock{0, "KK", 1, 1.5f, {}}}, 0, {0.0f, 1.0f, 0.0f}},
      {"negative probability clamped", {Lock{0, "KK", 0, -2.0f, {}}}, 0, {0.0f, 0.5f, 0.5f}},
      {"list normalised", {Lock{0, "KK", 0, 1.0f, {1.0f, 3.0f, 0.0f}}}, 0, {0.25f, 0.75f, 0.0f}},
      {"list wins over index", {Lock{0, "KK", 2, 1.0f, {0.0f, 2.0f, 0.0f}}}, 0, {0.0f, 1.0f, 0.0f}},
      {"all-zero list is uniform", {Lock{0, "KK", 0, 1.0f, {0.0f, 0.0f, 0.0f}}}, 0, {kThird, kThird, kThird}},
      {"bad entries count as zero", {Lock{0, "KK", 0, 1.0f, {NAN, -1.0f, 2.0f}}}, 0, {0.0f, 0.0f, 1.0f}},
      {"later entry wins", {Lock{0, "KK", 2, 1.0f, {}}, Lock{0, "KK", 0, 1.0f, {}}}, 0, {1.0f, 0.0f, 0.0f}},
      {"single action", {Lock{1, "QQ", 0, 0.2f, {}}}, 1, {}},
      {"index past the actions", {Lock{0, "KK", 3, 1.0f, {}}}, 0, {}},
      {"negative index", {Lock{0, "KK", -1, 1.0f, {}}}, 0, {}},
      {"list of wrong length", {Lock{0, "KK", 0, 1.0f, {0.5f, 0.5f}}}, 0, {}},
      {"empty label", {Lock{0, "", 0, 1.0f, {}}}, 0, {}},
      {"label of no pocket", {Lock{0, "AA", 0, 1.0f, {}}}, 0, {}},
      {"terminal node", {Lock{2, "KK", 0, 1.0f, {}}}, 2, {}},
      {"node past the tree", {Lock{99, "KK", 0, 1.0f, {}}}, 99, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolveConfig config = toy_river();
    config.oop_streets[pellion_app::kRiverSizing].bet_sizes = "50, 100";
    // Locks are set while the game is built, so no iteration is needed to read them back; the
    // solve still ends in "Done" and publishes.
    config.max_iterations = 0;
    config.node_locks = c.locks;
    SolveSession session;
    ASSERT_EQ(solve(session, config).back().status, "Done");
    const auto game = session.published().game;
    // Root, IP after the check and the showdown make three, and each of the two bets adds IP's
    // decision, a fold and a call: 3 + 2 x 3 = 9.
    ASSERT_EQ(game->node_count(), 9u);
    const std::vector<float>* lock = game->locked_strategy(c.node);
    if (std::string(c.name) == "single action") {
      // IP's six QQ hands, all locked to the one action.
      ASSERT_NE(lock, nullptr);
      // The requested 0.2 becomes 1, since a lone action has no other to take the rest.
      EXPECT_EQ(*lock, std::vector<float>(6, 1.0f));
      continue;
    }
    if (c.kk_row.empty()) {
      EXPECT_EQ(lock, nullptr);
      continue;
    }
    ASSERT_NE(lock, nullptr);
    const auto& hands = game->hands(pellion::Seat::OOP).first;
    const std::size_t h_count = hands.size();
    ASSERT_EQ(h_count, 7u);
    // Stored action by action, with one value per hand in each block: hand 2 of action 1 sits at 1
    // x 7 + 2 = 9.
    ASSERT_EQ(lock->size(), 3 * h_count);
    for (std::size_t h = 0; h < h_count; ++h) {
      // One card is enough to tell the hands apart, as OOP holds nothing but KK and 65s.
      const bool kings = pellion::card_rank(hands[h].first) == 11;
      for (std::size_t a = 0; a < 3; ++a) {
        if (kings) {
          EXPECT_NEAR((*lock)[a * h_count + h], c.kk_row[a], 1e-6) << "hand " << h << " action " << a;
        } else {
          // Compared exactly: this is a marker and not a computed probability.
          EXPECT_EQ((*lock)[a * h_count + h], kFree);
        }
      }
    }
  }
}

TEST(SolveSession, BoardDecidesTheRootStreet) {
  struct Case {
    const char* name;
    const char* board;
    const char* street;
    pellion::BoardStreet root;
  };
  // The number of whole cards on the board sets the street and the requested street has no say. An
  // odd last character is not a card: 7 characters count as three cards, 9 as four.
  const Case cases[] = {
      {"river board, flop asked", "Ks9h4c7d2s", "flop", pellion::BoardStreet::River},
      {"flop board, river asked", "Ks9h4c", "river", pellion::BoardStreet::Flop},
      {"seven characters is a flop", "Ks9h4c7", "turn", pellion::BoardStreet::Flop},
      {"nine characters is a turn", "Ks9h4c7d2", "Turn", pellion::BoardStreet::Turn},
      {"text ignored", "Ks9h4c7d", "turn ", pellion::BoardStreet::Turn},
  };
  for (const Case& c : cases) {
    SolveConfig config = toy_river();
    config.board = c.board;
    config.starting_street = c.street;
    pellion_app::SolveInputs inputs;
    // Calls the input reader directly, since the root street is known before any tree is built.
    pellion_app::read_cards_and_ranges(config, inputs);
    EXPECT_EQ(inputs.rules.root_street, c.root) << c.name;
  }
}

TEST(SolveSession, ThreadCountIsClamped) {
  // hardware_concurrency may return 0 when the count is unknown, and the clamp still has to allow
  // one thread.
  const std::uint64_t hardware = std::max(1u, std::thread::hardware_concurrency());
  EXPECT_EQ(pellion_app::clamp_thread_count(0), 1u);
  EXPECT_EQ(pellion_app::clamp_thread_count(1), 1u);
  // The low 32 bits of this value are all zero, so narrowing it before the clamp would give 1
  // thread instead of the maximum.
  EXPECT_EQ(pellion_app::clamp_thread_count(std::uint64_t{1} << 40), hardware);
  EXPECT_EQ(pellion_app::clamp_thread_count(hardware), hardware);
}

TEST(SolveSessionDefaults, DefaultRequest) {
  // Pins the values a request has when the caller sets nothing; changing a default changes such
  // solves.
  const SolveConfig config;
  EXPECT_EQ(config.variant, "holdem");
  EXPECT_EQ(config.utility_model, "cash");
  EXPECT_EQ(config.starting_pot, 100);
  EXPECT_EQ(config.effective_stack, 100);
  EXPECT_EQ(config.max_iterations, 2000u);
  EXPECT_FLOAT_EQ(config.target_exploitability, 0.1f);
  EXPECT_EQ(config.thread_count, 1u);
  EXPECT_FALSE(config.compress);
  EXPECT_EQ(config.starting_street, "flop");
  const pellion_app::SolveNodeLock lock;
  EXPECT_EQ(lock.action_prob, 1.0f);
  EXPECT_EQ(lock.action_index, 0);

  SolveSession session;
  EXPECT_FALSE(session.running());
  // The default board is empty, so an untouched request is refused by the board check and never
  // starts to build a game.
  const auto reports = solve(session, config);
  EXPECT_EQ(reports.back().status, "Error: Board must include at least a flop (6 chars, e.g. AhKsQd)");
}

}  // namespace
