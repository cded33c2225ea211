/*
 * Converts chip stacks and payouts into prize equities, then into the gain or loss a seat makes at
 * a hand's end. icm_equities sets busted stacks apart and hands the live ones to one of three
 * Harville routines, chosen by field size, which add into a shared equity vector. icm_outcome
 * replays a terminal as three chip movements and subtracts the equities that make_icm_model stored
 * beforehand. IcmUtilityCache runs this for the distinct terminals of a game while it is
 * constructed, so later lookups are a binary search.
 */
#include "solver_engine/icm.hpp"

#include <algorithm>
#include <bit>
#include <functional>
#include <numeric>
#include <tuple>

#include "solver_engine/action_plan.hpp"
#include "solver_engine/game.hpp"
#include "solver_engine/rake.hpp"

namespace pellion {
namespace {

// Malmuth-Harville over the top `places` finishing positions, memoised over the set of players
// already placed: the chance of the next placement depends only on who is left, so every
// finishing order that places the same set shares one state. Layer j holds the sets of j placed
// players with the probability of reaching them.
void harville_by_subsets(const std::vector<std::size_t>& alive, const std::vector<double>& stacks,
                         const std::vector<double>& payouts, std::size_t places, std::vector<double>& equity) {
  using State = std::pair<std::uint64_t, double>;  // placed-set bits over `alive`, probability
  // Starts from the empty set with certainty. The caller caps places at both the live count and
  // the payout count, so payouts[place] stays in range.
  std::vector<State> layer{{0, 1.0}};
  std::vector<State> next;
  for (std::size_t place = 0; place < places && !layer.empty(); ++place) {
    next.clear();
    for (const auto& [placed, probability] : layer) {
      double remaining = 0.0;
      for (std::size_t i = 0; i < alive.size(); ++i) {
        if (!(placed >> i & 1)) remaining += stacks[alive[i]];
      }
      // Guards the division below; a state with no chips left to draw from places nobody further.
      if (remaining <= 0.0) continue;
      for (std::size_t i = 0; i < alive.size(); ++i) {
        if (placed >> i & 1) continue;
        const double q = probability * (stacks[alive[i]] / remaining);
        if (q <= 0.0) continue;
        equity[alive[i]] += q * payouts[place];
        next.emplace_back(placed | std::uint64_t{1} << i, q);
      }
    }
    // Sorting by set brings equal sets next to each other, which the merge below relies on because
    // it compares only with the last state kept. Placing A then B and B then A both yield the set
    // 0b11, and their probabilities are added.
    std::sort(next.begin(), next.end(), [](const State& a, const State& b) { return a.first < b.first; });
    layer.clear();
    for (const auto& state : next) {
      if (!layer.empty() && layer.back().first == state.first) {
        layer.back().second += state.second;
      } else {
        layer.push_back(state);
      }
    }
  }
}

// The same over every subset at once, for fields small enough for a table of 2^n entries:
// a set's probability is complete once all smaller sets (numerically) are processed, because
// placing one more player only ever adds a bit.
void harville_dense(const std::vector<std::size_t>& alive, const std::vector<double>& stacks,
                    const std::vector<double>& payouts, std::size_t places, double total, std::vector<double>& equity) {
  const std::size_t n = alive.size();
  const std::uint64_t sets = std::uint64_t{1} << n;
  std::vector<double> probability(sets, 0.0);
  std::vector<double> remaining(sets, total);
  probability[0] = 1.0;
  // With stacks 50, 30, 20 and payouts 70, 30, set 0 gives player 0 0.5 * 70 = 35. Set 0b010 (p
  // 0.3, 70 chips left) and set 0b100 (p 0.2, 80 left) then add 0.3 * 50/70 * 30 and 0.2 * 50/80 *
  // 30, for about 45.18 in total.
  for (std::uint64_t placed = 0; placed < sets; ++placed) {
    if (placed != 0) {
      const int low = std::countr_zero(placed);
      // Clearing the lowest bit gives a numerically smaller set, whose remainder is already known,
      // so one subtraction is enough. This must precede the skip test below, since larger sets
      // build on this entry even when this one is skipped.
      remaining[placed] = remaining[placed & (placed - 1)] - stacks[alive[static_cast<std::size_t>(low)]];
    }
    const double p = probability[placed];
    const auto place = static_cast<std::size_t>(std::popcount(placed));
    if (p <= 0.0 || place >= places || remaining[placed] <= 0.0) continue;
    for (std::size_t i = 0; i < n; ++i) {
      if (placed >> i & 1) continue;
      const double q = p * (stacks[alive[i]] / remaining[placed]);
      if (q <= 0.0) continue;
      equity[alive[i]] += q * payouts[place];
      probability[placed | std::uint64_t{1} << i] += q;
    }
  }
}

// The plain recursion over finishing orders; only for fields too large for a 64-bit set.
void harville_by_orders(std::vector<std::size_t> alive, const std::vector<double>& stacks,
                        const std::vector<double>& payouts, std::size_t places, double total,
                        std::vector<double>& equity) {
  // A std::function lets the lambda call itself by name. The calls share one alive list, edited in
  // place, so each must leave it as it found it.
  std::function<void(std::size_t, double, double)> recurse = [&](std::size_t place, double probability,
                                                                 double remaining) {
    if (remaining <= 0.0 || place >= places || alive.empty()) return;
    const std::size_t count = alive.size();
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t p = alive[i];
      const double s = stacks[p];
      if (s <= 0.0) continue;
      const double q = probability * (s / remaining);
      if (q <= 0.0) continue;
      equity[p] += q * payouts[place];
      // Removes player i by moving the last one into its slot, then undoes both steps in reverse
      // after the call. Without the exact restore, the loop over i would skip or repeat players.
      // When i is the last slot, moved equals p and the steps still balance.
      const std::size_t moved = alive.back();
      alive[i] = moved;
      alive.pop_back();
      recurse(place + 1, q, remaining - s);
      alive.push_back(moved);
      alive[i] = p;
    }
  };
  recurse(0, 1.0, total);
}

}  // namespace

