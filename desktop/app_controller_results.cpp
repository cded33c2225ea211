// Node result queries: the engine's records converted to plain maps and lists for the
// interface, cached per node (the caches are what project files save and restore).
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrent>
#include <cmath>
#include <exception>
#include <limits>

#include "desktop/app_controller.hpp"
#include "session/queries.hpp"

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

QVariantList floats(const std::vector<float>& values) {
  QVariantList out;
  out.reserve(static_cast<qsizetype>(values.size()));
  for (float v : values) out.append(v);
  return out;
}

// Input values are in hundredths, so 250 comes out as 2.5. Cached EVs have already been through
// this division and must not go through it again.
QVariantList chips(const std::vector<double>& hundredths) {
  QVariantList out;
  out.reserve(static_cast<qsizetype>(hundredths.size()));
  for (double v : hundredths) out.append(v / 100.0);
  return out;
}

QVariantList strings(const std::vector<std::string>& values) {
  QVariantList out;
  out.reserve(static_cast<qsizetype>(values.size()));
  for (const std::string& v : values) out.append(text(v));
  return out;
}

// "IP" is the in-position seat; every other text the out-of-position one.
pellion::Seat seatOf(const QString& player) {
  // Trimming and upper-casing let " ip " match. An empty or misspelled text silently becomes OOP
  // here, whereas nodeEv answers such text with NaN.
  return player.trimmed().toUpper() == QLatin1String("IP") ? pellion::Seat::IP : pellion::Seat::OOP;
}

// The keys written here are read back by nodePocketActionEvs and nodeHandStrategyReach169, so
// renaming one means changing those readers too. EVs are divided by 100; the weight and the
// probabilities keep the engine's scale.
QVariantMap comboEntry(const pellion_app::HandComboRow& row) {
  return QVariantMap{{QStringLiteral("c1"), text(row.c1)},
                     {QStringLiteral("c2"), text(row.c2)},
                     {QStringLiteral("weight"), row.weight},
                     {QStringLiteral("ev"), row.ev / 100.0},
                     {QStringLiteral("actionEvs"), chips(row.action_evs)},
                     {QStringLiteral("buckets"), strings(row.buckets)},
                     {QStringLiteral("actionProbs"), floats(row.action_probs)}};
}

// The 169-class label of two card texts, high rank first: "T9s", "T9o", "77"; empty when a
// text is too short or its first character is no rank.
QString handLabel(const QString& c1, const QString& c2) {
  // The position in this string is the rank order: A is 0 and 2 is 12, so a smaller index means a
  // higher card.
  static const QString kRanks = QStringLiteral("AKQJT98765432");
  if (c1.size() < 2 || c2.size() < 2) return QString();
  const qsizetype r1 = kRanks.indexOf(c1[0].toUpper());
  const qsizetype r2 = kRanks.indexOf(c2[0].toUpper());
  if (r1 < 0 || r2 < 0) return QString();
  // Pairs return before the suits are compared, so they never get a suffix.
  if (r1 == r2) return QString(kRanks[r1]) + kRanks[r2];
  // "9h" and "Td" give r1 = 5 and r2 = 4, so the ranks are swapped to "T9". The suits differ, and
  // the label becomes "T9o".
  const QString ranks = r1 < r2 ? QString(kRanks[r1]) + kRanks[r2] : QString(kRanks[r2]) + kRanks[r1];
  return ranks + (c1[1].toLower() == c2[1].toLower() ? u's' : u'o');
}

}  // namespace

QVariantMap AppController::nodeMeta(int nodeIndex) const { return tree_.meta(nodeIndex); }

QVariantList AppController::nodeActions(int nodeIndex) const { return tree_.actions(nodeIndex); }

// A cached strategy is enough on its own. Otherwise a published game makes every index inside the
// tree count as stored, without asking the engine for that node's record.
bool AppController::nodeIsStored(int nodeIndex) const {
  if (nodeIndex < 0 || nodeIndex >= tree_.nodeCount()) return false;
  if (nodeHandStrategyCache_.contains(nodeIndex)) return true;
  return session_.published().game != nullptr;
}

// The count is the size of the strategy cache, which nodeHandStrategy also fills during a live
// solve. The project name check keeps those entries from being reported when no project is open.
int AppController::storedNodeCount() const {
  return openedProjectName_.isEmpty() ? 0 : static_cast<int>(nodeHandStrategyCache_.size());
}

