// The application's main road in its real window with the real controller, driven only with the
// mouse on real buttons and keys typed into the focused control: set a spot up, save it through
// the file dialog as a bare name, a relative path and an absolute path, reopen each file through
// the open dialog, open a project whose parts contradict each other in German, and close the
// window with unsaved work. Any warning the interface prints on the way (a binding loop, a polish
// loop) fails the run.
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include "desktop/app_controller.hpp"
#include "desktop/language_manager.hpp"
#include "tests/desktop/controller_fixtures.hpp"
#include "tests/desktop/settings_sandbox.hpp"

Q_IMPORT_QML_PLUGIN(VarnholtPlugin)

namespace {

QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg || type == QtCriticalMsg) g_warnings.append(message);
  if (g_previous) g_previous(type, context, message);
}

QJsonObject projectOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object().value("project").toObject();
}

}  // namespace

class MainRoadTest : public QObject {
  Q_OBJECT
  QTemporaryDir home_;
  QTemporaryDir elsewhere_;
  std::unique_ptr<AppController> controller_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  std::unique_ptr<LanguageManager> languages_;
  QQuickWindow* window_ = nullptr;

  // Items, popups included, by objectName; the visible one where several share the name.
  QObject* find(const QString& name) const {
    const QList<QObject*> all = window_->findChildren<QObject*>(name);
    for (QObject* o : all) {
      auto* item = qobject_cast<QQuickItem*>(o);
      if (item && item->isVisible()) return o;
    }
    return all.isEmpty() ? nullptr : all.first();
  }
  QQuickItem* item(const QString& name) const { return qobject_cast<QQuickItem*>(find(name)); }
  QObject* shell() const { return find(QStringLiteral("shell")); }

