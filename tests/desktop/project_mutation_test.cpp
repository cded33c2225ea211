// Damaged project files made by a generator: three real solves' saved projects (a turn tree with
// river deals, cached answers and node locks; a raked cash river; a short-deck tournament on the
// turn with run-outs), mutated many ways: members and list items removed, values replaced by other
// types, by huge, negative, tiny or fractional numbers, by node indexes past 2^32, long names, a
// board with a card twice or a deck without its cards, lists emptied, cut or grown, the text cut
// short; and parts made to contradict each other: a setting moved to a value another project
// holds, a cached answer moved to another node, a node's seat or pot changed, a chance mark
// moved. Each file is either refused with a reason, leaving the open project exactly as it was,
// or opens with what the page can show: finite figures inside the chip range, a tree whose
// children point forward and whose nodes' kinds agree with them, node records that follow the
// rules of the game, locks that are distributions over their node's actions, every stored answer
// in range and fitting its node, stored solve settings that describe the stored tree (the
// engine's own reading of them: pot, stack, board, deck and each seat's hands), and settings that
// a re-solve runs exactly as the Solve page shows them (the page's own reading, solvemap.js,
// against the engine's).
//
// VARNHOLT_PROJECT_MUTANTS=N (default 1500) and VARNHOLT_PROJECT_MUTANT_SEED=S run another
// generation; the counts of loaded and refused files and the reasons are printed (pass
// -maxwarnings 0 to see them past the controller's own lines).
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>
#include <limits>
#include <map>
#include <optional>
#include <random>

#include <QQmlEngine>

#include "desktop/app_controller.hpp"
#include "desktop/solve_request_map.hpp"
#include "session/inputs.hpp"
#include "session/labels.hpp"
#include "session/solve_inputs.hpp"
#include "solver_engine/card_context.hpp"
#include "tests/desktop/controller_fixtures.hpp"
#include "tests/desktop/interface_script.hpp"
#include "tests/desktop/settings_sandbox.hpp"

namespace {

// The largest chip amount of a solve (32-bit hundredths), and twice it for the EVs.
constexpr double kLargestChips = std::numeric_limits<std::int32_t>::max() / 100.0;

using Path = QVariantList;  // member names (QString) and list positions (int), from the top
using Edit = std::function<std::optional<QJsonValue>(const QJsonValue&)>;  // nullopt: remove

void collectPaths(const QJsonValue& value, const Path& at, QList<Path>& out) {
  if (!at.isEmpty()) out.append(at);
  if (value.isObject()) {
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) collectPaths(it.value(), Path(at) << it.key(), out);
  } else if (value.isArray()) {
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) collectPaths(array.at(i), Path(at) << int(i), out);
  }
}

// `value` with the item at path[depth..] edited (or removed).
QJsonValue edited(const QJsonValue& value, const Path& path, int depth, const Edit& edit) {
  const QVariant step = path.at(depth);
  const bool last = depth + 1 == path.size();
  if (value.isObject() && step.typeId() == QMetaType::QString) {
    QJsonObject object = value.toObject();
    const QString key = step.toString();
    const std::optional<QJsonValue> next = last ? edit(object.value(key)) : edited(object.value(key), path, depth + 1, edit);
    if (next) object.insert(key, *next);
    else object.remove(key);
    return object;
  }
  if (value.isArray() && step.typeId() == QMetaType::Int) {
    QJsonArray array = value.toArray();
    const int i = step.toInt();
    if (i >= array.size()) return array;
    const std::optional<QJsonValue> next = last ? edit(array.at(i)) : edited(array.at(i), path, depth + 1, edit);
    if (next) array.replace(i, *next);
    else array.removeAt(i);
    return array;
  }
  return value;
}

// The mutations, by kind: what a hand edit, another program or a damaged disk could leave.
std::pair<QString, Edit> mutation(std::mt19937& random) {
  static const std::vector<std::pair<QString, Edit>> kinds = {
      {"removed", [](const QJsonValue&) { return std::nullopt; }},
      {"null", [](const QJsonValue&) { return QJsonValue(QJsonValue::Null); }},
      {"true", [](const QJsonValue&) { return QJsonValue(true); }},
      {"text", [](const QJsonValue&) { return QJsonValue(QStringLiteral("x")); }},
      {"0", [](const QJsonValue&) { return QJsonValue(0); }},
      {"-1", [](const QJsonValue&) { return QJsonValue(-1); }},
      {"1.5", [](const QJsonValue&) { return QJsonValue(1.5); }},
      {"1e308", [](const QJsonValue&) { return QJsonValue(1e308); }},
      {"-1e308", [](const QJsonValue&) { return QJsonValue(-1e308); }},
      {"2^31", [](const QJsonValue&) { return QJsonValue(2147483648.0); }},
      {"empty list", [](const QJsonValue&) { return QJsonValue(QJsonArray()); }},
      {"empty object", [](const QJsonValue&) { return QJsonValue(QJsonObject()); }},
      {"negated", [](const QJsonValue& v) { return v.isDouble() ? QJsonValue(-v.toDouble()) : QJsonValue(5e-324); }},
      {"times 1e300", [](const QJsonValue& v) { return v.isDouble() ? QJsonValue(v.toDouble() * 1e300) : QJsonValue("1"); }},
      {"cut to half",
       [](const QJsonValue& v) {
         if (!v.isArray()) return QJsonValue(QJsonArray{v});
         QJsonArray array = v.toArray();
         while (array.size() > (v.toArray().size() + 1) / 2) array.removeLast();
         return QJsonValue(array);
       }},
      {"2^32", [](const QJsonValue&) { return QJsonValue(4294967296.0); }},
      {"2^32 + 3", [](const QJsonValue&) { return QJsonValue(4294967299.0); }},
      {"long text", [](const QJsonValue&) { return QJsonValue(QString(4096, QLatin1Char('w'))); }},
      {"a card twice", [](const QJsonValue&) { return QJsonValue(QStringLiteral("KsKs9h4c")); }},
      {"short deck", [](const QJsonValue&) { return QJsonValue(QStringLiteral("shortdeck")); }},
      {"terminal", [](const QJsonValue&) { return QJsonValue(QStringLiteral("terminal")); }},
      {"chance", [](const QJsonValue&) { return QJsonValue(QStringLiteral("chance")); }},
      {"first item repeated",
       [](const QJsonValue& v) {
         QJsonArray array = v.toArray();
         if (!array.isEmpty()) array.append(array.first());
         return QJsonValue(array);
       }},
  };
  return kinds[std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(random)];
}

// The part of the file a path is in: the results' members and tree lists apart, and each of the
// caches, so that the few figures are hit as often as the thousands of cached answers.
QString regionOf(const Path& path) {
  const QString top = path.first().toString();
  if ((top == QLatin1String("results") || top == QLatin1String("nodeCaches")) && path.size() >= 2) {
    return top + QLatin1Char('/') + path.at(1).toString();
  }
  return top;
}

bool isFiniteNumber(const QVariant& v) { return fixtures::isNumber(v) && std::isfinite(v.toDouble()); }

bool inRange(const QVariant& v, double low, double high) {
  return isFiniteNumber(v) && v.toDouble() >= low && v.toDouble() <= high;
}
// No figure at all: what the page shows as a dash (an action no hand takes has no EV or equity).
bool isNone(const QVariant& v) { return v.isNull() || (fixtures::isNumber(v) && std::isnan(v.toDouble())); }
bool isShortName(const QVariant& v) { return v.typeId() == QMetaType::QString && v.toString().size() <= 32; }
bool isCard(const QVariant& v) {
  try {
    pellion::parse_card(v.toString().toStdString());
    return v.typeId() == QMetaType::QString;
  } catch (const std::exception&) {
    return false;
  }
}
bool allOf(const QVariant& list, const std::function<bool(const QVariant&)>& test) {
  if (list.typeId() != QMetaType::QVariantList) return false;
  for (const QVariant& v : list.toList()) {
    if (!test(v)) return false;
  }
  return true;
}