// Looks in the cache first and asks the engine only on a miss. A missing record returns an empty
// map and is not cached, so a later call asks again. nodeHandCombos, nodeHandBuckets and
// nodeActionStats follow the same pattern.
QVariantMap AppController::nodeHandStrategy(int nodeIndex) const {
  // Negative indices must leave before the cast to an unsigned type, which would turn -1 into a
  // huge node number.
  if (nodeIndex < 0) return {};
  if (const auto it = nodeHandStrategyCache_.constFind(nodeIndex); it != nodeHandStrategyCache_.constEnd()) return *it;
  const auto record = session_.hand_matrix_strategy_at(static_cast<std::uint64_t>(nodeIndex));
  if (!record) return {};

  QVariantMap weights, dominant;
  // Stopping at the shortest of the three vectors keeps every index below in range when their
  // lengths differ.
  const std::size_t cells =
      std::min({record->labels.size(), record->weights.size(), record->dominant_action_types.size()});
  for (std::size_t i = 0; i < cells; ++i) {
    weights.insert(text(record->labels[i]), record->weights[i]);
    dominant.insert(text(record->labels[i]), text(record->dominant_action_types[i]));
  }
  const std::size_t actions = record->action_names.size();
  QVariantList type_list;
  // Action types come from the tree, matched by position, so they are used only when both sides
  // have the same number of actions. Otherwise each entry is "none", and the list still has one
  // entry per action name, a length nodeHandStrategyReach169 relies on.
  const bool stored_matches = tree_.actionCount(nodeIndex) == static_cast<int>(actions);
  for (std::size_t j = 0; j < actions; ++j) {
    type_list.append(stored_matches ? tree_.actionType(nodeIndex, static_cast<int>(j))
                                    : QVariant(QStringLiteral("none")));
  }
  QVariantMap probs;
  const std::size_t labels = record->labels.size();
  // The probabilities are one flat array, label by label. With 3 actions, label 2 and action 1 sit
  // at 2 * 3 + 1 = 7. Any other total size would misalign the rows, so the map is then left empty.
  if (actions >= 1 && labels >= 1 && record->action_probs.size() == labels * actions) {
    for (std::size_t i = 0; i < labels; ++i) {
      QVariantList row;
      for (std::size_t a = 0; a < actions; ++a) row.append(record->action_probs[i * actions + a]);
      probs.insert(text(record->labels[i]), row);
    }
  }
  QVariantMap out{{QStringLiteral("weights"), weights},
                  {QStringLiteral("dominantActionTypes"), dominant},
                  {QStringLiteral("actionNames"), strings(record->action_names)},
                  {QStringLiteral("actionTypeList"), type_list},
                  {QStringLiteral("actionProbs"), probs}};
  nodeHandStrategyCache_.insert(nodeIndex, out);
  return out;
}

// Besides returning the rows, this fills the cache that nodePocketActionEvs and
// nodeHandStrategyReach169 read directly. An empty row list from the engine is cached as well,
// which differs from having no entry at all.
QVariantList AppController::nodeHandCombos(int nodeIndex) const {
  if (nodeIndex < 0) return {};
  if (const auto it = nodeHandCombosCache_.constFind(nodeIndex); it != nodeHandCombosCache_.constEnd()) return *it;
  const auto rows = session_.hand_combo_strategy_at(static_cast<std::uint64_t>(nodeIndex));
  if (!rows) return {};
  QVariantList out;
  out.reserve(static_cast<qsizetype>(rows->size()));
  for (const auto& row : *rows) out.append(comboEntry(row));
  nodeHandCombosCache_.insert(nodeIndex, out);
  return out;
}

