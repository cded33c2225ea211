// Project files: one spot with its published results, cached node answers, node locks and
// last configuration, as indented JSON ("format" "pellion_project", "version" 1).
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "desktop/app_controller.hpp"
#include "desktop/interface_files.hpp"

namespace {

// Far above any real project (a large flop tree with every node browsed is tens of MB), low
// enough that a stray multi-gigabyte file cannot exhaust memory.
constexpr qint64 kProjectFileLimitBytes = qint64(1) << 30;

template <class Cache>
QVariantList cacheEntries(const Cache& cache) {
  QVariantList out;
  for (auto it = cache.constBegin(); it != cache.constEnd(); ++it) {
    out.append(QVariantMap{{QStringLiteral("nodeIndex"), it.key()}, {QStringLiteral("data"), QVariant(*it)}});
  }
  return out;
}

// A list whose items are all maps; anything else in a hand-edited file is dropped, so code
// that reads the caches only ever sees the shapes it wrote.
QVariantList mapsOnly(const QVariant& value) {
  QVariantList out;
  for (const QVariant& item : value.toList()) {
    if (item.typeId() == QMetaType::QVariantMap) out.append(item);
  }
  return out;
}

}  // namespace

bool AppController::saveProject(const QUrl& requested, const QVariantMap& projectState) const {
  const QUrl fileUrl = varnholt::localFileUrl(requested);
  lastSaveError_.clear();
  if (!fileUrl.isValid() || !fileUrl.isLocalFile()) {
    qWarning() << "saveProject: invalid/non-local URL:" << fileUrl;
    lastSaveError_ = tr("Invalid/non-local file URL");
    return false;
  }
  const QString path = fileUrl.toLocalFile();
  if (path.isEmpty()) {
    lastSaveError_ = tr("Empty file path");
    return false;
  }

  const int node_count = treeNodeCount();
  const bool has_results = resultIterations_ >= 1 || node_count >= 1 || !rootActions_.isEmpty();
  QVariantMap file{{QStringLiteral("format"), QStringLiteral("pellion_project")},
                   {QStringLiteral("version"), 1},
                   {QStringLiteral("project"), projectState},
                   {QStringLiteral("hasResults"), has_results}};
  if (has_results) {
    // Nested values are built as QVariantList/QVariantMap throughout: other container types
    // would be written as null by the JSON conversion, silently losing the tree.
    QVariantList meta, actions;
    for (int i = 0; i < node_count; ++i) {
      meta.append(i < treeNodeMeta_.size() ? treeNodeMeta_.at(i) : QVariantMap());
      actions.append(QVariant(treeNodeActions_.at(i)));
    }
    file.insert(QStringLiteral("results"),
                QVariantMap{{QStringLiteral("resultsSummary"), resultsSummary_},
                            {QStringLiteral("resultStartingPot"), resultStartingPot_},
                            {QStringLiteral("resultIterations"), resultIterations_},
                            {QStringLiteral("resultExploitability"), resultExploitability_},
                            {QStringLiteral("resultEvOop"), resultEvOop_},
                            {QStringLiteral("resultEvIp"), resultEvIp_},
                            {QStringLiteral("rootActions"), rootActions_},
                            {QStringLiteral("treeNodeMeta"), meta},
                            {QStringLiteral("treeNodeActions"), actions}});
    if (node_count >= 1) {
      nodeHandStrategy(0);
      nodeHandCombos(0);
      nodeHandBuckets(0);
      nodeActionStats(0);
    }
    QVariantList seat_entries;
    for (auto it = nodeSeatHandCombosOopCache_.constBegin(); it != nodeSeatHandCombosOopCache_.constEnd(); ++it) {
      seat_entries.append(QVariantMap{
          {QStringLiteral("nodeIndex"), it.key()}, {QStringLiteral("seat"), QStringLiteral("OOP")}, {QStringLiteral("data"), *it}});
    }
    for (auto it = nodeSeatHandCombosIpCache_.constBegin(); it != nodeSeatHandCombosIpCache_.constEnd(); ++it) {
      seat_entries.append(QVariantMap{
          {QStringLiteral("nodeIndex"), it.key()}, {QStringLiteral("seat"), QStringLiteral("IP")}, {QStringLiteral("data"), *it}});
    }
    file.insert(QStringLiteral("nodeCaches"),
                QVariantMap{{QStringLiteral("handStrategyByNode"), cacheEntries(nodeHandStrategyCache_)},
                            {QStringLiteral("actionStatsByNode"), cacheEntries(nodeActionStatsCache_)},
                            {QStringLiteral("handCombosByNode"), cacheEntries(nodeHandCombosCache_)},
                            {QStringLiteral("handBucketsByNode"), cacheEntries(nodeHandBucketsCache_)},
                            {QStringLiteral("seatHandCombosByNode"), seat_entries}});
  }
  QVariantList locks;
  for (int node = 0; node < node_count; ++node) {
    for (const QVariant& entry : nodeLocks(node)) {
      const QVariantMap lock = entry.toMap();
      QVariantMap record{{QStringLiteral("nodeIndex"), node}, {QStringLiteral("hand"), lock.value(QStringLiteral("hand"))}};
      if (lock.contains(QStringLiteral("actionProbs"))) {
        record.insert(QStringLiteral("actionProbs"), lock.value(QStringLiteral("actionProbs")));
      } else {
        record.insert(QStringLiteral("actionIndex"), lock.value(QStringLiteral("actionIndex")));
        record.insert(QStringLiteral("actionProb"), lock.value(QStringLiteral("actionProb")));
      }
      locks.append(record);
    }
  }
  file.insert(QStringLiteral("nodeLocks"), locks);
  file.insert(QStringLiteral("lastUiCfg"), lastUiCfg_);

  const QJsonDocument doc = QJsonDocument::fromVariant(file);
  if (doc.isNull()) {
    qWarning() << "saveProject: failed to convert to JSON";
    lastSaveError_ = tr("The project could not be converted to JSON");
    return false;
  }
  if (varnholt::isSpecialFile(path)) {
    qWarning() << "saveProject: failed to open:" << path << "Not a regular file";
    lastSaveError_ = tr("Failed to open file: %1").arg(tr("not a regular file"));
    return false;
  }
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    qWarning() << "saveProject: failed to open:" << path << out.errorString();
    lastSaveError_ = tr("Failed to open file: %1").arg(out.errorString());
    return false;
  }
  const QByteArray json = doc.toJson(QJsonDocument::Indented);
  QString error;
  if (json.size() > kProjectFileLimitBytes) {
    // The loader refuses a file this large: writing it would report a save that cannot be
    // opened again.
    error = QStringLiteral("Project larger than the %1 bytes a project file may hold").arg(kProjectFileLimitBytes);
    out.cancelWriting();
  }
  if (!error.isEmpty() || !varnholt::writeWhole(out, json, &error) || !out.commit()) {
    qWarning() << "saveProject: commit failed:" << path << (error.isEmpty() ? out.errorString() : error);
    lastSaveError_ = tr("Failed to write file: %1").arg(error.isEmpty() ? out.errorString() : error);
    return false;
  }
  qInfo().noquote() << "Saved project:" << path;
  return true;
}

