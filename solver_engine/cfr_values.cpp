// Counterfactual values under the average strategies, and the recursion the best response
// shares with them.

#include <algorithm>
#include <cassert>
#include <cstring>
#include <memory>

#include "solver_engine/cfr_kernels.hpp"
#include "solver_engine/discounted_cfr.hpp"
#include "solver_engine/game.hpp"
#include "solver_engine/profiling.hpp"
#include "solver_engine/terminal_payoffs.hpp"

namespace pellion {
namespace {

// The seat whose reach weights the walk: values are computed for one seat against the reach of the
// other.
Seat other(Seat seat) { return seat == Seat::OOP ? Seat::IP : Seat::OOP; }

// Best response of one hand over the child rows: the first largest value.
float best_of(const float* rows, std::size_t actions, std::size_t hands, std::size_t h) {
  // Rows lie action after action, so a hand's values sit `hands` apart: with 3 hands, hand 1 reads
  // entries 1, 4, 7. Row 0 is read unconditionally, so at least one action must exist.
  float best = rows[h];
  for (std::size_t a = 1; a < actions; ++a) {
    const float v = rows[a * hands + h];
    if (best < v) best = v;
  }
  return best;
}

}  // namespace

// Fills `out` with one value per hand of `seat`, given the opponent's reach at `node`. The
// opponent's decisions split that reach over the children, so their rows are simply added; the
// seat's own decisions leave the reach alone and either mix the rows by the average strategy or,
// with `best_response`, take the best row hand by hand. The opponent plays its average strategy in
// both modes.
void DiscountedCfr::value_recursive(Game& game, std::uint64_t node, Seat seat, std::span<const float> reach,
                                    std::span<float> out, bool store_values, bool best_response,
                                    std::uint64_t depth, ScratchStack& scratch,
                                    std::vector<KeptChildRows>* keep) const {
  // Every level passes on spans of the seats' hand counts; below here they are trusted.
  assert(out.size() == game.hands(seat).first.size() && "the value span must hold one value per hand of the seat");
  assert(reach.size() == game.hands(other(seat)).first.size() && "the reach span must hold one weight per opponent hand");
  assert(state_slot_.size() == game.node_count() && "the states must be prepared for this game");
  const PlanNode& pn = game.node(node);
  // Copies `out`, so it may run only once `out` is final. A walk for OOP stores nothing, whatever
  // `store_values` says.
  auto store = [&] {
    if (store_values && seat != Seat::OOP) game.store_cfvalues(node, Seat::IP, std::vector<float>(out.begin(), out.end()));
  };
  if (pn.kind == PlanNodeKind::Terminal) {
    evaluate_terminal(game, pn, seat, reach, out, icm_cache_.get(), runouts_.get());
    store();
    return;
  }
  const std::size_t actions = pn.actions.size();
  if (actions == 0) {
    std::fill(out.begin(), out.end(), 0.0f);
    return;
  }
  // Frames belong to a depth: the children work at depth + 1 and leave the rows gathered here
  // intact.
  ScratchFrame& frame = scratch_for_depth(scratch, depth);
  const std::size_t hands = out.size();

  if (pn.kind == PlanNodeKind::Chance) {
    // After a cancel the zeros only fill the span; they are not stored as values of this node.
    if (cancelled()) {
      std::fill(out.begin(), out.end(), 0.0f);
      return;
    }
    // The chance weight goes into the reach before the walk, so the child rows can be added
    // afterwards without any further weighting.
    const float factor = cfr::chance_factor(game.cards().deck_mask_, pn.turn, pn.river, actions);
    const std::span<float> scaled = frame.scaled_reach.take(reach.size());
    cfr::scale_span(reach.data(), reach.size(), factor, scaled.data());
    const std::span<const float> child_reach = scaled;
    const std::span<float> rows = frame.child_values.take(actions * hands);
    auto run_children = [&](std::size_t begin, std::size_t end, ScratchStack& stack) {
      for (std::size_t i = begin; i < end; ++i) {
        // `keep` is not handed down here: no rows are recorded below a chance node, and chunks
        // running on different threads never append to the same vector.
        value_recursive(game, pn.children[i], seat, child_reach, rows.subspan(i * hands, hands), store_values,
                        best_response, depth + 1, stack);
      }
    };
    // Repeated children would be written by two chunks at once: those run in order.
    const bool distinct = node < chance_children_distinct_.size() && chance_children_distinct_[node] != 0;
    // A node outside the distinctness table counts as having repeated children and runs in order.
    if (distinct && pool_ && threads_ > 1 && actions >= 2) {
      parallel_for(actions, [&](std::size_t begin, std::size_t end) {
        // Chunks work at the same depths, so sharing a stack would let them overwrite each other's
        // frames. Each borrows its own and returns it on the exception path too.
        ScratchStack* stack = acquire_stack();
        try {
          run_children(begin, end, *stack);
        } catch (...) {
          release_stack(stack);
          throw;
        }
        release_stack(stack);
      });
    } else {
      run_children(0, actions, scratch);
    }
    sum_chance_rows(game, pn, seat, rows, actions, hands, frame, out);
    store();
    return;
  }

  // A lone action takes the whole reach, so no strategy has to be read and the child can write
  // straight into `out`.
  if (pn.seat != seat && actions == 1) {
    value_recursive(game, pn.children[0], seat, reach, out, store_values, best_response, depth + 1, scratch, keep);
    store();
    return;
  }

  const NodeState& state = states_[state_slot_[node]];  // a player node with actions has a state
  assert(state.active && state.actions == actions && state.owner_seat == pn.seat &&
         "the node's state must be the one prepared for this node");
  if (pn.seat == seat) {
    assert(state.hands == hands && "the value span must match the node's hand count");
    // `reach` is the opponent's, so the seat's own choice does not change it and each child
    // receives the same span.
    const std::span<float> rows = frame.child_values.take(actions * hands);
    for (std::size_t a = 0; a < actions; ++a) {
      value_recursive(game, pn.children[a], seat, reach, rows.subspan(a * hands, hands), store_values,
                      best_response, depth + 1, scratch, keep);
    }
    // A river decision's children are cheap to walk again: only the root's are kept there.
    if (keep != nullptr && !best_response && (depth == 0 || pn.street != BoardStreet::River) &&
        keep->size() < kMaxKeptChildRows) {
      // Both spans are copied because the frame's buffers are reused by later nodes. The reach is
      // kept beside the rows since they answer only a query with that same reach.
      keep->push_back({node, seat, std::vector<float>(reach.begin(), reach.end()),
                       std::vector<float>(rows.begin(), rows.end())});
    }
    if (!best_response) {
      const std::span<float> strategy = frame.own_strategy.take(actions * hands);
      cfr::average_strategy(read_strategy_sum(state, frame.strategy_sum), actions, hands, strategy.data());
      cfr::fma_actions(strategy.data(), rows.data(), actions, hands, out.data());
    } else {
      // A best response may deviate only where the seat is free to: locked hands keep their
      // prescribed play.
      const std::span<const float> lock = lock_of(node);
      assert((lock.empty() || lock.size() == actions * hands) && "a lock holds one entry per action and hand");
      for (std::size_t h = 0; h < hands; ++h) {
        // The entry of the first action decides whether the whole hand counts as locked.
        if (lock.empty() || !cfr::lock_entry_set(lock[h])) {
          out[h] = best_of(rows.data(), actions, hands, h);
          continue;
        }
        // A locked hand plays its lock; free entries of it are left out, unscaled.
        double acc = 0.0;
        // With locked entries 0.25 and 0.75 and child values 4 and 8, the hand is worth 1 + 6 = 7.
        for (std::size_t a = 0; a < actions; ++a) {
          const float p = lock[a * hands + h];
          if (cfr::lock_entry_set(p)) acc += static_cast<double>(p) * static_cast<double>(rows[a * hands + h]);
        }
        out[h] = static_cast<float>(acc);
      }
    }
    store();
    return;
  }

  const std::size_t opp_hands = reach.size();
  assert(state.hands == opp_hands && "the reach span must match the opponent node's hand count");
  // Each opponent hand's reach is split by its average strategy: a reach of 0.5 played 0.4 / 0.6
  // arrives at the two children as 0.2 and 0.3.
  const std::span<float> strategy = frame.opp_strategy.take(actions * opp_hands);
  cfr::average_strategy(read_strategy_sum(state, frame.strategy_sum), actions, opp_hands, strategy.data());
  const std::span<float> child_reach = frame.child_reach.take(actions * opp_hands);
  cfr::scale_rows(strategy.data(), reach.data(), actions, opp_hands, child_reach.data());
  const std::span<float> rows = frame.child_values.take(actions * hands);
  for (std::size_t a = 0; a < actions; ++a) {
    value_recursive(game, pn.children[a], seat, child_reach.subspan(a * opp_hands, opp_hands),
                    rows.subspan(a * hands, hands), store_values, best_response, depth + 1, scratch, keep);
  }
  // The action probabilities are already inside the children's reach, so a plain sum is the value;
  // weighting again would count them twice.
  cfr::sum_rows_double(rows.data(), actions, hands, out.data());
  store();
}

void DiscountedCfr::compute_cfvalue_recursive(Game& game, std::uint64_t node, Seat seat,
                                              std::span<const float> reach, std::span<float> out,
                                              bool store_values, std::uint64_t depth, ScratchStack& scratch) const {
  value_recursive(game, node, seat, reach, out, store_values, false, depth, scratch);
}

// Walks the tree once per seat and reduces each seat's hand values to one number.
std::array<float, 2> DiscountedCfr::ev_pair(Game& game, std::uint64_t node, bool best_response) {
  std::array<float, 2> ev{0.0f, 0.0f};
  // The root walk under the average strategies keeps what the results ask for most and would
  // otherwise walk again.
  const bool keeping = node == 0 && !best_response;
  // Rows from an earlier walk belong to older strategies and would also use up the limit on kept
  // entries, which both seats share.
  if (keeping) kept_child_rows_.clear();
  std::vector<KeptChildRows>* keep = keeping ? &kept_child_rows_ : nullptr;
  for (const Seat seat : {Seat::OOP, Seat::IP}) {
    const int s = seat_index(seat);
    const auto& weights = game.hands(seat).second;
    std::vector<float>& values = ev_values_[s];
    const std::size_t hands = game.hands(seat).first.size();
    if (values.size() != hands) {
      values.assign(hands, 0.0f);
    } else {
      std::fill(values.begin(), values.end(), 0.0f);
    }
    // Without states prepared for this game there is nothing to value: the EVs stay zero.
    if (node >= game.node_count() || state_slot_.size() != game.node_count()) continue;
    // The opponent's starting weights serve as the reach, even when `node` is not the root.
    value_recursive(game, node, seat, game.hands(other(seat)).second, values, false, best_response, 0,
                    eval_scratch_, keep);
    // A copy is needed because `ev_values_` is overwritten by the next call, including a
    // best-response one.
    if (keeping) root_values_[static_cast<std::size_t>(s)] = values;
    // The seat's own weights enter only here, as the walk carries just the opponent's reach.
    // Values 2 and -1 with weights 1 and 0.5 give 2 - 0.5 = 1.5. The sum is not divided by the
    // total weight.
    double acc = 0.0;
    const std::size_t n = std::min(values.size(), weights.size());
    for (std::size_t h = 0; h < n; ++h) acc += static_cast<double>(values[h]) * static_cast<double>(weights[h]);
    ev[s] = static_cast<float>(acc);
  }
  return ev;
}

std::array<float, 2> DiscountedCfr::current_ev(Game& game) {
  ProfileScope profile(ProfileSlot::CurrentEv);
  // Starting at the root without best response, this also refreshes the root values and kept rows
  // that `cfvalues_at_with_reach` answers from.
  return ev_pair(game, 0, false);
}

std::array<float, 2> DiscountedCfr::current_ev_at(Game& game, std::uint64_t node) {
  return ev_pair(game, node, false);
}

std::vector<float> DiscountedCfr::cfvalues_at(Game& game, std::uint64_t node, Seat seat) const {
  return cfvalues_at_with_reach(game, node, seat, game.hands(other(seat)).second);
}

// Tries the cheapest source first: the saved root values, then a kept child row, and only then a
// fresh walk.
std::vector<float> DiscountedCfr::cfvalues_at_with_reach(Game& game, std::uint64_t node, Seat seat,
                                                         std::span<const float> reach) const {
  const std::size_t hands = game.hands(seat).first.size();
  // A reach of another length, or a node the states do not cover, has no answer.
  if (hands == 0 || reach.size() != game.hands(other(seat)).first.size() || node >= game.node_count() ||
      state_slot_.size() != game.node_count()) {
    return {};
  }
  const auto& weights = game.hands(other(seat)).second;
  const std::vector<float>& root_values = root_values_[static_cast<std::size_t>(seat_index(seat))];
  // Saved values hold only for the reach they were computed with, hence the bitwise comparison. A
  // mismatch costs no more than a new walk.
  if (node == 0 && root_values.size() == hands && weights.size() == reach.size() &&
      std::memcmp(weights.data(), reach.data(), reach.size_bytes()) == 0) {
    return root_values;
  }
  for (const KeptChildRows& kept : kept_child_rows_) {
    if (kept.seat != seat) continue;
    const PlanNode& parent = game.node(kept.node);
    for (std::size_t a = 0; a < parent.actions.size() && a < parent.children.size(); ++a) {
      // Kept entries are filed under the parent, so the queried node is looked up among its
      // children; the second test keeps the slice within the stored rows.
      if (parent.children[a] != node || (a + 1) * hands > kept.rows.size()) continue;
      // Leaves this entry only; the search goes on with the next one.
      if (kept.reach.size() != reach.size() ||
          std::memcmp(kept.reach.data(), reach.data(), reach.size_bytes()) != 0)
        break;
      // Row `a` alone is copied out: with 3 hands and a = 1, entries 3 to 5.
      return std::vector<float>(kept.rows.begin() + a * hands, kept.rows.begin() + (a + 1) * hands);
    }
  }
  // The walk uses a stack of its own instead of `eval_scratch_`, and with `store_values` false it
  // writes no values into the game.
  std::vector<float> values(hands, 0.0f);
  auto stack = std::make_unique<ScratchStack>();
  value_recursive(game, node, seat, reach, values, false, false, 0, *stack);
  return values;
}

}  // namespace pellion
