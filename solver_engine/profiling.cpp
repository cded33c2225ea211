/*
 * Gathers per-thread time and call counters and prints their sums for one solver run. Each
 * registered thread has its own block, and a shared registry lists the blocks so that they can be
 * reset and added up together. RunProfile ties this together: its constructor clears the blocks
 * and starts the clock, and finish charges the elapsed time before printing the summary. The mutex
 * guards the registry's list, while RunProfile updates its counters without it, so reset and
 * totals need other threads to have stopped recording.
 */
#include "solver_engine/profiling.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace pellion {
namespace {

// Shared ownership keeps a block's counts available after its thread has ended. Blocks are only
// ever added, so the list grows with the number of threads registered.
struct Registry {
  std::mutex mutex;
  std::vector<std::shared_ptr<SolverProfile::Local>> blocks;
};

// A function-local static is built on first use, and the language makes that construction safe
// when several threads arrive together.
Registry& registry() {
  static Registry instance;
  return instance;
}

void append_format(std::string& out, const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  // vsnprintf returns the length the full text would need, which can exceed the buffer. The cap at
  // 255 drops the excess and the terminating null; a negative result, meaning a formatting error,
  // appends nothing.
  if (n > 0) out.append(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1));
}

double ms(std::uint64_t ns) { return static_cast<double>(ns) / 1e6; }

}  // namespace

// Only the first character counts: "1" and "yes" turn profiling on, while an unset or empty
// variable, "0" and "01" leave it off.
bool SolverProfile::parse_flag(const char* value) { return value != nullptr && value[0] != '\0' && value[0] != '0'; }

void SolverProfile::set_enabled(bool on) { enabled_flag_.store(on ? 1 : 0, std::memory_order_relaxed); }

bool SolverProfile::read_environment() {
  // Several threads may get here at once; they all compute the same value.
  const bool on = parse_flag(std::getenv("PELLION_PROFILE"));
  // The exchange succeeds only while the flag is still -1, so a set_enabled call that gets in
  // first keeps its value. The reload then returns whichever value won.
  int expected = -1;
  enabled_flag_.compare_exchange_strong(expected, on ? 1 : 0, std::memory_order_relaxed);
  return enabled_flag_.load(std::memory_order_relaxed) != 0;
}

SolverProfile::Local& SolverProfile::register_thread() {
  auto block = std::make_shared<Local>();
  Registry& reg = registry();
  {
    std::lock_guard lock(reg.mutex);
    reg.blocks.push_back(block);
  }
  // A raw pointer is enough because the registry holds the block and never drops it.
  local_block_ = block.get();
  return *block;
}

void SolverProfile::reset() {
  Registry& reg = registry();
  std::lock_guard lock(reg.mutex);
  // Blocks are cleared in place; emptying the list instead could leave threads with pointers to
  // freed counters.
  for (auto& block : reg.blocks) *block = Local{};
}

SolverProfile::Totals SolverProfile::totals() {
  Totals t;
  Registry& reg = registry();
  std::lock_guard lock(reg.mutex);
  for (const auto& block : reg.blocks) {
    for (std::size_t k = 0; k < kProfileSlots; ++k) {
      t.ns[k] += block->ns[k];
      t.calls[k] += block->calls[k];
      // This is the largest time of a single thread, taken separately for each slot. Threads with
      // 30 ms and 50 ms in one slot give a total of 80 ms and a maximum of 50 ms, so totals can
      // exceed the elapsed time.
      t.max_ns[k] = std::max(t.max_ns[k], block->ns[k]);
    }
  }
  return t;
}

