// Node locks: fixed strategies of single hand classes at a node, handed to the next solve.
#include <QCryptographicHash>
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

// A lock's list as the interface or a file gives it: `actions` entries, a missing or unreadable
// one counts 0.
std::vector<float> probsOf(const QVariantList& given, int actions) {
  std::vector<double> values(static_cast<std::size_t>(actions), 0.0);
  for (int i = 0; i < actions && i < given.size(); ++i) {
    bool ok = false;
    const double v = given.at(i).toDouble(&ok);
    values[static_cast<std::size_t>(i)] = ok ? v : 0.0;
  }
  return normalised(values);
}

}  // namespace

int AppController::nodeActionCount(int nodeIndex) const {
  return tree_.actionCount(nodeIndex);
}

// The first lock at a node fixes every other class at the strategy the matrix shows for it, so a
// re-solve changes nothing there but what the user edited. The matrix's own answer is the source,
// stored or computed on demand: an opened project seeds as the live solve it was saved from.
AppController::Seeding AppController::seedNodeLocks(int nodeIndex) {
  const auto it = nodeLocks_.constFind(nodeIndex);
  if (it != nodeLocks_.constEnd() && !it->isEmpty()) return Seeding::NotNeeded;
  const QVariantMap strategy = nodeHandStrategy(nodeIndex);
  if (strategy.isEmpty()) return Seeding::Unavailable;
  // The hands the matrix weighs by their reach at the node; every other class as the cells of the
  // plain strategy have it (the live one lists all 169, a hand out of range uniform).
  QVariantMap rows = strategy.value(QStringLiteral("actionProbs")).toMap();
  const QVariantMap reached =
      nodeHandStrategyReach169(nodeIndex, QString()).value(QStringLiteral("actionProbs")).toMap();
  for (auto row = reached.constBegin(); row != reached.constEnd(); ++row) rows.insert(row.key(), row.value());
  const int actions = nodeActionCount(nodeIndex);
  for (const QVariant& row : std::as_const(rows)) {
    if (row.toList().size() != actions) return Seeding::Unavailable;
  }
  QHash<QString, varnholt::NodeLock>& hands = nodeLocks_[nodeIndex];
  hands.reserve(static_cast<qsizetype>(rows.size()));
  for (auto row = rows.constBegin(); row != rows.constEnd(); ++row) {
    if (!isHandLabel169(row.key())) continue;
    std::vector<double> values;
    for (const QVariant& p : row->toList()) values.push_back(p.toDouble());
    hands.insert(row.key(), varnholt::NodeLock{normalised(values), -1, 1.0});
  }
  return hands.isEmpty() ? Seeding::NotNeeded : Seeding::Seeded;
}

bool AppController::nodeLockable(int nodeIndex) const {
  if (nodeIndex < 0 || nodeActionCount(nodeIndex) < 1) return false;
  const auto it = nodeLocks_.constFind(nodeIndex);
  if (it != nodeLocks_.constEnd() && !it->isEmpty()) return true;
  return !nodeHandStrategy(nodeIndex).isEmpty();
}

// A save writes a lock's probabilities only, so only they tell whether the lock changed.
bool AppController::storeNodeLock(int nodeIndex, const QString& handLabel169, varnholt::NodeLock lock) {
  QHash<QString, varnholt::NodeLock>& hands = nodeLocks_[nodeIndex];
  const auto it = hands.constFind(handLabel169);
  const bool changed = it == hands.constEnd() || it->action_probs != lock.action_probs;
  hands.insert(handLabel169, std::move(lock));
  return changed;
}

// One action at `actionProb`, the rest shared evenly; none when the index is past the node's
// actions (that strategy would give p to no action).
std::optional<varnholt::NodeLock> AppController::oneActionLock(int nodeIndex, const QString& handLabel169,
                                                               int actionIndex, double actionProb) const {
  if (nodeIndex < 0 || !isHandLabel169(handLabel169)) return std::nullopt;
  const int actions = nodeActionCount(nodeIndex);
  if (actions == 0 || actionIndex >= actions) return std::nullopt;
  const double p = std::isfinite(actionProb) ? std::clamp(actionProb, 0.0, 1.0) : 0.0;
  std::vector<float> probs(static_cast<std::size_t>(actions));
  if (actions == 1) {
    probs[0] = 1.0f;
  } else {
    const int k = actionIndex < 0 ? 0 : actionIndex;
    const float rest = (1.0f - static_cast<float>(p)) / static_cast<float>(actions - 1);
    for (int a = 0; a < actions; ++a) probs[static_cast<std::size_t>(a)] = a == k ? static_cast<float>(p) : rest;
  }
  return varnholt::NodeLock{std::move(probs), actionIndex, p};
}

std::optional<varnholt::NodeLock> AppController::listedLock(int nodeIndex, const QString& handLabel169,
                                                            const QVariantList& actionProbs) const {
  if (nodeIndex < 0 || !isHandLabel169(handLabel169)) return std::nullopt;
  const int actions = nodeActionCount(nodeIndex);
  if (actions < 1) return std::nullopt;
  return varnholt::NodeLock{probsOf(actionProbs, actions), -1, 1.0};
}

// A lock the user paints: refused, the node untouched, when the node's other classes cannot be
// held at their strategy.
bool AppController::putPaintedLock(int nodeIndex, const QString& handLabel169, std::optional<varnholt::NodeLock> lock) {
  if (!lock) return false;
  const Seeding seeding = seedNodeLocks(nodeIndex);
  if (seeding == Seeding::Unavailable) return false;
  const bool stored = storeNodeLock(nodeIndex, handLabel169, std::move(*lock));
  return stored || seeding == Seeding::Seeded;
}

void AppController::noteNodeLocksEdited() {
  ++nodeLocksRevision_;
  emit nodeLocksRevisionChanged();
}

// The nodes and hands in the order a save writes them, each probability as the float it keeps.
QString AppController::nodeLocksDigest() const {
  QList<int> nodes;
  for (auto it = nodeLocks_.constBegin(); it != nodeLocks_.constEnd(); ++it) {
    if (it.key() >= 0 && it.key() < treeNodeCount() && !it->isEmpty()) nodes.append(it.key());
  }
  if (nodes.isEmpty()) return {};
  std::sort(nodes.begin(), nodes.end());
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (const int node : nodes) {
    const QHash<QString, varnholt::NodeLock>& hands = nodeLocks_[node];
    QStringList labels = hands.keys();
    std::sort(labels.begin(), labels.end());
    hash.addData(QByteArray::number(node) + ':');
    for (const QString& label : labels) {
      const varnholt::NodeLock& lock = hands[label];
      hash.addData(label.toLatin1() + '=');
      hash.addData(QByteArrayView(reinterpret_cast<const char*>(lock.action_probs.data()),
                                  qsizetype(lock.action_probs.size() * sizeof(float))));
      hash.addData(QByteArrayView(";"));
    }
  }
  return QString::fromLatin1(hash.result().toHex());
}

void AppController::setNodeLock(int nodeIndex, const QString& handLabel169, int actionIndex, double actionProb) {
  if (putPaintedLock(nodeIndex, handLabel169, oneActionLock(nodeIndex, handLabel169, actionIndex, actionProb))) {
    noteNodeLocksEdited();
  }
}

void AppController::setNodeLockProbs(int nodeIndex, const QString& handLabel169, const QVariantList& actionProbs) {
  if (putPaintedLock(nodeIndex, handLabel169, listedLock(nodeIndex, handLabel169, actionProbs))) noteNodeLocksEdited();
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
