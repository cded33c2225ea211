#pragma once
// Per-node result queries over a published solve: the hand-matrix strategy, action statistics,
// per-pocket strategies and EVs, hand categories (buckets) and EV and equity distributions.
//
// Each query is a function of a PublishedSolve (the Game and solver pair copied from the session
// under its mutex) and a node index, and SolveSession exposes it as a const member of the same
// name. An unanswerable question (no solve, node index past the tree, wrong node kind, mismatched
// hand lists or solver vectors, a broken node path) gives an empty optional, never a partial
// record. Queries only read the Game and the solver, so any number may run at once on any thread.
//
// Units: EVs are hundredths of a chip; in tournament mode they are hundredths of the payouts'
// unit (the change in prize equity), with no chip amount in them. Probabilities, frequencies and
// equities are fractions in [0, 1].
//
// A pocket holding a card dealt on the path to the node (its turn or river) cannot exist there:
// every query leaves it out, also from the matrix cells, whose weights are otherwise the
// root-level weights.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "solver_engine/cards.hpp"

namespace pellion {
class Game;
class DiscountedCfr;
class CardContext;
struct PlanNode;
}  // namespace pellion

namespace pellion_app {

struct PublishedSolve;

// The 13 x 13 strategy of the player to act, cells in canonical_hand_labels_169 order.
struct HandMatrixStrategy {
  std::vector<std::string> labels;                 // 169 hand labels
  std::vector<float> weights;                      // 169: sum of the raw joint weights of the cell's pockets
  std::vector<std::string> dominant_action_types;  // 169: type text of the most probable action, "" when empty
  std::vector<std::string> action_names;           // A display names, in action order
  std::vector<float> action_probs;                 // 169 x A, cell-major: entry c*A + a
};

// An action taken by at most this many weighted combos is taken by no hand: what the average
// strategy keeps of it is the residue of early iterations (a probability of 1e-9 here and there),
// and an EV or equity of that residue describes no range anyone plays. The action bar writes such
// combos as 0.
inline constexpr double kNoHandCombos = 1e-6;

// One entry per action of the node, in action order.
struct ActionStats {
  std::vector<std::string> names;
  std::vector<std::string> action_types;
  // The acting seat's hands weigh in with their reach at the node (seat_reach): a hand that
  // never gets here counts for nothing.
  std::vector<float> frequency;  // share of the reach that takes the action
  std::vector<double> combos;    // sum of reach x probability of the action
  // Of those weighted pockets against the opponent's reach. NaN for an action no hand takes (at
  // most kNoHandCombos) and for an equity that cannot be measured.
  std::vector<double> equity;
  std::vector<double> ev;
};

struct HandComboRow {
  std::string c1;  // card text of the pocket's first (lower) card
  std::string c2;
  double weight = 0.0;               // the pocket's weight at the node (meaning per query)
  double ev = 0.0;                   // hundredths of a chip
  std::vector<double> action_evs;    // per action, hundredths of a chip
  std::vector<std::string> buckets;  // hand feature tags, sorted
  std::vector<float> action_probs;   // per action, summing to 1
};

// Both seats by the 169 classes; NaN marks a class without reach (or without an estimate).
struct HandDistributions169 {
  std::vector<std::string> labels;
  std::vector<double> ev_oop;  // reach-weighted mean EV of the class's pockets
  std::vector<double> ev_ip;
  std::vector<double> equity_oop;  // sampled against IP's reach
  std::vector<double> equity_ip;
};

struct HandBucketRow {
  std::string name;                 // one of hand_bucket_names()
  double combos = 0.0;              // reach at the node of the pockets credited to the bucket
  std::vector<float> action_probs;  // reach-weighted average strategy, normalised to sum 1
};

// The 21 bucket names in result order.
const std::array<std::string_view, 21>& hand_bucket_names();

// The live pockets of one seat (reach at the node > 0), in hand-index order.
struct SeatComboDistribution {
  std::vector<std::string> hands;  // pocket text, lower card first ("KdAh")
  std::vector<double> evs;         // hundredths of a chip
  std::vector<double> equities;    // sampled; NaN when never scored
};

struct ComboDistributions {
  SeatComboDistribution oop;
  SeatComboDistribution ip;
};

std::optional<HandMatrixStrategy> hand_matrix_strategy(const PublishedSolve& solve, std::uint64_t node);
std::optional<ActionStats> action_stats(const PublishedSolve& solve, std::uint64_t node);
// EV of each action for one pocket of the acting seat (cards in either order); empty when `seat`
// is not the node's acting seat, a text is shorter than two characters, the cards are equal, or
// the pocket is not in the seat's range or holds a card dealt on the path. A text whose first two
// characters are no card throws the std::invalid_argument of parse_card.
std::optional<std::vector<double>> pocket_action_evs(const PublishedSolve& solve, std::uint64_t node,
                                                     pellion::Seat seat, std::string_view card1,
                                                     std::string_view card2);
// Rows of the acting seat's range pockets, highest EV first (equal EVs keep hand-index order).
// Weight: range weight x the seat's own reach along the path.
std::optional<std::vector<HandComboRow>> hand_combo_strategy(const PublishedSolve& solve, std::uint64_t node);
// The seat's range pockets that can exist at the node (c1, c2, range weight); needs the Game only.
std::optional<std::vector<HandComboRow>> seat_hand_combos(const PublishedSolve& solve, std::uint64_t node,
                                                          pellion::Seat seat);
// The seat's reach-weighted EV at the node, against the opponent's reach.
std::optional<double> node_ev(const PublishedSolve& solve, std::uint64_t node, pellion::Seat seat);
std::optional<HandDistributions169> hand_distributions_169(const PublishedSolve& solve, std::uint64_t node);
std::optional<std::vector<HandBucketRow>> hand_bucket_strategy(const PublishedSolve& solve, std::uint64_t node);
// Samples millions of showdowns: meant for a worker thread.
std::optional<ComboDistributions> combo_distributions(const PublishedSolve& solve, std::uint64_t node);

// ---- The query frame: steps several queries share. ----

// One step of a path from the root: the node and the position of the child taken to reach it
// (the root's entry has position 0).
struct PathEntry {
  std::uint64_t node = 0;
  std::uint32_t child_position = 0;
};

// Parent of every node (first parent in index order wins); built once per published Game.
struct ParentTable {
  static constexpr std::uint64_t kUnset = ~std::uint64_t{0};
  std::vector<PathEntry> parent;  // parent[i].node = parent index (kUnset when none)

