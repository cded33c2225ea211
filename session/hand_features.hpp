#pragma once
// Hand features: what a pocket has made on a node's board, which draws it holds on the flop and
// turn, and which draws it missed on the river. The tag texts travel unchanged to the interface,
// which filters combos by them and translates them as bucket names, so they are fixed byte for
// byte.
//
// This is a small rule set of its own, deliberately not the showdown evaluator: it ranks nothing,
// it only names. It shares the evaluator's straights: five consecutive ranks, and the deck's
// ace-low straight (A-2-3-4-5 in hold'em, A-6-7-8-9 in the short deck), whose draws count only
// the ranks the deck holds.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "solver_engine/cards.hpp"

namespace pellion {
struct PlanNode;
}

namespace pellion_app {

// Made-hand categories of `made_hand_category`.
enum MadeHandCategory : int {
  kHighCardMade = 0,
  kPairMade = 1,
  kTwoPairMade = 2,
  kTripsMade = 3,
  kStraightMade = 4,
  kFlushMade = 5,
  kFullHouseMade = 6,
  kQuadsMade = 7,
  kStraightFlushMade = 8,
};

// Rank counts of a board, indexed by rank (0 = deuce .. 12 = ace).
using BoardRankCounts = std::array<int, pellion::kNumRanks>;

struct FlushDrawFlags {
  bool flush_draw = false;
  bool back_door = false;
};

struct StraightDrawFlags {
  bool open_ended = false;
  bool gutter = false;
};

// The node's board: the base board with the turn and river dealt on the path to the node
// (kNoCard = not dealt) put in place; three to five cards for a valid base board.
std::vector<pellion::Card> node_board_cards(std::span<const pellion::Card> base_board,
                                            pellion::Card node_turn, pellion::Card node_river);
std::vector<pellion::Card> node_board_cards(std::span<const pellion::Card> base_board,
                                            const pellion::PlanNode& node);

// Each rank once, highest first; codes of 52 and above are ignored.
std::vector<int> distinct_board_ranks(std::span<const pellion::Card> cards);
BoardRankCounts board_rank_counts(std::span<const pellion::Card> cards);

// 0..8 for five to seven cards, 0 for any other count. Throws the card-range error of
// ensure_valid_card for a code of 52 or more.
int made_hand_category(std::span<const pellion::Card> cards, pellion::PokerVariant variant);

// Pair tag of a one-pair hand ("overpair", "top pair", …), or empty when the pair is the board's.
std::string_view pair_class(pellion::Pocket pocket, std::span<const int> distinct_ranks,
                            const BoardRankCounts& rank_counts);
FlushDrawFlags flush_draw_flags(std::span<const pellion::Card> cards, pellion::Pocket pocket, bool on_flop,
                                bool has_flush);
StraightDrawFlags straight_draw_flags(std::span<const pellion::Card> cards, pellion::PokerVariant variant);

// Tags of one pocket on an already assembled node board, in the order they are found: the
// made-hand tag, then flush draws, then straight draws (or the missed draws on the river), then
// "air" when nothing else applies. The bucket strategy credits them in this order. Empty for a
// board of fewer than three or more than five cards. Views point at static texts.
std::vector<std::string_view> hand_feature_tags_in_order(std::span<const pellion::Card> node_board,
                                                         std::span<const int> distinct_ranks,
                                                         const BoardRankCounts& rank_counts,
                                                         pellion::Pocket pocket, pellion::PokerVariant variant);

// The pocket's tags at a node, sorted by byte and without duplicates.
std::vector<std::string> hand_feature_tags(std::span<const pellion::Card> base_board, pellion::Card node_turn,
                                           pellion::Card node_river, pellion::Pocket pocket,
                                           pellion::PokerVariant variant);
std::vector<std::string> hand_feature_tags(std::span<const pellion::Card> base_board,
                                           const pellion::PlanNode& node, pellion::Pocket pocket,
                                           pellion::PokerVariant variant);

}  // namespace pellion_app
