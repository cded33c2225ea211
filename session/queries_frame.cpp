/*
 * Rebuilds what a node query needs from a published solve: the path from the root, each seat's
 * reach along it, counterfactual values, and per-pocket EVs derived from them. A query opens a
 * QueryFrame, which checks the node and fetches the Game's cache; seat_values then looks in that
 * cache and on a miss goes from parent table to path, to opponent reach, to a solver walk, and
 * stores the result. hand_evs_of turns such values into EVs by way of unblocked_weights and
 * half_pot_of. The process-wide slot with the latest Game's cache and the entries inside each
 * cache have separate mutexes, and neither is held during a solver walk.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "session/queries.hpp"
#include "session/queries_frame.hpp"
#include "solver_engine/discounted_cfr.hpp"
#include "solver_engine/game.hpp"

namespace pellion_app {

using pellion::Game;
using pellion::kNoCard;
using pellion::PlanNode;

// The frame shares ownership of the Game and solver, so both live until the query ends even if the
// caller's PublishedSolve is replaced meanwhile. Opening also makes this Game the cached one,
// which evicts the cache of any other.
std::optional<QueryFrame> QueryFrame::open(const PublishedSolve& solve, std::uint64_t node, bool needs_solver) {
  if (!solve.game || (needs_solver && !solve.solver)) return std::nullopt;
  if (node >= solve.game->node_count()) return std::nullopt;
  return QueryFrame{solve.game, solve.solver, node, query_cache_of(solve.game)};
}

std::optional<QueryFrame> QueryFrame::open_decision(const PublishedSolve& solve, std::uint64_t node) {
  auto frame = open(solve, node, true);
  if (!frame) return std::nullopt;
  const PlanNode& n = frame->plan_node();
  if (n.kind != pellion::PlanNodeKind::Player || n.actions.empty()) return std::nullopt;
  return frame;
}

std::optional<std::vector<PathEntry>> QueryFrame::path() const { return cache->parents().path_to(node); }

// Two threads that miss together both do the walk; store then keeps the first result, and each
// caller still returns its own.
std::shared_ptr<const SeatValues> QueryFrame::seat_values(std::uint64_t at, int seat) const {
  if (auto found = cache->find(solver, at, seat)) return found;
  const auto path_to = cache->parents().path_to(at);
  if (!path_to) return nullptr;
  const auto& cards = game->cards();
  const auto s = static_cast<std::size_t>(seat);
  auto result = std::make_shared<SeatValues>();
  // The dead cards are those of node `at`, which may differ from the frame's node, for example
  // when a child's values are asked for.
  result->opponent_reach = seat_reach(*game, *solver, *path_to, 1 - seat, node_dead_mask(cards, game->node(at)));
  if (result->opponent_reach.empty() || cards.hands_[s].empty()) return nullptr;
  result->values = solver->cfvalues_at_with_reach(*game, at, static_cast<pellion::Seat>(seat), result->opponent_reach);
  // Failures return before the store, so they are never cached and the next query tries again.
  if (result->values.size() != cards.hands_[s].size()) return nullptr;
  cache->store(solver, at, seat, result);
  return result;
}

std::optional<std::vector<std::shared_ptr<const SeatValues>>> QueryFrame::child_seat_values(int seat) const {
  const PlanNode& n = plan_node();
  const std::size_t hands = game->cards().hands_[static_cast<std::size_t>(seat)].size();
  // children[a] is taken as the node after actions[a], so there must be at least one child per
  // action; further children are ignored.
  if (n.children.size() < n.actions.size()) return std::nullopt;
  std::vector<std::shared_ptr<const SeatValues>> values(n.actions.size());
  for (std::size_t a = 0; a < values.size(); ++a) {
    values[a] = seat_values(n.children[a], seat);
    if (!values[a] || values[a]->values.size() != hands) return std::nullopt;
  }
  return values;
}

// Concurrent first callers wait until one of them has built the table; after that it never
// changes, so it is read without a lock. The reference is good only as long as the cache lives.
const ParentTable& GameQueryCache::parents() const {
  // Every caller holds the Game, so it is alive here.
  std::call_once(parents_built_, [this] {
    // The cache holds its Game weakly, because the static slot would otherwise keep a replaced
    // Game in memory.
    if (const auto game = game_.lock()) parents_ = ParentTable::build(*game);
  });
  return parents_;
}

namespace {
// Neither owner ordering before the other means both pointers share one control block. This also
// works on an expired weak pointer and needs no lock() call.
bool same_owner(const std::weak_ptr<pellion::DiscountedCfr>& a, const std::shared_ptr<pellion::DiscountedCfr>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}
}  // namespace

std::shared_ptr<const SeatValues> GameQueryCache::find(const std::shared_ptr<pellion::DiscountedCfr>& solver,
                                                       std::uint64_t node, int seat) {
  std::lock_guard lock(mutex_);
  for (Entry& e : entries_)
    if (e.node == node && e.seat == seat && same_owner(e.solver, solver)) {
      // A hit counts as a use, so entries still being asked for are the last to be evicted. The
      // returned pointer shares ownership and stays good after eviction.
      e.last_use = ++tick_;
      return e.values;
    }
  return nullptr;
}

void GameQueryCache::store(const std::shared_ptr<pellion::DiscountedCfr>& solver, std::uint64_t node, int seat,
                           std::shared_ptr<const SeatValues> values) {
  std::lock_guard lock(mutex_);
  for (const Entry& e : entries_)
    if (e.node == node && e.seat == seat && same_owner(e.solver, solver)) return;  // a concurrent query was first
  // Makes room before adding, so the list never exceeds kMaxEntries. The lowest tick is the least
  // recently used entry: of last uses 5, 9 and 7, the 5 goes.
  if (entries_.size() >= kMaxEntries) {
    const auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                         [](const Entry& a, const Entry& b) { return a.last_use < b.last_use; });
    entries_.erase(oldest);
  }
  entries_.push_back(Entry{solver, node, seat, ++tick_, std::move(values)});
}

// Inverts the child lists into one parent link per node. If node 0 has children {1, 4}, parent[4]
// becomes {0, 1}: reached from node 0 at child position 1. Nodes that no list names keep kUnset,
// and path_to reports them as having no path.
ParentTable ParentTable::build(const Game& game) {
  const std::size_t count = game.node_count();
  ParentTable table;
  table.parent.assign(count, PathEntry{kUnset, 0});
  if (count == 0) return table;
  // The root is its own parent. Being set, it can't be given another parent by a stray child link.
  table.parent[0] = PathEntry{0, 0};
  for (std::size_t i = 0; i < count; ++i) {
    const auto& children = game.node(i).children;
    for (std::size_t k = 0; k < children.size(); ++k) {
      const std::uint64_t child = children[k];
      // The first link found wins, and a child index past the tree is ignored.
      if (child < count && table.parent[child].node == kUnset)
        table.parent[child] = PathEntry{i, static_cast<std::uint32_t>(k)};
    }
  }
  return table;
}

// Climbs from the node to the root, then reverses, so the path runs from the root to the node with
// both included. If node 9 is child 0 of node 4, and node 4 is child 1 of the root, the path is
// {0,0}, {4,1}, {9,0}.
std::optional<std::vector<PathEntry>> ParentTable::path_to(std::uint64_t node) const {
  if (node >= parent.size() || parent[node].node == kUnset) return std::nullopt;
  std::vector<PathEntry> path;
  std::uint64_t current = node;
  // Every step moves to a distinct node on a sound tree; more steps than nodes means a cycle.
  for (std::size_t steps = 0; steps <= parent.size(); ++steps) {
    path.push_back(PathEntry{current, parent[current].child_position});
    if (current == 0) {
      std::reverse(path.begin(), path.end());
      return path;
    }
    const std::uint64_t up = parent[current].node;
    if (up == kUnset || up >= parent.size()) return std::nullopt;
    current = up;
  }
  return std::nullopt;
}

namespace {
// The one cached Game. The key is the Game's ownership, not its address, so a new Game at a
// recycled address never matches. The entry goes as soon as another Game is asked about.
struct CacheSlot {
  std::mutex mutex;
  std::weak_ptr<Game> owner;
  std::shared_ptr<GameQueryCache> cache;
};
CacheSlot& cache_slot() {
  static CacheSlot slot;
  return slot;
}
}  // namespace

std::shared_ptr<GameQueryCache> query_cache_of(const std::shared_ptr<Game>& game) {
  CacheSlot& slot = cache_slot();
  // Reads slot.owner, so it may be called only with slot.mutex held.
  const auto same_owner = [&] { return !slot.owner.owner_before(game) && !game.owner_before(slot.owner); };
  {
    std::lock_guard lock(slot.mutex);
    if (slot.cache && same_owner()) return slot.cache;
  }
  // Built outside the lock, so the slot must be checked again afterwards. The constructor only
  // stores a weak pointer, so a copy that loses the race costs little.
  auto built = std::make_shared<GameQueryCache>(game);
  std::lock_guard lock(slot.mutex);
  if (slot.cache && same_owner()) return slot.cache;  // built by a concurrent query meanwhile
  // Owner and cache change under one lock and must always match; otherwise a query could get the
  // parent table of another tree.
  slot.owner = game;
  slot.cache = built;
  return built;
}

void drop_query_caches() {
  CacheSlot& slot = cache_slot();
  // Declared before the lock so that it is destroyed after it: the cache's memory is freed once
  // the mutex is released. Queries that still hold the cache keep it alive.
  std::shared_ptr<GameQueryCache> dropped;
  std::lock_guard lock(slot.mutex);
  dropped.swap(slot.cache);
  slot.owner.reset();
}

std::shared_ptr<const ParentTable> parent_table_of(const std::shared_ptr<Game>& game) {
  auto cache = query_cache_of(game);
  // The aliasing constructor points at the table but shares ownership of the cache that contains
  // it, so the table can't vanish under the caller.
  return std::shared_ptr<const ParentTable>(cache, &cache->parents());
}

std::uint64_t node_dead_mask(const pellion::CardContext& cards, const PlanNode& node) {
  std::uint64_t mask = cards.board_mask_;
  if (node.turn != kNoCard) mask |= pellion::card_bit(node.turn);
  if (node.river != kNoCard) mask |= pellion::card_bit(node.river);
  return mask;
}

// A pocket's reach is its starting weight times the average-strategy probability of each action
// its own seat took on the path. Weight 0.8 with probabilities 0.5 and then 0.25 gives 0.1.
// Pockets that touch a dead card start at zero and stay there.
std::vector<float> seat_reach(const Game& game, const pellion::DiscountedCfr& solver, std::span<const PathEntry> path,
                              int seat, std::uint64_t dead_mask) {
  const auto& cards = game.cards();
  const auto& hands = cards.hands_[static_cast<std::size_t>(seat)];
  const auto& weights = cards.weights_[static_cast<std::size_t>(seat)];
  if (hands.empty() || weights.size() != hands.size()) return {};
  const std::size_t H = hands.size();
  std::vector<float> reach(H, 0.0f);
  for (std::size_t h = 0; h < H; ++h)
    if (is_positive_finite(weights[h]) && !blocked(hands[h], dead_mask)) reach[h] = weights[h];

  // The action taken at entry i is the child position of entry i + 1, so the loop stops before the
  // last node, where nothing has been chosen yet.
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const PlanNode& step = game.node(path[i].node);
    const std::size_t action = path[i + 1].child_position;
    if (step.kind != pellion::PlanNodeKind::Player || pellion::seat_index(step.seat) != seat ||
        action >= step.actions.size())
      continue;
    const std::vector<float> strategy = solver.average_strategy_flat_at(path[i].node);
    if (strategy.size() != step.actions.size() * H) continue;
    // The strategy is laid out action by action, H pockets each: with H = 3, action 2 starts at
    // index 6.
    const float* row = strategy.data() + action * H;
    for (std::size_t h = 0; h < H; ++h) reach[h] *= is_positive_finite(row[h]) ? row[h] : 0.0f;
  }
  return reach;
}

// With no reach at all, the actions share evenly instead of dividing by zero: sums {3, 1} give
// 0.75 and 0.25, while {0, 0} gives 0.5 each.
std::vector<float> frequencies_from_reach_sums(std::span<const double> sums) {
  double total = 0.0;
  for (const double x : sums) total += x;
  std::vector<float> frequencies(sums.size());
  for (std::size_t a = 0; a < sums.size(); ++a)
    frequencies[a] = total > 0.0 ? static_cast<float>(sums[a] / total) : 1.0f / static_cast<float>(sums.size());
  return frequencies;
}

// For each own pocket, the opponent weight that shares no card with it, found without comparing
// every pair. Subtracting the per-card sums of both cards removes the identical pocket twice, so
// it is added back once. Holding AhKh against AhKh at 1, AhQd at 0.5 and 7c7d at 2: total 3.5 + 1
// - 1.5 (Ah) - 1 (Kh) = 2, just the 7c7d.
std::vector<double> unblocked_weights(const pellion::CardContext& cards, int seat,
                                      std::span<const float> opponent_weights) {
  const auto s = static_cast<std::size_t>(seat);
  const auto& own = cards.hands_[s];
  const auto& opponent = cards.hands_[1 - s];
  const auto& same_hand = cards.same_hand_index_[s];
  double total = 0.0;
  std::array<double, pellion::kNumCards> by_card{};
  const std::size_t n = std::min(opponent.size(), opponent_weights.size());
  for (std::size_t j = 0; j < n; ++j) {
    const float w = opponent_weights[j];
    if (!is_positive_finite(w)) continue;
    total += w;
    by_card[opponent[j].first] += w;
    by_card[opponent[j].second] += w;
  }
  std::vector<double> unblocked(own.size(), 0.0);
  for (std::size_t h = 0; h < own.size(); ++h) {
    double same = 0.0;
    if (h < same_hand.size()) {
      const std::uint16_t j = same_hand[h];
      if (j != pellion::kNoHand && j < opponent_weights.size() && is_positive_finite(opponent_weights[j]))
        same = opponent_weights[j];
    }
    const double u = total + same - by_card[own[h].first] - by_card[own[h].second];
    // Rounding can leave a tiny negative where everything is blocked; zero tells hand_ev not to
    // divide by it.
    unblocked[h] = (u > 0.0 && std::isfinite(u)) ? u : 0.0;
  }
  return unblocked;
}

// Rescales the value to the opponent weight this hand can actually meet, then adds the half pot.
// With value 0.02, 1000 combinations, 10 unblocked and half pot 5: 0.02 * 100 + 5 = 7.
double hand_ev(double cfvalue, double num_combinations, double unblocked, double half_pot) {
  double v = cfvalue;
  if (num_combinations > 0.0 && unblocked > 0.0) v *= num_combinations / unblocked;
  if (half_pot > 0.0 && std::isfinite(half_pot) && std::isfinite(v)) v += half_pot;
  return v;
}

double half_pot_of(const Game& game, const PlanNode& node) {
  // Tournament values are prize-equity changes in the payouts' unit: a chip amount added to them
  // would mix two units.
  if (pellion::tournament_mode(game.rules())) return 0.0;
  // 64-bit: starting pot plus twice the matched amount can pass the 32-bit range at the clamps.
  const std::int64_t sum = std::int64_t{game.rules().starting_pot} + 2 * std::int64_t{node.amount};
  return static_cast<double>(sum) * 0.5;
}

// Walks the solver on each call without using the cache. The size checks come first, so a
// mismatched reach costs no walk.
std::vector<double> seat_hand_evs(Game& game, const pellion::DiscountedCfr& solver, std::uint64_t node, int seat,
                                  std::span<const float> opponent_reach) {
  const auto& cards = game.cards();
  const auto s = static_cast<std::size_t>(seat);
  const std::size_t H = cards.hands_[s].size();
  if (H == 0 || cards.hands_[1 - s].size() != opponent_reach.size()) return {};
  const std::vector<float> values =
      solver.cfvalues_at_with_reach(game, node, static_cast<pellion::Seat>(seat), opponent_reach);
  return hand_evs_of(game, node, seat, opponent_reach, values);
}

// values must have been computed against this same opponent_reach, since the rescaling divides by
// weights derived from it. A size mismatch returns an empty vector, and a non-finite EV becomes 0.
std::vector<double> hand_evs_of(const Game& game, std::uint64_t node, int seat, std::span<const float> opponent_reach,
                                std::span<const float> values) {
  const auto& cards = game.cards();
  const auto s = static_cast<std::size_t>(seat);
  const std::size_t H = cards.hands_[s].size();
  if (H == 0 || values.size() != H || cards.hands_[1 - s].size() != opponent_reach.size()) return {};
  const std::vector<double> unblocked = unblocked_weights(cards, seat, opponent_reach);
  const double half = half_pot_of(game, game.node(node));
  std::vector<double> evs(H);
  for (std::size_t h = 0; h < H; ++h)
    evs[h] = finite_or_zero(hand_ev(values[h], cards.num_combinations_, unblocked[h], half));
  return evs;
}

}  // namespace pellion_app
