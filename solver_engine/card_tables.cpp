#include "solver_engine/card_tables.hpp"

#include <algorithm>
#include <exception>
#include <thread>

#include "solver_engine/hand_strength.hpp"

namespace pellion {

namespace {

struct Runout {
  Card low;
  Card high;
};

bool in_deck(std::uint64_t deck_mask, int card) { return (deck_mask >> card) & 1u; }

std::uint64_t pocket_mask(const Pocket& pocket) { return card_bit(pocket.first) | card_bit(pocket.second); }

}  // namespace

void build_strength_tables(std::vector<StrengthTable>& strength_tables, const SeatHands& hands, const BoardConfig& board,
                           std::uint64_t deck_mask, PokerVariant variant, int max_workers, const CancelFlag* cancel) {
  strength_tables.assign(kNumPockets, StrengthTable{});
  const auto& flop = board.flop;
  const std::uint64_t flop_mask = card_bit(flop[0]) | card_bit(flop[1]) | card_bit(flop[2]);
  const auto usable = [&](int c) { return in_deck(deck_mask, c) && ((flop_mask >> c) & 1u) == 0; };

  std::vector<Runout> runouts;
  runouts.reserve(kNumPockets);
  const auto add_runout = [&](int a, int b) {
    if (a == b || !usable(a) || !usable(b)) return;
    runouts.push_back({static_cast<Card>(std::min(a, b)), static_cast<Card>(std::max(a, b))});
  };
  if (board.turn != kNoCard && board.river != kNoCard) {
    add_runout(board.turn, board.river);
  } else if (board.turn != kNoCard) {
    for (int c = 0; c < kNumCards; ++c) add_runout(board.turn, c);
  } else {
    for (int a = 0; a < kNumCards; ++a)
      for (int b = a + 1; b < kNumCards; ++b) add_runout(a, b);
  }

  // Every pocket either seat holds, in pocket-index order, with its hand index per seat. Each
  // pocket is evaluated and sorted once per run-out and then dealt out to the seats that hold it;
  // since hand indices follow pocket order in both seats, sorting by (strength, pocket) is sorting
  // each seat by (strength, hand index).
  struct SharedPocket {
    std::uint64_t mask;
    Pocket cards;
    std::array<std::uint16_t, 2> hand;
  };
  std::vector<SharedPocket> pockets;
  {
    std::vector<std::array<std::uint16_t, 2>> by_index(kNumPockets, {kNoHand, kNoHand});
    for (int seat = 0; seat < 2; ++seat)
      for (std::size_t h = 0; h < hands[seat].size(); ++h)
        by_index[pocket_index(hands[seat][h].first, hands[seat][h].second)][seat] = static_cast<std::uint16_t>(h);
    for (std::size_t k = 0; k < kNumPockets; ++k) {
      if (by_index[k][0] == kNoHand && by_index[k][1] == kNoHand) continue;
      const Pocket cards = index_to_pocket(k);
      pockets.push_back({pocket_mask(cards), cards, by_index[k]});
    }
  }

  // Reserve every list here, at its exact size (the seat's hands minus those touching the run-out):
  // the memory then comes from this thread's heap rather than from short-lived worker arenas,
  // which hand it back to the system when the context dies and fault it in again next time.
  {
    std::array<std::array<std::size_t, kNumCards>, 2> holding{};
    std::array<std::vector<bool>, 2> held{std::vector<bool>(kNumPockets), std::vector<bool>(kNumPockets)};
    for (int seat = 0; seat < 2; ++seat)
      for (const auto& [a, b] : hands[seat]) {
        ++holding[seat][a];
        ++holding[seat][b];
        held[seat][pocket_index(a, b)] = true;
      }
    for (const Runout& runout : runouts) {
      const std::size_t k = pocket_index(runout.low, runout.high);
      for (int seat = 0; seat < 2; ++seat) {
        // A hand holding both run-out cards is counted under each of them.
        const std::size_t touching = holding[seat][runout.low] + holding[seat][runout.high] - held[seat][k];
        strength_tables[k][seat].reserve(hands[seat].size() - touching + 2);
      }
    }
  }

  // Processes runouts [begin, end). Writes only those slots, so workers need no lock.
  const auto work = [&](std::size_t begin, std::size_t end) {
    std::array<Card, 7> cards{0, 0, flop[0], flop[1], flop[2], 0, 0};
    // strength << 16 | position in `pockets`: one integer sort orders strength, then pocket.
    std::vector<std::uint64_t> keys;
    keys.reserve(pockets.size());
    for (std::size_t r = begin; r < end; ++r) {
      if (cancel_requested(cancel)) return;
      const Runout runout = runouts[r];
      cards[5] = runout.low;
      cards[6] = runout.high;
      const std::uint64_t dead = flop_mask | card_bit(runout.low) | card_bit(runout.high);
      keys.clear();
      for (std::size_t u = 0; u < pockets.size(); ++u) {
        const SharedPocket& pocket = pockets[u];
        if ((pocket.mask & dead) != 0) continue;
        cards[0] = pocket.cards.first;
        cards[1] = pocket.cards.second;
        const std::uint64_t strength = HandStrength::evaluate7(cards, variant) + 1;
        keys.push_back(strength << 16 | u);
      }
      std::sort(keys.begin(), keys.end());
      StrengthTable& table = strength_tables[pocket_index(runout.low, runout.high)];
      for (int seat = 0; seat < 2; ++seat) {
        auto& list = table[seat];
        list.push_back({kLowSentinelStrength, kNoHand});
        for (const std::uint64_t key : keys) {
          const std::uint16_t hand = pockets[key & 0xFFFF].hand[seat];
          if (hand != kNoHand) list.push_back({static_cast<std::uint32_t>(key >> 16), hand});
        }
        list.push_back({kHighSentinelStrength, kNoHand});
      }
    }
  };

  const std::size_t count = runouts.size();
  const std::size_t workers =
      std::min<std::size_t>(std::max<std::size_t>(count, 1), static_cast<std::size_t>(std::max(max_workers, 1)));
  if (workers < 2) {
    work(0, count);
    throw_if_cancelled(cancel);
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
  throw_if_cancelled(cancel);
}

BlockerLists build_blocker_lists(const SeatHands& hands, const BoardConfig& board, std::uint64_t deck_mask) {
  BlockerLists lists;
  for (int seat = 0; seat < 2; ++seat) {
    lists.all_hands[seat].resize(hands[seat].size());
    for (std::size_t h = 0; h < hands[seat].size(); ++h) lists.all_hands[seat][h] = static_cast<std::uint16_t>(h);
  }
  lists.valid_by_card.assign(kNumCards, HandIndexLists{});
  lists.blocked_by_card.assign(kNumCards, HandIndexLists{});
  lists.valid_by_pair.assign(kNumPockets, HandIndexLists{});
  lists.blocked_by_pair.assign(kNumPockets, HandIndexLists{});

  const auto& flop = board.flop;
  const std::uint64_t flop_mask = card_bit(flop[0]) | card_bit(flop[1]) | card_bit(flop[2]);
  const auto usable = [&](int c) { return in_deck(deck_mask, c) && ((flop_mask >> c) & 1u) == 0; };
  const bool turn_dealt = board.turn != kNoCard;
  const bool river_dealt = board.river != kNoCard;

  std::array<std::vector<std::uint64_t>, 2> masks;
  for (int seat = 0; seat < 2; ++seat) {
    masks[seat].reserve(hands[seat].size());
    for (const auto& pocket : hands[seat]) masks[seat].push_back(pocket_mask(pocket));
  }
  // Splits every seat's hands by whether they touch `cards`. Each index is written to both scratch
  // lists and only one cursor advances: blocked hands are rare and scattered, so a branch per hand
  // would mispredict on nearly every one. The final lists are copied out at their exact size.
  std::vector<std::uint16_t> scratch_valid(kNumPockets), scratch_blocked(kNumPockets);
  const auto split = [&](std::uint64_t cards, HandIndexLists& valid, HandIndexLists& blocked) {
    for (int seat = 0; seat < 2; ++seat) {
      std::size_t nv = 0, nb = 0;
      for (std::size_t h = 0; h < masks[seat].size(); ++h) {
        const bool hit = (masks[seat][h] & cards) != 0;
        scratch_valid[nv] = static_cast<std::uint16_t>(h);
        scratch_blocked[nb] = static_cast<std::uint16_t>(h);
        nv += !hit;
        nb += hit;
      }
      valid[seat].assign(scratch_valid.begin(), scratch_valid.begin() + static_cast<std::ptrdiff_t>(nv));
      blocked[seat].assign(scratch_blocked.begin(), scratch_blocked.begin() + static_cast<std::ptrdiff_t>(nb));
    }
  };

  for (int c = 0; c < kNumCards; ++c) {
    if (!usable(c) || (turn_dealt && c != board.turn)) continue;
    split(card_bit(static_cast<Card>(c)), lists.valid_by_card[c], lists.blocked_by_card[c]);
  }
  for (int a = 0; a < kNumCards - 1; ++a) {
    for (int b = a + 1; b < kNumCards; ++b) {
      if (!usable(a) || !usable(b)) continue;
      if (turn_dealt && river_dealt) {
        if (a != std::min(board.turn, board.river) || b != std::max(board.turn, board.river)) continue;
      } else if (turn_dealt) {
        if (a != board.turn && b != board.turn) continue;
      }
      const std::size_t k = pocket_index(a, b);
      split(card_bit(static_cast<Card>(a)) | card_bit(static_cast<Card>(b)), lists.valid_by_pair[k],
            lists.blocked_by_pair[k]);
    }
  }
  return lists;
}

JointWeights build_joint_weights(const SeatHands& hands, const SeatFloats& weights, const SeatHandIndices& same_hand) {
  std::array<double, 2> total{};
  std::array<std::array<double, kNumCards>, 2> card_total{};
  for (int seat = 0; seat < 2; ++seat) {
    for (std::size_t h = 0; h < hands[seat].size(); ++h) {
      const double w = weights[seat][h];
      if (!(w > 0.0)) continue;
      total[seat] += w;
      card_total[seat][hands[seat][h].first] += w;
      card_total[seat][hands[seat][h].second] += w;
    }
  }
  JointWeights joint;
  for (int seat = 0; seat < 2; ++seat) {
    const int opp = 1 - seat;
    const std::size_t n = hands[seat].size();
    joint.normalised[seat].assign(n, 0.0f);
    joint.raw[seat].assign(n, 0.0f);
    double sum = 0.0;
    for (std::size_t h = 0; h < n; ++h) {
      const float w = weights[seat][h];
      if (!(w > 0.0f)) continue;
      const std::uint16_t twin = same_hand[seat][h];
      const double same = twin != kNoHand && twin < weights[opp].size() ? weights[opp][twin] : 0.0;
      // The card totals remove the opponent's identical pocket twice; `same` adds it back once.
      const double compat =
          (total[opp] + same) - card_total[opp][hands[seat][h].first] - card_total[opp][hands[seat][h].second];
      if (!(compat > 0.0)) continue;
      const float product = static_cast<float>(compat * w);
      joint.normalised[seat][h] = product;
      joint.raw[seat][h] = product;
      sum += product;
    }
    if (sum > 2.220446049250313e-16) {
      const float scale = static_cast<float>(1.0 / sum);
      for (float& v : joint.normalised[seat]) v *= scale;
    }
  }
  return joint;
}

}  // namespace pellion
