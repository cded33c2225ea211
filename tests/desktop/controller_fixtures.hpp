#pragma once
// Shared fixtures of the controller tests: small solvable spots, a hand-written project file
// (a tree without the engine), JSON and file helpers.

#include <QtTest>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

#include "desktop/app_controller.hpp"

namespace fixtures {

// A river spot small enough to solve in well under a second: OOP holds KK (a set) or 65s
// (air), IP holds QQ.
inline QVariantMap riverSpot() {
  QVariantMap m{{"variant", "holdem"},  {"board", "Ks9h4c7d2s"},   {"starting_street", "river"},
                {"starting_pot", 100},  {"effective_stack", 1000}, {"oop_range", "KK,65s"},
                {"ip_range", "QQ"},     {"max_iterations", 200},   {"target_exploitability", 0.0},
                {"thread_count", 1}};
  for (const char* seat : {"oop", "ip"}) {
    for (const char* street : {"flop", "turn", "river"}) {
      m.insert(QStringLiteral("%1_%2_bet_sizes").arg(seat, street), "100");
      m.insert(QStringLiteral("%1_%2_raise_sizes").arg(seat, street), "60");
    }
  }
  return m;
}

// A small turn spot: a real tree with river deals, solved in a moment.
inline QVariantMap turnSpot() {
  QVariantMap m = riverSpot();
  m.insert("board", "Ks9h4c7d");
  m.insert("starting_street", "turn");
  m.insert("effective_stack", 50);
  m.insert("oop_range", "KK,AKs,65s");
  m.insert("ip_range", "QQ,T8s");
  m.insert("max_iterations", 40);
  for (const char* seat : {"oop", "ip"}) {
    for (const char* street : {"flop", "turn", "river"}) m.insert(QStringLiteral("%1_%2_bet_sizes").arg(seat, street), "66");
  }
  return m;
}

// A cash river spot with rake: pot 20.5, 100.25 behind, 4.5 % capped at 3. OOP's hands are KK,
// 65s and AQo; IP's QQ. River bets are half the pot, and all-in is there too.
inline QVariantMap rakedRiverSpot() {
  QVariantMap m = riverSpot();
  m.insert("starting_pot", 20.5);
  m.insert("effective_stack", 100.25);
  m.insert("rake_percent", 4.5);
  m.insert("rake_cap", 3);
  m.insert("oop_range", "KK,65s,AQo");
  for (const char* seat : {"oop", "ip"}) {
    m.insert(QStringLiteral("%1_river_bet_sizes").arg(seat), "50");
    m.insert(QStringLiteral("%1_river_add_all_in").arg(seat), true);
  }
  return m;
}

// The turn spot as a tournament: 500 chips each behind the 100 pot, two places paid, one other
// player. Its raises put both all in, so the river is run out.
inline QVariantMap tournamentTurnSpot() {
  QVariantMap m = turnSpot();
  m.insert("utility_model", "icm");
  m.insert("oop_stack", 500);
  m.insert("ip_stack", 500);
  m.insert("effective_stack", 500);
  m.insert("icm_payouts", "100,50");
  m.insert("icm_other_stacks", "300");
  return m;
}

// A flop spot that runs long enough to be interrupted.
inline QVariantMap longFlopSpot() {
  QVariantMap m = riverSpot();
  m.insert("board", "Ks9h4c");
  m.insert("starting_street", "flop");
  m.insert("oop_range", "22+,A2s+,K9s+,ATo+");
  m.insert("ip_range", "22+,A2s+,K5s+,A8o+");
  m.insert("max_iterations", 100000);
  m.insert("thread_count", 2);
  return m;
}

// A flop spot with small ranges: iterations start at once and go on until cancelled.
inline QVariantMap endlessFlopSpot() {
  QVariantMap m = longFlopSpot();
  m.insert("oop_range", "AA,KK,AKs");
  m.insert("ip_range", "QQ,JJ,AQs");
  m.insert("thread_count", 1);
  return m;
}

// The benchmark's turn spot with narrower ranges on four threads: card tables, tree and pool
// all at work, and iterations that go on until cancelled.
inline QVariantMap turnSpotOnFourThreads() {
  QVariantMap m = riverSpot();
  m.insert("board", "Ks9h4c7d");
  m.insert("starting_street", "turn");
  m.insert("starting_pot", 20);
  m.insert("effective_stack", 100);
  m.insert("oop_range", "22+,A2s+,K9s+,Q9s+,J9s+,T9s,98s,ATo+,KJo+");
  m.insert("ip_range", "22+,A2s+,K5s+,Q8s+,J8s+,T8s+,A8o+,KTo+");
  for (const char* seat : {"oop", "ip"}) {
    for (const char* street : {"turn", "river"}) {
      m.insert(QStringLiteral("%1_%2_bet_sizes").arg(seat, street), "50");
      m.insert(QStringLiteral("%1_%2_add_all_in").arg(seat, street), true);
    }
  }
  m.insert("max_iterations", 100000);
  m.insert("thread_count", 4);
  return m;
}

// Starts a solve and waits for its end; true when it finished with "Done".
inline bool solve(AppController& c, const QVariantMap& cfg) {
  c.startSolveWithConfig(cfg);
  if (!c.running()) return false;
  (void)QTest::qWaitFor([&c] { return !c.running(); }, 60000);
  return !c.running() && c.statusText() == QLatin1String("Done");
}
// The same through the re-solve with node locks.
inline bool reSolve(AppController& c) {
  c.reSolveWithNodeLocks();
  if (!c.running()) return false;
  (void)QTest::qWaitFor([&c] { return !c.running(); }, 60000);
  return !c.running() && c.statusText() == QLatin1String("Done");
}

inline QVariantMap action(const char* name, const char* type, int child) {
  return QVariantMap{{"name", name}, {"actionType", type}, {"frequency", 0.5}, {"childIndex", child}};
}

inline QVariantMap meta(const char* type, const char* player) {
  return QVariantMap{{"nodeType", type}, {"chanceDeal", ""},   {"player", player},  {"pot", 100.0},
                     {"effectiveStack", 1000.0}, {"investedOop", 0.0}, {"investedIp", 0.0}};
}

// A project with a five-node tree and no caches: node 0 has three actions (OOP), node 1 one
// action, node 2 none (terminal), node 3 two actions (IP), node 4 none.
inline QVariantMap treeProject() {
  const QVariantList actions{
      QVariantList{action("Check", "check", 1), action("Bet 100%", "bet", 3), action("All-in", "allin", 4)},
      QVariantList{action("Check", "check", 2)},
      QVariantList{},
      QVariantList{action("Fold", "fold", 4), action("Call", "call", 4)},
      QVariantList{}};
  const QVariantList metas{meta("decision", "OOP"), meta("decision", "IP"), meta("terminal", ""),
                           meta("decision", "IP"), meta("terminal", "")};
  return QVariantMap{
      {"format", "pellion_project"},
      {"version", 1},
      {"project", QVariantMap{{"boardText", "Ks9h4c7d2s"}}},
      {"hasResults", true},
      {"results", QVariantMap{{"resultsSummary", "Board fixture"},
                              {"resultStartingPot", 100.0},
                              {"resultIterations", 5},
                              {"resultExploitability", 0.5},
                              {"resultEvOop", 12.5},
                              {"resultEvIp", -12.5},
                              {"rootActions", QVariantList{QVariantMap{{"name", "Check"}, {"actionType", "check"}, {"frequency", 1.0}}}},
                              {"treeNodeMeta", metas},
                              {"treeNodeActions", actions}}},
      {"nodeLocks", QVariantList{}},
      {"lastUiCfg", QVariantMap{}}};
}

inline QByteArray json(const QVariantMap& map) { return QJsonDocument::fromVariant(map).toJson(); }

inline void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes), bytes.size());
}

