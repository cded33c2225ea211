// Node locks: fixed strategies of single hand classes at a node, handed to the next solve.
#include <QSet>
#include <algorithm>
#include <cmath>

#include "desktop/app_controller.hpp"
#include "session/labels.hpp"
#include "session/queries.hpp"

namespace {

bool isHandLabel169(const QString& label) {
  static const QSet<QString> labels = [] {
    QSet<QString> out;
    for (const std::string& l : pellion_app::canonical_hand_labels_169()) out.insert(QString::fromStdString(l));
    return out;
  }();
  return labels.contains(label);
}

// Probabilities as a distribution: non-finite or non-positive entries count 0; nothing
// positive gives the uniform strategy. The entries are divided by the largest before they are
// summed: two near the double's limit would overflow the sum to infinity and read as zeros.
std::vector<float> normalised(const std::vector<double>& values) {
  const std::size_t n = values.size();
  std::vector<double> kept(n, 0.0);
  double largest = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    if (std::isfinite(values[i]) && values[i] > 0) kept[i] = values[i];
    largest = std::max(largest, kept[i]);
  }
  double sum = 0.0;
  for (double& v : kept) {
    if (largest > 0) v /= largest;
    sum += v;
  }
  std::vector<float> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    out[i] = sum <= 0 ? 1.0f / static_cast<float>(n) : static_cast<float>(kept[i] / sum);
  }
  return out;
}

}  // namespace

int AppController::nodeActionCount(int nodeIndex) const {
  return tree_.actionCount(nodeIndex);
}

// The first lock at a node fixes every other class at its current solved strategy, so a
// re-solve changes nothing there but what the user edited.
bool AppController::seedNodeLocks(int nodeIndex) {
  const auto it = nodeLocks_.constFind(nodeIndex);
  if (it != nodeLocks_.constEnd() && !it->isEmpty()) return false;
  const auto record = session_.hand_matrix_strategy_at(static_cast<std::uint64_t>(nodeIndex));
  if (!record || record->labels.empty() || record->action_names.empty()) return false;
  const std::size_t actions = record->action_names.size();
  if (record->action_probs.size() != record->labels.size() * actions) return false;
  QHash<QString, varnholt::NodeLock>& hands = nodeLocks_[nodeIndex];
  hands.reserve(static_cast<qsizetype>(record->labels.size()));
  for (std::size_t i = 0; i < record->labels.size(); ++i) {
    std::vector<double> row(actions);
    for (std::size_t a = 0; a < actions; ++a) row[a] = record->action_probs[i * actions + a];
    hands.insert(QString::fromStdString(record->labels[i]), varnholt::NodeLock{normalised(row), -1, 1.0});
  }
  return true;
}

// A save writes a lock's probabilities only, so only they tell whether the lock changed.
bool AppController::storeNodeLock(int nodeIndex, const QString& handLabel169, varnholt::NodeLock lock) {
  QHash<QString, varnholt::NodeLock>& hands = nodeLocks_[nodeIndex];
  const auto it = hands.constFind(handLabel169);
  const bool changed = it == hands.constEnd() || it->action_probs != lock.action_probs;
  hands.insert(handLabel169, std::move(lock));
  return changed;
}

bool AppController::putNodeLock(int nodeIndex, const QString& handLabel169, int actionIndex, double actionProb) {
  if (nodeIndex < 0 || handLabel169.isEmpty() || !isHandLabel169(handLabel169)) return false;
  const bool seeded = seedNodeLocks(nodeIndex);
  const int actions = nodeActionCount(nodeIndex);
  // An index beyond the node's actions would lock a strategy that gives p to no action.
  if (actions == 0 || actionIndex >= actions) return seeded;
  const double p = std::isfinite(actionProb) ? std::clamp(actionProb, 0.0, 1.0) : 0.0;
  std::vector<float> probs(static_cast<std::size_t>(actions));
  if (actions == 1) {
    probs[0] = 1.0f;
  } else {
    const int k = actionIndex < 0 ? 0 : actionIndex;
    const float rest = (1.0f - static_cast<float>(p)) / static_cast<float>(actions - 1);
    for (int a = 0; a < actions; ++a) probs[static_cast<std::size_t>(a)] = a == k ? static_cast<float>(p) : rest;
  }
  const bool stored = storeNodeLock(nodeIndex, handLabel169, varnholt::NodeLock{std::move(probs), actionIndex, p});
  return stored || seeded;
}

bool AppController::putNodeLockProbs(int nodeIndex, const QString& handLabel169, const QVariantList& actionProbs) {
  if (nodeIndex < 0 || handLabel169.isEmpty() || !isHandLabel169(handLabel169)) return false;
  const bool seeded = seedNodeLocks(nodeIndex);
  const int actions = nodeActionCount(nodeIndex);
  if (actions < 1) return seeded;
  std::vector<double> values(static_cast<std::size_t>(actions), 0.0);
  for (int i = 0; i < actions && i < actionProbs.size(); ++i) {
    bool ok = false;
    const double v = actionProbs.at(i).toDouble(&ok);
    values[static_cast<std::size_t>(i)] = ok ? v : 0.0;
  }
  const bool stored = storeNodeLock(nodeIndex, handLabel169, varnholt::NodeLock{normalised(values), -1, 1.0});
  return stored || seeded;
}

void AppController::noteNodeLocksEdited() {
  ++nodeLocksRevision_;
  emit nodeLocksRevisionChanged();
}

void AppController::setNodeLock(int nodeIndex, const QString& handLabel169, int actionIndex, double actionProb) {
  if (putNodeLock(nodeIndex, handLabel169, actionIndex, actionProb)) noteNodeLocksEdited();
}

void AppController::setNodeLockProbs(int nodeIndex, const QString& handLabel169, const QVariantList& actionProbs) {
  if (putNodeLockProbs(nodeIndex, handLabel169, actionProbs)) noteNodeLocksEdited();
}

void AppController::clearNodeLocks(int nodeIndex) {
  if (nodeIndex < 0) return;
  const auto it = nodeLocks_.find(nodeIndex);
  if (it == nodeLocks_.end()) return;
  const bool hadLocks = !it->isEmpty();
  nodeLocks_.erase(it);
  if (hadLocks) noteNodeLocksEdited();
}

QVariantList AppController::nodeLocks(int nodeIndex) const {
  QVariantList out;
  const auto it = nodeLocks_.constFind(nodeIndex);
  if (it == nodeLocks_.constEnd()) return out;
  for (auto hand = it->constBegin(); hand != it->constEnd(); ++hand) {
    QVariantMap entry{{QStringLiteral("hand"), hand.key()},
                      {QStringLiteral("actionIndex"), hand->action_index},
                      {QStringLiteral("actionProb"), hand->action_prob}};
    if (!hand->action_probs.empty()) {
      QVariantList probs;
      for (float p : hand->action_probs) probs.append(double(p));
      entry.insert(QStringLiteral("actionProbs"), probs);
    }
    out.append(entry);
  }
  return out;
}

void AppController::reSolveWithNodeLocks() {
  if (running_) return;
  // The configuration of the results on show: a start refused since (set-up edits and F5)
  // replaced lastUiCfg_, but the locks were painted on these results' tree.
  QVariantMap cfg = solvedConfig_.isEmpty() ? lastUiCfg_ : solvedConfig_;
  if (cfg.isEmpty()) {
    setTranslatedStatus(QT_TR_NOOP("No previous solve config (solve once first)"));
    return;
  }
  cfg.insert(QStringLiteral("apply_node_locks"), true);
  startSolveWithConfig(cfg);
}