// Why the stored answers of a node could not be shown as they stand; empty when they can. The
// ranges are the page's: shares and equities 0..1, combos 0..1326 (a cell's weight sums twelve
// pockets' weights against every opponent pocket), EVs inside twice the chip range.
QString unsoundAnswers(const AppController& c, int node) {
  const auto share = [](const QVariant& v) { return inRange(v, 0, 1); };
  const auto figure = [](const QVariant& v) { return isNone(v) || inRange(v, -2 * kLargestChips, 2 * kLargestChips); };
  const auto fault = [node](const char* what, const QVariant& v) {
    return QStringLiteral("node %1: %2 %3").arg(node).arg(QLatin1String(what), v.toString().left(40));
  };
  for (const QVariant& item : c.nodeActionStats(node)) {
    const QVariantMap e = item.toMap();
    if (!share(e.value("frequency"))) return fault("stored frequency", e.value("frequency"));
    if (!inRange(e.value("combos"), 0, 1326)) return fault("stored combos", e.value("combos"));
    if (!isNone(e.value("equity")) && !share(e.value("equity"))) return fault("stored equity", e.value("equity"));
    if (!figure(e.value("ev"))) return fault("stored EV", e.value("ev"));
    if (!isShortName(e.value("name"))) return fault("action name", e.value("name"));
  }
  for (const QVariant& item : c.nodeHandCombos(node)) {
    const QVariantMap e = item.toMap();
    if (!isCard(e.value("c1")) || !isCard(e.value("c2"))) return fault("combo card", e.value("c1"));
    if (!share(e.value("weight"))) return fault("combo weight", e.value("weight"));
    if (e.contains("ev") && !figure(e.value("ev"))) return fault("combo EV", e.value("ev"));
    if (e.contains("actionEvs") && !allOf(e.value("actionEvs"), figure)) return fault("combo action EVs", e.value("actionEvs"));
    if (e.contains("actionProbs") && !allOf(e.value("actionProbs"), share)) return fault("combo strategy", e.value("actionProbs"));
    if (e.contains("buckets") && !allOf(e.value("buckets"), isShortName)) return fault("combo categories", e.value("buckets"));
  }
  for (const QVariant& item : c.nodeHandBuckets(node)) {
    const QVariantMap e = item.toMap();
    if (!isShortName(e.value("name"))) return fault("category name", e.value("name"));
    if (!inRange(e.value("combos"), 0, 1326)) return fault("category combos", e.value("combos"));
    if (e.contains("actionProbs") && !allOf(e.value("actionProbs"), share)) return fault("category strategy", e.value("actionProbs"));
  }
  for (const char* seat : {"OOP", "IP"}) {
    for (const QVariant& item : c.nodeSeatHandCombos(node, seat)) {
      const QVariantMap e = item.toMap();
      if (!isCard(e.value("c1")) || !isCard(e.value("c2")) || !share(e.value("weight"))) return fault("seat hand", e.value("weight"));
    }
  }
  const QVariantMap strategy = c.nodeHandStrategy(node);
  for (const QVariant& w : strategy.value("weights").toMap()) {
    if (!inRange(w, 0, 12 * 1326)) return fault("cell weight", w);
  }
  for (const QVariant& p : strategy.value("actionProbs").toMap()) {
    if (!allOf(p, share)) return fault("cell strategy", p);
  }
  for (const char* key : {"actionNames", "actionTypeList"}) {
    if (strategy.contains(key) && !allOf(strategy.value(key), isShortName)) return fault(key, strategy.value(key));
  }
  return {};
}

// Why a node's kind disagrees with what leaves it: a decision has a seat and none of its actions
// deals a card; a chance node or a terminal (an all-in run out) leads on only by dealt cards.
QString unsoundKind(const AppController& c, int node) {
  const QVariantMap meta = c.nodeMeta(node);
  const QVariantList actions = c.nodeActions(node);
  bool dealt = false, played = false;
  for (const QVariant& a : actions) {
    if (!isShortName(a.toMap().value("name"))) return QStringLiteral("node %1: a long action name").arg(node);
    (a.toMap().value("actionType").toString() == "chance" ? dealt : played) = true;
  }
  const bool decision = meta.value("nodeType").toString() == "decision";
  if (decision && (meta.value("player").toString().isEmpty() || dealt)) return QStringLiteral("node %1: a decision without a seat or dealing").arg(node);
  if (!decision && played) return QStringLiteral("node %1: a %2 with a seat's action").arg(node).arg(meta.value("nodeType").toString());
  if (meta.value("hasChildren").toBool() != !actions.isEmpty()) return QStringLiteral("node %1: hasChildren against its actions").arg(node);
  return {};
}