std::vector<double> icm_equities(const std::vector<double>& stacks, const std::vector<double>& payouts) {
  const std::size_t n = stacks.size();
  std::vector<double> equity(n, 0.0);
  if (n == 0 || payouts.empty()) return equity;

  std::vector<std::size_t> alive;
  std::vector<std::size_t> busted;
  double total = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    if (stacks[i] > 0.0) {
      alive.push_back(i);
      total += stacks[i];
    } else {
      busted.push_back(i);
    }
  }
  // With nobody left holding chips there is no order to weigh, so the whole prize sum is split
  // evenly.
  if (alive.empty()) {
    const double share = std::accumulate(payouts.begin(), payouts.end(), 0.0) / static_cast<double>(n);
    std::fill(equity.begin(), equity.end(), share);
    return equity;
  }
  // Live players take the first alive.size() places and busted ones split the rest. Stacks 100, 0,
  // 0 with payouts 50, 30, 20 give 50, 25, 25. If payouts do not reach below the live players,
  // busted entries stay 0.
  if (!busted.empty() && payouts.size() > alive.size()) {
    const double below = std::accumulate(payouts.begin() + static_cast<std::ptrdiff_t>(alive.size()), payouts.end(), 0.0);
    for (std::size_t p : busted) equity[p] = below / static_cast<double>(busted.size());
  }
  const std::size_t places = std::min(alive.size(), payouts.size());
  // The dense tables hold 2^n doubles each, 65536 at n = 16. Beyond that only reachable sets are
  // stored, and 64 is the limit of the set's bit width.
  if (alive.size() <= 16) {
    harville_dense(alive, stacks, payouts, places, total, equity);
  } else if (alive.size() <= 64) {
    harville_by_subsets(alive, stacks, payouts, places, equity);
  } else {
    harville_by_orders(alive, stacks, payouts, places, total, equity);
  }
  return equity;
}

std::pair<double, double> icm_equities_after(const std::vector<double>& stacks, const std::vector<double>& payouts,
                                             double delta_oop, double delta_ip) {
  std::vector<double> after = stacks;
  // A stack clamped to 0 counts as busted in icm_equities, so it still receives its share of the
  // lower places.
  if (after.size() > 0) after[0] = std::max(after[0] + delta_oop, 0.0);
  if (after.size() > 1) after[1] = std::max(after[1] + delta_ip, 0.0);
  const std::vector<double> equity = icm_equities(after, payouts);
  return {equity.size() > 0 ? equity[0] : 0.0, equity.size() > 1 ? equity[1] : 0.0};
}

