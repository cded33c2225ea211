#include "session/solve_session.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <map>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <utility>

#include "session/labels.hpp"
#include "session/queries.hpp"
#include "session/solve_inputs.hpp"
#include "solver_engine/card_context.hpp"
#include "solver_engine/discounted_cfr.hpp"
#include "solver_engine/game.hpp"

namespace pellion_app {

using pellion::PlanNode;
using pellion::PlanNodeKind;

// The hand-over between the solve thread's last act and whoever waits for it (start, the
// destructor). Shared, so the thread can signal after the session may already be gone.
struct SolveSession::WorkerSync {
  std::mutex mutex;
  std::condition_variable finished;
};

// What the solve thread owns alone.
struct SolveSession::SolveJob {
  SolveConfig config;
  ProgressCallback callback;
};

namespace {

// How long start() waits for a solve thread that has delivered its last report.
constexpr auto kFinishWait = std::chrono::seconds(5);

void report(const ProgressCallback& callback, double fraction, std::string status,
            std::shared_ptr<const SolveSnapshot> snapshot = nullptr) {
  if (!callback) return;
  SolveProgress progress;
  progress.fraction = fraction;
  progress.status = std::move(status);
  progress.snapshot = std::move(snapshot);
  callback(progress);
}

double iteration_fraction(std::uint32_t iterations, std::uint32_t max_iterations) {
  if (max_iterations == 0) return 0.0;
  return std::clamp(static_cast<double>(iterations) / static_cast<double>(max_iterations), 0.0,
                    0.999);
}

struct LockSpec {
  std::int64_t action_index = 0;
  float action_prob = 1.0f;
  std::vector<float> action_probs;
};

// The locked strategy of one node: A x H action-major, -1 for the hands left free. Empty when
// no spec fits the node or no pocket of the acting seat matches a spec.
std::vector<float> lock_strategy(const std::map<std::string, LockSpec>& specs,
                                 const std::vector<pellion::Pocket>& hands, std::size_t actions) {
  std::map<std::string, const LockSpec*> fitting;
  for (const auto& [label, spec] : specs) {
    const bool fits = spec.action_probs.empty()
                          ? static_cast<std::uint64_t>(spec.action_index) < actions
                          : spec.action_probs.size() == actions;
    if (fits) fitting.emplace(label, &spec);
  }
  const std::size_t hand_count = hands.size();
  if (fitting.empty() || hand_count == 0) return {};

  std::vector<float> strategy(actions * hand_count, -1.0f);
  bool any_locked = false;
  for (std::size_t h = 0; h < hand_count; ++h) {
    const auto found = fitting.find(hand_label_from_pocket(hands[h]));
    if (found == fitting.end()) continue;
    const LockSpec& spec = *found->second;
    any_locked = true;
    if (!spec.action_probs.empty()) {
      double sum = 0.0;
      for (const float p : spec.action_probs) {
        if (std::isfinite(p) && p > 0.0f) sum += p;
      }
      for (std::size_t a = 0; a < actions; ++a) {
        const float p = spec.action_probs[a];
        strategy[a * hand_count + h] =
            sum > 0.0 ? (std::isfinite(p) && p > 0.0f ? static_cast<float>(p / sum) : 0.0f)
                      : 1.0f / static_cast<float>(actions);
      }
    } else if (actions == 1) {
      strategy[h] = 1.0f;
    } else {
      const float p = std::clamp(spec.action_prob, 0.0f, 1.0f);
      const float rest = (1.0f - p) / static_cast<float>(actions - 1);
      for (std::size_t a = 0; a < actions; ++a) {
        strategy[a * hand_count + h] =
            static_cast<std::int64_t>(a) == spec.action_index ? p : rest;
      }
    }
  }
  if (!any_locked) return {};
  return strategy;
}

void apply_node_locks(pellion::Game& game, const std::vector<SolveNodeLock>& entries) {
  const std::size_t node_count = game.node_count();
  std::map<std::uint64_t, std::map<std::string, LockSpec>> grouped;
  for (const SolveNodeLock& entry : entries) {
    if (entry.hand.empty() || entry.node >= node_count) continue;
    LockSpec spec;
    spec.action_index = entry.action_index;
    spec.action_prob = std::isnan(entry.action_prob) ? 0.0f : std::clamp(entry.action_prob, 0.0f, 1.0f);
    spec.action_probs = entry.action_probs;
    grouped[entry.node][entry.hand] = std::move(spec);
  }
  for (const auto& [node_index, specs] : grouped) {
    const PlanNode& node = game.node(node_index);
    if (node.kind != PlanNodeKind::Player || node.actions.empty()) continue;
    const auto& hands = game.hands(node.seat).first;
    std::vector<float> strategy = lock_strategy(specs, hands, node.actions.size());
    if (!strategy.empty()) game.lock_node(node_index, std::move(strategy));
  }
}

// Every node and action of the tree into `snapshot`; false when `cancel` was raised on the way.
// Each node's actions start out even; the decision nodes get their frequencies from
// fill_reach_frequencies.
bool fill_tree(SolveSnapshot& snapshot, const pellion::Game& game, const pellion::CancelFlag& cancel) {
  const std::int32_t starting_pot = game.rules().starting_pot;
  std::size_t action_count = 0;
  for (const PlanNode& node : game.nodes()) action_count += node.actions.size();
  snapshot.tree_nodes.reserve(game.node_count());
  snapshot.tree_actions.reserve(action_count);
  // A label is a function of the action and the pot it is named against; a tree has few.
  std::map<std::tuple<pellion::ActionKind, std::int32_t, std::int32_t>, std::uint32_t> labels;
  std::vector<SnapshotNodeAction> actions;
  for (std::size_t i = 0; i < game.node_count(); ++i) {
    if (i % 4096 == 0 && pellion::cancel_requested(&cancel)) return false;
    const PlanNode& node = game.node(i);
    SnapshotNodeMeta meta;
    meta.node_type = node.kind == PlanNodeKind::Player   ? SnapshotNodeType::Decision
                     : node.kind == PlanNodeKind::Chance ? SnapshotNodeType::Chance
                                                         : SnapshotNodeType::Terminal;
    if (node.kind == PlanNodeKind::Player) {
      meta.player = node.seat == pellion::Seat::OOP ? SnapshotSeat::OOP : SnapshotSeat::IP;
    }
    if (node.kind == PlanNodeKind::Chance) {
      meta.chance_deal = node.turn == pellion::kNoCard    ? SnapshotDeal::Turn
                         : node.river == pellion::kNoCard ? SnapshotDeal::River
                                                          : SnapshotDeal::None;
    }
    meta.pot = node.pot;
    meta.invested_oop = node.invested[0];
    meta.invested_ip = node.invested[1];

    const std::int32_t pot = node.pot > 0 ? node.pot : starting_pot;
    const float even = node.actions.empty() ? 0.0f : 1.0f / static_cast<float>(node.actions.size());
    actions.clear();
    for (std::size_t j = 0; j < node.actions.size(); ++j) {
      const pellion::PlanAction& action = node.actions[j];
      const auto [found, added] = labels.try_emplace({action.kind, action.amount, pot}, 0);
      if (added) {
        found->second = snapshot.label_index(action_display_name(action.kind, action.amount, pot),
                                             action_type_text(action.kind, action.amount, pot));
      }
      SnapshotNodeAction out;
      out.label = found->second;
      out.frequency = even;
      out.child_index = j < node.children.size() ? static_cast<std::int32_t>(node.children[j]) : 0;
      actions.push_back(out);
    }
    snapshot.append_node(meta, actions);
  }
  return true;
}

// The frequencies of every decision node in the tree `snapshot` holds, and of the root actions:
// each action's share of the acting seat's reach at the node (one walk of the tree on the
// solver's pool). A node no hand reaches keeps even frequencies.
void fill_reach_frequencies(SolveSnapshot& snapshot, const pellion::Game& game, const pellion::DiscountedCfr& solver) {
  // Every node owns its own slots of tree_actions, so the pool's threads write apart.
  solver.all_action_reach_sums(game, [&snapshot](std::uint64_t node, std::span<const double> sums) {
    const SnapshotNodeMeta& meta = snapshot.tree_nodes[node];
    if (meta.action_count != sums.size()) return;
    const std::vector<float> frequencies = frequencies_from_reach_sums(sums);
    for (std::size_t j = 0; j < frequencies.size(); ++j)
      snapshot.tree_actions[meta.first_action + j].frequency = frequencies[j];
  });
  snapshot.root_action_frequencies.clear();
  if (snapshot.tree_nodes.empty()) return;
  for (const SnapshotNodeAction& action : snapshot.actions_of(snapshot.tree_nodes[0]))
    snapshot.root_action_frequencies.push_back(action.frequency);
}

}  // namespace

SolveSession::SolveSession() : sync_(std::make_shared<WorkerSync>()) {}

SolveSession::~SolveSession() {
  cancel_requested_.store(true);
  {
    std::unique_lock lock(sync_->mutex);
    sync_->finished.wait(lock, [this] { return !running_.load(); });
  }
  solver_.reset();
  game_.reset();
}

bool SolveSession::start(const SolveConfig& config, ProgressCallback callback) {
  if (finishing_.load()) {
    // The last report is out; the thread only has to let go of its state.
    std::unique_lock lock(sync_->mutex);
    sync_->finished.wait_for(lock, kFinishWait, [this] { return !running_.load(); });
  }
  if (running_.exchange(true)) return false;
  finishing_.store(false);
  cancel_requested_.store(false);
  {
    // Freed after the session mutex is released, by the disposer when there is one: a large game
    // takes a while to free, and the caller may be the GUI thread.
    PublishedSolve previous = take_published();
    if (dispose_ && previous.game) dispose_(std::move(previous));
  }

  auto job = std::make_unique<SolveJob>(SolveJob{config, std::move(callback)});
  try {
    std::thread([this, sync = sync_, job = std::move(job)]() mutable {
      run_solve(*job);
      // Nothing of the thread's may outlive running_: the owner reads false as "all gone".
      job.reset();
      {
        std::lock_guard lock(sync->mutex);
        running_.store(false);
      }
      // Only the shared sync object is touched from here on; the session may be gone.
      sync->finished.notify_all();
    }).detach();
  } catch (...) {
    running_.store(false);
    throw;
  }
  return true;
}

void SolveSession::cancel() { cancel_requested_.store(true); }

bool SolveSession::running() const { return running_.load(); }

void SolveSession::clear_solved_state() {
  PublishedSolve previous = take_published();
}

PublishedSolve SolveSession::release_solved_state() { return take_published(); }

PublishedSolve SolveSession::take_published() {
  PublishedSolve taken;
  std::lock_guard lock(mutex_);
  taken.game = std::move(game_);
  taken.solver = std::move(solver_);
  ++clear_epoch_;
  return taken;
}

PublishedSolve SolveSession::published() const {
  std::lock_guard lock(mutex_);
  return {game_, solver_};
}

void SolveSession::run_solve(SolveJob& job) {
  const SolveConfig& config = job.config;
  auto snapshot = std::make_shared<SolveSnapshot>();
  snapshot->board = config.board;
  std::shared_ptr<pellion::Game> game;
  std::shared_ptr<pellion::DiscountedCfr> solver;

  // Every ending that publishes nothing frees the game and solver before reporting, so the
  // owner sees their memory back as soon as it sees the last report.
  const auto end_unpublished = [&](std::string error, std::string status) {
    if (dispose_) {
      dispose_(PublishedSolve{std::move(game), std::move(solver)});
    } else {
      solver.reset();
      game.reset();
    }
    if (!snapshot) snapshot = std::make_shared<SolveSnapshot>();  // a "Done" report took it
    snapshot->ok = false;
    snapshot->error = std::move(error);
    snapshot->board = config.board;
    finishing_.store(true);
    report(job.callback, 0.0, std::move(status), std::move(snapshot));
  };
  // The last report of a failure: a callback that throws here has nobody left to tell.
  const auto end_with_error = [&](std::string error) {
    try {
      end_unpublished(error, "Error: " + error);
    } catch (...) {
    }
  };
  const auto end_cancelled = [&] {
    auto cancelled = std::make_shared<SolveSnapshot>();
    cancelled->board = snapshot->board;
    cancelled->starting_pot = snapshot->starting_pot;
    cancelled->effective_stack = snapshot->effective_stack;
    snapshot = std::move(cancelled);
    end_unpublished("Cancelled", "Cancelled");
  };

  try {
    SolveInputs inputs;
    read_cards_and_ranges(config, inputs);
    read_money(config, inputs, InputMode::Solve);
    snapshot->starting_pot = inputs.rules.starting_pot;
    snapshot->effective_stack = inputs.rules.effective_stack;
    read_streets(config, inputs, InputMode::Solve);

    report(job.callback, 0.0, "Init: building game object...");
    game = std::make_shared<pellion::Game>(
        inputs.rules,
        pellion::CardContext(inputs.board, {std::move(inputs.oop_range), std::move(inputs.ip_range)}, inputs.variant,
                             &cancel_requested_),
        &cancel_requested_);
    if (!config.node_locks.empty()) apply_node_locks(*game, config.node_locks);

    pellion::SolverConfig solver_config;
    solver_config.max_iterations = config.max_iterations;
    solver_config.target_exploitability = config.target_exploitability;
    solver_config.exploitability_interval = pellion::kExploitabilityInterval;
    solver_config.verbose = false;
    solver_config.compress = config.compress;
    solver_config.threads = clamp_thread_count(config.thread_count);
    // The solver keeps these after the run; they are only called during it, while job lives.
    solver_config.progress = [&job](std::uint32_t iterations, float exploitability, double) {
      if (!job.callback) return;
      report(job.callback, iteration_fraction(iterations, job.config.max_iterations),
             iteration_status(iterations, exploitability));
    };
    solver_config.stop = [this] { return cancel_requested_.load(); };
    solver_config.cancel = &cancel_requested_;

    report(job.callback, 0.0, "Init: building game tree structures...");
    solver = std::make_shared<pellion::DiscountedCfr>(std::move(solver_config));
    report(job.callback, 0.0, "Init: starting solver...");
    solver->run(*game);

    if (cancel_requested_.load()) {
      end_cancelled();
      return;
    }
    std::uint64_t epoch = 0;
    {
      std::lock_guard lock(mutex_);
      epoch = clear_epoch_;
    }

    const double fraction = iteration_fraction(solver->iterations_completed(), config.max_iterations);
    report(job.callback, fraction, "Finalizing: computing results...");
    snapshot->iterations = solver->iterations_completed();
    snapshot->exploitability = solver->last_exploitability();
    const auto ev = solver->current_ev(*game);
    snapshot->ev_oop = ev[0];
    snapshot->ev_ip = ev[1];

    const PlanNode& root = game->node(0);
    const std::int32_t root_pot = game->rules().starting_pot > 0 ? game->rules().starting_pot : root.pot;
    for (const pellion::PlanAction& action : root.actions) {
      snapshot->root_action_names.push_back(action_display_name(action.kind, action.amount, root_pot));
      snapshot->root_action_types.push_back(action_type_text(action.kind, action.amount, root_pot));
    }

    report(job.callback, fraction, "Finalizing: building result snapshot...");
    if (!fill_tree(*snapshot, *game, cancel_requested_)) {
      end_cancelled();
      return;
    }
    fill_reach_frequencies(*snapshot, *game, *solver);
    // Published for reading: a later cancel must not cut the queries' value walks short.
    solver->watch_cancel(nullptr);

    bool published = false;
    std::shared_ptr<pellion::Game> previous_game;
    std::shared_ptr<pellion::DiscountedCfr> previous_solver;
    {
      std::lock_guard lock(mutex_);
      // A cancel or clear that arrived while finalising wins: the owner no longer wants this.
      if (!cancel_requested_.load() && clear_epoch_ == epoch) {
        previous_game = std::exchange(game_, game);
        previous_solver = std::exchange(solver_, solver);
        published = true;
      }
    }
    if (!published) {
      end_cancelled();
      return;
    }
    solver.reset();
    game.reset();
    snapshot->ok = true;
    finishing_.store(true);
    report(job.callback, 1.0, "Done", std::move(snapshot));
  } catch (const pellion::Cancelled&) {
    end_cancelled();
  } catch (const std::exception& e) {
    end_with_error(e.what());
  } catch (...) {
    end_with_error("Unknown error");
  }
}

}  // namespace pellion_app