QVariantList AppController::nodeHandBuckets(int nodeIndex) const {
  if (nodeIndex < 0) return {};
  QVariantList list;
  if (const auto it = nodeHandBucketsCache_.constFind(nodeIndex); it != nodeHandBucketsCache_.constEnd()) {
    list = *it;
  } else {
    const auto rows = session_.hand_bucket_strategy_at(static_cast<std::uint64_t>(nodeIndex));
    if (!rows) return {};
    for (const auto& row : *rows) {
      list.append(QVariantMap{{QStringLiteral("name"), text(row.name)},
                              {QStringLiteral("combos"), row.combos},
                              {QStringLiteral("actionProbs"), floats(row.action_probs)}});
    }
    // Stored before the loop below adds displayName, so the cache never holds translated text.
    nodeHandBucketsCache_.insert(nodeIndex, list);
  }
  // Display names follow the interface language at every call; the cache keeps engine names.
  for (QVariant& entry : list) {
    // toMap returns a copy, so the changed map has to be assigned back to the entry. Only the
    // local list changes, not the cached one.
    QVariantMap map = entry.toMap();
    // The named byte array keeps the UTF-8 text alive while translate reads its pointer. A name
    // with no translation comes back unchanged.
    const QByteArray name = map.value(QStringLiteral("name")).toString().toUtf8();
    map.insert(QStringLiteral("displayName"), QCoreApplication::translate("HandBuckets", name.constData()));
    entry = map;
  }
  return list;
}

QVariantList AppController::nodeActionStats(int nodeIndex) const {
  if (nodeIndex < 0) return {};
  if (const auto it = nodeActionStatsCache_.constFind(nodeIndex); it != nodeActionStatsCache_.constEnd()) return *it;
  const auto stats = session_.action_stats_at(static_cast<std::uint64_t>(nodeIndex));
  if (!stats) return {};
  // The six columns are parallel, so rows stop at the shortest one. Only the EV is rescaled by 100
  // below.
  const std::size_t n = std::min({stats->names.size(), stats->action_types.size(), stats->frequency.size(),
                                  stats->combos.size(), stats->equity.size(), stats->ev.size()});
  QVariantList out;
  for (std::size_t i = 0; i < n; ++i) {
    out.append(QVariantMap{{QStringLiteral("name"), text(stats->names[i])},
                           {QStringLiteral("actionType"), text(stats->action_types[i])},
                           {QStringLiteral("frequency"), stats->frequency[i]},
                           {QStringLiteral("combos"), stats->combos[i]},
                           {QStringLiteral("equity"), stats->equity[i]},
                           {QStringLiteral("ev"), stats->ev[i] / 100.0}});
  }
  nodeActionStatsCache_.insert(nodeIndex, out);
  return out;
}

// Asks the engine first and falls back to cached combo rows when it has no answer. The fallback
// finds something only if nodeHandCombos has already run for this node or a project restored its
// rows.
QVariantList AppController::nodePocketActionEvs(int nodeIndex, const QString& player, const QString& c1,
                                                const QString& c2) const {
  if (nodeIndex < 0) return {};
  std::optional<std::vector<double>> evs;
  try {
    evs = session_.pocket_action_evs_at(static_cast<std::uint64_t>(nodeIndex), seatOf(player), c1.toStdString(),
                                        c2.toStdString());
  } catch (const std::exception&) {
    // Text that names no card has no answer, from the engine or from the cache.
    return {};
  }
  if (evs) return chips(*evs);
  const auto it = nodeHandCombosCache_.constFind(nodeIndex);
  if (it == nodeHandCombosCache_.constEnd()) return {};
  const QString a = c1.trimmed().toLower();
  const QString b = c2.trimmed().toLower();
  for (const QVariant& entry : *it) {
    const QVariantMap map = entry.toMap();
    const QString x = map.value(QStringLiteral("c1")).toString().trimmed().toLower();
    const QString y = map.value(QStringLiteral("c2")).toString().trimmed().toLower();
    // The two cards may come in either order, so "Ah", "Kd" also finds a row stored as Kd, Ah. The
    // cached EVs were already divided by 100.
    if ((x == a && y == b) || (x == b && y == a)) return map.value(QStringLiteral("actionEvs")).toList();
  }
  return {};
}