// Writes `project` to `path` and loads it; the load's answer.
inline QVariantMap load(AppController& c, const QString& path, const QVariantMap& project) {
  writeFile(path, json(project));
  return c.loadProject(QUrl::fromLocalFile(path));
}

inline QJsonObject readJson(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(f.readAll()).object();
}

inline bool isNumber(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float:
      return true;
    default:
      return false;
  }
}

// Deep equality of values that went through JSON: numbers compare by value (float, double and
// integers alike), a non-finite number equals JSON null, containers compare element-wise.
inline bool sameValue(const QVariant& a, const QVariant& b, QString* where = nullptr, const QString& path = {}) {
  const auto fail = [&](const QString& why) {
    if (where && where->isEmpty()) *where = path + ": " + why;
    return false;
  };
  const bool a_null = a.isNull() || (isNumber(a) && !std::isfinite(a.toDouble()));
  const bool b_null = b.isNull() || (isNumber(b) && !std::isfinite(b.toDouble()));
  if (a_null || b_null) return a_null == b_null ? true : fail("null against a value");
  if (isNumber(a) && isNumber(b)) {
    return a.toDouble() == b.toDouble() ? true : fail(QStringLiteral("%1 != %2").arg(a.toDouble()).arg(b.toDouble()));
  }
  if (a.typeId() == QMetaType::QVariantMap || b.typeId() == QMetaType::QVariantMap) {
    const QVariantMap x = a.toMap(), y = b.toMap();
    if (x.keys() != y.keys()) return fail("keys " + x.keys().join(',') + " vs " + y.keys().join(','));
    for (auto it = x.constBegin(); it != x.constEnd(); ++it) {
      if (!sameValue(it.value(), y.value(it.key()), where, path + "/" + it.key())) return false;
    }
    return true;
  }
  if (a.typeId() == QMetaType::QVariantList || b.typeId() == QMetaType::QVariantList) {
    const QVariantList x = a.toList(), y = b.toList();
    if (x.size() != y.size()) return fail(QStringLiteral("length %1 vs %2").arg(x.size()).arg(y.size()));
    for (qsizetype i = 0; i < x.size(); ++i) {
      if (!sameValue(x[i], y[i], where, path + "/" + QString::number(i))) return false;
    }
    return true;
  }
  return a.toString() == b.toString() ? true : fail(a.toString() + " != " + b.toString());
}

// Runs `work` on another thread. If it is still blocked after a few seconds on the FIFO at
// `fifo`, a writer opens and closes the FIFO to release it and the answer is empty.
template <class Work>
std::optional<QVariantMap> withoutHanging(const QString& fifo, Work work) {
  auto answer = std::async(std::launch::async, work);
  if (answer.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return answer.get();
  const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
  if (fd >= 0) ::close(fd);
  answer.wait();
  return std::nullopt;
}

// Lowers the file size limit of this process so that a save fails half-way through its write.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_handler_);
  }

 private:
  rlimit saved_{};
  void (*previous_handler_)(int) = nullptr;
};

// Locks of a node keyed by hand (their listing order is the hash map's).
inline QVariantMap locksByHand(const AppController& c, int node) {
  QVariantMap out;
  for (const QVariant& entry : c.nodeLocks(node)) out.insert(entry.toMap().value("hand").toString(), entry);
  return out;
}

}  // namespace fixtures

#define QVERIFY_SAME(a, b)                                    \
  do {                                                        \
    QString where_;                                           \
    QVERIFY2(fixtures::sameValue((a), (b), &where_), qPrintable(where_)); \
  } while (false)
