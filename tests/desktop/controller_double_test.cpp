// Keeps the interface tests' controller double honest: it must carry the real controller's
// members and answer in the real controller's shapes (the keys of every map, the element shape
// of every list) after a real small solve, and play a solve's signals in the real order.
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QtTest>
#include <functional>

#include "desktop/app_controller.hpp"
#include "tests/desktop/controller_fixtures.hpp"
#include "tests/desktop/settings_sandbox.hpp"

namespace {

// Accepts two rank characters and an optional s or o, so "KK", "AKs" and "65s" match while "pot"
// and "AKsx" don't. The pattern is compiled once, on the first call.
bool isHandLabel(const QString& key) {
  static const QRegularExpression label(QStringLiteral("^[AKQJT2-9]{2}[so]?$"));
  return label.match(key).hasMatch();
}

// A value's shape: maps by their keys (hand-label keys fold into one "<hand>"), lists by their
// first element, everything else by its kind; numbers of every width are one kind.
QString shape(const QVariant& v) {
  // A value from a QML function can arrive wrapped in a QJSValue. Without the unwrapping it would
  // miss the map and list cases below and be written by its type name.
  const QVariant value = v.canConvert<QJSValue>() ? v.value<QJSValue>().toVariant() : v;
  switch (value.typeId()) {
    case QMetaType::QVariantMap: {
      // QMap keeps the fields sorted by name, so two maps with the same fields give the same text.
      QMap<QString, QString> fields;
      const QVariantMap map = value.toMap();
      for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        // All hand keys write to the one "<hand>" field and the last shape stays: {"AKs": 0.5,
        // "KK": 1.0} becomes {<hand>:number}. Which hands are present therefore makes no
        // difference.
        fields.insert(isHandLabel(it.key()) ? QStringLiteral("<hand>") : it.key(), shape(it.value()));
      }
      QStringList parts;
      for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) parts << it.key() + u':' + it.value();
      return u'{' + parts.join(u',') + u'}';
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
      const QVariantList list = value.toList();
      // Only the first element is looked at, so a mixed list is judged by its head. An empty list
      // gives "[]", which equals nothing but another empty list; the tests need filled lists on
      // both sides to compare elements.
      return list.isEmpty() ? QStringLiteral("[]") : u'[' + shape(list.first()) + u']';
    }
    case QMetaType::Bool:
      return QStringLiteral("bool");
    case QMetaType::QString:
      return QStringLiteral("string");
    // An invalid variant and a null pointer value count as the same answer.
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
      return QStringLiteral("null");
    default:
      // Booleans and strings can convert to double too, so their cases have to stand before this
      // test. What can't convert is written by its type name.
      return value.canConvert<double>() ? QStringLiteral("number") : QString::fromLatin1(value.typeName());
  }
}

// One question put to both sides: `args` go to the double through its meta-object, while `real`
// calls the controller directly. The inputs are written out twice and must be kept equal by hand.
struct Query {
  const char* name;
  QVariantList args;
  std::function<QVariant(AppController&)> real;
};

// Calls a function of the QML object by name. Untyped QML parameters and results are QVariants, so
// each argument is passed as one whatever it holds. At most four arguments are passed; a query
// with more needs a larger array here.
QVariant callDouble(QObject* fake, const char* name, const QVariantList& args) {
  QVariant result;
  QGenericArgument a[4];
  // The argument holds only a pointer to the element, so `args` has to outlive the call, and slots
  // left empty end the argument list.
  for (int i = 0; i < args.size() && i < 4; ++i) a[i] = Q_ARG(QVariant, args[i]);
  const bool ok = QMetaObject::invokeMethod(fake, name, Q_RETURN_ARG(QVariant, result), a[0], a[1], a[2], a[3]);
  // A failed call gives a text instead of an invalid variant, which shape() would write as "null".
  return ok ? result : QVariant(QStringLiteral("<no such method>"));
}

// Records, in order, the signals a page relies on; a status change is written with the text's
// phase ("Iter" for any iteration line) and consecutive repeats fold into one line.
class SignalTrace : public QObject {
  Q_OBJECT

