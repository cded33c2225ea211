#pragma once
// What the node queries share beyond their public records: taking the published pair and
// checking the node, plus small numeric helpers. Internal to session/queries_*.cpp.

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "session/queries.hpp"
#include "session/solve_session.hpp"
#include "solver_engine/cards.hpp"
#include "solver_engine/discounted_cfr.hpp"
#include "solver_engine/game.hpp"

namespace pellion_app {

// The copies a query works on, and the node it is about.
struct QueryFrame {
  std::shared_ptr<pellion::Game> game;
  std::shared_ptr<pellion::DiscountedCfr> solver;  // null only for Game-only queries
  std::uint64_t node = 0;

  // Empty without a Game (or a solver when needed) or for a node index past the tree.
  static std::optional<QueryFrame> open(const PublishedSolve& solve, std::uint64_t node, bool needs_solver);
  // Also empty unless the node is a decision with at least one action.
  static std::optional<QueryFrame> open_decision(const PublishedSolve& solve, std::uint64_t node);

  const pellion::PlanNode& plan_node() const { return game->node(node); }
  const pellion::CardContext& cards() const { return game->cards(); }
  std::optional<std::vector<PathEntry>> path() const;
};

template <class T>
inline bool is_positive_finite(T x) {
  return x > T(0) && std::isfinite(x);
}

inline double finite_or_zero(double x) { return std::isfinite(x) ? x : 0.0; }

inline bool blocked(pellion::Pocket pocket, std::uint64_t dead_mask) {
  return ((pellion::card_bit(pocket.first) | pellion::card_bit(pocket.second)) & dead_mask) != 0;
}

// The pot a bet or raise is sized against: the node's, or the starting pot at a node without one.
inline std::int32_t sizing_pot(const pellion::Game& game, const pellion::PlanNode& node) {
  return node.pot >= 1 ? node.pot : game.rules().starting_pot;
}

}  // namespace pellion_app
