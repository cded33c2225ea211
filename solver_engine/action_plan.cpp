/*
 * Expands the betting and card-dealing tree of one board into a single flat vector of nodes in
 * pre-order, where a node refers to its children by index. The constructor checks the chip range,
 * seeds the root and its context, and hands both to build_subtree. Levels above parallel_depth_
 * may build children on other threads and splice the results; from that depth on, a counting pass
 * sizes the vector and a second pass fills it. Both passes go through enumerate_children, which
 * must give the same records for the same node and context. Building threads share the atomic
 * counters for nodes and active workers, and the cancel flag.
 */
#include "solver_engine/action_plan.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <future>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace pellion {

// A field that changes the size of PlanNode stops the build here until the estimate's per-node
// figure is changed with it.
static_assert(sizeof(PlanNode) == 72, "PlanNode layout is counted by the memory estimate");

namespace {

// std::stoi semantics (leading blanks and sign, trailing text ignored); nullopt when the text
// holds no integer or it is out of int range.
std::optional<int> env_int(const char* name) {
  const char* text = std::getenv(name);
  if (text == nullptr) return std::nullopt;
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The street after the last dealt board card.
BoardStreet board_street(const BoardConfig& board) {
  // The river is tested first because a board with a river card starts there whatever the turn
  // holds.
  if (board.river != kNoCard) return BoardStreet::River;
  if (board.turn != kNoCard) return BoardStreet::Turn;
  return BoardStreet::Flop;
}

// Releases a subtree task's worker slot, also when the task throws.
struct WorkerSlot {
  // The thread that launches the task has already added one to this counter, so the destructor
  // only takes it back.
  std::atomic<std::size_t>& active;
  ~WorkerSlot() { active.fetch_sub(1, std::memory_order_relaxed); }
};

}  // namespace

// Overrides whatever root_street the caller set, so the street always agrees with the cards on the
// board.
TreeRules normalized_tree_rules(TreeRules rules, const BoardConfig& board) {
  rules.root_street = board_street(board);
  return rules;
}

// Keeps the addresses of `cards` and `cancel`, not copies, so both must stay alive while the tree
// is built.
ActionPlan::ActionPlan(TreeRules rules, const CardContext& cards, std::size_t max_nodes, const CancelFlag* cancel)
    : ActionPlan(std::move(rules), cards.board_, &cards, max_nodes, cancel) {}

// Without a card context no isomorphic cards are skipped, so this tree can have more deal branches
// than one built with a context for the same board. It can't be cancelled either.
ActionPlan::ActionPlan(TreeRules rules, const BoardConfig& board, std::size_t max_nodes)
    : ActionPlan(std::move(rules), board, nullptr, max_nodes, nullptr) {}

ActionPlan::ActionPlan(TreeRules rules, const BoardConfig& board, const CardContext* cards, std::size_t max_nodes,
                       const CancelFlag* cancel)
    : rules_(normalized_tree_rules(std::move(rules), board)),
      board_(board),
      cards_(cards),
      max_nodes_(max_nodes),
      cancel_(cancel) {
  const unsigned hardware = std::thread::hardware_concurrency();
  // hardware_concurrency() may return 0 when the count is unknown; one worker is assumed then.
  max_workers_ = hardware == 0 ? 1 : hardware;
  if (const auto workers = env_int("PELLION_ACTIONPLAN_MAX_WORKERS"); workers && *workers >= 1)
    max_workers_ = static_cast<std::size_t>(*workers);
  // Zero is accepted here, unlike for the worker count: the root itself then takes the sequential
  // path and no task is launched.
  if (const auto depth = env_int("PELLION_ACTIONPLAN_PARALLEL_DEPTH"); depth && *depth >= 0)
    parallel_depth_ = static_cast<std::size_t>(*depth);

  // Every pot of the tree is at most the starting pot plus both stacks.
  const std::int32_t stack = std::max(rules_.effective_stack, 0);
  // The sum is done in 64 bits so that the check itself can't overflow. With a pot of 100, a stack
  // of 1,073,741,773 passes (2,147,483,646), while one chip more gives 2,147,483,648 and throws.
  if (std::int64_t{rules_.starting_pot} + 2 * std::int64_t{stack} > std::numeric_limits<std::int32_t>::max())
    throw std::out_of_range("Pot and stacks exceed the chip range");

  PlanNode root;
  root.kind = PlanNodeKind::Player;
  root.seat = Seat::OOP;
  root.street = rules_.root_street;
  root.pot = rules_.starting_pot;
  root.turn = board_.turn;
  root.river = board_.river;

  BuildContext context;
  context.stacks = {stack, stack};
  context.pot = rules_.starting_pot;
  // Only values below kNumCards become bits, so an undealt card adds nothing to the mask.
  for (Card c : board_.flop)
    if (c < kNumCards) context.dead_cards |= card_bit(c);
  if (board_.turn < kNumCards) context.dead_cards |= card_bit(board_.turn);
  if (board_.river < kNumCards) context.dead_cards |= card_bit(board_.river);
  context.turn = board_.turn;
  context.river = board_.river;

  // The root is counted here because every other node is counted by its parent.
  count_nodes(1);
  nodes_ = build_subtree(std::move(root), context, 0);
}

void ActionPlan::count_nodes(std::size_t added) {
  // Every group of children passes here, in the counting pass and in the parallel levels.
  throw_if_cancelled(cancel_);
  // fetch_add returns the old total, so each thread tests the total including its own nodes. With
  // a limit of 10 and 8 nodes built, adding 2 passes and adding 3 throws.
  if (built_nodes_.fetch_add(added, std::memory_order_relaxed) + added > max_nodes_)
    throw std::length_error("Betting tree too large: more than " + std::to_string(max_nodes_) + " nodes");
}

// Returns the number of nodes below `node`, without `node` itself, and charges them to the node
// limit. fill_sequential neither counts nor checks depth again, so this pass must run before it.
std::size_t ActionPlan::count_descendants(const PlanNode& node, const BuildContext& context, std::size_t depth) {
  const std::vector<ChildRecord> records = enumerate_children(node, context);
  if (records.empty()) return 0;
  if (depth >= kMaxDepth)
    throw std::length_error("Betting tree too deep: more than " + std::to_string(kMaxDepth) + " levels");
  count_nodes(records.size());
  std::size_t total = records.size();
  for (const ChildRecord& record : records) total += count_descendants(record.node, record.context, depth + 1);
  return total;
}

// A counting pass first, so the subtree's vector is allocated once at its exact size: growing it
// by doubling would move every node several times and leave up to half the capacity unused, and
// an oversized tree is refused before any of it is stored.
std::vector<PlanNode> ActionPlan::build_subtree(PlanNode root, const BuildContext& context, std::size_t depth) {
  std::vector<PlanNode> out;
  if (depth >= parallel_depth_) {
    // The extra one is the subtree's root, which count_descendants leaves out.
    out.reserve(1 + count_descendants(root, context, depth));
    out.push_back(std::move(root));
    fill_sequential(out, 0, context);
    return out;
  }

  std::vector<ChildRecord> records = enumerate_children(root, context);
  if (!records.empty() && depth >= kMaxDepth)
    throw std::length_error("Betting tree too deep: more than " + std::to_string(kMaxDepth) + " levels");
  count_nodes(records.size());
  // Each child subtree is built into its own vector (indices relative to its root) and spliced in
  // child order, so the numbering is the sequential pre-order whatever the thread timing.
  std::vector<std::future<std::vector<PlanNode>>> tasks(records.size());
  std::vector<std::vector<PlanNode>> subtrees(records.size());
  for (std::size_t k = 0; k < records.size(); ++k) {
    // An only child is built on this thread, since a task would just leave this one waiting.
    if (records.size() > 1 && active_workers_.load(std::memory_order_relaxed) < max_workers_) {
      active_workers_.fetch_add(1, std::memory_order_relaxed);
      // The task refers to `records`, which is declared before `tasks`. If something throws, the
      // futures are destroyed first, and their destructors wait for the threads still using the
      // records.
      tasks[k] = std::async(std::launch::async, [this, &records, k, depth] {
        WorkerSlot slot{active_workers_};
        return build_subtree(std::move(records[k].node), records[k].context, depth + 1);
      });
    } else {
      subtrees[k] = build_subtree(std::move(records[k].node), records[k].context, depth + 1);
    }
  }
  std::size_t total = 1;
  for (std::size_t k = 0; k < records.size(); ++k) {
    // get() rethrows what the task threw, so cancellation and the size and depth errors reach the
    // constructor's caller.
    if (tasks[k].valid()) subtrees[k] = tasks[k].get();
    total += subtrees[k].size();
  }
  out.reserve(total);
  out.push_back(std::move(root));
  out[0].actions.reserve(records.size());
  out[0].children.reserve(records.size());
  for (std::size_t k = 0; k < records.size(); ++k) {
    const std::size_t offset = out.size();
    // Turns indices relative to the subtree's root into indices relative to this one. With
    // subtrees of 4 and 3 nodes the offsets are 1 and 5, so index 2 in the second becomes 7.
    for (PlanNode& node : subtrees[k])
      for (std::uint64_t& child : node.children) child += offset;
    out[0].actions.push_back(records[k].action);
    out[0].children.push_back(offset);
    out.insert(out.end(), std::make_move_iterator(subtrees[k].begin()), std::make_move_iterator(subtrees[k].end()));
    // Swapping with an empty vector frees the moved-from storage at once; clear() would keep it
    // until the function returns.
    std::vector<PlanNode>().swap(subtrees[k]);
  }
  return out;
}

// `out` has room for the whole subtree: the appends below never reallocate.
void ActionPlan::fill_sequential(std::vector<PlanNode>& out, std::size_t index, const BuildContext& context) {
  // The counting pass has its own cancel check in count_nodes; this one covers the filling pass.
  throw_if_cancelled(cancel_);
  std::vector<ChildRecord> records = enumerate_children(out[index], context);
  if (records.empty()) return;
  out[index].actions.reserve(records.size());
  out[index].children.reserve(records.size());
  for (ChildRecord& record : records) {
    // The child's index is taken before it is appended, and its whole subtree follows before the
    // next sibling. If the first child of node 0 has 3 descendants, the children are 1 and 5.
    const std::size_t child = out.size();
    out.push_back(std::move(record.node));
    out[index].actions.push_back(record.action);
    out[index].children.push_back(child);
    fill_sequential(out, child, record.context);
  }
}

// Adds up capacities rather than sizes, so reserved but unused room counts too. Allocator overhead
// is not included.
std::size_t ActionPlan::approx_memory_bytes() const {
  std::size_t bytes = nodes_.capacity() * sizeof(PlanNode);
  for (const PlanNode& node : nodes_)
    bytes += node.actions.capacity() * sizeof(PlanAction) + node.children.capacity() * sizeof(std::uint64_t);
  return bytes;
}

const StreetRules& ActionPlan::street_rules(BoardStreet street) const {
  switch (street) {
    case BoardStreet::Flop: return rules_.flop;
    case BoardStreet::Turn: return rules_.turn;
    case BoardStreet::River: return rules_.river;
  }
  throw std::logic_error("Unknown street");
}

std::int64_t ActionPlan::round_amount(double value) {
  // Saturate before converting: a non-finite or huge size must not reach the integer cast.
  constexpr double kLimit = 4.0e18;
  if (std::isnan(value)) return 0;
  if (value >= kLimit) return static_cast<std::int64_t>(kLimit);
  if (value <= -kLimit) return -static_cast<std::int64_t>(kLimit);
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
  return std::llround(value);
}

std::vector<ActionPlan::ChildRecord> ActionPlan::enumerate_children(const PlanNode& node,
                                                                     const BuildContext& context) const {
  switch (node.kind) {
    case PlanNodeKind::Player: return enumerate_player_children(node, context);
    case PlanNodeKind::Chance: return enumerate_chance_children(node, context);
    case PlanNodeKind::Terminal:
      // A terminal node with a nonzero runout still has board cards to come, so it gets deal
      // children; with zero it is a leaf.
      if (node.runout != 0) return enumerate_terminal_chance_children(node, context);
      return {};
  }
  return {};
}

// Candidates come out in ascending card order, which fixes the order of deal children and so the
// node numbering.
std::vector<Card> ActionPlan::available_cards(const BuildContext& context, bool dealing_turn) const {
  const Card fixed = dealing_turn ? board_.turn : board_.river;
  if (fixed != kNoCard) {
    // A fixed card that is out of range or already dead gives an empty list, so no child is dealt.
    if (fixed >= kNumCards || (context.dead_cards & card_bit(fixed)) != 0) return {};
    return {fixed};
  }
  const std::uint64_t deck = cards_ != nullptr ? cards_->deck_mask_ : kHoldemDeckMask;
  std::vector<Card> result;
  result.reserve(kNumCards);
  for (int c = 0; c < kNumCards; ++c) {
    const std::uint64_t bit = card_bit(static_cast<Card>(c));
    if ((deck & bit) != 0 && (context.dead_cards & bit) == 0) result.push_back(static_cast<Card>(c));
  }
  return result;
}

// Narrows available_cards to the cards that get a subtree of their own. The river skip list
// depends on the suit of the turn card on this path. If 13 of 49 available cards are on the list,
// 36 remain.
std::vector<Card> ActionPlan::dealt_cards(const BuildContext& context, bool dealing_turn) const {
  std::vector<Card> cards = available_cards(context, dealing_turn);
  const bool board_fixes = (dealing_turn ? board_.turn : board_.river) != kNoCard;
  if (board_fixes || cards_ == nullptr) return cards;
  // The solver rebuilds these cards' values from their representative's subtree.
  const std::vector<Card>* skipped = nullptr;
  if (dealing_turn)
    skipped = &cards_->iso_.turn_cards;
  else if (context.turn < kNumCards)
    skipped = &cards_->iso_.river_cards[card_suit(context.turn)];
  if (skipped == nullptr || skipped->empty()) return cards;
  std::uint64_t skip = 0;
  for (Card c : *skipped)
    if (c < kNumCards) skip |= card_bit(c);
  std::erase_if(cards, [skip](Card c) { return (skip & card_bit(c)) != 0; });
  return cards;
}

// Takes its cards from dealt_cards just as deal_children does, so for the same context the actions
// match the dealt children in number and order.
std::vector<PlanAction> ActionPlan::terminal_chance_actions(const BuildContext& context, bool dealing_turn) const {
  std::vector<PlanAction> actions;
  for (Card c : dealt_cards(context, dealing_turn)) actions.push_back({ActionKind::Chance, c});
  return actions;
}

std::vector<ActionPlan::ChildRecord> ActionPlan::enumerate_chance_children(const PlanNode& node,
                                                                           const BuildContext& context) const {
  return deal_children(node, context, PlanNodeKind::Player);
}

std::vector<ActionPlan::ChildRecord> ActionPlan::enumerate_terminal_chance_children(
    const PlanNode& node, const BuildContext& context) const {
  return deal_children(node, context, PlanNodeKind::Terminal);
}

// Deals one card, the turn if it is missing and otherwise the river, and makes one child per card.
// Each child gets its own copy of the context, so sibling branches don't see each other's cards.
// An all-in on the flop gives turn children with runout 1, and their river children have runout 0
// and end the line.
std::vector<ActionPlan::ChildRecord> ActionPlan::deal_children(const PlanNode& node, const BuildContext& context,
                                                               PlanNodeKind child_kind) const {
  if (context.turn != kNoCard && context.river != kNoCard) return {};
  const bool dealing_turn = context.turn == kNoCard;
  std::vector<ChildRecord> records;
  for (Card c : dealt_cards(context, dealing_turn)) {
    ChildRecord& record = records.emplace_back();
    record.action = {ActionKind::Chance, c};
    record.context = context;
    // Only `previous` records the deal; last_action and last_actor keep their values from before
    // the card.
    record.context.previous = ActionKind::Chance;
    record.context.dead_cards |= card_bit(c);
    (dealing_turn ? record.context.turn : record.context.river) = c;

    PlanNode& child = record.node;
    child.kind = child_kind;
    child.seat = Seat::OOP;
    child.street = dealing_turn ? BoardStreet::Turn : BoardStreet::River;
    // An all-in run-out that deals the turn still has the river to deal below.
    if (child_kind == PlanNodeKind::Terminal) child.runout = (dealing_turn && record.context.river == kNoCard) ? 1 : 0;
    child.amount = node.amount;
    child.pot = context.pot;
    child.invested = context.invested;
    child.last_action = context.last_action;
    child.last_actor = context.last_actor;
    child.turn = record.context.turn;
    child.river = record.context.river;
  }
  return records;
}

}  // namespace pellion