void AppController::restoreNodeCaches(const QVariantMap& caches) {
  const auto restore = [&caches](const char* key, auto&& store) {
    for (const QVariant& item : caches.value(QLatin1String(key)).toList()) {
      const QVariantMap entry = item.toMap();
      const int node = entry.value(QStringLiteral("nodeIndex"), -1).toInt();
      if (node < 0) continue;
      store(node, entry);
    }
  };
  restore("handStrategyByNode", [this](int node, const QVariantMap& e) {
    nodeHandStrategyCache_.insert(node, e.value(QStringLiteral("data")).toMap());
  });
  restore("actionStatsByNode", [this](int node, const QVariantMap& e) {
    nodeActionStatsCache_.insert(node, mapsOnly(e.value(QStringLiteral("data"))));
  });
  restore("handCombosByNode", [this](int node, const QVariantMap& e) {
    nodeHandCombosCache_.insert(node, mapsOnly(e.value(QStringLiteral("data"))));
  });
  restore("handBucketsByNode", [this](int node, const QVariantMap& e) {
    nodeHandBucketsCache_.insert(node, mapsOnly(e.value(QStringLiteral("data"))));
  });
  restore("seatHandCombosByNode", [this](int node, const QVariantMap& e) {
    const QString seat = e.value(QStringLiteral("seat")).toString().trimmed().toUpper();
    if (seat == QLatin1String("OOP")) nodeSeatHandCombosOopCache_.insert(node, mapsOnly(e.value(QStringLiteral("data"))));
    else if (seat == QLatin1String("IP")) nodeSeatHandCombosIpCache_.insert(node, mapsOnly(e.value(QStringLiteral("data"))));
  });
}

void AppController::loadNodeLocksFromList(const QVariantList& records) {
  for (const QVariant& item : records) {
    const QVariantMap record = item.toMap();
    const int node = record.value(QStringLiteral("nodeIndex"), -1).toInt();
    const QString hand = record.value(QStringLiteral("hand")).toString();
    if (node < 0 || hand.isEmpty()) continue;
    if (record.contains(QStringLiteral("actionProbs"))) {
      // Only an array is a list of probabilities: a text would convert to a one-item list.
      const QVariant value = record.value(QStringLiteral("actionProbs"));
      const QVariantList probs = value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList();
      if (!probs.isEmpty()) setNodeLockProbs(node, hand, probs);
      continue;
    }
    const int action = record.value(QStringLiteral("actionIndex"), -1).toInt();
    const double prob = record.value(QStringLiteral("actionProb"), 1.0).toDouble();
    if (action >= 0) setNodeLock(node, hand, action, prob);
  }
}

