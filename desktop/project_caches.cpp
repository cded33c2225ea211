#include "desktop/project_caches.hpp"

#include <QCoreApplication>
#include <QHash>
#include <QVariantList>
#include <exception>
#include <span>
#include <string_view>
#include <string>

#include "desktop/file_values.hpp"
#include "solver_engine/cards.hpp"

namespace varnholt {

namespace {

// Every pocket of the deck, the most combos any answer can count.
constexpr double kAllCombos = double(pellion::kNumPockets);
// A matrix cell's weight sums its pockets' weight times the opponent's weight on the pockets
// they do not block: at most twelve pockets (an offsuit class) against every other pocket.
constexpr double kLargestCellWeight = 12.0 * kAllCombos;

QString wrongType(int node, const char* key) {
  return QCoreApplication::translate("AppController", "The project's stored nodes are damaged: at node %1, \"%2\" is missing or has the wrong type.")
      .arg(node)
      .arg(QLatin1String(key));
}
QString badValue(int node, const char* key, const QVariant& value) {
  return QCoreApplication::translate("AppController", "The project's stored nodes are damaged: node %1 cannot have \"%2\" %3.")
      .arg(node)
      .arg(QLatin1String(key), shownValue(value));
}

// What one key of an answer holds, wherever it stands: the queries use each key for one thing.
enum class Kind { Name, Card, Share, ShareOrNone, Combos, Weight, FigureOrNone, Shares, FiguresOrNone, Names, Other };

Kind kindOf(const QString& key) {
  static const QHash<QString, Kind> kinds{
      {QStringLiteral("name"), Kind::Name},           {QStringLiteral("actionType"), Kind::Name},
      {QStringLiteral("c1"), Kind::Card},             {QStringLiteral("c2"), Kind::Card},
      {QStringLiteral("frequency"), Kind::Share},     {QStringLiteral("equity"), Kind::ShareOrNone},
      {QStringLiteral("combos"), Kind::Combos},       {QStringLiteral("weight"), Kind::Weight},
      {QStringLiteral("ev"), Kind::FigureOrNone},     {QStringLiteral("actionProbs"), Kind::Shares},
      {QStringLiteral("actionEvs"), Kind::FiguresOrNone}, {QStringLiteral("buckets"), Kind::Names}};
  return kinds.value(key, Kind::Other);
}

bool isName(const QVariant& v) { return v.typeId() == QMetaType::QString && v.toString().size() <= kLongestName; }
bool isCard(const QVariant& v) {
  if (v.typeId() != QMetaType::QString) return false;
  try {
    pellion::parse_card(v.toString().toStdString());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// One value of `kind`: empty, or the refusal naming `key` at `node`.
QString valueProblem(int node, const char* key, Kind kind, const QVariant& v) {
  const auto inRange = [&](double low, double high) -> QString {
    if (!isNumber(v)) return wrongType(node, key);
    const double x = v.toDouble();
    return x >= low && x <= high ? QString() : badValue(node, key, v);
  };
  switch (kind) {
    case Kind::Name:
      if (v.typeId() != QMetaType::QString) return wrongType(node, key);
      return isName(v) ? QString() : badValue(node, key, v);
    case Kind::Card:
      if (v.typeId() != QMetaType::QString) return wrongType(node, key);
      return isCard(v) ? QString() : badValue(node, key, v);
    case Kind::Share:
      return inRange(0.0, 1.0);
    case Kind::ShareOrNone:
      return v.isNull() ? QString() : inRange(0.0, 1.0);
    case Kind::Combos:
      return inRange(0.0, kAllCombos);
    case Kind::Weight:
      return inRange(0.0, 1.0);
    case Kind::FigureOrNone:
      return v.isNull() ? QString() : inRange(-kLargestFigure, kLargestFigure);
    case Kind::Shares:
    case Kind::FiguresOrNone:
    case Kind::Names: {
      if (v.typeId() != QMetaType::QVariantList) return wrongType(node, key);
      const Kind item = kind == Kind::Shares ? Kind::Share : kind == Kind::Names ? Kind::Name : Kind::FigureOrNone;
      for (const QVariant& x : v.toList()) {
        if (QString problem = valueProblem(node, key, item, x); !problem.isEmpty()) return problem;
      }
      return {};
    }
    case Kind::Other:
      return {};
  }
  return {};
}

// The keys an entry of each list answer always has: what it is about and its main figure.
std::span<const char* const> requiredKeys(std::string_view cache) {
  static constexpr const char* kAction[] = {"name", "frequency", "combos"};
  static constexpr const char* kCategory[] = {"name", "combos"};
  static constexpr const char* kHand[] = {"c1", "c2", "weight"};  // a combo, or a seat's hand
  if (cache == "actionStatsByNode") return kAction;
  if (cache == "handBucketsByNode") return kCategory;
  return kHand;
}

// An answer given as a list of entries (action stats, combos, buckets, a seat's hands).
QString entriesProblem(int node, const char* cache, const QVariant& data) {
  if (data.typeId() != QMetaType::QVariantList) return wrongType(node, cache);
  for (const QVariant& item : data.toList()) {
    if (item.typeId() != QMetaType::QVariantMap) return wrongType(node, cache);
    const QVariantMap entry = item.toMap();
    for (const char* key : requiredKeys(cache)) {
      if (!entry.contains(QLatin1String(key))) return wrongType(node, key);
    }
    for (auto it = entry.constBegin(); it != entry.constEnd(); ++it) {
      const Kind kind = kindOf(it.key());
      if (kind == Kind::Other) continue;
      const QByteArray key = it.key().toLatin1();
      if (QString problem = valueProblem(node, key.constData(), kind, it.value()); !problem.isEmpty()) return problem;
    }
  }
  return {};
}

// The hand matrix's answer: per 169-class cell a weight, a dominant action type and one
// probability per action; the node's action names and types.
QString strategyProblem(int node, const QVariant& data) {
  if (data.typeId() != QMetaType::QVariantMap) return wrongType(node, "handStrategyByNode");
  const QVariantMap map = data.toMap();
  for (const char* key : {"actionNames", "actionTypeList"}) {
    if (const QVariant v = map.value(QLatin1String(key)); v.isValid()) {
      if (QString problem = valueProblem(node, key, Kind::Names, v); !problem.isEmpty()) return problem;
    }
  }
  const auto cells = [&](const char* key, Kind kind, double high = 0) -> QString {
    const QVariant v = map.value(QLatin1String(key));
    if (!v.isValid()) return {};
    if (v.typeId() != QMetaType::QVariantMap) return wrongType(node, key);
    for (const QVariant& cell : v.toMap()) {
      if (kind == Kind::Weight) {
        if (!isNumber(cell)) return wrongType(node, key);
        if (!(cell.toDouble() >= 0.0 && cell.toDouble() <= high)) return badValue(node, key, cell);
      } else if (QString problem = valueProblem(node, key, kind, cell); !problem.isEmpty()) {
        return problem;
      }
    }
    return {};
  };
  if (QString problem = cells("weights", Kind::Weight, kLargestCellWeight); !problem.isEmpty()) return problem;
  if (QString problem = cells("dominantActionTypes", Kind::Name); !problem.isEmpty()) return problem;
  return cells("actionProbs", Kind::Shares);
}

}  // namespace

std::optional<QString> seatOf(const QVariantMap& item) {
  const QString seat = item.value(QStringLiteral("seat")).toString().trimmed().toUpper();
  if (seat == QLatin1String("OOP") || seat == QLatin1String("IP")) return seat;
  return std::nullopt;
}

std::optional<int> itemNode(const QVariantMap& item, int nodeCount) {
  const std::optional<int> node = nodeIndexOf(item.value(QStringLiteral("nodeIndex")));
  if (!node || (nodeCount >= 0 && *node >= nodeCount)) return std::nullopt;
  return node;
}

QString nodeCachesProblem(const QVariantMap& caches, int nodeCount) {
  for (const char* cache : {"handStrategyByNode", "actionStatsByNode", "handCombosByNode", "handBucketsByNode",
                            "seatHandCombosByNode"}) {
    const bool strategy = std::string_view(cache) == "handStrategyByNode";
    for (const QVariant& item : caches.value(QLatin1String(cache)).toList()) {
      const QVariantMap entry = item.toMap();
      const std::optional<int> node = itemNode(entry, nodeCount);
      // An item of no node, or of no seat, is dropped; a missing "data" is an empty answer.
      if (!node || !entry.contains(QStringLiteral("data"))) continue;
      if (!strategy && std::string_view(cache) == "seatHandCombosByNode" && !seatOf(entry)) continue;
      const QVariant data = entry.value(QStringLiteral("data"));
      const QString problem = strategy ? strategyProblem(*node, data) : entriesProblem(*node, cache, data);
      if (!problem.isEmpty()) return problem;
    }
  }
  return {};
}

}  // namespace varnholt