// Why a re-solve of the stored settings would not run exactly what the Solve page shows; empty
// when it would. `page` reads the settings with the page's own script (solvemap.js).
QString unsoundSettings(const QVariantMap& cfg, QObject* page) {
  if (cfg.isEmpty()) return {};
  QVariant out;
  QMetaObject::invokeMethod(page, "shown", Q_RETURN_ARG(QVariant, out), Q_ARG(QVariant, cfg));
  const QVariantMap shown = out.toMap();
  const pellion_app::SolveConfig engine = varnholt::buildEngineConfig(cfg, false, {});
  try {
    pellion_app::SolveInputs inputs;
    pellion_app::read_cards_and_ranges(engine, inputs);
    pellion_app::read_money(engine, inputs, pellion_app::InputMode::Solve);
    pellion_app::read_streets(engine, inputs, pellion_app::InputMode::Solve);
  } catch (const std::exception& e) {
    return QStringLiteral("the engine refuses the stored settings: %1").arg(QString::fromUtf8(e.what()));
  }
  // The start's own checks let it through.
  const QString variant = shown.value("gameVariant").toString();
  const std::string cards =
      varnholt::normalizeBoardText(cfg.value("board").toString(), varnholt::rankChars("holdem")).toStdString();
  if (!varnholt::boardFault(cards, engine.variant).empty()) return QStringLiteral("a start refuses the board");
  for (const std::string& range : {engine.oop_range, engine.ip_range}) {
    if (!varnholt::rangeHasHand(varnholt::rankChars(QString::fromStdString(engine.variant)), range, engine.variant)) {
      return QStringLiteral("a start refuses the range %1").arg(QString::fromStdString(range));
    }
  }
  for (const char* key : varnholt::kSizingKeys) {
    if (!varnholt::hasNonEmptyText(cfg, key)) return QStringLiteral("a start refuses the sizing %1").arg(key);
  }
  // What the page shows is what the engine is given.
  QVariant dealt;
  QMetaObject::invokeMethod(page, "cards", Q_RETURN_ARG(QVariant, dealt), Q_ARG(QVariant, shown.value("boardText")),
                            Q_ARG(QVariant, variant));
  QString written = shown.value("boardText").toString().simplified();
  written.remove(' ');
  if (dealt.toString() != QString::fromStdString(engine.board) || written.size() != int(engine.board.size())) {
    return QStringLiteral("board shown %1, solved %2").arg(shown.value("boardText").toString(), QString::fromStdString(engine.board));
  }
  const bool shortDeck = pellion_app::parse_poker_variant(engine.variant) == pellion::PokerVariant::ShortDeck;
  if ((variant == "shortdeck") != shortDeck) return QStringLiteral("deck shown %1, solved %2").arg(variant, QString::fromStdString(engine.variant));
  if ((shown.value("utilityModel").toString() == "icm") != (engine.utility_model == "icm")) return QStringLiteral("another utility model");
  if (!QStringList{"flop", "turn", "river"}.contains(shown.value("startingStreet").toString())) {
    return QStringLiteral("street %1").arg(shown.value("startingStreet").toString());
  }
  const auto same = [](double a, double b) { return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(b)); };
  const double pot = shown.value("startingPot").toDouble();
  if (!same(engine.starting_pot, pot * 100)) return QStringLiteral("pot shown %1, solved %2").arg(pot).arg(engine.starting_pot / 100.0);
  const double stack = shown.value("effectiveStack").toDouble();
  if (!same(engine.effective_stack, stack * 100)) return QStringLiteral("stack shown %1, solved %2").arg(stack).arg(engine.effective_stack / 100.0);
  if (double(engine.max_iterations) != shown.value("maxIterations").toDouble()) return QStringLiteral("another iteration limit");
  const double threads = shown.value("threadCount").toDouble();
  if (!(threads >= 1) || double(engine.thread_count) != threads) return QStringLiteral("threads shown %1, solved %2").arg(threads).arg(engine.thread_count);
  const double target = shown.value("targetExploitability").toDouble();
  if (!(target >= 0 && target <= 100) || !same(engine.target_exploitability / 100.0, target * pot / 100)) {
    return QStringLiteral("target shown %1% of the pot, solved %2 chips").arg(target).arg(engine.target_exploitability / 100.0);
  }
  if (engine.rake_percent != shown.value("rakePercent").toDouble() || !same(engine.rake_cap, shown.value("rakeCap").toDouble() * 100)) {
    return QStringLiteral("another rake");
  }
  if (engine.utility_model == "icm") {
    for (const auto& [text, list] : {std::pair{shown.value("icmPayoutsText"), engine.icm_payouts},
                                     std::pair{shown.value("icmOtherStacksText"), engine.icm_other_stacks}}) {
      QVariant read;
      QMetaObject::invokeMethod(page, "chips", Q_RETURN_ARG(QVariant, read), Q_ARG(QVariant, text));
      QVariantList hundredths;
      for (const std::int32_t h : list) hundredths << h / 100.0;
      if (read.isNull() || !fixtures::sameValue(read, hundredths)) return QStringLiteral("tournament list %1").arg(text.toString());
    }
    if (!same(engine.oop_stack, shown.value("oopStack").toDouble() * 100) || !same(engine.ip_stack, shown.value("ipStack").toDouble() * 100)) {
      return QStringLiteral("other tournament stacks");
    }
  }
  return {};
}

// Why what the controller now holds could not be shown as it stands; empty when it can.
QString unsound(const AppController& c, bool hasResults) {
  if (!(std::isfinite(c.resultStartingPot()) && c.resultStartingPot() >= 0 && c.resultStartingPot() <= kLargestChips)) {
    return QStringLiteral("starting pot %1").arg(c.resultStartingPot());
  }
  for (const double figure : {c.resultEvOop(), c.resultEvIp(), c.resultExploitability()}) {
    if (!(std::abs(figure) <= 2 * kLargestChips)) return QStringLiteral("figure %1").arg(figure);
  }
  if (c.resultIterations() < 0) return QStringLiteral("iterations %1").arg(c.resultIterations());
  const int nodes = c.treeNodeCount();
  if (hasResults && nodes < 1) return QStringLiteral("results without a tree");
  for (int i = 0; i < nodes; ++i) {
    const QVariantMap meta = c.nodeMeta(i);
    if (!QStringList{"decision", "chance", "terminal"}.contains(meta.value("nodeType").toString())) {
      return QStringLiteral("node %1: type %2").arg(i).arg(meta.value("nodeType").toString());
    }
    for (const char* key : {"pot", "effectiveStack", "investedOop", "investedIp"}) {
      const QVariant v = meta.value(key);
      if (!isFiniteNumber(v) || v.toDouble() < 0 || v.toDouble() > kLargestChips) {
        return QStringLiteral("node %1: %2 %3").arg(i).arg(key, v.toString());
      }
    }
    const QVariantList actions = c.nodeActions(i);
    for (const QVariant& item : actions) {
      const QVariantMap action = item.toMap();
      // JSON null is the writer's own form of a frequency that was not finite.
      const QVariant frequency = action.value("frequency");
      if (!frequency.isNull() && !(isFiniteNumber(frequency) && frequency.toDouble() >= 0 && frequency.toDouble() <= 1)) {
        return QStringLiteral("node %1: frequency %2").arg(i).arg(frequency.toString());
      }
      const QVariant child = action.value("childIndex");
      if (!isFiniteNumber(child) || child.toDouble() <= i || child.toDouble() >= nodes) {
        return QStringLiteral("node %1: child %2").arg(i).arg(child.toString());
      }
    }
    if (QString problem = unsoundKind(c, i); !problem.isEmpty()) return problem;
    if (QString problem = unsoundAnswers(c, i); !problem.isEmpty()) return problem;
    for (const QVariant& entry : c.nodeLocks(i)) {
      const QVariantList probs = entry.toMap().value("actionProbs").toList();
      if (probs.size() != actions.size()) return QStringLiteral("node %1: a lock of %2 actions").arg(i).arg(probs.size());
      double sum = 0;
      for (const QVariant& p : probs) {
        if (!isFiniteNumber(p) || p.toDouble() < 0) return QStringLiteral("node %1: lock probability %2").arg(i).arg(p.toString());
        sum += p.toDouble();
      }
      if (std::abs(sum - 1.0) > 1e-5) return QStringLiteral("node %1: lock probabilities sum to %2").arg(i).arg(sum);
    }
  }
  return {};
}

// ---- parts made to contradict each other ------------------------------------------------------

// Every value each member name holds anywhere in the saved projects (a few dozen at most), to
// move a value to another that is valid somewhere.
using Pools = QMap<QString, QList<QJsonValue>>;
void collectPools(const QJsonValue& value, Pools& pools) {
  if (value.isObject()) {
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
      QList<QJsonValue>& pool = pools[it.key()];
      if (!it.value().isObject() && !it.value().isArray() && pool.size() < 48 && !pool.contains(it.value())) {
        pool.append(it.value());
      }
      collectPools(it.value(), pools);
    }
  } else if (value.isArray()) {
    for (const QJsonValue& item : value.toArray()) collectPools(item, pools);
  }
}

// The settings a solve's tree and figures record.
const char* const kRecordedSettings[] = {"board", "variant", "starting_pot", "effective_stack", "oop_range",
                                         "ip_range", "rake_percent", "rake_cap", "utility_model", "oop_stack",
                                         "ip_stack", "icm_payouts", "max_iterations"};

QJsonObject member(const QJsonObject& o, const char* key) { return o.value(QLatin1String(key)).toObject(); }

