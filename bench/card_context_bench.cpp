// Card-context build time and memory for the shared bench spots (/work/shared/bench/*.spot: board
// Ks9h4c, then 7d, then 2s, with the spots' two ranges) and for full ranges, by worker cap; and the
// cost of a construction that finds a live cache entry.
//
// Counters: approx_bytes = approx_memory_bytes(); heap_bytes = live heap growth (glibc mallinfo2)
// while the context exists, i.e. what it really holds after the constructor has returned.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "solver_engine/card_context.hpp"

namespace pellion {
namespace {

constexpr const char* kOopRange = "22+,A2s+,K9s+,Q9s+,J9s+,T9s,98s,87s,76s,65s,54s,ATo+,KJo+,QJo";
constexpr const char* kIpRange = "22+,A2s+,K5s+,Q8s+,J8s+,T8s+,97s+,86s+,75s+,64s+,54s,A8o+,KTo+,QTo+,JTo";

BoardConfig board_for_street(int street) {
  BoardConfig board;
  board.flop = {parse_card("Ks"), parse_card("9h"), parse_card("4c")};
  if (street >= 1) board.turn = parse_card("7d");
  if (street >= 2) board.river = parse_card("2s");
  return board;
}

std::array<RangeProfile, 2> ranges(bool full) {
  if (!full) return {RangeProfile::from_text(kOopRange), RangeProfile::from_text(kIpRange)};
  RangeProfile all;
  for (int a = 0; a < kNumCards; ++a)
    for (int b = a + 1; b < kNumCards; ++b) all.set_weight(a, b, 1.0f);
  return {all, all};
}

std::size_t live_heap_bytes() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// Args: street (0 flop, 1 turn, 2 river), full ranges (0/1), worker cap.
void BM_BuildCardContext(benchmark::State& state) {
  const BoardConfig board = board_for_street(static_cast<int>(state.range(0)));
  const auto spot_ranges = ranges(state.range(1) != 0);
  setenv("PELLION_CARDCTX_MAX_WORKERS", std::to_string(state.range(2)).c_str(), 1);
  std::size_t approx = 0, heap = 0, hands = 0;
  for (auto _ : state) {
    const std::size_t before = live_heap_bytes();
    CardContext ctx(board, spot_ranges, PokerVariant::Holdem);
    state.PauseTiming();
    heap = live_heap_bytes() - before;
    approx = ctx.approx_memory_bytes();
    hands = ctx.hands_[0].size() + ctx.hands_[1].size();
    benchmark::DoNotOptimize(ctx.num_combinations_);
    state.ResumeTiming();
  }
  unsetenv("PELLION_CARDCTX_MAX_WORKERS");
  state.counters["approx_bytes"] = static_cast<double>(approx);
  state.counters["heap_bytes"] = static_cast<double>(heap);
  state.counters["hands"] = static_cast<double>(hands);
}
BENCHMARK(BM_BuildCardContext)
    ->ArgNames({"street", "full", "workers"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {1, 8}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same with every freed page handed back to the system first (malloc_trim): the first build of
// a process, or one after the allocator trimmed, pays the page faults of all its tables.
void BM_BuildCardContextCold(benchmark::State& state) {
  const BoardConfig board = board_for_street(static_cast<int>(state.range(0)));
  const auto spot_ranges = ranges(state.range(1) != 0);
  setenv("PELLION_CARDCTX_MAX_WORKERS", std::to_string(state.range(2)).c_str(), 1);
  for (auto _ : state) {
    state.PauseTiming();
    malloc_trim(0);
    state.ResumeTiming();
    CardContext ctx(board, spot_ranges, PokerVariant::Holdem);
    benchmark::DoNotOptimize(ctx.num_combinations_);
    state.PauseTiming();
    {
      CardContext gone = std::move(ctx);
    }
    state.ResumeTiming();
  }
  unsetenv("PELLION_CARDCTX_MAX_WORKERS");
}
BENCHMARK(BM_BuildCardContextCold)
    ->ArgNames({"street", "full", "workers"})
    ->ArgsProduct({{0}, {0, 1}, {1, 8}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A construction whose inputs match a live entry (another constructor still running): it copies
// the shared artefacts instead of building them.
void BM_CardContextCacheHit(benchmark::State& state) {
  const BoardConfig board = board_for_street(static_cast<int>(state.range(0)));
  const auto spot_ranges = ranges(state.range(1) != 0);
  const CardContext built(board, spot_ranges, PokerVariant::Holdem);
  auto live = std::make_shared<CardContext::CachedArtifacts>();
  live->hands_ = built.hands_;
  live->weights_ = built.weights_;
  live->joint_weights_ = built.joint_weights_;
  live->raw_joint_weights_ = built.raw_joint_weights_;
  live->same_hand_index_ = built.same_hand_index_;
  live->strength_tables_ = built.strength_tables_;
  live->iso_ = built.iso_;
  live->all_hands_ = built.all_hands_;
  live->valid_by_card_ = built.valid_by_card_;
  live->valid_by_pair_ = built.valid_by_pair_;
  live->blocked_by_card_ = built.blocked_by_card_;
  live->blocked_by_pair_ = built.blocked_by_pair_;
  live->num_combinations_ = built.num_combinations_;
  live->inputs = {board, PokerVariant::Holdem, {spot_ranges[0].weights(), spot_ranges[1].weights()}};
  {
    std::lock_guard lock(CardContext::cache_mutex_);
    CardContext::cache_[built.cache_key_] = live;
  }
  for (auto _ : state) {
    CardContext ctx(board, spot_ranges, PokerVariant::Holdem);
    benchmark::DoNotOptimize(ctx.num_combinations_);
  }
  std::lock_guard lock(CardContext::cache_mutex_);
  CardContext::cache_.erase(built.cache_key_);
}
BENCHMARK(BM_CardContextCacheHit)
    ->ArgNames({"street", "full"})
    ->ArgsProduct({{0, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace pellion
