// What a player may do at one decision node and what each action leads to.
//
// Sizing is done in 64-bit integers: pot + 2 × stack can pass 32 bits at the interface's chip
// clamps, and a computed size is clamped to [min, all-in] before it is stored as 32 bits.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "solver_engine/action_plan.hpp"

namespace pellion {

namespace {

bool is_sized(const PlanAction& action) {
  return (action.kind == ActionKind::Bet || action.kind == ActionKind::Raise || action.kind == ActionKind::AllIn) &&
         action.amount >= 1;
}

BoardStreet next_street(BoardStreet street) {
  return street == BoardStreet::Flop ? BoardStreet::Turn : BoardStreet::River;
}

// Quantities of one decision node (me = the seat to act).
struct Sizing {
  std::int64_t stack_me = 0;
  std::int64_t to_call = 0;     // what me must add to match
  std::int64_t pot_called = 0;  // P: the pot once me has called
  std::int64_t street_bet = 0;  // B
  std::int64_t all_in = 0;      // A = B + opponent's stack: the most the opponent can match
  std::int64_t min_total = 0;   // the smallest bet or raise total
  std::int64_t pot = 0;         // T: the current pot
  double base = 0.0;            // opponent's stack / P
  int streets_left = 0;

  std::int64_t call_amount() const { return std::max<std::int64_t>(0, std::min(to_call, stack_me)); }
  std::int64_t clamp(std::int64_t total) const { return std::max(min_total, std::min(total, all_in)); }
};

// Pot fraction that, bet on each of `streets` streets and called, puts the stacks in.
double geometric_fraction(double base, int streets, double max_pot_fraction) {
  double f = (std::pow(1.0 + 2.0 * base, 1.0 / streets) - 1.0) * 0.5;
  if (std::isfinite(max_pot_fraction) && f > max_pot_fraction) f = max_pot_fraction;
  return f;
}

// Unclamped street total of one blueprint; nullopt when a capped raise is used up.
std::optional<std::int64_t> blueprint_total(const BetBlueprint& blueprint, const Sizing& z, bool raising,
                                            std::int32_t street_bets) {
  const auto P = static_cast<double>(z.pot_called);
  switch (blueprint.kind) {
    case BetBlueprintKind::Pot:
      return (raising ? z.street_bet : 0) + ActionPlan::round_amount(blueprint.value * P);
    case BetBlueprintKind::PrevBet:
      return ActionPlan::round_amount(blueprint.value * static_cast<double>(z.street_bet));
    case BetBlueprintKind::Additive:
      if (raising && blueprint.raise_cap >= 1 && street_bets >= blueprint.raise_cap) return std::nullopt;
      return z.street_bet + blueprint.amount;
    case BetBlueprintKind::Geometric: {
      const int n = blueprint.streets != 0 ? blueprint.streets : z.streets_left;
      if (n < 1) return z.min_total;
      // Not added to the street bet: the fraction already sizes the whole street total.
      return ActionPlan::round_amount(geometric_fraction(z.base, n, blueprint.max_pot_fraction) * P);
    }
    case BetBlueprintKind::AllIn:
      return z.all_in;
  }
  return z.min_total;
}

// Unsized actions first in their order, then sized ones ascending (Bet/Raise before AllIn at
// one amount); then, from the largest down, drop a size too close to the next larger kept one.
void order_and_merge(std::vector<PlanAction>& actions, const Sizing& z, double merge_threshold) {
  std::stable_partition(actions.begin(), actions.end(), [](const PlanAction& a) { return !is_sized(a); });
  const auto first_sized = std::find_if(actions.begin(), actions.end(), is_sized);
  std::sort(first_sized, actions.end(), [](const PlanAction& a, const PlanAction& b) {
    return a.amount != b.amount ? a.amount < b.amount : a.kind < b.kind;
  });
  if (z.pot_called < 1) return;

  const auto P = static_cast<double>(z.pot_called);
  const auto B = static_cast<double>(z.street_bet);
  const double m = merge_threshold;
  double reference = std::numeric_limits<std::int32_t>::max();
  std::vector<bool> keep(actions.size(), true);
  for (std::size_t i = actions.size(); i-- > 0;) {
    if (!is_sized(actions[i])) continue;
    const double s = actions[i].amount;
    // The factor just below 1 makes equal fractions count as equal despite rounding.
    if ((s - B) / P < ((reference - B) / P - m) / (1.0 + m) * 0.999999999999)
      reference = s;
    else
      keep[i] = false;
  }
  std::size_t out = 0;
  for (std::size_t i = 0; i < actions.size(); ++i)
    if (keep[i]) actions[out++] = actions[i];
  actions.resize(out);
}

}  // namespace

std::vector<ActionPlan::ChildRecord> ActionPlan::enumerate_player_children(const PlanNode& node,
                                                                           const BuildContext& ctx) const {
  const StreetRules& street = street_rules(node.street);
  const int me = seat_index(node.seat);
  const int opp = 1 - me;

  Sizing z;
  z.stack_me = ctx.stacks[me];
  const std::int64_t stack_opp = ctx.stacks[opp];
  z.to_call = z.stack_me - stack_opp;
  z.pot_called = std::int64_t{rules_.starting_pot} + 2 * (std::int64_t{node.amount} + z.to_call);
  z.street_bet = ctx.street_bet;
  z.all_in = z.street_bet + stack_opp;
  z.min_total = std::max<std::int64_t>(1, std::min(z.street_bet + z.to_call, z.all_in));
  z.pot = ctx.pot;
  z.base = z.pot_called >= 1 ? static_cast<double>(stack_opp) / static_cast<double>(z.pot_called) : 0.0;
  z.streets_left = 3 - static_cast<int>(node.street);

  const bool open = ctx.previous == ActionKind::None || ctx.previous == ActionKind::Check ||
                    ctx.previous == ActionKind::Chance;
  // Nothing left that the opponent could match (zero stacks): no bet or raise, not even the
  // one-chip minimum.
  const bool can_size = z.all_in > z.street_bet;

  std::vector<PlanAction> actions;
  const std::vector<BetBlueprint>* sizes = nullptr;
  ActionKind sized_kind = ActionKind::Bet;
  if (open) {
    actions.push_back({ActionKind::Check, 0});
    const bool donk = me == 0 && street.donk.has_value() &&
                      ((ctx.previous == ActionKind::Chance && ctx.ip_aggressor != 0) ||
                       (ctx.previous == ActionKind::None && node.street == rules_.root_street));
    sizes = donk ? &street.donk->sizes : (me == 0 ? &street.oop.bets : &street.ip.bets);
  } else {
    actions.push_back({ActionKind::Fold, 0});
    actions.push_back({ActionKind::Call, static_cast<std::int32_t>(z.call_amount())});
    if (ctx.all_in == 0) sizes = me == 0 ? &street.oop.raises : &street.ip.raises;
    sized_kind = ActionKind::Raise;
  }

  if (can_size) {
    if (sizes != nullptr) {
      for (const BetBlueprint& blueprint : *sizes) {
        const auto total = blueprint_total(blueprint, z, !open, ctx.street_bets);
        if (!total) continue;
        const std::int64_t s = blueprint.kind == BetBlueprintKind::AllIn ? *total : z.clamp(*total);
        actions.push_back({s == z.all_in ? ActionKind::AllIn : sized_kind, static_cast<std::int32_t>(s)});
      }
    }

    const double threshold = rules_.add_all_in_threshold[me];
    if (ctx.all_in == 0 && threshold > 0.0 && z.all_in >= 1 &&
        z.all_in <= round_amount(threshold * static_cast<double>(z.pot_called)) &&
        std::none_of(actions.begin(), actions.end(), [](const PlanAction& a) { return a.kind == ActionKind::AllIn; }))
      actions.push_back({ActionKind::AllIn, static_cast<std::int32_t>(z.all_in)});

    for (PlanAction& action : actions) {
      if (action.kind != ActionKind::Bet && action.kind != ActionKind::Raise) continue;
      const std::int64_t c = z.clamp(action.amount);
      const std::int64_t pot_after = z.pot + 2 * (c - z.street_bet);
      if (c == z.all_in ||
          z.all_in <= z.street_bet + round_amount(rules_.force_all_in_threshold * static_cast<double>(pot_after)))
        action = {ActionKind::AllIn, static_cast<std::int32_t>(z.all_in)};
      else
        action.amount = static_cast<std::int32_t>(c);
    }
  }

  order_and_merge(actions, z, rules_.merge_threshold);

  std::vector<ChildRecord> records;
  records.reserve(actions.size());
  for (const PlanAction& action : actions) {
    ChildRecord& record = records.emplace_back();
    record.action = action;
    BuildContext& child_ctx = record.context;
    child_ctx = ctx;
    child_ctx.previous = action.kind;
    child_ctx.last_action = action.kind;
    child_ctx.last_actor = node.seat;
    child_ctx.ip_aggressor = 0;

    PlanNode& child = record.node;
    child.seat = Seat::OOP;
    child.street = node.street;
    child.amount = node.amount;

    switch (action.kind) {
      case ActionKind::Fold:
        child.kind = PlanNodeKind::Terminal;
        child.seat = node.seat;
        break;
      case ActionKind::Check:
        if (me == 0) {
          child.kind = PlanNodeKind::Player;
          child.seat = Seat::IP;
        } else if (node.street == BoardStreet::River) {
          child.kind = PlanNodeKind::Terminal;
        } else {
          child.kind = PlanNodeKind::Chance;
          child.street = next_street(node.street);
        }
        break;
      case ActionKind::Call: {
        const std::int32_t k = action.amount;
        child_ctx.stacks[me] -= k;
        child_ctx.invested[me] += k;
        child_ctx.pot += k;
        child_ctx.street_bet = 0;
        child_ctx.street_bets = 0;
        child_ctx.ip_aggressor = me == 0 ? 1 : 0;
        child.amount = node.amount + k;
        if (node.street == BoardStreet::River) {
          child.kind = PlanNodeKind::Terminal;
        } else if (ctx.all_in != 0 || child_ctx.stacks[0] <= 0 || child_ctx.stacks[1] <= 0) {
          child.kind = PlanNodeKind::Terminal;
          child.runout = 1;
          child.street = next_street(node.street);
          child_ctx.all_in = 1;
        } else {
          child.kind = PlanNodeKind::Chance;
          child.street = next_street(node.street);
        }
        break;
      }
      default: {  // Bet, Raise, AllIn
        const std::int64_t put = std::max<std::int64_t>(
            0, std::min(z.stack_me, std::max<std::int64_t>(0, action.amount - z.street_bet) + z.call_amount()));
        child_ctx.stacks[me] -= static_cast<std::int32_t>(put);
        child_ctx.invested[me] += static_cast<std::int32_t>(put);
        child_ctx.pot += static_cast<std::int32_t>(put);
        child_ctx.street_bet = action.amount;
        child_ctx.street_bets += 1;
        child_ctx.all_in = action.kind == ActionKind::AllIn ? 1 : 0;
        child.kind = PlanNodeKind::Player;
        child.seat = node.seat == Seat::OOP ? Seat::IP : Seat::OOP;
        child.amount = node.amount + static_cast<std::int32_t>(z.call_amount());
        break;
      }
    }
    child.pot = child_ctx.pot;
    child.invested = child_ctx.invested;
    child.last_action = action.kind;
    child.last_actor = node.seat;
    child.turn = child_ctx.turn;
    child.river = child_ctx.river;
  }
  return records;
}

}  // namespace pellion