// One contradiction made in `doc`; its description.
QString contradiction(QJsonObject& doc, const Pools& pools, const std::function<qsizetype(qsizetype)>& pick) {
  QJsonObject results = member(doc, "results");
  QJsonArray metas = results.value("treeNodeMeta").toArray();
  const auto nodeOfKind = [&](const QStringList& kinds) {
    QList<int> found;
    for (int i = 0; i < metas.size(); ++i) {
      if (kinds.contains(metas[i].toObject().value("nodeType").toString())) found << i;
    }
    return found.isEmpty() ? -1 : found[pick(found.size())];
  };
  const auto setMeta = [&](int node, const char* key, const QJsonValue& value) {
    QJsonObject meta = metas[node].toObject();
    meta.insert(key, value);
    metas[node] = meta;
    results.insert("treeNodeMeta", metas);
    doc.insert("results", results);
  };
  switch (pick(5)) {
    case 0: {  // a setting moved to a value another project holds, or one a hand edit might write
      const char* key = kRecordedSettings[pick(std::size(kRecordedSettings))];
      QList<QJsonValue> pool = pools.value(key);
      pool << QJsonValue("AhKh7h") << QJsonValue("AA") << QJsonValue(100) << QJsonValue(0) << QJsonValue(48);
      QJsonObject cfg = member(doc, "lastUiCfg");
      const QJsonValue value = pool[pick(pool.size())];
      if (value == cfg.value(key)) return QStringLiteral("lastUiCfg/%1 unchanged").arg(key);
      cfg.insert(key, value);
      doc.insert("lastUiCfg", cfg);
      return QStringLiteral("lastUiCfg/%1: moved to %2").arg(key, QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)));
    }
    case 1: {  // a cached answer moved to another node
      QJsonObject caches = member(doc, "nodeCaches");
      const QStringList names = caches.keys();
      const QString name = names[pick(names.size())];
      QJsonArray entries = caches.value(name).toArray();
      if (entries.isEmpty()) return name + QStringLiteral(" empty");
      const int at = int(pick(entries.size()));
      QJsonObject entry = entries[at].toObject();
      const int from = entry.value("nodeIndex").toInt();
      const int to = pick(2) == 0 ? from + 1 : int(pick(metas.size()));
      entry.insert("nodeIndex", to);
      entries[at] = entry;
      caches.insert(name, entries);
      doc.insert("nodeCaches", caches);
      return QStringLiteral("nodeCaches/%1: node %2 moved to %3").arg(name).arg(from).arg(to);
    }
    case 2: {  // a decision's seat changed
      const int node = nodeOfKind({"decision"});
      const QString seat = metas[node].toObject().value("player").toString();
      setMeta(node, "player", seat == "OOP" ? "IP" : "OOP");
      return QStringLiteral("node %1: seat changed").arg(node);
    }
    case 3: {  // a node's pot or a seat's chips moved to another node's
      const int node = int(pick(metas.size()));
      const char* key = pick(3) == 0 ? "investedOop" : pick(2) == 0 ? "investedIp" : "pot";
      const QJsonValue value = metas[pick(metas.size())].toObject().value(key);
      setMeta(node, key, value);
      return QStringLiteral("node %1: %2 moved to %3").arg(node).arg(key).arg(value.toDouble());
    }
    default: {  // a chance mark moved: from a chance node, where there is one, to another node
      const int from = nodeOfKind({"chance"});
      if (from >= 0) setMeta(from, "nodeType", pick(2) == 0 ? "terminal" : "decision");
      const int to = nodeOfKind({"terminal", "decision"});
      setMeta(to, "nodeType", "chance");
      return QStringLiteral("chance mark moved from node %1 to %2").arg(from).arg(to);
    }
  }
}

// ---- the opened parts against each other -----------------------------------------------------

// What the stored settings ask for, as the engine reads them: its rules and the hands its own card
// context gives each seat (kept per spot: a few distinct spots recur across the mutants).
struct EngineSpot {
  pellion_app::SolveConfig config;
  pellion_app::SolveInputs inputs;
  std::uint64_t deck = 0, board = 0;
  std::array<std::map<std::size_t, float>, 2> hands;  // pocket index → range weight
  pellion::IsomorphismTables iso;                     // the cards a deal skips
};

const EngineSpot& engineSpot(const QVariantMap& cfg) {
  static std::map<QByteArray, std::unique_ptr<EngineSpot>> spots;
  const QByteArray key = QJsonDocument(QJsonObject::fromVariantMap(cfg)).toJson(QJsonDocument::Compact);
  std::unique_ptr<EngineSpot>& spot = spots[key];
  if (spot) return *spot;
  spot = std::make_unique<EngineSpot>();
  spot->config = varnholt::buildEngineConfig(cfg, false, {});
  pellion_app::read_cards_and_ranges(spot->config, spot->inputs);
  pellion_app::read_money(spot->config, spot->inputs, pellion_app::InputMode::Solve);
  const pellion::CardContext cards(spot->inputs.board, {spot->inputs.oop_range, spot->inputs.ip_range}, spot->inputs.variant);
  spot->deck = cards.deck_mask_;
  spot->board = cards.board_mask_;
  spot->iso = cards.iso_;
  for (int seat = 0; seat < 2; ++seat) {
    for (std::size_t h = 0; h < cards.hands_[seat].size(); ++h) {
      const auto [a, b] = cards.hands_[seat][h];
      spot->hands[seat][pellion::pocket_index(a, b)] = cards.weights_[seat][h];
    }
  }
  return *spot;
}