  static ParentTable build(const pellion::Game& game);
  // Root first; empty when the path breaks (an unset or out-of-range parent).
  std::optional<std::vector<PathEntry>> path_to(std::uint64_t node) const;
};
// The table of a published Game, cached while that Game is the most recently asked one.
std::shared_ptr<const ParentTable> parent_table_of(const std::shared_ptr<pellion::Game>& game);
// Forgets what the queries keep between calls (the parent table and recent seat values), so the
// next query computes from scratch; for benchmarks and tests. Answers never change by it.
void drop_query_caches();

// Board cards plus the turn and river dealt on the path to the node.
std::uint64_t node_dead_mask(const pellion::CardContext& cards, const pellion::PlanNode& node);

// Reach of a seat's hands at the node: its range weight (0 when not positive and finite or
// blocked by `dead_mask`), times its own average-strategy probability at each of its decisions
// on the path. Empty when the seat's lists are empty or mismatched.
std::vector<float> seat_reach(const pellion::Game& game, const pellion::DiscountedCfr& solver,
                              std::span<const PathEntry> path, int seat, std::uint64_t dead_mask);

// Each action's frequency at a decision node from its reach sums (pellion::action_reach_sums with
// the acting seat's reach): its share of their total, 1 / A each when no hand reaches the node.
std::vector<float> frequencies_from_reach_sums(std::span<const double> sums);

// Per own pocket: the opponent weight on pockets that share no card with it (the same pocket in
// the opponent's list is subtracted twice by the card sums and added back once).
std::vector<double> unblocked_weights(const pellion::CardContext& cards, int seat,
                                      std::span<const float> opponent_weights);

// A pocket's EV in hundredths of a chip from its counterfactual value (per dealt pair):
// rescaled to the pocket's unblocked opponent weight, plus half_pot.
double hand_ev(double cfvalue, double num_combinations, double unblocked, double half_pot);
// Half the pot the node's matched amount makes, which turns a chip value measured against each
// seat owning half the pot into the chips the seat ends with beyond its stack at the node. 0 in
// tournament mode, whose values are the change in prize equity since the spot's start (payout
// units), with no chip amount added.
double half_pot_of(const pellion::Game& game, const pellion::PlanNode& node);

// Per pocket of `seat`: hand_ev of its counterfactual value at the node against
// `opponent_reach` (non-finite as 0). Empty when it cannot be computed.
std::vector<double> seat_hand_evs(pellion::Game& game, const pellion::DiscountedCfr& solver, std::uint64_t node,
                                  int seat, std::span<const float> opponent_reach);

}  // namespace pellion_app