IcmOutcome icm_outcome(const IcmModel& model, double invested_oop, double invested_ip, double pot, Seat seat,
                       double scale) {
  // Written as a negated comparison so that a NaN scale is refused as well.
  if (!model.on || !(scale > 0.0)) return {};
  // Suffix 1 is OOP winning, 2 is IP winning, 3 is a split. With a pot of 1000 and 300 invested by
  // each, the winner's stack moves by +700, the loser's by -300, and a split gives each +200.
  const auto [o1, i1] = icm_equities_after(model.stacks, model.payouts, pot - invested_oop, -invested_ip);
  const auto [o2, i2] = icm_equities_after(model.stacks, model.payouts, -invested_oop, pot - invested_ip);
  const auto [o3, i3] = icm_equities_after(model.stacks, model.payouts, pot * 0.5 - invested_oop, pot * 0.5 - invested_ip);
  if (seat == Seat::OOP) {
    const double base = model.base[0];
    return {(o1 - base) / scale, (o3 - base) / scale, (o2 - base) / scale};
  }
  // The cases mirror for IP: its win is case 2 and its loss is case 1.
  const double base = model.base[1];
  return {(i2 - base) / scale, (i3 - base) / scale, (i1 - base) / scale};
}

IcmModel make_icm_model(const TreeRules& rules) {
  IcmModel model;
  // A seat without a positive stack of its own falls back to the effective stack, floored at 0.
  // The other players get no such fallback, so a zero there remains a busted player.
  auto seat_stack = [&](std::int32_t stack) {
    return stack > 0 ? static_cast<double>(stack) : std::max(static_cast<double>(rules.effective_stack), 0.0);
  };
  model.stacks.push_back(seat_stack(rules.oop_stack));
  model.stacks.push_back(seat_stack(rules.ip_stack));
  for (std::int32_t other : rules.icm_other_stacks) model.stacks.push_back(std::max(static_cast<double>(other), 0.0));
  model.payouts.assign(rules.icm_payouts.begin(), rules.icm_payouts.end());
  // Stacks and payouts are already filled here, but base stays empty and on stays false, so
  // callers must test on before reading base.
  if (!rules.icm || model.payouts.empty()) return model;
  model.base = icm_equities(model.stacks, model.payouts);
  model.on = model.base.size() >= 2;
  return model;
}

// Takes pot as given and applies no rake itself. Each call recomputes the base equities as well as
// the three outcomes.
IcmOutcome icm_terminal_utility(const Game& game, const PlanNode& node, Seat seat, double pot, double scale) {
  const TreeRules& rules = game.rules();
  if (!(scale > 0.0) || !tournament_mode(rules)) return {};
  return icm_outcome(make_icm_model(rules), node.invested[0], node.invested[1], pot, seat, scale);
}

IcmUtilityCache::IcmUtilityCache(const Game& game) {
  const TreeRules& rules = game.rules();
  const IcmModel model = make_icm_model(rules);
  if (!model.on) return;
  for (const PlanNode& node : game.nodes()) {
    if (node.kind != PlanNodeKind::Terminal) continue;
    // Stores the pot before rake, because find is asked with that value; the outcomes are filled
    // in after duplicates are gone.
    entries_.push_back({node.pot, node.invested[0], node.invested[1], {}});
  }
  auto key = [](const Entry& e) { return std::tie(e.pot, e.invested_oop, e.invested_ip); };
  std::sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) { return key(a) < key(b); });
  // unique drops only adjacent duplicates, hence the sort first. Doing this before the loop below
  // spares repeated work, as each entry costs two icm_outcome calls with three equity computations
  // apiece.
  entries_.erase(std::unique(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) { return key(a) == key(b); }),
                 entries_.end());
  entries_.shrink_to_fit();
  const double scale = game.cards().num_combinations_;
  for (Entry& e : entries_) {
    // Rake comes off only for the calculation, leaving the key in e.pot untouched.
    const double net_pot = net_pot_positive_cap(e.pot, rules.rake_rate, rules.rake_cap);
    for (Seat seat : {Seat::OOP, Seat::IP}) {
      e.seats[seat_index(seat)] = icm_outcome(model, e.invested_oop, e.invested_ip, net_pot, seat, scale);
    }
  }
}

const IcmOutcome* IcmUtilityCache::find(std::int32_t pot, std::int32_t invested_oop, std::int32_t invested_ip,
                                        Seat seat) const {
  const auto probe = std::tie(pot, invested_oop, invested_ip);
  // The field order must match the constructor's sort key, or the binary search would miss
  // entries.
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), probe, [](const Entry& e, const auto& p) {
    return std::tie(e.pot, e.invested_oop, e.invested_ip) < p;
  });
  // lower_bound stops at the first entry not below the probe, which may be a different key, so
  // equality is checked. The returned pointer refers into entries_ and is valid only while the
  // cache keeps that storage.
  if (it == entries_.end() || std::tie(it->pot, it->invested_oop, it->invested_ip) != probe) return nullptr;
  return &it->seats[seat_index(seat)];
}

}  // namespace pellion