std::string SolverProfile::summary(std::uint32_t iterations_completed, std::uint32_t max_iterations,
                                   std::size_t threads, std::uint32_t exploitability_interval) {
  // One snapshot feeds every line, so the printed figures belong together.
  const Totals t = totals();
  auto calls = [&](ProfileSlot s) { return static_cast<unsigned long long>(t.calls[static_cast<std::size_t>(s)]); };
  auto total = [&](ProfileSlot s) { return ms(t.ns[static_cast<std::size_t>(s)]); };
  auto max_thread = [&](ProfileSlot s) { return ms(t.max_ns[static_cast<std::size_t>(s)]); };

  std::string out;
  out += "\n[PELLION_PROFILE] DiscountedCfr::run summary\n";
  append_format(out, "  iterations_completed=%u  max_iterations=%u  threads=%zu  exploitability_interval=%u\n",
                iterations_completed, max_iterations, threads, exploitability_interval);
  append_format(out, "  total_run_ms=%.3f  max_thread_ms=%.3f\n", total(ProfileSlot::TotalRun),
                max_thread(ProfileSlot::TotalRun));
  auto line = [&](const char* label, ProfileSlot s) {
    append_format(out, "%scalls=%llu  total_ms=%.3f  max_thread_ms=%.3f\n", label, calls(s), total(s), max_thread(s));
  };
  line("  solve_iteration: ", ProfileSlot::SolveIteration);
  append_format(out, "  exploitability:  calls=%llu  total_ms=%.3f  max_thread_ms=%.3f  (mes_ev_ms=%.3f, current_ev_ms=%.3f)\n",
                calls(ProfileSlot::Exploitability), total(ProfileSlot::Exploitability),
                max_thread(ProfileSlot::Exploitability), total(ProfileSlot::MesEv), total(ProfileSlot::CurrentEv));
  line("  terminal_eval:   ", ProfileSlot::TerminalEval);
  line("    fold:          ", ProfileSlot::Fold);
  line("    showdown_u:    ", ProfileSlot::ShowdownUnraked);
  line("    showdown_r:    ", ProfileSlot::ShowdownRaked);
  line("    incomplete:    ", ProfileSlot::Incomplete);
  out += "  kernels (flat arrays):\n";
  line("    regret_matching:     ", ProfileSlot::RegretMatching);
  line("    update_regrets:      ", ProfileSlot::UpdateRegrets);
  line("    fma_actions:         ", ProfileSlot::FmaActions);
  line("    strategy_sum_update: ", ProfileSlot::StrategySumUpdate);
  line("    sum_rows_into:       ", ProfileSlot::SumRowsInto);
  line("  chance_aggregate_reuse: ", ProfileSlot::ChanceAggregateReuse);
  out += "\n";
  return out;
}

RunProfile::RunProfile() {
  SolverProfile::local();
  if (!SolverProfile::enabled()) return;
  SolverProfile::reset();
  // Counting must follow the reset, which would otherwise wipe it. The clock starts last, leaving
  // this setup out of the measured time.
  ++SolverProfile::local().calls[static_cast<std::size_t>(ProfileSlot::TotalRun)];
  active_ = true;
  start_ = std::chrono::steady_clock::now();
}

// Covers a run that leaves early, for example by an exception, without reaching finish: its time
// is still charged but nothing is printed.
RunProfile::~RunProfile() { charge(); }

void RunProfile::charge() {
  if (!active_) return;
  // Clearing the flag makes the charge happen once, even though both finish and the destructor
  // call this.
  active_ = false;
  const auto elapsed = std::chrono::steady_clock::now() - start_;
  SolverProfile::local().ns[static_cast<std::size_t>(ProfileSlot::TotalRun)] +=
      static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count());
}

void RunProfile::finish(std::uint32_t iterations_completed, std::uint32_t max_iterations, std::size_t threads,
                        std::uint32_t exploitability_interval) {
  if (!active_) return;
  // Charging first puts this run's time into the totals that summary reads. It also clears the
  // flag, so a second finish prints nothing.
  charge();
  const std::string text = SolverProfile::summary(iterations_completed, max_iterations, threads, exploitability_interval);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

}  // namespace pellion
