// The regret-matching traversal: one walk of the tree for the traversing seat per iteration.

#include <algorithm>
#include <cassert>

#include "solver_engine/cfr_kernels.hpp"
#include "solver_engine/discounted_cfr.hpp"
#include "solver_engine/game.hpp"
#include "solver_engine/profiling.hpp"
#include "solver_engine/terminal_payoffs.hpp"

namespace pellion {
namespace {

// A chance node's branches go to the pool only where every chunk carries enough work to pay for
// the hand-over and the scratch stack it borrows: enough branches to spread over the threads, rows
// wide enough that a branch's kernels outweigh the scheduling, and only in the top levels of the
// tree, where the splits above have not already given every thread work (deeper splits would only
// queue behind them). The results do not depend on the split: rows are summed in branch order.
constexpr std::size_t kParallelMinBranches = 6;
constexpr std::size_t kParallelMinHands = 64;
constexpr std::size_t kParallelMinEntries = 1536;  // branches x hands
constexpr std::uint64_t kParallelMaxDepth = 8;

bool split_branches(std::size_t branches, std::size_t hands, std::uint64_t depth) {
  return branches >= kParallelMinBranches && hands >= kParallelMinHands && branches * hands >= kParallelMinEntries &&
         depth <= kParallelMaxDepth;
}

void apply_lock(std::span<const float> lock, std::span<float> strategy) {
  for (std::size_t i = 0; i < strategy.size(); ++i) {
    if (cfr::lock_entry_set(lock[i])) strategy[i] = lock[i];
  }
}

bool fully_locked(std::span<const float> lock, std::size_t hands) {
  for (std::size_t h = 0; h < hands; ++h) {
    if (!cfr::lock_entry_set(lock[h])) return false;
  }
  return true;
}

}  // namespace

void DiscountedCfr::sum_chance_rows(const Game& game, const PlanNode& pn, Seat seat, std::span<const float> rows,
                                    std::size_t actions, std::size_t hands, ScratchFrame& frame,
                                    std::span<float> out) {
  {
    ProfileScope profile(ProfileSlot::SumRowsInto);
    cfr::sum_rows_into(rows.data(), actions, hands, out.data());
  }
  const std::vector<std::uint8_t>& skipped = game.isomorphic_chances(pn);
  for (std::size_t k = 0; k < skipped.size(); ++k) {
    const std::size_t r = skipped[k];
    if (r >= actions) continue;
    const auto& swaps = game.isomorphic_swap(pn, k)[seat_index(seat)];
    const float* row = rows.data() + r * hands;
    if (swaps.empty()) {
      cfr::add_row(row, hands, out.data());
      continue;
    }
    const std::span<float> iso = frame.iso_row.take(hands);
    std::copy_n(row, hands, iso.data());
    for (const auto& [i, j] : swaps) {
      if (i < hands && j < hands) std::swap(iso[i], iso[j]);
    }
    cfr::add_row(iso.data(), hands, out.data());
  }
}

void DiscountedCfr::solve_recursive(Game& game, std::uint64_t node, Seat seat, std::span<const float> reach,
                                    std::span<float> out, std::uint64_t depth, ScratchStack& scratch) {
  // Every level passes on spans of the seats' hand counts; below here they are trusted.
  assert(out.size() == game.hands(seat).first.size() && "the value span must hold one value per hand of the seat");
  assert(reach.size() == game.hands(seat == Seat::OOP ? Seat::IP : Seat::OOP).first.size() &&
         "the reach span must hold one weight per opponent hand");
  const PlanNode& pn = game.node(node);
  if (pn.kind == PlanNodeKind::Terminal) {
    evaluate_terminal(game, pn, seat, reach, out, icm_cache_.get(), runouts_.get());
    return;
  }
  const std::size_t actions = pn.actions.size();
  if (actions == 0 || out.empty()) {
    std::fill(out.begin(), out.end(), 0.0f);
    return;
  }
  ScratchFrame& frame = scratch_for_depth(scratch, depth);

  if (pn.kind == PlanNodeKind::Chance) {
    // An abandoned run gives up a whole subtree at a time; its values are never read.
    if (cancelled()) {
      std::fill(out.begin(), out.end(), 0.0f);
      return;
    }
    const std::size_t hands = out.size();
    const float factor = cfr::chance_factor(game.cards().deck_mask_, pn.turn, pn.river, actions);
    const std::span<float> scaled = frame.scaled_reach.take(reach.size());
    cfr::scale_span(reach.data(), reach.size(), factor, scaled.data());

    // Branches that repeat a child share the first one's row: traverse each child once.
    const bool distinct = node >= chance_children_distinct_.size() || chance_children_distinct_[node] != 0;
    std::span<std::uint16_t> rep;
    std::span<std::uint16_t> unique;
    std::size_t count = actions;
    if (!distinct) {
      rep = frame.branch_rep.take(actions);
      unique = frame.unique_branches.take(actions);
      count = 0;
      for (std::size_t i = 0; i < actions; ++i) {
        rep[i] = static_cast<std::uint16_t>(i);
        for (std::size_t j = 0; j < i; ++j) {
          if (pn.children[j] == pn.children[i]) {
            rep[i] = rep[j];
            break;
          }
        }
        if (rep[i] == i) unique[count++] = static_cast<std::uint16_t>(i);
      }
    }

    const std::span<float> rows = frame.child_values.take(actions * hands);
    const std::span<const float> child_reach = scaled;
    auto run_branches = [&](std::size_t begin, std::size_t end, ScratchStack& stack) {
      for (std::size_t pos = begin; pos < end; ++pos) {
        const std::size_t b = distinct ? pos : unique[pos];
        solve_recursive(game, pn.children[b], seat, child_reach, rows.subspan(b * hands, hands), depth + 1, stack);
      }
    };
    const bool parallel = pool_ && threads_ > 1 && split_branches(actions, hands, depth);
    if (parallel && count >= 2) {
      parallel_for(count, [&](std::size_t begin, std::size_t end) {
        ScratchStack* stack = acquire_stack();
        try {
          run_branches(begin, end, *stack);
        } catch (...) {
          release_stack(stack);
          throw;
        }
        release_stack(stack);
      });
    } else {
      // Levels below this one use deeper frames of the same stack; this frame stays intact.
      run_branches(0, count, scratch);
    }
    if (!distinct) {
      for (std::size_t i = 0; i < actions; ++i) {
        if (rep[i] != i) std::copy_n(rows.data() + rep[i] * hands, hands, rows.data() + i * hands);
      }
    }

    sum_chance_rows(game, pn, seat, rows, actions, hands, frame, out);
    return;
  }

  NodeState& state = states_[state_slot_[node]];  // a player node with actions has a state
  assert(state.active && state.actions == actions && state.owner_seat == pn.seat &&
         "the node's state must be the one prepared for this node");
  if (pn.seat == seat) {
    const std::size_t hands = state.hands;
    assert(hands == out.size() && "the traverser's value span must match the node's hand count");
    const std::size_t n = actions * hands;
    const std::span<float> action_values = frame.action_values.take(n);
    for (std::size_t a = 0; a < actions; ++a) {
      solve_recursive(game, pn.children[a], seat, reach, action_values.subspan(a * hands, hands), depth + 1,
                      scratch);
    }
    // A chance card skipped by suit isomorphism is valued through its representative with the
    // hands exchanged, which is exact only while interchangeable hands arrive there with equal
    // reach, i.e. play the same strategy. Their values agree up to rounding, but regret matching
    // can blow a last-bit difference up (a regret of 0 against 4e-6 gives different strategies),
    // so they are made equal here: their regrets, strategies and sums then stay identical.
    if (const HandOrbits* orbits = orbits_at(pn, seat)) {
      cfr::equalize_orbits(action_values.data(), actions, hands, *orbits);
    }

    const std::span<float> regrets = edit_regrets(state, frame.regrets);
    const std::span<float> strategy = frame.own_strategy.take(n);
    const std::span<float> inverse = frame.own_sums.take(hands);
    {
      ProfileScope profile(ProfileSlot::RegretMatching);
      cfr::regret_matching(regrets.data(), actions, hands, strategy.data(), inverse.data());
    }
    const std::span<const float> lock = lock_of(node);
    assert((lock.empty() || lock.size() == n) && "a lock holds one entry per action and hand");
    const bool locked_all = !lock.empty() && fully_locked(lock, hands);
    if (!lock.empty()) apply_lock(lock, strategy);
    {
      ProfileScope profile(ProfileSlot::FmaActions);
      cfr::fma_actions(strategy.data(), action_values.data(), actions, hands, out.data());
    }
    const std::span<float> sums = edit_strategy_sum(state, frame.strategy_sum);
    {
      ProfileScope profile(ProfileSlot::StrategySumUpdate);
      cfr::strategy_sum_update(sums.data(), strategy.data(), n, params_.strategy_sum_factor);
    }
    if (!locked_all) {
      ProfileScope profile(ProfileSlot::UpdateRegrets);
      if (lock.empty()) {
        cfr::update_regrets(regrets.data(), action_values.data(), out.data(), actions, hands,
                            params_.positive_regret_factor, params_.negative_regret_factor);
      } else {
        cfr::update_regrets_unlocked(regrets.data(), action_values.data(), out.data(), lock.data(), actions, hands,
                                     params_.positive_regret_factor, params_.negative_regret_factor);
      }
    }
    // Compressed nodes were edited in scratch: write back (a no-op for float state).
    if (!locked_all) commit_regrets(state, regrets);
    commit_strategy_sum(state, sums);
    return;
  }

  if (actions == 1) {
    solve_recursive(game, pn.children[0], seat, reach, out, depth + 1, scratch);
    return;
  }

  const std::size_t opp_hands = state.hands;
  assert(opp_hands == reach.size() && "the reach span must match the opponent node's hand count");
  const std::size_t hands = out.size();
  const std::span<float> child_reach = frame.child_reach.take(actions * opp_hands);
  // A line the opponent never plays passes no reach on whatever its strategy: the traverser's
  // nodes below still need their walk, but this node's strategy is not needed.
  if (std::all_of(reach.begin(), reach.end(), [](float r) { return r == 0.0f; })) {
    std::fill(child_reach.begin(), child_reach.end(), 0.0f);
  } else {
    const std::span<const float> regrets = read_regrets(state, frame.regrets);
    const std::span<float> strategy = frame.opp_strategy.take(actions * opp_hands);
    const std::span<float> inverse = frame.opp_sums.take(opp_hands);
    {
      ProfileScope profile(ProfileSlot::RegretMatching);
      cfr::regret_matching(regrets.data(), actions, opp_hands, strategy.data(), inverse.data());
    }
    const std::span<const float> lock = lock_of(node);
    if (!lock.empty()) apply_lock(lock, strategy);
    cfr::scale_rows(strategy.data(), reach.data(), actions, opp_hands, child_reach.data());
  }
  const std::span<float> values = frame.action_values.take(actions * hands);
  for (std::size_t a = 0; a < actions; ++a) {
    solve_recursive(game, pn.children[a], seat, child_reach.subspan(a * opp_hands, opp_hands),
                    values.subspan(a * hands, hands), depth + 1, scratch);
  }
  cfr::sum_rows_double(values.data(), actions, hands, out.data());
}

}  // namespace pellion
