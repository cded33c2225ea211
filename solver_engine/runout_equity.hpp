#pragma once
// All-in showdowns before the river as one matrix product instead of a sweep per run-out.
//
// For every pair (OOP hand o, IP hand i) the table holds the OOP hand's wins minus its losses over
// the run-outs still to come that miss both hands' cards (0 for pairs sharing a card). Without
// rake an all-in showdown pays each seat half the pot per win and loses as much per loss, so the
// OOP value of hand o is (P/2)/N / run-outs per pair × Σ_i count[o][i] × reach[i], and the IP value
// the same with the counts negated. The counts are exact integers: only the order of the sum
// differs from adding the run-outs' sweeps one by one.
//
// Tables exist per dealt turn card (the river to come) for the turns whose subtree holds an all-in
// showdown, and for the flop when the tree holds one there, each in both orders (OOP-major and
// IP-major) so every product reads rows. They are built only while their bytes stay within the
// byte budget the solver gives (kRunoutStateDivisor in discounted_cfr.hpp: inside the memory
// estimate's margin).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver_engine/cancel.hpp"
#include "solver_engine/cards.hpp"

namespace pellion {

class Game;
class ThreadPool;

class RunoutEquity {
 public:
  // Null when the game has no unraked chip-mode all-in showdown before the river, or when the
  // tables would exceed `byte_budget`, or once `cancel` is raised.
  static std::unique_ptr<RunoutEquity> build(const Game& game, std::size_t byte_budget, ThreadPool* pool,
                                             std::size_t threads, const CancelFlag* cancel = nullptr);

  // Counts from the point of view of `own` (OOP: as stored; IP: negated), own-major: row h of
  // the own seat's hand h, one entry per opponent hand. Null when no table was built for the
  // run-outs after `turn` (kNoCard: after the flop).
  const std::int16_t* rows(Card turn, Seat own) const;
  std::size_t bytes() const;

 private:
  struct Table {
    std::vector<std::int16_t> oop_major;  // H_oop x H_ip
    std::vector<std::int16_t> ip_major;   // H_ip x H_oop, negated
  };
  // By turn card (52) and the flop (index 52).
  std::vector<Table> tables_ = std::vector<Table>(kNumCards + 1);
};

}  // namespace pellion
