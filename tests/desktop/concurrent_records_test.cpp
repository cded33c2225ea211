// Practice hands and finished solves recorded by several windows at once: each window is a process
// of this program on one settings file, recording through the real controller as fast as it can.
// One of them may be held inside a write, just before the new file takes the old one's place, as a
// window stopped there by the scheduler, a slow disk or a debugger is: every record another window
// makes meanwhile is kept, or told as not stored; a clear is never undone.
#include <QtTest>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <unistd.h>

#include "desktop/app_controller.hpp"
#include "desktop/settings_store.hpp"
#include "desktop/solve_activity.hpp"
#include "tests/desktop/settings_sandbox.hpp"

namespace {

const char kStoreVariable[] = "VARNHOLT_RECORDS_STORE";
const char kApplication[] = "concurrent_records_test";
const QDate kDay{2026, 12, 9};

// The rename that puts a write's new file in the settings file's place is held here once, in a
// window told to (`--hold N,MS`: its Nth such rename, for MS milliseconds), which says "held" on
// its output as it stops. Every other rename, and every rename of the test itself, goes straight on.
struct Hold {
  QByteArray file;
  int at = 0;
  int ms = 0;
  int seen = 0;
};

Hold& hold() {
  static Hold h;
  return h;
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
  Hold& h = hold();
  if (h.at > 0 && h.file == to && ++h.seen == h.at) {
    std::cout << "held" << std::endl;
    QThread::msleep(h.ms);
  }
  return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace {

// A window: `records N` records N practice hands with their EVs and N finished solves, a hand and
// a solve in turn; `clear` clears the practice statistics. It answers "written H S": the hands
// and solves the store took (a clear counts as one hand).
int window(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  fixtures::isolateSettings(kApplication, qEnvironmentVariable(kStoreVariable));
  const QStringList args = app.arguments();
  const int held = args.indexOf(QStringLiteral("--hold"));
  if (held > 0) {
    hold().file = QFile::encodeName(QSettings().fileName());
    hold().at = args.value(held + 1).section(QLatin1Char(','), 0, 0).toInt();
    hold().ms = args.value(held + 1).section(QLatin1Char(','), 1, 1).toInt();
  }
  AppController controller;
  controller.setTodayProvider([] { return kDay; });
  int hands = 0;
  int solves = 0;
  if (args.contains(QStringLiteral("clear"))) {
    controller.clearPlayVsSolutionStats();
    hands += controller.practiceNotCleared() ? 0 : 1;
  }
  const int records = args.indexOf(QStringLiteral("records"));
  for (int i = 0; records > 0 && i < args.value(records + 1).toInt(); ++i) {
    controller.recordPlayVsSolutionHandDetailed(i % 4 == 0, 0.25 * (i % 4), 1.0 + i, 1.25 + i);
    hands += controller.practiceNotRecorded() ? 0 : 1;
    solves += varnholt::recordSolveActivity(kDay, 1000, 12.0, 250) == varnholt::SettingsWrite::Written ? 1 : 0;
  }
  std::cout << "written " << hands << ' ' << solves << std::endl;
  return 0;
}

struct Figures {
  int hands = 0;
  int day_hands = 0;
  int history = 0;
  int solves = 0;
};

// What the file holds, read afresh.
Figures stored() {
  const QSettings store(QSettings().fileName(), QSettings::IniFormat);
  Figures f;
  f.hands = store.value(QStringLiteral("playVsSolution/total/hands")).toInt();
  f.day_hands = store.value(QStringLiteral("playVsSolution/2026-12-09/hands")).toInt();
  f.history = QJsonDocument::fromJson(store.value(QStringLiteral("playVsSolution/historyEv")).toString().toUtf8())
                  .array()
                  .size();
  f.solves = store.value(QStringLiteral("solveActivity/2026-12-09/solves")).toInt();
  return f;
}

}  // namespace

class ConcurrentRecordsTest : public QObject {
  Q_OBJECT
  QTemporaryDir store_;

  void start(QProcess& process, const QStringList& plan) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kStoreVariable), store_.path());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--window")} + plan);
    QVERIFY(process.waitForStarted());
  }

  // The window's next line of output.
  static QString line(QProcess& process) {
    while (!process.canReadLine()) {
      if (!process.waitForReadyRead(60000)) return QStringLiteral("no answer");
    }
    return QString::fromUtf8(process.readLine()).trimmed();
  }

  // What a window had stored when it ended: {hands, solves}.
  static QList<int> written(QProcess& process) {
    const QString answer = line(process);
    process.waitForFinished(60000);
    if (!answer.startsWith(QLatin1String("written "))) return {-1, -1};
    return {answer.section(QLatin1Char(' '), 1, 1).toInt(), answer.section(QLatin1Char(' '), 2, 2).toInt()};
  }

  // The store as a window that has practised and solved for a while leaves it: 23 hands, each
  // with its history entry, and 10 solves on the day.
  void seed() {
    QSettings().clear();
    QSettings().sync();
    AppController controller;
    controller.setTodayProvider([] { return kDay; });
    for (int i = 0; i < 23; ++i) controller.recordPlayVsSolutionHandDetailed(false, 0.0, 2.0, 2.0);
    for (int i = 0; i < 10; ++i) varnholt::recordSolveActivity(kDay, 1000, 12.0, 250);
    const Figures f = stored();
    QCOMPARE(QList<int>({f.hands, f.day_hands, f.history, f.solves}), QList<int>({23, 23, 23, 10}));
  }

 private slots:
  void initTestCase() {
    QVERIFY(store_.isValid());
    fixtures::isolateSettings(kApplication, store_.path());
  }

  // Every record a window's store took is in the file: the hands in the total, the day and the
  // history, the solves on the day.
  void everyRecordIsKept_data() {
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("each");
    QTest::addColumn<bool>("held");
    // The others start once the first is held inside its third write, and wait for it well
    // within their wait for the lock.
    QTest::newRow("two windows, one held inside a write") << 2 << 40 << true;
    QTest::newRow("four windows at once") << 4 << 25 << false;
  }

  void everyRecordIsKept() {
    QFETCH(int, windows);
    QFETCH(int, each);
    QFETCH(bool, held);
    seed();
    std::vector<std::unique_ptr<QProcess>> running;
    const QStringList plan{QStringLiteral("records"), QString::number(each)};
    for (int w = 0; w < windows; ++w) {
      running.push_back(std::make_unique<QProcess>());
      start(*running.back(), held && w == 0 ? plan + QStringList{QStringLiteral("--hold"), QStringLiteral("3,1000")} : plan);
      if (held && w == 0) QCOMPARE(line(*running.back()), QStringLiteral("held"));
    }
    int hands = 0;
    int solves = 0;
    for (const auto& process : running) {
      const QList<int> stored_by = written(*process);
      QVERIFY2(stored_by.value(0) >= 0, "a window gave no answer");
      hands += stored_by.value(0);
      solves += stored_by.value(1);
    }
    qInfo() << "hands stored" << hands << "of" << windows * each << "- solves stored" << solves << "of" << windows * each;
    const Figures f = stored();
    QCOMPARE(f.hands, 23 + hands);
    QCOMPARE(f.day_hands, 23 + hands);
    QCOMPARE(f.history, 23 + hands);
    QCOMPARE(f.solves, 10 + solves);
  }

  // One window clears the statistics and is held inside that write; another records meanwhile.
  // Its records wait for the clear and count on from nothing: none brings back what was cleared.
  void clearIsNeverUndone() {
    seed();
    QProcess clearing;
    start(clearing, {QStringLiteral("clear"), QStringLiteral("--hold"), QStringLiteral("1,1000")});
    QCOMPARE(line(clearing), QStringLiteral("held"));
    QProcess recording;
    start(recording, {QStringLiteral("records"), QStringLiteral("10")});
    QCOMPARE(written(clearing), (QList<int>{1, 0}));
    const int hands = written(recording).value(0);
    QVERIFY(hands >= 0);
    const Figures f = stored();
    QCOMPARE(f.hands, hands);
    QCOMPARE(f.day_hands, hands);
    QCOMPARE(f.history, hands);
  }
};

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (qstrcmp(argv[i], "--window") == 0) return window(argc, argv);
  }
  QCoreApplication app(argc, argv);
  ConcurrentRecordsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "concurrent_records_test.moc"
