// Damaged project files made by a generator: a real solve's saved project (a turn tree with
// river deals, cached answers and node locks), mutated many ways: members and list items
// removed, values replaced by other types, by huge, negative, tiny or fractional numbers, by
// node indexes past 2^32, long names, a board with a card twice or a deck without its cards,
// lists emptied, cut or grown, the text cut short. Each file is either refused with a reason,
// leaving the open project exactly as it was, or opens with what the page can show: finite
// figures inside the chip range, a tree whose children point forward and whose nodes' kinds
// agree with them, locks that are distributions over their node's actions, every stored answer
// in range, and stored solve settings that a re-solve runs exactly as the Solve page shows them
// (the page's own reading of the settings, solvemap.js, against the engine's).
//
// VARNHOLT_PROJECT_MUTANTS=N (default 1000) and VARNHOLT_PROJECT_MUTANT_SEED=S run another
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
#include "session/solve_inputs.hpp"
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

  void damagedFilesAreRefusedOrSound() {
    const QString saved = dir_.filePath("saved.json");
    {
      AppController solver;
      QVERIFY(fixtures::solve(solver, fixtures::turnSpot()));
      const int child = solver.nodeActions(0).first().toMap().value("childIndex").toInt();
      solver.nodeHandCombos(child);
      solver.nodeSeatHandCombos(child, "IP");
      solver.setNodeLockProbs(0, "KK", {0.25, 0.75});
      solver.setNodeLock(child, "QQ", 1, 0.6);
      QVERIFY(solver.saveProject(QUrl::fromLocalFile(saved), QVariantMap{{"boardText", "Ks9h4c7d"}}));
    }
    const QJsonObject original = fixtures::readJson(saved);
    QVERIFY(original.value("hasResults").toBool());
    QList<Path> paths;
    collectPaths(original, {}, paths);
    QMap<QString, QList<Path>> regions;
    for (const Path& p : paths) regions[regionOf(p)].append(p);
    const QStringList regionNames = regions.keys();

    const int mutants = qEnvironmentVariableIsSet("VARNHOLT_PROJECT_MUTANTS")
                            ? qEnvironmentVariableIntValue("VARNHOLT_PROJECT_MUTANTS")
                            : 1000;
    const unsigned seed = qEnvironmentVariableIsSet("VARNHOLT_PROJECT_MUTANT_SEED")
                              ? unsigned(qEnvironmentVariableIntValue("VARNHOLT_PROJECT_MUTANT_SEED"))
                              : 42u;
    std::mt19937 random(seed);
    const auto pick = [&random](qsizetype n) { return std::uniform_int_distribution<qsizetype>(0, n - 1)(random); };

    AppController c;
    const QUrl baseline = QUrl::fromLocalFile(saved);
    QVERIFY(c.loadProject(baseline).value("ok").toBool());
    const QVariantMap before = state(c);
    QVERIFY(c.treeNodeCount() > 20);

    const QString mutant = dir_.filePath("mutant.json");
    int loaded = 0;
    std::map<QString, int> reasons;
    for (int m = 0; m < mutants; ++m) {
      QJsonValue document = original;
      QStringList made;
      const int edits = 1 + int(pick(3));
      for (int e = 0; e < edits; ++e) {
        const QList<Path>& region = regions[regionNames.at(pick(regionNames.size()))];
        const Path& path = region.at(pick(region.size()));
        const auto [kind, edit] = mutation(random);
        document = edited(document, path, 0, edit);
        QStringList steps;
        for (const QVariant& step : path) steps << step.toString();
        made << steps.join('/') + ": " + kind;
      }
      QByteArray text = QJsonDocument(document.toObject()).toJson(QJsonDocument::Compact);
      if (pick(20) == 0) {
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
        static const QRegularExpression value("(cannot (?:be|have \"[^\"]*\")|points to node) .*\\.$"), number("\\b\\d+\\b");
        ++reasons[QString(error).replace(value, "\\1 #.").replace(number, "#")];
        continue;
      }
      ++loaded;
      QString problem = unsound(c, r.value("hasResults").toBool());
      // The settings a re-solve of the opened results runs.
      const QVariantMap resolved = c.solvedConfig().isEmpty() && r.value("hasResults").toBool() ? c.lastUiCfg() : c.solvedConfig();
      if (problem.isEmpty()) problem = unsoundSettings(resolved, page_.get());
      QVERIFY2(problem.isEmpty(), qPrintable(problem + " after " + what));
      QVERIFY(c.loadProject(baseline).value("ok").toBool());
    }
    qInfo().noquote() << QStringLiteral("seed %1: %2 mutants, %3 loaded, %4 refused").arg(seed).arg(mutants).arg(loaded).arg(mutants - loaded);
    for (const auto& [reason, count] : reasons) qInfo().noquote() << QStringLiteral("  %1 x %2").arg(count, 5).arg(reason);
    // The generator reaches both outcomes.
    QVERIFY(loaded > mutants / 10);
    QVERIFY(mutants - loaded > mutants / 10);
  }
};

QTEST_MAIN(ProjectMutationTest)
#include "project_mutation_test.moc"