QVariantMap AppController::loadProject(const QUrl& requested) {
  const QUrl fileUrl = varnholt::localFileUrl(requested);
  QVariantMap out{{QStringLiteral("ok"), false},
                  {QStringLiteral("error"), QString()},
                  {QStringLiteral("project"), QVariantMap()},
                  {QStringLiteral("hasResults"), false}};
  const auto fail = [&out](const QString& error) {
    out.insert(QStringLiteral("error"), error);
    return out;
  };
  if (!fileUrl.isValid() || !fileUrl.isLocalFile()) return fail(tr("Invalid/non-local file URL"));
  const QString path = fileUrl.toLocalFile();
  if (path.isEmpty()) return fail(tr("Empty file path"));
  // Only regular files of sane size: a FIFO or device could block or never end.
  const QFileInfo info(path);
  if (!info.isFile() || info.size() > kProjectFileLimitBytes) return fail(tr("Failed to open file"));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return fail(tr("Failed to open file"));
  // Sized by the file, not the cap: a read reserves its whole length up front.
  QByteArray bytes = file.read(std::min(info.size(), kProjectFileLimitBytes) + 1);
  file.close();
  if (bytes.size() > kProjectFileLimitBytes) return fail(tr("Failed to open file"));

  QJsonParseError parse{};
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
  bytes.clear();
  if (parse.error != QJsonParseError::NoError || doc.isNull()) return fail(tr("Invalid JSON"));
  // Members are converted one by one (the tree lists item by item), never the whole document
  // at once: a large tree would otherwise be held twice more while loading.
  const QJsonObject root = doc.object();
  const auto member = [&root](const char* key) { return root.value(QLatin1String(key)).toVariant(); };
  if (member("format").toString() != QLatin1String("pellion_project")) {
    return fail(tr("Unrecognized project format"));
  }
  if (member("version").toInt() != 1) return fail(tr("Unsupported project version"));

  // A solve still running would later overwrite what is being loaded: stop it and drop its
  // records first.
  ++currentSolveSerial_;
  session_.cancel();
  session_.clear_solved_state();
  emptyResultMembers();
  nodeLocks_.clear();
  clearCachedNodeData();

  out.insert(QStringLiteral("project"), member("project").toMap());
  const bool has_results = member("hasResults").toBool();
  out.insert(QStringLiteral("hasResults"), has_results);
  if (has_results) {
    const QJsonObject results = root.value(QLatin1String("results")).toObject();
    const auto field = [&results](const char* key) { return results.value(QLatin1String(key)).toVariant(); };
    resultsSummary_ = field("resultsSummary").toString();
    resultStartingPot_ = field("resultStartingPot").toDouble();
    resultExploitability_ = field("resultExploitability").toDouble();
    resultEvOop_ = field("resultEvOop").toDouble();
    resultEvIp_ = field("resultEvIp").toDouble();
    resultIterations_ = field("resultIterations").toInt();
    rootActions_ = mapsOnly(field("rootActions"));
    const QJsonArray metas = results.value(QLatin1String("treeNodeMeta")).toArray();
    treeNodeMeta_.reserve(metas.size());
    for (const QJsonValue& item : metas) treeNodeMeta_.append(item.toVariant().toMap());
    const QJsonArray actions = results.value(QLatin1String("treeNodeActions")).toArray();
    treeNodeActions_.reserve(actions.size());
    for (const QJsonValue& item : actions) treeNodeActions_.append(mapsOnly(item.toVariant()));
  }
  const QVariantMap caches = member("nodeCaches").toMap();
  if (!caches.isEmpty()) restoreNodeCaches(caches);
  loadNodeLocksFromList(member("nodeLocks").toList());
  lastUiCfg_ = member("lastUiCfg").toMap();
  if (resultIterations_ > 0) solvedConfig_ = lastUiCfg_;

  setRunning(false);
  setProgress(0.0);
  setStatusText(tr("Loaded project (%1 strategy nodes, %2 combo nodes)")
                    .arg(nodeHandStrategyCache_.size())
                    .arg(nodeHandCombosCache_.size()));
  emit resultsChanged();
  emit systemMemoryChanged();
  out.insert(QStringLiteral("ok"), true);
  qInfo().noquote() << "Loaded project:" << path << "hasResults=" << has_results;
  return out;
}
