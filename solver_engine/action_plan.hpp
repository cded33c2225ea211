#pragma once
// The betting tree of one heads-up postflop spot, built completely before solving: every decision
// of both players, every dealt turn and river card and every end of the hand, as one flat vector
// of nodes addressed by index. Node 0 is the root; numbering is depth-first pre-order, so a
// subtree occupies consecutive indices and every child index is greater than its parent's. Node
// locks, per-node caches and project files are keyed by these indices, so the numbering is the
// same for every build of the same rules, parallel or not.
//
// Chip amounts are 32-bit integers in hundredths of a chip.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "solver_engine/cancel.hpp"
#include "solver_engine/bet_grammar.hpp"
#include "solver_engine/card_context.hpp"
#include "solver_engine/cards.hpp"

namespace pellion {

// Sizes of one street.
struct StreetRules {
  BetChoiceSet oop;
  BetChoiceSet ip;
  // When present (even empty) OOP's first bet of a street into the previous street's aggressor,
  // and OOP's root decision, use it instead of oop.bets.
  std::optional<DonkChoiceSet> donk;
};

struct TreeRules {
  // Street of the root decision. When it disagrees with the number of board cards, the board
  // wins: the tree starts on the street after the last dealt card.
  BoardStreet root_street = BoardStreet::Flop;
  std::int32_t starting_pot = 0;      // pot before the first action of the root street
  std::int32_t effective_stack = 0;   // each seat's stack behind at the root
  double rake_rate = 0.0;             // fraction of the pot (terminal payoffs)
  double rake_cap = 0.0;              // chip units (terminal payoffs)
  StreetRules flop;
  StreetRules turn;
  StreetRules river;
  // By seat (OOP, IP): > 0 offers an extra all-in when it is at most this fraction of the pot
  // after calling; 0 = off.
  std::array<double, 2> add_all_in_threshold{0.0, 0.0};
  // Turns a bet or raise into all-in when the stack left behind is small against the pot; 0 =
  // only sizes equal to the all-in.
  double force_all_in_threshold = 0.0;
  // Merges sizes close as pot fractions; 0 = only equal sizes merge.
  double merge_threshold = 0.0;
  // Tournament model only: the seats' actual stacks, payouts per place, other players' stacks.
  std::int32_t oop_stack = 0;
  std::int32_t ip_stack = 0;
  bool icm = false;
  std::vector<std::int32_t> icm_payouts;
  std::vector<std::int32_t> icm_other_stacks;
};

// Payoffs are prize-equity changes in the payouts' unit, not chips: the tournament model with
// payouts to share.
inline bool tournament_mode(const TreeRules& rules) { return rules.icm && !rules.icm_payouts.empty(); }

// The rules with root_street set to the street after the board's last dealt card.
TreeRules normalized_tree_rules(TreeRules rules, const BoardConfig& board);

// The enumerator names are also the texts of the tree dumps.
enum class ActionKind : std::uint8_t { None = 0, Fold = 1, Check = 2, Call = 3, Bet = 4, Raise = 5, AllIn = 6, Chance = 7 };

enum class PlanNodeKind : std::uint8_t { Player = 0, Chance = 1, Terminal = 2 };

struct PlanAction {
  ActionKind kind = ActionKind::None;
  // Fold, Check: 0. Call: chips put in. Bet, Raise, AllIn: the street total bet or raised to.
  // Chance: the dealt card code.
  std::int32_t amount = 0;

  friend bool operator==(const PlanAction&, const PlanAction&) = default;
};

// One tree node: 72 bytes plus 16 bytes per action on the heap (one PlanAction and one child
// index). The per-path build state lives in ActionPlan::BuildContext, not here.
struct PlanNode {
  PlanNodeKind kind = PlanNodeKind::Player;
  // Player: the seat to act. Fold terminal: the seat that folded. Otherwise OOP.
  Seat seat = Seat::OOP;
  // Player: its street. Chance: the street being dealt. Terminal: the street it ends on; for a
  // run-out terminal the next street to be dealt.
  BoardStreet street = BoardStreet::Flop;
  // 1 on a terminal reached by an all-in before the river whose board is still to be dealt
  // (its children deal it), else 0.
  std::uint8_t runout = 0;
  // Chips each seat has matched beyond the starting pot (the smaller contribution).
  std::int32_t amount = 0;
  std::vector<PlanAction> actions;
  // Node index of each action's child, parallel to `actions`.
  std::vector<std::uint64_t> children;
  std::int32_t pot = 0;                       // starting pot + everything both seats put in
  std::array<std::int32_t, 2> invested{0, 0};  // by seat, beyond the starting pot
  ActionKind last_action = ActionKind::None;  // kept across a deal
  Seat last_actor = Seat::OOP;
  Card turn = kNoCard;   // dealt on the path to this node, kNoCard = not yet
  Card river = kNoCard;

