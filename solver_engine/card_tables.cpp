// The CardContext's precomputed tables: strength tables per run-out, blocker lists, joint weights.
#include <algorithm>
#include <exception>
#include <thread>

#include "solver_engine/card_context.hpp"
#include "solver_engine/hand_strength.hpp"

namespace pellion {

namespace {

struct Runout {
  Card low;
  Card high;
};

bool in_deck(std::uint64_t deck_mask, int card) { return (deck_mask >> card) & 1u; }

std::uint64_t pocket_mask(const Pocket& pocket) { return card_bit(pocket.first) | card_bit(pocket.second); }

// Sorts the real entries by (strength, hand index); the sentinels already sit at the ends.
void sort_between_sentinels(std::vector<StrengthEntry>& list) {
  std::sort(list.begin() + 1, list.end() - 1, [](const StrengthEntry& a, const StrengthEntry& b) {
    return a.strength != b.strength ? a.strength < b.strength : a.hand < b.hand;
  });
}

}  // namespace

const StrengthTable& CardContext::strength_table(Card turn, Card river) const {
  static const StrengthTable kEmpty{};
  // Equal or out-of-range codes would otherwise land on another pair's slot.
  if (turn >= kNumCards || river >= kNumCards || turn == river) return kEmpty;
  const std::size_t slot = pocket_index(turn, river);
  return slot < strength_tables_.size() ? strength_tables_[slot] : kEmpty;
}

void CardContext::build_strength_tables() {
  strength_tables_.assign(kNumPockets, StrengthTable{});
  const auto& flop = board_.flop;
  const std::uint64_t flop_mask = card_bit(flop[0]) | card_bit(flop[1]) | card_bit(flop[2]);
  const auto usable = [&](int c) { return in_deck(deck_mask_, c) && ((flop_mask >> c) & 1u) == 0; };

  std::vector<Runout> runouts;
  runouts.reserve(kNumPockets);
  const auto add_runout = [&](int a, int b) {
    if (a == b || !usable(a) || !usable(b)) return;
    runouts.push_back({static_cast<Card>(std::min(a, b)), static_cast<Card>(std::max(a, b))});
  };
  if (board_.turn != kNoCard && board_.river != kNoCard) {
    add_runout(board_.turn, board_.river);
  } else if (board_.turn != kNoCard) {
    for (int c = 0; c < kNumCards; ++c) add_runout(board_.turn, c);
  } else {
    for (int a = 0; a < kNumCards; ++a)
      for (int b = a + 1; b < kNumCards; ++b) add_runout(a, b);
  }

  // Processes runouts [begin, end). Writes only those slots, so workers need no lock.
  const auto work = [&](std::size_t begin, std::size_t end) {
    std::vector<Card> board(5);
    board[0] = flop[0];
    board[1] = flop[1];
    board[2] = flop[2];
    // Strength of each OOP hand at the current run-out; IP hands holding the same pocket reuse it,
    // which halves the evaluations when the ranges overlap.
    std::vector<std::uint32_t> oop_strength(hands_[0].size(), 0);
    for (std::size_t r = begin; r < end; ++r) {
      const Runout runout = runouts[r];
      board[3] = runout.low;
      board[4] = runout.high;
      const std::uint64_t dead = flop_mask | card_bit(runout.low) | card_bit(runout.high);
      StrengthTable& table = strength_tables_[pocket_index(runout.low, runout.high)];
      for (int seat = 0; seat < 2; ++seat) {
        const auto& hands = hands_[seat];
        auto& list = table[seat];
        // Exact size: a full-range flop holds 2 352 of these lists, so spare capacity adds up.
        std::size_t live = 0;
        for (const auto& pocket : hands) live += (pocket_mask(pocket) & dead) == 0;
        list.reserve(live + 2);
        list.push_back({kLowSentinelStrength, kNoHand});
        for (std::size_t h = 0; h < hands.size(); ++h) {
          if ((pocket_mask(hands[h]) & dead) != 0) continue;
          std::uint32_t strength;
          const std::uint16_t twin = seat == 1 ? same_hand_index_[1][h] : kNoHand;
          if (twin != kNoHand) {
            strength = oop_strength[twin];
          } else {
            strength = HandStrength::evaluate(hands[h], board, variant_) + 1;
            if (seat == 0) oop_strength[h] = strength;
          }
          list.push_back({strength, static_cast<std::uint16_t>(h)});
        }
        list.push_back({kHighSentinelStrength, kNoHand});
        sort_between_sentinels(list);
      }
    }
  };

  const std::size_t count = runouts.size();
  const std::size_t workers = std::min<std::size_t>(std::max<std::size_t>(count, 1), cardctx_max_workers());
  if (workers < 2) {
    work(0, count);
    return;
  }
  const std::size_t chunk = (count + workers - 1) / workers;
  std::vector<std::thread> threads;
  std::vector<std::exception_ptr> errors(workers);
  threads.reserve(workers);
  try {
    for (std::size_t k = 0; k < workers; ++k) {
      const std::size_t begin = k * chunk;
      const std::size_t end = std::min(begin + chunk, count);
      if (begin >= end) continue;
      threads.emplace_back([&, k, begin, end] {
        try {
          work(begin, end);
        } catch (...) {
          errors[k] = std::current_exception();
        }
      });
    }
  } catch (...) {
    // A thread that failed to start must not leave the started ones unjoined.
    for (auto& t : threads) t.join();
    throw;
  }
  for (auto& t : threads) t.join();
  for (const auto& error : errors)
    if (error) std::rethrow_exception(error);
}

void CardContext::build_valid_indices() {
  for (int seat = 0; seat < 2; ++seat) {
    all_hands_[seat].resize(hands_[seat].size());
    for (std::size_t h = 0; h < hands_[seat].size(); ++h) all_hands_[seat][h] = static_cast<std::uint16_t>(h);
  }
  valid_by_card_.assign(kNumCards, HandIndexLists{});
  blocked_by_card_.assign(kNumCards, HandIndexLists{});
  valid_by_pair_.assign(kNumPockets, HandIndexLists{});
  blocked_by_pair_.assign(kNumPockets, HandIndexLists{});

  const auto& flop = board_.flop;
  const std::uint64_t flop_mask = card_bit(flop[0]) | card_bit(flop[1]) | card_bit(flop[2]);
  const auto usable = [&](int c) { return in_deck(deck_mask_, c) && ((flop_mask >> c) & 1u) == 0; };
  const bool turn_dealt = board_.turn != kNoCard;
  const bool river_dealt = board_.river != kNoCard;

  // Splits every seat's hands by whether they touch `cards`.
  const auto split = [&](std::uint64_t cards, HandIndexLists& valid, HandIndexLists& blocked) {
    for (int seat = 0; seat < 2; ++seat) {
      const auto& hands = hands_[seat];
      std::size_t touching = 0;
      for (const auto& pocket : hands) touching += (pocket_mask(pocket) & cards) != 0;
      valid[seat].reserve(hands.size() - touching);
      blocked[seat].reserve(touching);
      for (std::size_t h = 0; h < hands.size(); ++h)
        ((pocket_mask(hands[h]) & cards) != 0 ? blocked[seat] : valid[seat]).push_back(static_cast<std::uint16_t>(h));
    }
  };

  for (int c = 0; c < kNumCards; ++c) {
    if (!usable(c) || (turn_dealt && c != board_.turn)) continue;
    split(card_bit(static_cast<Card>(c)), valid_by_card_[c], blocked_by_card_[c]);
  }
  for (int a = 0; a < kNumCards - 1; ++a) {
    for (int b = a + 1; b < kNumCards; ++b) {
      if (!usable(a) || !usable(b)) continue;
      if (turn_dealt && river_dealt) {
        if (a != std::min(board_.turn, board_.river) || b != std::max(board_.turn, board_.river)) continue;
      } else if (turn_dealt) {
        if (a != board_.turn && b != board_.turn) continue;
      }
      const std::size_t k = pocket_index(a, b);
      split(card_bit(static_cast<Card>(a)) | card_bit(static_cast<Card>(b)), valid_by_pair_[k], blocked_by_pair_[k]);
    }
  }
}

void CardContext::build_joint_weights() {
  std::array<double, 2> total{};
  std::array<std::array<double, kNumCards>, 2> card_total{};
  for (int seat = 0; seat < 2; ++seat) {
    for (std::size_t h = 0; h < hands_[seat].size(); ++h) {
      const double w = weights_[seat][h];
      if (!(w > 0.0)) continue;
      total[seat] += w;
      card_total[seat][hands_[seat][h].first] += w;
      card_total[seat][hands_[seat][h].second] += w;
    }
  }
  for (int seat = 0; seat < 2; ++seat) {
    const int opp = 1 - seat;
    const std::size_t n = hands_[seat].size();
    joint_weights_[seat].assign(n, 0.0f);
    raw_joint_weights_[seat].assign(n, 0.0f);
    double sum = 0.0;
    for (std::size_t h = 0; h < n; ++h) {
      const float w = weights_[seat][h];
      if (!(w > 0.0f)) continue;
      const std::uint16_t twin = same_hand_index_[seat][h];
      const double same = twin != kNoHand && twin < weights_[opp].size() ? weights_[opp][twin] : 0.0;
      // The card totals remove the opponent's identical pocket twice; `same` adds it back once.
      const double compat =
          (total[opp] + same) - card_total[opp][hands_[seat][h].first] - card_total[opp][hands_[seat][h].second];
      if (!(compat > 0.0)) continue;
      const float product = static_cast<float>(compat * w);
      joint_weights_[seat][h] = product;
      raw_joint_weights_[seat][h] = product;
      sum += product;
    }
    if (sum > 2.220446049250313e-16) {
      const float scale = static_cast<float>(1.0 / sum);
      for (float& v : joint_weights_[seat]) v *= scale;
    }
  }
}

}  // namespace pellion
