/*
 * Runs parallel_for and ThreadPool with small bodies that record what ran and on which thread,
 * then compares the record with hand-worked ranges and counts. The calling thread counts towards
 * the thread number, so a loop over four threads is given a pool of three workers. parallel_for
 * puts the leading chunks on the queue, runs the last one on the caller and returns or rethrows
 * after all chunks are done, which is why results are read afterwards without a lock. The
 * ThreadPool tests skip parallel_for, enqueue raw tasks and let the pool's destructor finish them
 * before the counter is read.
 */
#include "solver_engine/thread_pool.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <numeric>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "support/expect_throw.hpp"

namespace pellion {
namespace {

using Range = std::pair<std::size_t, std::size_t>;

// Records every body call with the thread that ran it.
struct Recorder {
  std::mutex mutex;
  std::vector<Range> ranges;
  std::set<std::thread::id> threads;
  // Chunks run at the same time on several threads, so the vector and the set need the lock.
  // Ranges are stored in order of arrival, which changes from run to run.
  void operator()(std::size_t begin, std::size_t end) {
    std::lock_guard lock(mutex);
    ranges.emplace_back(begin, end);
    threads.insert(std::this_thread::get_id());
  }
};

struct ChunkCase {
  const char* name;
  std::size_t n;
  std::size_t threads;
  std::vector<Range> queued;  // in queue order
  Range caller;
};

TEST(ParallelFor, ChunkTable) {
  // The chunk size is n divided by the thread count, rounded up: ten over four gives 3, so three
  // chunks are queued and [9, 10) is left for the caller. With fewer indices than threads each
  // chunk holds one index. An empty loop still calls the body once, with (0, 0).
  const std::vector<ChunkCase> cases = {
      {"ten over four", 10, 4, {{0, 3}, {3, 6}, {6, 9}}, {9, 10}},
      {"three over eight", 3, 8, {{0, 1}, {1, 2}}, {2, 3}},
      {"seven over two", 7, 2, {{0, 4}}, {4, 7}},
      {"one index", 1, 4, {}, {0, 1}},
      {"single thread", 10, 1, {}, {0, 10}},
      {"even split", 8, 4, {{0, 2}, {2, 4}, {4, 6}}, {6, 8}},
      {"empty", 0, 4, {}, {0, 0}},
  };
  for (const auto& c : cases) {
    // A single-thread case still gets a pool with one worker, to show that nothing is queued even
    // when a worker is free.
    ThreadPool pool(c.threads > 1 ? c.threads - 1 : 1);
    Recorder recorder;
    const auto caller = std::this_thread::get_id();
    std::vector<Range> on_caller;
    parallel_for(&pool, c.threads, c.n, [&](std::size_t b, std::size_t e) {
      recorder(b, e);
      // on_caller needs no lock because only the calling thread gets past the first test. The
      // range must match too: a waiting caller may also pick up queued chunks, and those must not
      // be counted.
      if (std::this_thread::get_id() == caller && b == c.caller.first && e == c.caller.second) on_caller.emplace_back(b, e);
    });
    std::vector<Range> expected = c.queued;
    expected.push_back(c.caller);
    std::sort(expected.begin(), expected.end());
    std::sort(recorder.ranges.begin(), recorder.ranges.end());
    EXPECT_EQ(recorder.ranges, expected) << c.name;
    EXPECT_EQ(on_caller.size(), 1u) << c.name << ": the last chunk runs on the caller";
    const ChunkPlan plan = plan_chunks(c.n, c.threads);
    EXPECT_EQ(plan.queued, c.queued.size()) << c.name;
  }
}

TEST(ParallelFor, WithoutPoolRunsOnceOnCaller) {
  Recorder recorder;
  // Recorder holds a mutex and cannot be copied, so it goes in by reference. Without a pool the
  // thread count of 8 has no effect.
  parallel_for(nullptr, 8, 100, std::ref(recorder));
  ASSERT_EQ(recorder.ranges.size(), 1u);
  EXPECT_EQ(recorder.ranges[0], Range(0, 100));
  EXPECT_EQ(*recorder.threads.begin(), std::this_thread::get_id());
}

TEST(ParallelFor, EveryIndexExactlyOnceUnderLoad) {
  ThreadPool pool(3);
  // 10007 does not divide by 4, so the chunks are three of 2502 and one of 2501. An index covered
  // twice or skipped would end above or below 20.
  std::vector<std::atomic<int>> hits(10007);
  for (int round = 0; round < 20; ++round) {
    parallel_for(&pool, 4, hits.size(), [&](std::size_t b, std::size_t e) {
      for (std::size_t i = b; i < e; ++i) hits[i].fetch_add(1, std::memory_order_relaxed);
    });
  }
  for (std::size_t i = 0; i < hits.size(); ++i) ASSERT_EQ(hits[i].load(), 20) << i;
}

// Chance nodes nest parallel_for inside running chunks; two threads and three levels would
// deadlock if a waiting caller blocked instead of helping.
TEST(ParallelFor, ThreeLevelsOfNestingOnTwoThreadsFinish) {
  ThreadPool pool(1);
  std::atomic<long> leaves{0};
  parallel_for(&pool, 2, 6, [&](std::size_t b1, std::size_t e1) {
    for (std::size_t i = b1; i < e1; ++i) {
      parallel_for(&pool, 2, 5, [&](std::size_t b2, std::size_t e2) {
        for (std::size_t j = b2; j < e2; ++j) {
          parallel_for(&pool, 2, 4, [&](std::size_t b3, std::size_t e3) {
            // Four indices over two threads make chunks of two, so each innermost loop adds 4 in
            // total.
            leaves.fetch_add(static_cast<long>(e3 - b3), std::memory_order_relaxed);
          });
        }
      });
    }
  });
  EXPECT_EQ(leaves.load(), 6 * 5 * 4);
}

TEST(ParallelFor, ExceptionInWorkerChunkReachesCallerAfterAllChunksFinish) {
  ThreadPool pool(3);
  std::atomic<int> finished{0};
  EXPECT_THROW_MSG(parallel_for(&pool, 4, 4,
                                [&](std::size_t b, std::size_t) {
                                  if (b == 0) throw std::runtime_error("chunk failed");
                                  // The delay keeps the other chunks busy after the throw, so a
                                  // rethrow that did not wait would find fewer than 3 finished.
                                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                  finished.fetch_add(1);
                                }),
                   std::runtime_error, "chunk failed");
  // The other three chunks (caller's included) ran to completion before the rethrow.
  EXPECT_EQ(finished.load(), 3);
  // The pool survives and keeps working.
  std::atomic<int> sum{0};
  parallel_for(&pool, 4, 100, [&](std::size_t b, std::size_t e) { sum.fetch_add(static_cast<int>(e - b)); });
  EXPECT_EQ(sum.load(), 100);
}

TEST(ParallelFor, ExceptionOnCallerChunkWaitsForQueuedChunks) {
  ThreadPool pool(1);
  std::atomic<int> finished{0};
  EXPECT_THROW_MSG(parallel_for(&pool, 2, 2,
                                [&](std::size_t b, std::size_t) {
                                  // Index 1 is the caller's own chunk. The queued chunk still
                                  // refers to locals of this test, so the exception may not leave
                                  // parallel_for before that chunk ends.
                                  if (b == 1) throw std::length_error("caller chunk");
                                  std::this_thread::sleep_for(std::chrono::milliseconds(30));
                                  finished.fetch_add(1);
                                }),
                   std::length_error, "caller chunk");
  EXPECT_EQ(finished.load(), 1);
}

TEST(ParallelFor, FirstOfSeveralExceptionsIsKept) {
  ThreadPool pool(3);
  try {
    parallel_for(&pool, 4, 4, [](std::size_t, std::size_t) { throw std::runtime_error("any"); });
    ADD_FAILURE() << "expected an exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "any");
  }
}

TEST(ThreadPool, DestructionRunsTasksStillQueued) {
  std::atomic<int> ran{0};
  // A lambda without captures converts to a plain function pointer, so the counter travels through
  // the context pointer.
  auto bump = [](void* context, std::size_t begin, std::size_t end) {
    static_cast<std::atomic<int>*>(context)->fetch_add(static_cast<int>(end - begin));
  };
  {
    // The inner scope destroys the pool before ran is read. Fifty tasks of range [0, 2) add 2
    // each, giving 100.
    ThreadPool pool(2);
    for (int i = 0; i < 50; ++i) pool.enqueue({bump, &ran, 0, 2});
  }
  EXPECT_EQ(ran.load(), 100);
}

TEST(ThreadPool, ThrowingRawTaskDoesNotEndTheProcess) {
  std::atomic<int> ran{0};
  auto thrower = [](void*, std::size_t, std::size_t) { throw std::runtime_error("lost"); };
  auto bump = [](void* context, std::size_t, std::size_t) { static_cast<std::atomic<int>*>(context)->fetch_add(1); };
  {
    ThreadPool pool(1);
    // An exception that leaves a thread's function ends the process through std::terminate, so the
    // pool has to catch it and go on to the next task.
    pool.enqueue({thrower, nullptr, 0, 0});
    pool.enqueue({bump, &ran, 0, 0});
  }
  EXPECT_EQ(ran.load(), 1);
}

TEST(ThreadPool, ZeroWorkersIsAllowed) {
  ThreadPool pool(0);
  EXPECT_EQ(pool.worker_count(), 0u);
}

}  // namespace
}  // namespace pellion