// NaN stands for no answer, since 0 is a valid EV. Player text other than IP or OOP also gives NaN
// instead of defaulting to a seat.
double AppController::nodeEv(int nodeIndex, const QString& player) const {
  const double none = std::numeric_limits<double>::quiet_NaN();
  if (nodeIndex < 0) return none;
  const QString seat_text = player.trimmed().toUpper();
  pellion::Seat seat;
  if (seat_text == QLatin1String("IP")) seat = pellion::Seat::IP;
  else if (seat_text == QLatin1String("OOP")) seat = pellion::Seat::OOP;
  else return none;
  // Both seats share one cache through interleaved keys: node 7 uses 14 for OOP and 15 for IP.
  // Widening before the multiplication keeps large indices from overflowing int.
  const qint64 key = qint64(nodeIndex) * 2 + (seat == pellion::Seat::IP ? 1 : 0);
  if (const auto it = nodeEvCache_.constFind(key); it != nodeEvCache_.constEnd()) return *it;
  const auto ev = session_.node_ev_at(static_cast<std::uint64_t>(nodeIndex), seat);
  // Missing and non-finite values are not cached, so the next call asks the engine again.
  if (!ev || !std::isfinite(*ev)) return none;
  const double value = *ev / 100.0;
  nodeEvCache_.insert(key, value);
  return value;
}

// Unlike the other combo query, this asks the engine first on each call and refreshes the seat's
// cache with the answer. The cache is only the fallback when the engine returns nothing.
QVariantList AppController::nodeSeatHandCombos(int nodeIndex, const QString& player) const {
  if (nodeIndex < 0) return {};
  const pellion::Seat seat = seatOf(player);
  auto& cache = seat == pellion::Seat::IP ? nodeSeatHandCombosIpCache_ : nodeSeatHandCombosOopCache_;
  const auto rows = session_.seat_hand_combos_at(static_cast<std::uint64_t>(nodeIndex), seat);
  if (rows) {
    QVariantList out;
    out.reserve(static_cast<qsizetype>(rows->size()));
    for (const auto& row : *rows) {
      out.append(QVariantMap{{QStringLiteral("c1"), text(row.c1)},
                             {QStringLiteral("c2"), text(row.c2)},
                             {QStringLiteral("weight"), row.weight}});
    }
    cache.insert(nodeIndex, out);
    return out;
  }
  // A node without a cached entry yields an empty list.
  return cache.value(nodeIndex);
}