  void click(const QString& name) {
    QQuickItem* target = item(name);
    QVERIFY2(target, qPrintable(name));
    QTRY_VERIFY2(target->isVisible() && target->isEnabled(), qPrintable(name));
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre.toPoint());
  }

  // Opens a file dialog with its button; the cursor must be in the name field.
  void openDialog(const QString& button) {
    click(button);
    QTRY_VERIFY(nameFieldHasFocus());
  }

  bool nameFieldHasFocus() const {
    QQuickItem* field = item(QStringLiteral("nameField"));
    return field && field->hasActiveFocus();
  }

  void typeAndEnter(const QString& text) {
    for (const QChar c : text) QTest::keyClick(window_, c.toLatin1());
    QTest::keyClick(window_, Qt::Key_Return);
  }

  void goHome() { QTest::keyClick(window_, Qt::Key_1, Qt::ControlModifier); }

  bool popupShown(const QString& name) const {
    QObject* popup = find(name);
    return popup && popup->property("opened").toBool();
  }

  // With VARNHOLT_ROAD_SHOTS set to a folder, each named state is grabbed there to be looked at.
  void shot(const QString& name) const {
    const QString folder = qEnvironmentVariable("VARNHOLT_ROAD_SHOTS");
    if (folder.isEmpty()) return;
    QTest::qWait(300);
    window_->grabWindow().save(QDir(folder).filePath(name + QStringLiteral(".png")));
  }

  QString statusChipText() const { return find(QStringLiteral("statusLabel"))->property("text").toString(); }

  // The shown entry of the file dialog's list that names `name` (a delegate is a child item of
  // the list, not a child object).
  static QQuickItem* shownText(QQuickItem* under, const QString& name) {
    for (QQuickItem* child : under->childItems()) {
      if (!child->isVisible()) continue;
      if (child->property("text").toString() == name) return child;
      if (QQuickItem* found = shownText(child, name)) return found;
    }
    return nullptr;
  }
  QQuickItem* listEntry(const QString& name) const {
    QQuickItem* list = item(QStringLiteral("fileList"));
    return list ? shownText(list, name) : nullptr;
  }

  // Double clicks on the entries of the dialog's list in turn, each as soon as the list shows it:
  // folders, then a file; `shotName` grabs the list before the last one.
  void doubleClickThrough(const QStringList& names, const QString& shotName) {
    for (const QString& name : names) {
      QTRY_VERIFY2(listEntry(name), qPrintable(QStringLiteral("the list shows ") + name));
      if (name == names.last()) shot(shotName);
      QQuickItem* entry = listEntry(name);
      const QPointF centre = entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2));
      QTest::mouseDClick(window_, Qt::LeftButton, {}, centre.toPoint());
    }
  }

  // Opens `file` through Home's Open and the file dialog with the interface in `language`, waits
  // for the "Open failed" box, grabs it as `shotName`, and closes it; `reason` is what it said.
  void refuseThroughOpen(const QString& language, const QString& file, const QString& shotName, QString& reason) {
    languages_->setLanguage(language);
    fromHome(QStringLiteral("heroOpen"));
    typeAndEnter(file);
    QTRY_VERIFY(popupShown(QStringLiteral("projectErrorDialog")));
    shot(shotName);
    reason = find(QStringLiteral("homePage"))->property("projectErrorDetail").toString();
    click(QStringLiteral("messageOk"));
    QTRY_VERIFY(!popupShown(QStringLiteral("projectErrorDialog")));
    // The page says why in the log as well; that line is the one warning this road expects.
    g_warnings.removeIf([](const QString& w) { return w.contains(QStringLiteral("Load failed:")); });
  }

  // Home's action, or, where the current work is not saved, the prompt's Discard first.
  void fromHome(const QString& button) {
    goHome();
    QTRY_COMPARE(shell()->property("navIndex").toInt(), 0);
    click(button);
    QTRY_VERIFY(popupShown(QStringLiteral("unsavedWorkDialog")) || nameFieldHasFocus());
    if (popupShown(QStringLiteral("unsavedWorkDialog"))) click(QStringLiteral("unsavedDiscard"));
    QTRY_VERIFY(nameFieldHasFocus());
  }

 private slots:
  void initTestCase() {
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    fixtures::isolateSettings("MainRoadTest", home_.filePath("settings"));
    qputenv("HOME", home_.path().toUtf8());
    QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("projects/sub")));
    g_previous = qInstallMessageHandler(collectWarnings);

    controller_ = std::make_unique<AppController>();
    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->rootContext()->setContextProperty(QStringLiteral("appController"), controller_.get());
    languages_ = std::make_unique<LanguageManager>(engine_.get());
    engine_->rootContext()->setContextProperty(QStringLiteral("languageManager"), languages_.get());
    engine_->rootContext()->setContextProperty(QStringLiteral("updates"), nullptr);
    engine_->addImportPath(QStringLiteral("qrc:/"));
    engine_->load(QUrl(QStringLiteral("qrc:/Varnholt/Main.qml")));
    QVERIFY(!engine_->rootObjects().isEmpty());
    window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
    QVERIFY(window_);
    window_->requestActivate();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    // VARNHOLT_ROAD_LIGHT=1: the light palette, for looking at the shots.
    if (qEnvironmentVariableIsSet("VARNHOLT_ROAD_LIGHT"))
      shell()->property("theme").value<QObject*>()->setProperty("dark", false);
  }

  void cleanupTestCase() {
    engine_.reset();
    languages_.reset();
    controller_.reset();
    qInstallMessageHandler(g_previous);
  }

  void savesThroughTheDialogAndOpensEachFileAgain() {
    click(QStringLiteral("quickSolve"));
    QTRY_COMPARE(shell()->property("navIndex").toInt(), 1);
    goHome();
    QTRY_COMPARE(shell()->property("navIndex").toInt(), 0);

    const QString folder = home_.filePath(QStringLiteral("projects"));
    const QString absolute = elsewhere_.filePath(QStringLiteral("abs"));
    struct Road {
      QString typed;
      QString file;
    };
    // The dialog opens in the home folder; the first save moves it to projects/, where the
    // others then land.
    const QList<Road> roads{{QStringLiteral("projects/bare"), folder + QStringLiteral("/bare.varnholtproj")},
                            {QStringLiteral("sub/rel"), folder + QStringLiteral("/sub/rel.varnholtproj")},
                            {absolute, absolute + QStringLiteral(".varnholtproj")}};
    QStringList states;
    int edit = 0;
    for (const Road& road : roads) {
      // A different spot in each file, set through the shell's state as the set-up page does.
      shell()->setProperty("startingPot", 10 + 5 * ++edit);
      QVERIFY(shell()->property("hasUnsavedWork").toBool());
      openDialog(QStringLiteral("heroSave"));
      if (edit == 1) shot(QStringLiteral("save_dialog"));
      typeAndEnter(road.typed);
      QTRY_VERIFY2(QFileInfo::exists(road.file), qPrintable(road.file));
      QTRY_COMPARE(statusChipText(), QStringLiteral("Saved %1").arg(QFileInfo(road.file).fileName()));
      if (edit == 1) shot(QStringLiteral("saved_notice"));
      QVERIFY(!shell()->property("hasUnsavedWork").toBool());
      QCOMPARE(projectOf(road.file).value("startingPot").toDouble(), 10.0 + 5 * edit);
    }

    // Opening each file brings its own spot back.
    for (int i = 0; i < roads.size(); ++i) {
      shell()->setProperty("startingPot", 999);
      shell()->setProperty("hasProject", true);
      // The changed pot is unsaved work: the prompt comes first; Discard goes on to the dialog.
      click(QStringLiteral("heroOpen"));
      QTRY_VERIFY(popupShown(QStringLiteral("unsavedWorkDialog")));
      if (i == 0) shot(QStringLiteral("unsaved_prompt"));
      click(QStringLiteral("unsavedDiscard"));
      QTRY_VERIFY(nameFieldHasFocus());
      typeAndEnter(roads[i].file);
      QTRY_COMPARE(shell()->property("startingPot").toDouble(), 15.0 + 5 * i);
      QCOMPARE(shell()->property("navIndex").toInt(), 1);
      goHome();
    }

    // The set-up page with a refused spot, as the user sees it.
    shell()->setProperty("ipTurnRaiseSizesText", QString());
    QTest::keyClick(window_, Qt::Key_2, Qt::ControlModifier);
    QTRY_COMPARE(shell()->property("navIndex").toInt(), 1);
    shot(QStringLiteral("setup_refused"));
    QTest::keyClick(window_, Qt::Key_F5);
    QTRY_VERIFY(statusChipText().startsWith(QStringLiteral("IP turn raise sizes are empty")));
    shot(QStringLiteral("f5_refused"));
    shell()->setProperty("ipTurnRaiseSizesText", QStringLiteral(","));
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(u'\n')));
  }

  // The user's way through folders: a range imported from a folder two levels below home, and a
  // project opened from its folder, each by double clicks in the dialog's list.
  void browsesFoldersWithDoubleClicks() {
    QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("ranges/opening")));
    QFile range(home_.filePath(QStringLiteral("ranges/opening/UTG.TXT")));
    QVERIFY(range.open(QIODevice::WriteOnly));
    range.write("AA, KK, AKs\n");
    range.close();

    fromHome(QStringLiteral("quickImport"));
    shot(QStringLiteral("import_dialog"));
    doubleClickThrough({QStringLiteral("ranges"), QStringLiteral("opening"), QStringLiteral("UTG.TXT")},
                       QStringLiteral("import_subfolder"));
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY(popupShown(QStringLiteral("importRangeNameDialog")));
    QCOMPARE(item(QStringLiteral("importRangeNameField"))->property("text").toString(), QStringLiteral("UTG"));
    click(QStringLiteral("importRangeButton"));
    QTRY_VERIFY(!popupShown(QStringLiteral("importRangeNameDialog")));
    // The range stands in the custom list under the file's name.
    QTRY_VERIFY(shownText(item(QStringLiteral("projectPage")), QStringLiteral("UTG")));

    // The project saved as "sub/rel" in the first road: its pot was 20.
    shell()->setProperty("startingPot", 999);
    fromHome(QStringLiteral("heroOpen"));
    click(QStringLiteral("homeButton"));
    doubleClickThrough({QStringLiteral("projects"), QStringLiteral("sub"), QStringLiteral("rel.varnholtproj")},
                       QStringLiteral("open_subfolder"));
    if (QTest::currentTestFailed()) return;
    QTRY_COMPARE(shell()->property("startingPot").toDouble(), 20.0);
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(u'\n')));
  }

  // A project whose stored settings contradict its results (an OOP range its hands at the root do
  // not come from), opened the user's way with the interface in German: the "Open failed" box gives
  // the reason in German, and the project opened before, results and set-up, stays as it was.
  // With VARNHOLT_ROAD_SHOTS set, the box is grabbed at 1100 × 800 in German and in the languages
  // whose reasons run longest (French, Brazilian Portuguese).
  void refusesAProjectWhosePartsContradict() {
    const QString good = home_.filePath(QStringLiteral("projects/river.varnholtproj"));
    const QString bad = home_.filePath(QStringLiteral("projects/contradicting.varnholtproj"));
    const QString moved = home_.filePath(QStringLiteral("projects/moved-answer.varnholtproj"));
    {
      AppController solver;
      QVERIFY(fixtures::solve(solver, fixtures::riverSpot()));
      QVariant state;
      QMetaObject::invokeMethod(shell(), "exportProjectState", Q_RETURN_ARG(QVariant, state));
      QVariantMap project = state.toMap();
      project.insert(QStringLiteral("boardText"), QStringLiteral("Ks9h4c7d2s"));
      project.insert(QStringLiteral("startingPot"), 100);
      const int afterCheck = solver.nodeActions(0).first().toMap().value(QStringLiteral("childIndex")).toInt();
      QVERIFY(solver.saveProject(QUrl::fromLocalFile(good), project));
      QVariantMap file = fixtures::readJson(good).toVariantMap();
      QVariantMap cfg = file.value(QStringLiteral("lastUiCfg")).toMap();
      cfg.insert(QStringLiteral("oop_range"), QStringLiteral("AA"));
      file.insert(QStringLiteral("lastUiCfg"), cfg);
      fixtures::writeFile(bad, fixtures::json(file));
      // The root's combos moved to IP's node after the check.
      file = fixtures::readJson(good).toVariantMap();
      QVariantMap caches = file.value(QStringLiteral("nodeCaches")).toMap();
      QVariantList combos = caches.value(QStringLiteral("handCombosByNode")).toList();
      QVariantMap entry = combos.first().toMap();
      entry.insert(QStringLiteral("nodeIndex"), afterCheck);
      caches.insert(QStringLiteral("handCombosByNode"), QVariantList{entry});
      file.insert(QStringLiteral("nodeCaches"), caches);
      fixtures::writeFile(moved, fixtures::json(file));
    }

    // The good project opened the user's way: its results and its set-up are there.
    fromHome(QStringLiteral("heroOpen"));
    typeAndEnter(good);
    QTRY_VERIFY(controller_->resultIterations() > 0);
    QTRY_COMPARE(shell()->property("boardText").toString(), QStringLiteral("Ks9h4c7d2s"));
    const auto opened = [this] {
      return QVariantList{controller_->resultsSummary(), controller_->treeNodeCount(), controller_->lastUiCfg(),
                          QVariant(controller_->nodeHandCombos(0)), shell()->property("boardText"),
                          shell()->property("startingPot"), shell()->property("oopRangeText")};
    };
    const QVariantList before = opened();

    QString reason;
    refuseThroughOpen(QStringLiteral("de"), bad, QStringLiteral("open_refused_de"), reason);
    QCOMPARE(reason, QStringLiteral("Die Lösungseinstellungen des Projekts passen nicht zu seinen Ergebnissen: Diese wurden "
                                    "nicht mit „OOP-Range“ (oop_range) \"AA\" gelöst."));
    QVERIFY(opened() == before);

    if (!qEnvironmentVariable("VARNHOLT_ROAD_SHOTS").isEmpty()) {
      const QSize was = window_->size();
      window_->resize(1100, 800);
      QTRY_COMPARE(window_->contentItem()->size(), QSizeF(1100, 800));
      refuseThroughOpen(QStringLiteral("de"), bad, QStringLiteral("open_refused_de_1100"), reason);
      refuseThroughOpen(QStringLiteral("pt_BR"), bad, QStringLiteral("open_refused_pt_BR_1100"), reason);
      refuseThroughOpen(QStringLiteral("fr"), moved, QStringLiteral("open_refused_fr_1100"), reason);
      window_->resize(was);
    }
    languages_->setLanguage(QStringLiteral("en"));
    QVERIFY(opened() == before);
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(u'\n')));
  }

  // Closing with unsaved set-up asks; Cancel keeps the window, Discard closes it.
  void closingAsksFirst() {
    shell()->setProperty("startingPot", 77);
    QVERIFY(shell()->property("hasUnsavedWork").toBool());
    window_->close();
    QTRY_VERIFY(popupShown(QStringLiteral("unsavedWorkDialog")));
    QVERIFY(window_->isVisible());
    click(QStringLiteral("unsavedCancel"));
    QTRY_VERIFY(!find(QStringLiteral("unsavedWorkDialog"))->property("visible").toBool());
    QVERIFY(window_->isVisible());
    window_->close();
    QTRY_VERIFY(popupShown(QStringLiteral("unsavedWorkDialog")));
    click(QStringLiteral("unsavedDiscard"));
    QTRY_VERIFY(!window_->isVisible());
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(u'\n')));
  }
};

QTEST_MAIN(MainRoadTest)
#include "main_road_test.moc"
