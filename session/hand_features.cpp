/*
 * Names what a pocket has made on a board and which draws it holds or has missed, working on rank
 * bit masks and on counts per suit and per rank. hand_feature_tags assembles the board, derives
 * its distinct ranks and rank counts, and passes all three to hand_feature_tags_in_order. There
 * made_hand_category classifies pocket and board together; that category picks the made-hand tag
 * and decides which draw checks run. Nothing is kept between calls, but ranks and counts must come
 * from the very board they are passed with, since pair_class reads them together.
 */
#include "session/hand_features.hpp"

#include <algorithm>
#include <bit>

#include "solver_engine/action_plan.hpp"

namespace pellion_app {

using pellion::Card;
using pellion::kNoCard;
using pellion::Pocket;

namespace {

constexpr std::string_view kStraightFlush = "straight flush";
constexpr std::string_view kQuads = "quads";
constexpr std::string_view kFullHouse = "full house";
constexpr std::string_view kFlush = "flush";
constexpr std::string_view kStraight = "straight";
constexpr std::string_view kSet = "set";
constexpr std::string_view kTrips = "trips";
constexpr std::string_view kTwoPair = "two pair";
constexpr std::string_view kOverpair = "overpair";
constexpr std::string_view kDryPair = "dry pair";
constexpr std::string_view kTopPair = "top pair";
constexpr std::string_view kMiddlePair = "middle pair";
constexpr std::string_view kBottomPair = "bottom pair";
constexpr std::string_view kPair = "pair";
constexpr std::string_view kFlushDraw = "flush draw";
constexpr std::string_view kBackDoorFlushDraw = "back door flush draw";
constexpr std::string_view kOpenEnded = "open ended straight draw";
constexpr std::string_view kGutter = "gutter";
constexpr std::string_view kMissedFlushDraw = "missed FD";
constexpr std::string_view kMissedOpenEnded = "missed OESD";
constexpr std::string_view kMissedGutter = "missed gutter";
constexpr std::string_view kAir = "air";

// The lowest straight plays the ace low, on the deck's lowest four ranks: A-2-3-4-5 in hold'em,
// A-6-7-8-9 in the short deck (the showdown evaluator's rule, so a tag never contradicts the result).
constexpr std::uint32_t kHoldemWheel = 0x100F;
// Bit r stands for rank r, deuce 0 to ace 12, so 0x10F0 is the ace (bit 12) with six to nine (bits
// 4 to 7).
constexpr std::uint32_t kShortDeckWheel = 0x10F0;
// The short deck's lowest rank is the six: ranks below it can be no straight's out.
constexpr int kShortDeckLowestRank = 4;

// Five consecutive rank bits, or the deck's ace-low straight.
constexpr bool contains_straight(std::uint32_t rank_mask, pellion::PokerVariant variant) {
  // The last window starts at rank 8, the ten, and covers T-J-Q-K-A; the ace-low straight is no
  // run of bits and needs its own test below.
  for (int low = 0; low + 5 <= pellion::kNumRanks; ++low)
    if (((rank_mask >> low) & 0x1F) == 0x1F) return true;
  const std::uint32_t wheel = variant == pellion::PokerVariant::ShortDeck ? kShortDeckWheel : kHoldemWheel;
  return (rank_mask & wheel) == wheel;
}

std::uint32_t rank_mask_of(std::span<const Card> cards) {
  std::uint32_t mask = 0;
  for (Card c : cards)
    if (c < pellion::kNumCards) mask |= 1u << pellion::card_rank(c);
  return mask;
}

bool pocket_has_suit(Pocket pocket, int suit) {
  return pellion::card_suit(pocket.first) == suit || pellion::card_suit(pocket.second) == suit;
}

// Made-hand tag of a category; empty for high card.
std::string_view made_hand_tag(int category, Pocket pocket, std::span<const int> distinct_ranks,
                               const BoardRankCounts& rank_counts) {
  switch (category) {
    // A pair that lies on the board alone gets no tag here, whereas two pair and better are tagged
    // even when the board makes them without the pocket.
    case kPairMade: return pair_class(pocket, distinct_ranks, rank_counts);
    case kTwoPairMade: return kTwoPair;
    case kTripsMade: {
      const int r1 = pellion::card_rank(pocket.first);
      const int r2 = pellion::card_rank(pocket.second);
      // Pocket 8-8 on K-8-3 is a set; 8-7 on 8-8-3 and A-K on 8-8-8 are trips.
      return (r1 == r2 && rank_counts[static_cast<std::size_t>(r1)] == 1) ? kSet : kTrips;
    }
    case kStraightMade: return kStraight;
    case kFlushMade: return kFlush;
    case kFullHouseMade: return kFullHouse;
    case kQuadsMade: return kQuads;
    case kStraightFlushMade: return kStraightFlush;
    default: return {};
  }
}

}  // namespace

// Position carries meaning in the result: hand_feature_tags_in_order takes the first four cards as
// the turn board, so the river has to stay last.
std::vector<Card> node_board_cards(std::span<const Card> base_board, Card node_turn, Card node_river) {
  std::vector<Card> board(base_board.begin(), base_board.end());
  if (board.size() < 3) return board;
  if (board.size() == 3) {
    if (node_turn != kNoCard) board.push_back(node_turn);
    if (node_river != kNoCard) board.push_back(node_river);
  } else {
    // A base board of four or more already has a turn, which the node's card replaces: K-8-3-2
    // with node turn Q becomes K-8-3-Q. kNoCard leaves the base card standing.
    if (node_turn != kNoCard) board[3] = node_turn;
    if (board.size() == 4) {
      if (node_river != kNoCard) board.push_back(node_river);
    } else if (node_river != kNoCard) {
      board[4] = node_river;
    }
  }
  if (board.size() > 5) board.resize(5);
  return board;
}

std::vector<int> distinct_board_ranks(std::span<const Card> cards) {
  const std::uint32_t mask = rank_mask_of(cards);
  std::vector<int> ranks;
  ranks.reserve(static_cast<std::size_t>(std::popcount(mask)));
  // Runs downwards because pair_class takes index 0 as the top rank and the last index as the
  // bottom one.
  for (int r = pellion::kNumRanks - 1; r >= 0; --r)
    if (mask & (1u << r)) ranks.push_back(r);
  return ranks;
}

BoardRankCounts board_rank_counts(std::span<const Card> cards) {
  BoardRankCounts counts{};
  for (Card c : cards)
    if (c < pellion::kNumCards) ++counts[static_cast<std::size_t>(pellion::card_rank(c))];
  return counts;
}

int made_hand_category(std::span<const Card> cards, pellion::PokerVariant variant) {
  if (cards.size() < 5 || cards.size() > 7) return kHighCardMade;
  std::uint32_t present = 0;
  // Ranks are kept per suit so that a straight flush is looked for inside one suit: K-9-8-7-6 of
  // hearts with the ten of clubs is a flush, although the ranks across suits hold a straight.
  std::array<std::uint32_t, pellion::kNumSuits> suit_masks{};
  std::array<int, pellion::kNumRanks> counts{};
  for (Card c : cards) {
    // Must come before the shifts and array indexing below, which rely on a rank under 13 and a
    // suit under 4.
    pellion::ensure_valid_card(c);
    const int rank = pellion::card_rank(c);
    present |= 1u << rank;
    suit_masks[static_cast<std::size_t>(pellion::card_suit(c))] |= 1u << rank;
    ++counts[static_cast<std::size_t>(rank)];
  }
  std::array<std::uint32_t, 5> by_multiplicity{};  // [k] = ranks held exactly k times
  for (int r = 0; r < pellion::kNumRanks; ++r) {
    const int k = counts[static_cast<std::size_t>(r)];
    if (k >= 1 && k <= 4) by_multiplicity[static_cast<std::size_t>(k)] |= 1u << r;
  }
  // A flush decides alone: the first suit (clubs, diamonds, hearts, spades) with five ranks.
  for (std::uint32_t suit_mask : suit_masks)
    if (std::popcount(suit_mask) >= 5) return contains_straight(suit_mask, variant) ? kStraightFlushMade : kFlushMade;

  // No flush from here on. Testing it first hides no quads or full house: five ranks of one suit
  // leave at most two of seven distinct cards, too few for either.
  const int trips = std::popcount(by_multiplicity[3]);
  const int pairs = std::popcount(by_multiplicity[2]);
  if (by_multiplicity[4] != 0) return kQuadsMade;
  // K-K-K-8-8-8-2 holds no rank exactly twice, so the pair test below would miss this full house.
  if (trips >= 2) return kFullHouseMade;
  if (trips == 1) {
    if (pairs > 0) return kFullHouseMade;
    // Trips and a straight fit together in seven cards, as in 9-9-9-8-7-6-5, and the straight is
    // the higher category.
    return contains_straight(present, variant) ? kStraightMade : kTripsMade;
  }
  if (contains_straight(present, variant)) return kStraightMade;
  // Seven cards can hold three pairs, which still count as two pair.
  if (pairs >= 2) return kTwoPairMade;
  return pairs == 1 ? kPairMade : kHighCardMade;
}

std::string_view pair_class(Pocket pocket, std::span<const int> distinct_ranks, const BoardRankCounts& rank_counts) {
  const int r1 = pellion::card_rank(pocket.first);
  const int r2 = pellion::card_rank(pocket.second);
  // An overpair must beat the highest board rank: on K-8-3, A-A is an overpair and Q-Q a dry pair.
  if (r1 == r2) return (!distinct_ranks.empty() && r1 <= distinct_ranks.front()) ? kDryPair : kOverpair;
  // Once this is passed, one pocket rank is on the board, so the search below finds it as long as
  // both inputs describe the same board.
  if (rank_counts[static_cast<std::size_t>(r1)] <= 0 && rank_counts[static_cast<std::size_t>(r2)] <= 0) return {};
  const auto it = std::find_if(distinct_ranks.begin(), distinct_ranks.end(),
                               [&](int r) { return r == r1 || r == r2; });
  const auto position = static_cast<std::size_t>(it - distinct_ranks.begin());
  // Position 1 is tested before the last one: on a paired flop the lower rank is "middle pair".
  if (position == 1) return kMiddlePair;
  if (position == 0) return kTopPair;
  // On K-J-8-3 a pocket jack is at position 1 (middle), an eight at 2 (plain pair) and a three at
  // 3, the last (bottom).
  if (position + 1 == distinct_ranks.size()) return kBottomPair;
  return kPair;
}

FlushDrawFlags flush_draw_flags(std::span<const Card> cards, Pocket pocket, bool on_flop, bool has_flush) {
  FlushDrawFlags flags;
  if (has_flush) return flags;
  std::array<int, pellion::kNumSuits> counts{};
  // The cards include the pocket, and their suits index the array unchecked, so codes must be
  // valid. hand_feature_tags_in_order ensures that by calling made_hand_category first.
  for (Card c : cards) ++counts[static_cast<std::size_t>(pellion::card_suit(c))];
  int main_suit = 0;
  // A tie keeps the lower suit, which changes no flag for five or six cards: two suits cannot both
  // reach four there, nor both reach three on the flop.
  for (int s = 1; s < pellion::kNumSuits; ++s)
    if (counts[static_cast<std::size_t>(s)] > counts[static_cast<std::size_t>(main_suit)]) main_suit = s;
  // Four hearts on the board are no draw for a pocket without a heart.
  if (!pocket_has_suit(pocket, main_suit)) return flags;
  const int count = counts[static_cast<std::size_t>(main_suit)];
  // Ah-Kh on Qh-7h-2c counts four hearts, a flush draw; on Qh-7c-2d it counts three, a back door
  // draw, which needs both cards to come and so exists on the flop only.
  if (count == 4) {
    flags.flush_draw = true;
  } else if (count == 3 && on_flop) {
    flags.back_door = true;
  }
  return flags;
}

StraightDrawFlags straight_draw_flags(std::span<const Card> cards, pellion::PokerVariant variant) {
  StraightDrawFlags flags;
  const std::uint32_t mask = rank_mask_of(cards);
  if (contains_straight(mask, variant)) return flags;
  const int lowest = variant == pellion::PokerVariant::ShortDeck ? kShortDeckLowestRank : 0;
  // Outs are counted as ranks, not cards. 9-8-7-6 is filled by T or 5, so it is open ended; so is
  // the double gutter J-9-8-7-5, filled by T or 6. A-K-Q-J is filled by T alone and is a gutter.
  // In the short deck 9-8-7-6 takes T or the ace.
  int outs = 0;
  for (int r = lowest; r < pellion::kNumRanks; ++r)
    if (!(mask & (1u << r)) && contains_straight(mask | (1u << r), variant)) ++outs;
  flags.open_ended = outs >= 2;
  flags.gutter = outs == 1;
  return flags;
}

std::vector<std::string_view> hand_feature_tags_in_order(std::span<const Card> node_board,
                                                         std::span<const int> distinct_ranks,
                                                         const BoardRankCounts& rank_counts, Pocket pocket,
                                                         pellion::PokerVariant variant) {
  std::vector<std::string_view> tags;
  const std::size_t board_size = node_board.size();
  if (board_size < 3 || board_size > 5) return tags;

  std::array<Card, 7> cards{};
  cards[0] = pocket.first;
  cards[1] = pocket.second;
  std::copy(node_board.begin(), node_board.end(), cards.begin() + 2);
  const std::span<const Card> with_pocket(cards.data(), board_size + 2);
  // Runs before the other helpers so that an invalid card code throws here.
  const int category = made_hand_category(with_pocket, variant);

  const bool river = board_size == 5;
  // A pocket that only plays the board (or a board of two pair or better) has made nothing of
  // its own, so only such pockets can have missed a draw.
  const bool nothing_made = river && category < kTwoPairMade && category == made_hand_category(node_board, variant);

  const auto add = [&](std::string_view tag) {
    if (!tag.empty()) tags.push_back(tag);
  };
  add(made_hand_tag(category, pocket, distinct_ranks, rank_counts));

  if (!river) {
    // Only a made flush rules out flush draws; a pair, a set or a straight can still carry one
    // beside its made-hand tag.
    if (category != kFlushMade && category != kStraightFlushMade) {
      const FlushDrawFlags fd = flush_draw_flags(with_pocket, pocket, board_size == 3, false);
      if (fd.flush_draw) add(kFlushDraw);
      if (fd.back_door) add(kBackDoorFlushDraw);
    }
    if (category != kStraightMade && category != kStraightFlushMade) {
      const StraightDrawFlags sd = straight_draw_flags(with_pocket, variant);
      if (sd.open_ended) add(kOpenEnded);
      if (sd.gutter) add(kGutter);
    }
  } else if (nothing_made) {
    // Pocket plus the first four board cards: the hand as it stood on the turn, when the draw was
    // still open.
    const std::span<const Card> turn_cards(cards.data(), 6);
    const int turn_category = made_hand_category(turn_cards, variant);
    if (turn_category != kFlushMade && turn_category != kStraightFlushMade &&
        flush_draw_flags(turn_cards, pocket, false, false).flush_draw)
      add(kMissedFlushDraw);
    if (turn_category != kStraightMade && turn_category != kStraightFlushMade) {
      const StraightDrawFlags sd = straight_draw_flags(turn_cards, variant);
      if (sd.open_ended) add(kMissedOpenEnded);
      if (sd.gutter) add(kMissedGutter);
    }
  }
  // Also reached by a pocket that merely plays a pair on the board, since that pair gave no tag.
  if (tags.empty()) tags.push_back(kAir);
  return tags;
}

std::vector<std::string> hand_feature_tags(std::span<const Card> base_board, Card node_turn, Card node_river,
                                           Pocket pocket, pellion::PokerVariant variant) {
  const std::vector<Card> board = node_board_cards(base_board, node_turn, node_river);
  if (board.size() < 3 || board.size() > 5) return {};
  const std::vector<int> ranks = distinct_board_ranks(board);
  const BoardRankCounts counts = board_rank_counts(board);
  const std::vector<std::string_view> found = hand_feature_tags_in_order(board, ranks, counts, pocket, variant);
  std::vector<std::string> tags(found.begin(), found.end());
  // Sorting gives up the order of discovery; callers that depend on it use
  // hand_feature_tags_in_order.
  std::sort(tags.begin(), tags.end());
  tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
  return tags;
}

std::vector<Card> node_board_cards(std::span<const Card> base_board, const pellion::PlanNode& node) {
  return node_board_cards(base_board, node.turn, node.river);
}

std::vector<std::string> hand_feature_tags(std::span<const Card> base_board, const pellion::PlanNode& node,
                                           Pocket pocket, pellion::PokerVariant variant) {
  return hand_feature_tags(base_board, node.turn, node.river, pocket, variant);
}

}  // namespace pellion_app