 public:
  // Connects through meta-methods looked up by name, so the same trace works on the C++ controller
  // and on the QML object. Create it before the solve starts, or the first signals are lost.
  explicit SignalTrace(QObject* source) : source_(source) {
    // The slot is found by its text signature; renaming hit() or giving it a parameter breaks the
    // lookup without a compile error.
    const int slot = metaObject()->indexOfSlot("hit()");
    for (const char* name : {"runningChanged()", "statusTextChanged()", "resultsChanged()", "solveStatsChanged()"}) {
      const int index = source->metaObject()->indexOfSignal(name);
      // A signal the source lacks is skipped here and shows up later as lines absent from the
      // trace.
      if (index >= 0) QObject::connect(source, source->metaObject()->method(index), this, metaObject()->method(slot));
    }
  }
  QStringList lines;

 public slots:
  void hit() {
    // One slot serves four signals, so the sender's signal index tells which one fired. It is only
    // valid while the slot is being called by a signal.
    const QByteArray signal = source_->metaObject()->method(senderSignalIndex()).name();
    QString line = QString::fromLatin1(signal);
    if (signal == "statusTextChanged") {
      const QString t = source_->property("statusText").toString();
      // Iteration texts lose their numbers, so a run of them becomes equal lines that fold below.
      // How many progress updates a solve sends then doesn't affect the comparison.
      line += u' ' + (t.startsWith(QLatin1String("Iter ")) ? QStringLiteral("Iter") : t);
    } else if (signal == "runningChanged") {
      line += source_->property("running").toBool() ? QStringLiteral(" true") : QStringLiteral(" false");
    }
    if (lines.isEmpty() || lines.last() != line) lines << line;
  }

 private:
  QObject* source_;
};

}  // namespace

// One real controller and one double are solved in initTestCase and shared. Tests run in the order
// declared and leave state behind, such as node locks, so a test that needs a clean start clears
// it first or makes its own controller.
class ControllerDoubleTest : public QObject {
  Q_OBJECT
  QTemporaryDir settings_dir_;
  QTemporaryDir files_;
  QQmlEngine engine_;
  AppController* real_ = nullptr;
  QObject* fake_ = nullptr;

  // Loads the double from the source tree by a path fixed at compile time. On a load error it
  // prints the reason and returns null, which makes initTestCase fail and stops the remaining
  // tests.
  QObject* makeDouble() {
    QQmlComponent component(&engine_, QUrl::fromLocalFile(QStringLiteral(VARNHOLT_SOURCE_DIR
                                                                         "/tests/qml/support/FakeController.qml")));
    QObject* object = component.create();
    if (!object) qWarning().noquote() << component.errorString();
    return object;
  }

 private slots:
  void initTestCase() {
    // Comes before the first controller is constructed, so that controller already starts with the
    // isolated settings.
    fixtures::isolateSettings("ControllerDoubleTest", settings_dir_.path());
    real_ = new AppController(this);
    fake_ = makeDouble();
    QVERIFY(fake_);
    QVERIFY(fixtures::solve(*real_, fixtures::riverSpot()));
    // The double gets the same spot as the controller, then playSolve runs it, so both sides hold
    // results when the tests begin.
    QVERIFY(QMetaObject::invokeMethod(fake_, "startSolveWithConfig", Q_ARG(QVariant, fixtures::riverSpot())));
    QVERIFY(QMetaObject::invokeMethod(fake_, "playSolve", Q_ARG(QVariant, 200)));
  }

