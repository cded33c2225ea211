// Damaged project files made by a generator: a real solve's saved project (a turn tree with
// river deals, cached answers and node locks), mutated many ways: members and list items
// removed, values replaced by other types or by huge, negative, tiny or fractional numbers,
// lists emptied, cut or grown, the text cut short. Each file is either refused with a reason,
// leaving the open project exactly as it was, or opens with what the page can show: finite
// figures inside the chip range, a tree whose children point forward, locks that are
// distributions over their node's actions.
//
// VARNHOLT_PROJECT_MUTANTS=N (default 1000) and VARNHOLT_PROJECT_MUTANT_SEED=S run another
// generation; the counts of loaded and refused files and the reasons are printed (pass
// -maxwarnings 0 to see them past the controller's own lines).
#include <QtTest>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>

#include "desktop/app_controller.hpp"
#include "tests/desktop/controller_fixtures.hpp"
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
      {"first item repeated",
       [](const QJsonValue& v) {
         QJsonArray array = v.toArray();
         if (!array.isEmpty()) array.append(array.first());
         return QJsonValue(array);
       }},
  };
  return kinds[std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(random)];
}

// The part of the file a path is in: the results' members and tree lists apart, so that the few
// figures are hit as often as the thousands of cached answers.
QString regionOf(const Path& path) {
  const QString top = path.first().toString();
  if (top == QLatin1String("results") && path.size() >= 2) return top + QLatin1Char('/') + path.at(1).toString();
  return top;
}

bool isFiniteNumber(const QVariant& v) { return fixtures::isNumber(v) && std::isfinite(v.toDouble()); }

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

 private slots:
  void initTestCase() { fixtures::isolateSettings("ProjectMutationTest", dir_.path()); }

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
      const QString problem = unsound(c, r.value("hasResults").toBool());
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
