// Strategy of the player to act per hand category (bucket).

#include <cmath>

#include "session/hand_features.hpp"
#include "session/queries_frame.hpp"

namespace pellion_app {

using pellion::Card;
using pellion::PlanNode;

// Answers how the acting seat plays each hand category at a decision node, as one row per category
// that any reaching pocket falls into. The fixed name list sets both the bucket indices and the
// row order, and tags are matched to it by exact text. Each pocket's reach is added to its buckets
// together with reach times action probability, and dividing the two gives the bucket's mean
// strategy. Checks on list sizes, board and path come before the summing, so a failure yields an
// empty optional and not a partial list.
const std::array<std::string_view, 21>& hand_bucket_names() {
  static constexpr std::array<std::string_view, 21> kNames = {
      "straight flush", "quads",       "full house",  "flush",    "straight",
      "set",            "trips",       "two pair",    "top pair", "overpair",
      "middle pair",    "bottom pair", "dry pair",    "flush draw", "missed FD",
      "open ended straight draw", "missed OESD", "gutter", "missed gutter", "back door flush draw",
      "air"};
  return kNames;
}

namespace {

// Position of a bucket name, -1 for a tag without a bucket ("pair").
int bucket_position(std::string_view tag) {
  const auto& names = hand_bucket_names();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == tag) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::optional<std::vector<HandBucketRow>> hand_bucket_strategy(const PublishedSolve& solve, std::uint64_t node) {
  const auto frame = QueryFrame::open_decision(solve, node);
  if (!frame) return std::nullopt;
  const PlanNode& n = frame->plan_node();
  const auto& cards = frame->cards();
  const auto s = static_cast<std::size_t>(pellion::seat_index(n.seat));
  const auto& hands = cards.hands_[s];
  const auto& weights = cards.weights_[s];
  const std::size_t H = hands.size();
  const std::size_t A = n.actions.size();
  if (H == 0 || weights.size() != H) return std::nullopt;
  const std::vector<float> strategy = frame->solver->average_strategy_flat_at(node);
  // The strategy holds one block of H hands per action, read below as a * H + h; this check keeps
  // those reads in bounds.
  if (strategy.size() != A * H) return std::nullopt;
  const std::vector<Card> board = node_board_cards(cards.board_cards_, n);
  // Categories are worked out only for a board of three to five cards, so a node before the flop
  // gets no answer.
  if (board.size() < 3 || board.size() > 5) return std::nullopt;
  const std::vector<int> board_ranks = distinct_board_ranks(board);
  const BoardRankCounts rank_counts = board_rank_counts(board);

  const auto& names = hand_bucket_names();
  std::vector<double> combos(names.size(), 0.0);
  // Laid out bucket by bucket, A entries each: with A = 3, action 1 of bucket 2 sits at 2 * 3 + 1
  // = 7.
  std::vector<double> action_sums(names.size() * A, 0.0);
  const auto credit = [&](int bucket, std::size_t h, double w) {
    combos[static_cast<std::size_t>(bucket)] += w;
    double* sums = action_sums.data() + static_cast<std::size_t>(bucket) * A;
    for (std::size_t a = 0; a < A; ++a) {
      const double p = strategy[a * H + h];
      // Zero or non-finite probabilities are skipped, since a single NaN would spoil the whole
      // bucket's sum.
      if (p > 0.0 && std::isfinite(p)) sums[a] = std::fma(w, p, sums[a]);
    }
  };

  // Each pocket counts with its reach: the buckets split the range that gets here, without the
  // hands that left the line earlier or hold a card dealt on the way.
  const auto path = frame->path();
  if (!path) return std::nullopt;
  const std::vector<float> reach =
      seat_reach(*frame->game, *frame->solver, *path, static_cast<int>(s), node_dead_mask(cards, n));
  // An empty reach, which seat_reach gives for mismatched lists, also stops here because H is not
  // 0.
  if (reach.size() != H) return std::nullopt;
  const int air = bucket_position("air");
  for (std::size_t h = 0; h < H; ++h) {
    const double w = reach[h];
    if (!is_positive_finite(w)) continue;
    bool credited = false;
    for (std::string_view tag :
         hand_feature_tags_in_order(board, board_ranks, rank_counts, hands[h], cards.variant_)) {
      const int bucket = bucket_position(tag);
      if (bucket < 0) continue;  // "pair" has no bucket: such a pocket counts as air
      // A pocket with several bucket tags adds its full reach to each, so the rows' combos can
      // total more than the seat's reach.
      credit(bucket, h, w);
      credited = true;
    }
    if (!credited) credit(air, h, w);
  }

  std::vector<HandBucketRow> rows;
  for (std::size_t b = 0; b < names.size(); ++b) {
    // Skipping buckets without reach also keeps the division below from dividing by zero.
    if (!(combos[b] > 0.0)) continue;
    HandBucketRow row;
    row.name = std::string(names[b]);
    row.combos = combos[b];
    row.action_probs.resize(A);
    double sum = 0.0;
    for (std::size_t a = 0; a < A; ++a) {
      // Reaches 0.5 and 1.5 playing an action at 0.8 and 0.4 give (0.4 + 0.6) / 2.0 = 0.5.
      row.action_probs[a] = static_cast<float>(action_sums[b * A + a] / combos[b]);
      if (is_positive_finite(row.action_probs[a])) sum += row.action_probs[a];
    }
    // Rescaling makes up for skipped probabilities and float rounding; if nothing was summed, the
    // row keeps its zeros.
    if (sum > 0.0) {
      const auto scale = static_cast<float>(1.0 / sum);
      for (float& p : row.action_probs) p *= scale;
    }
    rows.push_back(std::move(row));
  }
  return rows;  // already in bucket order
}

}  // namespace pellion_app
