/*
 * Passes tasks through one mutex-guarded ring to whichever thread takes them next, a worker or a
 * caller in help_until_done. Workers sleep on the condition variable, while helpers poll through
 * try_pop. Tasks run outside the lock, so they can queue further tasks themselves.
 */
#include "solver_engine/thread_pool.hpp"

namespace pellion {

void ThreadPool::TaskRing::push(const Task& task) {
  if (count_ == slots_.size()) {
    std::vector<Task> grown(std::max<std::size_t>(64, slots_.size() * 2));
    // Copying in queue order from head_ straightens a wrapped ring: with 64 full slots and head_
    // 10, old slot 10 becomes new slot 0.
    for (std::size_t i = 0; i < count_; ++i) grown[i] = slots_[(head_ + i) % slots_.size()];
    slots_ = std::move(grown);
    head_ = 0;
  }
  slots_[(head_ + count_) % slots_.size()] = task;
  ++count_;
}

ThreadPool::Task ThreadPool::TaskRing::pop() {
  const Task task = slots_[head_];
  head_ = (head_ + 1) % slots_.size();
  --count_;
  return task;
}

ThreadPool::ThreadPool(std::size_t workers) {
  workers_.reserve(workers);
  try {
    for (std::size_t i = 0; i < workers; ++i) workers_.emplace_back([this] { worker_loop(); });
  } catch (...) {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    // A constructor that throws gets no destructor call, and destroying a still joinable
    // std::thread would terminate the process.
    for (auto& worker : workers_) worker.join();
    throw;
  }
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& worker : workers_) {
    if (worker.joinable()) worker.join();
  }
}

void ThreadPool::enqueue(Task task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push(task);
  }
  wake_.notify_one();
}

bool ThreadPool::try_pop(Task& task) {
  std::lock_guard lock(mutex_);
  if (tasks_.empty()) return false;
  task = tasks_.pop();
  return true;
}

void ThreadPool::help_until_done(const std::atomic<std::uint64_t>* pending) {
  // The acquire load pairs with the release decrement in run_chunk, so at zero the caller sees
  // everything its chunks wrote.
  while (pending->load(std::memory_order_acquire) != 0) {
    Task task;
    if (try_pop(task)) {
      try {
        task();
      } catch (...) {
      }
    } else {
      std::this_thread::yield();
    }
  }
}

void ThreadPool::worker_loop() {
  for (;;) {
    Task task;
    {
      std::unique_lock lock(mutex_);
      // The queue is drained before a stopping pool lets its workers go.
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      if (tasks_.empty()) return;
      task = tasks_.pop();
    }
    try {
      task();
    } catch (...) {
      // Nobody is left to tell; an escaped exception must not end the process.
    }
  }
}

}  // namespace pellion
