/*
 * Holds what one solve works on and answers lookups into it: node locks, stored counterfactual
 * values and the suit-isomorphism tables of a chance deal. Values go in through store_cfvalues,
 * which creates a record on demand and packs it to 16 bits when compression is on; the first
 * cfvalues read unpacks them in place. Lookups that find nothing return null or a reference to an
 * empty member, so callers test for emptiness and catch no exception.
 */
#include "solver_engine/game.hpp"

#include <cmath>

namespace pellion {

// Members initialise in declaration order, so rules_ reads cards.board_ before the next
// initialiser moves cards away, and plan_ is built from the finished members, not from the
// moved-from parameters.
Game::Game(TreeRules rules, CardContext cards, const CancelFlag* cancel)
    : rules_(normalized_tree_rules(std::move(rules), cards.board_)),
      cards_(std::move(cards)),
      plan_(rules_, cards_, ActionPlan::kMaxNodes, cancel) {
  locks_.max_load_factor(1.0f);
}

std::pair<const std::vector<Pocket>&, const std::vector<float>&> Game::hands(Seat seat) const {
  const int s = seat_index(seat);
  return {cards_.hands_[s], cards_.weights_[s]};
}

void Game::lock_node(std::size_t node, std::vector<float> strategy) { locks_[node] = std::move(strategy); }

const std::vector<float>* Game::locked_strategy(std::size_t node) const {
  const auto it = locks_.find(node);
  return it == locks_.end() ? nullptr : &it->second;
}

Game::NodeRecord& Game::record_for(std::size_t node) {
  std::lock_guard lock(records_mutex_);
  // A new map entry starts as a null pointer. The record is allocated separately, so the returned
  // reference survives later insertions and rehashes after the mutex is released.
  std::unique_ptr<NodeRecord>& slot = records_[node];
  if (!slot) slot = std::make_unique<NodeRecord>();
  return *slot;
}

Game::NodeRecord* Game::find_record(std::size_t node) const {
  std::lock_guard lock(records_mutex_);
  const auto found = records_.find(node);
  return found == records_.end() ? nullptr : found->second.get();
}

void Game::store_cfvalues(std::size_t node, Seat seat, const std::vector<float>& values) {
  if (node >= node_count()) return;
  NodeRecord& record = record_for(node);
  const int s = seat_index(seat);
  if (compress_) {
    record.cfvalues_[s].clear();  // keeps its capacity for a later decode
    record.cfvalues_q_[s].clear();
    record.cfscale_[s] = encode_cfvalues(values, record.cfvalues_q_[s]);
    // An empty input leaves the flag false, so has_cfvalues then answers as if nothing had been
    // stored.
    record.cfencoded_[s] = !record.cfvalues_q_[s].empty();
  } else {
    record.cfvalues_[s] = values;
    record.cfvalues_q_[s].clear();
    record.cfscale_[s] = 1.0f;
    record.cfencoded_[s] = false;
  }
}

const std::vector<float>& Game::cfvalues(std::size_t node, Seat seat) const {
  NodeRecord* found = find_record(node);
  if (found == nullptr) return empty_values_;
  NodeRecord& record = *found;
  const int s = seat_index(seat);
  if (record.cfencoded_[s]) {
    decode_cfvalues(record.cfvalues_[s], record.cfvalues_q_[s], record.cfscale_[s]);
    // Clearing the flag makes later reads return the decoded vector directly. That vector belongs
    // to the record, so another store for the same node and seat overwrites what the caller's
    // reference shows.
    record.cfencoded_[s] = false;
  }
  return record.cfvalues_[s];
}

bool Game::has_cfvalues(std::size_t node, Seat seat) const {
  const NodeRecord* found = find_record(node);
  if (found == nullptr) return false;
  const NodeRecord& record = *found;
  const int s = seat_index(seat);
  return record.cfencoded_[s] || !record.cfvalues_[s].empty();
}

// Worked example: {2, -1, 0.5} gives scale 2 and entries 32767, -16384 (from -16383.5) and 8192
// (from 8191.75); decoding the middle one returns about -1.00003.
float Game::encode_cfvalues(const std::vector<float>& values, std::vector<std::int16_t>& out) {
  if (values.empty()) {
    out.clear();
    return 1.0f;
  }
  float scale = 0.0f;
  for (float v : values)
    if (std::fabs(v) > scale) scale = std::fabs(v);  // NaN compares false and never raises it
  if (scale <= 1e-9f) {
    out.assign(values.size(), 0);
    return 1.0f;
  }
  out.resize(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    const float q = values[i] / scale;
    // Every comparison below is false for NaN, so this zero stands and lround never receives a
    // NaN.
    float steps = 0.0f;  // NaN
    if (q < -1.0f)
      steps = -32767.0f;
    else if (q > 1.0f)
      steps = 32767.0f;
    else if (q == q)
      steps = q * 32767.0f;
    out[i] = static_cast<std::int16_t>(std::lround(steps));
  }
  return scale;
}

void Game::decode_cfvalues(std::vector<float>& out, const std::vector<std::int16_t>& in, float scale) {
  out.resize(in.size());
  if (scale <= 1e-9f) {
    std::fill(out.begin(), out.end(), 0.0f);
    return;
  }
  for (std::size_t i = 0; i < in.size(); ++i) out[i] = scale * (static_cast<float>(in[i]) / 32767.0f);
}

// Keyed on the cards dealt on the node's path rather than its street label, so the tables always
// match the deal the node makes.
const std::vector<std::uint8_t>& Game::isomorphic_chances(const PlanNode& node) const {
  if (node.turn == kNoCard) return cards_.iso_.turn_chances;
  if (node.turn < kNumCards && node.river == kNoCard && node.turn < cards_.iso_.river_chances.size())
    return cards_.iso_.river_chances[node.turn];
  return empty_chances_;
}

const std::vector<Card>& Game::isomorphic_cards(const PlanNode& node) const {
  if (node.turn == kNoCard) return cards_.iso_.turn_cards;
  if (node.turn < kNumCards && node.river == kNoCard) return cards_.iso_.river_cards[card_suit(node.turn)];
  return empty_cards_;
}

// The swap is picked by the suit of the k-th skipped card, not by k itself; on the river deal the
// turn card's suit selects the table first.
const SuitSwapLists& Game::isomorphic_swap(const PlanNode& node, std::size_t k) const {
  const std::vector<Card>& skipped = isomorphic_cards(node);
  if (k >= skipped.size()) return empty_swaps_;
  if (node.turn == kNoCard) return cards_.iso_.turn_swaps[card_suit(skipped[k])];
  return cards_.iso_.river_swaps[card_suit(node.turn)][card_suit(skipped[k])];
}

}  // namespace pellion