std::optional<std::size_t> pocketOf(const QVariantMap& row) {
  try {
    const pellion::Card a = pellion::parse_card(row.value("c1").toString().toStdString());
    const pellion::Card b = pellion::parse_card(row.value("c2").toString().toStdString());
    if (a == b) return std::nullopt;
    return pellion::pocket_index(a, b);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// How the hand reached each node played: the street, the turn and river dealt (-1 not dealt, -2
// not known without the settings' board) and whether each seat is all in.
struct Reached {
  int street = -2;
  int turn = -2, river = -2;
};

// Why the opened tree, its settings and its cached answers do not belong to one solve; empty when
// they do. A walk from the root plays the hand: each node's pot is the starting pot and what the
// seats put in, no seat puts in more than the stack nor takes chips back, a fold ends the hand, a
// call or IP's check ends the street (a deal before the river, the showdown on it), any other
// action hands the decision to the other seat, a deal goes to OOP and deals a card not yet out.
// With settings, the engine's own reading of them gives the pot, the stack, the board and each
// seat's hands; the EVs lose to the rake what a pot between the starting pot and both stacks in
// pays. Every cached answer has the actions of its node and hands its seat can hold there.
QString contradicts(const AppController& c, const QVariantMap& cfg, const QJsonObject& doc) {
  const int nodes = c.treeNodeCount();
  if (nodes < 1) return {};
  const EngineSpot* spot = cfg.isEmpty() ? nullptr : &engineSpot(cfg);
  const QVariantMap root = c.nodeMeta(0);
  const double pot = root.value("pot").toDouble(), stack = root.value("effectiveStack").toDouble();
  const auto same = [](double a, double b) { return std::abs(a - b) < 1e-6; };
  if (root.value("nodeType") != "decision" || root.value("player") != "OOP") return "the root is not OOP's decision";
  if (c.resultStartingPot() != 0 && !same(c.resultStartingPot(), pot)) return "the root's pot is not the starting pot";
  std::vector<Reached> reached(static_cast<std::size_t>(nodes));
  std::vector<char> seen(static_cast<std::size_t>(nodes), 0);
  if (spot) {
    const pellion::TreeRules& rules = spot->inputs.rules;
    if (!same(pot, rules.starting_pot / 100.0) || !same(stack, rules.effective_stack / 100.0)) return "pot or stack not the settings'";
    const pellion::BoardConfig& b = spot->inputs.board;
    reached[0] = {int(rules.root_street), b.turn == pellion::kNoCard ? -1 : b.turn, b.river == pellion::kNoCard ? -1 : b.river};
  }
  seen[0] = 1;
  for (int i = 0; i < nodes; ++i) {
    const QVariantMap m = c.nodeMeta(i);
    const QVariantList actions = c.nodeActions(i);
    const QString type = m.value("nodeType").toString();
    const double oop = m.value("investedOop").toDouble(), ip = m.value("investedIp").toDouble();
    if (!same(m.value("pot").toDouble(), pot + oop + ip)) return QStringLiteral("node %1: pot not the seats' chips").arg(i);
    if (oop > stack + 1e-6 || ip > stack + 1e-6 || !same(m.value("effectiveStack").toDouble(), stack)) {
      return QStringLiteral("node %1: more than the stack").arg(i);
    }
    if (type != "terminal" && actions.isEmpty()) return QStringLiteral("node %1: a %2 that leads nowhere").arg(i).arg(type);
    if (type == "terminal" && !actions.isEmpty() && !(same(oop, stack) && same(ip, stack))) {
      return QStringLiteral("node %1: a run-out without both all in").arg(i);
    }
    if (!seen[std::size_t(i)]) continue;  // no action leads here: nothing is known of its place
    const Reached here = reached[std::size_t(i)];
    std::uint64_t dealt = 0;  // the cards this node deals
    for (const QVariant& item : actions) {
      const QVariantMap a = item.toMap();
      const int ch = a.value("childIndex").toInt();
      const QVariantMap cm = c.nodeMeta(ch);
      const QString childType = cm.value("nodeType").toString();
      const bool childLeads = !c.nodeActions(ch).isEmpty();
      if (cm.value("investedOop").toDouble() + 1e-6 < oop || cm.value("investedIp").toDouble() + 1e-6 < ip) {
        return QStringLiteral("node %1: chips taken back").arg(ch);
      }
      Reached next = here;
      const QString move = a.value("actionType").toString();
      if (type == "decision") {
        const bool closes = move == "call" || (move == "check" && m.value("player") == "IP");
        if (move == "fold" && childType != "terminal") return QStringLiteral("node %1: a fold that goes on").arg(i);
        if (closes && childType == "decision") return QStringLiteral("node %1: betting goes on after it closed").arg(i);
        if (closes && here.street >= 0 && (here.street < 2) != (childType == "chance" || (childType == "terminal" && childLeads))) {
          return QStringLiteral("node %1: the street closes where the board says otherwise").arg(i);
        }
        if (!closes && childType == "chance") return QStringLiteral("node %1: a deal before the betting closed").arg(i);
        if (!closes && childType == "decision" && cm.value("player") == m.value("player")) {
          return QStringLiteral("node %1: the same seat acts twice").arg(i);
        }
      } else {
        if (type == "chance" && (childType != "decision" || cm.value("player") != "OOP")) return QStringLiteral("node %1: a deal not to OOP").arg(i);
        if (type == "terminal" && childType != "terminal") return QStringLiteral("node %1: a run-out that goes on").arg(i);
        int card = -1;
        try {
          card = pellion::parse_card(a.value("name").toString().toStdString());
        } catch (const std::exception&) {
          return QStringLiteral("node %1: a deal of no card").arg(i);
        }
        if (card == here.turn || card == here.river || here.street == 2 || (dealt & pellion::card_bit(pellion::Card(card)))) {
          return QStringLiteral("node %1: a card dealt twice").arg(i);
        }
        dealt |= pellion::card_bit(pellion::Card(card));
        if (spot && ((pellion::card_bit(pellion::Card(card)) & spot->board) || !(pellion::card_bit(pellion::Card(card)) & spot->deck))) {
          return QStringLiteral("node %1: a card on the board or not in the deck").arg(i);
        }
        const QString deal = m.value("chanceDeal").toString();
        const bool turnFree = here.turn < 0 && here.river < 0;
        if (type == "chance" && !(deal == "turn" ? turnFree : deal == "river" && here.turn != -1 && here.river < 0)) {
          return QStringLiteral("node %1: deals the wrong street").arg(i);
        }
        const bool dealsTurn = type == "chance" ? deal == "turn" : here.turn == -1 || (here.turn == -2 && here.river == -2);
        if (dealsTurn) next.turn = card, next.river = -1;
        else next.river = card;
        if (next.street >= 0) ++next.street;
      }
      if (seen[std::size_t(ch)] && (reached[std::size_t(ch)].turn != next.turn || reached[std::size_t(ch)].river != next.river ||
                                    reached[std::size_t(ch)].street != next.street)) {
        return QStringLiteral("node %1 reached from two places").arg(ch);
      }
      seen[std::size_t(ch)] = 1;
      reached[std::size_t(ch)] = next;
    }
    // A deal gives every card the board leaves in the settings' deck, but those the engine's card
    // context skips as standing for another suit's.
    if (spot && type != "decision" && !actions.isEmpty() && here.street >= 0) {
      std::uint64_t out = spot->board;
      for (const int card : {here.turn, here.river}) {
        if (card >= 0) out |= pellion::card_bit(pellion::Card(card));
      }
      const int turn = here.turn >= 0 ? here.turn : spot->inputs.board.turn != pellion::kNoCard ? spot->inputs.board.turn : -1;
      for (const pellion::Card c : turn >= 0 ? spot->iso.river_cards[std::size_t(pellion::card_suit(pellion::Card(turn)))]
                                             : spot->iso.turn_cards) {
        out |= pellion::card_bit(c);
      }
      if (dealt != (spot->deck & ~out)) return QStringLiteral("node %1: deals another deck's cards").arg(i);
    }
  }

  // The settings against the figures and the root's hands.
  const auto rootHands = [&c](const char* seat) { return c.nodeSeatHandCombos(0, seat); };
  std::array<std::map<std::size_t, float>, 2> held;
  std::array<bool, 2> known{};
  for (int s = 0; s < 2; ++s) {
    const QVariantList stored = rootHands(s == 0 ? "OOP" : "IP");
    if (spot) {
      held[s] = spot->hands[s];
      known[s] = true;
      if (stored.isEmpty()) continue;
      std::map<std::size_t, float> listed;
      for (const QVariant& row : stored) {
        if (const auto p = pocketOf(row.toMap())) listed[*p] = float(row.toMap().value("weight").toDouble());
      }
      if (listed != spot->hands[s]) return QStringLiteral("seat %1's hands at the root are not its range's").arg(s);
    } else if (!stored.isEmpty()) {
      for (const QVariant& row : stored) {
        if (const auto p = pocketOf(row.toMap())) held[s][*p] = 1.0f;
      }
      known[s] = true;
    }
  }
  if (spot) {
    const pellion::TreeRules& rules = spot->inputs.rules;
    const QJsonObject results = member(doc, "results");
    if (results.value("resultEvUnit").toString() == "payout" && !rules.icm) return "payout figures of a cash spot";
    if (c.resultIterations() > int(varnholt::iterationsRunFor(spot->config.max_iterations))) return "more iterations than the settings allow";
    const double evs = c.resultEvOop() + c.resultEvIp();
    // An EV of 0 is also what a missing or non-finite one reads as: then there is no pair to hold.
    if (c.resultEvOop() != 0 && c.resultEvIp() != 0) {
      if (rules.icm) {
        double prize = 0;
        for (const std::int32_t p : rules.icm_payouts) prize = std::max(prize, p / 100.0);
        if (results.value("resultEvUnit").toString() == "payout" &&
            (std::abs(c.resultEvOop()) > prize + 0.02 || std::abs(c.resultEvIp()) > prize + 0.02)) {
          return "EVs past the first prize";
        }
      } else {
        const double cap = rules.rake_cap / 100.0;
        const double low = cap > 0 ? std::min(cap, rules.rake_rate * pot) : 0.0;
        const double high = cap > 0 ? std::min(cap, rules.rake_rate * (pot + 2 * stack)) : 0.0;
        const double slack = std::max(0.01, 1e-4 * (pot + 2 * stack));
        if (-evs < low - slack || -evs > high + slack) return QStringLiteral("EVs losing %1 to a rake of %2..%3").arg(-evs).arg(low).arg(high);
      }
    }
  }

  // Every cached answer against its node.
  const std::uint64_t board = spot ? spot->board : 0;
  for (int i = 0; i < nodes; ++i) {
    const QVariantMap m = c.nodeMeta(i);
    QVariantList names, types;
    for (const QVariant& a : c.nodeActions(i)) names << a.toMap().value("name"), types << a.toMap().value("actionType");
    const bool decision = m.value("nodeType") == "decision";
    const int seat = m.value("player") == "IP" ? 1 : 0;
    std::uint64_t dead = board;
    for (const int card : {reached[std::size_t(i)].turn, reached[std::size_t(i)].river}) {
      if (card >= 0) dead |= pellion::card_bit(pellion::Card(card));
    }
    const auto fits = [&](const QVariantList& rows, int s, bool weighed) -> QString {
      for (const QVariant& item : rows) {
        const QVariantMap row = item.toMap();
        const auto p = pocketOf(row);
        if (!p) return QStringLiteral("node %1: a hand of no pocket").arg(i);
        const pellion::Pocket pocket = pellion::index_to_pocket(*p);
        if ((pellion::card_bit(pocket.first) | pellion::card_bit(pocket.second)) & dead) return QStringLiteral("node %1: a hand holding a card out").arg(i);
        if (known[s] && !held[s].count(*p)) return QStringLiteral("node %1: a hand of the other seat").arg(i);
        const double weight = row.value("weight").toDouble();
        if (weighed && spot && weight != 0 && std::abs(weight - held[s][*p]) > 1e-6) return QStringLiteral("node %1: a hand at another weight").arg(i);
        for (const char* key : {"actionProbs", "actionEvs"}) {
          if (row.contains(key) && row.value(key).toList().size() != names.size()) return QStringLiteral("node %1: %2 for other actions").arg(i).arg(key);
        }
      }
      return {};
    };
    const QVariantMap strategy = c.nodeHandStrategy(i);
    const QVariantList stats = c.nodeActionStats(i), combos = c.nodeHandCombos(i), buckets = c.nodeHandBuckets(i);
    if (!decision && !(strategy.isEmpty() && stats.isEmpty() && combos.isEmpty() && buckets.isEmpty())) {
      return QStringLiteral("node %1: an answer at a %2").arg(i).arg(m.value("nodeType").toString());
    }
    if (strategy.contains("actionNames") && strategy.value("actionNames").toList() != names) return QStringLiteral("node %1: another node's matrix").arg(i);
    if (strategy.contains("actionTypeList") && strategy.value("actionTypeList").toList() != types) return QStringLiteral("node %1: another node's types").arg(i);
    for (const QVariant& probs : strategy.value("actionProbs").toMap()) {
      if (probs.toList().size() != names.size()) return QStringLiteral("node %1: a cell for other actions").arg(i);
    }
    const QVariantMap weights = strategy.value("weights").toMap();
    for (auto it = weights.constBegin(); it != weights.constEnd() && known[seat]; ++it) {
      bool held_class = false;
      for (const auto& [p, w] : held[seat]) held_class = held_class || QString::fromStdString(pellion_app::hand_label_from_pocket(pellion::index_to_pocket(p))) == it.key();
      if (it->toDouble() > 0 && !held_class) return QStringLiteral("node %1: a cell of the other seat").arg(i);
    }
    if (!stats.isEmpty()) {
      // A row without its type (a hand edit) says nothing against the node's.
      QVariantList statNames;
      for (const QVariant& e : stats) statNames << e.toMap().value("name");
      if (statNames != names) return QStringLiteral("node %1: another node's statistics").arg(i);
      for (qsizetype j = 0; j < stats.size(); ++j) {
        const QVariantMap e = stats[j].toMap();
        if (e.contains("actionType") && e.value("actionType") != types[j]) return QStringLiteral("node %1: another node's action types").arg(i);
      }
    }
    if (QString problem = fits(combos, seat, false); !problem.isEmpty()) return problem;
    for (const QVariant& e : buckets) {
      const QVariantMap b = e.toMap();
      if (b.contains("actionProbs") && b.value("actionProbs").toList().size() != names.size()) return QStringLiteral("node %1: a category for other actions").arg(i);
    }
    for (int s = 0; s < 2; ++s) {
      if (QString problem = fits(c.nodeSeatHandCombos(i, s == 0 ? "OOP" : "IP"), s, true); !problem.isEmpty()) return problem;
    }
  }
  return {};
}

// Everything a load replaces, as one value to compare.
QVariantMap state(const AppController& c) {
  QVariantList locks, metas;
  for (int i = 0; i < c.treeNodeCount(); ++i) {
    locks << QVariant(c.nodeLocks(i));
    metas << c.nodeMeta(i) << QVariant(c.nodeActions(i));
  }
  return {{"summary", c.resultsSummary()},      {"pot", c.resultStartingPot()},     {"evOop", c.resultEvOop()},
          {"evIp", c.resultEvIp()},              {"expl", c.resultExploitability()}, {"iterations", c.resultIterations()},
          {"status", c.statusText()},            {"cfg", c.lastUiCfg()},             {"locks", locks},
          {"tree", metas},                        {"strategy", c.nodeHandStrategy(0)}};
}

}  // namespace

class ProjectMutationTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QQmlEngine engine_;
  std::unique_ptr<QObject> page_;

 private slots:
  void initTestCase() {
    fixtures::isolateSettings("ProjectMutationTest", dir_.path());
    QString error;
    page_ = fixtures::interfaceScript(engine_, "solvemap.js", "SolveMap",
                                      "function shown(map) { return SolveMap.stateFromSolveConfigMap(map) }\n"
                                      "function cards(board, variant) {\n"
                                      "  return SolveMap.normalizeBoardText(board, SolveMap.rankAlphabet(variant)) }\n"
                                      "function chips(text) { return SolveMap.parseChipList(text) }",
                                      &error);
    QVERIFY2(page_, qPrintable(error));
  }

  // Contradictions a hand edit makes, each refused with the reason that names what differs: a deal
  // of one card twice (the other card's strategies would show under its name), short-deck results
  // called hold'em (the deals are the short deck's, also where suit isomorphism skips cards), a
  // hand added to a range (not the deck), and a root hand the range deals stored at weight 0, in
  // the seat's list or in the acting seat's combos; a deal without a card or with a board card,
  // named by its node and card; a range that changes the cards a deal skips; a board with a 4
  // called short deck.
  void contradictionsNameWhatDiffers_data() {
    QTest::addColumn<QString>("spot");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("error");
    const QString rules = "The project's result tree breaks the rules of the game: ";
    const QString settings = "The project's solve settings do not match its results: they were not solved with ";
    QTest::newRow("a river child renamed to its neighbour") << "short-deck turn" << "duplicate card"
                                                            << rules + "node %1 cannot have \"name\" \"%2\".";
    QTest::newRow("short-deck results called hold'em") << "short-deck turn" << "variant holdem"
                                                       << settings + "\"Holdem / Short Deck\" (variant) \"holdem\".";
    QTest::newRow("hold'em results called short deck") << "high-card turn" << "variant shortdeck"
                                                       << settings + "\"Holdem / Short Deck\" (variant) \"shortdeck\".";
    QTest::newRow("55 added to OOP's range") << "turn" << "oop_range +55"
                                             << settings + "\"OOP Range\" (oop_range) \"KK,AKs,65s,55\".";
    QTest::newRow("55 added to a range without a card below 6") << "high-range turn" << "oop_range +55"
                                                                << settings + "\"OOP Range\" (oop_range) \"KK,AKs,T9s,55\".";
    // Hearts and clubs alike on the board and in both ranges: the deals skip one of them.
    QTest::newRow("two suits alike: 55 added to OOP's range") << "two-suited turn" << "oop_range +55"
                                                              << settings + "\"OOP Range\" (oop_range) \"KK,AKs,65s,55\".";
    QTest::newRow("two suits alike: short-deck results called hold'em") << "two-suited short-deck turn" << "variant holdem"
                                                                         << settings + "\"Holdem / Short Deck\" (variant) \"holdem\".";
    QTest::newRow("two suits alike: hold'em results called short deck") << "two-suited high-card turn" << "variant shortdeck"
                                                                         << settings + "\"Holdem / Short Deck\" (variant) \"shortdeck\".";
    QTest::newRow("a root hand of the range at weight 0") << "turn" << "root weight 0"
                                                          << settings + "\"OOP Range\" (oop_range) \"KK,AKs,65s\".";
    QTest::newRow("a root combo of a weighted range at weight 0") << "weighted turn" << "root combo weight 0"
                                                                  << settings + "\"OOP Range\" (oop_range) \"KK:0.5,AKs,65s:0.25\".";
    // The set-up's own settings are judged before the deals they shape: a range that breaks the
    // suits' symmetry changes the cards a deal skips, and is named as the range.
    QTest::newRow("hearts and diamonds apart in a range") << "spade turn" << "set oop_range AKo,QhQd"
                                                          << settings + "\"OOP Range\" (oop_range) \"AKo,QhQd\".";
    QTest::newRow("hearts and diamonds alike in a range") << "spade turn" << "set oop_range AKo,QQ"
                                                          << settings + "\"OOP Range\" (oop_range) \"AKo,QQ\".";
    // OOP's 65s tell the whole deck where no deal does: the deuces are the range's.
    QTest::newRow("deuces added to a hold'em river's range") << "river" << "set ip_range QQ,T8s,22"
                                                             << settings + "\"IP Range\" (ip_range) \"QQ,T8s,22\".";
    QTest::newRow("a deal without one card") << "turn" << "deal without 2s" << rules + "node %1 does not deal \"2s\".";
    QTest::newRow("two suits alike: a deal without one card") << "two-suited turn" << "deal without 2s"
                                                             << rules + "node %1 does not deal \"2s\".";
    QTest::newRow("a deal of a board card") << "turn" << "deal Ks" << rules + "node %1 cannot have \"name\" \"Ks\".";
    QTest::newRow("a turn board with a 4 called short deck") << "turn" << "variant shortdeck"
                                                             << settings + "\"Holdem / Short Deck\" (variant) \"shortdeck\".";
  }
  void contradictionsNameWhatDiffers() {
    QFETCH(QString, spot);
    QFETCH(QString, edit);
    QFETCH(QString, error);
    QVariantMap cfg = fixtures::turnSpot();
    if (spot == "weighted turn") cfg.insert("oop_range", "KK:0.5,AKs,65s:0.25");
    if (spot == "two-suited turn") cfg.insert("board", "Ks9s4d7d");
    if (spot == "high-range turn") cfg.insert("oop_range", "KK,AKs,T9s");
    if (spot == "spade turn") {  // hearts, diamonds and clubs alike on the board and in both ranges
      cfg.insert("board", "AsKs2sTs");
      cfg.insert("oop_range", "AKo");
      cfg.insert("ip_range", "AKo");
    }
    if (spot == "river") {
      cfg.insert("board", "KsTs9d7d6h");
      cfg.insert("starting_street", "river");
    }
    if (spot.contains("short-deck") || spot.contains("high-card")) {  // a board both decks deal
      cfg.insert("variant", spot.contains("short-deck") ? "shortdeck" : "holdem");
      cfg.insert("board", spot.startsWith("two-suited") ? "Ks9s8d7d" : "Ks9h8c7d");
      cfg.insert("oop_range", "KK,AKs,76s");
    }
    const QString file = dir_.filePath("contradiction.json");
    AppController solver;
    QVERIFY(fixtures::solve(solver, cfg));
    solver.nodeSeatHandCombos(0, "OOP");
    solver.nodeSeatHandCombos(0, "IP");
    QVERIFY(solver.saveProject(QUrl::fromLocalFile(file), QVariantMap{{"boardText", cfg.value("board")}}));
    QJsonObject document = fixtures::readJson(file);
    {
      AppController reader;
      QVERIFY(reader.loadProject(QUrl::fromLocalFile(file)).value("ok").toBool());
    }
    QJsonObject settingsMember = document.value("lastUiCfg").toObject();
    QJsonObject results = document.value("results").toObject();
    if (edit.startsWith("deal ")) {
      // The first deal's card taken out, or its first card renamed to another.
      QJsonArray metas = results.value("treeNodeMeta").toArray(), lists = results.value("treeNodeActions").toArray();
      int node = 0;
      while (metas[node].toObject().value("nodeType").toString() != "chance") ++node;
      QJsonArray actions = lists[node].toArray();
      if (edit.startsWith("deal without ")) {
        qsizetype at = 0;
        while (actions[at].toObject().value("name").toString() != edit.mid(13)) ++at;
        actions.removeAt(at);
      } else {
        QJsonObject first = actions[0].toObject();
        first.insert("name", edit.mid(5));
        actions[0] = first;
      }
      lists[node] = actions;
      results.insert("treeNodeActions", lists);
      document.insert("results", results);
      error = error.arg(node);
    } else if (edit.startsWith("set ")) {
      const QStringList words = edit.split(' ');
      settingsMember.insert(words[1], words[2]);
    } else if (edit == "duplicate card") {
      QJsonArray metas = results.value("treeNodeMeta").toArray(), lists = results.value("treeNodeActions").toArray();
      int node = 0;
      while (metas[node].toObject().value("nodeType").toString() != "chance") ++node;
      QJsonArray actions = lists[node].toArray();
      QJsonObject second = actions[1].toObject();
      const QString first = actions[0].toObject().value("name").toString();
      second.insert("name", first);
      actions[1] = second;
      lists[node] = actions;
      results.insert("treeNodeActions", lists);
      document.insert("results", results);
      error = error.arg(node).arg(first);
    } else if (edit.startsWith("variant ")) {
      settingsMember.insert("variant", edit.mid(8));
    } else if (edit == "oop_range +55") {
      settingsMember.insert("oop_range", settingsMember.value("oop_range").toString() + ",55");
    } else {
      // The first hand of the root's entry in the seat lists, or in the acting seat's combos.
      const QString cache = edit == "root weight 0" ? "seatHandCombosByNode" : "handCombosByNode";
      QJsonObject caches = document.value("nodeCaches").toObject();
      QJsonArray entries = caches.value(cache).toArray();
      qsizetype at = 0;
      while (entries[at].toObject().value("nodeIndex").toInt() != 0) ++at;
      QJsonObject entry = entries[at].toObject();
      QJsonArray rows = entry.value("data").toArray();
      QJsonObject row = rows[0].toObject();
      row.insert("weight", 0);
      rows[0] = row;
      entry.insert("data", rows);
      entries[at] = entry;
      caches.insert(cache, entries);
      document.insert("nodeCaches", caches);
    }
    document.insert("lastUiCfg", settingsMember);
    fixtures::writeFile(file, QJsonDocument(document).toJson());
    AppController reader;
    QCOMPARE(reader.loadProject(QUrl::fromLocalFile(file)).value("error").toString(), error);
  }

  void damagedFilesAreRefusedOrSound() {
    // The three saved projects, each studied where the results page goes first.
    struct Saved {
      QString name;
      QVariantMap cfg;
      QJsonObject document;
      QMap<QString, QList<Path>> regions;
    };
    QVariantMap tournament = fixtures::tournamentTurnSpot();
    tournament.insert("variant", "shortdeck");
    tournament.insert("board", "Ks9h8c7d");
    tournament.insert("ip_stack", 400);
    tournament.insert("effective_stack", 400);
    QList<Saved> projects{{"turn", fixtures::turnSpot(), {}, {}},
                          {"raked river", fixtures::rakedRiverSpot(), {}, {}},
                          {"short-deck tournament", tournament, {}, {}}};
    Pools pools;
    for (Saved& project : projects) {
      const QString file = dir_.filePath(project.name + ".json");
      AppController solver;
      QVERIFY(fixtures::solve(solver, project.cfg));
      const int child = solver.nodeActions(0).first().toMap().value("childIndex").toInt();
      solver.nodeHandCombos(child);
      solver.nodeSeatHandCombos(child, "IP");
      for (int i = 0; i < solver.treeNodeCount(); ++i) {
        // The first deal's first card, where cards are dealt.
        if (solver.nodeMeta(i).value("nodeType") != "chance") continue;
        const int dealt = solver.nodeActions(i).first().toMap().value("childIndex").toInt();
        solver.nodeHandStrategy(dealt), solver.nodeActionStats(dealt), solver.nodeHandCombos(dealt);
        solver.nodeSeatHandCombos(dealt, "OOP");
        break;
      }
      solver.setNodeLockProbs(0, "KK", QVariantList(solver.nodeActions(0).size(), 1.0));
      solver.setNodeLock(child, "QQ", 1, 0.6);
      QVERIFY(solver.saveProject(QUrl::fromLocalFile(file), QVariantMap{{"boardText", project.cfg.value("board")}}));
      project.document = fixtures::readJson(file);
      QVERIFY(project.document.value("hasResults").toBool());
      QList<Path> paths;
      collectPaths(project.document, {}, paths);
      for (const Path& path : paths) project.regions[regionOf(path)].append(path);
      collectPools(project.document, pools);
    }

    const int mutants = qEnvironmentVariableIsSet("VARNHOLT_PROJECT_MUTANTS")
                            ? qEnvironmentVariableIntValue("VARNHOLT_PROJECT_MUTANTS")
                            : 1500;
    const unsigned seed = qEnvironmentVariableIsSet("VARNHOLT_PROJECT_MUTANT_SEED")
                              ? unsigned(qEnvironmentVariableIntValue("VARNHOLT_PROJECT_MUTANT_SEED"))
                              : 42u;
    std::mt19937 random(seed);
    const auto pick = [&random](qsizetype n) { return std::uniform_int_distribution<qsizetype>(0, n - 1)(random); };

    // The open project each refusal must leave as it was.
    AppController c;
    const QUrl baseline = QUrl::fromLocalFile(dir_.filePath("turn.json"));
    QVERIFY(c.loadProject(baseline).value("ok").toBool());
    const QVariantMap before = state(c);
    QVERIFY(c.treeNodeCount() > 20);
    // Each saved project opens as it is, and holds together.
    for (const Saved& project : projects) {
      AppController opened;
      QVERIFY(opened.loadProject(QUrl::fromLocalFile(dir_.filePath(project.name + ".json"))).value("ok").toBool());
      const QString problem = contradicts(opened, opened.solvedConfig(), project.document);
      QVERIFY2(problem.isEmpty(), qPrintable(project.name + ": " + problem));
    }

    const QString mutant = dir_.filePath("mutant.json");
    int loaded = 0, contradictions = 0, contradictionsLoaded = 0;
    std::map<QString, int> reasons;
    for (int m = 0; m < mutants; ++m) {
      const Saved& project = projects[m % projects.size()];
      QJsonObject document = project.document;
      QStringList made;
      const bool contradicting = pick(2) == 0;
      if (contradicting) {
        ++contradictions;
        made << project.name + ": " + contradiction(document, pools, pick);
      } else {
        const QStringList regionNames = project.regions.keys();
        const int edits = 1 + int(pick(3));
        for (int e = 0; e < edits; ++e) {
          const QList<Path>& region = project.regions[regionNames.at(pick(regionNames.size()))];
          const Path& path = region.at(pick(region.size()));
          const auto [kind, edit] = mutation(random);
          document = edited(document, path, 0, edit).toObject();
          QStringList steps;
          for (const QVariant& step : path) steps << step.toString();
          made << project.name + ": " + steps.join('/') + ": " + kind;
        }
      }
      QByteArray text = QJsonDocument(document).toJson(QJsonDocument::Compact);
      if (!contradicting && pick(20) == 0) {
        text.truncate(pick(text.size()));
        made << QStringLiteral("cut at byte %1").arg(text.size());
      }
      fixtures::writeFile(mutant, text);
      QSignalSpy results(&c, &AppController::resultsChanged);
      QSignalSpy status(&c, &AppController::statusTextChanged);
      const QVariantMap r = c.loadProject(QUrl::fromLocalFile(mutant));
      const QString what = made.join(QStringLiteral("; "));
      if (!r.value("ok").toBool()) {
        const QString error = r.value("error").toString();
        QVERIFY2(!error.isEmpty(), qPrintable("refused without a reason: " + what));
        QVERIFY2(results.isEmpty() && status.isEmpty(), qPrintable("a refusal signalled a change: " + what));
        QVERIFY2(state(c) == before, qPrintable("a refusal changed the open project: " + what));
        // The reason without its node numbers and values, to count the kinds.
        static const QRegularExpression value("(cannot (?:be|have \"[^\"]*\")|points to node|solved with \"[^\"]*\") .*\\.$"),
            number("\\b\\d+\\b");
        ++reasons[QString(error).replace(value, "\\1 #.").replace(number, "#")];
        continue;
      }
      ++loaded;
      contradictionsLoaded += contradicting ? 1 : 0;
      QString problem = unsound(c, r.value("hasResults").toBool());
      // The settings a re-solve of the opened results runs.
      const QVariantMap resolved = c.solvedConfig().isEmpty() && r.value("hasResults").toBool() ? c.lastUiCfg() : c.solvedConfig();
      if (problem.isEmpty()) problem = unsoundSettings(resolved, page_.get());
      if (problem.isEmpty() && r.value("hasResults").toBool()) problem = contradicts(c, resolved, document);
      QVERIFY2(problem.isEmpty(), qPrintable(problem + " after " + what));
      QVERIFY(c.loadProject(baseline).value("ok").toBool());
    }
    qInfo().noquote() << QStringLiteral("seed %1: %2 mutants, %3 loaded, %4 refused; %5 contradictions, %6 of them loaded")
                             .arg(seed).arg(mutants).arg(loaded).arg(mutants - loaded).arg(contradictions).arg(contradictionsLoaded);
    for (const auto& [reason, count] : reasons) qInfo().noquote() << QStringLiteral("  %1 x %2").arg(count, 5).arg(reason);
    // The generator reaches both outcomes.
    QVERIFY(loaded > mutants / 10);
    QVERIFY(mutants - loaded > mutants / 10);
  }
};

QTEST_MAIN(ProjectMutationTest)
#include "project_mutation_test.moc"
