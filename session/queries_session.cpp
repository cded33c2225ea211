// The session's node queries: each answers from a copy of the published pair, taken under the
// session mutex by published() and used without it.

#include "session/queries.hpp"
#include "session/solve_session.hpp"

namespace pellion_app {

// Answers questions about one tree node by handing the published game and solver to free query
// functions, which do the computing. The pair is two shared pointers, so a start() or clear that
// empties the session midway does not free what a running query reads. Each call fetches the pair
// anew, so two calls in a row can answer from different solves.
std::optional<HandMatrixStrategy> SolveSession::hand_matrix_strategy_at(std::uint64_t node) const {
  return hand_matrix_strategy(published(), node);
}

std::optional<ActionStats> SolveSession::action_stats_at(std::uint64_t node) const {
  return action_stats(published(), node);
}

std::optional<std::vector<double>> SolveSession::pocket_action_evs_at(std::uint64_t node, pellion::Seat seat,
                                                                      std::string_view card1,
                                                                      std::string_view card2) const {
  // Until a solve publishes, and again from the next start() until that solve publishes, both
  // pointers in the pair are null and are passed on as such.
  return pocket_action_evs(published(), node, seat, card1, card2);
}

std::optional<std::vector<HandComboRow>> SolveSession::hand_combo_strategy_at(std::uint64_t node) const {
  return hand_combo_strategy(published(), node);
}

std::optional<std::vector<HandComboRow>> SolveSession::seat_hand_combos_at(std::uint64_t node,
                                                                           pellion::Seat seat) const {
  return seat_hand_combos(published(), node, seat);
}

std::optional<double> SolveSession::node_ev_at(std::uint64_t node, pellion::Seat seat) const {
  return node_ev(published(), node, seat);
}

std::optional<HandDistributions169> SolveSession::hand_distributions_169_at(std::uint64_t node) const {
  return hand_distributions_169(published(), node);
}

std::optional<std::vector<HandBucketRow>> SolveSession::hand_bucket_strategy_at(std::uint64_t node) const {
  return hand_bucket_strategy(published(), node);
}

std::optional<ComboDistributions> SolveSession::combo_distributions_at(std::uint64_t node) const {
  return combo_distributions(published(), node);
}

}  // namespace pellion_app
