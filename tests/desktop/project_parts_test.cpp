// A project file's parts against each other, through the real controller: projects solved and
// saved by it, then opened again with one part contradicting another (the stored settings
// against the stored tree, a cached answer against its node, a node record against the rules
// of the game). Each such file is refused with its reason and leaves the open project as it
// was; every file the application writes opens as saved, byte for byte on a second save, and
// the files of earlier versions still open.
#include <QtTest>
#include <cmath>
#include <functional>

#include <QQmlEngine>

#include "desktop/app_controller.hpp"
#include "desktop/language_manager.hpp"
#include "tests/desktop/controller_fixtures.hpp"
#include "tests/desktop/settings_sandbox.hpp"

namespace {

using Edit = std::function<void(QVariantMap& file)>;

// The short deck's river: 65s has no place in its deck, so OOP holds KK and AQo alone.
QVariantMap shortDeckRiver() {
  QVariantMap m = fixtures::rakedRiverSpot();
  m.insert("variant", "shortdeck");
  m.insert("board", "Ks9h8c7dTs");
  return m;
}

// The same river dealt from the whole deck: 65s is among OOP's hands again.
QVariantMap highCardRiver() {
  QVariantMap m = shortDeckRiver();
  m.insert("variant", "holdem");
  return m;
}

// The fixtures' tournament dealt from the short deck, on a board it deals.
QVariantMap shortDeckTournament() {
  QVariantMap m = fixtures::tournamentTurnSpot();
  m.insert("variant", "shortdeck");
  m.insert("board", "Ks9h8c7d");
  return m;
}

// A flop spot with a turn and a river to deal, small enough to solve in a moment.
QVariantMap smallFlop() {
  QVariantMap m = fixtures::endlessFlopSpot();
  m.insert("max_iterations", 10);
  m.insert("effective_stack", 150);
  return m;
}

int childOf(const AppController& c, int node, const QString& type) {
  for (const QVariant& a : c.nodeActions(node)) {
    if (a.toMap().value("actionType").toString().startsWith(type)) return a.toMap().value("childIndex").toInt();
  }
  return -1;
}

// What the results page asks at a node it shows, both seats' hands included.
void study(const AppController& c, int node) {
  (void)c.nodeHandStrategy(node);
  (void)c.nodeActionStats(node);
  (void)c.nodeHandCombos(node);
  (void)c.nodeHandBuckets(node);
  (void)c.nodeSeatHandCombos(node, "OOP");
  (void)c.nodeSeatHandCombos(node, "IP");
}

// Studies the root, its children and, where cards are dealt, the first node after a deal and
// the first card of an all-in's run-out.
void studyTree(const AppController& c) {
  for (const QVariant& a : c.nodeActions(0)) study(c, a.toMap().value("childIndex").toInt());
  study(c, 0);
  bool dealt = false, runOut = false;
  for (int i = 0; i < c.treeNodeCount() && !(dealt && runOut); ++i) {
    const QVariantMap meta = c.nodeMeta(i);
    const QVariantList actions = c.nodeActions(i);
    if (actions.isEmpty() || meta.value("nodeType") == "decision") continue;
    bool& seen = meta.value("nodeType") == "chance" ? dealt : runOut;
    if (!seen) study(c, actions.first().toMap().value("childIndex").toInt());
    seen = true;
  }
}

// Solves `cfg`, studies it and saves it to `path`.
bool solveAndSave(const QVariantMap& cfg, const QString& path) {
  AppController c;
  if (!fixtures::solve(c, cfg)) return false;
  studyTree(c);
  return c.saveProject(QUrl::fromLocalFile(path), QVariantMap{{"boardText", cfg.value("board")}});
}

QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QVariantMap read(const QString& path) { return fixtures::readJson(path).toVariantMap(); }

// `value` with the item at path[depth..] replaced by what `change` makes of it.
QVariant changed(const QVariant& value, const QVariantList& path, qsizetype depth,
                 const std::function<QVariant(const QVariant&)>& change) {
  if (depth == path.size()) return change(value);
  if (path[depth].typeId() == QMetaType::QString) {
    QVariantMap map = value.toMap();
    const QString key = path[depth].toString();
    map.insert(key, changed(map.value(key), path, depth + 1, change));
    return map;
  }
  QVariantList list = value.toList();
  const int i = path[depth].toInt();
  list[i] = changed(list[i], path, depth + 1, change);
  return list;
}
Edit update(const QVariantList& path, const std::function<QVariant(const QVariant&)>& change) {
  return [=](QVariantMap& file) { file = changed(file, path, 0, change).toMap(); };
}
Edit set(const QVariantList& path, const QVariant& value) {
  return update(path, [value](const QVariant&) { return value; });
}
// The same change made to the entry of `node` in the cache list `cache`.
Edit updateCache(const char* cache, int node, const std::function<QVariant(const QVariant&)>& change) {
  return update({"nodeCaches", cache}, [=](const QVariant& list) {
    QVariantList entries = list.toList();
    for (QVariant& e : entries) {
      QVariantMap entry = e.toMap();
      if (entry.value("nodeIndex").toInt() == node) entry.insert("data", change(entry.value("data")));
      e = entry;
    }
    return QVariant(entries);
  });
}

// The first cached node of `cache` with a list answer, and that answer.
QVariantMap cacheEntry(const QVariantMap& file, const char* cache, int node) {
  for (const QVariant& e : file.value("nodeCaches").toMap().value(cache).toList()) {
    if (e.toMap().value("nodeIndex").toInt() == node) return e.toMap();
  }
  return {};
}
// Moves the cached answer of node `from` to node `to` (and drops the one `to` had).
Edit moveCache(const char* cache, int from, int to) {
  return [=](QVariantMap& file) {
    QVariantMap caches = file.value("nodeCaches").toMap();
    QVariantList entries;
    for (const QVariant& e : caches.value(cache).toList()) {
      QVariantMap entry = e.toMap();
      if (entry.value("nodeIndex").toInt() == to) continue;
      if (entry.value("nodeIndex").toInt() == from) entry.insert("nodeIndex", to);
      entries << entry;
    }
    caches.insert(cache, entries);
    file.insert("nodeCaches", caches);
  };
}

// `name`: the setting as the page labels it.
QString notSolvedWith(const char* name, const char* key, const QString& shown) {
  return QStringLiteral("The project's solve settings do not match its results: they were not solved with \"%1\" (%2) %3.")
      .arg(QLatin1String(name), QLatin1String(key), shown);
}
QString misfit(int node, const char* key, const QString& shown) {
  return QStringLiteral("The project's stored nodes do not match its result tree: node %1 cannot have \"%2\" %3.")
      .arg(node)
      .arg(QLatin1String(key), shown);
}
QString breaksRules(int node, const char* key, const QString& shown) {
  return QStringLiteral("The project's result tree breaks the rules of the game: node %1 cannot have \"%2\" %3.")
      .arg(node)
      .arg(QLatin1String(key), shown);
}

// Everything a load replaces, as one value to compare.
QVariantMap state(const AppController& c) {
  QVariantList nodes;
  for (int i = 0; i < c.treeNodeCount(); ++i) {
    nodes << c.nodeMeta(i) << QVariant(c.nodeActions(i)) << QVariant(c.nodeLocks(i)) << QVariant(c.nodeHandCombos(i));
  }
  return {{"summary", c.resultsSummary()}, {"iterations", c.resultIterations()}, {"status", c.statusText()},
          {"cfg", c.lastUiCfg()},          {"solved", c.solvedConfig()},         {"nodes", nodes}};
}

}  // namespace

class ProjectPartsTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString river_, shortDeck_, highCards_, tournament_;

  QString path(const QString& name) const { return dir_.filePath(name); }

 private slots:
  void initTestCase() {
    fixtures::isolateSettings("ProjectPartsTest", dir_.path());
    river_ = path("river.varnholtproj");
    shortDeck_ = path("short-deck.varnholtproj");
    highCards_ = path("high-cards.varnholtproj");
    tournament_ = path("tournament.varnholtproj");
    QVERIFY(solveAndSave(fixtures::rakedRiverSpot(), river_));
    QVERIFY(solveAndSave(shortDeckRiver(), shortDeck_));
    QVERIFY(solveAndSave(highCardRiver(), highCards_));
    QVERIFY(solveAndSave(fixtures::tournamentTurnSpot(), tournament_));
  }

  // One contradiction per row, in a file the controller saved: refused with the reason, and the
  // project open before (the same file, as saved) stays as it was, without a signal.
  void contradictionsAreRefused_data() {
    QTest::addColumn<QString>("project");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("error");
    const QVariantMap river = read(river_);
    AppController c;
    QVERIFY(c.loadProject(QUrl::fromLocalFile(river_)).value("ok").toBool());
    const int afterCheck = childOf(c, 0, "check");
    const int checkedBack = childOf(c, afterCheck, "check");
    const int facingBet = childOf(c, 0, "bet");
    QCOMPARE(c.nodeActions(facingBet).size(), 4);
    const QVariantMap rootCombos = cacheEntry(river, "handCombosByNode", 0);
    const QVariantMap first = rootCombos.value("data").toList().first().toMap();
    const QString firstHand = QStringLiteral("\"%1%2\"").arg(first.value("c1").toString(), first.value("c2").toString());

    // The stored settings against the stored tree.
    QTest::newRow("a flop board over a river tree") << river_ << set({"lastUiCfg", "board"}, "AhKh7h")
                                                    << notSolvedWith("Board", "board", "\"AhKh7h\"");
    QTest::newRow("another river") << river_ << set({"lastUiCfg", "board"}, "Ks9h4c7d3s")
                                   << notSolvedWith("Board", "board", "\"Ks9h4c7d3s\"");
    QTest::newRow("another stack") << river_ << set({"lastUiCfg", "effective_stack"}, 300.75)
                                   << notSolvedWith("Effective Stack", "effective_stack", "300.75");
    QTest::newRow("another pot") << river_ << set({"lastUiCfg", "starting_pot"}, 48)
                                 << notSolvedWith("Starting Pot", "starting_pot", "48");
    QTest::newRow("another OOP range") << river_ << set({"lastUiCfg", "oop_range"}, "AA")
                                       << notSolvedWith("OOP Range", "oop_range", "\"AA\"");
    QTest::newRow("a wider IP range") << river_ << set({"lastUiCfg", "ip_range"}, "QQ,JJ")
                                      << notSolvedWith("IP Range", "ip_range", "\"QQ,JJ\"");
    QTest::newRow("rake 100 %") << river_ << set({"lastUiCfg", "rake_percent"}, 100)
                                << notSolvedWith("Rake (%)", "rake_percent", "100");
    QTest::newRow("no rake") << river_ << set({"lastUiCfg", "rake_percent"}, 0) << notSolvedWith("Rake (%)", "rake_percent", "0");
    QTest::newRow("rake without its cap") << river_ << set({"lastUiCfg", "rake_cap"}, 0)
                                          << notSolvedWith("Rake Cap", "rake_cap", "0");
    QTest::newRow("short deck over hold'em") << highCards_ << set({"lastUiCfg", "variant"}, "shortdeck")
                                             << notSolvedWith("Holdem / Short Deck", "variant", "\"shortdeck\"");
    QTest::newRow("hold'em over the short deck") << shortDeck_ << set({"lastUiCfg", "variant"}, "holdem")
                                                 << notSolvedWith("Holdem / Short Deck", "variant", "\"holdem\"");
    QTest::newRow("cash over a tournament") << tournament_ << set({"lastUiCfg", "utility_model"}, "cash")
                                            << notSolvedWith("Cash / ICM", "utility_model", "\"cash\"");
    QTest::newRow("other tournament stacks")
        << tournament_ << update({"lastUiCfg"}, [](const QVariant& cfg) {
             QVariantMap m = cfg.toMap();
             m.insert("oop_stack", 800);
             m.insert("ip_stack", 700);
             m.insert("effective_stack", 700);
             return QVariant(m);
           })
        << notSolvedWith("IP stack", "ip_stack", "700");
    QTest::newRow("a smaller prize") << tournament_ << set({"lastUiCfg", "icm_payouts"}, "1")
                                     << notSolvedWith("Payouts", "icm_payouts", "\"1\"");
    QTest::newRow("more iterations than allowed") << river_ << set({"lastUiCfg", "max_iterations"}, 100)
                                                  << notSolvedWith("Iteration limit", "max_iterations", "100");

    // Cached answers against their node.
    QTest::newRow("the root's combos at IP's node")
        << river_ << moveCache("handCombosByNode", 0, afterCheck) << misfit(afterCheck, "hand", firstHand);
    QTest::newRow("the root's statistics at a node facing a bet")
        << river_ << moveCache("actionStatsByNode", 0, facingBet) << misfit(facingBet, "name", "\"Check\"");
    QTest::newRow("the root's matrix at a node facing a bet")
        << river_ << moveCache("handStrategyByNode", 0, facingBet) << misfit(facingBet, "actionNames", "[\"Check\", \"Bet 50%\", \"All-In\"]");
    QTest::newRow("five probabilities on four actions")
        << river_ << updateCache("handCombosByNode", facingBet, [](const QVariant& data) {
             return changed(data, {0, "actionProbs"}, 0, [](const QVariant&) { return QVariantList{0.2, 0.2, 0.2, 0.2, 0.2}; });
           })
        << misfit(facingBet, "actionProbs", "[0.2, 0.2, 0.2, 0.2, 0.2]");
    QTest::newRow("\"Fold\" alone on four actions")
        << river_ << updateCache("handStrategyByNode", facingBet, [](const QVariant& data) {
             QVariantMap map = data.toMap();
             map.insert("actionNames", QVariantList{"Fold"});
             return map;
           })
        << misfit(facingBet, "actionNames", "[\"Fold\"]");
    QTest::newRow("a hand with a board card")
        << river_ << updateCache("handCombosByNode", 0, [](const QVariant& data) {
             QVariantList rows = data.toList();
             QVariantMap row = rows.first().toMap();
             row.insert("c1", "Ks");
             row.insert("c2", "Kc");
             rows.append(row);
             return QVariant(rows);
           })
        << misfit(0, "hand", "\"KsKc\"");

    QTest::newRow("a seat's hand at another weight")
        << river_ << updateCache("seatHandCombosByNode", afterCheck, [](const QVariant& data) {
             return changed(data, {0, "weight"}, 0, [](const QVariant&) { return QVariant(0.5); });
           })
        << misfit(afterCheck, "weight", "0.5");

    // Node records against the rules of the game.
    QTest::newRow("IP first to act") << river_ << set({"results", "treeNodeMeta", 0, "player"}, "IP")
                                     << breaksRules(0, "player", "\"IP\"");
    QTest::newRow("a root pot past the settings'") << river_ << set({"results", "treeNodeMeta", 0, "pot"}, 21474836.47)
                                                   << breaksRules(0, "pot", "21474836.47");
    QTest::newRow("a deal after the river's check, check")
        << river_ << set({"results", "treeNodeMeta", checkedBack, "nodeType"}, "chance")
        << breaksRules(checkedBack, "nodeType", "\"chance\"");
    QTest::newRow("a pot below its parent's") << river_ << set({"results", "treeNodeMeta", facingBet, "pot"}, 10)
                                              << breaksRules(facingBet, "pot", "10");

    // The whole settings member the wrong kind of value.
    const std::pair<const char*, QVariant> notAMap[] = {
        {"null", QVariant::fromValue(nullptr)}, {"a number", 3}, {"a text", "x"}, {"a list", QVariantList{}}};
    for (const auto& [name, value] : notAMap) {
      QTest::addRow("settings as %s", name)
          << river_ << set({"lastUiCfg"}, value)
          << QStringLiteral("The project's solve settings are damaged: \"lastUiCfg\" has the wrong type.");
    }
  }
  void contradictionsAreRefused() {
    QFETCH(QString, project);
    QFETCH(Edit, edit);
    QFETCH(QString, error);
    QVariantMap file = read(project);
    edit(file);
    const QString damaged = path("damaged.varnholtproj");
    fixtures::writeFile(damaged, fixtures::json(file));

    AppController c;
    QVERIFY(c.loadProject(QUrl::fromLocalFile(project)).value("ok").toBool());
    const QVariantMap before = state(c);
    QSignalSpy results(&c, &AppController::resultsChanged);
    QSignalSpy status(&c, &AppController::statusTextChanged);
    const QVariantMap r = c.loadProject(QUrl::fromLocalFile(damaged));
    QVERIFY2(!r.value("ok").toBool(), "the contradiction opened");
    if (!error.isEmpty()) QCOMPARE(r.value("error").toString(), error);
    QVERIFY(!r.value("error").toString().isEmpty());
    QCOMPARE(results.count() + status.count(), 0);
    QVERIFY(state(c) == before);
  }

  // What the application writes opens as written, and saved again is the same file, byte for
  // byte: cash and tournament, both decks, river to flop, locks and re-solves, deals and run-outs
  // studied, a start refused after the results, settings a profile left in the set-up.
  void filesTheApplicationWritesOpenAsSaved_data() {
    QTest::addColumn<QVariantMap>("cfg");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("kinds");  // of the nodes that lead on
    const QStringList river{"decision"}, dealt{"decision", "chance"}, runOut{"decision", "chance", "terminal"};
    QTest::newRow("cash river with rake") << fixtures::rakedRiverSpot() << "" << river;
    QTest::newRow("turn with locks, re-solved") << fixtures::turnSpot() << "locks" << runOut;
    QTest::newRow("tournament turn with run-outs") << fixtures::tournamentTurnSpot() << "" << runOut;
    QTest::newRow("short-deck tournament") << shortDeckTournament() << "" << runOut;
    QTest::newRow("short-deck river") << shortDeckRiver() << "" << river;
    QTest::newRow("flop") << smallFlop() << "" << runOut;
    QTest::newRow("a start refused after the results") << fixtures::rakedRiverSpot() << "refused" << river;
    QVariantMap profile = fixtures::rakedRiverSpot();
    profile.insert("starting_street", "flop");  // a settings profile's street on a river board
    QTest::newRow("a profile's street") << profile << "" << river;
    QVariantMap tournamentRake = fixtures::tournamentTurnSpot();
    tournamentRake.insert("rake_percent", 5);
    tournamentRake.insert("rake_cap", 30);
    QTest::newRow("a tournament with the cash rake left in") << tournamentRake << "" << runOut;
  }
  void filesTheApplicationWritesOpenAsSaved() {
    QFETCH(QVariantMap, cfg);
    QFETCH(QString, after);
    QFETCH(QStringList, kinds);
    AppController c;
    QVERIFY(fixtures::solve(c, cfg));
    QSet<QString> leading;
    for (int i = 0; i < c.treeNodeCount(); ++i) {
      if (!c.nodeActions(i).isEmpty()) leading.insert(c.nodeMeta(i).value("nodeType").toString());
    }
    QCOMPARE(leading, QSet<QString>(kinds.begin(), kinds.end()));
    if (after == "locks") {
      const int facingBet = childOf(c, 0, "bet");
      c.setNodeLockProbs(0, "KK", {0.25, 0.75});
      c.setNodeLock(facingBet, "QQ", 1, 0.6);
      QVERIFY(fixtures::reSolve(c));
    }
    studyTree(c);
    if (after == "refused") {
      QVariantMap refused = cfg;
      refused.insert("oop_flop_bet_sizes", "");
      c.startSolveWithConfig(refused);
      QVERIFY(!c.running());
    }
    const QString first = path("written.varnholtproj"), second = path("written-again.varnholtproj");
    QVERIFY(c.saveProject(QUrl::fromLocalFile(first), QVariantMap{{"boardText", cfg.value("board")}}));

    AppController opened;
    const QVariantMap r = opened.loadProject(QUrl::fromLocalFile(first));
    QCOMPARE(r.value("error").toString(), QString());
    QVERIFY(opened.saveProject(QUrl::fromLocalFile(second), r.value("project").toMap()));
    QVERIFY(bytesOf(first) == bytesOf(second));
  }

  // Files of earlier versions, and the shapes they may take, still open: a tournament's figures
  // in chips with the cash rake in its settings, no seats' hands stored, no settings at all or
  // an empty object, the summary in another language.
  void earlierFilesOpen_data() {
    QTest::addColumn<QString>("project");
    QTest::addColumn<Edit>("edit");
    QTest::newRow("a tournament with the cash rake, in chips")
        << tournament_ << Edit([](QVariantMap& f) {
             f = changed(f, {"results"}, 0, [](const QVariant& r) {
                   QVariantMap results = r.toMap();
                   results.remove("resultEvUnit");
                   return QVariant(results);
                 }).toMap();
             f = changed(f, {"lastUiCfg"}, 0, [](const QVariant& cfg) {
                   QVariantMap m = cfg.toMap();
                   m.insert("rake_percent", 5);
                   m.insert("rake_cap", 30);
                   return QVariant(m);
                 }).toMap();
           });
    QTest::newRow("no seats' hands stored") << river_ << update({"nodeCaches"}, [](const QVariant& caches) {
      QVariantMap m = caches.toMap();
      m.remove("seatHandCombosByNode");
      return QVariant(m);
    });
    QTest::newRow("no settings") << river_ << Edit([](QVariantMap& f) { f.remove("lastUiCfg"); });
    // A seat's hands kept at a node at no weight: hands it is not dealt there.
    QTest::newRow("a seat's hands at no weight") << river_ << update({"nodeCaches", "seatHandCombosByNode"}, [](const QVariant& list) {
      QVariantList entries = list.toList();
      for (QVariant& e : entries) {
        QVariantMap entry = e.toMap();
        if (entry.value("nodeIndex").toInt() == 0) continue;
        QVariantList rows = entry.value("data").toList();
        for (QVariant& row : rows) row = changed(row, {"weight"}, 0, [](const QVariant&) { return QVariant(0); });
        entry.insert("data", rows);
        e = entry;
      }
      return QVariant(entries);
    });
    QTest::newRow("empty settings") << river_ << set({"lastUiCfg"}, QVariantMap{});
    QTest::newRow("the summary in Russian") << river_ << update({"results", "resultsSummary"}, [](const QVariant& s) {
      return QVariant(s.toString().replace("Board", QString::fromUtf8("Борд")).replace("iters", QString::fromUtf8("итер.")));
    });
  }
  void earlierFilesOpen() {
    QFETCH(QString, project);
    QFETCH(Edit, edit);
    QVariantMap file = read(project);
    edit(file);
    const QString older = path("older.varnholtproj");
    fixtures::writeFile(older, fixtures::json(file));
    AppController c;
    QCOMPARE(c.loadProject(QUrl::fromLocalFile(older)).value("error").toString(), QString());
    // And what it saves opens again.
    QVERIFY(c.saveProject(QUrl::fromLocalFile(path("older-again.varnholtproj")), {}));
    AppController again;
    QCOMPARE(again.loadProject(QUrl::fromLocalFile(path("older-again.varnholtproj"))).value("error").toString(), QString());
  }

  // The reason is the user's language's.
  void refusalInGerman() {
    QQmlEngine engine;
    LanguageManager languages(&engine);
    languages.setLanguage("de");
    QVariantMap file = read(river_);
    set({"lastUiCfg", "oop_range"}, "AA")(file);
    fixtures::writeFile(path("range.varnholtproj"), fixtures::json(file));
    AppController c;
    const QString error = c.loadProject(QUrl::fromLocalFile(path("range.varnholtproj"))).value("error").toString();
    languages.setLanguage("en");
    QCOMPARE(error, QStringLiteral("Die Lösungseinstellungen des Projekts passen nicht zu seinen Ergebnissen: Diese wurden "
                                   "nicht mit „OOP-Range“ (oop_range) \"AA\" gelöst."));
  }
};

QTEST_MAIN(ProjectPartsTest)
#include "project_parts_test.moc"
