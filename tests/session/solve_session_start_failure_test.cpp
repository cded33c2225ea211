// A solve thread that cannot be created: its own program, so that no earlier thread left a
// cached stack behind for the new thread to reuse.
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

#include "session/solve_session.hpp"

namespace {

std::uint64_t virtual_size_bytes() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
  }
  return 0;
}

TEST(SolveSessionStart, ThreadCreationFailureReachesTheCallerAndLeavesTheSessionIdle) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#else
  pellion_app::SolveConfig config;
  config.board = "Ks9h4c7d2s";
  config.oop_range = "KK";
  config.ip_range = "QQ";
  config.max_iterations = 3;

  pellion_app::SolveSession session;
  std::atomic<int> reports{0};
  const auto callback = [&](const pellion_app::SolveProgress&) { ++reports; };

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &saved), 0);
  // Room for small allocations, none for a thread stack.
  rlimit tight = saved;
  tight.rlim_cur = virtual_size_bytes() + (2u << 20);
  ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
  bool threw = false;
  try {
    session.start(config, callback);
  } catch (const std::system_error&) {
    threw = true;
  }
  ASSERT_EQ(setrlimit(RLIMIT_AS, &saved), 0);

  EXPECT_TRUE(threw);
  EXPECT_FALSE(session.running());
  EXPECT_EQ(reports.load(), 0);

  // The session is usable again.
  ASSERT_TRUE(session.start(config, callback));
  for (int i = 0; i < 10000 && session.running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_FALSE(session.running());
  EXPECT_TRUE(session.published().game);
#endif
}

}  // namespace
