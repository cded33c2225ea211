/*
 * Fills the tables of run-outs won minus lost that value all-in showdowns. The plan's nodes decide
 * which slots are wanted, and the byte budget accepts or refuses them all together. For each
 * wanted slot the hand strengths are laid out by run-out, pool threads fill the OOP-major rows,
 * and the IP-major copy is derived once those are finished. Cancellation is polled along the way
 * and discards the whole object, so a caller never receives half-filled tables.
 */
#include "solver_engine/runout_equity.hpp"

#include <algorithm>
#include <array>

#include "solver_engine/card_context.hpp"
#include "solver_engine/game.hpp"
#include "solver_engine/rake.hpp"
#include "solver_engine/thread_pool.hpp"

namespace pellion {
namespace {

// One past the last card code, hence the extra element in wanted and tables_.
constexpr std::size_t kFlopSlot = kNumCards;

// A showdown the run-out tables can value: chip mode, no rake taken at this pot.
bool unraked_allin(const Game& game, const PlanNode& node) {
  const TreeRules& rules = game.rules();
  if (node.kind != PlanNodeKind::Terminal || node.last_action == ActionKind::Fold) return false;
  if (node.turn != kNoCard && node.river != kNoCard) return false;
  // One signed count can value a showdown only if win and loss are opposite amounts and a tie is
  // worth nothing; tournament outcomes carry separate win, split and lose values.
  if (tournament_mode(rules)) return false;
  return showdown_unraked(rules, node.pot);
}

// Strength of every hand of one seat at one run-out, in hand order; 0 for a hand the run-out
// blocks (real strengths are above the table's low sentinel of 0).
void strengths_in_hand_order(const std::vector<StrengthEntry>& table, std::vector<std::uint32_t>& out) {
  std::fill(out.begin(), out.end(), 0u);
  // Skips the sentinels at both ends; writing k + 1 < size also keeps an empty table from wrapping
  // around.
  for (std::size_t k = 1; k + 1 < table.size(); ++k) out[table[k].hand] = table[k].strength;
}

}  // namespace

std::unique_ptr<RunoutEquity> RunoutEquity::build(const Game& game, std::size_t byte_budget, ThreadPool* pool,
                                                  std::size_t threads, const CancelFlag* cancel) {
  std::array<bool, kNumCards + 1> wanted{};
  bool any = false;
  for (const PlanNode& node : game.nodes()) {
    if (!unraked_allin(game, node)) continue;
    // Nodes sharing a turn card share one table, since the counts do not depend on the pot.
    wanted[node.turn == kNoCard ? kFlopSlot : node.turn] = true;
    any = true;
  }
  if (!any) return nullptr;

  const CardContext& cards = game.cards();
  const std::size_t oop = cards.hands_[0].size();
  const std::size_t ip = cards.hands_[1].size();
  // Two orders of 16-bit counts: 1000 hands against 1000 take 4,000,000 bytes.
  const std::size_t per_table = 2 * oop * ip * sizeof(std::int16_t);
  const auto tables = static_cast<std::size_t>(std::count(wanted.begin(), wanted.end(), true));
  if (oop == 0 || ip == 0 || tables * per_table > byte_budget) return nullptr;

  auto equity = std::make_unique<RunoutEquity>();
  const std::uint64_t deck = cards.deck_mask_;
  const std::uint64_t board = cards.board_mask_;
  const auto open = [&](int c, std::uint64_t dealt) { return (deck >> c & 1) && !(dealt >> c & 1); };

  for (std::size_t slot = 0; slot <= kNumCards; ++slot) {
    if (cancel_requested(cancel)) return nullptr;
    if (!wanted[slot]) continue;
    // The run-outs after this slot's cards, as (turn, river) pairs.
    std::vector<std::pair<Card, Card>> runouts;
    if (slot == kFlopSlot) {
      // b starts above a, so each turn and river pair is counted once, whichever card comes first.
      for (int a = 0; a < kNumCards; ++a)
        for (int b = a + 1; b < kNumCards; ++b)
          if (open(a, board) && open(b, board)) runouts.emplace_back(static_cast<Card>(a), static_cast<Card>(b));
    } else {
      const std::uint64_t dealt = board | card_bit(static_cast<Card>(slot));
      for (int r = 0; r < kNumCards; ++r)
        if (open(r, dealt)) runouts.emplace_back(static_cast<Card>(slot), static_cast<Card>(r));
    }
    // Row r holds run-out r and column h hand h, so the inner loop below reads consecutive IP
    // strengths.
    std::vector<std::uint32_t> oop_strength(runouts.size() * oop);
    std::vector<std::uint32_t> ip_strength(runouts.size() * ip);
    {
      std::vector<std::uint32_t> row_oop(oop), row_ip(ip);
      for (std::size_t r = 0; r < runouts.size(); ++r) {
        const StrengthTable& table = cards.strength_table(runouts[r].first, runouts[r].second);
        strengths_in_hand_order(table[0], row_oop);
        strengths_in_hand_order(table[1], row_ip);
        std::copy(row_oop.begin(), row_oop.end(), oop_strength.begin() + static_cast<std::ptrdiff_t>(r * oop));
        std::copy(row_ip.begin(), row_ip.end(), ip_strength.begin() + static_cast<std::ptrdiff_t>(r * ip));
      }
    }

    Table& out = equity->tables_[slot];
    out.oop_major.assign(oop * ip, 0);
    // Each task writes only the rows of its own OOP hands and has its own accumulator, so no
    // locking is needed.
    parallel_for(pool, threads, oop, [&](std::size_t begin, std::size_t end) {
      std::vector<std::int32_t> acc(ip);
      for (std::size_t h = begin; h < end; ++h) {
        if (cancel_requested(cancel)) return;  // one hand's row is all the run-outs
        std::fill(acc.begin(), acc.end(), 0);
        for (std::size_t r = 0; r < runouts.size(); ++r) {
          const std::uint32_t mine = oop_strength[r * oop + h];
          // The run-out blocks this OOP hand, so it counts for no opponent.
          if (mine == 0) continue;
          const std::uint32_t* theirs = ip_strength.data() + r * ip;
          for (std::size_t i = 0; i < ip; ++i) {
            // A blocked opponent has strength 0 and would look beaten, hence the extra test on the
            // win side; the loss side cannot be true for 0. Own strength 7 against 0, 5, 7 and 9
            // adds 0, 1, 0 and -1.
            acc[i] += static_cast<std::int32_t>(mine > theirs[i] && theirs[i] != 0) -
                      static_cast<std::int32_t>(mine < theirs[i]);
          }
        }
        const Pocket own = cards.hands_[0][h];
        for (std::size_t i = 0; i < ip; ++i) {
          const Pocket other = cards.hands_[1][i];
          const bool shared = own.first == other.first || own.first == other.second || own.second == other.first ||
                              own.second == other.second;
          // Hands sharing a card cannot be dealt together, yet the loop above has counted them, so
          // they are cleared here. Narrowing is lossless: even 52 cards give only 1326 pairs.
          out.oop_major[h * ip + i] = shared ? std::int16_t{0} : static_cast<std::int16_t>(acc[i]);
        }
      }
    });
    // Tasks that saw the flag returned early and left rows of zeros, which must not pass for real
    // counts.
    if (cancel_requested(cancel)) return nullptr;
    out.ip_major.resize(ip * oop);
    for (std::size_t h = 0; h < oop; ++h)
      for (std::size_t i = 0; i < ip; ++i) {
        // Transposed and negated: +3 at OOP hand 2, IP hand 5 becomes -3 in row 5, column 2.
        out.ip_major[i * oop + h] = static_cast<std::int16_t>(-out.oop_major[h * ip + i]);
      }
  }
  return equity;
}

const std::int16_t* RunoutEquity::rows(Card turn, Seat own) const {
  const std::size_t slot = turn == kNoCard ? kFlopSlot : turn;
  if (slot >= tables_.size()) return nullptr;
  const Table& table = tables_[slot];
  const auto& rows = own == Seat::OOP ? table.oop_major : table.ip_major;
  // A slot that was not wanted still has empty vectors. The pointer refers to this object's
  // storage and is valid only while the object lives.
  return rows.empty() ? nullptr : rows.data();
}

std::size_t RunoutEquity::bytes() const {
  std::size_t total = 0;
  for (const Table& table : tables_) {
    // Counts capacity, the memory actually reserved, not the elements in use.
    total += (table.oop_major.capacity() + table.ip_major.capacity()) * sizeof(std::int16_t);
  }
  return total;
}

}  // namespace pellion