  friend bool operator==(const PlanNode&, const PlanNode&) = default;
};

class ActionPlan {
 public:
  // State carried down one path of the build; never stored in the tree.
  struct BuildContext {
    ActionKind previous = ActionKind::None;  // step that led here: action, Chance after a deal
    std::int32_t street_bets = 0;            // bets and raises made on the current street
    std::uint8_t all_in = 0;                 // an all-in was made (or called into a run-out)
    std::uint8_t ip_aggressor = 0;           // previous street ended with OOP calling IP
    std::array<std::int32_t, 2> stacks{0, 0};    // chips behind, by seat
    std::int32_t street_bet = 0;                 // street total of the last bet or raise, 0 = none
    std::array<std::int32_t, 2> invested{0, 0};  // beyond the starting pot, by seat
    std::int32_t pot = 0;
    Seat last_actor = Seat::OOP;
    ActionKind last_action = ActionKind::None;
    std::uint64_t dead_cards = 0;  // board cards dealt on this path, bit n = card code n
    Card turn = kNoCard;
    Card river = kNoCard;
  };

  // One child of a node: the parent's action, the child's build state, the child node (with
  // empty action and child lists).
  struct ChildRecord {
    PlanAction action;
    BuildContext context;
    PlanNode node;
  };

  // Size lists that would exceed these stop the build instead of exhausting memory (20 M nodes
  // are about 3 GB of tree alone) or the thread stacks of the recursive build and traversals
  // (tiny additive raises make one line as deep as the stack is long).
  static constexpr std::size_t kMaxNodes = 20'000'000;
  static constexpr std::size_t kMaxDepth = 1'000;

  // Builds the whole tree. The card context supplies the board, the deck and the suit-isomorphic
  // cards not to deal; it must outlive the plan. Throws std::logic_error "Unknown street",
  // std::length_error when the tree has more than max_nodes nodes or kMaxDepth levels,
  // std::out_of_range when pot and stacks leave the 32-bit chip range, Cancelled once `cancel` is
  // raised.
  ActionPlan(TreeRules rules, const CardContext& cards, std::size_t max_nodes = kMaxNodes,
             const CancelFlag* cancel = nullptr);
  // Without a card context: every card of the 52 is dealt, none is skipped (tests, tools).
  ActionPlan(TreeRules rules, const BoardConfig& board, std::size_t max_nodes = kMaxNodes);

  ActionPlan(const ActionPlan&) = delete;
  ActionPlan& operator=(const ActionPlan&) = delete;

  const std::vector<PlanNode>& nodes() const { return nodes_; }
  std::size_t node_count() const { return nodes_.size(); }
  const PlanNode& node(std::size_t index) const { return nodes_[index]; }
  const TreeRules& rules() const { return rules_; }
  const BoardConfig& board() const { return board_; }
  std::size_t max_workers() const { return max_workers_; }
  std::size_t parallel_depth() const { return parallel_depth_; }

  // Heap bytes of the tree: node vector capacity × sizeof(PlanNode) plus every node's action
  // and child list capacities.
  std::size_t approx_memory_bytes() const;

  // Throws std::logic_error "Unknown street" for a value other than flop, turn, river.
  const StreetRules& street_rules(BoardStreet street) const;
  // Round half away from zero.
  static std::int64_t round_amount(double value);

  std::vector<ChildRecord> enumerate_children(const PlanNode& node, const BuildContext& context) const;
  std::vector<ChildRecord> enumerate_player_children(const PlanNode& node, const BuildContext& context) const;
  std::vector<ChildRecord> enumerate_chance_children(const PlanNode& node, const BuildContext& context) const;
  std::vector<ChildRecord> enumerate_terminal_chance_children(const PlanNode& node,
                                                              const BuildContext& context) const;
  // Cards that may be dealt for the street: the board's card when it fixes one (empty when
  // already dead), else every live deck card, ascending.
  std::vector<Card> available_cards(const BuildContext& context, bool dealing_turn) const;
  std::vector<PlanAction> terminal_chance_actions(const BuildContext& context, bool dealing_turn) const;

 private:
  ActionPlan(TreeRules rules, const BoardConfig& board, const CardContext* cards, std::size_t max_nodes,
             const CancelFlag* cancel);
  // Cards dealt for the street: available_cards minus the suit-isomorphic ones.
  std::vector<Card> dealt_cards(const BuildContext& context, bool dealing_turn) const;
  // One child per dealt card, of `child_kind`: a player node below a chance node, a terminal
  // below an all-in terminal that runs the board out.
  std::vector<ChildRecord> deal_children(const PlanNode& node, const BuildContext& context,
                                         PlanNodeKind child_kind) const;
  // The subtree of `root` in pre-order, indices relative to root (0).
  std::vector<PlanNode> build_subtree(PlanNode root, const BuildContext& context, std::size_t depth);
  // Number of nodes below `node`; enforces the node and depth limits.
  std::size_t count_descendants(const PlanNode& node, const BuildContext& context, std::size_t depth);
  // Appends the subtree below out[index] in pre-order.
  void fill_sequential(std::vector<PlanNode>& out, std::size_t index, const BuildContext& context);
  void count_nodes(std::size_t added);

  TreeRules rules_;
  BoardConfig board_;
  const CardContext* cards_ = nullptr;  // not owned; null = full deck, no skipping
  std::vector<PlanNode> nodes_;
  std::size_t max_workers_ = 1;
  std::size_t parallel_depth_ = 0;
  // Subtree tasks running, the building thread included; bounds the parallel build.
  std::atomic<std::size_t> active_workers_{1};
  std::atomic<std::size_t> built_nodes_{0};
  std::size_t max_nodes_ = kMaxNodes;
  const CancelFlag* cancel_ = nullptr;
};

}  // namespace pellion
