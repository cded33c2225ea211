// Project files: a real solve saved and reopened in a fresh controller, the loader's refusals
// (which change nothing), hand-edited and hostile files, lock records, non-finite figures, a
// save killed half-way and a load that interrupts a running solve.
#include <QQmlEngine>
#include <QtTest>
#include <csignal>
#include <functional>
#include <limits>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/app_controller.hpp"
#include "desktop/language_manager.hpp"
#include "tests/desktop/controller_fixtures.hpp"
#include "tests/desktop/settings_sandbox.hpp"

using fixtures::locksByHand;
using fixtures::withoutHanging;

namespace {

// lockRecords puts this into a lock's actionProb. JSON has no spelling for NaN, so Qt writes the
// value as null, and the test then checks that the loader reads that null as 0.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Two tests lean on this size: the killed save needs a write long enough for a signal to land
// inside it, and the oversize test needs a file above 1 MiB. A smaller tree would make either fail
// its own sanity check.
constexpr int kBigTree = 12000;  // about 6 MB of JSON


// How much of a file the system holds in memory now: the pages a read brought in and not yet
// dropped.
qint64 residentBytes(const QString& file) {
  // The file is mapped and the kernel is asked which of its pages are in memory; reading it would
  // pull in the very pages being counted. The answer is -1 when the file cannot be opened, is
  // empty (a mapping of length 0 is refused) or cannot be queried, so a caller has to rule out
  // negative values before comparing sizes.
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly) || f.size() == 0) return -1;
  // Setting up the mapping loads no data by itself; pages come in when an address is touched, and
  // no address here is touched. MAP_SHARED makes the mapping refer to the same cached pages that a
  // read of the file uses.
  void* mapped = ::mmap(nullptr, std::size_t(f.size()), PROT_READ, MAP_SHARED, f.handle(), 0);
  if (mapped == MAP_FAILED) return -1;
  const qint64 page = ::sysconf(_SC_PAGESIZE);
  // mincore fills one byte per page, so the page count is rounded up to include a partly used last
  // page. With pages of 4096 bytes, a file of 4097 bytes gives (4097 + 4095) / 4096 = 2 entries;
  // one entry fewer and the call would write past the vector.
  std::vector<unsigned char> resident(std::size_t((f.size() + page - 1) / page));
  // The outcome is kept in a variable so that the mapping is released on both paths before the
  // function decides what to return.
  const bool known = ::mincore(mapped, std::size_t(f.size()), resident.data()) == 0;
  ::munmap(mapped, std::size_t(f.size()));
  if (!known) return -1;
  // The lowest bit of each byte is the residency flag; the other bits carry no defined meaning,
  // hence the mask. Whole pages are counted, so the result can exceed the file's size by up to one
  // page less a byte.
  return page * std::count_if(resident.begin(), resident.end(), [](unsigned char p) { return p & 1; });
}

// Writes `bytes` and has the system drop the file's pages, so that what a reader touches later
// shows in residentBytes.
bool writeOutOfMemory(const QString& file, const QByteArray& bytes) {
  // True means that the bytes were written and the system accepted the request to drop them, not
  // that the pages are gone. The refusal test therefore measures again with residentBytes before
  // it draws a conclusion.
  QFile f(file);
  // The flush hands QFile's own buffer to the system. Without it, fsync would cover just what had
  // already left the buffer, and the rest would be written later, after the pages were meant to be
  // dropped.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush()) return false;
  // The order matters: the advice to drop pages passes over those not yet written to disk, so
  // fsync has to come first. posix_fadvise returns an error number directly instead of setting
  // errno, and 0 means success.
  return ::fsync(f.handle()) == 0 && ::posix_fadvise(f.handle(), 0, 0, POSIX_FADV_DONTNEED) == 0;
}

// Every change signal of the controller, counted.
struct AllSignals {
  // Counting starts when the struct is built, so a test creates it after its fixture has loaded;
  // otherwise the signals of that first load would be counted as well.
  QSignalSpy running, progress, status, results, memory, stats;
  explicit AllSignals(AppController& c)
      : running(&c, &AppController::runningChanged),
        progress(&c, &AppController::progressChanged),
        status(&c, &AppController::statusTextChanged),
        results(&c, &AppController::resultsChanged),
        memory(&c, &AppController::systemMemoryChanged),
        stats(&c, &AppController::solveStatsChanged) {}
  // The sum serves checks that nothing at all was announced. Where a test expects particular
  // signals, it reads the single spies, since a total cannot tell two results signals from one
  // results and one memory signal.
  int total() const {
    return int(running.count() + progress.count() + status.count() + results.count() + memory.count() + stats.count());
  }
};

// The top-level keys of a JSON text, in the order written.
QStringList topLevelKeys(const QByteArray& text) {
  // The text is scanned by hand because QJsonObject sorts its keys, so parsing would hide the
  // order in the file. Traced on {"a":{"b":1},"c":2}: the first brace sets depth 1 and expects a
  // key, a is taken, the inner brace raises the depth to 2 and b is passed over, the comma back at
  // depth 1 expects again, and c is taken.
  QStringList keys;
  int depth = 0;
  // expect_key holds from an opening brace or a comma at depth 1 until the next string ends. That
  // string clears it, so a string standing as a value after the colon is not taken for a key.
  bool in_string = false, escaped = false, expect_key = false;
  QByteArray current;
  for (const char c : text) {
    if (in_string) {
      // A backslash shields exactly the next character, so an escaped quote does not end the
      // string and a doubled backslash does not shield the quote after it. The backslashes stay in
      // the collected text: a key with an escape comes back as it is spelled in the file.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') {
        // The closing quote ends the string before the append below is reached, so it never
        // becomes part of the key.
        in_string = false;
        if (expect_key) keys << QString::fromUtf8(current);
        expect_key = false;
        continue;
      }
      current += c;
      continue;
    }
    if (c == '"') {
      in_string = true;
      current.clear();
    } else if (c == '{' || c == '[') {
      ++depth;
      // Entering a nested container clears the flag, which keeps inner keys out. A root array
      // would set it just as a root object does and its first string would be listed, so the text
      // passed in has to be an object at the top.
      expect_key = depth == 1;
    } else if (c == '}' || c == ']') {
      --depth;
    } else if (c == ',' && depth == 1) {
      // Commas inside nested containers are met at depth 2 or more and do not arm the flag; commas
      // inside strings never get this far.
      expect_key = true;
    }
  }
  return keys;
}

// A file that cannot be opened gives the same empty array as an empty file. Comparing two results
// therefore proves something just when the saves before it were verified or the content is checked
// as well.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A tree of `nodes` decision nodes with three actions each: a big project without an engine.
// The seats take turns: each bet leads an odd number of nodes on, to the other seat.
QVariantMap bigProject(int nodes, int generation) {
  // The fixture project supplies every other member, and its two tree lists are replaced here. The
  // loader demands that a child's index lie after its parent's, which the offsets 1, 3 and 5
  // satisfy.
  QVariantMap project = fixtures::treeProject();
  QVariantMap results = project.value("results").toMap();
  QVariantList metas, actions;
  for (int i = 0; i < nodes; ++i) {
    // The widest step is i + 5, so a node may decide only while that index exists. With 12000
    // nodes the last decision is node 11994, whose all-in leads to 11999; nodes 11995 to 11999 end
    // the tree.
    if (i + 5 >= nodes) {  // the last nodes end the tree
      metas << fixtures::meta("terminal", "");
      // Wrapping the list in a QVariant appends it as one element. Streaming a bare QVariantList
      // would append its contents, here nothing, and the actions would come out shorter than the
      // metas, which the loader refuses.
      actions << QVariant(QVariantList{});
      continue;
    }
    // The seat follows the parity of the index, and every offset is odd, so the children always
    // belong to the other seat: node 0 is OOP and leads to 1, 3 and 5, all IP.
    metas << fixtures::meta("decision", i % 2 ? "IP" : "OOP");
    actions << QVariant(QVariantList{fixtures::action("Bet 33%", "bet", i + 1), fixtures::action("Bet 75%", "bet", i + 3),
                                     fixtures::action("All-in", "allin", i + 5)});
  }
  results.insert("treeNodeMeta", metas);
  results.insert("treeNodeActions", actions);
  project.insert("results", results);
  // This replaces the fixture's set-up record instead of adding to it, so the generation is the
  // record's one member.
  project.insert("project", QVariantMap{{"generation", generation}});
  return project;
}

// Cache entry lists and lock records in a fixed order: the writer lists them in hash order.
QVariant normalised(const QVariant& document) {
  // Both sides of a comparison have to go through here, so that a difference in order alone does
  // not count. The document is taken apart and put together as copies; the caller's value stays as
  // it is.
  QVariantMap root = document.toMap();
  const auto sortBy = [](QVariantList list, const QStringList& keys) {
    std::sort(list.begin(), list.end(), [&keys](const QVariant& a, const QVariant& b) {
      // The first key whose values differ decides, and later keys break ties. An entry without a
      // seat gives an empty text on both sides, so caches that have no seats fall through to the
      // node index.
      for (const QString& key : keys) {
        const QVariant x = a.toMap().value(key), y = b.toMap().value(key);
        if (x.toString() != y.toString()) {
          // Texts are compared as texts and the rest as whole numbers. Node 9 has to come before
          // node 10, while the texts "10" and "9" would sort the other way round.
          return x.typeId() == QMetaType::QString ? x.toString() < y.toString() : x.toLongLong() < y.toLongLong();
        }
      }
      // Equal entries must answer false in both directions, as std::sort demands of its
      // comparison.
      return false;
    });
    return list;
  };
  // A document without results has no nodeCaches. The test for the key keeps one from being added,
  // so a cache section that one side wrongly has still shows as a difference.
  if (root.contains("nodeCaches")) {
    QVariantMap caches = root.value("nodeCaches").toMap();
    for (auto it = caches.begin(); it != caches.end(); ++it) *it = sortBy(it->toList(), {"seat", "nodeIndex"});
    root.insert("nodeCaches", caches);
  }
  // Sorted by node and then by hand. The key is inserted even into a document that lacks it, so an
  // absent list and an empty one compare equal after this step.
  root.insert("nodeLocks", sortBy(root.value("nodeLocks").toList(), {"nodeIndex", "hand"}));
  return root;
}

// The document today's writer (QJsonDocument::fromVariant of one map) made of this controller's
// state, read back: every part the controller's answers show. `cached` lists the nodes whose
// answers are cached (they come from the caches again when asked).
QVariant todaysDocument(const AppController& c, const QVariantMap& project, const QList<int>& cached,
                        const QList<QPair<int, QString>>& seats) {
  // The document is put together from the controller's public answers alone, not from the file,
  // which makes it an independent statement of what the file should hold. The same function
  // describes both the controller that saved and the one that loaded.
  const int nodes = c.treeNodeCount();
  // Any one of three signs counts as results: an iteration, a node in the tree or a root action. A
  // loaded tree with 0 iterations thus still has results, while a controller that refused its
  // start has none.
  const bool has_results = c.resultIterations() >= 1 || nodes >= 1 || !c.rootActions().isEmpty();
  QVariantMap file{{"format", "pellion_project"}, {"version", 1}, {"project", project}, {"hasResults", has_results},
                   {"lastUiCfg", c.lastUiCfg()}};
  QVariantList locks;
  // Locks are gathered by asking each node of the tree, so a controller without a tree yields an
  // empty list. The record keeps the hand and its list of probabilities; the answer's actionIndex
  // and actionProb are left out, as the file does not hold them.
  for (int node = 0; node < nodes; ++node) {
    for (const QVariant& entry : c.nodeLocks(node)) {
      const QVariantMap lock = entry.toMap();
      locks << QVariantMap{{"nodeIndex", node}, {"hand", lock.value("hand")}, {"actionProbs", lock.value("actionProbs")}};
    }
  }
  file.insert("nodeLocks", locks);
  // Without results the document has neither a results object nor nodeCaches, rather than empty
  // ones.
  if (has_results) {
    QVariantList metas, actions;
    for (int i = 0; i < nodes; ++i) {
      metas << c.nodeMeta(i);
      // The wrap keeps each node's actions together as one element. Appended bare, the lists of
      // all nodes would run into one flat list.
      actions << QVariant(c.nodeActions(i));
    }
    file.insert("results", QVariantMap{{"resultsSummary", c.resultsSummary()},
                                       {"resultStartingPot", c.resultStartingPot()},
                                       {"resultIterations", c.resultIterations()},
                                       {"resultExploitability", c.resultExploitability()},
                                       {"resultEvOop", c.resultEvOop()},
                                       {"resultEvIp", c.resultEvIp()},
                                       {"rootActions", c.rootActions()},
                                       {"treeNodeMeta", metas},
                                       {"treeNodeActions", actions}});
    QVariantList strategy, stats, combos, buckets, seat_entries;
    // Asking is harmless only for nodes that are already cached: a controller opened from a file
    // has no engine behind it, so the caller lists just the nodes that were browsed before the
    // save.
    for (int node : cached) {
      strategy << QVariantMap{{"nodeIndex", node}, {"data", c.nodeHandStrategy(node)}};
      stats << QVariantMap{{"nodeIndex", node}, {"data", c.nodeActionStats(node)}};
      combos << QVariantMap{{"nodeIndex", node}, {"data", c.nodeHandCombos(node)}};
      QVariantList plain;
      for (const QVariant& bucket : c.nodeHandBuckets(node)) {
        QVariantMap map = bucket.toMap();
        // The answer to a bucket query may carry a displayName for the page. It is no part of the
        // stored entry, so it is taken out before the comparison.
        map.remove("displayName");
        plain << map;
      }
      buckets << QVariantMap{{"nodeIndex", node}, {"data", plain}};
    }
    for (const auto& [node, seat] : seats) {
      // Hands by seat need both the node and the seat as their key, since one node can hold an
      // entry for either seat.
      seat_entries << QVariantMap{{"nodeIndex", node}, {"seat", seat}, {"data", c.nodeSeatHandCombos(node, seat)}};
    }
    file.insert("nodeCaches", QVariantMap{{"handStrategyByNode", strategy},
                                          {"actionStatsByNode", stats},
                                          {"handCombosByNode", combos},
                                          {"handBucketsByNode", buckets},
                                          {"seatHandCombosByNode", seat_entries}});
  }
  // The trip through JSON text gives the values the types a parsed file has: floats become doubles
  // and non-finite numbers become null. Compared directly, the controller's own types would differ
  // from the file's even where the figures agree.
  return QJsonDocument::fromJson(QJsonDocument::fromVariant(file).toJson(QJsonDocument::Indented)).toVariant();
}

