#pragma once
// Opt-in timing profile of the solver, switched on by PELLION_PROFILE.
//
// Every thread counts into its own block (no atomics); the blocks are registered process-wide
// and summed at the end of a run. Switched off, a profiled operation costs a test of a cached
// flag and of the thread-local holder, and reads no clock.

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace pellion {

enum class ProfileSlot : std::uint8_t {
  TotalRun = 0,
  SolveIteration,
  Exploitability,
  MesEv,
  CurrentEv,
  TerminalEval,
  Fold,
  ShowdownUnraked,
  ShowdownRaked,
  Incomplete,
  RegretMatching,
  UpdateRegrets,
  FmaActions,
  StrategySumUpdate,
  SumRowsInto,
  ChanceAggregateReuse,  // counted by nothing; kept so the summary keeps its line
};
inline constexpr std::size_t kProfileSlots = 16;

class SolverProfile {
 public:
  // One thread's counters: steady-clock nanoseconds and call counts per slot.
  struct Local {
    std::array<std::uint64_t, kProfileSlots> ns{};
    std::array<std::uint64_t, kProfileSlots> calls{};
  };

  // Sums over every registered block, and the largest single block per slot.
  struct Totals {
    std::array<std::uint64_t, kProfileSlots> ns{};
    std::array<std::uint64_t, kProfileSlots> calls{};
    std::array<std::uint64_t, kProfileSlots> max_ns{};
  };

  // Reads PELLION_PROFILE on first use only.
  static bool enabled() {
    const int flag = enabled_flag_.load(std::memory_order_relaxed);
    return flag >= 0 ? flag != 0 : read_environment();
  }
  // Set and non-empty and not starting with '0': "1" and even "false" enable it.
  static bool parse_flag(const char* value);
  // For tools and tests: fixes the flag, as if the variable had been read.
  static void set_enabled(bool on);

  // The calling thread's block, created and registered on first use.
  static Local& local() {
    Local* block = local_block_;
    return block ? *block : register_thread();
  }

  // Zeroes every registered block, ended threads' blocks included.
  static void reset();
  static Totals totals();
  // The summary block printed at the end of a run (exact texts, leading and trailing blank line).
  static std::string summary(std::uint32_t iterations_completed, std::uint32_t max_iterations,
                             std::size_t threads, std::uint32_t exploitability_interval);

 private:
  static bool read_environment();
  static Local& register_thread();

  static inline std::atomic<int> enabled_flag_{-1};  // -1 not read yet, then 0 or 1
  // Owned by the registry, so a thread's counters outlive the thread.
  static inline constinit thread_local Local* local_block_ = nullptr;
};

// Times one operation into `slot`, inclusive of nested operations, on every way out.
class ProfileScope {
 public:
  explicit ProfileScope(ProfileSlot slot) : local_(&SolverProfile::local()), slot_(slot) {
    if (SolverProfile::enabled()) {
      ++local_->calls[static_cast<std::size_t>(slot_)];
      start_ = std::chrono::steady_clock::now();
      timing_ = true;
    }
  }
  ~ProfileScope() {
    if (timing_) {
      const auto elapsed = std::chrono::steady_clock::now() - start_;
      local_->ns[static_cast<std::size_t>(slot_)] +=
          static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count());
    }
  }
  ProfileScope(const ProfileScope&) = delete;
  ProfileScope& operator=(const ProfileScope&) = delete;

 private:
  SolverProfile::Local* local_;
  ProfileSlot slot_;
  bool timing_ = false;
  std::chrono::steady_clock::time_point start_{};
};

// The whole-run profile of DiscountedCfr::run: when enabled, construction resets all blocks
// and starts slot 0; finish() charges the run and prints the summary to standard output. A
// run left by an exception is still charged (by the destructor), without a summary.
class RunProfile {
 public:
  RunProfile();
  ~RunProfile();
  void finish(std::uint32_t iterations_completed, std::uint32_t max_iterations, std::size_t threads,
              std::uint32_t exploitability_interval);
  RunProfile(const RunProfile&) = delete;
  RunProfile& operator=(const RunProfile&) = delete;

 private:
  void charge();
  bool active_ = false;
  std::chrono::steady_clock::time_point start_{};
};

}  // namespace pellion