// Never waits for the computation: it returns the cached result, an error for a negative index, or
// a placeholder with pending set while a pool job runs. Callers ask again after
// handDistributions169Ready, and the finished map is then in the cache.
QVariantMap AppController::nodeHandDistributions169(int nodeIndex) {
  QVariantMap base{{QStringLiteral("ok"), false},         {QStringLiteral("pending"), false},
                   {QStringLiteral("nodeIndex"), nodeIndex}, {QStringLiteral("oopHands"), QVariantList()},
                   {QStringLiteral("ipHands"), QVariantList()}, {QStringLiteral("evOop"), QVariantList()},
                   {QStringLiteral("evIp"), QVariantList()},  {QStringLiteral("equityOop"), QVariantList()},
                   {QStringLiteral("equityIp"), QVariantList()}, {QStringLiteral("error"), QString()}};
  if (nodeIndex < 0) {
    base.insert(QStringLiteral("error"), QStringLiteral("Invalid node index."));
    return base;
  }
  if (const auto it = nodeHandDistributions169Cache_.constFind(nodeIndex);
      it != nodeHandDistributions169Cache_.constEnd()) {
    return *it;
  }
  base.insert(QStringLiteral("pending"), true);
  base.insert(QStringLiteral("error"), QStringLiteral("Computing\u2026"));
  // One job per node: repeated calls while it runs get the same placeholder and start nothing.
  if (nodeHandDistributions169Pending_.contains(nodeIndex)) return base;

  nodeHandDistributions169Pending_.insert(nodeIndex);
  // Remembered so that finishDistributionJob can tell whether the caches still belong to the
  // results this job was started for.
  const std::uint64_t epoch = cacheEpoch_;
  // The job holds the published pair, not the controller: it stays valid whatever the
  // controller does meanwhile.
  const pellion_app::PublishedSolve solve = session_.published();
  auto* watcher = new QFutureWatcher<QVariantMap>(this);
  // The controller is the context object, so this handler runs in its thread, and the caches and
  // the pending set are not touched from the pool.
  connect(watcher, &QFutureWatcher<QVariantMap>::finished, this, [this, watcher, nodeIndex, epoch] {
    const QVariantMap result = watcher->future().result();
    watcher->deleteLater();
    // This may also drop finished futures whose own handler has not run yet. Their watchers hold
    // their own handle to the future, so those results are still delivered.
    distributionJobs_.removeIf([&](const QFuture<QVariantMap>& f) { return f.isFinished(); });
    finishDistributionJob(nodeIndex, epoch, result);
  });
  QFuture<QVariantMap> future = QtConcurrent::run(QThreadPool::globalInstance(), [solve, nodeIndex] {
    QVariantMap out{{QStringLiteral("ok"), false},          {QStringLiteral("pending"), false},
                    {QStringLiteral("nodeIndex"), nodeIndex}, {QStringLiteral("evOop"), QVariantList()},
                    {QStringLiteral("evIp"), QVariantList()},  {QStringLiteral("equityOop"), QVariantList()},
                    {QStringLiteral("equityIp"), QVariantList()}, {QStringLiteral("error"), QString()}};
    std::optional<pellion_app::ComboDistributions> d;
    try {
      // Both halves of the published pair are required. A missing half, an empty answer and an
      // exception all end in the same error map, which is cached like a successful result.
      if (solve.game && solve.solver) d = pellion_app::combo_distributions(solve, static_cast<std::uint64_t>(nodeIndex));
    } catch (const std::exception&) {
      d.reset();
    }
    if (!d) {
      out.insert(QStringLiteral("error"), QStringLiteral("Distributions unavailable (no live solve state)."));
      return out;
    }
    out.insert(QStringLiteral("oopHands"), strings(d->oop.hands));
    out.insert(QStringLiteral("ipHands"), strings(d->ip.hands));
    out.insert(QStringLiteral("evOop"), chips(d->oop.evs));
    out.insert(QStringLiteral("evIp"), chips(d->ip.evs));
    QVariantList eq_oop, eq_ip;
    // Equities are copied as they are; only EVs go through the division by 100.
    for (double e : d->oop.equities) eq_oop.append(e);
    for (double e : d->ip.equities) eq_ip.append(e);
    out.insert(QStringLiteral("equityOop"), eq_oop);
    out.insert(QStringLiteral("equityIp"), eq_ip);
    out.insert(QStringLiteral("ok"), true);
    return out;
  });
  distributionJobs_.append(future);
  // Set after the connect, so the finished signal cannot be missed even if the job is already
  // done.
  watcher->setFuture(future);
  return base;
}

void AppController::finishDistributionJob(int nodeIndex, std::uint64_t epoch, const QVariantMap& result) {
  // A job started for results that have since been replaced must not fill the new caches.
  if (epoch != cacheEpoch_) return;
  nodeHandDistributions169Pending_.remove(nodeIndex);
  nodeHandDistributions169Cache_.insert(nodeIndex, result);
  // Emitted after the cache is filled and the pending mark removed, so a slot that immediately
  // calls nodeHandDistributions169 gets the result, not another placeholder.
  emit handDistributions169Ready(nodeIndex);
}