// The fixture project with its results section edited.
QByteArray damaged(const std::function<void(QVariantMap& results)>& edit) {
  // The edit works on a copy of the results map, which then has to be put back into the project:
  // QVariant hands out values, so a change to the copy alone would never reach the JSON. The other
  // helpers that edit results build on this one.
  QVariantMap project = fixtures::treeProject();
  QVariantMap results = project.value("results").toMap();
  edit(results);
  project.insert("results", results);
  return fixtures::json(project);
}
// The same with one value of a node's meta or of one of its actions replaced.
QByteArray withMeta(int node, const char* key, const QVariant& value) {
  // Each level is read out as a copy, changed and stored back, from the entry to the list to the
  // results. A key the entry does not have is added, which the rows for hasChildren and chanceDeal
  // use. The node has to exist in the five-node fixture, because the list is indexed without a
  // check.
  return damaged([=](QVariantMap& results) {
    QVariantList metas = results.value("treeNodeMeta").toList();
    QVariantMap meta = metas[node].toMap();
    meta.insert(key, value);
    metas[node] = meta;
    results.insert("treeNodeMeta", metas);
  });
}
QByteArray withAction(int node, int action, const char* key, const QVariant& value) {
  // One level deeper than withMeta: results, list of nodes, list of actions, single action. All
  // four copies are written back from the inside out; leaving out one step would produce the
  // undamaged fixture and a row that tests nothing.
  return damaged([=](QVariantMap& results) {
    QVariantList lists = results.value("treeNodeActions").toList();
    QVariantList list = lists[node].toList();
    QVariantMap entry = list[action].toMap();
    entry.insert(key, value);
    list[action] = entry;
    lists[node] = list;
    results.insert("treeNodeActions", lists);
  });
}
QByteArray withEntry(const char* key, int node, const QVariant& value) {
  // The whole entry is replaced here, not a value inside it, so a row can put a number, null or
  // text where the loader expects an object or a list.
  return damaged([=](QVariantMap& results) {
    QVariantList list = results.value(key).toList();
    list[node] = value;
    results.insert(key, list);
  });
}
// The fixture with stored solve settings: a complete river configuration with `changes` made
// (an invalid QVariant removes the key).
QByteArray withSettings(const QVariantMap& changes) {
  QVariantMap project = fixtures::treeProject();
  QVariantMap cfg = fixtures::riverSpot();
  for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) {
    // An invalid QVariant means "take the key out", whereas a null made with fromValue(nullptr) is
    // valid and would be stored as JSON null. A missing board, for example, is written as
    // {"board", QVariant()}.
    if (it.value().isValid()) cfg.insert(it.key(), it.value());
    else cfg.remove(it.key());
  }
  project.insert("lastUiCfg", cfg);
  return fixtures::json(project);
}
// The same as a tournament: both seats 500 chips, two places paid, one other player.
QByteArray withTournament(const QVariantMap& changes) {
  // The defaults agree with each other: the effective stack of 500 is the smaller of the two
  // stacks, and two payouts are fewer than the three players. A row that changes one value thus
  // fails for that value alone.
  QVariantMap cfg{{"utility_model", "icm"}, {"oop_stack", 500}, {"ip_stack", 500}, {"effective_stack", 500},
                  {"icm_payouts", "100,50"}, {"icm_other_stacks", "300"}};
  // The changes are applied after the defaults, so they win. A row can also override the
  // tournament keys themselves.
  for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) cfg.insert(it.key(), it.value());
  return withSettings(cfg);
}
// The fixture with the set-up record's `key` set.
QByteArray withRecord(const char* key, const QVariant& value) {
  QVariantMap project = fixtures::treeProject();
  QVariantMap record = project.value("project").toMap();
  // The other members of the set-up record stay, so a refusal can be put down to the one key that
  // was set.
  record.insert(key, value);
  project.insert("project", record);
  return fixtures::json(project);
}
// The fixture with one node answer: `data` as node `node`'s entry of the cache `cache`.
QByteArray withCache(const char* cache, int node, const QVariant& data) {
  QVariantMap project = fixtures::treeProject();
  QVariantMap item{{"nodeIndex", node}, {"data", data}};
  // The loader drops an entry of this cache that names no seat, and it does so whatever the data
  // holds. Without a valid seat here, damaged data would never be looked at and the expected
  // refusal would not come.
  if (QByteArray(cache) == "seatHandCombosByNode") item.insert("seat", "OOP");
  project.insert("nodeCaches", QVariantMap{{cache, QVariantList{item}}});
  return fixtures::json(project);
}
// One action's statistics, a combo's row and a hand category as the queries answer them.
QVariantMap statsEntry() {
  // Every value lies within its range, so each row of the refusal table can break one of them and
  // have that one named in the message.
  return {{"name", "Check"}, {"actionType", "check"}, {"frequency", 0.31}, {"combos", 2.5}, {"equity", 0.4}, {"ev", 12.5}};
}
// Both per-action lists have two elements, one per action. The rows that damage a list replace the
// list as a whole.
QVariantMap comboRow() {
  return {{"c1", "Kc"}, {"c2", "Kd"}, {"weight", 1.0}, {"ev", 151.1}, {"actionEvs", QVariantList{100.8, 151.1}},
          {"actionProbs", QVariantList{0.0, 1.0}}, {"buckets", QVariantList{"set"}}};
}
QVariantMap bucketEntry() { return {{"name", "set"}, {"combos", 3}, {"actionProbs", QVariantList{0.0, 1.0}}}; }
// The builder function is passed, not its result, so every row starts from a fresh valid entry.
// The value replaces the key's old one, and the entry comes back as a list of one, the shape the
// three list caches store.
template <class Entry>
QVariantList with(Entry entry, const char* key, const QVariant& value) {
  QVariantMap map = entry();
  map.insert(key, value);
  return QVariantList{map};
}

// The fixture written compact, with `members` put into its results object after the members
// it has (a repeated key then comes last).
QByteArray withTrailingResults(const QByteArray& members, const QVariantMap& project = fixtures::treeProject()) {
  // A QVariantMap cannot hold a key twice, so a repeated key has to be added to the text itself.
  QByteArray text = QJsonDocument::fromVariant(project).toJson(QJsonDocument::Compact);
  // Qt writes keys in sorted order, so results is directly followed by version and the brace
  // matched here is the one that closes results. The new members go in before that brace. If the
  // text did not end this way, the replacement would find nothing and the fixture would come back
  // unchanged.
  text.replace("},\"version\":1}", "," + members + "},\"version\":1}");
  return text;
}

}  // namespace

