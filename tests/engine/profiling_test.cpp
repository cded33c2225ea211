/*
 * Tests the process-wide profiling counters and the summary printed from them. A ProfileScope
 * charges its slot when it ends, totals sums the counts over threads, and RunProfile wraps a whole
 * run. The enabled flag and the counts are shared state that outlives each test, so a test has to
 * set the flag and reset the counts, directly or through RunProfile, before it relies on them.
 */
#include "solver_engine/profiling.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace pellion {
namespace {

std::size_t slot(ProfileSlot s) { return static_cast<std::size_t>(s); }

TEST(SolverProfile, EnvironmentFlag) {
  struct Case {
    const char* value;
    bool enabled;
  };
  // Only the first character matters: unset, empty or a leading 0 means off, and other text means
  // on, even the word false.
  const Case cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"0yes", false},
                        {"1", true},      {"false", true}, {"yes", true}};
  for (const auto& c : cases) EXPECT_EQ(SolverProfile::parse_flag(c.value), c.enabled) << (c.value ? c.value : "unset");
}

TEST(SolverProfile, DisabledCountsNothing) {
  SolverProfile::reset();
  SolverProfile::set_enabled(false);
  std::thread([] { ProfileScope scope(ProfileSlot::Fold); }).join();
  { ProfileScope scope(ProfileSlot::Fold); }
  const auto totals = SolverProfile::totals();
  EXPECT_EQ(totals.calls[slot(ProfileSlot::Fold)], 0u);
  EXPECT_EQ(totals.ns[slot(ProfileSlot::Fold)], 0u);
}

TEST(SolverProfile, ScopesCountPerThreadAndSumOverThreads) {
  SolverProfile::set_enabled(true);
  SolverProfile::reset();
  auto work = [] {
    for (int i = 0; i < 3; ++i) {
      ProfileScope outer(ProfileSlot::TerminalEval);
      ProfileScope inner(ProfileSlot::ShowdownRaked);
    }
  };
  // Two threads with three rounds each give the six calls expected per slot. Both are joined
  // before the totals are read, so no scope is still open.
  std::thread a(work), b(work);
  a.join();
  b.join();
  try {
    // Unwinding destroys the scope, so work cut short by an exception is still counted.
    ProfileScope scope(ProfileSlot::Incomplete);
    throw std::runtime_error("out of memory");
  } catch (const std::runtime_error&) {
  }
  const auto totals = SolverProfile::totals();
  EXPECT_EQ(totals.calls[slot(ProfileSlot::TerminalEval)], 6u);
  EXPECT_EQ(totals.calls[slot(ProfileSlot::ShowdownRaked)], 6u);
  EXPECT_EQ(totals.calls[slot(ProfileSlot::Incomplete)], 1u);
  // Nested scopes are inclusive.
  EXPECT_GE(totals.ns[slot(ProfileSlot::TerminalEval)], totals.ns[slot(ProfileSlot::ShowdownRaked)]);
  // max_ns is the largest share of a single thread, so it cannot exceed the sum over threads.
  EXPECT_LE(totals.max_ns[slot(ProfileSlot::TerminalEval)], totals.ns[slot(ProfileSlot::TerminalEval)]);

  // A reset clears the blocks of threads that have ended too.
  SolverProfile::reset();
  EXPECT_EQ(SolverProfile::totals().calls[slot(ProfileSlot::TerminalEval)], 0u);
}

TEST(SolverProfile, SummaryBlockLayout) {
  SolverProfile::set_enabled(true);
  SolverProfile::reset();
  { ProfileScope scope(ProfileSlot::Fold); }
  const std::string text = SolverProfile::summary(7, 100, 4, 50);
  // The surrounding newlines force whole-line matches. The fold entry stops after total_ms=
  // because its time varies; slots that were not used print exact zeros.
  const char* expected_lines[] = {
      "\n[PELLION_PROFILE] DiscountedCfr::run summary\n",
      "\n  iterations_completed=7  max_iterations=100  threads=4  exploitability_interval=50\n",
      "\n  total_run_ms=0.000  max_thread_ms=0.000\n",
      "\n  solve_iteration: calls=0  total_ms=0.000  max_thread_ms=0.000\n",
      "\n  exploitability:  calls=0  total_ms=0.000  max_thread_ms=0.000  (mes_ev_ms=0.000, current_ev_ms=0.000)\n",
      "\n    fold:          calls=1  total_ms=",
      "\n    showdown_u:    calls=0  total_ms=0.000  max_thread_ms=0.000\n",
      "\n  kernels (flat arrays):\n",
      "\n    strategy_sum_update: calls=0  total_ms=0.000  max_thread_ms=0.000\n",
      "\n  chance_aggregate_reuse: calls=0  total_ms=0.000  max_thread_ms=0.000\n\n",
  };
  for (const char* line : expected_lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n---\n" << text;
  EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
  // Pins the number of lines, so adding a line to the summary means changing this count too.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 19);
}

TEST(RunProfile, ChargesTheRunAndPrintsOnlyWhenEnabled) {
  SolverProfile::set_enabled(true);
  {
    // The scope is destroyed before run, so both charges are in place once the block ends.
    RunProfile run;
    ProfileScope scope(ProfileSlot::SolveIteration);
  }  // left without finish(): still charged
  auto totals = SolverProfile::totals();
  EXPECT_EQ(totals.calls[slot(ProfileSlot::TotalRun)], 1u);
  EXPECT_EQ(totals.calls[slot(ProfileSlot::SolveIteration)], 1u);

  // Capture spans the whole block, so output from finish or from the destructor would be caught.
  testing::internal::CaptureStdout();
  {
    RunProfile run;  // resets the earlier run's counts
    run.finish(3, 10, 1, 0);
  }
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.rfind("\n[PELLION_PROFILE] DiscountedCfr::run summary\n", 0), 0u) << out;
  EXPECT_NE(out.find("  solve_iteration: calls=0 "), std::string::npos) << out;
  // One call shows that the destructor does not charge the run again after finish.
  EXPECT_EQ(SolverProfile::totals().calls[slot(ProfileSlot::TotalRun)], 1u);

  SolverProfile::set_enabled(false);
  testing::internal::CaptureStdout();
  {
    RunProfile run;
    run.finish(3, 10, 1, 0);
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
}  // namespace pellion
