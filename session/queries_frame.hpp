#pragma once
// What the node queries share beyond their public records: taking the published pair and
// checking the node, plus small numeric helpers. Internal to session/queries_*.cpp.

#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "session/queries.hpp"
#include "session/solve_session.hpp"
#include "solver_engine/cards.hpp"
#include "solver_engine/discounted_cfr.hpp"
#include "solver_engine/game.hpp"

namespace pellion_app {

// A seat's counterfactual values at a node against the other seat's reach there (seat_reach
// along the node's path), with that reach.
struct SeatValues {
  std::vector<float> opponent_reach;
  std::vector<float> values;
};

// What the queries keep per published Game: its parent table, built once, and the seat values
// asked for most recently. Opening a node asks for the same values several times (action stats
// and combos share the children's values, both distributions and the node EV the node's), and
// each costs a walk of the node's whole subtree. Only one Game is kept: the one asked about last.
class GameQueryCache {
 public:
  explicit GameQueryCache(const std::shared_ptr<pellion::Game>& game) : game_(game) {}
  // Built on first use: queries without a path never pay for it.
  const ParentTable& parents() const;

  // Values belong to the solver that produced them (matched by ownership, not address).
  std::shared_ptr<const SeatValues> find(const std::shared_ptr<pellion::DiscountedCfr>& solver, std::uint64_t node,
                                         int seat);
  void store(const std::shared_ptr<pellion::DiscountedCfr>& solver, std::uint64_t node, int seat,
             std::shared_ptr<const SeatValues> values);

 private:
  struct Entry {
    std::weak_ptr<pellion::DiscountedCfr> solver;
    std::uint64_t node;
    int seat;
    std::uint64_t last_use;
    std::shared_ptr<const SeatValues> values;
  };
  static constexpr std::size_t kMaxEntries = 64;

  const std::weak_ptr<const pellion::Game> game_;
  mutable std::once_flag parents_built_;
  mutable ParentTable parents_;
  std::mutex mutex_;  // guards entries_ and tick_
  std::vector<Entry> entries_;
  std::uint64_t tick_ = 0;
};

// The cache of a published Game, replacing the one of any other Game.
std::shared_ptr<GameQueryCache> query_cache_of(const std::shared_ptr<pellion::Game>& game);

// The copies a query works on, and the node it is about.
struct QueryFrame {
  std::shared_ptr<pellion::Game> game;
  std::shared_ptr<pellion::DiscountedCfr> solver;  // null only for Game-only queries
  std::uint64_t node = 0;
  std::shared_ptr<GameQueryCache> cache;

  // Empty without a Game (or a solver when needed) or for a node index past the tree.
  static std::optional<QueryFrame> open(const PublishedSolve& solve, std::uint64_t node, bool needs_solver);
  // Also empty unless the node is a decision with at least one action.
  static std::optional<QueryFrame> open_decision(const PublishedSolve& solve, std::uint64_t node);

  const pellion::PlanNode& plan_node() const { return game->node(node); }
  const pellion::CardContext& cards() const { return game->cards(); }
  std::optional<std::vector<PathEntry>> path() const;
  // SeatValues of `seat` at node `at` (any node of the frame's Game); null when its path breaks,
  // a reach is empty or the solver's vector has an unexpected size. Needs the solver.
  std::shared_ptr<const SeatValues> seat_values(std::uint64_t at, int seat) const;
  // seat_values of `seat` at each child of the frame's node, in action order; empty when one of
  // them is missing. The opponent's reach at each child is its reach here: the step between is
  // this seat's.
  std::optional<std::vector<std::shared_ptr<const SeatValues>>> child_seat_values(int seat) const;
};

// seat_hand_evs from values already computed.
std::vector<double> hand_evs_of(const pellion::Game& game, std::uint64_t node, int seat,
                                std::span<const float> opponent_reach, std::span<const float> values);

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
