#pragma once
// The unit one solve works on: the rules, the card context, the betting tree built from them,
// the node locks the session installs before solving and the optional per-node store of
// counterfactual values.
//
// The tree is read through nodes() / node(i); the Game keeps no second copy of it. The store of
// counterfactual values holds records only for the nodes values were stored for; a solve stores
// none, so it costs nothing per node.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "solver_engine/action_plan.hpp"
#include "solver_engine/card_context.hpp"
#include "solver_engine/cards.hpp"
#include "solver_engine/isomorphism.hpp"

namespace pellion {

class Game {
 public:
  // Counterfactual values of one node, per seat (OOP, IP).
  struct NodeRecord {
    std::array<std::vector<float>, 2> cfvalues_;           // plain values, one per hand
    std::array<std::vector<std::int16_t>, 2> cfvalues_q_;  // encoded values (scale / 32767 steps)
    std::array<float, 2> cfscale_{1.0f, 1.0f};
    // Values held only in encoded form; cfvalues() decodes them on first read.
    std::array<bool, 2> cfencoded_{false, false};
  };

  // Builds the tree (exceptions of the build pass through). The card context is moved in and
  // owned; the plan points into it, so a Game can be neither copied nor moved. A raised `cancel`
  // abandons the build (Cancelled).
  Game(TreeRules rules, CardContext cards, const CancelFlag* cancel = nullptr);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  const TreeRules& rules() const { return rules_; }
  const CardContext& cards() const { return cards_; }
  const ActionPlan& plan() const { return plan_; }
  const std::vector<PlanNode>& nodes() const { return plan_.nodes(); }
  const PlanNode& node(std::size_t index) const { return plan_.node(index); }
  std::size_t node_count() const { return plan_.node_count(); }

  // The seat's hand list and weights (hand-index order); any non-zero seat is IP.
  std::pair<const std::vector<Pocket>&, const std::vector<float>&> hands(Seat seat) const;

  // Strategy action-major (a·H + h for the acting seat's H hands), −1 for a free entry. Stored
  // as given, replacing an earlier lock of the node.
  void lock_node(std::size_t node, std::vector<float> strategy);
  // Null when the node has no lock.
  const std::vector<float>* locked_strategy(std::size_t node) const;
  const std::unordered_map<std::uint64_t, std::vector<float>>& locks() const { return locks_; }

  // node < node_count(). Encoded when compression is on.
  void store_cfvalues(std::size_t node, Seat seat, const std::vector<float>& values);
  // Decodes on first read of encoded values, so two first reads of one (node, seat) must not
  // overlap. Empty for a node index past the tree or a node without stored values.
  const std::vector<float>& cfvalues(std::size_t node, Seat seat) const;
  bool has_cfvalues(std::size_t node, Seat seat) const;

  // scale = the largest |v| (1 when all below 1e-9); entries round(v / scale × 32767), halves
  // away from zero; NaN encodes as 0.
  static float encode_cfvalues(const std::vector<float>& values, std::vector<std::int16_t>& out);
  static void decode_cfvalues(std::vector<float>& out, const std::vector<std::int16_t>& in, float scale);

  // Suit-isomorphism tables of a chance node (or run-out terminal), chosen by the cards already
  // dealt on its path: no turn yet -> the turn deal, a turn but no river -> the river deal after
  // that turn, else none (the empty lists). k indexes isomorphic_cards(node).
  const std::vector<std::uint8_t>& isomorphic_chances(const PlanNode& node) const;
  const SuitSwapLists& isomorphic_swap(const PlanNode& node, std::size_t k) const;
  const std::vector<Card>& isomorphic_cards(const PlanNode& node) const;

  bool compress() const { return compress_; }
  void set_compress(bool compress) { compress_ = compress; }

  // Diagnostics (tree_dump.cpp); nothing in the system calls them.
  void debug_print_root_summary() const;
  void debug_print_flop_line(std::size_t node) const;
  void debug_print_turn_root_after_bet_call() const;
  void debug_dump_tree_signature(const char* path) const;

  // Declaration order matters: the plan is built from rules_ and reads cards_.
  const TreeRules rules_;
  const CardContext cards_;
  const ActionPlan plan_;
  // Store cfvalues int16-encoded; set by the solver when a run starts.
  bool compress_ = false;

 private:
  NodeRecord& record_for(std::size_t node);

  // Null when the node has no record. Records are never removed, so a reference stays valid.
  NodeRecord* find_record(std::size_t node) const;

  // Keyed by node index; records_mutex_ guards the map (value traversals on several threads
  // may store at once), not the records.
  mutable std::mutex records_mutex_;
  std::unordered_map<std::size_t, std::unique_ptr<NodeRecord>> records_;
  std::unordered_map<std::uint64_t, std::vector<float>> locks_;
  const std::vector<std::uint8_t> empty_chances_;
  const SuitSwapLists empty_swaps_;
  const std::vector<Card> empty_cards_;
  const std::vector<float> empty_values_;
};

}  // namespace pellion