// All tests share one temporary folder, which is deleted with the object, while controllers are
// made afresh in each test so that no state passes between them. Where a test looks at a folder's
// complete contents, it makes a folder of its own.
class ProjectFileTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  QString path(const QString& name) const { return dir_.filePath(name); }

  // The fixture tree with a lock, a cached strategy and a stored configuration.
  std::unique_ptr<AppController> withFixture() {
    // Every part a failed load could harm has content here: the tree and its results, a lock on
    // node 0, a strategy for node 3, and settings with an iteration limit that differs from the
    // plain river spot. A refusal that emptied one of them would show.
    QVariantMap project = fixtures::treeProject();
    QVariantMap cfg = fixtures::riverSpot();
    cfg.insert("max_iterations", 50);
    project.insert("lastUiCfg", cfg);
    // The fixture's root has three actions, so the lock lists three probabilities. They put AA
    // wholly on the first action.
    project.insert("nodeLocks", QVariantList{QVariantMap{{"nodeIndex", 0}, {"hand", "AA"}, {"actionProbs", QVariantList{1, 0, 0}}}});
    project.insert("nodeCaches",
                   QVariantMap{{"handStrategyByNode",
                                QVariantList{QVariantMap{{"nodeIndex", 3}, {"data", QVariantMap{{"actionNames", QVariantList{"Fold", "Call"}}}}}}}});
    auto c = std::make_unique<AppController>();
    const QVariantMap r = fixtures::load(*c, path("fixture.json"), project);
    // The QVERIFY macros leave the function with a plain return, which does not compile in a
    // function that returns a value. qFatal ends the run instead, since no test could say anything
    // useful without the fixture.
    if (!r.value("ok").toBool()) qFatal("fixture did not load");
    return c;
  }

 private slots:
  // Qt Test calls this before the first test function, so the settings are redirected before any
  // test makes a controller.
  void initTestCase() { fixtures::isolateSettings("ProjectFileTest", dir_.path()); }

  // The chain is solve, save, open, compare, save again, open, compare. The second controller has
  // no engine behind it, so its answers can come only from the file. The third shows that what a
  // load restores is complete enough to be saved once more.
  void realSolveRoundTrips() {
    AppController a;
    QVERIFY(fixtures::solve(a, fixtures::riverSpot()));
    // Browse a little: the root (saved anyway) and an IP node after a check.
    const int after_check = a.nodeActions(0).first().toMap().value("childIndex").toInt();
    // The later steps lock and query this node as IP's, so the assumption that the root's first
    // action hands the turn to IP is checked first.
    QCOMPARE(a.nodeMeta(after_check).value("player").toString(), QStringLiteral("IP"));
    // The queries matter for their side effect as much as for their answers: a node's answers are
    // stored when they are asked for, and the save writes what is stored. The seats asked here are
    // the ones looked for in the file further down.
    QVERIFY(!a.nodeHandStrategy(after_check).isEmpty());
    QVERIFY(!a.nodeSeatHandCombos(0, "OOP").isEmpty());
    QVERIFY(!a.nodeSeatHandCombos(after_check, "IP").isEmpty());
    // The two ways of locking are mixed on purpose: a whole list of probabilities at the root, a
    // single action at the other node. Both have to reach the file as lists.
    a.setNodeLockProbs(0, "KK", {0, 1});
    a.setNodeLock(after_check, "QQ", 1, 0.6);
    // Nested containers, a truth value, a fraction and characters outside ASCII: the set-up record
    // belongs to the page, and the loader has to hand it back as it was given.
    const QVariantMap state{{"boardText", "Ks9h4c7d2s"},
                            {"nested", QVariantMap{{"list", QVariantList{1, "x", true}}, {"text", QString::fromUtf8("Dam\u00e9 \u2014 \u2660")}}},
                            {"ratio", 3.25}};
    const QString file = path("solved.varnholtproj");
    QVERIFY(a.saveProject(QUrl::fromLocalFile(file), state));

    // The file itself: key order, compact layout, nothing lost as null. Written as a stream, it
    // is byte for byte what Qt's own writer makes of the same document.
    const QByteArray text = readAll(file);
    // The order is read from the raw text. Going through QJsonObject would sort the keys and pass
    // whatever order the writer had used.
    QCOMPARE(topLevelKeys(text), (QStringList{"format", "hasResults", "lastUiCfg", "nodeCaches", "nodeLocks", "project",
                                              "results", "version"}));
    QVERIFY(text.startsWith("{\"format\":\"pellion_project\",\"hasResults\":true,"));
    QVERIFY(text.endsWith(",\"version\":1}"));
    // Parsing and rendering again gives the same bytes only if key order, number format, escapes
    // and spacing all match Qt's compact form. A merely equivalent file would fail here.
    QCOMPARE(QJsonDocument::fromJson(text).toJson(QJsonDocument::Compact), text);
    const QJsonObject root = QJsonDocument::fromJson(text).object();
    const QJsonObject results = root.value("results").toObject();
    // Both tree lists need exactly one entry per node, since the position in the list is the
    // node's index.
    QCOMPARE(results.value("treeNodeMeta").toArray().size(), a.treeNodeCount());
    QCOMPARE(results.value("treeNodeActions").toArray().size(), a.treeNodeCount());
    for (const QJsonValue& v : results.value("treeNodeMeta").toArray()) QVERIFY(v.isObject() && !v.toObject().isEmpty());
    for (const QJsonValue& v : results.value("treeNodeActions").toArray()) QVERIFY(v.isArray());
    QVERIFY(results.value("treeNodeActions").toArray().first().toArray().size() == 2);
    QVERIFY(results.value("rootActions").isArray());
    const QJsonObject caches = root.value("nodeCaches").toObject();
    // keys() returns sorted names, so this compares the set of the five caches and not the order
    // in which they were written.
    QCOMPARE(caches.keys(), (QStringList{"actionStatsByNode", "handBucketsByNode", "handCombosByNode",
                                         "handStrategyByNode", "seatHandCombosByNode"}));
    // An empty cache would mean that a browsed answer was not stored. Data that is neither a list
    // nor an object would mean that it was lost on the way out, for instance written as null.
    for (const QString& key : caches.keys()) {
      QVERIFY2(caches.value(key).isArray() && !caches.value(key).toArray().isEmpty(), qPrintable(key));
      for (const QJsonValue& entry : caches.value(key).toArray()) {
        const QJsonValue data = entry.toObject().value("data");
        QVERIFY2(data.isArray() || data.isObject(), qPrintable(key));
      }
    }
    // Both seats' hands at the root, which every saved project holds, and IP's where they were asked.
    QSet<QString> seats;
    for (const QJsonValue& v : caches.value("seatHandCombosByNode").toArray())
      seats << QStringLiteral("%1 %2").arg(v.toObject().value("seat").toString()).arg(v.toObject().value("nodeIndex").toInt());
    // IP's hands at the root were never asked for above, so "IP 0" is there only if the save adds
    // it. A set is used because the writer promises no order within a cache.
    QCOMPARE(seats, (QSet<QString>{"OOP 0", "IP 0", QStringLiteral("IP %1").arg(after_check)}));
    QCOMPARE(root.value("nodeLocks").toArray().size(), 169 + 169);  // both nodes seeded
    QVERIFY(root.value("nodeLocks").toArray().first().toObject().contains("actionProbs"));
    QCOMPARE(root.value("nodeLocks").toArray().first().toObject().value("nodeIndex").toInt(), 0);
    // The first and last record together show that the locks of node 0 come before those of the
    // other node.
    QCOMPARE(root.value("nodeLocks").toArray().last().toObject().value("nodeIndex").toInt(), after_check);

    // Reopened in a fresh controller.
    AppController b;
    // The lambdas note each signal as it arrives. They have to be connected before the load, which
    // emits during the call.
    QStringList order;
    connect(&b, &AppController::resultsChanged, &b, [&] { order << "results"; });
    connect(&b, &AppController::systemMemoryChanged, &b, [&] { order << "memory"; });
    const QVariantMap loaded = b.loadProject(QUrl::fromLocalFile(file));
    // The reply has the same four keys whether a load succeeds or is refused, so a caller can read
    // each one without asking whether it is there.
    QCOMPARE(loaded.keys(), (QStringList{"error", "hasResults", "ok", "project"}));
    QCOMPARE(loaded.value("ok").toBool(), true);
    QCOMPARE(loaded.value("error").toString(), QString());
    QCOMPARE(loaded.value("hasResults").toBool(), true);
    QVERIFY_SAME(loaded.value("project"), QVariant(state));
    // This checks the sequence and also that each of the two signals came exactly once.
    QCOMPARE(order, (QStringList{"results", "memory"}));
    // The lock after the check was seeded from the matrix as the page draws it, combos included.
    QCOMPARE(b.statusText(), QStringLiteral("Loaded project (2 strategy nodes, 2 combo nodes)"));
    QVERIFY(!b.running());
    QCOMPARE(b.progress(), 0.0);
    // There is no engine memory to give back after a load, because the results come from the file
    // and no solve has run in this controller.
    QCOMPARE(b.resultsReclaimableMemoryBytes(), 0ull);

    // A failing QCOMPARE inside the lambda leaves only the lambda. The caller has to ask
    // currentTestFailed() afterwards, or the test would run on with a controller already known to
    // be wrong.
    const auto sameAsA = [&a, after_check](const AppController& c) {
      QCOMPARE(c.resultsSummary(), a.resultsSummary());
      QCOMPARE(c.resultStartingPot(), a.resultStartingPot());
      QCOMPARE(c.resultIterations(), a.resultIterations());
      QCOMPARE(c.resultExploitability(), a.resultExploitability());
      QCOMPARE(c.resultEvOop(), a.resultEvOop());
      QCOMPARE(c.resultEvIp(), a.resultEvIp());
      QVERIFY_SAME(c.rootActions(), a.rootActions());
      QCOMPARE(c.treeNodeCount(), a.treeNodeCount());
      for (int i = 0; i < a.treeNodeCount(); ++i) {
        QVERIFY_SAME(c.nodeMeta(i), a.nodeMeta(i));
        QVERIFY_SAME(c.nodeActions(i), a.nodeActions(i));
      }
      QVERIFY_SAME(c.nodeHandStrategy(0), a.nodeHandStrategy(0));
      QVERIFY_SAME(c.nodeHandStrategy(after_check), a.nodeHandStrategy(after_check));
      QVERIFY_SAME(c.nodeHandCombos(0), a.nodeHandCombos(0));
      QVERIFY_SAME(c.nodeHandBuckets(0), a.nodeHandBuckets(0));
      QVERIFY_SAME(c.nodeActionStats(0), a.nodeActionStats(0));
      QVERIFY_SAME(c.nodeSeatHandCombos(0, "OOP"), a.nodeSeatHandCombos(0, "OOP"));
      QVERIFY_SAME(c.nodeSeatHandCombos(after_check, "IP"), a.nodeSeatHandCombos(after_check, "IP"));
      // Locks travel as their lists (a single-action lock comes back as a whole-list lock).
      for (int node : {0, after_check}) {
        // The keys are compared before the values. A hand missing on one side would otherwise be
        // looked up as an empty value, or not be looked at in the other direction at all.
        const QVariantMap mine = locksByHand(c, node), theirs = locksByHand(a, node);
        QCOMPARE(mine.keys(), theirs.keys());
        for (const QString& hand : mine.keys()) {
          QVERIFY_SAME(mine.value(hand).toMap().value("actionProbs"), theirs.value(hand).toMap().value("actionProbs"));
        }
      }
      QVERIFY_SAME(c.lastUiCfg(), a.lastUiCfg());
    };
    sameAsA(b);
    // This stops after a failure in the lambda, so that one broken value does not bring a second
    // set of messages from the next round.
    if (QTest::currentTestFailed()) return;

    // Saving the loaded project writes back what was restored.
    const QString again = path("again.json");
    // The record returned by the load is passed back in, as the page would do: the controller
    // takes the set-up from its caller at every save.
    QVERIFY(b.saveProject(QUrl::fromLocalFile(again), loaded.value("project").toMap()));
    AppController c;
    QVERIFY(c.loadProject(QUrl::fromLocalFile(again)).value("ok").toBool());
    sameAsA(c);
  }

  // With nothing solved, the file still has to be complete enough to open. It holds either a
  // set-up or the settings of a start that was refused, and no results.
  void saveBeforeAnySolve() {
    AppController c;
    const QString file = path("empty.json");
    QVERIFY(c.saveProject(QUrl::fromLocalFile(file), QVariantMap{{"boardText", ""}}));
    QJsonObject root = fixtures::readJson(file);
    QCOMPARE(root.keys(), (QStringList{"format", "hasResults", "lastUiCfg", "nodeLocks", "project", "version"}));
    // The default of true makes a missing key fail the comparison. With the usual default of
    // false, a file without hasResults would pass unnoticed.
    QCOMPARE(root.value("hasResults").toBool(true), false);
    QVERIFY(root.value("nodeLocks").isArray() && root.value("nodeLocks").toArray().isEmpty());
    QVERIFY(root.value("lastUiCfg").isObject() && root.value("lastUiCfg").toObject().isEmpty());
    QCOMPARE(root.value("version").toInteger(), 1);

    // A refused start still leaves its configuration to be saved.
    c.startSolveWithConfig(QVariantMap{{"board", "Ks9h"}, {"variant", "holdem"}});
    // The set-up is empty this time, so the settings of the refused start are the one thing that
    // makes the file a project.
    QVERIFY(c.saveProject(QUrl::fromLocalFile(file), {}));
    root = fixtures::readJson(file);
    QCOMPARE(root.value("lastUiCfg").toObject().value("board").toString(), QStringLiteral("Ks9h"));
    QCOMPARE(root.value("hasResults").toBool(true), false);

    AppController d;
    const QVariantMap r = d.loadProject(QUrl::fromLocalFile(file));
    // The two-card board opens here because the file has no results. The refusal table turns the
    // same board down in a project that has results, where the settings describe the spot that was
    // solved.
    QCOMPARE(r.value("ok").toBool(), true);
    QCOMPARE(r.value("hasResults").toBool(), false);
    QCOMPARE(d.lastUiCfg().value("board").toString(), QStringLiteral("Ks9h"));
    QCOMPARE(d.statusText(), QStringLiteral("Loaded project (0 strategy nodes, 0 combo nodes)"));
  }

  // Three kinds of failure are told apart by their text: a URL that is not local, an empty path
  // and a target that cannot be opened. Each leaves its cause in lastProjectSaveError for the
  // page.
  void saveRefusals() {
    AppController c;
    // ignoreMessage does more than silence a warning: if the message never comes, the test fails.
    // Every such line therefore also demands that the log line is written. It has to stand before
    // the call that logs.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^saveProject: invalid/non-local URL: QUrl\\(\"http://example.com/p.json\"\\)$"));
    QVERIFY(!c.saveProject(QUrl("http://example.com/p.json"), {}));
    // The page shows the cause to the user; the log line alone would leave them guessing.
    QCOMPARE(c.lastProjectSaveError(), QStringLiteral("Invalid/non-local file URL"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(R"(^saveProject: invalid/non-local URL:)"));
    QVERIFY(!c.saveProject(QUrl(), {}));
    // From here to the end of this test a matching warning is a failure. It cannot stand earlier,
    // since the two calls above are meant to log exactly that text.
    QTest::failOnWarning(QRegularExpression("saveProject: invalid"));
    QVERIFY(!c.saveProject(QUrl("file:"), {}));  // empty path: no message
    QCOMPARE(c.lastProjectSaveError(), QStringLiteral("Empty file path"));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^saveProject: failed to open: .*missing/p.json"));
    QVERIFY(!c.saveProject(QUrl::fromLocalFile(path("missing/p.json")), {}));
    // A missing folder is not created on the way to the file; the save fails and the disk stays as
    // it was.
    QVERIFY(!QFileInfo::exists(path("missing")));
    QVERIFY2(c.lastProjectSaveError().startsWith("Failed to open file: "), qPrintable(c.lastProjectSaveError()));
    QVERIFY(c.saveProject(QUrl::fromLocalFile(path("saved.json")), {}));
    // A successful save has to clear the text, or the page would go on showing the cause of an
    // earlier failure.
    QCOMPARE(c.lastProjectSaveError(), QString());

    // A directory or a FIFO is never replaced by a project.
    const QString fifo = path("save-pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A writer that puts a finished temporary file in place by renaming could replace the pipe
    // with a regular file without ever opening it. The two checks after the loop show that both
    // targets are still what they were.
    for (const QString& target : {dir_.path(), fifo}) {
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^saveProject: failed to open: "));
      QVERIFY(!c.saveProject(QUrl::fromLocalFile(target), {}));
      QVERIFY2(c.lastProjectSaveError().startsWith("Failed to open file: "), qPrintable(c.lastProjectSaveError()));
    }
    QVERIFY(QFileInfo(dir_.path()).isDir());
    // A pipe exists but is no regular file. Testing existence alone would also pass if a project
    // had taken its place.
    QVERIFY(!QFileInfo(fifo).isFile() && QFileInfo(fifo).exists());
  }

  // A save whose write fails half-way keeps the previous file byte for byte.
  void failedCommitKeepsThePreviousFile() {
    auto c = withFixture();
    // A folder of its own lets the listing at the end of the test show every leftover, with no
    // files from other tests in it.
    QTemporaryDir folder;
    const QString file = folder.filePath("p.json");
    QVERIFY(c->saveProject(QUrl::fromLocalFile(file), QVariantMap{{"generation", 1}}));
    const QByteArray before = readAll(file);
    // Declared outside the block so that the outcome can be checked after the size limit is
    // lifted. A check inside would leave the function from under the limit.
    bool saved = true;
    {
      // The limit lasts until the end of this block. The padding alone is 4096 characters, so the
      // second project cannot fit into 512 bytes and the write breaks off part of the way through.
      const fixtures::FileSizeLimit limit(512);
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^saveProject: commit failed: "));
      saved = c->saveProject(QUrl::fromLocalFile(file), QVariantMap{{"generation", 2}, {"padding", QString(4096, 'p')}});
    }
    QVERIFY(!saved);
    QVERIFY2(c->lastProjectSaveError().startsWith("Failed to write file: "), qPrintable(c->lastProjectSaveError()));
    QCOMPARE(readAll(file), before);
    // Hidden files are listed too, since temporary files often begin with a dot. The old project
    // has to be the only file left.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.json"});
  }

  // A save killed at any moment leaves either the old or the new file, whole.
  void killedSaveLeavesAWholeFile() {
    // The file is saved once as generation 1. Child processes then try to replace it with
    // generation 2 and are killed at staggered moments. After each kill the target has to parse in
    // full and name one of the two generations.
    AppController c;
    QVERIFY(fixtures::load(c, path("big-source.json"), bigProject(kBigTree, 2)).value("ok").toBool());
    QTemporaryDir folder;
    const QString target = folder.filePath("big.varnholtproj");
    QVERIFY(c.saveProject(QUrl::fromLocalFile(target), QVariantMap{{"generation", 1}}));
    QElapsedTimer timer;
    timer.start();
    QVERIFY(c.saveProject(QUrl::fromLocalFile(folder.filePath("timing.json")), QVariantMap{{"generation", 2}}));
    // The timed save goes to another name, so the target keeps generation 1. The floor of 1000
    // microseconds keeps the delays of the later rounds apart even if the timer reports next to
    // nothing.
    const qint64 save_us = std::max<qint64>(timer.nsecsElapsed() / 1000, 1000);

    int killed_mid_save = 0;
    // The delays divide one save into six parts: a save of 12000 microseconds gives waits of 0,
    // 2000, 4000, 6000, 8000 and 10000, so the kills are spread over its whole length.
    for (int round = 0; round < 6; ++round) {
      const pid_t child = ::fork();
      QVERIFY(child >= 0);
      // The child owns a copy of the loaded controller and does nothing but save. It leaves
      // through _exit, so the parent's test machinery, copied by the fork, does not run its own
      // clean-up a second time.
      if (child == 0) {
        c.saveProject(QUrl::fromLocalFile(target), QVariantMap{{"generation", 2}});
        ::_exit(0);
      }
      ::usleep(useconds_t(save_us * round / 6));
      ::kill(child, SIGKILL);
      // Waiting reaps the child and makes sure it is gone before the target is read. Until then it
      // might still be writing.
      int status = 0;
      ::waitpid(child, &status, 0);
      // A child that finished its save before the signal came ended normally and does not count.
      // SIGKILL cannot be caught, so no clean-up code in the child could have tidied the file.
      killed_mid_save += WIFSIGNALED(status) ? 1 : 0;

      const QJsonObject root = fixtures::readJson(target);
      const int generation = root.value("project").toObject().value("generation").toInt();
      // Once one child completes its save, the target is generation 2 for the remaining rounds, so
      // either number is right in any round. Any other value, such as the 0 of an unreadable file,
      // is a failure.
      QVERIFY2(generation == 1 || generation == 2, qPrintable(QStringLiteral("round %1").arg(round)));
      // The number of action lists shows that the large part of the file is whole as well, not
      // just its set-up record.
      QCOMPARE(root.value("results").toObject().value("treeNodeActions").toArray().size(), kBigTree);
    }
    // If every child had finished in time, the rounds would have proved nothing. At least one has
    // to have died by the signal.
    QVERIFY(killed_mid_save > 0);
    AppController reader;
    // The checks in the loop only parse the JSON; this one also takes the surviving file through
    // the loader's own checks.
    QVERIFY(reader.loadProject(QUrl::fromLocalFile(target)).value("ok").toBool());
    QCOMPARE(reader.treeNodeCount(), kBigTree);
  }

  // Each row is a way to make a target, a payload whose meaning depends on that way, and the exact
  // error expected. loaderRefusals builds the target and checks the reply, and then checks that
  // the open project is untouched.
  void loaderRefusals_data() {
    // "url", "file" (payload written to a file), "path", "fifo", "link", "sparse", "array" (a
    // file of the payload's size, all hole after its first bytes) and "unread array" (an array of
    // strings of the payload's size, out of memory when the load begins)
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("error");
    QTest::newRow("no URL") << "url" << QByteArray() << "Invalid/non-local file URL";
    QTest::newRow("http URL") << "url" << QByteArray("http://example.com/p.json") << "Invalid/non-local file URL";
    QTest::newRow("empty path") << "url" << QByteArray("file:") << "Empty file path";
    QTest::newRow("missing file") << "path" << QByteArray("/nonexistent/p.json") << "Failed to open file";
    QTest::newRow("directory") << "path" << QByteArray("/tmp") << "Failed to open file";
    // This device yields zeros without end, so a loader that simply read to the end would never
    // return. It has to be turned down before reading.
    QTest::newRow("/dev/zero") << "path" << QByteArray("/dev/zero") << "Failed to open file";
    QTest::newRow("FIFO") << "fifo" << QByteArray() << "Failed to open file";
    QTest::newRow("link to /dev/zero") << "link" << QByteArray("/dev/zero") << "Failed to open file";
    // One byte past 1 GiB. The file begins with a valid header, so a refusal with this text has to
    // come from its size.
    QTest::newRow("above the 1 GiB cap") << "sparse" << QByteArray::number((qint64(1) << 30) + 1) << "Failed to open file";
    QTest::newRow("empty file") << "file" << QByteArray() << "Invalid JSON";
    // A file cut off in the middle of an object. The format it names does not help, because the
    // text has to parse first.
    QTest::newRow("broken JSON") << "file" << QByteArray(R"({"format": "pellion_project",)") << "Invalid JSON";
    QTest::newRow("not JSON") << "file" << QByteArray("format=pellion_project") << "Invalid JSON";
    QTest::newRow("top-level array") << "file" << QByteArray(R"([{"format":"pellion_project","version":1}])")
                                     << "Unrecognized project format";
    // Refused from its first character: read through, its hole of NUL bytes would make it "Invalid
    // JSON" (and a real array of that size would hold the window for seconds).
    QTest::newRow("a large top-level array") << "array" << QByteArray::number(qint64(768) << 20)
                                             << "Unrecognized project format";
    // The same for an array that reads well up to its last bytes, which end it as no JSON at all:
    // read through, it would come back into memory whole and be "Invalid JSON".
    QTest::newRow("a large top-level array, never read") << "unread array" << QByteArray::number(qint64(96) << 20)
                                                          << "Unrecognized project format";
    // The format is compared exactly, letter case included.
    QTest::newRow("format in other case") << "file" << QByteArray(R"({"format":"Pellion_project","version":1})")
                                          << "Unrecognized project format";
    QTest::newRow("no format") << "file" << QByteArray(R"({"version":1})") << "Unrecognized project format";
    // The format and nothing of a project: opened, it would drop the results and leave this set-up
    // on the page as the file's.
    QTest::newRow("format and version alone") << "file" << QByteArray(R"({"format":"pellion_project","version":1})")
                                              << "The file holds no project";
    QTest::newRow("an empty project") << "file" << QByteArray(R"({"format":"pellion_project","version":1,"project":{}})")
                                      << "The file holds no project";
    QTest::newRow("an empty project as saved")
        << "file"
        << QByteArray(R"({"format":"pellion_project","hasResults":false,"lastUiCfg":{},"nodeLocks":[],"project":{},"version":1})")
        << "The file holds no project";
    QTest::newRow("a project that is a text")
        << "file" << QByteArray(R"({"format":"pellion_project","version":1,"project":"Ks9h4c7d2s"})")
        << "The file holds no project";
    // Keys the set-up does not have, or null for each of its own: the set-up on screen would stand
    // as the file's.
    QTest::newRow("a project of keys no set-up has")
        << "file" << QByteArray(R"({"format":"pellion_project","version":1,"project":{"x":1}})")
        << "The file holds no project";
    QTest::newRow("a project and settings of keys neither has")
        << "file"
        << QByteArray(R"({"format":"pellion_project","hasResults":false,"lastUiCfg":{"oopRangeText":"AA"},)"
                      R"("nodeLocks":[],"project":{"oop_range":"AA"},"version":1})")
        << "The file holds no project";
    // The re-solve's lock flag says nothing of a spot.
    QTest::newRow("settings holding only the re-solve's lock flag")
        << "file" << QByteArray(R"({"format":"pellion_project","version":1,"lastUiCfg":{"apply_node_locks":true}})")
        << "The file holds no project";
    QTest::newRow("a set-up of null values")
        << "file" << QByteArray(R"({"format":"pellion_project","version":1,"project":{"boardText":null,"oopRangeText":null}})")
        << "The file holds no project";
    QTest::newRow("version 2") << "file" << QByteArray(R"({"format":"pellion_project","version":2})")
                               << "Unsupported project version";
    QTest::newRow("no version") << "file" << QByteArray(R"({"format":"pellion_project"})")
                                << "Unsupported project version";
    QTest::newRow("version text 2") << "file" << QByteArray(R"({"format":"pellion_project","version":"2"})")
                                    << "Unsupported project version";
    // The version is judged before the results are looked for. Otherwise this row, which claims
    // results and has none, would report them as missing.
    QTest::newRow("version 0") << "file" << QByteArray(R"({"format":"pellion_project","version":0,"hasResults":true})")
                               << "Unsupported project version";

    // Valid JSON that is not a solve's results.
    const QString results = "The project's results are damaged: ";
    // Two openings are used: one for the results object and its figures, the other for the tree
    // lists, whose messages also name the node at fault.
    const QString tree = "The project's result tree is damaged: ";
    // The rows from here on are all complete texts written to a file, so this shorthand fills in
    // the kind.
    const auto file = [](const char* name, const QByteArray& text, const QString& error) {
      QTest::newRow(name) << "file" << text << error;
    };
    QVariantMap notAnObject = fixtures::treeProject();
    notAnObject.insert("results", 5);
    file("results: 5", fixtures::json(notAnObject), results + "\"results\" has the wrong type.");
    file("treeNodeMeta: \"x\"", damaged([](QVariantMap& r) { r.insert("treeNodeMeta", "x"); }),
         results + "\"treeNodeMeta\" has the wrong type.");
    file("treeNodeActions: 7", damaged([](QVariantMap& r) { r.insert("treeNodeActions", 7); }),
         results + "\"treeNodeActions\" has the wrong type.");
    file("a meta entry that is a number", withEntry("treeNodeMeta", 2, 5),
         tree + "at node 2, \"treeNodeMeta\" is missing or has the wrong type.");
    // fromValue(nullptr) is written as JSON null and keeps the list at five entries. Taking the
    // entry out would instead trip the check that both tree lists have the same length.
    file("a meta entry that is null", withEntry("treeNodeMeta", 4, QVariant::fromValue(nullptr)),
         tree + "at node 4, \"treeNodeMeta\" is missing or has the wrong type.");
    file("an action list that is a string", withEntry("treeNodeActions", 1, "x"),
         tree + "at node 1, \"treeNodeActions\" is missing or has the wrong type.");
    file("an action that is null",
         withEntry("treeNodeActions", 3, QVariantList{fixtures::action("Fold", "fold", 4), QVariant::fromValue(nullptr)}),
         tree + "at node 3, \"treeNodeActions\" is missing or has the wrong type.");
    file("childIndex 1e6", withAction(0, 1, "childIndex", 1000000), tree + "node 0 points to node 1000000.");
    file("childIndex -5", withAction(0, 0, "childIndex", -5), tree + "node 0 points to node -5.");
    // The fixture has nodes 0 to 4, so 5 is the first index past the end: the value an off-by-one
    // in the bounds check would let through.
    file("childIndex N", withAction(3, 1, "childIndex", 5), tree + "node 3 points to node 5.");
    // A child has to come after its parent. That one rule shuts out every cycle, so whatever walks
    // the tree from parent to child comes to an end.
    file("childIndex backwards", withAction(3, 0, "childIndex", 1), tree + "node 3 points to node 1.");
    // Each node points back to the root, the root included. The first fault found is node 0
    // pointing to itself, an index that exists but does not lie after its parent.
    file("every child to 0", damaged([](QVariantMap& r) {
           QVariantList lists;
           for (const QVariant& list : r.value("treeNodeActions").toList()) {
             QVariantList actions;
             for (const QVariant& a : list.toList()) {
               QVariantMap action = a.toMap();
               action.insert("childIndex", 0);
               actions << action;
             }
             lists << QVariant(actions);
           }
           r.insert("treeNodeActions", lists);
         }),
         tree + "node 0 points to node 0.");
    // A text is a wrong type, while 1e300 in the next row is a proper number that names no node
    // and 1.5 after it is a number no index can have. The three messages keep these cases apart.
    file("childIndex NaN", withAction(0, 0, "childIndex", "NaN"),
         tree + "at node 0, \"childIndex\" is missing or has the wrong type.");
    file("childIndex 1e300", withAction(0, 0, "childIndex", 1e300), tree + "node 0 points to node 1e+300.");
    file("childIndex 1.5", withAction(0, 2, "childIndex", 1.5), tree + "node 0 cannot have \"childIndex\" 1.5.");
    file("pot \"NaN\"", withMeta(0, "pot", "NaN"), tree + "at node 0, \"pot\" is missing or has the wrong type.");
    file("pot -100", withMeta(1, "pot", -100), tree + "node 1 cannot have \"pot\" -100.");
    file("investedIp -0.5", withMeta(3, "investedIp", -0.5), tree + "node 3 cannot have \"investedIp\" -0.5.");
    // Only the key is removed and the entry stays an object, so the message names effectiveStack
    // and not treeNodeMeta.
    file("no effective stack", damaged([](QVariantMap& r) {
           QVariantList metas = r.value("treeNodeMeta").toList();
           QVariantMap meta = metas[2].toMap();
           meta.remove("effectiveStack");
           metas[2] = meta;
           r.insert("treeNodeMeta", metas);
         }),
         tree + "at node 2, \"effectiveStack\" is missing or has the wrong type.");
    // With every key a solve writes, an entry is read into the compact records.
    QVariantMap record = fixtures::meta("decision", "OOP");
    // hasChildren completes the set of keys and sends the entry down the other reading path. The
    // row for investedIp above covers an entry without it, so both paths have to refuse a negative
    // investment with the same wording.
    record.insert("hasChildren", true);
    record.insert("investedOop", -2.5);
    file("investedOop -2.5 in a solve's own shape", withEntry("treeNodeMeta", 0, record),
         tree + "node 0 cannot have \"investedOop\" -2.5.");
    file("an unknown nodeType", withMeta(2, "nodeType", "river"), tree + "node 2 cannot have \"nodeType\" \"river\".");
    file("player 42", withMeta(1, "player", 42), tree + "node 1 cannot have \"player\" 42.");
    file("an unknown chanceDeal", withMeta(1, "chanceDeal", "flop"), tree + "node 1 cannot have \"chanceDeal\" \"flop\".");
    file("resultIterations -5", damaged([](QVariantMap& r) { r.insert("resultIterations", -5); }),
         results + "\"resultIterations\" cannot be -5.");
    file("resultIterations 2.5", damaged([](QVariantMap& r) { r.insert("resultIterations", 2.5); }),
         results + "\"resultIterations\" cannot be 2.5.");
    file("resultIterations \"many\"", damaged([](QVariantMap& r) { r.insert("resultIterations", "many"); }),
         results + "\"resultIterations\" has the wrong type.");
    file("resultStartingPot -1", damaged([](QVariantMap& r) { r.insert("resultStartingPot", -1); }),
         results + "\"resultStartingPot\" cannot be -1.");
    file("resultEvOop \"x\"", damaged([](QVariantMap& r) { r.insert("resultEvOop", "x"); }),
         results + "\"resultEvOop\" has the wrong type.");
    file("resultsSummary 7", damaged([](QVariantMap& r) { r.insert("resultsSummary", 7); }),
         results + "\"resultsSummary\" has the wrong type.");
    file("rootActions \"x\"", damaged([](QVariantMap& r) { r.insert("rootActions", "x"); }),
         results + "\"rootActions\" has the wrong type.");
    // The first four entries are kept. A loader that trusted the length of either list would read
    // past the end of the other, so unequal lengths are refused before any node is used.
    file("fewer meta entries than action lists", damaged([](QVariantMap& r) {
           r.insert("treeNodeMeta", r.value("treeNodeMeta").toList().mid(0, 4));
         }),
         tree + "it describes 4 nodes but lists actions for 5.");
    file("more meta entries than action lists", damaged([](QVariantMap& r) {
           r.insert("treeNodeMeta", r.value("treeNodeMeta").toList() << fixtures::meta("terminal", ""));
         }),
         tree + "it describes 6 nodes but lists actions for 5.");
    file("a repeated treeNodeMeta: the last counts", withTrailingResults(R"("treeNodeMeta":"x")"),
         results + "\"treeNodeMeta\" has the wrong type.");

    // Results said to be there that are not: nothing to show, yet the header would show figures.
    QVariantMap noResults = fixtures::treeProject();
    noResults.remove("results");
    file("hasResults without results", fixtures::json(noResults), results + "\"results\" is missing.");
    // Empty lists are present and of the right type and agree in length, so they need a message of
    // their own. The next rows take the lists out and are told which key is missing, with
    // treeNodeMeta named first when both are gone.
    file("both tree lists empty", damaged([](QVariantMap& r) {
           r.insert("treeNodeMeta", QVariantList{});
           r.insert("treeNodeActions", QVariantList{});
         }),
         tree + "it has no nodes.");
    file("both tree lists missing", damaged([](QVariantMap& r) {
           r.remove("treeNodeMeta");
           r.remove("treeNodeActions");
         }),
         results + "\"treeNodeMeta\" is missing.");
    file("no treeNodeActions", damaged([](QVariantMap& r) { r.remove("treeNodeActions"); }),
         results + "\"treeNodeActions\" is missing.");
    // Figures no solve makes: the page would show them as they stand.
    file("resultStartingPot 1e308", damaged([](QVariantMap& r) { r.insert("resultStartingPot", 1e308); }),
         results + "\"resultStartingPot\" cannot be 1e+308.");
    // Amounts are held as whole hundredths in 32 bits: the largest is 2147483647, that is
    // 21474836.47, so 21474836.48 is the first value past it. A conversion without this check
    // would overflow.
    file("resultStartingPot past the chip range", damaged([](QVariantMap& r) { r.insert("resultStartingPot", 21474836.48); }),
         results + "\"resultStartingPot\" cannot be 21474836.48.");
    file("resultEvOop 1e308", damaged([](QVariantMap& r) { r.insert("resultEvOop", 1e308); }),
         results + "\"resultEvOop\" cannot be 1e+308.");
    // Expected values may be negative, so the bound has to hold on both sides of zero. The next
    // figure in the file is checked the same way from above.
    file("resultEvIp -1e12", damaged([](QVariantMap& r) { r.insert("resultEvIp", -1e12); }),
         results + "\"resultEvIp\" cannot be -1000000000000.");
    file("resultExploitability 1e300", damaged([](QVariantMap& r) { r.insert("resultExploitability", 1e300); }),
         results + "\"resultExploitability\" cannot be 1e+300.");
    file("pot 1e308", withMeta(3, "pot", 1e308), tree + "node 3 cannot have \"pot\" 1e+308.");
    file("effectiveStack 1e10", withMeta(0, "effectiveStack", 1e10), tree + "node 0 cannot have \"effectiveStack\" 10000000000.");
    // A frequency is a share from 0 to 1. This row passes the upper end and the next one the
    // lower.
    file("frequency 1.5", withAction(0, 1, "frequency", 1.5), tree + "node 0 cannot have \"frequency\" 1.5.");
    file("frequency -0.25", withAction(3, 0, "frequency", -0.25), tree + "node 3 cannot have \"frequency\" -0.25.");
    QVariantMap annotated = fixtures::action("Fold", "fold", 4);
    annotated.insert("frequency", 2);
    annotated.insert("note", "x");  // another key: read as the map it is
    file("frequency 2 in an annotated action",
         withEntry("treeNodeActions", 3, QVariantList{annotated, fixtures::action("Call", "call", 4)}),
         tree + "node 3 cannot have \"frequency\" 2.");
    QVariantMap solvedShape = fixtures::meta("decision", "OOP");
    // Again the full set of keys, so that the range of chip amounts is checked on the compact path
    // too. The row with 1e10 above covers an entry that is read as a map.
    solvedShape.insert("hasChildren", true);
    solvedShape.insert("effectiveStack", 3e9);
    file("effectiveStack 3e9 in a solve's own shape", withEntry("treeNodeMeta", 0, solvedShape),
         tree + "node 0 cannot have \"effectiveStack\" 3000000000.");

    // A node's kind against what leaves it.
    file("a root marked terminal with children", withMeta(0, "nodeType", "terminal"),
         tree + "node 0 cannot have \"nodeType\" \"terminal\".");
    // An empty player is right for a terminal node, as the fixture's own leaves have it, and wrong
    // for a decision. The value can be judged only together with the node's type.
    file("a decision without a seat", withMeta(3, "player", ""), tree + "node 3 cannot have \"player\" \"\".");
    file("a decision that deals a card", withAction(3, 1, "actionType", "chance"),
         tree + "node 3 cannot have \"actionType\" \"chance\".");
    file("a chance node with a seat's action", withMeta(1, "nodeType", "chance"),
         tree + "node 1 cannot have \"nodeType\" \"chance\".");
    // hasChildren repeats what the list of actions already says. When the two disagree, as here
    // and in the next row, the file is refused instead of one of them being believed. A file may
    // leave the key out.
    file("hasChildren false beside actions", withMeta(0, "hasChildren", false),
         tree + "node 0 cannot have \"hasChildren\" false.");
    file("hasChildren true on a leaf", withMeta(2, "hasChildren", true), tree + "node 2 cannot have \"hasChildren\" true.");
    // The message quotes the start of a long value and ends it with an ellipsis, so a name of any
    // length cannot flood the page. The rows with names of a megabyte rely on the same cut.
    file("an action name of 33 characters", withAction(0, 0, "name", QString(33, 'x')),
         tree + "node 0 cannot have \"name\" \"xxxxxxxxxxxxxxxxxxxxxxxx\u2026\".");

    // The stored solve settings: what the pages show as the solved spot and a re-solve runs.
    const QString settings = "The project's solve settings are damaged: ";
    // The streets are checked in order: the 4c lies in the flop, so the flop is named, although
    // the 2s on the river is missing from a short deck as well.
    file("a short-deck board with a 4 and a 2",
         withSettings({{"variant", "shortdeck"}, {"oop_range", "KK,A5s,65s"}}),
         settings + "\"Board\" (board) cannot be \"Ks9h4c7d2s\" (Flop contains a card not in the selected deck variant).");
    file("a short-deck turn outside the deck",
         withSettings({{"variant", "shortdeck"}, {"board", "KsQhJc2d"}, {"starting_street", "turn"}}),
         settings + "\"Board\" (board) cannot be \"KsQhJc2d\" (Turn card not in the selected deck variant).");
    file("board KsKsKs7d2s", withSettings({{"board", "KsKsKs7d2s"}}),
         settings + "\"Board\" (board) cannot be \"KsKsKs7d2s\" (Flop cards must be unique).");
    // The river is compared with the cards before it, here with the turn 7d. A repeat inside the
    // flop has a message of its own, as the row above shows.
    file("a river that repeats the turn", withSettings({{"board", "Ks9h4c7d7d"}}),
         settings + "\"Board\" (board) cannot be \"Ks9h4c7d7d\" (River conflicts with existing cards).");
    // A wrong number of cards is refused without a reason in brackets; the brackets appear when
    // the board parser has something to say about a card.
    file("a board of two cards", withSettings({{"board", "Ks9h"}}), settings + "\"Board\" (board) cannot be \"Ks9h\".");
    file("a board of six cards", withSettings({{"board", "Ks9h4c7d2s3c"}}),
         settings + "\"Board\" (board) cannot be \"Ks9h4c7d2s3c\".");
    file("a board pair that is no card", withSettings({{"board", "Ks9hXx7d2s"}}),
         settings + "\"Board\" (board) cannot be \"Ks9hXx7d2s\" (Invalid rank character).");
    // The invalid QVariant takes the key out altogether. A missing board is reported like an empty
    // one.
    file("no board", withSettings({{"board", QVariant()}}), settings + "\"Board\" (board) cannot be \"\".");
    file("starting pot 1e308", withSettings({{"starting_pot", 1e308}}), settings + "\"Starting Pot\" (starting_pot) cannot be 1e+308.");
    file("stack -5", withSettings({{"effective_stack", -5}}), settings + "\"Effective Stack\" (effective_stack) cannot be -5.");
    file("threads -3", withSettings({{"thread_count", -3}}), settings + "\"Threads\" (thread_count) cannot be -3.");
    file("a pot of 0", withSettings({{"starting_pot", 0}}), settings + "\"Starting Pot\" (starting_pot) cannot be 0.");
    file("iterations past the limit", withSettings({{"max_iterations", 2000000}}),
         settings + "\"Iteration limit\" (max_iterations) cannot be 2000000.");
    file("a target of 150% of the pot", withSettings({{"target_exploitability", 150}}),
         settings + "\"Target Exploitability (%)\" (target_exploitability) cannot be 150.");
    file("rake 101%", withSettings({{"rake_percent", 101}}), settings + "\"Rake (%)\" (rake_percent) cannot be 101.");
    // Settings are strict about type: a number written as text is refused even though its value
    // would do. The file's version is treated more leniently, since the text "1" is accepted
    // there.
    file("threads as text", withSettings({{"thread_count", "4"}}), settings + "\"Threads\" (thread_count) has the wrong type.");
    file("a flag as text", withSettings({{"oop_river_add_all_in", "false"}}),
         settings + "\"OOP Sizing \u203a River \u203a Add All-In\" (oop_river_add_all_in) has the wrong type.");
    file("variant 6+", withSettings({{"variant", "6+"}}), settings + "\"Holdem / Short Deck\" (variant) cannot be \"6+\".");
    file("utility model chips", withSettings({{"utility_model", "chips"}}), settings + "\"Cash / ICM\" (utility_model) cannot be \"chips\".");
    file("street preflop", withSettings({{"starting_street", "preflop"}}), settings + "\"Street\" (starting_street) cannot be \"preflop\".");
    file("a range weight of 1.5", withSettings({{"oop_range", "KK:1.5"}}),
         settings + "\"OOP Range\" (oop_range) cannot be \"KK:1.5\" (Weight must be within [0, 1]).");
    // The text is a well-formed range but selects no hand, so there is no parser's reason to add
    // to the message.
    file("a range of no hand", withSettings({{"ip_range", "0%"}}), settings + "\"IP Range\" (ip_range) cannot be \"0%\".");
    // This board fits a short deck, so the range is what is left to fail. Its only hand does not
    // exist in that deck, which leaves the range as empty as in the row above.
    file("a short-deck range of deuces only",
         withSettings({{"variant", "shortdeck"}, {"board", "Ks9h8c7d6s"}, {"ip_range", "22"}}),
         settings + "\"IP Range\" (ip_range) cannot be \"22\".");
    file("an empty sizing", withSettings({{"ip_turn_raise_sizes", " "}}), settings + "\"IP turn raise sizes\" (ip_turn_raise_sizes) cannot be \" \".");
    file("a sizing the grammar refuses", withSettings({{"oop_flop_bet_sizes", "50, abc"}}),
         settings + "\"OOP flop bet sizes\" (oop_flop_bet_sizes) cannot be \"50, abc\" (\"abc\" is not a size).");
    // Both stacks are 500, and the effective stack has to be the smaller of the two. A file that
    // claims 1000 contradicts itself.
    file("a tournament stack beside another effective stack", withTournament({{"effective_stack", 1000}}),
         settings + "\"Effective Stack\" (effective_stack) cannot be 1000.");
    file("a tournament without its stacks", withTournament({{"oop_stack", 0}}), settings + "\"OOP stack\" (oop_stack) cannot be 0.");
    file("payouts with a word", withTournament({{"icm_payouts", "100, x"}}), settings + "\"Payouts\" (icm_payouts) cannot be \"100, x\".");
    // Two seats and one other stack make three players, too few for four paid places. The fault
    // lies between two settings, so the message names neither as the damaged one.
    file("more places paid than players", withTournament({{"icm_payouts", "100,50,30,20"}}),
         "The project's solve settings cannot be solved: ICM mode requires stack sizes for all payout places");

    // The set-up record: what its controls never make.
    const QString setup = "The project's set-up is damaged: ";
    // The record's own keys are named in these messages, boardText and not board, so a reader can
    // tell the set-up from the solve settings, which hold a board as well.
    file("a set-up board with a card twice", withRecord("boardText", "KsKs9h"), setup + "\"Board\" (boardText) cannot be \"KsKs9h\".");
    file("a set-up board pair that is no card", withRecord("boardText", "Ks9hXx"), setup + "\"Board\" (boardText) cannot be \"Ks9hXx\".");
    file("a set-up board of six cards", withRecord("boardText", "Ks9h4c7d2s3c"),
         setup + "\"Board\" (boardText) cannot be \"Ks9h4c7d2s3c\".");
    file("a set-up board that is a number", withRecord("boardText", 5), setup + "\"Board\" (boardText) cannot be 5.");
    file("a set-up street preflop", withRecord("startingStreet", "preflop"), setup + "\"Street\" (startingStreet) cannot be \"preflop\".");

    // The node answers a page shows without a live solve.
    const QString stored = "The project's stored nodes are damaged: ";
    file("stored frequency 7", withCache("actionStatsByNode", 0, with(statsEntry, "frequency", 7)),
         stored + "node 0 cannot have \"frequency\" 7.");
    file("stored combos -3", withCache("actionStatsByNode", 0, with(statsEntry, "combos", -3)),
         stored + "node 0 cannot have \"combos\" -3.");
    file("stored equity 5", withCache("actionStatsByNode", 0, with(statsEntry, "equity", 5)),
         stored + "node 0 cannot have \"equity\" 5.");
    file("stored EV 1e308", withCache("actionStatsByNode", 0, with(statsEntry, "ev", 1e308)),
         stored + "node 0 cannot have \"ev\" 1e+308.");
    // Null is refused in a stored answer, while null for an action's frequency in the tree is
    // accepted: that is how a save writes a figure that is not finite.
    file("stored frequency null", withCache("actionStatsByNode", 0, with(statsEntry, "frequency", QVariant::fromValue(nullptr))),
         stored + "at node 0, \"frequency\" is missing or has the wrong type.");
    file("bucket combos 1e308", withCache("handBucketsByNode", 3, with(bucketEntry, "combos", 1e308)),
         stored + "node 3 cannot have \"combos\" 1e+308.");
    // The name has 1048576 characters. The length is checked at loading, so a name of that size
    // never reaches a page.
    file("a 1 MB bucket name", withCache("handBucketsByNode", 3, with(bucketEntry, "name", QString(1 << 20, 'x'))),
         stored + "node 3 cannot have \"name\" \"xxxxxxxxxxxxxxxxxxxxxxxx\u2026\".");
    file("a bucket name that is an object", withCache("handBucketsByNode", 3, with(bucketEntry, "name", QVariantMap{{"x", 1}})),
         stored + "at node 3, \"name\" is missing or has the wrong type.");
    file("hand weights -4", withCache("handCombosByNode", 0, with(comboRow, "weight", -4)),
         stored + "node 0 cannot have \"weight\" -4.");
    file("a hand weight as text", withCache("handCombosByNode", 0, with(comboRow, "weight", "heavy")),
         stored + "at node 0, \"weight\" is missing or has the wrong type.");
    // The first value is fine and the second is not, so every element of the list has to be looked
    // at. The message gives the key and the value but not the position.
    file("a combo EV of 1e308", withCache("handCombosByNode", 0, with(comboRow, "actionEvs", QVariantList{1, 1e308})),
         stored + "node 0 cannot have \"actionEvs\" 1e+308.");
    file("a combo probability of 2", withCache("handCombosByNode", 0, with(comboRow, "actionProbs", QVariantList{2, 0})),
         stored + "node 0 cannot have \"actionProbs\" 2.");
    file("a combo card that is no card", withCache("handCombosByNode", 0, with(comboRow, "c2", "Kx")),
         stored + "node 0 cannot have \"c2\" \"Kx\".");
    QVariantMap halfCombo = comboRow();
    halfCombo.remove("c2");
    file("a combo without its second card", withCache("handCombosByNode", 0, QVariantList{halfCombo}),
         stored + "at node 0, \"c2\" is missing or has the wrong type.");
    file("a seat's hand weight of 5", withCache("seatHandCombosByNode", 0, QVariantList{QVariantMap{{"c1", "Qc"}, {"c2", "Qd"}, {"weight", 5}}}),
         stored + "node 0 cannot have \"weight\" 5.");
    // Text in place of one node's data refuses the file. Text in place of a whole cache is treated
    // differently and loads as an empty cache, as handEditedShapes shows.
    file("stored actions that are text", withCache("actionStatsByNode", 0, "str"),
         stored + "at node 0, \"actionStatsByNode\" is missing or has the wrong type.");
    // The first element is valid, so this checks that the loader does not judge a list by its
    // first entry.
    file("a stored action that is a number", withCache("actionStatsByNode", 1, QVariantList{statsEntry(), 4}),
         stored + "at node 1, \"actionStatsByNode\" is missing or has the wrong type.");
    file("a stored matrix that is a list", withCache("handStrategyByNode", 0, QVariantList{1, 2}),
         stored + "at node 0, \"handStrategyByNode\" is missing or has the wrong type.");
    file("a matrix cell weight past every pocket", withCache("handStrategyByNode", 0, QVariantMap{{"weights", QVariantMap{{"AKo", 15913}}}}),
         stored + "node 0 cannot have \"weights\" 15913.");
    // The bad number sits two levels down, in the list of one hand inside the object of all hands.
    // The message names the key of the outer object.
    file("a matrix probability of -0.5",
         withCache("handStrategyByNode", 0, QVariantMap{{"actionProbs", QVariantMap{{"AA", QVariantList{-0.5, 1.5}}}}}),
         stored + "node 0 cannot have \"actionProbs\" -0.5.");
    file("a matrix action name of 1 MB",
         withCache("handStrategyByNode", 0, QVariantMap{{"actionNames", QVariantList{QString(1 << 20, 'y')}}}),
         stored + "node 0 cannot have \"actionNames\" \"yyyyyyyyyyyyyyyyyyyyyyyy\u2026\".");
  }
  // The controller starts with a full project open, so that a refused load has something to
  // damage. The state is noted before the load and compared after it, for every row alike.
  void loaderRefusals() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, payload);
    QFETCH(QString, error);
    auto c = withFixture();
    const QString status = c->statusText();
    const QVariantMap cfg = c->lastUiCfg();
    const QVariantMap locks = locksByHand(*c, 0);
    const QVariantMap strategy = c->nodeHandStrategy(3);
    const QString opened = c->openedProjectName();
    QCOMPARE(opened, QStringLiteral("fixture.json"));
    // Built after the fixture has loaded, so the count starts at zero and a single change signal
    // from the refused load would show.
    AllSignals signals_(*c);

    QUrl url;
    QString fifo;
    bool evictable = false;
    if (kind == "url") url = QUrl(QString::fromUtf8(payload));
    if (kind == "path") url = QUrl::fromLocalFile(QString::fromUtf8(payload));
    if (kind == "file") {
      fixtures::writeFile(path("refused.json"), payload);
      url = QUrl::fromLocalFile(path("refused.json"));
    }
    if (kind == "link") {
      // QFile::link does not overwrite an existing name, so an old link has to go first.
      QFile::remove(path("link.json"));
      QVERIFY(QFile::link(QString::fromUtf8(payload), path("link.json")));
      url = QUrl::fromLocalFile(path("link.json"));
    }
    if (kind == "array") {
      QFile array(path("array.varnholtproj"));
      QVERIFY(array.open(QIODevice::WriteOnly | QIODevice::Truncate));
      QVERIFY(array.write("[{\"format\":\"pellion_project\",\"version\":1},"));
      // Growing the file by resize leaves a hole that reads as zero bytes, so 768 MiB cost neither
      // time nor disk. Zero bytes are no JSON, which is what would give a loader away that read
      // beyond the opening bracket.
      QVERIFY(array.resize(payload.toLongLong()));
      array.close();
      url = QUrl::fromLocalFile(path("array.varnholtproj"));
    }
    if (kind == "unread array") {
      const qint64 size = payload.toLongLong();
      // Each item is a quote, 4094 letters, a quote and a comma, 4097 bytes in all. The array is
      // plain valid JSON for as long as the items last.
      const QByteArray item = '"' + QByteArray(4094, 'x') + "\",";
      QByteArray text = "[";
      text.reserve(size);
      while (text.size() + item.size() < size) text += item;
      // The loop stops as soon as one more item would reach the full size, so between 1 and 4097
      // bytes remain. Filling them with closing braces gives the file its exact length and makes
      // its very end invalid.
      text += QByteArray(size - text.size(), '}');
      QVERIFY(writeOutOfMemory(path("unread.varnholtproj"), text));
      url = QUrl::fromLocalFile(path("unread.varnholtproj"));
      // A file system in memory (tmpfs) keeps every page: what a read touched cannot show there.
      evictable = residentBytes(url.toLocalFile()) < size / 4;
    }
    if (kind == "sparse") {
      QFile sparse(path("sparse.json"));
      QVERIFY(sparse.open(QIODevice::WriteOnly | QIODevice::Truncate));
      // The header is a complete valid object. A loader that looked at the beginning and not at
      // the size would get past its first checks.
      QVERIFY(sparse.write("{\"format\":\"pellion_project\",\"version\":1}"));
      QVERIFY(sparse.resize(payload.toLongLong()));  // a hole: no disk, no time
      sparse.close();
      url = QUrl::fromLocalFile(path("sparse.json"));
    }
    if (kind == "fifo") {
      fifo = path("load-pipe");
      QFile::remove(fifo);
      QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
      url = QUrl::fromLocalFile(fifo);
    }
    // The lambda takes a plain pointer because a unique_ptr cannot be copied into it. The
    // controller belongs to this function and outlives the call.
    AppController* controller = c.get();
    // Opening a pipe that has no writer can block for ever, so the load runs under a guard that
    // returns no value if it hangs. Rows without a pipe pass a name that no row creates.
    const auto r = withoutHanging(fifo.isEmpty() ? path("no-pipe") : fifo,
                                  [controller, url] { return controller->loadProject(url); });
    QVERIFY2(r.has_value(), "the load blocked");
    // The whole reply is compared, so a refusal also has to come with an empty project and
    // hasResults false, not with parts read before the fault was found.
    QCOMPARE(*r, (QVariantMap{{"ok", false}, {"error", error}, {"project", QVariantMap()}, {"hasResults", false}}));

    // Nothing changed.
    QCOMPARE(signals_.total(), 0);
    // The fixture's own figures, such as its 5 nodes and its EV of 12.5, are compared along with
    // the noted values. A loader that filled the controller while still checking the file would
    // leave traces in one of them.
    QCOMPARE(c->statusText(), status);
    QCOMPARE(c->treeNodeCount(), 5);
    QCOMPARE(c->resultsSummary(), QStringLiteral("Board fixture"));
    QCOMPARE(c->resultEvOop(), 12.5);
    QCOMPARE(c->lastUiCfg(), cfg);
    QCOMPARE(locksByHand(*c, 0), locks);
    QCOMPARE(c->nodeHandStrategy(3), strategy);
    QCOMPARE(c->openedProjectName(), opened);

    if (kind == "unread array") {
      // Where the pages never left memory, a count says nothing about what the load read. Skipping
      // reports that openly; the checks above have run by then all the same.
      if (!evictable) QSKIP("the file system keeps files in memory: what the load read cannot show");
      // Its first pages and the system's read-ahead after them, not the whole of it.
      const qint64 size = payload.toLongLong();
      const qint64 resident = residentBytes(url.toLocalFile());
      // residentBytes answers -1 on failure, which would pass the comparison below as a very small
      // amount.
      QVERIFY(resident >= 0);
      QVERIFY2(resident < size / 4, qPrintable(QStringLiteral("%1 of %2 bytes read").arg(resident).arg(size)));
    }
  }

  // A refusal reads in the user's language: the setting by the name its control has on the page
  // (the file's key after it), and the engine's or the grammar's reason inside it too.
  void refusalsSpeakTheUsersLanguage_data() {
    // Each row changes one setting so that a different part supplies the reason in brackets: the
    // board check, none at all, and the grammar of bet sizes.
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QString>("error");
    const QString damaged = QStringLiteral("Die Lösungseinstellungen des Projekts sind beschädigt: ");
    QTest::newRow("a short-deck board") << QVariantMap{{"variant", "shortdeck"}}
        << damaged + QStringLiteral("„Board“ (board) darf nicht \"Ks9h4c7d2s\" sein (Der Flop enthält eine Karte, "
                                    "die es im gewählten Deck nicht gibt).");
    QTest::newRow("a pot past the largest") << QVariantMap{{"starting_pot", 200000}}
        << damaged + QStringLiteral("„Start-Pot“ (starting_pot) darf nicht 200000 sein.");
    // In a list of bet sizes, 33 is accepted and 3x is not, because a multiple needs a bet to
    // multiply. The message quotes both the whole setting and the part at fault.
    QTest::newRow("a raise size as a bet") << QVariantMap{{"oop_river_bet_sizes", "33, 3x"}}
        << damaged + QStringLiteral("„OOP-Bet-Größen am River“ (oop_river_bet_sizes) darf nicht \"33, 3x\" sein "
                                    "(„3x“ ist nur als Raise-Größe möglich).");
  }
  void refusalsSpeakTheUsersLanguage() {
    QFETCH(QVariantMap, settings);
    QFETCH(QString, error);
    // The engine is declared before the language manager that holds a pointer to it, so it is
    // destroyed after it.
    QQmlEngine engine;
    LanguageManager languages(&engine);
    // The error is a finished text in the reply, so the language has to be set before the load.
    languages.setLanguage("de");
    fixtures::writeFile(path("german.json"), withSettings(settings));
    AppController c;
    const QString shown = c.loadProject(QUrl::fromLocalFile(path("german.json"))).value("error").toString();
    // The language is put back before the comparison. A failing QCOMPARE leaves the function at
    // once, and every later test would then meet German messages.
    languages.setLanguage("en");
    QCOMPARE(shown, error);
  }

  // The loader reads a project as QJsonDocument reads the same text: what Qt refuses is
  // "Invalid JSON", and what it accepts opens (or is refused for its content) with the
  // members Qt sees, a repeated tree list included.
  void projectReaderAgreesWithQt_data() {
    // A row holds only a text and no expected result. The test works that out from Qt's own parse,
    // so a new row needs nothing but the text.
    QTest::addColumn<QByteArray>("text");
    // hasResults is false, so what stands inside results is not judged as a solve. The rows then
    // depend on whether the text parses.
    const QByteArray bare = R"({"format":"pellion_project","version":1,"hasResults":false,"results":{"deep":)";
    // nested(2) gives [[]]: one level for each opening bracket.
    const auto nested = [](int levels) { return QByteArray(levels, '[') + QByteArray(levels, ']'); };
    // The top-level object and "results" are two levels: Qt allows 1024 in all.
    QTest::newRow("at the nesting limit inside results") << bare + nested(1022) + "}}";
    // Two levels around 1023 brackets make 1025, one more than Qt allows, so the expected answer
    // is "Invalid JSON". With 1022 brackets the text parses and is then refused for holding no
    // project.
    QTest::newRow("one past the nesting limit inside results") << bare + nested(1023) + "}}";
    // A tree entry starts deeper: root object, results, treeNodeMeta and the entry itself are four
    // levels. With 1020 brackets that makes 1024, and with 1021 one too many.
    const QByteArray entry = R"({"format":"pellion_project","version":1,"hasResults":false,"results":{"treeNodeMeta":[{"x":)";
    QTest::newRow("at the nesting limit inside a tree entry") << entry + nested(1020) + "}]}}";
    QTest::newRow("one past the nesting limit inside a tree entry") << entry + nested(1021) + "}]}}";
    const QByteArray actions = R"({"format":"pellion_project","version":1,"hasResults":false,"results":{"treeNodeActions":[)";
    QTest::newRow("one past the nesting limit inside an action list") << actions + nested(1021) + "]}}";
    // The fixture's own lists describe five nodes and the appended ones two. The node count thus
    // tells which pair the loader used.
    QTest::newRow("repeated tree lists: the last counts")
        << withTrailingResults(R"("treeNodeMeta":[{"nodeType":"decision","player":"OOP","pot":100,"investedOop":0,)"
                               R"("investedIp":0,"effectiveStack":5},{"nodeType":"terminal","player":"","pot":100,)"
                               R"("investedOop":0,"investedIp":0,"effectiveStack":5}],)"
                               R"("treeNodeActions":[[{"name":"Check","actionType":"check","childIndex":1}],[]])");
    // The first lists in a solve's own shape (read into the compact records), then others.
    QVariantMap solved = fixtures::treeProject();
    QVariantMap results = solved.value("results").toMap();
    QVariantList metas = results.value("treeNodeMeta").toList();
    const QVariantList lists = results.value("treeNodeActions").toList();
    for (int i = 0; i < metas.size(); ++i) {
      // Adding hasChildren in agreement with the actions gives every entry the full set of keys.
      // The first pair of lists then goes through the compact records, which the repeated pair has
      // to replace completely.
      QVariantMap meta = metas[i].toMap();
      meta.insert("hasChildren", !lists[i].toList().isEmpty());
      metas[i] = meta;
    }
    results.insert("treeNodeMeta", metas);
    solved.insert("results", results);
    // The repeated lists also come in the other order, actions before metas, so the loader may not
    // count on one of them arriving first.
    QTest::newRow("repeated tree lists after a solve's own: the last counts")
        << withTrailingResults(R"("treeNodeActions":[[{"name":"Fold","actionType":"fold","childIndex":1}],[]],)"
                               R"("treeNodeMeta":[{"nodeType":"decision","player":"OOP","pot":100,"investedOop":0,)"
                               R"("investedIp":0,"effectiveStack":5},{"nodeType":"terminal","player":"","pot":100,)"
                               R"("investedOop":0,"investedIp":0,"effectiveStack":5}])",
                               solved);
    QTest::newRow("byte-order mark before the project") << "\xEF\xBB\xBF" + fixtures::json(fixtures::treeProject());
    // Written as an escape, the character becomes part of the key, so the object has no member
    // called format. A mark in front of the whole text, as in the row above, is skipped.
    QTest::newRow("an escaped U+FEFF before a key") << QByteArray(R"({"\ufeffformat":"pellion_project","version":1})");
    // This is one below the smallest 64-bit integer, so it cannot be kept as an integer. The row
    // checks that the loader turns it down as Qt's reading of the number says, without wrapping
    // round.
    QTest::newRow("-9223372036854775809 as the version") << QByteArray(R"({"format":"pellion_project","version":-9223372036854775809})");
  }
  void projectReaderAgreesWithQt() {
    QFETCH(QByteArray, text);
    QJsonParseError error{};
    // After a parse error this is an empty object, so the error is looked at first.
    const QJsonObject doc = QJsonDocument::fromJson(text, &error).object();
    QString expected;
    // The order of these tests is the order of the loader's refusals: text, format, version,
    // content. A text with several faults has to be reported for the first of them.
    if (error.error != QJsonParseError::NoError) expected = "Invalid JSON";
    else if (doc.value("format").toString() != "pellion_project") expected = "Unrecognized project format";
    else if (doc.value("version").toVariant().toInt() != 1) expected = "Unsupported project version";
    else if (!doc.value("hasResults").toBool() && doc.value("project").toObject().isEmpty() &&
             doc.value("lastUiCfg").toObject().isEmpty()) {
      expected = "The file holds no project";
    }
    fixtures::writeFile(path("qt.json"), text);
    AppController c;
    const QVariantMap r = c.loadProject(QUrl::fromLocalFile(path("qt.json")));
    QCOMPARE(r.value("error").toString(), expected);
    // A refused text and a project without results leave no tree to compare, so the row is
    // finished here.
    if (!expected.isEmpty() || !doc.value("hasResults").toBool()) return;
    const QJsonObject results = doc.value("results").toObject();
    // The expected count comes from Qt's object, in which the last of several equal keys is the
    // one kept.
    QCOMPARE(c.treeNodeCount(), results.value("treeNodeActions").toArray().size());
    for (int i = 0; i < c.treeNodeCount(); ++i) {
      QVERIFY_SAME(c.nodeMeta(i).value("pot"), results.value("treeNodeMeta").toArray().at(i).toObject().value("pot").toVariant());
    }
  }

  void acceptedVersions_data() {
    // The payload is raw JSON text and not a number, so that 1.0 and the quoted 1 reach the file
    // exactly as spelled.
    QTest::addColumn<QByteArray>("version");
    QTest::newRow("integer") << QByteArray("1");
    QTest::newRow("1.0") << QByteArray("1.0");
    QTest::newRow("text 1") << QByteArray("\"1\"");
  }
  void acceptedVersions() {
    QFETCH(QByteArray, version);
    // The text also carries a key the loader does not know at the top level and another inside the
    // set-up record. The first is passed over; the second has to come back with the record, as the
    // comparison below shows.
    fixtures::writeFile(path("v.json"), R"({"format":"pellion_project","version":)" + version +
                                            R"(,"project":{"boardText":"Ks9h4c","k":"v"},"unknown":[1,2]})");
    AppController c;
    const QVariantMap r = c.loadProject(QUrl::fromLocalFile(path("v.json")));
    QCOMPARE(r.value("ok").toBool(), true);
    QCOMPARE(r.value("project").toMap(), (QVariantMap{{"boardText", "Ks9h4c"}, {"k", "v"}}));
    QCOMPARE(r.value("hasResults").toBool(), false);
  }

  // A load replaces everything: results, caches, locks and configuration of what was there.
  void loadReplacesTheWholeState() {
    auto c = withFixture();
    QVERIFY(c->saveProject(QUrl::fromLocalFile(path("replace.json")), {}));
    // A second lock, on another node than the fixture's, so the check for an empty lock table
    // covers locks from a file and locks set by hand.
    c->setNodeLockProbs(3, "AKs", {1, 1});
    fixtures::writeFile(path("bare.json"), R"({"format":"pellion_project","version":1,"project":{"boardText":"Qh7d2c"}})");
    AllSignals signals_(*c);
    const QVariantMap r = c->loadProject(QUrl::fromLocalFile(path("bare.json")));
    QVERIFY(r.value("ok").toBool());
    // The record is exactly the new file's. Nothing of the old project's record is merged into it.
    QCOMPARE(r.value("project").toMap(), (QVariantMap{{"boardText", "Qh7d2c"}}));
    QCOMPARE(c->treeNodeCount(), 0);
    QCOMPARE(c->resultsSummary(), QString());
    QCOMPARE(c->resultEvOop(), 0.0);
    QVERIFY(c->rootActions().isEmpty());
    QVERIFY(c->nodeLockTable().isEmpty());
    QVERIFY(c->lastUiCfg().isEmpty());
    // The new project has no node 3. An answer here would have to come from the old project's
    // cache.
    QVERIFY(c->nodeHandStrategy(3).isEmpty());
    QCOMPARE(c->statusText(), QStringLiteral("Loaded project (0 strategy nodes, 0 combo nodes)"));
    // One signal each, although results, locks, settings and caches all changed: the page is told
    // once, after the whole state has been replaced.
    QCOMPARE(signals_.results.count(), 1);
    QCOMPARE(signals_.memory.count(), 1);
    QCOMPARE(signals_.running.count(), 0);  // was not running
  }

  // Wrong shapes in the parts of a hand-edited file around its results load as empty values
  // and never reach code that expects the written shapes; cache items and locks that name no node
  // are dropped whatever they hold. (Damaged data of a node's answer refuses the file: see the
  // refusal table.)
  void handEditedShapes() {
    // Node 1 has one usable entry in most of the caches; around it stand items that name no node:
    // a text, a missing index, 1.5, 4294967296, and 3 in a tree of nodes 0 to 2. Their data has
    // wrong shapes that would refuse the file if it were read, so the index has to be judged
    // first.
    const QByteArray text = R"({
      "format": "pellion_project", "version": 1, "project": "not an object", "hasResults": true,
      "results": {"rootActions": [],
                  "treeNodeMeta": [{"nodeType": "decision", "player": "OOP", "pot": 1, "investedOop": 0, "investedIp": 0,
                                    "effectiveStack": 9, "extra": [1]},
                                   {"nodeType": "decision", "player": "IP", "pot": 1, "investedOop": 0, "investedIp": 0,
                                    "effectiveStack": 9},
                                   {"nodeType": "terminal", "player": "", "pot": 1, "investedOop": 0, "investedIp": 0,
                                    "effectiveStack": 9}],
                  "treeNodeActions": [[{"name": "Check", "actionType": "check", "frequency": 1, "childIndex": 1}],
                                      [{"name": "Check", "actionType": "check", "childIndex": 2, "note": "x"}], []]},
      "nodeCaches": {
        "handStrategyByNode": [{"nodeIndex": 1, "data": {"actionTypeList": ["check"], "actionProbs": {"KK": [1]},
                                                         "weights": {"KK": 3}, "note": "kept"}},
                               {"nodeIndex": "abc", "data": [1, 2]}, 5, {"data": [1, 2]}, null,
                               {"nodeIndex": 1.5, "data": 7}, {"nodeIndex": 4294967296, "data": 7}],
        "actionStatsByNode": "str",
        "handCombosByNode": [{"nodeIndex": 1, "data": [{"c1": "Kd", "c2": "Kc", "weight": 1, "actionEvs": [2],
                                                        "actionProbs": [1], "buckets": ["set"], "note": {"x": 1}},
                                                       {"c1": "Ah", "c2": "Kh", "weight": 0.5, "actionProbs": [1]}]},
                             {"nodeIndex": 3, "data": "past the tree"}],
        "handBucketsByNode": [{"nodeIndex": 1, "data": [{"name": "set", "combos": 3}]}],
        "seatHandCombosByNode": [{"nodeIndex": 1, "seat": 7, "data": "x"},
                                 {"nodeIndex": 1, "seat": " ip ", "data": [{"c1": "Qc", "c2": "Qd", "weight": 1}]},
                                 {"nodeIndex": -3, "seat": "IP", "data": 5}, "junk"]
      },
      "nodeLocks": "not a list",
      "lastUiCfg": {}
    })";
    fixtures::writeFile(path("edited.json"), text);
    AppController c;
    const QVariantMap r = c.loadProject(QUrl::fromLocalFile(path("edited.json")));
    QCOMPARE(r.value("error").toString(), QString());
    QCOMPARE(r.value("ok").toBool(), true);
    // The record was a text. Because hasResults is true and the tree is sound, the file still
    // opens, with an empty record.
    QCOMPARE(r.value("project").toMap(), QVariantMap());
    QCOMPARE(c.treeNodeCount(), 3);
    QCOMPARE(c.nodeActions(1).size(), 1);
    QCOMPARE(c.nodeActions(0).size(), 1);
    // Entries that do not say whether the node leads on say what their actions say.
    QCOMPARE(c.nodeMeta(0).value("hasChildren"), QVariant(true));
    // The file gives no hasChildren for any of the three nodes, so the value is worked out from
    // whether the list of actions is empty.
    QCOMPARE(c.nodeMeta(1).value("hasChildren"), QVariant(true));
    QCOMPARE(c.nodeMeta(2).value("hasChildren"), QVariant(false));
    QVERIFY(c.rootActions().isEmpty());
    QCOMPARE(c.resultIterations(), 0);
    // An empty settings object is taken as "none stored" and not as settings with every value
    // missing, which would refuse the file.
    QVERIFY(c.lastUiCfg().isEmpty());
    QCOMPARE(c.statusText(), QStringLiteral("Loaded project (1 strategy nodes, 1 combo nodes)"));

    // Every query on every node answers without crashing, with maps where maps belong.
    for (int node = 0; node < 4; ++node) {
      // The loop runs to node 3, one past the last node of this tree, so an index without a node
      // is asked about as well.
      for (const QVariantList& list : {c.nodeHandCombos(node), c.nodeActionStats(node), c.nodeHandBuckets(node),
                                       c.nodeSeatHandCombos(node, "IP"), c.nodeSeatHandCombos(node, "OOP")}) {
        // The page reads these items as objects. An item of another type would mean that a wrong
        // shape from the file had got through.
        for (const QVariant& item : list) QCOMPARE(item.typeId(), QMetaType::QVariantMap);
      }
      c.nodeHandStrategy(node);
      // The filters cover no filter at all, a category present on one combo and a category found
      // nowhere in the file.
      for (const QString& filter : QStringList{"", "set", "top pair"}) c.nodeHandStrategyReach169(node, filter);
      c.nodePocketActionEvs(node, "OOP", "Kc", "Kd");
      // Card names that cannot be read have to give an answer too, not only well-formed ones.
      c.nodePocketActionEvs(node, "OOP", "5", "");
      c.nodeLocks(node);
      // Setting a lock comes last in each round, so the queries above it see the node as loaded.
      // It is tried on the leaf and on the missing node as well.
      c.setNodeLockProbs(node, "AA", {1});
    }
    QCOMPARE(c.nodeHandCombos(1).size(), 2);
    // The file stores Kd as the first card and Kc as the second. The question names them the other
    // way round and in mixed case and still finds the row and its EV of 2.
    QVERIFY_SAME(c.nodePocketActionEvs(1, "OOP", "kc", "KD"), QVariant(QVariantList{2}));
    QVERIFY(c.nodeHandStrategy(0).isEmpty());
    QVERIFY(c.nodeHandCombos(0).isEmpty());
    // The whole cache was a text and not a list, which leaves the cache empty without harming the
    // others.
    QVERIFY(c.nodeActionStats(1).isEmpty());
    QCOMPARE(c.nodeHandBuckets(1).size(), 1);
    // Of four items one is kept. Its seat " ip " is trimmed and read without regard to case; a
    // seat of 7, a negative node and a bare text are dropped.
    QCOMPARE(c.nodeSeatHandCombos(1, "IP").size(), 1);
    const QVariantMap reach = c.nodeHandStrategyReach169(1, "set");
    // Of the two combos stored for this node, only the kings carry the category "set". The ace and
    // king have no categories at all, so the filter leaves just the class KK.
    QCOMPARE(reach.value("weights").toMap().keys(), QStringList{"KK"});

    // And it saves again.
    QVERIFY(c.saveProject(QUrl::fromLocalFile(path("edited-again.json")), {}));
    // What was repaired while loading has to be written in proper shape, so the saved file opens
    // without any special treatment.
    AppController d;
    QCOMPARE(d.loadProject(QUrl::fromLocalFile(path("edited-again.json"))).value("error").toString(), QString());
    QCOMPARE(d.treeNodeCount(), 3);
  }

  void cacheItemsSeatsAndDuplicates() {
    const QVariantList seat_data{QVariantMap{{"c1", "Qc"}, {"c2", "Qd"}, {"weight", 1.0}}};
    // There is no tree here to measure node indexes against, so node 4 is kept, and only items
    // without a usable index are dropped. hasResults decides whether results is read: its summary
    // is there but must not appear.
    const QVariantMap project{
        {"format", "pellion_project"},
        {"version", 1},
        {"hasResults", false},
        {"project", QVariantMap{{"boardText", "Ks9h4c7d2s"}}},
        {"results", QVariantMap{{"resultsSummary", "not read"}}},
        {"nodeCaches",
         QVariantMap{{"handStrategyByNode",
                      QVariantList{QVariantMap{{"nodeIndex", 4}, {"data", QVariantMap{{"actionNames", QVariantList{"first"}}}}},
                                   QVariantMap{{"nodeIndex", 4}, {"data", QVariantMap{{"actionNames", QVariantList{"second"}}}}},
                                   QVariantMap{{"nodeIndex", -1}, {"data", QVariantMap{{"actionNames", QVariantList{"x"}}}}},
                                   QVariantMap{{"data", QVariantMap{{"actionNames", QVariantList{"x"}}}}}}},
                     {"seatHandCombosByNode",
                      QVariantList{QVariantMap{{"nodeIndex", 2}, {"seat", " ip "}, {"data", seat_data}},
                                   QVariantMap{{"nodeIndex", 2}, {"seat", "Oop\t"}, {"data", seat_data}},
                                   QVariantMap{{"nodeIndex", 3}, {"seat", "both"}, {"data", seat_data}},
                                   QVariantMap{{"nodeIndex", 5}, {"seat", "IP"}}}}}}};
    AppController c;
    const QVariantMap r = fixtures::load(c, path("caches.json"), project);
    QVERIFY(r.value("ok").toBool());
    QCOMPARE(r.value("hasResults").toBool(), false);
    QCOMPARE(c.treeNodeCount(), 0);
    QCOMPARE(c.resultsSummary(), QString());
    // Node 4 appears twice in the file and counts once.
    QCOMPARE(c.statusText(), QStringLiteral("Loaded project (1 strategy nodes, 0 combo nodes)"));
    // Of two entries for one node, the later replaces the earlier, as with repeated keys in an
    // object.
    QCOMPARE(c.nodeHandStrategy(4).value("actionNames").toStringList(), QStringList{"second"});
    // The seats were spelled " ip " and "Oop" with a tab after it. Blanks at the ends and letter
    // case do not matter.
    QVERIFY_SAME(c.nodeSeatHandCombos(2, "IP"), QVariant(seat_data));
    QVERIFY_SAME(c.nodeSeatHandCombos(2, "OOP"), QVariant(seat_data));
    // "both" names no seat, so the entry is dropped; it is not given to each seat in turn.
    QVERIFY(c.nodeSeatHandCombos(3, "IP").isEmpty());
    QVERIFY(c.nodeSeatHandCombos(3, "OOP").isEmpty());
    QVERIFY(c.nodeSeatHandCombos(5, "IP").isEmpty());  // no data: an empty list
    // Without results nothing but the caches is saved back... and without a tree, no locks.
    QVERIFY(c.saveProject(QUrl::fromLocalFile(path("caches-again.json")), {}));
    QCOMPARE(fixtures::readJson(path("caches-again.json")).value("hasResults").toBool(true), false);
  }

  // One file holds good and bad lock records side by side. A bad record is dropped alone, without
  // an error and without harm to its neighbours, unlike damaged results, which refuse the whole
  // file.
  void lockRecords() {
    QVariantMap project = fixtures::treeProject();
    // The QVariant around the map makes each record one element of the list built below.
    const auto lock = [](int node, const char* hand, const QVariantMap& more) {
      QVariantMap m{{"nodeIndex", node}, {"hand", hand}};
      for (auto it = more.constBegin(); it != more.constEnd(); ++it) m.insert(it.key(), it.value());
      return QVariant(m);
    };
    // A record needs a decision node, a known hand class and either a list of probabilities or an
    // action index. AA has an empty list beside an index and is dropped, while QQ has the index
    // alone and is kept. JJ and 99 name no node, 77 names a leaf, A5s has text for its list and
    // A4s a negative index.
    project.insert("nodeLocks",
                   QVariantList{lock(0, "AA", {{"actionProbs", QVariantList{}}, {"actionIndex", 1}}),
                                lock(0, "KK", {}),
                                lock(0, "QQ", {{"actionIndex", 0}}),
                                lock(7, "JJ", {{"actionProbs", QVariantList{1, 0, 0}}}),
                                lock(0, "TT", {{"actionIndex", 1}, {"actionProb", 0.4}}),
                                lock(-1, "99", {{"actionProbs", QVariantList{1}}}),
                                lock(0, "", {{"actionProbs", QVariantList{1}}}),
                                lock(3, "88", {{"actionProbs", QVariantList{1, 3}}}),
                                lock(2, "77", {{"actionProbs", QVariantList{1}}}),
                                lock(0, "XYZ", {{"actionProbs", QVariantList{1, 1, 1}}}),
                                lock(0, "A5s", {{"actionProbs", "1,2"}}),
                                lock(0, "A4s", {{"actionIndex", -1}, {"actionProb", 1}}),
                                lock(0, "A3s", {{"actionIndex", 2}, {"actionProb", kNaN}}),
                                lock(3, "KQo", {{"actionProbs", QVariantList{1e308, 1e308}}}),
                                QVariant("junk")});
    // Node indexes that are not whole numbers within the tree name no node: never truncated
    // onto one (2^32 would land on node 0, 2^32 + 3 on node 3).
    QVariantList locks = project.value("nodeLocks").toList();
    for (const auto& [index, hand] : QList<QPair<QVariant, const char*>>{
             {4294967296.0, "K9s"}, {4294967299.0, "K8s"}, {1e308, "K7s"}, {1.5, "K6s"}, {"3", "K5s"}, {5, "K4s"}}) {
      // Each record would be valid on node 0 or 3 but for its index, and each has a hand of its
      // own, so a truncated index would show up as an extra key in the checks below.
      locks << QVariantMap{{"nodeIndex", index}, {"hand", hand}, {"actionProbs", QVariantList{1, 0}}};
    }
    project.insert("nodeLocks", locks);
    AppController c;
    QVERIFY(fixtures::load(c, path("locks.json"), project).value("ok").toBool());
    const QVariantMap at0 = locksByHand(c, 0);
    QCOMPARE(at0.keys(), (QStringList{"A3s", "QQ", "TT"}));
    // Without a probability an action index means "always": the value is taken as 1 and the other
    // two of the three actions get 0.
    QVERIFY_SAME(at0.value("QQ"), QVariant(QVariantMap{{"hand", "QQ"}, {"actionIndex", 0}, {"actionProb", 1.0},
                                                       {"actionProbs", QVariantList{1, 0, 0}}}));
    const QVariantMap tt = at0.value("TT").toMap();
    QCOMPARE(tt.value("actionIndex").toInt(), 1);
    QCOMPARE(tt.value("actionProb").toDouble(), 0.4);
    const QVariantList tt_probs = tt.value("actionProbs").toList();
    // Action 1 is locked at 0.4, and the remaining 0.6 is shared equally by the other two actions,
    // 0.3 each. The tolerance allows for rounding in the stored numbers.
    QVERIFY(std::abs(tt_probs[0].toDouble() - 0.3) < 1e-6 && std::abs(tt_probs[1].toDouble() - 0.4) < 1e-6);
    // A null probability in the file reads as 0.
    QCOMPARE(at0.value("A3s").toMap().value("actionProb").toDouble(), 0.0);
    // Of the records aimed at node 3, the hands K8s and K5s are missing: the index 2^32 + 3 and
    // the text "3" are not read as 3.
    QCOMPARE(locksByHand(c, 3).keys(), (QStringList{"88", "KQo"}));
    // Probabilities whose sum overflows a double are an even split, not zeros.
    const QVariant even = QVariantList{0.5, 0.5};
    // 1e308 + 1e308 is infinite, and dividing by it would turn both values into 0. Even shares for
    // two actions are 0.5 and 0.5.
    QVERIFY_SAME(locksByHand(c, 3).value("KQo").toMap().value("actionProbs"), even);
    QVERIFY(c.nodeLocks(1).isEmpty());
    QVERIFY(c.nodeLocks(2).isEmpty());
    QVERIFY(c.nodeLocks(7).isEmpty());

    // Saved back in node order, each with its list.
    QVERIFY(c.saveProject(QUrl::fromLocalFile(path("locks-again.json")), {}));
    const QJsonArray saved = fixtures::readJson(path("locks-again.json")).value("nodeLocks").toArray();
    // Three locks on node 0 and two on node 3. The count also shows that none of the dropped
    // records is carried along into the new file.
    QCOMPARE(saved.size(), 5);
    for (int i = 0; i < 3; ++i) QCOMPARE(saved.at(i).toObject().value("nodeIndex").toInt(), 0);
    for (int i = 3; i < 5; ++i) QCOMPARE(saved.at(i).toObject().value("nodeIndex").toInt(), 3);
    for (const QJsonValue& v : saved) {
      // A lock given by its action index is saved as a list like the rest, so the single-action
      // form does not appear in a file the controller writes.
      QCOMPARE(v.toObject().keys(), (QStringList{"actionProbs", "hand", "nodeIndex"}));
    }
    AppController reopened;
    QVERIFY(reopened.loadProject(QUrl::fromLocalFile(path("locks-again.json"))).value("ok").toBool());
    // The even split is what was saved, not the two huge numbers, so a second load has nothing
    // left to repair.
    QVERIFY_SAME(locksByHand(reopened, 3).value("KQo").toMap().value("actionProbs"), even);
  }

  // Non-finite figures are written as null and come back as 0.
  void nonFiniteFigures() {
    // The snapshot is filled by hand because an ordinary solve gives no means to ask for such
    // figures. It enters through applySolveProgress, so the save treats it as finished results.
    AppController a;
    pellion_app::SolveSnapshot snap;
    snap.ok = true;
    snap.board = "Ks9h4c7d2s";
    // Amounts in a snapshot are whole hundredths: 10000 here is the 100.0 read back at the end,
    // and the EV of 250 becomes 2.5.
    snap.starting_pot = 10000;
    snap.effective_stack = 100000;
    snap.iterations = 3;
    snap.exploitability = std::numeric_limits<float>::infinity();
    snap.ev_oop = std::numeric_limits<float>::quiet_NaN();
    snap.ev_ip = 250.0f;
    snap.root_action_names = {"Check"};
    snap.root_action_types = {"check"};
    snap.root_action_frequencies = {std::numeric_limits<float>::quiet_NaN()};
    pellion_app::SnapshotNodeMeta node;
    node.node_type = pellion_app::SnapshotNodeType::Decision;
    node.player = pellion_app::SnapshotSeat::OOP;
    node.pot = 10000;
    // The action leads to node 1, which does not exist yet. Nodes are numbered in the order they
    // are appended, so the end node added below becomes that child.
    const pellion_app::SnapshotNodeAction check{snap.label_index("Check", "check"),
                                                std::numeric_limits<float>::quiet_NaN(), 1};
    snap.append_node(node, {&check, 1});
    pellion_app::SnapshotNodeMeta end;
    end.pot = 10000;
    snap.append_node(end, {});
    a.applySolveProgress(0, 1.0, "Done", std::make_shared<const pellion_app::SolveSnapshot>(snap));
    QCOMPARE(a.treeNodeCount(), 2);
    // The controller itself keeps the NaN. The change to null happens in the file, because JSON
    // can write neither NaN nor an infinity.
    QVERIFY(std::isnan(a.resultEvOop()));

    const QString file = path("nonfinite.json");
    QVERIFY(a.saveProject(QUrl::fromLocalFile(file), {}));
    const QJsonObject results = fixtures::readJson(file).value("results").toObject();
    // isNull is true for a null value and not for a missing key, which would be undefined. The
    // figure has to be there, as null.
    QVERIFY(results.value("resultEvOop").isNull());
    QVERIFY(results.value("resultExploitability").isNull());
    QCOMPARE(results.value("resultEvIp").toDouble(), 2.5);
    QVERIFY(results.value("treeNodeActions").toArray().at(0).toArray().at(0).toObject().value("frequency").isNull());

    AppController b;
    QVERIFY(b.loadProject(QUrl::fromLocalFile(file)).value("ok").toBool());
    QCOMPARE(b.resultEvOop(), 0.0);
    QCOMPARE(b.resultExploitability(), 0.0);
    // A finite figure beside the others passes through unchanged, so the loader does not simply
    // clear the whole group.
    QCOMPARE(b.resultEvIp(), 2.5);
    QCOMPARE(b.resultStartingPot(), 100.0);
    QCOMPARE(b.resultIterations(), 3);
    QCOMPARE(b.nodeActions(0).first().toMap().value("frequency").toDouble(), 0.0);
  }


  // Saved by the streaming writer and read back, each kind of project is the document today's
  // writer made of the same state, key by key; written compact, byte for byte as Qt renders
  // that document; and a fresh controller that opens it answers as the one that saved it.
  void savedFileIsTodaysDocument_data() {
    // The kinds are prepared in the test itself, since each needs a controller brought into a
    // certain state and not just a text.
    QTest::addColumn<QString>("kind");
    QTest::newRow("no results") << "none";
    QTest::newRow("results of a turn solve, browsed, with locks") << "results";
    QTest::newRow("locks only") << "locks";
    QTest::newRow("non-finite numbers as null") << "nonfinite";
  }
  // Two comparisons carry the test: the saved file against the document built from the saving
  // controller's answers, and the opened controller's answers against the file. The lists cached
  // and seats tell todaysDocument which nodes were browsed.
  void savedFileIsTodaysDocument() {
    QFETCH(QString, kind);
    AppController c;
    QList<int> cached;
    QList<QPair<int, QString>> seats;
    if (kind == "none") {
      // The board has two cards, so the start is refused. What remains to be saved are its
      // settings, without any results.
      c.startSolveWithConfig(QVariantMap{{"board", "Ks9h"}, {"variant", "holdem"}});
    } else if (kind == "results") {
      QVERIFY(fixtures::solve(c, fixtures::turnSpot()));
      const int child = c.nodeActions(0).first().toMap().value("childIndex").toInt();
      cached = {0, child};
      // The answers are thrown away; asking is what fills the caches, so that the save has entries
      // of all four kinds for both nodes.
      for (int node : cached) c.nodeHandStrategy(node), c.nodeHandCombos(node), c.nodeHandBuckets(node), c.nodeActionStats(node);
      seats = {{0, "OOP"}, {child, "IP"}};
      for (const auto& [node, seat] : seats) c.nodeSeatHandCombos(node, seat);
      seats.append({0, "IP"});  // the save adds the root's other seat
      c.setNodeLockProbs(0, "KK", {0.25, 0.75});
      c.setNodeLock(child, "QQ", 1, 0.6);
      // Setting a lock on one hand at the child brings locks for other hands with it, and all of
      // them have to be found in the file.
      QVERIFY(c.nodeLocks(child).size() > 1);
    } else if (kind == "locks") {
      QVariantMap project = fixtures::treeProject();
      // The project comes from a file and no node is browsed, so the caches are expected to be
      // empty while the locks are not.
      project.insert("nodeLocks", QVariantList{QVariantMap{{"nodeIndex", 0}, {"hand", "AA"}, {"actionProbs", QVariantList{1, 0, 0}}},
                                               QVariantMap{{"nodeIndex", 3}, {"hand", "KQo"}, {"actionProbs", QVariantList{0.5, 0.5}}}});
      QVERIFY(fixtures::load(c, path("locks-only.json"), project).value("ok").toBool());
    } else {
      pellion_app::SolveSnapshot snap;
      snap.ok = true;
      snap.board = "Ks9h4c7d2s";
      // 10050 hundredths make 100.5. The end of the test looks for that half, which a conversion
      // to whole chips would lose.
      snap.starting_pot = 10050;
      snap.effective_stack = 100000;
      snap.iterations = 3;
      snap.exploitability = std::numeric_limits<float>::infinity();
      snap.ev_oop = std::numeric_limits<float>::quiet_NaN();
      snap.root_action_names = {"Check"};
      snap.root_action_types = {"check"};
      snap.root_action_frequencies = {std::numeric_limits<float>::quiet_NaN()};
      pellion_app::SnapshotNodeMeta node;
      node.node_type = pellion_app::SnapshotNodeType::Decision;
      node.player = pellion_app::SnapshotSeat::OOP;
      node.pot = 10050;
      // A negative infinity this time, beside the positive infinity and the NaNs above, so each
      // kind of non-finite value is written once.
      const pellion_app::SnapshotNodeAction check{snap.label_index("Check", "check"),
                                                  -std::numeric_limits<float>::infinity(), 1};
      snap.append_node(node, {&check, 1});
      pellion_app::SnapshotNodeMeta end;
      end.pot = 10050;
      snap.append_node(end, {});
      c.applySolveProgress(0, 1.0, "Done", std::make_shared<const pellion_app::SolveSnapshot>(snap));
    }
    // The text needs escapes for quotes and control characters and holds a character outside the
    // basic plane. The numbers differ in how they are printed: a fraction, large and small
    // exponents, a negative zero, an integer and a float.
    const QVariantMap state{{"boardText", "Ks9h4c7d"}, {"text", QString::fromUtf8("\"quoted\"\n\t\u00e9 \u2660 \U0001F600")},
                            {"numbers", QVariantList{0.1, 1e21, -0.0, 3, 2.5f, 1e-7}}};
    const QString file = path("today-" + kind + ".json");
    QVERIFY(c.saveProject(QUrl::fromLocalFile(file), state));
    const QByteArray text = readAll(file);
    // This settles spelling and layout by bytes, while the next line settles content without
    // regard to list order.
    QCOMPARE(QJsonDocument::fromJson(text).toJson(QJsonDocument::Compact), text);
    // Built from the saving controller after the save, with both sides sorted, because the writer
    // lists caches and locks in hash order.
    QVERIFY_SAME(normalised(QJsonDocument::fromJson(text).toVariant()), normalised(todaysDocument(c, state, cached, seats)));

    AppController d;
    const QVariantMap loaded = d.loadProject(QUrl::fromLocalFile(file));
    QVERIFY(loaded.value("ok").toBool());
    QVERIFY_SAME(loaded.value("project"), QVariant(state));
    // Its answers are what the file holds; a figure written as null reads as 0.
    QVariantMap expected = normalised(QJsonDocument::fromJson(text).toVariant()).toMap();
    if (expected.contains("results")) {
      QVariantMap results = expected.value("results").toMap();
      // Only these four figures change from null to 0 on the way in. The null frequency of an
      // action stays null in the tree, so it is left alone here and checked at the end.
      for (const char* figure : {"resultEvOop", "resultEvIp", "resultExploitability", "resultStartingPot"}) {
        if (results.value(figure).isNull()) results.insert(figure, 0.0);
      }
      expected.insert("results", results);
    }
    // The same function now questions the controller that opened the file. Since it has no engine,
    // anything the save left out would be missing from its answers.
    QVERIFY_SAME(normalised(todaysDocument(d, state, cached, seats)), QVariant(expected));
    if (kind == "nonfinite") {
      QCOMPARE(d.resultEvOop(), 0.0);
      QVERIFY(d.nodeActions(0).first().toMap().value("frequency").isNull());
      QCOMPARE(d.nodeMeta(0).value("pot").toDouble(), 100.5);
    }
  }

  // A file today's writer made (indented; a turn solve, browsed, with locks) opens, and every
  // answer is what the file holds; saved again, it is the same document.
  void todaysFileOpens() {
    // The macro is set by the build and holds the folder of the test data. It is joined to the
    // name at compile time.
    const QString fixture = QStringLiteral(VARNHOLT_TEST_DATA "/project_v1_indented.varnholtproj");
    const QByteArray original = readAll(fixture);
    // This guards the fixture itself. Saved again by the controller, it would be compact, and the
    // test would no longer cover the indented layout.
    QVERIFY(original.startsWith("{\n    \"format\": \"pellion_project\",\n"));
    const QJsonObject root = QJsonDocument::fromJson(original).object();
    AppController c;
    const QVariantMap loaded = c.loadProject(QUrl::fromLocalFile(fixture));
    QCOMPARE(loaded.value("ok").toBool(), true);
    QCOMPARE(loaded.value("hasResults").toBool(), true);
    QVERIFY_SAME(loaded.value("project"), root.value("project").toVariant());
    const QJsonObject results = root.value("results").toObject();
    const QJsonArray metas = results.value("treeNodeMeta").toArray();
    const QJsonArray actions = results.value("treeNodeActions").toArray();
    QCOMPARE(c.treeNodeCount(), actions.size());
    // A small or emptied fixture would let the loops below pass with little or nothing to compare.
    QVERIFY(c.treeNodeCount() > 100);
    for (int i = 0; i < c.treeNodeCount(); ++i) {
      QVERIFY_SAME(c.nodeMeta(i), metas.at(i).toVariant());
      QVERIFY_SAME(c.nodeActions(i), actions.at(i).toVariant());
    }
    QVERIFY_SAME(c.rootActions(), results.value("rootActions").toVariant());
    QCOMPARE(c.resultsSummary(), results.value("resultsSummary").toString());
    QCOMPARE(c.resultEvOop(), results.value("resultEvOop").toDouble());
    QCOMPARE(c.resultIterations(), results.value("resultIterations").toInt());
    const QJsonObject caches = root.value("nodeCaches").toObject();
    // For the caches the file is the measure: each entry it holds is asked of the controller. A
    // controller without an engine can answer only from what it loaded.
    for (const QJsonValue& e : caches.value("handStrategyByNode").toArray()) {
      QVERIFY_SAME(c.nodeHandStrategy(e["nodeIndex"].toInt()), e["data"].toVariant());
    }
    for (const QJsonValue& e : caches.value("handCombosByNode").toArray()) {
      QVERIFY_SAME(c.nodeHandCombos(e["nodeIndex"].toInt()), e["data"].toVariant());
    }
    for (const QJsonValue& e : caches.value("seatHandCombosByNode").toArray()) {
      QVERIFY_SAME(c.nodeSeatHandCombos(e["nodeIndex"].toInt(), e["seat"].toString()), e["data"].toVariant());
    }
    // Two browsed nodes are expected. The loop over this cache would pass without a single check
    // if the list were empty.
    QCOMPARE(caches.value("handStrategyByNode").toArray().size(), 2);
    int locks = 0;
    for (const QJsonValue& e : root.value("nodeLocks").toArray()) {
      const QVariantMap mine = locksByHand(c, e["nodeIndex"].toInt()).value(e["hand"].toString()).toMap();
      QVERIFY_SAME(mine.value("actionProbs"), e["actionProbs"].toVariant());
      ++locks;
    }
    // There are 169 classes of starting hands, so more locks than that must belong to more than
    // one node.
    QVERIFY(locks > 169);

    const QString again = path("today-again.json");
    QVERIFY(c.saveProject(QUrl::fromLocalFile(again), loaded.value("project").toMap()));
    // The layouts differ, indented against compact, so the documents are compared and not the
    // bytes.
    QVERIFY_SAME(normalised(QJsonDocument::fromJson(readAll(again)).toVariant()), normalised(QVariant(root.toVariantMap())));
  }

  // Starts through the controller with what the interface, a settings profile or an earlier
  // file can carry. Each is refused at the start with the reason the reader gives a file holding
  // the same value, or it runs, and what it saves opens in a new controller with the results it
  // saved and saves again byte for byte.
  void startsOpenOrAreRefusedAlike_data() {
    // A row changes a few settings of the river spot. The second column decides which half of the
    // test runs, and its text is the part shared by the start's message and the loader's.
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QString>("refused");  // the reason both give; empty: the start runs
    // The rows marked with an empty reason sit on the limits themselves, and the refused ones just
    // past them: 1000000 iterations run and 1000001 do not; a pot of 100000 runs and one of
    // 100000.01 does not.
    QTest::newRow("the largest limit") << QVariantMap{{"max_iterations", 1000000}, {"target_exploitability", 50}} << "";
    QTest::newRow("a limit of 1") << QVariantMap{{"max_iterations", 1}} << "";
    // A third decimal is finer than the hundredths in which amounts are held. Such values still
    // have to run and then come back from the file the same.
    QTest::newRow("pot and stack of three decimals") << QVariantMap{{"starting_pot", 33.335}, {"effective_stack", 91.125}} << "";
    QTest::newRow("the smallest pot and stack") << QVariantMap{{"starting_pot", 0.01}, {"effective_stack", 0.01}} << "";
    QTest::newRow("the largest pot and stack") << QVariantMap{{"starting_pot", 100000}, {"effective_stack", 100000}} << "";
    QTest::newRow("a target of the whole pot") << QVariantMap{{"target_exploitability", 100}} << "";
    QTest::newRow("a limit past the largest") << QVariantMap{{"max_iterations", 1000001}}
                                              << "\"Iteration limit\" (max_iterations) cannot be 1000001.";
    QTest::newRow("a pot past the largest") << QVariantMap{{"starting_pot", 100000.01}}
                                            << "\"Starting Pot\" (starting_pot) cannot be 100000.01.";
    QTest::newRow("a stack below the smallest") << QVariantMap{{"effective_stack", 0.004}}
                                                << "\"Effective Stack\" (effective_stack) cannot be 0.004.";
    QTest::newRow("no threads") << QVariantMap{{"thread_count", 0}} << "\"Threads\" (thread_count) cannot be 0.";
    QTest::newRow("a rake cap with a fraction") << QVariantMap{{"rake_percent", 5}, {"rake_cap", 2.5}}
                                                << "\"Rake Cap\" (rake_cap) cannot be 2.5.";
    QTest::newRow("a target past the pot") << QVariantMap{{"target_exploitability", 150}}
                                           << "\"Target Exploitability (%)\" (target_exploitability) cannot be 150.";
    QTest::newRow("threads as text") << QVariantMap{{"thread_count", "4"}} << "\"Threads\" (thread_count) has the wrong type.";
    QTest::newRow("a range of exact cards") << QVariantMap{{"oop_range", "AhKh,QhQs,Th8h,6h5h"}} << "";
    // A tournament's stacks and pot, each within its field, add up to what the engine holds as one
    // chip amount at most; so do the other players' stacks.
    const QVariantMap tournament{{"utility_model", "icm"}, {"icm_payouts", "100,50"}, {"icm_other_stacks", "300"}};
    // The effective stack is worked out from the two stacks after the row's values are in. Every
    // row therefore agrees on that point, and a refusal has to come from the sum or the limit it
    // is about.
    const auto icm = [&tournament](const QVariantMap& values) {
      QVariantMap out = tournament;
      for (auto it = values.cbegin(); it != values.cend(); ++it) out.insert(it.key(), it.value());
      out.insert("effective_stack", std::min(out.value("oop_stack").toDouble(), out.value("ip_stack").toDouble()));
      return out;
    };
    // The tournament layout labels the pot field "Pot size".
    const QString stacksAndPot = "\"OOP stack\" (oop_stack), \"IP stack\" (ip_stack), \"Pot size\" (starting_pot) "
                                 "together cannot exceed 21474836.47.";
    QTest::newRow("the largest tournament stacks")
        << icm({{"oop_stack", 21474836}, {"ip_stack", 21474836}, {"starting_pot", 100000}}) << stacksAndPot;
    // 21474836 + 500 + 100 is 21475436, past the limit although each amount is allowed by itself.
    // The message therefore names all three fields.
    QTest::newRow("one tournament stack the largest")
        << icm({{"oop_stack", 21474836}, {"ip_stack", 500}, {"starting_pot", 100}}) << stacksAndPot;
    // 21474000 + 836 + 0.47 is exactly 21474836.47, the most that fits, so this one runs.
    QTest::newRow("tournament stacks and pot at the chip range")
        << icm({{"oop_stack", 21474000}, {"ip_stack", 836}, {"starting_pot", 0.47}}) << "";
    // The sum is far below the limit here. The pot breaks its own bound, and the message names
    // that field alone.
    QTest::newRow("a tournament pot past the largest")
        << icm({{"oop_stack", 500}, {"ip_stack", 500}, {"starting_pot", 100000.01}})
        << "\"Pot size\" (starting_pot) cannot be 100000.01.";
    // The two other stacks make 42949672 between them. They are summed apart from the seats'
    // stacks, which are small in this row.
    QTest::newRow("other stacks summed past the chip range")
        << icm({{"oop_stack", 500}, {"ip_stack", 500}, {"icm_other_stacks", "21474836,21474836"}})
        << "\"Other stack sizes\" (icm_other_stacks) together cannot exceed 21474836.47.";
  }
  void startsOpenOrAreRefusedAlike() {
    QFETCH(QVariantMap, values);
    QFETCH(QString, refused);
    QVariantMap cfg = fixtures::riverSpot();
    for (auto it = values.cbegin(); it != values.cend(); ++it) cfg.insert(it.key(), it.value());
    // The board goes into the set-up record, so the file holds a set-up that fits its settings.
    const QVariantMap project{{"boardText", cfg.value("board")}};
    AppController c;
    if (!refused.isEmpty()) {
      c.startSolveWithConfig(cfg);
      QVERIFY(!c.running());
      // The start puts "Not ready: " before the reason and the loader its own opening, and the
      // rest has to be the same text. If one of the two checks changed alone, a file could hold
      // settings that no start accepts, or the reverse.
      QCOMPARE(c.statusText(), "Not ready: " + refused);
      // A solve's own file with the value put into its stored settings.
      QVERIFY(fixtures::solve(c, fixtures::riverSpot()));
      QVERIFY(c.saveProject(QUrl::fromLocalFile(path("held.json")), project));
      // The controller would not run or save such settings, so a sound file is saved and the
      // values are put into it by hand. Its results stay valid, which leaves the settings as the
      // one thing to refuse.
      QJsonObject document = fixtures::readJson(path("held.json"));
      QJsonObject stored = document.value("lastUiCfg").toObject();
      for (auto it = values.cbegin(); it != values.cend(); ++it) stored.insert(it.key(), QJsonValue::fromVariant(it.value()));
      document.insert("lastUiCfg", stored);
      fixtures::writeFile(path("held.json"), QJsonDocument(document).toJson());
      AppController reader;
      QCOMPARE(reader.loadProject(QUrl::fromLocalFile(path("held.json"))).value("error").toString(),
               "The project's solve settings are damaged: " + refused);
      // A refused row ends here. The half below solves the changed settings themselves.
      return;
    }
    QVERIFY2(fixtures::solve(c, cfg), qPrintable(c.statusText()));
    QVERIFY(c.saveProject(QUrl::fromLocalFile(path("ran.json")), project));
    AppController opened;
    const QVariantMap loaded = opened.loadProject(QUrl::fromLocalFile(path("ran.json")));
    QVERIFY2(loaded.value("ok").toBool(), qPrintable(loaded.value("error").toString()));
    // The number of iterations and the EV depend on the run, so they are compared with the
    // controller that saved and not with fixed figures.
    QCOMPARE(opened.resultIterations(), c.resultIterations());
    QCOMPARE(opened.resultStartingPot(), c.resultStartingPot());
    QCOMPARE(opened.resultEvOop(), c.resultEvOop());
    QVERIFY_SAME(opened.nodeHandStrategy(0), c.nodeHandStrategy(0));
    QVERIFY(opened.saveProject(QUrl::fromLocalFile(path("ran-again.json")), project));
    // Both files come from the same writer, so bytes can be compared: the load has kept every
    // value closely enough to print it the same way again.
    QCOMPARE(readAll(path("ran-again.json")), readAll(path("ran.json")));
  }

  // An earlier version ran a limit of 0 once and saved it so, beside a set-up that held 0: the
  // file opens with its results and saves again unchanged. A re-solve of those settings is refused
  // with its reason instead of running once; the results stay.
  void earlierFileWithALimitOfZeroOpens() {
    const QString fixture = QStringLiteral(VARNHOLT_TEST_DATA "/project_limit_0.varnholtproj");
    const QByteArray original = readAll(fixture);
    const QJsonObject root = QJsonDocument::fromJson(original).object();
    // The default of -1 tells a stored 0 from a missing key. This and the next line make sure that
    // the fixture still is the case the test is about.
    QCOMPARE(root.value("lastUiCfg").toObject().value("max_iterations").toInt(-1), 0);
    QCOMPARE(root.value("results").toObject().value("resultIterations").toInt(), 1);
    AppController c;
    const QVariantMap loaded = c.loadProject(QUrl::fromLocalFile(fixture));
    // Loading has to be more lenient here than starting. A limit above the largest one refuses a
    // file, but a stored 0 has to pass, or these results could no longer be opened.
    QVERIFY2(loaded.value("ok").toBool(), qPrintable(loaded.value("error").toString()));
    QCOMPARE(c.resultIterations(), 1);
    QVERIFY_SAME(c.nodeHandStrategy(0), root.value("nodeCaches").toObject().value("handStrategyByNode").toArray().at(0)["data"].toVariant());
    QVERIFY(c.saveProject(QUrl::fromLocalFile(path("limit-0-again.json")), loaded.value("project").toMap()));
    const QByteArray saved = readAll(path("limit-0-again.json"));
    // The fixture and the new save may differ in layout and order, so their sorted contents are
    // compared.
    QVERIFY_SAME(normalised(QJsonDocument::fromJson(saved).toVariant()), normalised(QVariant(root.toVariantMap())));
    AppController reopened;
    QVERIFY(reopened.loadProject(QUrl::fromLocalFile(path("limit-0-again.json"))).value("ok").toBool());
    QVERIFY(reopened.saveProject(QUrl::fromLocalFile(path("limit-0-twice.json")), loaded.value("project").toMap()));
    // From the first save on, the bytes settle: opening and saving once more gives an identical
    // file, with the limit of 0 still in it.
    QCOMPARE(readAll(path("limit-0-twice.json")), saved);

    // The re-solve takes its settings from the loaded file. It therefore meets the limit of 0 and
    // has to refuse it as a start from the page would.
    c.reSolveWithNodeLocks();
    QVERIFY(!c.running());
    QCOMPARE(c.statusText(), QStringLiteral("Not ready: \"Iteration limit\" (max_iterations) cannot be 0."));
    // The refused re-solve must not have cleared what the file brought.
    QCOMPARE(c.resultIterations(), 1);
  }

  // A save that would pass the loader's limit is refused before a file exists: nothing that
  // saves can fail to open. A project exactly at the limit saves and opens.
  void oversizeSaveIsRefused() {
    AppController c;
    QVERIFY(fixtures::load(c, path("big-source.json"), bigProject(kBigTree, 2)).value("ok").toBool());
    QTemporaryDir folder;
    const QString target = folder.filePath("big.varnholtproj");
    QVERIFY(c.saveProject(QUrl::fromLocalFile(target), {}));
    // The size is measured and not calculated; the limits further down are set from it. That works
    // because the same state saved again has the same length.
    const qint64 size = QFileInfo(target).size();
    // The first limit below is 1 MiB. A smaller project would fit under it, and the refusal would
    // not come.
    QVERIFY(size > (qint64(1) << 20));
    // Moving the file away frees the target name, so the listing after the refusal shows whether
    // the save left anything behind.
    QVERIFY(QFile::rename(target, folder.filePath("reference.json")));

    c.setProjectFileLimitBytes(qint64(1) << 20);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^saveProject: commit failed: .*project larger than 1048576 bytes"));
    QVERIFY(!c.saveProject(QUrl::fromLocalFile(target), {}));
    QCOMPARE(c.lastProjectSaveError(), QStringLiteral("The project is too large to save: a project file may hold at most 1 MB."));
    // Neither the target nor a temporary file may be there, hidden ones included.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"reference.json"});

    // An existing file stays as it was.
    fixtures::writeFile(target, "previous");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^saveProject: commit failed: "));
    QVERIFY(!c.saveProject(QUrl::fromLocalFile(target), {}));
    // The save has to fail before it touches the old content. The old file is not even a project,
    // so its bytes could not have been written afresh.
    QCOMPARE(readAll(target), QByteArray("previous"));

    // At the limit: saved, and it opens under the same limit; one byte less: refused.
    c.setProjectFileLimitBytes(size);
    QVERIFY(c.saveProject(QUrl::fromLocalFile(target), {}));
    QCOMPARE(QFileInfo(target).size(), size);
    AppController d;
    // The limit belongs to each controller, so the reading one has to be given the same value for
    // the two ends to be compared.
    d.setProjectFileLimitBytes(size);
    QVERIFY(d.loadProject(QUrl::fromLocalFile(target)).value("ok").toBool());
    QCOMPARE(d.treeNodeCount(), kBigTree);
    // One byte below the size separates "at most" from "less than", the mistake most easily made
    // in such a check.
    c.setProjectFileLimitBytes(size - 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^saveProject: commit failed: "));
    QVERIFY(!c.saveProject(QUrl::fromLocalFile(target), {}));
    // The file saved under the exact limit is still there at its full length.
    QCOMPARE(QFileInfo(target).size(), size);
  }

  // Loading while a solve runs stops that solve: none of its late records reach the project.
  void loadDuringASolveCancelsIt() {
    AppController c;
    // The spot has to outlast the test. A solve that ended by itself would make the cancellation
    // prove nothing.
    c.startSolveWithConfig(fixtures::endlessFlopSpot());
    QVERIFY(c.running());
    // The first "Iter " status shows that records are arriving. Loading before that would leave
    // out the case in question, where more of them are already on their way.
    QVERIFY(QTest::qWaitFor([&c] { return c.statusText().startsWith("Iter "); }, 60000));
    // Attached while the solve runs, so the one signal counted later is the change to not running.
    QSignalSpy running(&c, &AppController::runningChanged);
    QVERIFY(fixtures::load(c, path("during.json"), fixtures::treeProject()).value("ok").toBool());
    const QString loaded_status = QStringLiteral("Loaded project (0 strategy nodes, 0 combo nodes)");
    QCOMPARE(c.statusText(), loaded_status);
    QVERIFY(!c.running());
    QCOMPARE(running.count(), 1);
    QCOMPARE(c.progress(), 0.0);

    QTest::qWait(500);  // the cancelled solve's last records arrive and are dropped
    // Everything is checked a second time after the wait. A late record would have overwritten the
    // status, the tree, the summary or the progress with those of the old solve.
    QCOMPARE(c.statusText(), loaded_status);
    QCOMPARE(c.treeNodeCount(), 5);
    QCOMPARE(c.resultsSummary(), QStringLiteral("Board fixture"));
    QVERIFY(!c.running());
    QCOMPARE(c.progress(), 0.0);

    // The session comes free: a new solve runs. The cancelled solve stops at its next
    // iteration; left running it would answer "Already running" for minutes.
    QElapsedTimer waited;
    waited.start();
    bool solved = false;
    // A start is refused while the cancelled solve is still winding down, so it is tried again
    // until the session is free, for at most 30 seconds. The wait between tries also lets pending
    // events be handled.
    while (!solved && waited.elapsed() < 30000) {
      solved = fixtures::solve(c, fixtures::riverSpot());
      if (!solved) QTest::qWait(100);
    }
    QVERIFY(solved);
  }
};

// The generated main creates a core application without a window system, so the tests run on a
// machine with no display. The moc output has to be included after the class, because a class with
// Q_OBJECT defined in a source file has its meta-object code compiled along with it.
QTEST_GUILESS_MAIN(ProjectFileTest)
#include "project_file_test.moc"
