// Average strategies read from the strategy sums, and the reach of every decision node.

#include <algorithm>
#include <atomic>
#include <cassert>

#include "solver_engine/cfr_kernels.hpp"
#include "solver_engine/discounted_cfr.hpp"
#include "solver_engine/game.hpp"

namespace pellion {

std::vector<float> DiscountedCfr::average_strategy_flat_at(std::uint64_t node) const {
  const NodeState* found = state_at(node);
  if (found == nullptr) return {};
  const NodeState& state = *found;
  const std::size_t actions = state.actions;
  const std::size_t hands = state.hands;
  if (!state.active || actions == 0 || hands == 0) return {};
  // Compressed sums are decoded into a local copy: the node keeps its 16-bit form, and
  // concurrent queries write nothing shared.
  std::vector<float> decoded;
  std::vector<float> result(actions * hands);
  cfr::average_strategy(read_strategy_sum(state, decoded), actions, hands, result.data());
  return result;
}

std::vector<float> DiscountedCfr::average_action_probabilities_at(std::uint64_t node) const {
  const std::vector<float> flat = average_strategy_flat_at(node);
  if (flat.empty()) return {};
  const NodeState& state = *state_at(node);
  const std::size_t actions = state.actions;
  const std::size_t hands = state.hands;
  // The plain mean over the seat's hand list: neither range weights nor reach weigh it. What
  // the results show is weighed by reach (all_action_reach_sums).
  std::vector<float> result(actions);
  for (std::size_t a = 0; a < actions; ++a) {
    double acc = 0.0;
    for (std::size_t h = 0; h < hands; ++h) acc += static_cast<double>(flat[a * hands + h]);
    result[a] = static_cast<float>(acc / static_cast<double>(hands));
  }
  return result;
}

void action_reach_sums(std::span<const float> strategy, std::span<const float> reach, std::span<double> out) {
  const std::size_t hands = reach.size();
  assert(strategy.size() == out.size() * hands && "the strategy must hold one row of hands per action");
  for (std::size_t a = 0; a < out.size(); ++a) {
    const float* row = strategy.data() + a * hands;
    double sum = 0.0;
    for (std::size_t h = 0; h < hands; ++h) sum += static_cast<double>(reach[h]) * static_cast<double>(row[h]);
    out[a] = sum;
  }
}

// The rows one depth of the reach walk works in; they only grow, so a walk soon stops allocating.
struct DiscountedCfr::ReachLevel {
  ScratchArray<float> strategy;     // the node's average strategy, A x H
  ScratchArray<float> child_reach;  // the acting seat's reach after each action, A x H
  std::array<ScratchArray<float>, 2> dealt;  // both seats' reach at a chance child
  std::vector<float> decoded;       // compressed strategy sums
  std::vector<double> sums;         // per action
};

// A chance node met above every other chance node, with both seats' reach there.
struct DiscountedCfr::DeferredChance {
  std::uint64_t node = 0;
  std::array<std::vector<float>, 2> reach;
};

namespace {

// reach with every hand that holds a card of `dead_mask` set to 0.
void drop_dealt(const std::vector<Pocket>& hands, std::span<const float> reach, std::uint64_t dead_mask,
                std::span<float> out) {
  for (std::size_t h = 0; h < hands.size(); ++h) {
    const std::uint64_t cards = card_bit(hands[h].first) | card_bit(hands[h].second);
    out[h] = (cards & dead_mask) != 0 ? 0.0f : reach[h];
  }
}

std::uint64_t dealt_mask(const PlanNode& node) {
  std::uint64_t mask = 0;
  if (node.turn != kNoCard) mask |= card_bit(node.turn);
  if (node.river != kNoCard) mask |= card_bit(node.river);
  return mask;
}

// Both seats' reach at a chance node's child `child`, written into `rows`.
std::array<std::span<const float>, 2> reach_at_dealt(const Game& game, std::uint64_t child,
                                                     std::array<std::span<const float>, 2> reach,
                                                     std::array<DiscountedCfr::ScratchArray<float>, 2>& rows) {
  const std::uint64_t dead = dealt_mask(game.node(child));
  std::array<std::span<const float>, 2> out;
  for (const Seat seat : {Seat::OOP, Seat::IP}) {
    const auto s = static_cast<std::size_t>(seat_index(seat));
    const std::span<float> row = rows[s].take(reach[s].size());
    drop_dealt(game.hands(seat).first, reach[s], dead, row);
    out[s] = row;
  }
  return out;
}

}  // namespace

void DiscountedCfr::reach_walk(const Game& game, std::uint64_t node, std::array<std::span<const float>, 2> reach,
                               std::size_t depth, std::deque<ReachLevel>& levels, const ActionReachSink& sink,
                               std::vector<DeferredChance>* deferred) const {
  const PlanNode& pn = game.node(node);
  // Below a terminal (an all-in's run-out) nobody decides any more.
  if (pn.kind == PlanNodeKind::Terminal || pn.children.empty()) return;
  if (levels.size() <= depth) levels.resize(depth + 1);
  ReachLevel& level = levels[depth];

  if (pn.kind == PlanNodeKind::Chance) {
    if (deferred != nullptr) {
      deferred->push_back({node, {std::vector<float>(reach[0].begin(), reach[0].end()),
                                  std::vector<float>(reach[1].begin(), reach[1].end())}});
      return;
    }
    for (const std::uint64_t child : pn.children)
      reach_walk(game, child, reach_at_dealt(game, child, reach, level.dealt), depth + 1, levels, sink, nullptr);
    return;
  }

  const auto s = static_cast<std::size_t>(seat_index(pn.seat));
  const std::size_t actions = pn.actions.size();
  const std::size_t hands = reach[s].size();
  const NodeState* state = state_at(node);
  if (state == nullptr || !state->active || state->actions != actions || state->hands != hands ||
      pn.children.size() < actions) {
    // Without a strategy of the expected shape the reach passes on unchanged.
    for (const std::uint64_t child : pn.children) reach_walk(game, child, reach, depth + 1, levels, sink, deferred);
    return;
  }
  const std::span<float> strategy = level.strategy.take(actions * hands);
  cfr::average_strategy(read_strategy_sum(*state, level.decoded), actions, hands, strategy.data());
  level.sums.resize(actions);
  action_reach_sums(strategy, reach[s], level.sums);
  sink(node, level.sums);
  const std::span<float> rows = level.child_reach.take(actions * hands);
  cfr::scale_rows(strategy.data(), reach[s].data(), actions, hands, rows.data());
  for (std::size_t a = 0; a < actions; ++a) {
    std::array<std::span<const float>, 2> child_reach = reach;
    child_reach[s] = rows.subspan(a * hands, hands);
    reach_walk(game, pn.children[a], child_reach, depth + 1, levels, sink, deferred);
  }
}

void DiscountedCfr::all_action_reach_sums(const Game& game, const ActionReachSink& sink) const {
  if (game.node_count() == 0 || state_slot_.size() != game.node_count()) return;
  const std::uint64_t root_dead = game.cards().board_mask_ | dealt_mask(game.node(0));
  std::array<std::vector<float>, 2> root_reach;
  for (const Seat seat : {Seat::OOP, Seat::IP}) {
    const auto& [hands, weights] = game.hands(seat);
    std::vector<float>& reach = root_reach[static_cast<std::size_t>(seat_index(seat))];
    reach.assign(hands.size(), 0.0f);
    for (std::size_t h = 0; h < hands.size() && h < weights.size(); ++h)
      if (weights[h] > 0.0f && std::isfinite(weights[h])) reach[h] = weights[h];
    drop_dealt(hands, reach, root_dead, reach);
  }

  // The street of the root is walked here; every subtree below its chance nodes is a task.
  std::vector<DeferredChance> chances;
  {
    std::deque<ReachLevel> levels;
    reach_walk(game, 0, {root_reach[0], root_reach[1]}, 0, levels, sink, &chances);
  }
  struct Task {
    std::uint32_t chance;  // index into chances
    std::uint32_t child;   // position among its children
  };
  std::vector<Task> tasks;
  for (std::size_t c = 0; c < chances.size(); ++c) {
    const std::size_t children = game.node(chances[c].node).children.size();
    for (std::size_t k = 0; k < children; ++k)
      tasks.push_back({static_cast<std::uint32_t>(c), static_cast<std::uint32_t>(k)});
  }
  // Subtrees differ widely in size (a check-check line against an all-in's), so the workers
  // take tasks one at a time instead of in fixed blocks.
  std::atomic<std::size_t> next{0};
  const auto run_tasks = [&](std::size_t, std::size_t) {
    std::deque<ReachLevel> levels(1);
    for (std::size_t t = next.fetch_add(1); t < tasks.size(); t = next.fetch_add(1)) {
      // An abandoned solve builds no results: each worker leaves at its next subtree.
      if (cancelled()) return;
      const DeferredChance& chance = chances[tasks[t].chance];
      const std::uint64_t child = game.node(chance.node).children[tasks[t].child];
      reach_walk(game, child, reach_at_dealt(game, child, {chance.reach[0], chance.reach[1]}, levels[0].dealt), 1,
                 levels, sink, nullptr);
    }
  };
  parallel_for(std::min<std::size_t>(threads_, tasks.size()), run_tasks);
}

}  // namespace pellion
