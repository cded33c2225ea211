#pragma once
// The solver's worker pool and its parallel_for.
//
// One FIFO queue feeds a fixed set of workers. parallel_for queues all chunks but the last,
// runs the last on the calling thread and then helps to empty the queue until its own chunks
// are done. Because every waiting caller runs queued tasks of any origin instead of
// blocking, parallel_for nests safely (chance nodes inside chance-node tasks).

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace pellion {

class ThreadPool {
 public:
  // A queued unit of work: a plain function pointer over a caller-owned context and an index
  // range. Trivially copyable and four words long, so queueing never allocates.
  struct Task {
    void (*run)(void* context, std::size_t begin, std::size_t end) = nullptr;
    void* context = nullptr;
    std::size_t begin = 0;
    std::size_t end = 0;

    void operator()() const { run(context, begin, end); }
  };

  // Starts `workers` threads. If one cannot be started, the ones already running are stopped
  // and joined before the platform's error propagates.
  explicit ThreadPool(std::size_t workers);
  // Lets the workers drain the queue, then joins them.
  ~ThreadPool();

  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  std::size_t worker_count() const { return workers_.size(); }

  void enqueue(Task task);
  // Runs queued tasks (of any origin) until *pending reaches zero; yields while the queue is
  // empty. Tasks queued by parallel_for never throw (they keep their exception for their
  // caller); an exception from any other task is dropped, since unwinding here would leave
  // this caller's own chunks running against a dead stack frame.
  void help_until_done(const std::atomic<std::uint64_t>* pending);

 private:
  // FIFO ring of tasks. It only grows (doubling) and never gives memory back, so once the
  // deepest burst of an iteration has been seen, queueing allocates nothing; a std::deque
  // would allocate and free blocks as it cycles.
  class TaskRing {
   public:
    bool empty() const { return count_ == 0; }
    void push(const Task& task);
    Task pop();

   private:
    std::vector<Task> slots_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
  };

  void worker_loop();
  bool try_pop(Task& task);

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  TaskRing tasks_;         // guarded by mutex_
  bool stopping_ = false;  // guarded by mutex_
};

namespace detail {

// What one parallel_for call shares with its queued chunks; lives on the caller's stack.
// A chunk's decrement of `pending` is its last access to this frame: once the caller reads
// zero it may return and the frame is gone.
template <class Body>
struct ParallelForFrame {
  ParallelForFrame(Body* b, std::uint64_t chunks) : body(b), pending(chunks) {}

  Body* body;
  std::atomic<std::uint64_t> pending;
  std::atomic<bool> failed{false};
  std::exception_ptr error;  // written once, by the thread that set `failed`

  void keep_first_error() noexcept {
    if (!failed.exchange(true, std::memory_order_acq_rel)) error = std::current_exception();
  }

  static void run_chunk(void* context, std::size_t begin, std::size_t end) {
    auto* frame = static_cast<ParallelForFrame*>(context);
    try {
      (*frame->body)(begin, end);
    } catch (...) {
      frame->keep_first_error();
    }
    frame->pending.fetch_sub(1, std::memory_order_release);
  }
};

}  // namespace detail

// Chunk layout of parallel_for over [0, n) with `threads` threads (caller included).
struct ChunkPlan {
  std::size_t size = 0;    // indices per chunk
  std::size_t queued = 0;  // chunks [k*size, min((k+1)*size, n)) for k < queued go to the pool
};

constexpr ChunkPlan plan_chunks(std::size_t n, std::size_t threads) {
  if (n < 2 || threads <= 1) return {n, 0};
  const std::size_t chunks = std::min(threads, n);
  const std::size_t size = std::max<std::size_t>(1, (n + chunks - 1) / chunks);
  return {size, (n + size - 1) / size - 1};
}

// body(begin, end) processes [begin, end). Runs everything on the caller when there is no
// pool, n < 2 or threads <= 1. Chunks must write disjoint data. The first exception thrown
// by any chunk is rethrown here, but only after every chunk has finished.
template <class Body>
void parallel_for(ThreadPool* pool, std::size_t threads, std::size_t n, Body&& body) {
  const ChunkPlan plan = plan_chunks(n, threads);
  if (pool == nullptr || plan.queued == 0) {
    body(std::size_t{0}, n);
    return;
  }
  using Frame = detail::ParallelForFrame<std::remove_reference_t<Body>>;
  Frame frame(&body, plan.queued);
  for (std::size_t k = 0; k < plan.queued; ++k) {
    const std::size_t begin = k * plan.size;
    pool->enqueue({&Frame::run_chunk, &frame, begin, std::min(begin + plan.size, n)});
  }
  try {
    body(plan.queued * plan.size, n);
  } catch (...) {
    frame.keep_first_error();
  }
  pool->help_until_done(&frame.pending);
  if (frame.failed.load(std::memory_order_acquire)) std::rethrow_exception(frame.error);
}

}  // namespace pellion
