// Project files: one spot with its published results, cached node answers, node locks and
// last configuration, as compact JSON ("format" "pellion_project", "version" 1). Both ways
// stream: the tree goes between the file and the compact result records directly, never
// through a document or a map per node (a flop tree's file is hundreds of megabytes).
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#if defined(Q_OS_UNIX)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "desktop/app_controller.hpp"
#include "desktop/interface_files.hpp"
#include "desktop/project_agreement.hpp"
#include "desktop/project_caches.hpp"
#include "desktop/project_json.hpp"
#include "desktop/project_results.hpp"
#include "desktop/solve_settings.hpp"
#include "desktop/stored_figures.hpp"

namespace {

// The "resultEvUnit" of a tournament's results: prize-equity changes in the payouts' unit.
constexpr char kPayoutUnit[] = "payout";

// A cache's nodes in ascending order: the hash's own order depends on how it grew, and a project
// opened and saved again must be the same file.
template <class Cache>
QList<int> nodesInOrder(const Cache& cache) {
  QList<int> nodes = cache.keys();
  std::sort(nodes.begin(), nodes.end());
  return nodes;
}

template <class Cache>
void writeCacheEntries(varnholt::JsonWriter& w, const char* key, const Cache& cache) {
  w.key(key);
  w.beginArray();
  for (const int node : nodesInOrder(cache)) {
    w.beginObject();
    w.key("data");
    w.value(QVariant(cache.value(node)));
    w.key("nodeIndex");
    w.integer(node);
    w.endObject();
  }
  w.endArray();
}

template <class Cache>
void writeSeatEntries(varnholt::JsonWriter& w, const Cache& cache, const char* seat) {
  for (const int node : nodesInOrder(cache)) {
    w.beginObject();
    w.key("data");
    w.value(QVariant(cache.value(node)));
    w.key("nodeIndex");
    w.integer(node);
    w.key("seat");
    w.ascii(seat);
    w.endObject();
  }
}

void writeTree(varnholt::JsonWriter& w, const varnholt::ResultTree& tree) {
  const pellion_app::SolveSnapshot* records = tree.nodeCount() > 0 || tree.metaCount() > 0 ? &tree.records() : nullptr;
  const int nodes = tree.nodeCount();
  std::vector<std::pair<std::string, std::string>> labels;  // name, type as JSON strings
  if (records) {
    for (const pellion_app::SnapshotActionLabel& label : records->action_labels) {
      labels.emplace_back(varnholt::JsonWriter::quoted(QString::fromStdString(label.name)),
                          varnholt::JsonWriter::quoted(QString::fromStdString(label.action_type)));
    }
  }
  w.key("treeNodeActions");
  w.beginArray();
  for (int i = 0; i < nodes && !w.overLimit(); ++i) {
    if (!tree.actionsAreRecords(i)) {
      w.value(tree.actions(i));
      continue;
    }
    w.beginArray();
    for (const pellion_app::SnapshotNodeAction& a : records->actions_of(records->tree_nodes[std::size_t(i)])) {
      const auto& [name, type] = labels[a.label];
      w.beginObject();
      w.key("actionType");
      w.preformatted(type);
      w.key("childIndex");
      w.integer(a.child_index);
      w.key("frequency");
      w.number(a.frequency);
      w.key("name");
      w.preformatted(name);
      w.endObject();
    }
    w.endArray();
  }
  w.endArray();

  // Exactly one entry per tree node: empty objects where meta is missing.
  w.key("treeNodeMeta");
  w.beginArray();
  for (int i = 0; i < nodes && !w.overLimit(); ++i) {
    if (i >= tree.metaCount()) {
      w.beginObject();
      w.endObject();
      continue;
    }
    if (!tree.metaIsRecord(i)) {
      w.value(tree.meta(i));
      continue;
    }
    const pellion_app::SnapshotNodeMeta& n = records->tree_nodes[std::size_t(i)];
    w.beginObject();
    w.key("chanceDeal");
    w.ascii(pellion_app::snapshot_text(n.chance_deal));
    w.key("effectiveStack");
    w.number(tree.effectiveStack());
    w.key("hasChildren");
    w.boolean(tree.actionCount(i) != 0);
    w.key("investedIp");
    w.centi(n.invested_ip);
    w.key("investedOop");
    w.centi(n.invested_oop);
    w.key("nodeType");
    w.ascii(pellion_app::snapshot_text(n.node_type));
    w.key("player");
    w.ascii(pellion_app::snapshot_text(n.player));
    w.key("pot");
    w.centi(n.pot);
    w.endObject();
  }
  w.endArray();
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

// ---- reading ---------------------------------------------------------------------------------

// What a project file holds, read in one pass: the top-level members as QJsonValue::toVariant
// gives them, the "results" section apart (its two tree lists go straight into the compact
// records).
struct FileContent {
  bool isObject = false;
  QVariantMap members;
  varnholt::ResultsSection results;
};

std::optional<pellion_app::SnapshotNodeType> nodeTypeOf(std::string_view text) {
  for (auto t : {pellion_app::SnapshotNodeType::Decision, pellion_app::SnapshotNodeType::Chance,
                 pellion_app::SnapshotNodeType::Terminal}) {
    if (pellion_app::snapshot_text(t) == text) return t;
  }
  return std::nullopt;
}
std::optional<pellion_app::SnapshotDeal> dealOf(std::string_view text) {
  for (auto d : {pellion_app::SnapshotDeal::None, pellion_app::SnapshotDeal::Turn, pellion_app::SnapshotDeal::River}) {
    if (pellion_app::snapshot_text(d) == text) return d;
  }
  return std::nullopt;
}
std::optional<pellion_app::SnapshotSeat> seatOf(std::string_view text) {
  for (auto s : {pellion_app::SnapshotSeat::None, pellion_app::SnapshotSeat::OOP, pellion_app::SnapshotSeat::IP}) {
    if (pellion_app::snapshot_text(s) == text) return s;
  }
  return std::nullopt;
}

// A chip amount that is a whole number of hundredths, as the records hold it.
std::optional<std::int32_t> hundredthsOf(double chips) {
  const double scaled = std::round(chips * 100.0);
  if (!(std::abs(scaled) <= double(std::numeric_limits<std::int32_t>::max()))) return std::nullopt;
  const auto c = static_cast<std::int32_t>(scaled);
  if (c / 100.0 != chips) return std::nullopt;
  return c;
}

// The next member name of a record object, plain ASCII; false at '}' (consumed) or when the
// name is anything else (then the caller falls back to the general reader).
bool recordKey(varnholt::JsonReader& r, std::string_view& key, bool& first, bool& closed) {
  closed = false;
  if (r.next('}')) {
    r.consume('}');
    closed = true;
    return false;
  }
  if (!first && !r.consume(',')) return false;
  first = false;
  return r.plainString(key) && r.consume(':');
}

// One "treeNodeMeta" entry as records, when it is exactly what a solve writes.
bool readMetaRecord(varnholt::JsonReader& r, varnholt::ResultTree::Builder& builder, int index) {
  if (!r.consume('{')) return false;
  enum : unsigned { kType = 1, kDeal = 2, kPlayer = 4, kPot = 8, kStack = 16, kOop = 32, kIp = 64, kChildren = 128 };
  unsigned seen = 0;
  std::optional<pellion_app::SnapshotNodeType> type;
  std::optional<pellion_app::SnapshotDeal> deal;
  std::optional<pellion_app::SnapshotSeat> seat;
  std::optional<std::int32_t> pot, oop, ip;
  double stack = 0;
  bool children = false;
  bool first = true, closed = false;
  std::string_view key, text;
  double number = 0;
  const auto mark = [&seen](unsigned bit) {
    if (seen & bit) return false;
    seen |= bit;
    return true;
  };
  while (recordKey(r, key, first, closed)) {
    if (key == "nodeType" && mark(kType) && r.plainString(text)) type = nodeTypeOf(text);
    else if (key == "chanceDeal" && mark(kDeal) && r.plainString(text)) deal = dealOf(text);
    else if (key == "player" && mark(kPlayer) && r.plainString(text)) seat = seatOf(text);
    else if (key == "pot" && mark(kPot) && r.numberValue(number)) pot = hundredthsOf(number);
    else if (key == "investedOop" && mark(kOop) && r.numberValue(number)) oop = hundredthsOf(number);
    else if (key == "investedIp" && mark(kIp) && r.numberValue(number)) ip = hundredthsOf(number);
    else if (key == "effectiveStack" && mark(kStack) && r.numberValue(stack)) {}
    else if (key == "hasChildren" && mark(kChildren) && r.boolValue(children)) {}
    else return false;
  }
  if (!closed || seen != 255u || !type || !deal || !seat || !pot || !oop || !ip) return false;
  return builder.addMeta(index, *type, *deal, *seat, *pot, *oop, *ip, stack, children);
}

// One "treeNodeActions" entry as records, when every action is exactly what a solve writes.
bool readActionRecords(varnholt::JsonReader& r, std::vector<varnholt::ResultTree::Builder::Action>& actions) {
  actions.clear();
  if (!r.consume('[')) return false;
  bool first_action = true;
  for (;;) {
    if (r.next(']')) {
      r.consume(']');
      return true;
    }
    if (!first_action && !r.consume(',')) return false;
    first_action = false;
    if (!r.consume('{')) return false;
    varnholt::ResultTree::Builder::Action action{};
    unsigned seen = 0;
    bool first = true, closed = false;
    std::string_view key, text;
    double number = 0;
    while (recordKey(r, key, first, closed)) {
      if (key == "name" && !(seen & 1) && r.plainString(text)) {
        action.name = text;
        seen |= 1;
      } else if (key == "actionType" && !(seen & 2) && r.plainString(text)) {
        action.action_type = text;
        seen |= 2;
      } else if (key == "frequency" && !(seen & 4) && r.numberValue(number)) {
        if (std::abs(number) > double(std::numeric_limits<float>::max())) return false;
        action.frequency = static_cast<float>(number);
        if (static_cast<double>(action.frequency) != number) return false;
        seen |= 4;
      } else if (key == "childIndex" && !(seen & 8) && r.numberValue(number)) {
        if (number != std::trunc(number) || std::abs(number) > double(std::numeric_limits<std::int32_t>::max())) {
          return false;
        }
        action.child_index = static_cast<std::int32_t>(number);
        seen |= 8;
      } else {
        return false;
      }
    }
    if (!closed || seen != 15u) return false;
    actions.push_back(action);
  }
}

// Gives the pages of the mapped file that the reader has passed back to the system: the file
// is read once, and a few hundred megabytes of it need not stay resident. Only a file mapping
// may be dropped so: on heap memory MADV_DONTNEED would zero live allocations.
class ConsumedPages {
 public:
  ConsumedPages(const char* begin, qint64 size, bool mapped) : begin_(begin), size_(size), mapped_(mapped) {}
  void release(const char* position) {
#if defined(Q_OS_UNIX)
    if (!mapped_) return;
    constexpr qint64 kStep = qint64(64) << 20;
    const qint64 offset = position - begin_;
    if (offset - released_ < kStep) return;
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    const qint64 upto = (offset / page) * page;
    if (upto > released_) {
      ::madvise(const_cast<char*>(begin_) + released_, std::size_t(upto - released_), MADV_DONTNEED);
      released_ = upto;
    }
#else
    Q_UNUSED(position);
#endif
  }

 private:
  const char* begin_;
  qint64 size_;
  bool mapped_;
  qint64 released_ = 0;
};

// The "results" object: its members, the tree lists into the records. Nesting depths count
// from the file's top level (the results object is at depth 1), as QJsonDocument counts them.
bool readResults(varnholt::JsonReader& r, varnholt::ResultsSection& out, ConsumedPages& pages, qint64 remaining) {
  varnholt::ResultTree::Builder builder;
  // A solve's tree takes about 220 bytes of text per node and 90 per action.
  builder.reserve(std::size_t(remaining / 220), std::size_t(remaining / 90));
  out = {};
  int metaCount = 0, nodeCount = 0;
  bool haveMeta = false, haveActions = false;
  std::vector<varnholt::ResultTree::Builder::Action> actions;
  QString name;
  bool first = true;
  r.consume('{');
  while (r.nextMember(name, first)) {
    const bool isMeta = name == QLatin1String("treeNodeMeta");
    const bool isActions = name == QLatin1String("treeNodeActions");
    // A repeated key replaces what came before it, as in any JSON object.
    if (isMeta && haveMeta) {
      builder.discardMeta();
      haveMeta = false;
      metaCount = 0;
      out.metaFaultNode = -1;
    }
    if (isActions && haveActions) {
      builder.discardActions();
      haveActions = false;
      nodeCount = 0;
      out.actionsFaultNode = -1;
    }
    if ((!isMeta && !isActions) || !r.next('[')) {
      out.members.insert(name, r.value(2));
      continue;
    }
    out.members.remove(name);
    r.consume('[');
    bool first_item = true;
    int count = 0;
    while (r.nextElement(first_item)) {
      const char* start = r.position();
      if (isMeta) {
        if (!readMetaRecord(r, builder, count)) {
          r.rewind(start);
          const QVariant entry = r.value(3);
          if (entry.typeId() != QMetaType::QVariantMap && out.metaFaultNode < 0) out.metaFaultNode = count;
          builder.addMetaMap(count, entry.toMap());
        }
      } else if (readActionRecords(r, actions)) {
        builder.addActions(count, actions);
      } else {
        r.rewind(start);
        const QVariant entry = r.value(3);
        const QVariantList list = mapsOnly(entry);
        if ((entry.typeId() != QMetaType::QVariantList || list.size() != entry.toList().size()) &&
            out.actionsFaultNode < 0) {
          out.actionsFaultNode = count;
        }
        builder.addActionList(count, list);
      }
      if (r.failed()) return false;
      ++count;
      if ((count & 0xFFFF) == 0) pages.release(r.position());
    }
    if (isMeta) {
      haveMeta = true;
      metaCount = count;
    } else {
      haveActions = true;
      nodeCount = count;
    }
  }
  if (r.failed()) return false;
  out.present = true;
  out.metaListed = haveMeta;
  out.actionsListed = haveActions;
  builder.setCounts(metaCount, nodeCount);
  out.tree = builder.finish();
  return true;
}

std::optional<FileContent> readProjectText(const char* begin, qint64 size, bool mapped) {
  varnholt::JsonReader r(begin, begin + size);
  ConsumedPages pages(begin, size, mapped);
  FileContent content;
  // An array is no project, whatever it holds: refused from its first character rather than read
  // through (a large one would hold the window for seconds only to be refused).
  if (r.next('[')) return content;
  if (r.next('{')) {
    content.isObject = true;
    r.consume('{');
    QString name;
    bool first = true;
    while (r.nextMember(name, first)) {
      if (name == QLatin1String("results") && r.next('{')) {
        content.members.remove(name);
        if (!readResults(r, content.results, pages, size - (r.position() - begin))) return std::nullopt;
        content.members.insert(name, QVariantMap());  // present; its members are read apart
      } else {
        if (name == QLatin1String("results")) {
          content.results = {};
          content.results.present = true;
          content.results.isObject = false;
        }
        content.members.insert(name, r.value(1));
      }
    }
  } else {
    return std::nullopt;
  }
  if (r.failed() || !r.atEnd()) return std::nullopt;
  return content;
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
  if (has_results && node_count >= 1) {
    // A saved project holds at least the root's answers whenever they can be given, and both
    // seats' hands there, which every practice hand of the opened project is dealt from.
    nodeHandStrategy(0);
    nodeHandCombos(0);
    nodeHandBuckets(0);
    nodeActionStats(0);
    nodeSeatHandCombos(0, QStringLiteral("OOP"));
    nodeSeatHandCombos(0, QStringLiteral("IP"));
  }
  QVariantList locks;
  {
    QList<int> locked_nodes;
    for (auto it = nodeLocks_.constBegin(); it != nodeLocks_.constEnd(); ++it) {
      if (it.key() >= 0 && it.key() < node_count) locked_nodes.append(it.key());
    }
    std::sort(locked_nodes.begin(), locked_nodes.end());
    for (int node : locked_nodes) {
      // By hand, for the same reason as the caches by node.
      QVariantList entries = nodeLocks(node);
      std::sort(entries.begin(), entries.end(), [](const QVariant& a, const QVariant& b) {
        return a.toMap().value(QStringLiteral("hand")).toString() < b.toMap().value(QStringLiteral("hand")).toString();
      });
      for (const QVariant& entry : entries) {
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
  }

  QSaveFile out(path);
  if (QString reason; !varnholt::openForSaving(out, &reason)) {
    qWarning() << "saveProject: failed to open:" << path << reason;
    lastSaveError_ = tr("Failed to open file: %1").arg(reason);
    return false;
  }

  // The members in key order, as a JSON object is written.
  varnholt::JsonWriter w(out, projectFileLimitBytes_);
  w.beginObject();
  w.key("format");
  w.ascii("pellion_project");
  w.key("hasResults");
  w.boolean(has_results);
  w.key("lastUiCfg");
  // Results are stored with the settings they were solved with: a later start that was refused
  // (memory, a solve still stopping) has replaced the last configuration without replacing them.
  w.value(has_results && !solvedConfig_.isEmpty() ? solvedConfig_ : lastUiCfg_);
  if (has_results) {
    w.key("nodeCaches");
    w.beginObject();
    writeCacheEntries(w, "actionStatsByNode", nodeActionStatsCache_);
    writeCacheEntries(w, "handBucketsByNode", nodeHandBucketsCache_);
    writeCacheEntries(w, "handCombosByNode", nodeHandCombosCache_);
    writeCacheEntries(w, "handStrategyByNode", nodeHandStrategyCache_);
    w.key("seatHandCombosByNode");
    w.beginArray();
    writeSeatEntries(w, nodeSeatHandCombosOopCache_, "OOP");
    writeSeatEntries(w, nodeSeatHandCombosIpCache_, "IP");
    w.endArray();
    w.endObject();
  }
  w.key("nodeLocks");
  w.value(locks);
  w.key("project");
  w.value(projectState);
  if (has_results) {
    w.key("results");
    w.beginObject();
    w.key("resultEvIp");
    w.number(resultEvIp_);
    w.key("resultEvOop");
    w.number(resultEvOop_);
    if (tournamentResults()) {
      // Tells these figures from those of older files, which added half the pot in chips.
      w.key("resultEvUnit");
      w.ascii(kPayoutUnit);
    }
    w.key("resultExploitability");
    w.number(resultExploitability_);
    w.key("resultIterations");
    w.integer(resultIterations_);
    w.key("resultStartingPot");
    w.number(resultStartingPot_);
    w.key("resultsSummary");
    w.string(resultsSummary_);
    w.key("rootActions");
    w.value(rootActions_);
    writeTree(w, tree_);
    w.endObject();
  }
  w.key("version");
  w.integer(1);
  w.endObject();

  QString error;
  if (!w.finish()) {
    if (w.overLimit()) {
      // The loader refuses a file this large: it is never written, so no save reports a file
      // that cannot be opened again.
      error = QStringLiteral("project larger than %1 bytes").arg(projectFileLimitBytes_);
      lastSaveError_ = tr("The project is too large to save: a project file may hold at most %1 MB.")
                           .arg(projectFileLimitBytes_ / (1024 * 1024));
    } else {
      error = varnholt::writeFailure(out);
      lastSaveError_ = tr("Failed to write file: %1").arg(error);
    }
    out.cancelWriting();
    qWarning() << "saveProject: commit failed:" << path << error;
    return false;
  }
  if (!out.flush() || !out.commit()) {
    error = out.errorString();
    out.cancelWriting();
    qWarning() << "saveProject: commit failed:" << path << error;
    lastSaveError_ = tr("Failed to write file: %1").arg(error);
    return false;
  }
  qInfo().noquote() << "Saved project:" << path;
  return true;
}

void AppController::restoreNodeCaches(const QVariantMap& caches) {
  const int nodes = tree_.isEmpty() ? -1 : tree_.nodeCount();
  const auto restore = [&caches, nodes](const char* key, auto&& store) {
    for (const QVariant& item : caches.value(QLatin1String(key)).toList()) {
      const QVariantMap entry = item.toMap();
      if (const std::optional<int> node = varnholt::itemNode(entry, nodes)) store(*node, entry);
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
    const std::optional<QString> seat = varnholt::seatOf(e);
    if (!seat) return;
    auto& cache = *seat == QLatin1String("OOP") ? nodeSeatHandCombosOopCache_ : nodeSeatHandCombosIpCache_;
    cache.insert(node, mapsOnly(e.value(QStringLiteral("data"))));
  });
}

bool AppController::tournamentResults() const {
  return solvedConfig_.value(QStringLiteral("utility_model")).toString().trimmed().toLower() == QLatin1String("icm");
}

void AppController::updateStoredFigures(bool tournamentWithChips) {
  for (QVariantList& stats : nodeActionStatsCache_) stats = varnholt::withoutNoHandFigures(stats);
  if (!tournamentWithChips) return;
  // Half the pot the node's matched amount makes, as the queries added it: the starting pot and
  // twice the smaller of the seats' contributions.
  const auto halfPot = [this](int node) {
    const QVariantMap meta = tree_.meta(node);
    const double matched = std::min(meta.value(QStringLiteral("investedOop")).toDouble(),
                                    meta.value(QStringLiteral("investedIp")).toDouble());
    return resultStartingPot_ / 2.0 + matched;
  };
  for (auto it = nodeActionStatsCache_.begin(); it != nodeActionStatsCache_.end(); ++it)
    *it = varnholt::actionStatsLessHalfPot(*it, halfPot(it.key()));
  for (auto it = nodeHandCombosCache_.begin(); it != nodeHandCombosCache_.end(); ++it)
    *it = varnholt::handCombosLessHalfPot(*it, halfPot(it.key()));
}

// The file's locks come back exactly as they were saved: nothing is seeded, a node holds what the
// file lists for it.
void AppController::loadNodeLocksFromList(const QVariantList& records) {
  for (const QVariant& item : records) {
    const QVariantMap record = item.toMap();
    const std::optional<int> index = varnholt::itemNode(record, treeNodeCount());
    const QString hand = record.value(QStringLiteral("hand")).toString();
    if (!index || hand.isEmpty()) continue;
    const int node = *index;
    std::optional<varnholt::NodeLock> lock;
    if (record.contains(QStringLiteral("actionProbs"))) {
      // Only an array is a list of probabilities: a text would convert to a one-item list.
      const QVariant value = record.value(QStringLiteral("actionProbs"));
      const QVariantList probs = value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList();
      if (!probs.isEmpty()) lock = listedLock(node, hand, probs);
    } else {
      const int action = record.value(QStringLiteral("actionIndex"), -1).toInt();
      const double prob = record.value(QStringLiteral("actionProb"), 1.0).toDouble();
      if (action >= 0) lock = oneActionLock(node, hand, action, prob);
    }
    if (lock) storeNodeLock(node, hand, std::move(*lock));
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
  if (!info.isFile() || info.size() > projectFileLimitBytes_) return fail(tr("Failed to open file"));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return fail(tr("Failed to open file"));
  const qint64 size = file.size();
  if (size > projectFileLimitBytes_) return fail(tr("Failed to open file"));
  std::optional<FileContent> content;
  if (size > 0) {
    // Mapped rather than read: the text is passed once, and its pages go back as it is.
    if (uchar* mapped = file.map(0, size)) {
#if defined(Q_OS_UNIX)
      ::madvise(mapped, std::size_t(size), MADV_SEQUENTIAL);
#endif
      content = readProjectText(reinterpret_cast<const char*>(mapped), size, true);
      file.unmap(mapped);
    } else {
      const QByteArray bytes = file.read(size + 1);
      if (bytes.size() > projectFileLimitBytes_) return fail(tr("Failed to open file"));
      content = readProjectText(bytes.constData(), bytes.size(), false);
    }
  }
  file.close();
  if (!content) return fail(tr("Invalid JSON"));
  const auto member = [&content](const char* key) { return content->members.value(QLatin1String(key)); };
  if (!content->isObject || member("format").toString() != QLatin1String("pellion_project")) {
    return fail(tr("Unrecognized project format"));
  }
  if (member("version").toInt() != 1) return fail(tr("Unsupported project version"));
  const bool has_results = member("hasResults").toBool();
  // Neither a set-up, nor settings, nor results: opened, it would drop the results on screen and
  // leave the old set-up standing as this file's, for the next save to write there. Keys the
  // set-up does not know leave it standing just the same.
  if (!has_results && !varnholt::holdsSetupValue(member("project").toMap()) &&
      !varnholt::holdsSolveSetting(member("lastUiCfg").toMap())) {
    return fail(tr("The file holds no project"));
  }
  if (has_results) {
    if (const QString problem = varnholt::resultsSectionProblem(content->results); !problem.isEmpty()) {
      return fail(problem);
    }
  }
  // The project part beside the results: the settings they were solved with (what the pages show
  // as the solved spot and a re-solve runs), the set-up record and the node answers.
  if (has_results) {
    if (const QString problem =
            varnholt::storedSettingsProblem(member("lastUiCfg"), varnholt::summaryBoards(content->results.members));
        !problem.isEmpty()) {
      return fail(problem);
    }
  }
  const QVariantMap stored_cfg = member("lastUiCfg").toMap();
  if (const QString problem = varnholt::setupRecordProblem(member("project").toMap()); !problem.isEmpty()) {
    return fail(problem);
  }
  const QVariantMap caches = member("nodeCaches").toMap();
  if (const QString problem = varnholt::nodeCachesProblem(caches, has_results ? content->results.tree.nodeCount() : -1);
      !problem.isEmpty()) {
    return fail(problem);
  }
  // The parts against each other: settings, node records and answers that each read well alone
  // but describe different spots.
  if (has_results) {
    if (const QString problem = varnholt::partsAgreementProblem(content->results, stored_cfg, caches); !problem.isEmpty()) {
      return fail(problem);
    }
  }

  // A solve still running would later overwrite what is being loaded: stop it and drop its
  // records first, and a start still waiting for it with them.
  ++currentSolveSerial_;
  pendingStart_.reset();
  session_.cancel();
  releaseSolvedState();
  emptyResultMembers();
  nodeLocks_.clear();
  clearCachedNodeData();

  out.insert(QStringLiteral("project"), member("project").toMap());
  out.insert(QStringLiteral("hasResults"), has_results);
  if (has_results) {
    const auto field = [&content](const char* key) { return content->results.members.value(QLatin1String(key)); };
    resultsSummary_ = field("resultsSummary").toString();
    resultStartingPot_ = field("resultStartingPot").toDouble();
    resultExploitability_ = field("resultExploitability").toDouble();
    resultEvOop_ = field("resultEvOop").toDouble();
    resultEvIp_ = field("resultEvIp").toDouble();
    resultIterations_ = field("resultIterations").toInt();
    rootActions_ = mapsOnly(field("rootActions"));
    tree_ = std::move(content->results.tree);
  }
  if (!caches.isEmpty()) restoreNodeCaches(caches);
  loadNodeLocksFromList(member("nodeLocks").toList());
  noteNodeLocksEdited();
  lastUiCfg_ = stored_cfg;
  if (resultIterations_ > 0) {
    solvedConfig_ = lastUiCfg_;
    openedProjectName_ = info.fileName();
  }
  const QString evUnit = content->results.members.value(QStringLiteral("resultEvUnit")).toString();
  updateStoredFigures(has_results && tournamentResults() && evUnit != QLatin1String(kPayoutUnit));

  setRunning(false);
  setProgress(0.0);
  setTranslatedStatus(QT_TR_NOOP("Loaded project (%1 strategy nodes, %2 combo nodes)"),
                      {QString::number(nodeHandStrategyCache_.size()), QString::number(nodeHandCombosCache_.size())});
  emit resultsChanged();
  emit systemMemoryChanged();
  out.insert(QStringLiteral("ok"), true);
  qInfo().noquote() << "Loaded project:" << path << "hasResults=" << has_results;
  return out;
}
