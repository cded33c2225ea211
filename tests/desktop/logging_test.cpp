// The log switch, the line format and the file log's life.
#include <QtTest>

#include <thread>

#include "desktop/logging.hpp"

using namespace varnholt;

// Covers the flag reader and the line formatter as plain functions, then a FileLog in use:
// messages sent through Qt's logging calls from two threads, with the files read back once the log
// is gone.
class LoggingTest : public QObject {
  Q_OBJECT

 private slots:
  void envSwitch_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("enabled");
    // Just "1", "true", "on" and "yes" switch the flag on, in any case and with blanks around
    // them; other numbers and shortened words leave it off.
    QTest::newRow("TRUE with blanks") << QByteArray("  TRUE ") << true;
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("on") << QByteArray("On") << true;
    QTest::newRow("yes") << QByteArray("yes") << true;
    QTest::newRow("2") << QByteArray("2") << false;
    QTest::newRow("enable") << QByteArray("enable") << false;
    QTest::newRow("y") << QByteArray("y") << false;
    QTest::newRow("empty") << QByteArray("") << false;
  }
  void envSwitch() {
    QFETCH(QByteArray, value);
    QFETCH(bool, enabled);
    qputenv("VARNHOLT_TEST_FLAG", value);
    QCOMPARE(envFlagEnabled("VARNHOLT_TEST_FLAG"), enabled);
    qunsetenv("VARNHOLT_TEST_FLAG");
    // An unset variable reads as off, like an empty one.
    QVERIFY(!envFlagEnabled("VARNHOLT_TEST_FLAG"));
  }

  void lineFormat() {
    // The time is passed in as text, so the whole line can be compared exactly, newline included.
    QCOMPARE(formatLogLine(QtWarningMsg, "text", "2025-03-01T14:05:09.123"),
             QStringLiteral("2025-03-01T14:05:09.123 [WARN] text\n"));
    QCOMPARE(formatLogLine(QtInfoMsg, "x", "t"), QStringLiteral("t [INFO] x\n"));
    QCOMPARE(formatLogLine(QtDebugMsg, "x", "t"), QStringLiteral("t [DEBUG] x\n"));
    QCOMPARE(formatLogLine(QtCriticalMsg, "x", "t"), QStringLiteral("t [ERROR] x\n"));
  }

  void bothFilesReceiveWholeLinesFromEveryThread() {
    QTemporaryDir dir;
    const QString a = dir.filePath("a/varnholt.log");  // folder missing: cannot open
    const QString b = dir.filePath("varnholt.log");
    const QString c = dir.filePath("second.log");
    {
      // The inner scope ends the log before the files are read.
      FileLog log({a, b, c});
      QVERIFY(log.active());
      // The path that cannot be opened is left out, and the other two keep the log active.
      QCOMPARE(log.files().size(), std::size_t{2});
      std::thread worker([] {
        for (int i = 0; i < 200; ++i) qWarning("worker line %d", i);
      });
      for (int i = 0; i < 200; ++i) qInfo("gui line %d", i);
      worker.join();
    }
    qInfo("after the log closed");  // must not reach the files
    QFile fb(b), fc(c);
    QVERIFY(fb.open(QIODevice::ReadOnly) && fc.open(QIODevice::ReadOnly));
    const QByteArray content = fb.readAll();
    // Equal bytes mean both files got the lines in the same order, however the threads
    // interleaved.
    QCOMPARE(content, fc.readAll());
    const QList<QByteArray> lines = content.split('\n');
    QCOMPARE(lines.size(), 401);  // 400 lines and the empty piece after the last newline
    // Anchored at both ends, so a line mixed from two threads' pieces does not match.
    const QRegularExpression shape(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3} \[(INFO|WARN)\] (gui|worker) line \d+$)");
    for (int i = 0; i < 400; ++i) QVERIFY2(shape.match(QString::fromUtf8(lines[i])).hasMatch(), lines[i].constData());
  }
};

QTEST_GUILESS_MAIN(LoggingTest)
#include "logging_test.moc"