  void carriesEveryMember() {
    const QMetaObject* meta = &AppController::staticMetaObject;
    // Starting at the offset leaves out properties inherited from QObject.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
      const QMetaProperty p = meta->property(i);
      const int index = fake_->metaObject()->indexOfProperty(p.name());
      QVERIFY2(index >= 0, p.name());
      if (p.hasNotifySignal()) {
        const QByteArray notify = p.notifySignal().name();
        // The notify signal must have the same name and no parameters. QML names a property's own
        // signal after the property, so a differently named one has to be declared in the double.
        QVERIFY2(fake_->metaObject()->indexOfSignal(notify + "()") >= 0, notify.constData());
      }
    }
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
      const QMetaMethod m = meta->method(i);
      if (m.access() != QMetaMethod::Public) continue;
      // Signals and invokable methods are required of the double; slots of the controller are not.
      if (m.methodType() != QMetaMethod::Signal && m.methodType() != QMetaMethod::Method) continue;
      bool found = false;
      for (int j = 0; j < fake_->metaObject()->methodCount() && !found; ++j) {
        const QMetaMethod f = fake_->metaObject()->method(j);
        // Functions of a QML document register as slots.
        const bool sameKind = m.methodType() == QMetaMethod::Signal ? f.methodType() == QMetaMethod::Signal
                                                                    : f.methodType() != QMetaMethod::Signal;
        // Parameter types are left out because untyped QML parameters are QVariants, so full
        // signatures wouldn't match the C++ ones. Name, parameter count and kind decide.
        found = f.name() == m.name() && f.parameterCount() == m.parameterCount() && sameKind;
      }
      QVERIFY2(found, m.methodSignature().constData());
    }
  }

  void answersInTheRealShapes() {
    const QString board = QStringLiteral("Ks9h4c7d2s");
    const QString projectPath = files_.filePath(QStringLiteral("spot.varnholtproj"));
    const QString textPath = files_.filePath(QStringLiteral("range.txt"));
    // A lock and a played hand are put into both sides first, since an empty list would hide the
    // shape of its elements.
    real_->setNodeLock(0, QStringLiteral("KK"), 0, 1.0);
    real_->recordPlayVsSolutionHandDetailed(true, 1.5, 2.0, 3.5);
    callDouble(fake_, "setNodeLock", {0, "KK", 0, 1.0});
    fake_->setProperty("projectHasResults", true);  // the real project file was saved with results
    callDouble(fake_, "recordPlayVsSolutionHandDetailed", {true, 1.5, 2.0, 3.5});
    QVERIFY(real_->saveProject(QUrl::fromLocalFile(projectPath), QVariantMap{{"boardText", board}}));
    // The double finds file contents in this map by URL text. The project path is in it and the
    // missing path isn't, so both readTextFile answers are covered.
    fake_->setProperty("textFiles", QVariantMap{{QUrl::fromLocalFile(projectPath).toString(), "{}"}});
    const QString missingPath = files_.filePath(QStringLiteral("missing.txt"));
    // Distributions answer "pending" first and the finished result after their signal.
    QSignalSpy ready(real_, &AppController::handDistributions169Ready);
    (void)real_->nodeHandDistributions169(0);
    QVERIFY(ready.wait(60000));
    QSignalSpy fakeReady(fake_, SIGNAL(handDistributions169Ready(int)));
    QCOMPARE(callDouble(fake_, "nodeHandDistributions169", {0}).toMap().value("pending").toBool(), true);
    QVERIFY(fakeReady.wait(10000));

    // Order matters: the node queries come before loadProject, which acts on the same shared
    // controller.
    const QList<Query> queries = {
        {"nodeMeta", {0}, [](AppController& c) { return QVariant(c.nodeMeta(0)); }},
        {"nodeActions", {0}, [](AppController& c) { return QVariant(c.nodeActions(0)); }},
        {"nodeActionStats", {0}, [](AppController& c) { return QVariant(c.nodeActionStats(0)); }},
        {"nodeHandStrategy", {0}, [](AppController& c) { return QVariant(c.nodeHandStrategy(0)); }},
        {"nodeHandStrategyReach169", {0, ""}, [](AppController& c) { return QVariant(c.nodeHandStrategyReach169(0, {})); }},
        {"nodeHandCombos", {0}, [](AppController& c) { return QVariant(c.nodeHandCombos(0)); }},
        {"nodeSeatHandCombos", {0, "oop"}, [](AppController& c) { return QVariant(c.nodeSeatHandCombos(0, "oop")); }},
        {"nodeHandBuckets", {0}, [](AppController& c) { return QVariant(c.nodeHandBuckets(0)); }},
        {"nodeHandDistributions169", {0}, [](AppController& c) { return QVariant(c.nodeHandDistributions169(0)); }},
        {"nodePocketActionEvs", {0, "oop", "Kc", "Kd"},
         [](AppController& c) { return QVariant(c.nodePocketActionEvs(0, "oop", "Kc", "Kd")); }},
        {"nodeEv", {0, "oop"}, [](AppController& c) { return QVariant(c.nodeEv(0, "oop")); }},
        {"nodeLocks", {0}, [](AppController& c) { return QVariant(c.nodeLocks(0)); }},
        {"treeNodeCount", {}, [](AppController& c) { return QVariant(c.treeNodeCount()); }},
        {"showdownWinner", {board, "KcKd", "QcQd"},
         [board](AppController& c) { return QVariant(c.showdownWinner(board, "KcKd", "QcQd")); }},
        {"loadProject", {QUrl::fromLocalFile(projectPath)},
         [projectPath](AppController& c) { return QVariant(c.loadProject(QUrl::fromLocalFile(projectPath))); }},
        {"readTextFile", {QUrl::fromLocalFile(projectPath)},
         [projectPath](AppController& c) { return QVariant(c.readTextFile(QUrl::fromLocalFile(projectPath))); }},
        {"readTextFile", {QUrl::fromLocalFile(missingPath)},
         [missingPath](AppController& c) { return QVariant(c.readTextFile(QUrl::fromLocalFile(missingPath))); }},
        {"saveTextFile", {QUrl::fromLocalFile(textPath), "AA"},
         [textPath](AppController& c) { return QVariant(c.saveTextFile(QUrl::fromLocalFile(textPath), "AA")); }},
        {"checkSizingText", {"abc", false}, [](AppController& c) { return QVariant(c.checkSizingText("abc", false)); }},
        {"readTextResource", {"qrc:/nothing.txt"}, [](AppController& c) { return QVariant(c.readTextResource("qrc:/nothing.txt")); }},
        {"playVsSolutionStats", {}, [](AppController& c) { return QVariant(c.playVsSolutionStats()); }},
        {"playVsSolutionEvHistory", {}, [](AppController& c) { return QVariant(c.playVsSolutionEvHistory()); }},
        {"solveActivityGridLastYear", {}, [](AppController& c) { return QVariant(c.solveActivityGridLastYear()); }},
        {"solveActivityGridLastSixMonths", {}, [](AppController& c) { return QVariant(c.solveActivityGridLastSixMonths()); }},
        {"solveHistoryDaily", {}, [](AppController& c) { return QVariant(c.solveHistoryDaily()); }},
        {"solvesToday", {}, [](AppController& c) { return QVariant(c.solvesToday()); }},
        {"firstSolveDateIso", {}, [](AppController& c) { return QVariant(c.firstSolveDateIso()); }},
    };
    const bool dump = qEnvironmentVariableIsSet("VARNHOLT_DUMP_ANSWERS");
    if (dump) {
      for (const Query& q : queries) {
        // Calls each real query twice, side effects included, before the comparison starts.
        qInfo().noquote() << q.name << shape(q.real(*real_))
                          << QJsonDocument::fromVariant(QVariantMap{{"v", q.real(*real_)}}).toJson(QJsonDocument::Compact).left(1500);
      }
    }
    for (const Query& q : queries) {
      const QVariant real = q.real(*real_);
      const QVariant fake = callDouble(fake_, q.name, q.args);
      // The query's name is part of both texts, so a mismatch names the call that differs.
      QCOMPARE(QString(QLatin1String(q.name) + u' ' + shape(fake)), QString(QLatin1String(q.name) + u' ' + shape(real)));
    }
    // Properties the result pages read after a solve.
    for (const char* name : {"rootActions", "resultsSummary", "resultIterations", "resultExploitability", "solvedConfig"}) {
      QCOMPARE(QString(QLatin1String(name) + u' ' + shape(fake_->property(name))),
               QString(QLatin1String(name) + u' ' + shape(real_->property(name))));
    }
  }

  // Why an estimate failed, as the interface reads it: a text it translates and the input's pieces.
  void answersAFailedEstimateInTheRealShape() {
    // A separate controller keeps the failed request away from the shared one.
    AppController c;
    QSignalSpy answered(&c, &AppController::solveRequiredMemoryChanged);
    QVariantMap unreadable = fixtures::riverSpot();
    unreadable.insert("oop_river_bet_sizes", "abc");
    c.requestSolveMemoryEstimate(unreadable);
    QVERIFY(answered.wait(20000));
    const QVariantMap reason{{"text", "Failed to parse integer from '%1'"}, {"args", QStringList{"a"}}};
    QVERIFY(QMetaObject::invokeMethod(fake_, "answerEstimate", Q_ARG(QVariant, 0), Q_ARG(QVariant, reason)));
    QCOMPARE(shape(fake_->property("solveRequiredMemoryProblem")), shape(c.property("solveRequiredMemoryProblem")));
    // The shapes are compared first; this then checks that the text and arguments handed to the
    // double above are exactly those the controller reports.
    QCOMPARE(fake_->property("solveRequiredMemoryProblem").toMap(), c.solveRequiredMemoryProblem());
  }

  // The shell counts lock edits as unsaved work by the revision: the double moves it on the same
  // edits as the controller, and a fresh start drops the locks in both.
  void movesTheLockRevisionAsTheRealOne() {
    // An earlier test left KK locked at node 0, so both sides are emptied first.
    real_->clearNodeLocks(0);
    callDouble(fake_, "clearNodeLocks", {0});
    // Repeats are deliberate: a new lock, the same lock again, changed probabilities, a clear with
    // a lock present and a clear with none.
    const QList<std::pair<const char*, QVariantList>> edits{
        {"setNodeLockProbs", {0, "KK", QVariantList{0, 1}}},
        {"setNodeLockProbs", {0, "KK", QVariantList{0, 1}}},
        {"setNodeLockProbs", {0, "KK", QVariantList{1, 0}}},
        {"clearNodeLocks", {0}},
        {"clearNodeLocks", {0}},
    };
    QStringList real;
    QStringList fake;
    for (const auto& [name, args] : edits) {
      const int realBefore = real_->nodeLocksRevision();
      const int fakeBefore = fake_->property("nodeLocksRevision").toInt();
      if (QByteArray(name) == "clearNodeLocks") {
        real_->clearNodeLocks(args[0].toInt());
      } else {
        real_->setNodeLockProbs(args[0].toInt(), args[1].toString(), args[2].toList());
      }
      callDouble(fake_, name, args);
      // Records whether the revision moved, as 1 or 0, for example "clearNodeLocks 1". The numbers
      // themselves aren't compared, because the two sides have different histories.
      real << QStringLiteral("%1 %2").arg(name).arg(real_->nodeLocksRevision() != realBefore);
      fake << QStringLiteral("%1 %2").arg(name).arg(fake_->property("nodeLocksRevision").toInt() != fakeBefore);
    }
    QCOMPARE(fake, real);

    AppController controller;
    QVERIFY(fixtures::solve(controller, fixtures::riverSpot()));
    controller.setNodeLockProbs(0, "KK", {0, 1});
    callDouble(fake_, "setNodeLockProbs", {0, "KK", QVariantList{0, 1}});
    // The second solve starts from a config, not through the re-solve with locks, so it is the
    // fresh start that should leave no lock.
    QVERIFY(fixtures::solve(controller, fixtures::riverSpot()));
    QVERIFY(QMetaObject::invokeMethod(fake_, "startSolveWithConfig", Q_ARG(QVariant, fixtures::riverSpot())));
    QVERIFY(QMetaObject::invokeMethod(fake_, "playSolve", Q_ARG(QVariant, 200)));
    QCOMPARE(callDouble(fake_, "nodeLocks", {0}).toList().size(), controller.nodeLocks(0).size());
  }

  void playsASolveInTheRealOrder() {
    AppController controller;
    SignalTrace real(&controller);
    QVERIFY(fixtures::solve(controller, fixtures::riverSpot()));

    SignalTrace fake(fake_);
    QVERIFY(QMetaObject::invokeMethod(fake_, "clearResults"));
    // The double still holds results from earlier tests while the controller is new. Clearing them
    // emits signals of its own, which are dropped here so the trace starts with the solve.
    fake.lines.clear();
    QVERIFY(QMetaObject::invokeMethod(fake_, "startSolveWithConfig", Q_ARG(QVariant, fixtures::riverSpot())));
    QVERIFY(QMetaObject::invokeMethod(fake_, "playSolve", Q_ARG(QVariant, 200)));
    // Guards against two nearly empty traces agreeing; on failure the recorded lines are printed.
    QVERIFY2(real.lines.size() >= 8, qPrintable(real.lines.join(u'\n')));
    QCOMPARE(fake.lines, real.lines);
  }
};

// The .moc include after this must stay, because both Q_OBJECT classes are defined in a source
// file.
QTEST_MAIN(ControllerDoubleTest)
#include "controller_double_test.moc"
