#pragma once
// Everything about the cards of one solve that does not depend on the betting tree: board,
// ranges, the hands that survive the board and the lookup tables read by the tree builder, the
// solver's terminal kernels and the session's queries. Built once, then only read (concurrently,
// without locks).
//
// Hand index: the position of a hand in its seat's hands_ list. Every per-hand vector here and in
// the solver (weights, strategies, regrets, values, blocker lists, strength entries) uses it.
// Seat lists are std::array of two entries, OOP first.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "solver_engine/cancel.hpp"
#include "solver_engine/card_tables.hpp"
#include "solver_engine/cards.hpp"
#include "solver_engine/isomorphism.hpp"
#include "solver_engine/range_profile.hpp"

namespace pellion {

// Throws the board's fault as std::invalid_argument: a flop card missing, a card outside the
// variant's deck, a card dealt twice, a river without a turn. The card context checks its board
// so; callers that must refuse a board before anything is built ask the same question.
void validate_board(const BoardConfig& board, PokerVariant variant);

// PELLION_CARDCTX_MAX_WORKERS when it holds an integer >= 1 (leading blanks and sign accepted,
// trailing text ignored), else the hardware concurrency (at least 1). Read afresh on each call.
int cardctx_max_workers();

class CardContext {
 public:
  // A raised `cancel` abandons the build: the constructor throws Cancelled.
  CardContext(BoardConfig board, std::array<RangeProfile, 2> ranges, PokerVariant variant,
              const CancelFlag* cancel = nullptr);

  // Allocated capacity of every table (not the fixed-size members), for the memory estimate.
  std::size_t approx_memory_bytes() const;

  // Strength table of the run-out {turn, river}, in either order. kNoCard, equal cards, codes
  // outside 0..51 and pairs that are not run-outs of this board give the empty table.
  const StrengthTable& strength_table(Card turn, Card river) const;

  BoardConfig board_;
  std::array<RangeProfile, 2> ranges_;
  PokerVariant variant_ = PokerVariant::Holdem;
  std::uint64_t deck_mask_ = 0;
  // The seat's range pockets with positive weight that avoid the board and lie in the deck,
  // lower card first, in pocket-index order.
  std::array<std::vector<Pocket>, 2> hands_;
  // Range weight per hand.
  std::array<std::vector<float>, 2> weights_;
  // Per hand: weight x opponent weight on card-disjoint hands, normalised to sum to 1 per seat
  // (left unnormalised when the seat's total is not above the double epsilon).
  std::array<std::vector<float>, 2> joint_weights_;
  // The same products before normalisation.
  std::array<std::vector<float>, 2> raw_joint_weights_;
  BoardStreet street_ = BoardStreet::Flop;
  std::uint64_t board_mask_ = 0;
  // Dealt board cards: flop in board order, then turn, then river.
  std::vector<Card> board_cards_;
  IsomorphismTables iso_;
  // 1326 slots by pocket index of the run-out pair {turn, river}; see StrengthTable.
  std::vector<StrengthTable> strength_tables_;
  // For each hand: the index of the same pocket in the other seat's list, or kNoHand.
  std::array<std::vector<std::uint16_t>, 2> same_hand_index_;
  // 0 .. n-1 per seat.
  std::array<std::vector<std::uint16_t>, 2> all_hands_;
  // Blocker lists. By card (52 slots): valid = hands without the card, blocked = hands holding it;
  // filled for every off-flop deck card, or only for the turn once the turn is dealt. By pair
  // (1326 slots, pocket index of {turn, river}): valid = hands holding neither card, blocked = the
  // rest; filled for every run-out still possible on this board. Other slots stay empty.
  std::vector<HandIndexLists> valid_by_card_;
  std::vector<HandIndexLists> valid_by_pair_;
  std::vector<HandIndexLists> blocked_by_card_;
  std::vector<HandIndexLists> blocked_by_pair_;
  std::uint64_t cache_key_ = 0;
  // Sum of w_OOP * w_IP over all card-disjoint (OOP hand, IP hand) pairs: the payoff divisor.
  double num_combinations_ = 0.0;

  // The built tables, shared between constructors that overlap in time. `inputs` lets a lookup
  // reject an entry whose key collides with a different spot.
  struct CachedArtifacts {
    struct Inputs {
      BoardConfig board;
      PokerVariant variant = PokerVariant::Holdem;
      std::array<std::array<float, kNumPockets>, 2> weights{};
    };
    std::array<std::vector<Pocket>, 2> hands_;
    std::array<std::vector<float>, 2> weights_;
    std::array<std::vector<float>, 2> joint_weights_;
    std::array<std::vector<float>, 2> raw_joint_weights_;
    std::array<std::vector<std::uint16_t>, 2> same_hand_index_;
    std::vector<StrengthTable> strength_tables_;
    IsomorphismTables iso_;
    std::array<std::vector<std::uint16_t>, 2> all_hands_;
    std::vector<HandIndexLists> valid_by_card_;
    std::vector<HandIndexLists> valid_by_pair_;
    std::vector<HandIndexLists> blocked_by_card_;
    std::vector<HandIndexLists> blocked_by_pair_;
    double num_combinations_ = 0.0;
    Inputs inputs;
  };

  // Process-wide: key -> weak reference. Only constructors hold the artefacts strongly, so an
  // entry is live only while a constructor that built or found it is still running.
  static std::unordered_map<std::uint64_t, std::weak_ptr<CachedArtifacts>> cache_;
  static std::mutex cache_mutex_;

 private:
  void validate_board() const;
  void init_board_state();
  std::uint64_t compute_cache_key() const;
  std::shared_ptr<CachedArtifacts> load_from_cache(std::uint64_t key);
  void apply_cached(const CachedArtifacts& artefacts);
  void rebuild_private();
  void build_num_combinations();
  void build_same_hand_index();
  void store_in_cache(std::uint64_t key, const std::shared_ptr<CachedArtifacts>& artefacts);
  CachedArtifacts::Inputs cache_inputs() const;
};

}  // namespace pellion