// Rebuilds the per-label weights and action mix from single combos, optionally only those carrying
// one bucket tag. The result is nodeHandStrategy's map with "weights" and "actionProbs" replaced;
// its other entries stay as the engine gave them.
QVariantMap AppController::nodeHandStrategyReach169(int nodeIndex, const QString& bucketName) const {
  if (nodeIndex < 0) return {};
  const QString filter = bucketName.trimmed().toLower();
  // The normalized filter is part of the key, so node 12 with " Set " and with "set" share
  // "12|set", while no filter uses "12|".
  const QString key = QString::number(nodeIndex) + u'|' + filter;
  if (const auto it = nodeHandStrategyReach169Cache_.constFind(key); it != nodeHandStrategyReach169Cache_.constEnd()) {
    return *it;
  }
  // The combo rows are the ones nodeHandCombos converts and caches: one engine call (and one
  // walk of the node's children) serves both queries, and without a live solve the cache holds
  // what a project restored.
  nodeHandCombos(nodeIndex);
  QVariantMap result = nodeHandStrategy(nodeIndex);
  qsizetype actions = result.value(QStringLiteral("actionTypeList")).toList().size();

  struct Combo {
    QString c1, c2;
    double weight;
    QStringList tags;
    QList<double> probs;
  };
  QList<Combo> combos;
  if (const auto it = nodeHandCombosCache_.constFind(nodeIndex); it != nodeHandCombosCache_.constEnd()) {
    combos.reserve(it->size());
    for (const QVariant& entry : *it) {
      const QVariantMap map = entry.toMap();
      Combo c{map.value(QStringLiteral("c1")).toString(), map.value(QStringLiteral("c2")).toString(),
              map.value(QStringLiteral("weight")).toDouble(), map.value(QStringLiteral("buckets")).toStringList(), {}};
      for (const QVariant& p : map.value(QStringLiteral("actionProbs")).toList()) c.probs << p.toDouble();
      combos.append(c);
    }
  } else {
    // Without combo rows there is nothing to aggregate, so the strategy map is passed on
    // unchanged.
    nodeHandStrategyReach169Cache_.insert(key, result);
    return result;
  }

  struct Accumulator {
    int count = 0;
    double weight_sum = 0.0;
    QList<double> action_sums;
  };
  QHash<QString, Accumulator> by_label;
  by_label.reserve(256);
  QStringList order;
  for (const Combo& combo : combos) {
    if (!filter.isEmpty()) {
      bool tagged = false;
      // A tag must equal the whole filter after trimming and lower-casing; a partial match does
      // not count.
      for (const QString& tag : combo.tags) tagged = tagged || tag.trimmed().toLower() == filter;
      if (!tagged) continue;
    }
    const QString label = handLabel(combo.c1, combo.c2);
    if (label.isEmpty()) continue;
    // Runs before the label gets an accumulator, so each accumulator has a count of at least 1 and
    // a positive weight sum. The divisions below depend on that.
    if (!std::isfinite(combo.weight) || combo.weight <= 0) continue;
    // When the strategy gave no action list, the first usable combo with probabilities sets the
    // action count for all later ones.
    if (actions < 1) actions = combo.probs.size();
    if (actions < 1) continue;
    auto it = by_label.find(label);
    if (it == by_label.end()) {
      it = by_label.insert(label, Accumulator{});
      order << label;
    }
    if (it->action_sums.isEmpty()) it->action_sums = QList<double>(actions, 0.0);
    // Caps the weight at 1, so no combo counts for more than one full combo.
    const double w = std::clamp(combo.weight, 0.0, 1.0);
    it->count += 1;
    it->weight_sum += w;
    // A combo with fewer probabilities than actions adds nothing to the remaining ones, and extra
    // probabilities are ignored.
    const qsizetype n = std::min(actions, combo.probs.size());
    for (qsizetype j = 0; j < n; ++j) {
      const double p = combo.probs[j];
      if (std::isfinite(p) && p > 0) it->action_sums[j] += w * p;
    }
  }

  // A filter that matches nothing must show empty maps, not the unfiltered ones. Without a filter,
  // having no usable combos keeps the engine's own values.
  if (!filter.isEmpty() || !by_label.isEmpty()) {
    QVariantMap weights, probs;
    for (const QString& label : order) {
      const Accumulator& acc = by_label[label];
      // The mean covers only the combos counted above, so skipped ones with zero weight do not
      // lower it. Weights 1.0 and 0.5 give 1.5 / 2 = 0.75.
      weights.insert(label, acc.weight_sum / acc.count);
      QList<double> v(acc.action_sums.size(), 0.0);
      double s = 0.0;
      for (qsizetype j = 0; j < v.size(); ++j) {
        // A weighted average: weights 1.0 and 0.5 with probabilities 0.8/0.2 and 0.2/0.8 sum to
        // 0.9 and 0.6, and dividing by 1.5 gives 0.6 and 0.4.
        const double x = acc.action_sums[j] / acc.weight_sum;
        v[j] = std::isfinite(x) && x > 0 ? x : 0.0;
        s += v[j];
      }
      QVariantList row;
      // Rescales the row to sum to 1, since skipped or missing probabilities can leave it short:
      // 0.6 and 0.2 become 0.75 and 0.25. An all-zero row stays zero instead of dividing by zero.
      for (double x : v) row.append(s > 0 ? x / s : x);
      probs.insert(label, row);
    }
    result.insert(QStringLiteral("weights"), weights);
    result.insert(QStringLiteral("actionProbs"), probs);
  }
  nodeHandStrategyReach169Cache_.insert(key, result);
  return result;
}
