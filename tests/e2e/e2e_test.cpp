// The whole application in a real window, driven as a user drives it: clicks, typed text, keys and
// waits on the real main document with the real controller and engine. Each flow starts from a
// first start on an empty settings store, saves a screenshot of each step under the build folder,
// and fails on any warning the application prints.

#include <QClipboard>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QXmlStreamReader>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <QWheelEvent>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "app_driver.hpp"
#include "desktop/app_controller.hpp"

Q_IMPORT_QML_PLUGIN(VarnholtPlugin)

using e2e::AppInstance;

namespace {

// A step that cannot go on; the flow reports it as its failure.
struct StepFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a function checked, printed after it (cleanup): a split or a faster path of the suite must
// still check as much.
int g_required = 0;
int g_textsLookedAt = 0;
// Beside the limits the CTest entries set (tests/e2e/CMakeLists.txt).
QElapsedTimer g_functionTime;

void require(bool condition, const QString& what) {
  ++g_required;
  if (!condition) throw StepFailed(what.toStdString());
}

// Generous: the machine may be busy with other builds.
constexpr int kFind = 20000;
constexpr int kSolve = 240000;

QString propText(QObject* object, const char* name) { return object->property(name).toString(); }

// The class of two cards as the matrix names it: "AKs", "T9o", "77".
QString handClass(const QString& c1, const QString& c2) {
  static const QString ranks = QStringLiteral("AKQJT98765432");
  const qsizetype r1 = ranks.indexOf(c1.at(0));
  const qsizetype r2 = ranks.indexOf(c2.at(0));
  if (r1 == r2) return QString(ranks[r1]) + ranks[r2];
  const QString pair = QString(ranks[std::min(r1, r2)]) + ranks[std::max(r1, r2)];
  return pair + (c1.at(1) == c2.at(1) ? u's' : u'o');
}

// Texts that read the same in German: names, and words German uses as they are (its catalogue
// says so), month abbreviations German shares with English.
bool e2eNeedsTranslation(const QString& text) {
  static const QStringList same = {
      QStringLiteral("Varnholt"), QStringLiteral("Varnholt Core"), QStringLiteral("English"),
      QStringLiteral("Deutsch"),  QStringLiteral("Qt Framework"),  QStringLiteral("LGPL v3"),
      QStringLiteral("OOP"),      QStringLiteral("IP"),            QStringLiteral("EV"),
      QStringLiteral("System"),   QStringLiteral("Engine"),        QStringLiteral("Threads"),
      QStringLiteral("Updates"),  QStringLiteral("Update"),        QStringLiteral("Jan"),
      QStringLiteral("Apr"),      QStringLiteral("Jun"),           QStringLiteral("Jul"),
      QStringLiteral("Aug"),      QStringLiteral("Sep"),           QStringLiteral("Nov")};
  const QString t = text.trimmed();
  if (t.isEmpty() || same.contains(t)) return false;
  // Only texts with a word of three letters or more can be English.
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
  return word.match(t).hasMatch();
}


// Notes each language the manager changes to.
class LanguageChangeLog : public QObject {
  Q_OBJECT

 public:
  LanguageChangeLog(QObject* manager, QStringList* log) : manager_(manager), log_(log) {}

 public slots:
  void record() { log_->append(manager_->property("currentLanguage").toString()); }

 private:
  QObject* manager_;
  QStringList* log_;
};

}  // namespace

class EndToEnd : public QObject {
  Q_OBJECT

 public:
  explicit EndToEnd(QString dataDir) : dataDir_(std::move(dataDir)) {}

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void quickSolveTurnToResults();
  void lockHoldsAfterReSolve();
  void practiceThreeHandsAsOop();
  void saveNewOpenKeepsResultsAndLocks();
  void lockEditsAreUnsavedAndFieldsReadAComma();
  void openedProjectReSolvesToTheNode();
  void settingsThemeAccentLanguageAndRestart();
  void escapeCancelsThenSolveAgain();
  void gateRefusesAndF5DoesNothing();
  void f5WhileTheEstimateIsPending();
  void languagesEnglishToFrenchThenAProjectAndEveryPage();
  void languagesItalianToRussianThenAProjectAndEveryPage();
  void keysOnHomeLeaveTheLanguageAlone();
  void closingDuringASolveAsksFirst();
  void textsTranslatedAndWhole_data();
  void textsTranslatedAndWhole();
  void practiceEndsWhenTheResultsGo();
  void practiceOnAnOpenedProject();

 private:
  // ---- the application -------------------------------------------------------------------------
  void start();
  void restart();
  QQuickWindow* window() const { return app_->window(); }
  AppController* controller() const { return app_->controller(); }

  // ---- finding ---------------------------------------------------------------------------------
  QQuickItem* item(const QString& name, QObject* under = nullptr, int timeoutMs = kFind);
  QQuickItem* page(const QString& name) { return item(name); }
  QObject* object(const QString& name);
  // A shown button or delegate whose text is `text`, e.g. a combo box's entry.
  QQuickItem* entryWithText(const QString& text);
  bool isShown(const QString& name, QObject* under = nullptr) const;

  // ---- doing -----------------------------------------------------------------------------------
  void settle(QQuickItem* target);
  void reveal(QQuickItem* target);
  void click(QQuickItem* target);
  void click(const QString& name, QObject* under = nullptr) { click(item(name, under)); }
  void typeInto(QQuickItem* field, const QString& text);
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void wait(const std::function<bool()>& condition, const QString& what, int timeoutMs = kFind);
  // Saves the window as it is now, or `shown` when the caller has just grabbed it.
  void shot(const QString& step, const QImage& shown = QImage());
  // Runs `start` (a key, a click) and waits until the solve it starts has ended.
  void solveBy(const std::function<void()>& start, const QString& what);
  void openTab(int index, const QString& pageName);
  void pickBoardCard(int slot, const QString& card);
  void clearBoardCard(int slot);
  void quickSolve();
  // With `ipTurnRaises`, IP's turn raises are typed and its turn all-in switched on first, so that
  // IP facing OOP's turn bet has five answers.
  QQuickItem* solveTurnSpotToResults(const QString& ipTurnRaises = QString());
  QQuickItem* solveRiverSpotToResults();
  void walkToRiver(QQuickItem* results, const QString& river);
  void clickHand(QQuickItem* matrix, const QString& hand);
  // Node-lock mode at the results page's current node, its first action chosen, one hand painted.
  void lockHandToFirstAction(QQuickItem* results, const QString& hand);
  // Home's Save, a name typed into the save dialog; waits for the file (in the home folder).
  void saveAs(const QString& name);
  // Home's Open, the file picked from the dialog's list; gives the results page it lands on.
  QQuickItem* openFromList(const QString& fileName);

  // ---- reading ---------------------------------------------------------------------------------
  QStringList shownTexts(QQuickItem* under);
  void requireReachWeighted(const QVariantList& combos, const QVariantList& shown, const QString& where);

  // ---- every text in the user's language and whole (textsTranslatedAndWhole) --------------------
  // Every page, dialog and popup of the walk in the current language, each looked at in both
  // window sizes: home with the unsaved-work prompt, the save, replace and open dialogs; set-up
  // with the card picker, its option popups, the profile and range-library dialogs; the solve page
  // with its thread list; settings; the results page with buckets, hand details, the lock editor
  // (pure and mixed) and the distributions; practice with its settings, log and statistics; and
  // the question when the window closes during a solve.
  void walkEveryText(const QString& language);
  void walkHomeDialogs(const QString& language);
  void walkResults(const QString& language);
  void walkClosingDuringASolve(const QString& language);
  // ---- the states that hold the longest texts, at 1100 × 800 ----
  // The set-up page with the gate's reason beside Continue, one of each kind: an empty sizing
  // field, an empty range, a tournament with no stacks and one with no payouts; each input is put
  // back after.
  void walkSetupRefusals(const QString& language);
  // The chance-card picker at the river: OOP checks, IP checks, the deal's row.
  void walkChancePicker(const QString& language);
  // The practice prompts at 1100 × 800: OOP's as both seats, then as IP facing the solution's
  // OOP bet with five answers, live and in a drill of the spot; each answer inside the table, clear
  // of the dealer button, the seats, the board and the rest. Leaves the role choice shown.
  void walkPromptFacingABet(const QString& language);
  void lookAtThePrompt(const QString& language, const QString& state, QQuickItem* table);
  void pasteInto(QQuickItem* field, const QString& text);
  // The tournament with no stacks, kept as the profile "ICM" for the languages after the first.
  void switchUtility();
  void saveIcmProfile();
  static inline const QString kIcmProfile = QStringLiteral("ICM");
  bool icmProfileSaved_ = false;
  // Across each switch of language: "33, 3x" as OOP's river bets (a raise size only) and "x" as
  // IP's flop bets (no size) typed on the set-up page before it; after it the gate's reason and
  // the fields' marks read exactly as the new language words them, also the reason that comes
  // next once the river is mended; then the sizes are put back.
  void refuseSizingsBeforeTheSwitch(const QString& language);
  void lookAtRefusedSizingsAfterTheSwitch(const QString& language);
  void requireSizingReasons(const QString& language, const QString& when);
  QString riverBetsBefore_;
  QString flopBetsBefore_;
  // Looks at what the window (or the popup item `under`) shows at 1600 × 1000 and at 1100 × 800:
  // records English texts, reports texts still English in another language, texts cut short and
  // icons not drawn.
  void lookAtTexts(const QString& language, const QString& state, QQuickItem* under = nullptr);
  void lookAtPopup(const QString& language, const QString& state, QObject* popup);
  // The same at the window's present size alone, with no resize before: the state was set up at
  // 1100 × 800, and a resize would have the layouts measure again what the state changed.
  void lookAtTextsAsShown(const QString& language, const QString& state, QQuickItem* under = nullptr);
  void chooseLanguage(const QString& nativeName);
  void resizeWindowTo(const QSize& size);
  void playOneHandAsOop(QQuickItem* results);
  // Where an action bar the window shows in full, with some frequency to draw, still shows its
  // empty track near either end; waitForBars records those still empty after a short wait and
  // returns the window's last picture.
  QStringList emptyBars(const QImage& picture);
  QImage waitForBars(const QString& where);
  QMap<QString, QSet<QString>> englishTexts_;
  // The English texts shared by the rows (VARNHOLT_E2E_TEXT_WALK's fixture); empty when not set.
  static QString englishTextsFile();
  void writeEnglishTexts(const QString& file);
  void readEnglishTexts(const QString& file);
  void leaveWhatEnglishLeaves();
  QStringList textProblems_;
  QStringList barProblems_;

  // ---- practice across flows -------------------------------------------------------------------
  // One of Home's buttons; where the current work is not saved, the prompt's "Discard"; waits for
  // the item named `next` (a dialog's field, a page).
  void fromHome(const QString& button, const QString& next);
  // Practice mode from the header's button, as OOP: a hand dealt, OOP to act at the root (which
  // every saved project holds).
  void dealAHand(QQuickItem* results);
  // The results page out of practice, nothing of the hand in the log or the statistics, also a
  // good while after a practice step would have come.
  void requirePracticeEnded(const QString& row, int logged, int counted);
  int handsLogged();
  int handsCounted();

  // ---- the language walk -----------------------------------------------------------------------
  // Clicks the opener, waits for the popup to open, runs `whileOpen` with its item, closes it
  // with Escape.
  void popupOnce(QQuickItem* opener, QObject* popup, const QString& what,
                 const std::function<void(QObject*)>& whileOpen = {});
  void popupOnce(QQuickItem* opener, const QString& popupName, const std::function<void(QObject*)>& whileOpen = {}) {
    popupOnce(opener, nullptr, popupName, whileOpen);
  }
  void visitResultsModesAndPopups();
  // After a fresh start in each of `languages` and back to English, the saved project
  // "languages.varnholtproj" opened, every page visited and each popup opened once.
  void eachLanguageThenTheProjectAndEveryPage(const QStringList& languages);
  // Each popup of the set-up page once, with `whileOpen` called with its name and itself.
  void visitSetupPopups(const std::function<void(const QString&, QObject*)>& whileOpen = {});

  template <typename Body>
  void flow(const QString& name, Body body) {
    flowName_ = name;
    shotIndex_ = 0;
    QDir shots(shotDir_);
    for (const QString& old : shots.entryList({name + QStringLiteral("_*.png")}, QDir::Files)) shots.remove(old);
    try {
      body();
    } catch (const StepFailed& failure) {
      shot(QStringLiteral("failed"));
      QFAIL(failure.what());
    }
  }

  QString dataDir_;
  QString shotDir_;
  QString flowName_;
  int shotIndex_ = 0;
  std::unique_ptr<AppInstance> app_;
};

// ==== the application ===============================================================================

void EndToEnd::initTestCase() {
  e2e::MessageLog::install();
  shotDir_ = QCoreApplication::applicationDirPath() + QStringLiteral("/e2e_screens/") + QGuiApplication::platformName();
  QDir().mkpath(shotDir_);
}

// Every flow begins as a first start: no settings, no history, no statistics.
void EndToEnd::init() {
  QSettings settings;
  settings.clear();
  settings.sync();
  e2e::MessageLog::setStep(QString());
  e2e::MessageLog::take();
  g_functionTime.start();
}

void EndToEnd::cleanup() {
  std::fprintf(stderr, "checked %s%s%s: %d steps required, %d texts looked at, in %.1f s\n",
               QTest::currentTestFunction(), QTest::currentDataTag() ? ":" : "",
               QTest::currentDataTag() ? QTest::currentDataTag() : "", g_required, g_textsLookedAt,
               g_functionTime.elapsed() / 1000.0);
  g_required = 0;
  g_textsLookedAt = 0;
  const QStringList during = e2e::MessageLog::take();
  app_.reset();
  // What the document's teardown prints comes with its deferred deletions.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  const QStringList atExit = e2e::MessageLog::take();
  QVERIFY2(during.isEmpty(), qPrintable(QStringLiteral("the application printed:\n") + during.join('\n')));
  QVERIFY2(atExit.isEmpty(), qPrintable(QStringLiteral("the application printed at exit:\n") + atExit.join('\n')));
}

void EndToEnd::start() {
  app_ = std::make_unique<AppInstance>();
  require(window() != nullptr, QStringLiteral("the main document loads"));
  require(QTest::qWaitForWindowExposed(window(), kFind), QStringLiteral("the window is shown"));
  // Window shortcuts (F5, Escape) reach only the focus window.
  window()->requestActivate();
  require(QTest::qWaitForWindowActive(window(), kFind), QStringLiteral("the window is active"));
  wait([this] { return !QQuickTest::qIsPolishScheduled(window()); }, QStringLiteral("first layout"));
}

// A second run of the application on the same settings store.
void EndToEnd::restart() {
  app_.reset();
  start();
}

// ==== finding =======================================================================================

QQuickItem* EndToEnd::item(const QString& name, QObject* under, int timeoutMs) {
  QQuickItem* found = nullptr;
  e2e::waitFor(
      [&] {
        const QList<QQuickItem*> items = e2e::visibleItems(window(), name, under);
        found = items.isEmpty() ? nullptr : items.first();
        return found != nullptr;
      },
      timeoutMs);
  require(found != nullptr, QStringLiteral("a shown item named \"%1\"").arg(name));
  return found;
}

QObject* EndToEnd::object(const QString& name) {
  QObject* found = e2e::anyObject(window(), name);
  require(found != nullptr, QStringLiteral("an object named \"%1\"").arg(name));
  return found;
}

bool EndToEnd::isShown(const QString& name, QObject* under) const {
  return !e2e::visibleItems(window(), name, under).isEmpty();
}

QQuickItem* EndToEnd::entryWithText(const QString& text) {
  QQuickItem* found = nullptr;
  e2e::waitFor(
      [&] {
        for (QQuickItem* candidate : e2e::visibleTexts(window()->contentItem())) {
          if (candidate->property("text").toString() != text) continue;
          // The delegate (a button) around the label takes the click.
          QQuickItem* target = candidate;
          for (QQuickItem* it = candidate; it; it = it->parentItem()) {
            if (it->inherits("QQuickAbstractButton")) {
              target = it;
              break;
            }
          }
          found = target;
          return true;
        }
        return false;
      },
      kFind);
  require(found != nullptr, QStringLiteral("a shown entry \"%1\"").arg(text));
  return found;
}

// ==== doing =========================================================================================

void EndToEnd::wait(const std::function<bool()>& condition, const QString& what, int timeoutMs) {
  require(e2e::waitFor(condition, timeoutMs), QStringLiteral("timed out waiting for: ") + what);
}

// Layouts place their children in the next polish pass: until then a press lands on the old spot.
void EndToEnd::settle(QQuickItem* target) {
  wait(
      [target] {
        for (QQuickItem* it = target; it; it = it->parentItem()) {
          if (QQuickTest::qIsPolishScheduled(it)) return false;
        }
        return true;
      },
      QStringLiteral("layout of ") + target->objectName());
}

// Turns the mouse wheel over the nearest scrolling ancestor until the item stands inside it.
void EndToEnd::reveal(QQuickItem* target) {
  settle(target);
  QQuickItem* flick = target->parentItem();
  while (flick && !flick->inherits("QQuickFlickable")) flick = flick->parentItem();
  if (!flick) return;
  for (int turn = 0; turn < 80; ++turn) {
    settle(target);
    const QRectF view = flick->mapRectToScene(QRectF(0, 0, flick->width(), flick->height()));
    const QRectF box = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
    const double margin = std::min(60.0, view.height() / 4);
    const double cy = box.center().y();
    const bool whole = box.top() >= view.top() && box.bottom() <= view.bottom();
    if (whole || (cy >= view.top() + margin && cy <= view.bottom() - margin)) return;
    const int delta = cy < view.top() + margin ? 120 : -120;
    // At the page's left margin, where no field or list takes the wheel for itself.
    const QPointF at(view.left() + 8, view.center().y());
    const double contentY = flick->property("contentY").toDouble();
    QWheelEvent wheel(at, window()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window(), &wheel);
    e2e::waitFor([flick] { return !flick->property("moving").toBool(); }, 3000);
    // At the end of the scroll: good enough when the centre is in view.
    if (flick->property("contentY").toDouble() == contentY && cy > view.top() && cy < view.bottom()) return;
  }
  require(false, QStringLiteral("the wheel brings \"%1\" into view").arg(target->objectName()));
}

void EndToEnd::click(QQuickItem* target) {
  reveal(target);
  settle(target);
  const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
  QTest::mouseMove(window(), centre.toPoint());
  QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Clicks into the field, selects what it holds, types over it and confirms with Return.
void EndToEnd::typeInto(QQuickItem* field, const QString& text) {
  click(field);
  wait([field] { return field->hasActiveFocus(); }, QStringLiteral("focus in ") + field->objectName());
  QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty())
    QTest::keyClick(window(), Qt::Key_Delete);
  else
    for (const QChar c : text) QTest::keyClick(window(), c.toLatin1());
  QTest::keyClick(window(), Qt::Key_Return);
}

void EndToEnd::solveBy(const std::function<void()>& start, const QString& what) {
  const int before = app_->solveStarts();
  start();
  wait([&] { return app_->solveStarts() > before; }, what + QStringLiteral(" starts"));
  wait([this] { return !controller()->running(); }, what + QStringLiteral(" ends"), kSolve);
}

void EndToEnd::key(Qt::Key k, Qt::KeyboardModifiers modifiers) { QTest::keyClick(window(), k, modifiers); }

void EndToEnd::shot(const QString& step, const QImage& shown) {
  if (!app_ || !window()) return;
  const QString file = QStringLiteral("%1/%2_%3_%4.png")
                           .arg(shotDir_, flowName_)
                           .arg(++shotIndex_, 2, 10, QLatin1Char('0'))
                           .arg(step);
  e2e::MessageLog::setStep(QFileInfo(file).fileName());
  (shown.isNull() ? window()->grabWindow() : shown).save(file);
}

void EndToEnd::openTab(int index, const QString& pageName) {
  click(item(QStringLiteral("tab%1").arg(index), item(QStringLiteral("topBar"))));
  page(pageName);
}

// The card popup of a board slot, its Clear card: the slot and those after it are emptied.
void EndToEnd::clearBoardCard(int slot) {
  QQuickItem* setup = page(QStringLiteral("projectPage"));
  click(item(QStringLiteral("slot%1").arg(slot), item(QStringLiteral("boardDisplay"), setup)));
  QObject* dialog = object(QStringLiteral("cardPickerDialog"));
  wait([dialog] { return dialog->property("opened").toBool(); }, QStringLiteral("the card popup opens"));
  click(item(QStringLiteral("clearCardButton")));
  wait([dialog] { return !dialog->property("visible").toBool(); }, QStringLiteral("the card popup closes"));
}

// The set-up page's card popup: the board slot, then the card.
void EndToEnd::pickBoardCard(int slot, const QString& card) {
  QQuickItem* setup = page(QStringLiteral("projectPage"));
  click(item(QStringLiteral("slot%1").arg(slot), item(QStringLiteral("boardDisplay"), setup)));
  QObject* dialog = object(QStringLiteral("cardPickerDialog"));
  wait([dialog] { return dialog->property("opened").toBool(); }, QStringLiteral("the card popup opens"));
  shot(QStringLiteral("card_popup"));
  click(item(QStringLiteral("card_") + card));
  wait([dialog] { return !dialog->property("visible").toBool(); }, QStringLiteral("the card popup closes"));
}

// Quick Solve from the home page; where the current work is not saved, the prompt's "Discard".
void EndToEnd::quickSolve() {
  click(item(QStringLiteral("quickSolve"), page(QStringLiteral("homePage"))));
  wait([this] { return isShown(QStringLiteral("projectPage")) || isShown(QStringLiteral("unsavedDiscard")); },
       QStringLiteral("the set-up page or the unsaved-work prompt"));
  if (isShown(QStringLiteral("unsavedDiscard"))) click(item(QStringLiteral("unsavedDiscard")));
  page(QStringLiteral("projectPage"));
  shot(QStringLiteral("setup"));
}

// Quick Solve on a turn (the card popup's Kc), a coarse target, F5, and on to the results page.
QQuickItem* EndToEnd::solveTurnSpotToResults(const QString& ipTurnRaises) {
  quickSolve();
  pickBoardCard(3, QStringLiteral("Kc"));
  if (!ipTurnRaises.isEmpty()) {
    QQuickItem* setup = page(QStringLiteral("projectPage"));
    typeInto(item(QStringLiteral("ipTurnRaiseSizesTextField"), setup), ipTurnRaises);
    QQuickItem* allIn = item(QStringLiteral("ipTurnAddAllInSwitch"), setup);
    if (!allIn->property("checked").toBool()) click(allIn);
    wait([allIn] { return allIn->property("checked").toBool(); }, QStringLiteral("IP's turn all-in switched on"));
  }
  typeInto(item(QStringLiteral("targetField"), page(QStringLiteral("projectPage"))), QStringLiteral("3"));
  QQuickItem* cont = item(QStringLiteral("continueButton"), page(QStringLiteral("projectPage")));
  wait([cont] { return cont->isEnabled(); }, QStringLiteral("the solve gate opens"));
  solveBy([this] { key(Qt::Key_F5); }, QStringLiteral("the solve"));
  QQuickItem* solve = page(QStringLiteral("solvePage"));
  require(controller()->statusText() == QLatin1String("Done"),
          QStringLiteral("status \"%1\"").arg(controller()->statusText()));
  QQuickItem* view = item(QStringLiteral("viewResultsButton"), solve);
  wait([view] { return view->isEnabled(); }, QStringLiteral("View Results"));
  click(view);
  return page(QStringLiteral("resultsPage"));
}

// Quick Solve on a river (the card popup's Kc and 2h), a coarse target, F5, on to the results page.
QQuickItem* EndToEnd::solveRiverSpotToResults() {
  quickSolve();
  pickBoardCard(3, QStringLiteral("Kc"));
  pickBoardCard(4, QStringLiteral("2h"));
  typeInto(item(QStringLiteral("targetField"), page(QStringLiteral("projectPage"))), QStringLiteral("3"));
  QQuickItem* cont = item(QStringLiteral("continueButton"), page(QStringLiteral("projectPage")));
  wait([cont] { return cont->isEnabled(); }, QStringLiteral("the solve gate opens"));
  solveBy([this] { key(Qt::Key_F5); }, QStringLiteral("the solve"));
  QQuickItem* solve = page(QStringLiteral("solvePage"));
  require(controller()->statusText() == QLatin1String("Done"),
          QStringLiteral("status \"%1\"").arg(controller()->statusText()));
  QQuickItem* view = item(QStringLiteral("viewResultsButton"), solve);
  wait([view] { return view->isEnabled(); }, QStringLiteral("View Results"));
  click(view);
  return page(QStringLiteral("resultsPage"));
}

// Through the tree: OOP checks, IP checks, and the river card from the chance picker.
void EndToEnd::walkToRiver(QQuickItem* results, const QString& river) {
  QQuickItem* oopCheck = item(QStringLiteral("treeRow_0_0"), results);
  require(propText(oopCheck, "action") == QLatin1String("Check"), QStringLiteral("the root's first row is Check"));
  click(oopCheck);
  QQuickItem* ipCheck = item(QStringLiteral("treeRow_1_0"), results);
  require(propText(ipCheck, "action") == QLatin1String("Check"), QStringLiteral("IP's first row is Check"));
  click(ipCheck);
  click(item(QStringLiteral("treeChance_2"), results));
  QObject* picker = object(QStringLiteral("chancePicker"));
  wait([picker] { return picker->property("opened").toBool(); }, QStringLiteral("the chance picker opens"));
  shot(QStringLiteral("chance_picker"));
  click(item(QStringLiteral("chanceCell_") + river));
  wait([picker] { return !picker->property("visible").toBool(); }, QStringLiteral("the chance picker closes"));
  wait([results] { return results->property("selectedPlayer").toString() == QLatin1String("OOP"); },
       QStringLiteral("OOP acts on the river"));
}

// The centre of a hand's cell: rows and columns run A to 2, suited hands above the diagonal.
void EndToEnd::clickHand(QQuickItem* matrix, const QString& hand) {
  static const QString ranks = QStringLiteral("AKQJT98765432");
  const int hi = int(ranks.indexOf(hand.at(0)));
  const int lo = int(ranks.indexOf(hand.at(1)));
  const bool suited = hand.size() == 3 && hand.at(2) == u's';
  const int row = suited ? hi : lo;
  const int col = suited ? lo : hi;
  reveal(matrix);
  const double cell = matrix->property("effectiveCellSize").toDouble();
  const double step = cell + matrix->property("cellSpacing").toDouble();
  const double size = matrix->property("effectiveMatrixSize").toDouble();
  const QPointF local((matrix->width() - size) / 2 + col * step + cell / 2,
                      (matrix->height() - size) / 2 + row * step + cell / 2);
  const QPoint at = matrix->mapToScene(local).toPoint();
  QTest::mouseMove(window(), at);
  QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at);
}

void EndToEnd::lockHandToFirstAction(QQuickItem* results, const QString& hand) {
  QQuickItem* matrix = item(QStringLiteral("strategyHandMatrix"), results);
  wait([matrix] { return !matrix->property("actionProbs").toMap().isEmpty(); }, QStringLiteral("the matrix"));
  click(item(QStringLiteral("nodeLockModeButton"), results));
  click(item(QStringLiteral("nodeLockAction0"), results));
  clickHand(matrix, hand);
  const int node = results->property("currentNodeIndex").toInt();
  wait([this, node] { return !controller()->nodeLocks(node).isEmpty(); }, QStringLiteral("the controller holds the lock"));
}

void EndToEnd::saveAs(const QString& name) {
  openTab(0, QStringLiteral("homePage"));
  click(item(QStringLiteral("heroSave"), page(QStringLiteral("homePage"))));
  QQuickItem* nameField = item(QStringLiteral("nameField"));
  shot(QStringLiteral("save_dialog"));
  typeInto(nameField, name);
  const QString file = dataDir_ + u'/' + name + QStringLiteral(".varnholtproj");
  wait([file] { return QFile::exists(file); }, QStringLiteral("the project is written to ") + file);
  wait([this] { return !isShown(QStringLiteral("nameField")); }, QStringLiteral("the save dialog closes"));
}

QQuickItem* EndToEnd::openFromList(const QString& fileName) {
  openTab(0, QStringLiteral("homePage"));
  click(item(QStringLiteral("heroOpen"), page(QStringLiteral("homePage"))));
  item(QStringLiteral("nameField"));
  click(entryWithText(fileName));
  shot(QStringLiteral("open_dialog"));
  click(item(QStringLiteral("acceptButton")));
  return page(QStringLiteral("resultsPage"));
}

// ==== reading =======================================================================================

QStringList EndToEnd::shownTexts(QQuickItem* under) {
  QStringList texts;
  for (QQuickItem* text : e2e::visibleTexts(under)) texts.append(propText(text, "text"));
  return texts;
}

// Each action's frequency on the bar is the mean of the node's combo rows weighed by their
// reach (a row's weight).
void EndToEnd::requireReachWeighted(const QVariantList& combos, const QVariantList& shown, const QString& where) {
  QList<double> taken(shown.size(), 0.0);
  double reach = 0;
  for (const QVariant& entry : combos) {
    const QVariantMap combo = entry.toMap();
    const double w = combo.value(QStringLiteral("weight")).toDouble();
    const QVariantList probs = combo.value(QStringLiteral("actionProbs")).toList();
    require(probs.size() == shown.size(), QStringLiteral("%1: a combo has every action").arg(where));
    reach += w;
    for (int a = 0; a < probs.size(); ++a) taken[a] += w * probs[a].toDouble();
  }
  require(reach > 0, QStringLiteral("%1: some hands get there").arg(where));
  for (int a = 0; a < shown.size(); ++a) {
    const double got = shown[a].toMap().value(QStringLiteral("frequency")).toDouble();
    require(std::abs(taken[a] / reach - got) < 1e-4,
            QStringLiteral("%1, action %2: the hands that get there play it %3 of the time, the bar shows %4")
                .arg(where)
                .arg(a)
                .arg(taken[a] / reach)
                .arg(got));
  }
}

// ==== flows =========================================================================================

// First start → Quick Solve → a turn card from the card popup → F5 → the solve page moves → "Done" →
// Results shows the root's matrix and action frequencies of the solved spot.
void EndToEnd::quickSolveTurnToResults() {
  flow(QStringLiteral("flow1_quick_solve"), [this] {
    start();
    shot(QStringLiteral("home"));
    quickSolve();
    pickBoardCard(3, QStringLiteral("Kc"));
    // A solve that ends within the run: a coarse target typed in its field.
    typeInto(item(QStringLiteral("targetField"), page(QStringLiteral("projectPage"))), QStringLiteral("3"));
    shot(QStringLiteral("turn_card"));

    QQuickItem* cont = item(QStringLiteral("continueButton"), page(QStringLiteral("projectPage")));
    wait([cont] { return cont->isEnabled(); }, QStringLiteral("the solve gate opens"));
    // The status line's words before the start: on a busy machine the coarse run can end before
    // the page is first looked at, and the line has still moved.
    QObject* hiddenLine = e2e::anyObject(window(), QStringLiteral("statusLine"), object(QStringLiteral("solvePage")));
    require(hiddenLine != nullptr, QStringLiteral("the solve page's status line"));
    QStringList lines{propText(hiddenLine, "text")};
    // The bar is empty again once the run ends, which a loaded machine can bring about before the
    // first look: each width it takes counts.
    auto* fill = qobject_cast<QQuickItem*>(
        e2e::anyObject(window(), QStringLiteral("iterationFill"), object(QStringLiteral("solvePage"))));
    require(fill != nullptr, QStringLiteral("the solve page's iteration bar"));
    const auto filled = std::make_shared<bool>(false);
    const QMetaObject::Connection filling =
        connect(fill, &QQuickItem::widthChanged, this, [fill, filled] { *filled = *filled || fill->width() > 0; });
    key(Qt::Key_F5);
    QQuickItem* solve = page(QStringLiteral("solvePage"));
    QQuickItem* statusLine = item(QStringLiteral("statusLine"), solve);
    require(statusLine == hiddenLine, QStringLiteral("one status line on the solve page"));
    require(item(QStringLiteral("iterationFill"), solve) == fill, QStringLiteral("one iteration bar on the solve page"));
    // The page moves: the bar fills and the status line follows the run.
    wait(
        [&] {
          const QString line = propText(statusLine, "text");
          if (lines.last() != line) lines.append(line);
          return (*filled || fill->width() > 0) && lines.size() >= 2;
        },
        QStringLiteral("the solve page shows progress"), kSolve);
    disconnect(filling);
    shot(QStringLiteral("solving"));
    wait([this] { return !controller()->running(); }, QStringLiteral("the solve ends"), kSolve);
    require(controller()->statusText() == QLatin1String("Done"),
            QStringLiteral("status \"%1\"").arg(controller()->statusText()));
    wait([&] { return propText(statusLine, "text").contains(QLatin1String("Done")); },
         QStringLiteral("the solve page says Done: ") + propText(statusLine, "text"));
    shot(QStringLiteral("done"));
    require(controller()->solvedConfig().value(QStringLiteral("board")).toString() == QLatin1String("AdJd8sKc"),
            QStringLiteral("the turn card from the popup was solved"));

    QQuickItem* view = item(QStringLiteral("viewResultsButton"), solve);
    wait([view] { return view->isEnabled(); }, QStringLiteral("View Results"));
    click(view);
    QQuickItem* results = page(QStringLiteral("resultsPage"));
    QQuickItem* bar = item(QStringLiteral("actionFrequenciesBar"), results);
    QQuickItem* matrix = item(QStringLiteral("strategyHandMatrix"), results);
    settle(matrix);
    shot(QStringLiteral("results"));

    // The action bar: the root's actions in the controller's order with its frequencies.
    const QVariantList stats = controller()->nodeActionStats(0);
    require(!stats.isEmpty(), QStringLiteral("the root has actions"));
    wait([&] { return bar->property("actions").toList().size() == stats.size(); },
         QStringLiteral("the bar shows every root action"));
    const QVariantList shownActions = bar->property("actions").toList();
    double total = 0;
    for (int i = 0; i < stats.size(); ++i) {
      const QVariantMap want = stats[i].toMap();
      const QVariantMap got = shownActions[i].toMap();
      const double f = want.value(QStringLiteral("frequency")).toDouble();
      total += f;
      require(std::abs(got.value(QStringLiteral("frequency")).toDouble() - f) < 1e-9,
              QStringLiteral("action %1: shown %2, solved %3")
                  .arg(i)
                  .arg(got.value(QStringLiteral("frequency")).toDouble())
                  .arg(f));
    }
    require(std::abs(total - 1.0) < 1e-6, QStringLiteral("the root's frequencies sum to one: %1").arg(total));

    // The matrix: each hand class shows its combos' strategies averaged by their reach, from the
    // controller's per-combo answers for the root; the bar's frequencies are the same average over
    // the whole range.
    const QVariantList combos = controller()->nodeHandCombos(0);
    require(combos.size() > 100, QStringLiteral("the root has its combos"));
    QMap<QString, QPair<double, QList<double>>> byClass;
    for (const QVariant& entry : combos) {
      const QVariantMap combo = entry.toMap();
      const double w = combo.value(QStringLiteral("weight")).toDouble();
      if (!(w > 0)) continue;
      const QVariantList probs = combo.value(QStringLiteral("actionProbs")).toList();
      require(probs.size() == stats.size(), QStringLiteral("a combo has every root action"));
      auto& acc = byClass[handClass(combo.value(QStringLiteral("c1")).toString(),
                                     combo.value(QStringLiteral("c2")).toString())];
      if (acc.second.isEmpty()) acc.second = QList<double>(stats.size(), 0.0);
      acc.first += w;
      for (int a = 0; a < probs.size(); ++a) acc.second[a] += w * probs[a].toDouble();
    }
    requireReachWeighted(combos, shownActions, QStringLiteral("the root"));
    const QVariantMap gotProbs = matrix->property("actionProbs").toMap();
    for (auto it = byClass.cbegin(); it != byClass.cend(); ++it) {
      const QVariantList got = gotProbs.value(it.key()).toList();
      require(got.size() == stats.size(), QStringLiteral("the matrix shows %1 with every action").arg(it.key()));
      for (int a = 0; a < stats.size(); ++a) {
        const double want = it.value().second[a] / it.value().first;
        require(std::abs(want - got[a].toDouble()) < 1e-4,
                QStringLiteral("hand %1 action %2: shown %3, solved %4").arg(it.key()).arg(a).arg(got[a].toDouble()).arg(want));
      }
    }

    // Below the root, after OOP's check: the bar shows IP's action stats, which count IP's hands
    // by their reach, and each tree row's "Freq" is the bar's frequency of its action.
    click(item(QStringLiteral("treeRow_0_0"), results));
    const int node = results->property("currentNodeIndex").toInt();
    require(node > 0 && results->property("selectedPlayer").toString() == QLatin1String("IP"),
            QStringLiteral("IP acts after the check"));
    const QVariantList nodeStats = controller()->nodeActionStats(node);
    require(nodeStats.size() >= 2, QStringLiteral("IP has a choice after the check"));
    wait([&] { return bar->property("actions").toList().size() == nodeStats.size(); },
         QStringLiteral("the bar shows IP's actions"));
    settle(matrix);
    shot(QStringLiteral("results_after_check"));
    const QVariantList nodeShown = bar->property("actions").toList();
    for (int a = 0; a < nodeStats.size(); ++a) {
      const double want = nodeStats[a].toMap().value(QStringLiteral("frequency")).toDouble();
      const double got = nodeShown[a].toMap().value(QStringLiteral("frequency")).toDouble();
      require(std::abs(got - want) < 1e-9, QStringLiteral("IP's action %1: shown %2, solved %3").arg(a).arg(got).arg(want));
      QQuickItem* row = item(QStringLiteral("treeRow_1_%1").arg(a), results);
      const double rowFrequency = row->property("frequency").toDouble();
      require(std::abs(rowFrequency - got) < 1e-6,
              QStringLiteral("IP's action %1: the tree row says %2, the bar %3").arg(a).arg(rowFrequency).arg(got));
      const QString freqText = propText(item(QStringLiteral("freqText"), row), "text");
      require(freqText == QStringLiteral("Freq: %1%").arg(std::lround(100 * got)),
              QStringLiteral("IP's action %1: the row reads \"%2\", the bar %3").arg(a).arg(freqText).arg(got));
    }
    requireReachWeighted(controller()->nodeHandCombos(node), nodeShown, QStringLiteral("IP after the check"));
  });
}


// Results → a turn node through the tree → a river card from the chance picker → one hand locked
// to a bet → Re-solve: the lock holds in the new results and IP answers the bet differently.
void EndToEnd::lockHoldsAfterReSolve() {
  flow(QStringLiteral("flow2_node_lock"), [this] {
    start();
    QQuickItem* results = solveTurnSpotToResults();
    walkToRiver(results, QStringLiteral("2h"));
    const int river = results->property("currentNodeIndex").toInt();
    shot(QStringLiteral("river_node"));

    // OOP's bet at this node and IP's answer to it, before the lock.
    const QVariantList actions = controller()->nodeActions(river);
    int bet = -1;
    for (int a = 0; a < actions.size() && bet < 0; ++a) {
      if (actions[a].toMap().value(QStringLiteral("name")).toString().startsWith(QLatin1String("Bet"))) bet = a;
    }
    require(bet >= 0, QStringLiteral("OOP may bet on the river"));
    const int facingBet = actions[bet].toMap().value(QStringLiteral("childIndex")).toInt();
    const auto answer = [this, facingBet] {
      QList<double> f;
      for (const QVariant& a : controller()->nodeActionStats(facingBet)) f.append(a.toMap().value(QStringLiteral("frequency")).toDouble());
      return f;
    };
    const QList<double> before = answer();
    require(before.size() >= 2, QStringLiteral("IP has an answer to the bet"));

    // The hand class OOP checks most, among those it holds fully.
    QQuickItem* matrix = item(QStringLiteral("strategyHandMatrix"), results);
    wait([matrix] { return !matrix->property("actionProbs").toMap().isEmpty(); }, QStringLiteral("the river matrix"));
    const QVariantMap probs = matrix->property("actionProbs").toMap();
    const QVariantMap weights = matrix->property("weights").toMap();
    QString hand;
    double mostChecked = -1;
    for (auto it = probs.cbegin(); it != probs.cend(); ++it) {
      const double checked = 1.0 - it.value().toList().value(bet).toDouble();
      if (weights.value(it.key()).toDouble() >= 0.99 && checked > mostChecked) {
        mostChecked = checked;
        hand = it.key();
      }
    }
    require(!hand.isEmpty() && mostChecked > 0.5, QStringLiteral("a hand OOP mostly checks"));

    click(item(QStringLiteral("nodeLockModeButton"), results));
    click(item(QStringLiteral("nodeLockAction%1").arg(bet), results));
    clickHand(matrix, hand);
    wait([&] { return matrix->property("actionProbs").toMap().value(hand).toList().value(bet).toDouble() > 0.999; },
         QStringLiteral("the matrix shows %1 locked to the bet").arg(hand));
    shot(QStringLiteral("locked"));

    // The set-up gets a river meanwhile. The re-solve solves the results' turn spot all the same
    // (the lock belongs to its tree); the Solve page shows that spot and says the river is not in it.
    openTab(1, QStringLiteral("projectPage"));
    pickBoardCard(4, QStringLiteral("7c"));
    openTab(3, QStringLiteral("resultsPage"));
    solveBy([&] { click(item(QStringLiteral("nodeLockReSolve"), results)); }, QStringLiteral("the re-solve"));
    QQuickItem* solve = page(QStringLiteral("solvePage"));
    require(controller()->statusText() == QLatin1String("Done"),
            QStringLiteral("status \"%1\"").arg(controller()->statusText()));
    QQuickItem* card = item(QStringLiteral("configurationCard"), solve);
    require(propText(item(QStringLiteral("boardDisplay"), card), "boardText") == QLatin1String("AdJd8sKc"),
            QStringLiteral("the Solve page shows the spot solved: ") +
                propText(item(QStringLiteral("boardDisplay"), card), "boardText"));
    require(isShown(QStringLiteral("reSolveNotice"), card), QStringLiteral("the Solve page says the set-up is not solved"));
    shot(QStringLiteral("resolved"));
    click(item(QStringLiteral("viewResultsButton"), solve));
    results = page(QStringLiteral("resultsPage"));
    walkToRiver(results, QStringLiteral("2h"));
    require(results->property("currentNodeIndex").toInt() == river, QStringLiteral("the same river node"));
    matrix = item(QStringLiteral("strategyHandMatrix"), results);
    wait([&] { return !matrix->property("actionProbs").toMap().isEmpty(); }, QStringLiteral("the new river matrix"));
    shot(QStringLiteral("lock_holds"));

    // Every combo of the hand bets in the new solve, as the page shows.
    int lockedCombos = 0;
    for (const QVariant& entry : controller()->nodeHandCombos(river)) {
      const QVariantMap combo = entry.toMap();
      if (handClass(combo.value(QStringLiteral("c1")).toString(), combo.value(QStringLiteral("c2")).toString()) != hand)
        continue;
      ++lockedCombos;
      const double p = combo.value(QStringLiteral("actionProbs")).toList().value(bet).toDouble();
      require(p > 0.999, QStringLiteral("%1%2 bets %3 of the time")
                             .arg(combo.value(QStringLiteral("c1")).toString(), combo.value(QStringLiteral("c2")).toString())
                             .arg(p));
    }
    require(lockedCombos > 0, QStringLiteral("the locked hand is in the new results"));
    require(matrix->property("actionProbs").toMap().value(hand).toList().value(bet).toDouble() > 0.999,
            QStringLiteral("the page shows the lock"));

    const QList<double> after = answer();
    double moved = 0;
    for (int a = 0; a < std::min(before.size(), after.size()); ++a) moved = std::max(moved, std::abs(after[a] - before[a]));
    require(moved > 1e-3, QStringLiteral("IP's answer to the bet changes (by %1)").arg(moved));
  });
}

// Practice: three hands as OOP with a seeded random source, each graded and logged; the home
// page's statistics count them.
void EndToEnd::practiceThreeHandsAsOop() {
  flow(QStringLiteral("flow3_practice"), [this] {
    start();
    require(app_->seedRandom(20261212), QStringLiteral("the random source takes a seed"));
    QQuickItem* results = solveRiverSpotToResults();

    click(item(QStringLiteral("viewModeButton"), results));
    QQuickItem* table = item(QStringLiteral("practiceView"), results);
    shot(QStringLiteral("practice"));
    click(item(QStringLiteral("playAsOopButton"), table));

    for (int hand = 1; hand <= 3; ++hand) {
      // OOP takes the first offered action at each decision until the hand ends.
      for (int step = 0; step < 8 && !results->property("playHandComplete").toBool(); ++step) {
        wait([results] { return results->property("playAwaitingUserAction").toBool() ||
                                results->property("playHandComplete").toBool(); },
             QStringLiteral("hand %1: OOP's turn or the end").arg(hand));
        if (results->property("playHandComplete").toBool()) break;
        shot(QStringLiteral("hand%1_decision").arg(hand));
        click(item(QStringLiteral("practiceAction_0"), table));
        e2e::waitFor([results] { return !results->property("playAwaitingUserAction").toBool() ||
                                        results->property("playHandComplete").toBool(); }, 5000);
      }
      wait([results] { return results->property("playHandComplete").toBool(); },
           QStringLiteral("hand %1 ends").arg(hand));
      QQuickItem* entry = item(QStringLiteral("handLogEntry_0"), results);
      QQuickItem* footer = item(QStringLiteral("entryFooter"), entry);
      const QString grade = propText(footer, "text");
      require(grade == QLatin1String("Perfect") || grade.startsWith(QLatin1String("EV -")),
              QStringLiteral("hand %1 is graded: \"%2\"").arg(hand).arg(grade));
      wait([&] { return e2e::visibleItems(window(), QStringLiteral("handLogEntry_%1").arg(hand - 1), results).size() == 1; },
           QStringLiteral("the log lists hand %1").arg(hand));
      shot(QStringLiteral("hand%1_logged").arg(hand));
      require(controller()->playVsSolutionStats().value(QStringLiteral("totalHands")).toInt() == hand,
              QStringLiteral("the statistics hold %1 hands").arg(hand));
      if (hand < 3) click(item(QStringLiteral("anotherHandButton"), table));
    }

    openTab(0, QStringLiteral("homePage"));
    QQuickItem* hands = item(QStringLiteral("handsTile"), page(QStringLiteral("homePage")));
    wait([hands] { return propText(hands, "value") == QLatin1String("3 / 3"); },
         QStringLiteral("the home page counts three hands: ") + propText(hands, "value"));
    shot(QStringLiteral("home_stats"));
  });
}

// Save through the in-window save dialog under a typed name → New project, the unsaved-work prompt
// answered → open the file through the open dialog: the saved results and locks, no new solve.
void EndToEnd::saveNewOpenKeepsResultsAndLocks() {
  flow(QStringLiteral("flow4_save_open"), [this] {
    start();
    QQuickItem* results = solveRiverSpotToResults();

    // One hand locked to OOP's first action, and solved again with the lock.
    lockHandToFirstAction(results, QStringLiteral("AKs"));
    solveBy([&] { click(item(QStringLiteral("nodeLockReSolve"), results)); }, QStringLiteral("the re-solve"));
    QQuickItem* solve = page(QStringLiteral("solvePage"));
    click(item(QStringLiteral("viewResultsButton"), solve));
    results = page(QStringLiteral("resultsPage"));
    QQuickItem* matrix = item(QStringLiteral("strategyHandMatrix"), results);
    wait([matrix] { return !matrix->property("actionProbs").toMap().isEmpty(); }, QStringLiteral("the new matrix"));
    const int iterations = controller()->resultIterations();
    const QVariantMap savedProbs = matrix->property("actionProbs").toMap();
    const QVariantList savedLocks = controller()->nodeLocks(0);
    require(!savedLocks.isEmpty(), QStringLiteral("the lock is part of the results"));
    shot(QStringLiteral("results_locked"));

    // The save dialog: a new name typed, saved in the home folder it opens on.
    saveAs(QStringLiteral("river-lock"));

    // Work after the save: the set-up page's target changes.
    openTab(1, QStringLiteral("projectPage"));
    typeInto(item(QStringLiteral("targetField"), page(QStringLiteral("projectPage"))), QStringLiteral("2"));
    openTab(0, QStringLiteral("homePage"));
    click(item(QStringLiteral("quickNew"), page(QStringLiteral("homePage"))));
    QQuickItem* discard = item(QStringLiteral("unsavedDiscard"));
    shot(QStringLiteral("unsaved_prompt"));
    click(discard);
    page(QStringLiteral("projectPage"));
    wait([this] { return controller()->resultIterations() == 0; }, QStringLiteral("the new project has no results"));
    shot(QStringLiteral("new_project"));

    // The open dialog: the file picked from the list.
    const int starts = app_->solveStarts();
    results = openFromList(QStringLiteral("river-lock.varnholtproj"));
    matrix = item(QStringLiteral("strategyHandMatrix"), results);
    wait([matrix] { return !matrix->property("actionProbs").toMap().isEmpty(); }, QStringLiteral("the loaded matrix"));
    shot(QStringLiteral("opened"));
    require(app_->solveStarts() == starts && !controller()->running(), QStringLiteral("opening starts no solve"));
    require(controller()->resultIterations() == iterations, QStringLiteral("the saved results' iterations"));
    const QVariantMap openedProbs = matrix->property("actionProbs").toMap();
    require(openedProbs.keys() == savedProbs.keys(), QStringLiteral("the same hands"));
    for (auto it = savedProbs.cbegin(); it != savedProbs.cend(); ++it) {
      const QVariantList a = it.value().toList();
      const QVariantList b = openedProbs.value(it.key()).toList();
      require(a.size() == b.size(), QStringLiteral("%1 keeps its actions").arg(it.key()));
      for (int i = 0; i < a.size(); ++i)
        require(std::abs(a[i].toDouble() - b[i].toDouble()) < 1e-6,
                QStringLiteral("%1 action %2: saved %3, opened %4").arg(it.key()).arg(i).arg(a[i].toDouble()).arg(b[i].toDouble()));
    }
    const auto lockTable = [](const QVariantList& locks) {
      QMap<QString, QVariantList> table;
      for (const QVariant& lock : locks)
        table.insert(lock.toMap().value(QStringLiteral("hand")).toString(),
                     lock.toMap().value(QStringLiteral("actionProbs")).toList());
      return table;
    };
    const QMap<QString, QVariantList> savedTable = lockTable(savedLocks);
    const QMap<QString, QVariantList> openedTable = lockTable(controller()->nodeLocks(0));
    require(openedTable.keys() == savedTable.keys(), QStringLiteral("the locked hands come back"));
    for (auto it = savedTable.cbegin(); it != savedTable.cend(); ++it) {
      const QVariantList b = openedTable.value(it.key());
      require(b.size() == it.value().size(), QStringLiteral("lock of %1").arg(it.key()));
      for (int i = 0; i < b.size(); ++i)
        require(std::abs(b[i].toDouble() - it.value()[i].toDouble()) < 1e-6, QStringLiteral("lock of %1").arg(it.key()));
    }
    require(openedTable.value(QStringLiteral("AKs")).value(0).toDouble() == 1.0,
            QStringLiteral("AKs stays locked to OOP's first action"));
    require(item(QStringLiteral("treeRow_0_0"), results)->property("locked").toBool(),
            QStringLiteral("the tree shows the locked node"));
  });
}

// Locks painted after a save are unsaved work: Open and closing the window ask first. In Russian,
// a mixed frequency typed with a decimal comma is the one the painted lock gets, and text that is
// no number goes back to the value in use with a note in Russian. Saved, nothing asks any more.
void EndToEnd::lockEditsAreUnsavedAndFieldsReadAComma() {
  flow(QStringLiteral("flow4b_lock_work"), [this] {
    start();
    QQuickItem* results = solveRiverSpotToResults();
    saveAs(QStringLiteral("river-before-locks"));
    QObject* shell = object(QStringLiteral("shell"));
    require(!shell->property("hasUnsavedWork").toBool(), QStringLiteral("saved: nothing unsaved"));

    openTab(3, QStringLiteral("resultsPage"));
    lockHandToFirstAction(results, QStringLiteral("99"));
    shot(QStringLiteral("locked_after_the_save"));
    require(shell->property("hasUnsavedWork").toBool(), QStringLiteral("the painted lock is unsaved work"));

    QObject* prompt = object(QStringLiteral("unsavedWorkDialog"));
    openTab(0, QStringLiteral("homePage"));
    click(item(QStringLiteral("heroOpen"), page(QStringLiteral("homePage"))));
    wait([prompt] { return prompt->property("opened").toBool(); }, QStringLiteral("Open asks first"));
    shot(QStringLiteral("open_asks"));
    click(item(QStringLiteral("unsavedCancel")));
    wait([prompt] { return !prompt->property("visible").toBool(); }, QStringLiteral("Cancel closes the question"));
    window()->close();
    wait([prompt] { return prompt->property("opened").toBool(); }, QStringLiteral("closing asks first"));
    click(item(QStringLiteral("unsavedCancel")));
    wait([prompt] { return !prompt->property("visible").toBool(); }, QStringLiteral("Cancel keeps the window"));
    require(window()->isVisible() && controller()->nodeLocks(0).size() == 169, QStringLiteral("the window and the locks stay"));

    chooseLanguage(QStringLiteral("Русский"));
    openTab(3, QStringLiteral("resultsPage"));
    results = page(QStringLiteral("resultsPage"));
    QQuickItem* matrix = item(QStringLiteral("strategyHandMatrix"), results);
    const auto fieldTexts = [this, results] {
      QStringList texts;
      for (int i = 0; isShown(QStringLiteral("nodeLockFreq%1").arg(i), results); ++i)
        texts << propText(item(QStringLiteral("nodeLockFreq%1").arg(i), results), "text");
      return texts;
    };
    // The lock of 99 against the fields: each action's share of what the fields show.
    const auto lockIsWhatTheFieldsShow = [this, &fieldTexts](const QString& when) {
      const QStringList texts = fieldTexts();
      double sum = 0;
      for (const QString& t : texts) sum += t.toDouble();
      QVariantList lock;
      for (const QVariant& entry : controller()->nodeLocks(0))
        if (entry.toMap().value(QStringLiteral("hand")).toString() == QLatin1String("99"))
          lock = entry.toMap().value(QStringLiteral("actionProbs")).toList();
      require(lock.size() == texts.size(), when + QStringLiteral(": a lock per field"));
      for (int i = 0; i < texts.size(); ++i)
        require(std::abs(lock[i].toDouble() - texts[i].toDouble() / sum) < 1e-4,
                when + QStringLiteral(": action %1 locked at %2, the field shows %3").arg(i).arg(lock[i].toDouble()).arg(texts[i]));
    };
    click(item(QStringLiteral("nodeLockMixed"), results));
    QQuickItem* first = item(QStringLiteral("nodeLockFreq0"), results);
    click(first);
    wait([first] { return first->hasActiveFocus(); }, QStringLiteral("focus in the first frequency"));
    key(Qt::Key_A, Qt::ControlModifier);
    for (const char c : {'0', ',', '8'}) QTest::keyClick(window(), c);
    key(Qt::Key_Tab);
    require(propText(first, "text") == QLatin1String("0.80"), QStringLiteral("0,8 reads as 0.80: ") + propText(first, "text"));
    clickHand(matrix, QStringLiteral("99"));
    lockIsWhatTheFieldsShow(QStringLiteral("0,8"));
    reveal(first);
    shot(QStringLiteral("comma_taken_ru"));

    const QStringList before = fieldTexts();
    click(first);
    wait([first] { return first->hasActiveFocus(); }, QStringLiteral("focus in the first frequency again"));
    key(Qt::Key_A, Qt::ControlModifier);
    for (const char c : {'0', ',', '8', ',', '1'}) QTest::keyClick(window(), c);
    clickHand(matrix, QStringLiteral("99"));
    require(fieldTexts() == before, QStringLiteral("refused: the fields show the values in use"));
    QQuickItem* note = item(QStringLiteral("nodeLockFreqNote"), results);
    require(propText(note, "text") == QStringLiteral("Это не число. Оставлено 0.80."),
            QStringLiteral("the note in Russian: ") + propText(note, "text"));
    lockIsWhatTheFieldsShow(QStringLiteral("0,8,1"));
    reveal(note);
    shot(QStringLiteral("refused_ru"));

    saveAs(QStringLiteral("river-locks"));
    require(!shell->property("hasUnsavedWork").toBool(), QStringLiteral("saved with its locks"));
    window()->close();
    wait([this] { return !window()->isVisible(); }, QStringLiteral("nothing unsaved: the window closes at once"));
  });
}

// Solve, study the root and one node, save → New → Open: the header says the project came from the
// file and holds two nodes; a node never studied says it is not stored; Re-solve goes through the
// Solve page and comes back to that node with its figures, the saved ones unchanged. Save then
// offers the opened project's name.
void EndToEnd::openedProjectReSolvesToTheNode() {
  flow(QStringLiteral("flow8_opened_project"), [this] {
    start();
    QQuickItem* results = solveRiverSpotToResults();
    QQuickItem* matrix = item(QStringLiteral("strategyHandMatrix"), results);
    wait([matrix] { return !matrix->property("actionProbs").toMap().isEmpty(); }, QStringLiteral("the root's matrix"));
    click(item(QStringLiteral("treeRow_0_0"), results));
    const int afterCheck = controller()->nodeActions(0).value(0).toMap().value(QStringLiteral("childIndex")).toInt();
    const int facingBet = controller()->nodeActions(0).value(1).toMap().value(QStringLiteral("childIndex")).toInt();
    wait([&] { return results->property("currentNodeIndex").toInt() == afterCheck; }, QStringLiteral("IP's node"));
    wait([matrix] { return !matrix->property("actionProbs").toMap().isEmpty(); }, QStringLiteral("IP's matrix"));
    const double evOop = controller()->resultEvOop();
    const double evIp = controller()->resultEvIp();
    const double exploitability = controller()->resultExploitability();

    saveAs(QStringLiteral("studied"));
    click(item(QStringLiteral("quickNew"), page(QStringLiteral("homePage"))));
    page(QStringLiteral("projectPage"));
    wait([this] { return controller()->resultIterations() == 0; }, QStringLiteral("the new project has no results"));

    results = openFromList(QStringLiteral("studied.varnholtproj"));
    QQuickItem* opened = item(QStringLiteral("openedProjectText"), results);
    require(propText(opened, "text") == QStringLiteral("Opened from studied.varnholtproj \u00b7 nodes stored: 2"),
            QStringLiteral("the header: \"%1\"").arg(propText(opened, "text")));
    shot(QStringLiteral("opened"));

    click(item(QStringLiteral("treeRow_0_1"), results));
    wait([&] { return results->property("currentNodeIndex").toInt() == facingBet; }, QStringLiteral("IP facing the bet"));
    QQuickItem* notStored = item(QStringLiteral("notStoredPanel"), results);
    require(!isShown(QStringLiteral("solutionRow"), results), QStringLiteral("no empty panels beside the notice"));
    require(propText(item(QStringLiteral("notStoredText"), notStored), "text") ==
                QStringLiteral("Not stored in this project \u2014 re-solve to study every node"),
            QStringLiteral("the notice's words"));
    shot(QStringLiteral("not_stored"));

    solveBy([&] { click(item(QStringLiteral("notStoredReSolve"), notStored)); }, QStringLiteral("the re-solve"));
    results = page(QStringLiteral("resultsPage"));
    wait([&] { return results->property("currentNodeIndex").toInt() == facingBet; },
         QStringLiteral("back at the node the user was on"));
    matrix = item(QStringLiteral("strategyHandMatrix"), results);
    wait([matrix] { return !matrix->property("actionProbs").toMap().isEmpty(); }, QStringLiteral("the node's matrix"));
    require(!isShown(QStringLiteral("notStoredPanel"), results) && !isShown(QStringLiteral("openedProjectLine"), results),
            QStringLiteral("a live solve holds every node"));
    shot(QStringLiteral("resolved_node"));
    require(controller()->resultEvOop() == evOop && controller()->resultEvIp() == evIp &&
                controller()->resultExploitability() == exploitability,
            QStringLiteral("the re-solve gives the saved root figures"));

    openTab(0, QStringLiteral("homePage"));
    click(item(QStringLiteral("heroSave"), page(QStringLiteral("homePage"))));
    QQuickItem* nameField = item(QStringLiteral("nameField"));
    require(propText(nameField, "text") == QLatin1String("studied.varnholtproj"),
            QStringLiteral("Save offers the project's name: \"%1\"").arg(propText(nameField, "text")));
    shot(QStringLiteral("save_again"));
    key(Qt::Key_Escape);
    wait([this] { return !isShown(QStringLiteral("nameField")); }, QStringLiteral("the save dialog closes"));
  });
}

// Settings: dark → light, an accent, German (no English left on the pages visited), back to
// English; a second run on the same store keeps what was saved.
void EndToEnd::settingsThemeAccentLanguageAndRestart() {
  flow(QStringLiteral("flow5_settings"), [this] {
    start();
    openTab(4, QStringLiteral("settingsPage"));
    QQuickItem* settings = page(QStringLiteral("settingsPage"));
    shot(QStringLiteral("settings_dark"));
    const QColor darkBackground = window()->grabWindow().pixelColor(5, window()->height() - 5);

    click(item(QStringLiteral("darkModeSwitch"), settings));
    wait([&] { return !item(QStringLiteral("darkModeSwitch"), settings)->property("checked").toBool(); },
         QStringLiteral("the switch turns off"));
    const QColor lightBackground = window()->grabWindow().pixelColor(5, window()->height() - 5);
    require(lightBackground.lightness() > darkBackground.lightness() + 100,
            QStringLiteral("the page turns light: %1 → %2").arg(darkBackground.name(), lightBackground.name()));
    click(item(QStringLiteral("swatchOrange"), settings));
    wait([&] { return item(QStringLiteral("swatchRing"), item(QStringLiteral("swatchOrange"), settings)) != nullptr; },
         QStringLiteral("the orange swatch is marked"));
    click(item(QStringLiteral("saveSettings"), settings));
    shot(QStringLiteral("light_orange"));

    // The English texts of the pages a user sees: home and settings, each with the top bar.
    openTab(0, QStringLiteral("homePage"));
    const QStringList homeEnglish = shownTexts(window()->contentItem());
    openTab(4, QStringLiteral("settingsPage"));
    const QStringList settingsEnglish = shownTexts(window()->contentItem());

    click(item(QStringLiteral("languageBox"), settings));
    click(entryWithText(QStringLiteral("Deutsch")));
    wait([&] { return item(QStringLiteral("languageBox"), settings)->property("currentText").toString() ==
                      QLatin1String("Deutsch"); },
         QStringLiteral("the box shows Deutsch"));
    settle(settings);
    shot(QStringLiteral("settings_de"));
    const QStringList settingsGerman = shownTexts(window()->contentItem());
    openTab(0, QStringLiteral("homePage"));
    settle(page(QStringLiteral("homePage")));
    shot(QStringLiteral("home_de"));
    const QStringList homeGerman = shownTexts(window()->contentItem());

    // Any English sentence or label still shown after the switch is a text left untranslated.
    QStringList leftOver;
    const auto check = [&](const QStringList& english, const QStringList& german) {
      for (const QString& text : german) {
        if (english.contains(text) && e2eNeedsTranslation(text)) leftOver.append(text);
      }
    };
    check(homeEnglish, homeGerman);
    check(settingsEnglish, settingsGerman);
    leftOver.removeDuplicates();
    require(leftOver.isEmpty(), QStringLiteral("English left in German: ") + leftOver.join(QLatin1String(" | ")));

    openTab(4, QStringLiteral("settingsPage"));
    click(item(QStringLiteral("languageBox"), settings));
    click(entryWithText(QStringLiteral("English")));
    wait([&] { return shownTexts(window()->contentItem()).contains(QStringLiteral("Save Settings")); },
         QStringLiteral("English again"));
    shot(QStringLiteral("settings_en"));

    restart();
    openTab(4, QStringLiteral("settingsPage"));
    settings = page(QStringLiteral("settingsPage"));
    shot(QStringLiteral("after_restart"));
    require(!item(QStringLiteral("darkModeSwitch"), settings)->property("checked").toBool(),
            QStringLiteral("light mode kept"));
    require(item(QStringLiteral("swatchRing"), item(QStringLiteral("swatchOrange"), settings)) != nullptr,
            QStringLiteral("the orange accent kept"));
    require(item(QStringLiteral("languageBox"), settings)->property("currentText").toString() ==
                QLatin1String("English"),
            QStringLiteral("English kept"));
    const QColor background = window()->grabWindow().pixelColor(5, window()->height() - 5);
    require(background.lightness() > darkBackground.lightness() + 100, QStringLiteral("light after restart"));
  });
}

// Escape cancels a running solve; the next solve starts cleanly and finishes.
void EndToEnd::escapeCancelsThenSolveAgain() {
  flow(QStringLiteral("flow6_cancel"), [this] {
    start();
    quickSolve();
    QQuickItem* cont = item(QStringLiteral("continueButton"), page(QStringLiteral("projectPage")));
    wait([cont] { return cont->isEnabled(); }, QStringLiteral("the solve gate opens"));
    key(Qt::Key_F5);
    QQuickItem* solve = page(QStringLiteral("solvePage"));
    wait([this] { return controller()->running() && controller()->progress() > 0; },
         QStringLiteral("the flop solve runs"), kSolve);
    shot(QStringLiteral("running"));
    key(Qt::Key_Escape);
    wait([this] { return !controller()->running(); }, QStringLiteral("the solve stops"), kSolve);
    require(controller()->statusText() == QLatin1String("Cancelled"),
            QStringLiteral("status \"%1\"").arg(controller()->statusText()));
    QQuickItem* statusLine = item(QStringLiteral("statusLine"), solve);
    wait([statusLine] { return propText(statusLine, "text") == QLatin1String("Cancelled"); },
         QStringLiteral("the status line says Cancelled"));
    require(!item(QStringLiteral("viewResultsButton"), solve)->isEnabled(), QStringLiteral("no results to view"));
    shot(QStringLiteral("cancelled"));

    // A river spot, so the second solve ends quickly; this time from the solve page's own button,
    // which lists the run.
    openTab(1, QStringLiteral("projectPage"));
    pickBoardCard(3, QStringLiteral("Kc"));
    pickBoardCard(4, QStringLiteral("2h"));
    QQuickItem* cont2 = item(QStringLiteral("continueButton"), page(QStringLiteral("projectPage")));
    wait([cont2] { return cont2->isEnabled(); }, QStringLiteral("the solve gate opens for the river"));
    openTab(2, QStringLiteral("solvePage"));
    QQuickItem* startButton = item(QStringLiteral("startButton"), solve);
    wait([startButton] { return startButton->isEnabled(); }, QStringLiteral("Start Solve is enabled"));
    solveBy([&] { click(startButton); }, QStringLiteral("the second solve"));
    require(controller()->statusText() == QLatin1String("Done"),
            QStringLiteral("status \"%1\"").arg(controller()->statusText()));
    require(controller()->resultIterations() > 0, QStringLiteral("the second solve has results"));
    require(controller()->solvedConfig().value(QStringLiteral("board")).toString() == QLatin1String("AdJd8sKc2h"),
            QStringLiteral("the river spot was solved"));
    QQuickItem* view = item(QStringLiteral("viewResultsButton"), solve);
    wait([view] { return view->isEnabled(); }, QStringLiteral("View Results"));
    QQuickItem* runLabel = item(QStringLiteral("runStatusLabel"), solve);
    wait([runLabel] { return propText(runLabel, "text") == QLatin1String("Completed"); },
         QStringLiteral("the run is listed as Completed"));
    shot(QStringLiteral("done_again"));
  });
}

// The gate refuses an empty range and a sizing text "abc": the page says why; F5 does nothing.
void EndToEnd::gateRefusesAndF5DoesNothing() {
  flow(QStringLiteral("flow7_gate"), [this] {
    start();
    quickSolve();
    QQuickItem* setup = page(QStringLiteral("projectPage"));
    QQuickItem* cont = item(QStringLiteral("continueButton"), setup);
    wait([cont] { return cont->isEnabled(); }, QStringLiteral("the Quick Solve spot may be solved"));

    const auto f5DoesNothing = [&](const QString& why) {
      const QString status = controller()->statusText();
      const int starts = app_->solveStarts();
      key(Qt::Key_F5);
      QTest::qWait(500);
      require(isShown(QStringLiteral("projectPage")), why + QStringLiteral(": the set-up page stays"));
      require(app_->solveStarts() == starts && controller()->statusText() == status,
              why + QStringLiteral(": nothing starts"));
    };

    click(item(QStringLiteral("oopClearButton"), setup));
    wait([cont] { return !cont->isEnabled(); }, QStringLiteral("an empty range closes the gate"));
    QQuickItem* reason = item(QStringLiteral("solveRefusalLine"), setup);
    require(propText(reason, "text") == QLatin1String("OOP range has no hand"),
            QStringLiteral("the page names the empty range: ") + propText(reason, "text"));
    shot(QStringLiteral("empty_range"));
    f5DoesNothing(QStringLiteral("empty range"));

    // Quick Solve again brings the ranges back; then a sizing text that is no size.
    openTab(0, QStringLiteral("homePage"));
    quickSolve();
    wait([cont] { return cont->isEnabled(); }, QStringLiteral("the Quick Solve spot may be solved again"));
    typeInto(item(QStringLiteral("oopFlopBetSizesTextField"), setup), QStringLiteral("abc"));
    wait([cont] { return !cont->isEnabled(); }, QStringLiteral("\"abc\" closes the gate"));
    reason = item(QStringLiteral("solveRefusalLine"), setup);
    require(propText(reason, "text").startsWith(QLatin1String("OOP flop bet sizes: ")),
            QStringLiteral("the page names the sizing field: ") + propText(reason, "text"));
    shot(QStringLiteral("abc_sizing"));
    f5DoesNothing(QStringLiteral("sizing abc"));
  });
}

// F5 right after Quick Solve, while the memory estimate is still being made: nothing starts and
// the chip says why; once the estimate is in, the chip reads what the set-up page reads and F5
// starts the solve.
void EndToEnd::f5WhileTheEstimateIsPending() {
  flow(QStringLiteral("flow11_f5_estimating"), [this] {
    start();
    QObject* bar = object(QStringLiteral("topBar"));
    QQuickItem* label = item(QStringLiteral("statusLabel"), bar);
    const int starts = app_->solveStarts();
    // The pause before the estimate is asked for outlasts the steps up to F5, and F5's refusal the
    // steps up to reading it, however long a busy machine takes over them; then each runs again at
    // its own length.
    QObject* pause = object(QStringLiteral("solveMemEstimateTimer"));
    QObject* notice = object(QStringLiteral("noticeTimer"));
    const QVariant ownDuration = pause->property("duration");
    const QVariant noticeDuration = notice->property("duration");
    require(pause->setProperty("duration", 3600000), QStringLiteral("the estimate pause is held"));
    require(notice->setProperty("duration", 3600000), QStringLiteral("the refusal is held"));
    click(item(QStringLiteral("quickSolve"), page(QStringLiteral("homePage"))));
    QQuickItem* setup = page(QStringLiteral("projectPage"));
    require(!bar->property("canSolve").toBool(), QStringLiteral("the estimate is still being made"));
    key(Qt::Key_F5);
    require(app_->solveStarts() == starts && isShown(QStringLiteral("projectPage")), QStringLiteral("F5 starts nothing yet"));
    require(propText(label, "text") == QStringLiteral("Estimating the memory this spot needs\u2026"),
            QStringLiteral("the chip says why: ") + propText(label, "text"));
    shot(QStringLiteral("estimating"));
    notice->setProperty("duration", noticeDuration);
    require(QMetaObject::invokeMethod(notice, "arm"), QStringLiteral("the refusal runs again"));
    pause->setProperty("duration", ownDuration);
    require(QMetaObject::invokeMethod(pause, "arm"), QStringLiteral("the estimate pause runs again"));

    QQuickItem* badge = item(QStringLiteral("badgeLabel"), item(QStringLiteral("pageHeader"), setup));
    wait([badge] { return propText(badge, "text") == QLatin1String("Ready"); }, QStringLiteral("the estimate is in"));
    require(propText(label, "text") == QLatin1String("Ready"),
            QStringLiteral("the chip reads as the page does: ") + propText(label, "text"));
    shot(QStringLiteral("estimate_in"));
    key(Qt::Key_F5);
    page(QStringLiteral("solvePage"));
    wait([this, starts] { return app_->solveStarts() > starts; }, QStringLiteral("F5 starts the solve"));
    key(Qt::Key_Escape);
    wait([this] { return !controller()->running(); }, QStringLiteral("the solve stops"), kSolve);
  });
}

// ==== the language walk =============================================================================

// Clicks the opener, waits for the popup (by object name, or the one given) to open, closes it
// with Escape. A popup that a loader creates for the time it is open may be gone once closed.
void EndToEnd::popupOnce(QQuickItem* opener, QObject* given, const QString& what,
                         const std::function<void(QObject*)>& whileOpen) {
  click(opener);
  QPointer<QObject> popup = given ? given : object(what);
  wait([popup] { return popup && popup->property("opened").toBool(); }, what + QStringLiteral(" opens"));
  settle(window()->contentItem());
  if (whileOpen) whileOpen(popup);
  key(Qt::Key_Escape);
  wait([popup] { return !popup || !popup->property("visible").toBool(); }, what + QStringLiteral(" closes"));
}

// Node-lock mode (pure and mixed), the distributions, practice mode with its settings and
// statistics, and back to the range view.
void EndToEnd::visitResultsModesAndPopups() {
  QQuickItem* results = page(QStringLiteral("resultsPage"));
  popupOnce(item(QStringLiteral("distributionsButton"), results), QStringLiteral("distDialog"));
  click(item(QStringLiteral("nodeLockModeButton"), results));
  click(item(QStringLiteral("nodeLockMixed"), results));
  item(QStringLiteral("nodeLockFreq0"), results);
  shot(QStringLiteral("node_lock_mixed"));
  click(item(QStringLiteral("nodeLockMixed"), results));
  click(item(QStringLiteral("standardModeButton"), results));
  click(item(QStringLiteral("viewModeButton"), results));
  item(QStringLiteral("practiceView"), results);
  popupOnce(item(QStringLiteral("handLogSettingsButton"), results), QStringLiteral("playSettingsDialog"));
  popupOnce(item(QStringLiteral("handLogStatisticsButton"), results), QStringLiteral("playStatsDialog"));
  click(item(QStringLiteral("viewModeButton"), results));
  item(QStringLiteral("strategyHandMatrix"), results);
}

// The set-up page's card popup, option popups, profile dialogs and range library dialogs.
void EndToEnd::visitSetupPopups(const std::function<void(const QString&, QObject*)>& whileOpen) {
  QQuickItem* setup = page(QStringLiteral("projectPage"));
  const auto visit = [&](QQuickItem* opener, const QString& popupName) {
    popupOnce(opener, popupName, [&](QObject* popup) {
      if (whileOpen) whileOpen(popupName, popup);
    });
  };
  visit(item(QStringLiteral("slot0"), item(QStringLiteral("boardDisplay"), setup)), QStringLiteral("cardPickerDialog"));
  visit(item(QStringLiteral("variantButton"), setup), QStringLiteral("variantPopup"));
  visit(item(QStringLiteral("utilityButton"), setup), QStringLiteral("utilityPopup"));
  visit(item(QStringLiteral("openSaveProfileButton"), setup), QStringLiteral("saveProfileDialog"));
  visit(item(QStringLiteral("openLoadProfileButton"), setup), QStringLiteral("loadProfileDialog"));
  click(item(QStringLiteral("oopCategory2"), setup));
  visit(item(QStringLiteral("oopSaveRangeButton"), setup), QStringLiteral("saveRangeDialog"));
  visit(item(QStringLiteral("oopAddFolderButton"), setup), QStringLiteral("addFolderDialog"));
  visit(item(QStringLiteral("oopImportRangeButton"), setup), QStringLiteral("importRangeChooser"));
}

// Each language of the box, after a fresh start: switched to and back to English, then a saved
// project with results opened through the open dialog, every page visited, the results page in
// node-lock and practice mode, and each popup opened once. A retranslation rebuilds whatever was
// built from translated texts; the window must survive every layout that follows. The eight
// languages are two entries of four, so that neither nears its limit on a busy machine.
void EndToEnd::eachLanguageThenTheProjectAndEveryPage(const QStringList& languages) {
  for (const QString& language : languages) {
    // A fresh start, so every page and popup is first laid out after the switch.
    restart();
    chooseLanguage(language);
    chooseLanguage(QStringLiteral("English"));
    QQuickItem* matrix = item(QStringLiteral("strategyHandMatrix"), openFromList(QStringLiteral("languages.varnholtproj")));
    wait([matrix] { return !matrix->property("actionProbs").toMap().isEmpty(); }, QStringLiteral("the opened matrix"));
    shot(QStringLiteral("opened_after_") + language);
    visitResultsModesAndPopups();

    openTab(1, QStringLiteral("projectPage"));
    visitSetupPopups();
    openTab(2, QStringLiteral("solvePage"));
    QQuickItem* threads = item(QStringLiteral("threadBox"), page(QStringLiteral("solvePage")));
    popupOnce(threads, threads->property("popup").value<QObject*>(), QStringLiteral("the thread box"));
    openTab(0, QStringLiteral("homePage"));
    popupOnce(item(QStringLiteral("heroSave"), page(QStringLiteral("homePage"))), QStringLiteral("saveDialog"));
    openTab(4, QStringLiteral("settingsPage"));
    openTab(3, QStringLiteral("resultsPage"));
    require(!controller()->running() && controller()->resultIterations() > 0,
            QStringLiteral("%1: the opened results stay").arg(language));
    const QStringList printed = e2e::MessageLog::take();
    require(printed.isEmpty(), language + QStringLiteral(": the application printed:\n") + printed.join('\n'));
  }
}

void EndToEnd::languagesEnglishToFrenchThenAProjectAndEveryPage() {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    QSKIP("the long walk runs once, on the real window (xcb)");
  flow(QStringLiteral("flow8_languages_en_to_fr"), [this] {
    start();
    solveRiverSpotToResults();
    saveAs(QStringLiteral("languages"));
    eachLanguageThenTheProjectAndEveryPage({QStringLiteral("English"), QStringLiteral("Deutsch"),
                                            QStringLiteral("Español"), QStringLiteral("Français")});
  });
}

void EndToEnd::languagesItalianToRussianThenAProjectAndEveryPage() {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    QSKIP("the long walk runs once, on the real window (xcb)");
  flow(QStringLiteral("flow8_languages_it_to_ru"), [this] {
    start();
    solveRiverSpotToResults();
    // Unsaved results on screen: Русский and back, the dark mode off and on, the results again.
    chooseLanguage(QStringLiteral("Русский"));
    chooseLanguage(QStringLiteral("English"));
    QQuickItem* dark = item(QStringLiteral("darkModeSwitch"), page(QStringLiteral("settingsPage")));
    click(dark);
    wait([dark] { return !dark->property("checked").toBool(); }, QStringLiteral("the light palette"));
    click(dark);
    wait([dark] { return dark->property("checked").toBool(); }, QStringLiteral("the dark palette"));
    openTab(3, QStringLiteral("resultsPage"));
    visitResultsModesAndPopups();

    saveAs(QStringLiteral("languages"));
    eachLanguageThenTheProjectAndEveryPage({QStringLiteral("Italiano"), QStringLiteral("Polski"),
                                            QStringLiteral("Português (Brasil)"), QStringLiteral("Русский")});
  });
}

// Keys go to the page the user sees. The language stays English whatever is typed after the box
// was picked with the mouse, on Home after it was reached with Tab, and after a missed click in the
// open dialog; a set-up field left with the focus takes nothing typed on Home.
void EndToEnd::keysOnHomeLeaveTheLanguageAlone() {
  flow(QStringLiteral("flow9_keys"), [this] {
    start();
    const auto typeLetters = [this] {
      for (const QChar c : QStringLiteral("dpsfire7/")) QTest::keyClick(window(), c.toLatin1());
      for (const Qt::Key k : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Space, Qt::Key_Return}) key(k);
      QTest::qWait(200);
    };
    QObject* box = object(QStringLiteral("languageBox"));
    chooseLanguage(QStringLiteral("English"));
    // Every change of the language, even one that ends on English again.
    QObject* languages = qmlContext(window())->contextProperty(QStringLiteral("languageManager")).value<QObject*>();
    require(languages != nullptr, QStringLiteral("the language manager"));
    QStringList changes;
    const std::unique_ptr<LanguageChangeLog> log = std::make_unique<LanguageChangeLog>(languages, &changes);
    QObject::connect(languages, SIGNAL(currentLanguageChanged()), log.get(), SLOT(record()));
    const auto languageKept = [&](const QString& when) {
      require(changes.isEmpty() && box->property("currentText").toString() == QLatin1String("English") &&
                  QSettings().value(QStringLiteral("ui/language")).toString() == QLatin1String("en"),
              when + QStringLiteral(": the language changed to ") + changes.join(QLatin1String(", ")));
    };

    // Picked with the mouse, the box shows no focus and takes no keys.
    typeLetters();
    languageKept(QStringLiteral("letters on the settings page after a pick"));
    openTab(0, QStringLiteral("homePage"));
    typeLetters();
    languageKept(QStringLiteral("the box picked with the mouse"));

    // Tab brings the keyboard to the box, where its frame shows it; Ctrl+1 goes Home.
    openTab(4, QStringLiteral("settingsPage"));
    auto* boxItem = qobject_cast<QQuickItem*>(box);
    for (int i = 0; i < 40 && !boxItem->hasActiveFocus(); ++i) key(Qt::Key_Tab);
    require(boxItem->hasActiveFocus(), QStringLiteral("Tab reaches the language box"));
    shot(QStringLiteral("box_tab_focus"));
    key(Qt::Key_1, Qt::ControlModifier);
    page(QStringLiteral("homePage"));
    typeLetters();
    languageKept(QStringLiteral("the box reached with Tab"));

    // A set-up field keeps its text when digits are typed on Home.
    quickSolve();
    QQuickItem* target = item(QStringLiteral("targetField"), page(QStringLiteral("projectPage")));
    typeInto(target, QStringLiteral("3"));
    const QString targetText = propText(target, "text");
    openTab(0, QStringLiteral("homePage"));
    typeLetters();
    require(propText(target, "text") == targetText,
            QStringLiteral("the target field keeps \"%1\": \"%2\"").arg(targetText, propText(target, "text")));
    languageKept(QStringLiteral("a set-up field had the focus"));

    // The open dialog: a click on its folder line misses the name field; a typed path then.
    click(item(QStringLiteral("heroOpen"), page(QStringLiteral("homePage"))));
    click(item(QStringLiteral("unsavedDiscard")));
    click(item(QStringLiteral("folderPath")));
    for (const QChar c : QStringLiteral("/tmp/pl")) QTest::keyClick(window(), c.toLatin1());
    shot(QStringLiteral("typed_after_missed_click"));
    key(Qt::Key_Escape);
    wait([this] { return !isShown(QStringLiteral("nameField")); }, QStringLiteral("the open dialog closes"));
    languageKept(QStringLiteral("a path typed in the open dialog"));
  });
}

// Closing the window while a flop solve runs asks first: Cancel keeps the solve and the window;
// "Stop and close" cancels the solve and the window closes once it has stopped.
void EndToEnd::closingDuringASolveAsksFirst() {
  flow(QStringLiteral("flow10_close_running"), [this] {
    start();
    quickSolve();
    QQuickItem* cont = item(QStringLiteral("continueButton"), page(QStringLiteral("projectPage")));
    wait([cont] { return cont->isEnabled(); }, QStringLiteral("the solve gate opens"));
    key(Qt::Key_F5);
    wait([this] { return controller()->running() && controller()->progress() > 0; },
         QStringLiteral("the flop solve runs"), kSolve);

    QObject* prompt = object(QStringLiteral("runningSolveDialog"));
    window()->close();
    wait([prompt] { return prompt->property("opened").toBool(); }, QStringLiteral("closing asks first"));
    require(propText(prompt, "title") == QLatin1String("A solve is running. Stop it and close?"),
            QStringLiteral("the question: ") + propText(prompt, "title"));
    shot(QStringLiteral("asks"));
    click(item(QStringLiteral("runningSolveCancel")));
    wait([prompt] { return !prompt->property("visible").toBool(); }, QStringLiteral("Cancel closes the question"));
    QTest::qWait(300);
    require(window()->isVisible() && controller()->running(), QStringLiteral("Cancel keeps the window and the solve"));

    window()->close();
    wait([prompt] { return prompt->property("opened").toBool(); }, QStringLiteral("closing asks again"));
    click(item(QStringLiteral("runningSolveStop")));
    wait([this] { return !controller()->running(); }, QStringLiteral("the solve stops"), kSolve);
    require(controller()->statusText() == QLatin1String("Cancelled"),
            QStringLiteral("status \"%1\"").arg(controller()->statusText()));
    wait([this] { return !window()->isVisible(); }, QStringLiteral("the window closes once the solve has stopped"));
  });
}

// ==== every text translated and whole ===============================================================

namespace {

struct Language {
  QString code;
  QString nativeName;  // as the settings page's box lists it
};

const QList<Language>& languages() {
  static const QList<Language> all = {
      {QStringLiteral("en"), QStringLiteral("English")},
      {QStringLiteral("de"), QStringLiteral("Deutsch")},
      {QStringLiteral("es"), QStringLiteral("Espa\u00f1ol")},
      {QStringLiteral("fr"), QStringLiteral("Fran\u00e7ais")},
      {QStringLiteral("it"), QStringLiteral("Italiano")},
      {QStringLiteral("pl"), QStringLiteral("Polski")},
      {QStringLiteral("pt_BR"), QStringLiteral("Portugu\u00eas (Brasil)")},
      {QStringLiteral("ru"), QStringLiteral("\u0420\u0443\u0441\u0441\u043a\u0438\u0439")}};
  return all;
}

const QRegularExpression& latinWord() {
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
  return word;
}

// The Latin words a language's texts may hold: every word its catalogue's translations use (the
// poker and computing words its players keep, "Flop", "Stack", "Threads"), and the month and day
// names of its locale, which the charts take from there.
QSet<QString> wordsOfLanguage(const QString& code) {
  QSet<QString> words;
  const auto add = [&words](const QString& text) {
    for (auto it = latinWord().globalMatch(text); it.hasNext();) words.insert(it.next().captured().toLower());
  };
  QFile catalogue(QStringLiteral(VARNHOLT_I18N_DIR "/pellion_%1.ts").arg(code));
  if (catalogue.open(QIODevice::ReadOnly)) {
    QXmlStreamReader xml(&catalogue);
    while (!xml.atEnd()) {
      // A count text's translation holds its plural forms as child elements.
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("translation"))
        add(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
  }
  const QLocale locale(code);
  for (int i = 1; i <= 12; ++i) {
    for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat}) {
      add(locale.monthName(i, format));
      add(locale.standaloneMonthName(i, format));
      if (i <= 7) add(locale.dayName(i, format));
    }
  }
  return words;
}

// Still English where it should not be: a word of three letters or more, once names,
// abbreviations, card and hand texts are set aside, that the language's own texts never use.
bool readsEnglish(const QString& text, const QString& code) {
  static const QRegularExpression kept(QStringLiteral(
      "\\b(OOP|IP|EV|SPR|ICM|GB|MB|Varnholt|Core|Qt|Framework|LGPL|English|Deutsch|Italiano|Polski)\\b"
      "|\\b([AKQJT2-9][cdhs])+\\b|\\b[AKQJT2-9]{2}[so]?\\b|\\.varnholtproj\\b|\\bJSON\\b"));
  static QMap<QString, QSet<QString>> known;
  if (!known.contains(code)) known.insert(code, wordsOfLanguage(code));
  const QSet<QString>& words = known[code];
  QString rest = text;
  rest.remove(kept);
  for (auto it = latinWord().globalMatch(rest); it.hasNext();) {
    if (!words.contains(it.next().captured().toLower())) return true;
  }
  return false;
}

// Whether the item or one around it has one of these object names.
bool within(QQuickItem* item, const QStringList& names) {
  for (QQuickItem* it = item; it; it = it->parentItem()) {
    if (names.contains(it->objectName())) return true;
  }
  return false;
}

// Texts that are meant to elide: a range's text runs longer than any field, a folder's path and a
// file's name longer than the file dialog.
bool meantToElide(QQuickItem* text) {
  return within(text, {QStringLiteral("rangeReadout"), QStringLiteral("folderPath"), QStringLiteral("fileList")});
}

// Texts that show the user's own data, never translated: the file dialog's folder and files.
bool showsUserData(QQuickItem* text) {
  return within(text, {QStringLiteral("folderPath"), QStringLiteral("fileList")});
}

QString itemPath(QQuickItem* item) {
  QStringList names;
  for (QQuickItem* it = item; it; it = it->parentItem()) {
    if (!it->objectName().isEmpty()) names.prepend(it->objectName());
  }
  return names.join(QLatin1Char('/'));
}

// Where a label's letters are drawn, in its own coordinates: its content box placed by its
// alignment.
QRectF drawnBox(QQuickItem* text) {
  const double w = text->width();
  const double h = text->height();
  const double cw = std::min(w, text->property("contentWidth").toDouble());
  const double ch = std::min(h, text->property("contentHeight").toDouble());
  const int hAlign = text->property("effectiveHorizontalAlignment").toInt();
  const int vAlign = text->property("verticalAlignment").toInt();
  const double x = hAlign == Qt::AlignRight ? w - cw : hAlign == Qt::AlignHCenter ? (w - cw) / 2 : 0;
  const double y = vAlign == Qt::AlignBottom ? h - ch : vAlign == Qt::AlignVCenter ? (h - ch) / 2 : 0;
  return {x, y, cw, ch};
}

bool scrolls(QQuickItem* item, Qt::Orientation orientation) {
  if (!item->inherits("QQuickFlickable")) return false;
  return orientation == Qt::Horizontal ? item->property("contentWidth").toDouble() > item->width() + 1
                                       : item->property("contentHeight").toDouble() > item->height() + 1;
}

QString boxText(const QRectF& box) {
  return QStringLiteral("%1,%2 %3×%4").arg(box.x(), 0, 'f', 0).arg(box.y(), 0, 'f', 0).arg(box.width(), 0, 'f', 0)
      .arg(box.height(), 0, 'f', 0);
}

// The sides of `box` outside `edge`, by more than a pixel across and two down (a line's height
// holds some room above and below its letters); none when the box is wholly outside (not shown).
QString sidesOutside(const QRectF& box, const QRectF& edge, bool acrossToo, bool downToo) {
  if (!edge.intersects(box)) return {};
  QStringList sides;
  if (acrossToo && box.left() < edge.left() - 1) sides << QStringLiteral("left");
  if (acrossToo && box.right() > edge.right() + 1) sides << QStringLiteral("right");
  if (downToo && box.top() < edge.top() - 2) sides << QStringLiteral("top");
  if (downToo && box.bottom() > edge.bottom() + 2) sides << QStringLiteral("bottom");
  return sides.join(QLatin1Char('+'));
}

// Where a box (in scene coordinates) shows only in part: cut by a clipping item around it or by
// the window's edge. Content that scrolls is cut at the view's edge only across the way it does
// not scroll.
QString cutByEdge(QQuickItem* item, const QRectF& box, const QSizeF& windowSize) {
  bool scrollsAcross = false;
  bool scrollsDown = false;
  for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
    scrollsAcross = scrollsAcross || scrolls(up, Qt::Horizontal);
    scrollsDown = scrollsDown || scrolls(up, Qt::Vertical);
  }
  for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
    if (!up->clip()) continue;
    const QString sides = sidesOutside(box, up->mapRectToScene(QRectF(0, 0, up->width(), up->height())),
                                       !scrollsAcross, !scrollsDown);
    if (!sides.isEmpty())
      return QStringLiteral("cut on the %1 by %2").arg(sides, itemPath(up).isEmpty() ? up->metaObject()->className() : itemPath(up));
  }
  const QString sides = sidesOutside(box, QRectF(QPointF(0, 0), windowSize), !scrollsAcross, !scrollsDown);
  if (!sides.isEmpty()) return QStringLiteral("cut on the %1 by the window's edge").arg(sides);
  return {};
}

// The nearest item around a label that draws a frame for it: a filled or bordered rectangle, a
// control (a button) whose background is its sibling, a popup, or a view it scrolls in.
QQuickItem* frameAround(QQuickItem* text) {
  for (QQuickItem* up = text->parentItem(); up; up = up->parentItem()) {
    if (up->inherits("QQuickControl") || up->inherits("QQuickPopupItem") || up->inherits("QQuickFlickable")) return up;
    if (up->inherits("QQuickRectangle")) {
      const bool filled = up->property("color").value<QColor>().alpha() > 0;
      const auto* border = up->property("border").value<QObject*>();
      if (filled || (border && border->property("width").toDouble() > 0)) return up;
    }
  }
  return nullptr;
}

// Why a shown label is not whole; empty when it is. Elided or capped ("truncated"), wider than
// its box on one line, broken inside a word where it wraps, taller than its box (a wrapped line
// over the next row), drawn past the frame around it, or cut by a clipping item or the window.
QString whyCut(QQuickItem* text, const QSizeF& windowSize) {
  if (text->property("truncated").toBool()) return QStringLiteral("elided");
  if (!text->inherits("QQuickText")) return {};
  const double w = text->width();
  const double h = text->height();
  if (text->property("wrapMode").toInt() == 0) {
    if (text->implicitWidth() > w + 1)
      return QStringLiteral("needs %1 px, has %2").arg(text->implicitWidth(), 0, 'f', 0).arg(w, 0, 'f', 0);
  } else {
    const QFontMetricsF metrics(text->property("font").value<QFont>());
    for (const QString& word : propText(text, "text").split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
      if (metrics.horizontalAdvance(word) > w + 1)
        return QStringLiteral("breaks \"%1\" (%2 px) in a line of %3 px").arg(word).arg(metrics.horizontalAdvance(word), 0, 'f', 0).arg(w, 0, 'f', 0);
    }
  }
  if (text->property("contentHeight").toDouble() > h + 1)
    return QStringLiteral("%1 px high in a box of %2").arg(text->property("contentHeight").toDouble(), 0, 'f', 0).arg(h, 0, 'f', 0);
  const QRectF drawn = drawnBox(text);
  if (QQuickItem* frame = frameAround(text); frame && frame->width() > 0 && frame->height() > 0) {
    const QRectF inFrame = text->mapRectToItem(frame, drawn);
    const QString sides = sidesOutside(inFrame, QRectF(0, 0, frame->width(), frame->height()),
                                       !scrolls(frame, Qt::Horizontal), !scrolls(frame, Qt::Vertical));
    if (!sides.isEmpty())
      return QStringLiteral("runs past its frame on the %1 (%2 in %3 × %4)")
          .arg(sides, boxText(inFrame))
          .arg(frame->width(), 0, 'f', 0)
          .arg(frame->height(), 0, 'f', 0);
  }
  return cutByEdge(text, text->mapRectToScene(drawn), windowSize);
}

// Shown icons of the set (the kit's Icon: an item with `iconOpacity` holding its image).
QList<QQuickItem*> visibleIcons(QQuickWindow* window, QQuickItem* under) {
  QList<QQuickItem*> icons;
  for (QQuickItem* image : e2e::visibleItems(window, QStringLiteral("image"), under)) {
    QQuickItem* icon = image->parentItem();
    if (icon && icon->metaObject()->indexOfProperty("iconOpacity") >= 0 && !propText(icon, "name").isEmpty())
      icons.append(icon);
  }
  return icons;
}

// Why a shown icon is not drawn whole; empty when it is.
QString whyNotDrawn(QQuickItem* icon, const QSizeF& windowSize) {
  const double size = icon->property("size").toDouble();
  if (icon->width() < size - 0.5 || icon->height() < size - 0.5)
    return QStringLiteral("squeezed to %1 × %2 px").arg(icon->width()).arg(icon->height());
  QQuickItem* image = icon->childItems().value(0);
  if (image && image->property("status").toInt() != 1) return QStringLiteral("its picture is not loaded");
  return cutByEdge(icon, icon->mapRectToScene(QRectF(0, 0, icon->width(), icon->height())), windowSize);
}

// Where a page is wider than the window: each shown item that draws something and stands past the
// window's left or right side, or past that of a view around it that does not scroll sideways, so
// that part of it is out of reach. Only the outermost such item is named, not every part inside
// it; items that draw nothing themselves (layouts, containers) are looked through. Labels have
// their own look (whyCut), and effects (shadows) draw past their item by design.
void collectWiderThanTheirView(QQuickItem* under, const QSizeF& windowSize, QStringList* found) {
  for (QQuickItem* child : under->childItems()) {
    if (!child->isVisible() || child->opacity() <= 0 || child->inherits("QQuickShaderEffect")) continue;
    const bool draws = child->flags().testFlag(QQuickItem::ItemHasContents);
    if (draws && !child->inherits("QQuickText") && child->width() > 0 && child->height() > 0) {
      const QRectF box = child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
      QString cut;
      bool scrollsAcross = false;
      for (QQuickItem* up = child->parentItem(); up && cut.isEmpty(); up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable")) continue;
        scrollsAcross = scrollsAcross || scrolls(up, Qt::Horizontal);
        if (!scrollsAcross && up->clip()) {
          const QRectF view = up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
          const QString sides = sidesOutside(box, view, true, false);
          if (!sides.isEmpty()) cut = QStringLiteral("past the %1 side of its view %2 at %3").arg(sides, itemPath(up), boxText(view));
        }
      }
      if (cut.isEmpty() && !scrollsAcross) {
        const QString sides = sidesOutside(box, QRectF(QPointF(0, 0), windowSize), true, false);
        if (!sides.isEmpty()) cut = QStringLiteral("past the window's %1 side").arg(sides);
      }
      if (!cut.isEmpty()) {
        const QString name = child->objectName().isEmpty()
                                 ? itemPath(child) + u'/' + QString::fromLatin1(child->metaObject()->className()) + u'<'
                                       + QString::fromLatin1(child->parentItem()->metaObject()->className())
                                 : itemPath(child);
        found->append(QStringLiteral("%1 at %2 stands %3").arg(name, boxText(box), cut));
        continue;
      }
    }
    collectWiderThanTheirView(child, windowSize, found);
  }
}

QString codeOf(const QString& nativeName) {
  for (const Language& language : languages()) {
    if (language.nativeName == nativeName) return language.code;
  }
  return {};
}

QString nativeNameOf(const QString& code) {
  for (const Language& language : languages()) {
    if (language.code == code) return language.nativeName;
  }
  return {};
}

QQuickItem* popupItem(QObject* popup) {
  auto* content = popup->property("contentItem").value<QQuickItem*>();
  return content ? content->parentItem() : nullptr;
}

}  // namespace

void EndToEnd::resizeWindowTo(const QSize& size) {
  if (window()->size() == size) return;
  window()->resize(size);
  wait([this, size] { return window()->size() == size && window()->contentItem()->size() == size; },
       QStringLiteral("the window takes %1 × %2").arg(size.width()).arg(size.height()));
  // Popups re-centre and layouts settle in the frames after the resize.
  QTest::qWait(150);
  wait([this] { return !QQuickTest::qIsPolishScheduled(window()); },
       QStringLiteral("layout at %1 × %2").arg(size.width()).arg(size.height()));
}

void EndToEnd::lookAtTexts(const QString& language, const QString& state, QQuickItem* under) {
  // The size the window has first, then the other: a state is first laid out at either size, and
  // the window stays at the second for the next one.
  const QSize large(1600, 1000);
  const QSize small(1100, 800);
  const bool smallFirst = window()->size() == small;
  for (const QSize size : {smallFirst ? small : large, smallFirst ? large : small}) {
    resizeWindowTo(size);
    lookAtTextsAsShown(language, state, under);
  }
}

void EndToEnd::lookAtTextsAsShown(const QString& language, const QString& state, QQuickItem* under) {
  const QString code = codeOf(language);
  const QSize size = window()->size();
  const QString where = QStringLiteral("%1 %2 × %3, %4").arg(language).arg(size.width()).arg(size.height()).arg(state);
  // The page's bars lie under a modal popup, dimmed or covered.
  // The bars' last picture is the window as it stands: saved rather than rendered again.
  const QImage shown = under ? QImage() : waitForBars(where);
  shot(QStringLiteral("%1_%2_%3").arg(code, state).arg(size.width()), shown);
  QQuickItem* root = under ? under : window()->contentItem();
  for (QQuickItem* item : e2e::visibleTexts(root)) {
    const QString text = propText(item, "text");
    if (text.trimmed().isEmpty() || item->width() <= 0) continue;
    ++g_textsLookedAt;
    if (code == QLatin1String("en"))
      englishTexts_[state].insert(text);
    else if (englishTexts_.value(state).contains(text) && !showsUserData(item) && readsEnglish(text, code))
      textProblems_.append(QStringLiteral("%1: still English \"%2\" (%3)").arg(where, text, itemPath(item)));
    const QString cut = meantToElide(item) ? QString() : whyCut(item, window()->size());
    if (!cut.isEmpty())
      textProblems_.append(QStringLiteral("%1: \"%2\" %3 (%4)").arg(where, text, cut, itemPath(item)));
  }
  for (QQuickItem* icon : visibleIcons(window(), root)) {
    const QString missing = whyNotDrawn(icon, window()->size());
    if (!missing.isEmpty())
      textProblems_.append(QStringLiteral("%1: icon \"%2\" %3 (%4)").arg(where, propText(icon, "name"), missing, itemPath(icon)));
  }
  QStringList wider;
  collectWiderThanTheirView(root, window()->size(), &wider);
  for (const QString& part : wider) textProblems_.append(QStringLiteral("%1: %2").arg(where, part));
}

void EndToEnd::lookAtPopup(const QString& language, const QString& state, QObject* popup) {
  QQuickItem* box = popupItem(popup);
  require(box != nullptr, state + QStringLiteral(": the popup's item"));
  settle(box);
  lookAtTexts(language, state, box);
}

QStringList EndToEnd::emptyBars(const QImage& picture) {
  QStringList empty;
  const qreal scale = picture.width() / qreal(window()->width());
  const QRectF windowBox(0, 0, window()->width(), window()->height());
  for (QQuickItem* bar : e2e::visibleItems(window(), QStringLiteral("bar"))) {
    QQuickItem* actionBar = bar->parentItem();
    if (!actionBar || !(actionBar->property("_totalFreq").toDouble() > 0) || bar->width() < 20) continue;
    const QRectF box = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
    bool inView = windowBox.contains(box);
    for (QQuickItem* up = bar->parentItem(); up && inView; up = up->parentItem()) {
      if (up->clip()) inView = up->mapRectToScene(QRectF(0, 0, up->width(), up->height())).contains(box);
    }
    if (!inView) continue;
    const QColor track = bar->property("color").value<QColor>();
    for (const double at : {0.1, 0.9}) {
      const QPointF p(box.left() + box.width() * at, box.center().y());
      const QColor c = picture.pixelColor(int(p.x() * scale), int(p.y() * scale));
      const int distance = std::abs(c.red() - track.red()) + std::abs(c.green() - track.green()) +
                           std::abs(c.blue() - track.blue());
      if (distance < 12) empty.append(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()));
    }
  }
  return empty;
}

QImage EndToEnd::waitForBars(const QString& where) {
  // A new row's canvas paints a frame or two after it is built: give it that time, no more.
  QImage picture;
  QStringList empty;
  e2e::waitFor([&] {
    picture = window()->grabWindow();
    return (empty = emptyBars(picture)).isEmpty();
  }, 3000);
  for (const QString& at : empty) barProblems_.append(QStringLiteral("%1: empty action bar at %2").arg(where, at));
  return picture;
}

void EndToEnd::chooseLanguage(const QString& nativeName) {
  openTab(4, QStringLiteral("settingsPage"));
  QQuickItem* settings = page(QStringLiteral("settingsPage"));
  click(item(QStringLiteral("languageBox"), settings));
  click(entryWithText(nativeName));
  wait([&] { return item(QStringLiteral("languageBox"), settings)->property("currentText").toString() == nativeName; },
       QStringLiteral("the box shows ") + nativeName);
}

// OOP takes the first offered action at each decision until the hand ends.
void EndToEnd::playOneHandAsOop(QQuickItem* results) {
  QQuickItem* table = item(QStringLiteral("practiceView"), results);
  if (isShown(QStringLiteral("playAsOopButton"), table))
    click(item(QStringLiteral("playAsOopButton"), table));
  else
    click(item(QStringLiteral("anotherHandButton"), table));
  wait([results] { return !results->property("playHandComplete").toBool(); }, QStringLiteral("a new hand"));
  for (int step = 0; step < 8 && !results->property("playHandComplete").toBool(); ++step) {
    wait([results] { return results->property("playAwaitingUserAction").toBool() ||
                            results->property("playHandComplete").toBool(); },
         QStringLiteral("OOP's turn or the end"));
    if (results->property("playHandComplete").toBool()) break;
    click(item(QStringLiteral("practiceAction_0"), table));
    e2e::waitFor([results] { return !results->property("playAwaitingUserAction").toBool() ||
                                    results->property("playHandComplete").toBool(); }, 5000);
  }
  wait([results] { return results->property("playHandComplete").toBool(); }, QStringLiteral("the hand ends"));
}

void EndToEnd::walkEveryText(const QString& language) {
  walkHomeDialogs(language);

  openTab(1, QStringLiteral("projectPage"));
  lookAtTexts(language, QStringLiteral("setup"));
  visitSetupPopups([&](const QString& name, QObject* popup) { lookAtPopup(language, name, popup); });
  walkSetupRefusals(language);

  openTab(2, QStringLiteral("solvePage"));
  lookAtTexts(language, QStringLiteral("solve"));
  QQuickItem* threads = item(QStringLiteral("threadBox"), page(QStringLiteral("solvePage")));
  popupOnce(threads, threads->property("popup").value<QObject*>(), QStringLiteral("the thread box"),
            [&](QObject* popup) { lookAtPopup(language, QStringLiteral("thread_list"), popup); });

  openTab(4, QStringLiteral("settingsPage"));
  lookAtTexts(language, QStringLiteral("settings"));

  walkResults(language);
  walkClosingDuringASolve(language);
}

// Home; with the results not saved, Open asks first (answered Cancel); the save dialog saves under a
// new name, and the same name a second time asks before replacing (answered Cancel); Open then
// shows the file dialog at once.
void EndToEnd::walkHomeDialogs(const QString& language) {
  openTab(0, QStringLiteral("homePage"));
  QQuickItem* home = page(QStringLiteral("homePage"));
  lookAtTexts(language, QStringLiteral("home"));

  click(item(QStringLiteral("heroOpen"), home));
  QObject* prompt = object(QStringLiteral("unsavedWorkDialog"));
  wait([prompt] { return prompt->property("opened").toBool(); }, QStringLiteral("the unsaved-work prompt"));
  lookAtPopup(language, QStringLiteral("unsaved_prompt"), prompt);
  click(item(QStringLiteral("unsavedCancel")));
  wait([prompt] { return !prompt->property("visible").toBool(); }, QStringLiteral("the prompt closes"));

  const QString name = QStringLiteral("texts-") + codeOf(language);
  QObject* saveDialog = object(QStringLiteral("saveDialog"));
  click(item(QStringLiteral("heroSave"), home));
  wait([saveDialog] { return saveDialog->property("opened").toBool(); }, QStringLiteral("the save dialog"));
  lookAtPopup(language, QStringLiteral("save_dialog"), saveDialog);
  typeInto(item(QStringLiteral("nameField"), popupItem(saveDialog)), name);
  const QString file = dataDir_ + u'/' + name + QStringLiteral(".varnholtproj");
  wait([file] { return QFile::exists(file); }, QStringLiteral("the project is written to ") + file);
  wait([saveDialog] { return !saveDialog->property("visible").toBool(); }, QStringLiteral("the save dialog closes"));

  click(item(QStringLiteral("heroSave"), home));
  wait([saveDialog] { return saveDialog->property("opened").toBool(); }, QStringLiteral("the save dialog again"));
  typeInto(item(QStringLiteral("nameField"), popupItem(saveDialog)), name);
  QObject* replace = object(QStringLiteral("replaceDialog"));
  wait([replace] { return replace->property("opened").toBool(); }, QStringLiteral("the question before replacing"));
  lookAtPopup(language, QStringLiteral("replace_prompt"), replace);
  click(item(QStringLiteral("keepButton")));
  wait([replace] { return !replace->property("visible").toBool(); }, QStringLiteral("the question closes"));
  key(Qt::Key_Escape);
  wait([saveDialog] { return !saveDialog->property("visible").toBool(); }, QStringLiteral("the save dialog closes"));

  QObject* openDialog = object(QStringLiteral("openDialog"));
  click(item(QStringLiteral("heroOpen"), home));
  wait([openDialog] { return openDialog->property("opened").toBool(); }, QStringLiteral("the open dialog"));
  lookAtPopup(language, QStringLiteral("open_dialog"), openDialog);
  key(Qt::Key_Escape);
  wait([openDialog] { return !openDialog->property("visible").toBool(); }, QStringLiteral("the open dialog closes"));
}

// The results page with buckets and one hand class's combos in the hand details, the lock editor
// pure and mixed, the distribution chart with its hover read-out, IP's five answers to OOP's bet
// in the action frequencies, and practice: the prompts, one hand played, its details from the log,
// the settings and the statistics.
void EndToEnd::walkResults(const QString& language) {
  openTab(3, QStringLiteral("resultsPage"));
  QQuickItem* results = page(QStringLiteral("resultsPage"));
  if (results->property("playMode").toBool()) click(item(QStringLiteral("viewModeButton"), results));
  QQuickItem* matrix = item(QStringLiteral("strategyHandMatrix"), results);
  wait([matrix] { return !matrix->property("actionProbs").toMap().isEmpty(); }, QStringLiteral("the matrix"));
  item(QStringLiteral("bucketList"), results);
  wait([results] { return !results->property("currentHandBuckets").toList().isEmpty(); }, QStringLiteral("buckets"));
  const bool english = language == QLatin1String("English");
  if (english && results->property("selectedHandClass").toString().isEmpty()) {
    // The root with every combo in the hand details: the README's picture of the page.
    item(QStringLiteral("comboList"), results);
    settle(item(QStringLiteral("comboList"), results));
    waitForBars(QStringLiteral("the root's hand details"));
    shot(QStringLiteral("results_with_combos"));
  }
  // A click on the selected class clears the filter: only an unselected one is clicked.
  if (results->property("selectedHandClass").toString() != QLatin1String("AKs")) clickHand(matrix, QStringLiteral("AKs"));
  wait([results] { return results->property("selectedHandClass").toString() == QLatin1String("AKs"); },
       QStringLiteral("AKs selected"));
  item(QStringLiteral("comboList"), results);
  lookAtTexts(language, QStringLiteral("results"));

  if (english) resizeWindowTo(QSize(1600, 1000));
  click(item(QStringLiteral("nodeLockModeButton"), results));
  QQuickItem* reSolve = item(QStringLiteral("nodeLockReSolve"), results);
  if (english) {
    // At 1600 × 1000 entering node-lock mode shows the whole lock panel without a turn of the wheel.
    QQuickItem* lockPanel = item(QStringLiteral("nodeLockPanel"), results);
    wait([&] {
      const QRectF box = lockPanel->mapRectToScene(QRectF(0, 0, lockPanel->width(), lockPanel->height()));
      return box.top() >= 0 && box.bottom() <= window()->height();
    }, QStringLiteral("the lock panel in view"));
  }
  settle(reSolve);
  if (english) {
    // The wheel over the hand details, whose list has nothing left to scroll, moves the page.
    QQuickItem* scroll = item(QStringLiteral("resultsScroll"), results);
    QQuickItem* combos = item(QStringLiteral("comboList"), results);
    const double before = scroll->property("contentY").toDouble();
    require(before > 0, QStringLiteral("the page is scrolled down to the lock panel"));
    const QPointF at = combos->mapToScene(QPointF(combos->width() / 2, combos->height() / 2));
    QWheelEvent wheel(at, window()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window(), &wheel);
    wait([&] { return scroll->property("contentY").toDouble() < before; },
         QStringLiteral("the wheel over the hand details scrolls the page up"), 3000);
    e2e::waitFor([scroll] { return !scroll->property("moving").toBool(); }, 3000);
  }
  lookAtTexts(language, QStringLiteral("node_lock"));
  click(item(QStringLiteral("nodeLockMixed"), results));
  item(QStringLiteral("nodeLockFreq0"), results);
  lookAtTexts(language, QStringLiteral("node_lock_mixed"));
  click(item(QStringLiteral("nodeLockMixed"), results));
  click(item(QStringLiteral("standardModeButton"), results));

  // The distribution chart with its hover read-out.
  click(item(QStringLiteral("distributionsButton"), results));
  QQuickItem* canvas = item(QStringLiteral("distCanvas"));
  wait([this] { return isShown(QStringLiteral("distHoverArea")) && !isShown(QStringLiteral("distPending")); },
       QStringLiteral("the distributions are in"));
  QQuickItem* hoverArea = item(QStringLiteral("distHoverArea"));
  settle(canvas);
  for (const double at : {0.2, 0.3, 0.4}) {
    QTest::mouseMove(window(), hoverArea->mapToScene(QPointF(hoverArea->width() * at, hoverArea->height() / 2)).toPoint());
    QTest::qWait(30);
  }
  item(QStringLiteral("distReadOut"));
  lookAtPopup(language, QStringLiteral("distribution"), object(QStringLiteral("distDialog")));
  click(item(QStringLiteral("distClose")));
  wait([this] { return !isShown(QStringLiteral("distCanvas")); }, QStringLiteral("the chart closes"));

  // IP facing OOP's bet: five actions in the action frequencies' legend.
  click(item(QStringLiteral("treeRow_0_1"), results));
  QQuickItem* frequencies = item(QStringLiteral("actionFrequenciesBar"), results);
  wait([frequencies] { return frequencies->property("_count").toInt() == 5; }, QStringLiteral("IP's five actions"));
  lookAtTexts(language, QStringLiteral("results_facing_a_bet"), frequencies->parentItem());
  // The chosen bet, which heads the tree now, leads back to the root's actions.
  click(item(QStringLiteral("treeRow_0_0"), results));
  wait([results] { return results->property("currentNodeIndex").toInt() == 0; }, QStringLiteral("back at the root"));
  walkChancePicker(language);

  // Practice: the prompts, then one hand played, its details from the log, the settings, then the
  // statistics.
  click(item(QStringLiteral("viewModeButton"), results));
  walkPromptFacingABet(language);
  playOneHandAsOop(results);
  click(item(QStringLiteral("handLogEntry_0"), results));
  item(QStringLiteral("handDetailsViewport"), results);
  lookAtTexts(language, QStringLiteral("practice"));
  popupOnce(item(QStringLiteral("handLogSettingsButton"), results), QStringLiteral("playSettingsDialog"),
            [&](QObject* popup) { lookAtPopup(language, QStringLiteral("practice_settings"), popup); });
  click(item(QStringLiteral("handLogStatisticsButton"), results));
  QQuickItem* statsCanvas = item(QStringLiteral("playStatsCanvas"));
  QTest::mouseMove(window(), statsCanvas->mapToScene(QPointF(statsCanvas->width() * 0.8, statsCanvas->height() / 2)).toPoint());
  lookAtPopup(language, QStringLiteral("statistics"), object(QStringLiteral("playStatsDialog")));
  click(item(QStringLiteral("playStatsCloseButton")));
  wait([this] { return !isShown(QStringLiteral("playStatsCanvas")); }, QStringLiteral("the statistics close"));
  click(item(QStringLiteral("viewModeButton"), results));
}

namespace {

// The river of the walk's spot (the preset's flop and the turn's Kc), only while the iteration
// limit is reached.
const QString kLimitRiver = QStringLiteral("4d");

// The chip's words for a solve that ran out of iterations, in the language installed now.
QRegularExpression iterationLimitLabel() {
  const QString words = QCoreApplication::translate("TopBar", "Iteration limit reached: %1 of target %2");
  QStringList pieces;
  for (const QString& piece : words.split(QRegularExpression(QStringLiteral("%[12]")))) pieces << QRegularExpression::escape(piece);
  return QRegularExpression(QStringLiteral("^") + pieces.join(QStringLiteral(".+")) + QStringLiteral("$"));
}

}  // namespace

// The window closed while a solve runs asks first (answered Cancel). A fine target keeps the
// solve running while the question is looked at; stopped then with Escape, the spot with a river
// card (a far smaller tree, whose iterations take far less time) is solved to a target its
// iteration limit cannot reach, and the top bar's chip, which then says so, is looked at beside
// the tabs of three pages at 1100 × 800; last, the river is cleared and the turn spot solved again
// to the coarse target, so the next language finds results not yet saved.
void EndToEnd::walkClosingDuringASolve(const QString& language) {
  openTab(1, QStringLiteral("projectPage"));
  QQuickItem* setup = page(QStringLiteral("projectPage"));
  QQuickItem* cont = item(QStringLiteral("continueButton"), setup);
  typeInto(item(QStringLiteral("targetField"), setup), QStringLiteral("0.01"));
  wait([cont] { return cont->isEnabled(); }, QStringLiteral("the solve gate opens"));
  key(Qt::Key_F5);
  wait([this] { return controller()->running() && controller()->progress() > 0; }, QStringLiteral("the fine solve runs"),
       kSolve);
  QObject* prompt = object(QStringLiteral("runningSolveDialog"));
  window()->close();
  wait([prompt] { return prompt->property("opened").toBool(); }, QStringLiteral("closing asks first"));
  lookAtPopup(language, QStringLiteral("closing_during_solve"), prompt);
  click(item(QStringLiteral("runningSolveCancel")));
  wait([prompt] { return !prompt->property("visible").toBool(); }, QStringLiteral("Cancel closes the question"));
  require(window()->isVisible(), QStringLiteral("Cancel keeps the window"));
  key(Qt::Key_Escape);
  wait([this] { return !controller()->running(); }, QStringLiteral("the fine solve stops"), kSolve);

  // A target no 400 iterations reach: the top bar names the shortfall, the longest status it has,
  // beside the tabs of each page at 1100 × 800.
  openTab(1, QStringLiteral("projectPage"));
  pickBoardCard(4, kLimitRiver);
  typeInto(item(QStringLiteral("targetField"), setup), QStringLiteral("0.001"));
  wait([cont] { return cont->isEnabled(); }, QStringLiteral("the solve gate opens for the finest target"));
  solveBy([this] { key(Qt::Key_F5); }, QStringLiteral("the solve to the finest target"));
  QQuickItem* chip = item(QStringLiteral("statusChip"));
  wait([chip] { return chip->property("warns").toBool(); }, QStringLiteral("the chip warns"));
  require(iterationLimitLabel().match(propText(chip, "label")).hasMatch(),
          QStringLiteral("the chip names the iteration limit, not \"%1\"").arg(propText(chip, "label")));
  resizeWindowTo(QSize(1100, 800));
  lookAtTextsAsShown(language, QStringLiteral("iteration_limit_solve"));
  // On the other pages the bar alone, which is all this state changes.
  QQuickItem* bar = item(QStringLiteral("topBar"));
  for (const auto& [index, name] : {std::pair{1, QStringLiteral("projectPage")}, std::pair{3, QStringLiteral("resultsPage")}}) {
    openTab(index, name);
    lookAtTextsAsShown(language, QStringLiteral("iteration_limit_") + name, bar);
  }

  openTab(1, QStringLiteral("projectPage"));
  clearBoardCard(4);
  typeInto(item(QStringLiteral("targetField"), setup), QStringLiteral("3"));
  wait([cont] { return cont->isEnabled(); }, QStringLiteral("the solve gate opens again"));
  solveBy([this] { key(Qt::Key_F5); }, QStringLiteral("the solve again"));
  require(controller()->statusText() == QLatin1String("Done"),
          QStringLiteral("status \"%1\"").arg(controller()->statusText()));
}

// ==== the states that hold the longest texts =========================================================

// Selects what the field holds and pastes `text` over it, as a user puts back a long range.
void EndToEnd::pasteInto(QQuickItem* field, const QString& text) {
  click(field);
  wait([field] { return field->hasActiveFocus(); }, QStringLiteral("focus in ") + field->objectName());
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(window(), Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(window(), Qt::Key_Return);
}

void EndToEnd::walkSetupRefusals(const QString& language) {
  resizeWindowTo(QSize(1100, 800));
  openTab(1, QStringLiteral("projectPage"));
  QQuickItem* setup = page(QStringLiteral("projectPage"));
  QQuickItem* cont = item(QStringLiteral("continueButton"), setup);
  const auto lookAtTheReason = [&](const QString& key, const QString& state) {
    wait([setup, key] { return propText(setup, "solveRefusalKey") == key; }, state + QStringLiteral(": the gate names ") + key);
    require(!cont->isEnabled(), state + QStringLiteral(": Continue is disabled"));
    item(QStringLiteral("solveRefusalLine"), setup);
    lookAtTextsAsShown(language, state);
  };
  // Each input is put back before the next is emptied, so that the gate names the next one.
  QQuickItem* sizing = item(QStringLiteral("oopFlopBetSizesTextField"), setup);
  const QString sizes = propText(sizing, "text");
  typeInto(sizing, QString());
  lookAtTheReason(QStringLiteral("oopFlopBetSizesText"), QStringLiteral("refused_sizing"));
  typeInto(sizing, sizes);

  QQuickItem* range = item(QStringLiteral("oopRangeInput"), setup);
  const QString hands = propText(range, "text");
  click(item(QStringLiteral("oopClearButton"), setup));
  lookAtTheReason(QStringLiteral("oopRangeText"), QStringLiteral("refused_range"));
  pasteInto(range, hands);
  wait([range, hands] { return propText(range, "text") == hands; }, QStringLiteral("the range pasted back"));

  // A tournament with the stacks a fresh start has (none), kept as a profile so that each
  // language finds it so; then the stacks typed and no payouts.
  if (!icmProfileSaved_) {
    switchUtility();
    lookAtTheReason(QStringLiteral("oopStack"), QStringLiteral("refused_icm_stack"));
    saveIcmProfile();
  } else {
    click(item(QStringLiteral("openLoadProfileButton"), setup));
    QObject* load = object(QStringLiteral("loadProfileDialog"));
    wait([load] { return load->property("opened").toBool(); }, QStringLiteral("the profiles open"));
    click(item(QStringLiteral("profileRow_") + kIcmProfile, popupItem(load)));
    click(item(QStringLiteral("loadProfileButton"), popupItem(load)));
    wait([load] { return !load->property("visible").toBool(); }, QStringLiteral("the profile is loaded"));
    lookAtTheReason(QStringLiteral("oopStack"), QStringLiteral("refused_icm_stack"));
  }
  typeInto(item(QStringLiteral("oopStackField"), setup), QStringLiteral("100"));
  typeInto(item(QStringLiteral("ipStackField"), setup), QStringLiteral("100"));
  lookAtTheReason(QStringLiteral("icmPayoutsText"), QStringLiteral("refused_icm_payouts"));
  switchUtility();
  wait([cont] { return cont->isEnabled(); }, QStringLiteral("back to chips, the solve gate opens again"));
}

// The set-up page's utility, chips or a tournament, from its popup's other option.
void EndToEnd::switchUtility() {
  QQuickItem* setup = page(QStringLiteral("projectPage"));
  click(item(QStringLiteral("utilityButton"), setup));
  QObject* popup = object(QStringLiteral("utilityPopup"));
  wait([popup] { return popup->property("opened").toBool(); }, QStringLiteral("the utility popup opens"));
  click(item(QStringLiteral("optionButton"), popupItem(popup)));
  wait([popup] { return !popup->property("visible").toBool(); }, QStringLiteral("the utility popup closes"));
}

void EndToEnd::saveIcmProfile() {
  click(item(QStringLiteral("openSaveProfileButton"), page(QStringLiteral("projectPage"))));
  QObject* save = object(QStringLiteral("saveProfileDialog"));
  wait([save] { return save->property("opened").toBool(); }, QStringLiteral("the profile dialog opens"));
  typeInto(item(QStringLiteral("saveProfileNameField"), popupItem(save)), kIcmProfile);
  wait([save] { return !save->property("visible").toBool(); }, QStringLiteral("the profile is saved"));
  icmProfileSaved_ = true;
}

namespace {

// The gate's reason for a refused sizing text as the language installed now words it.
QString sizingGateReason(const char* field, const char* reason, const QString& piece) {
  return QCoreApplication::translate("AppShell", "%1: %2")
      .arg(QCoreApplication::translate("AppShell", field),
           QCoreApplication::translate("AppController", reason).arg(piece));
}

}  // namespace

void EndToEnd::requireSizingReasons(const QString& language, const QString& when) {
  QQuickItem* setup = page(QStringLiteral("projectPage"));
  QQuickItem* line = item(QStringLiteral("solveRefusalLine"), setup);
  const QString river = sizingGateReason("OOP river bet sizes", "\"%1\" is a raise size only", QStringLiteral("3x"));
  wait([line, river] { return propText(line, "text") == river; },
       language + QStringLiteral(", ") + when + QStringLiteral(": the gate's reason reads \"") + river +
           QStringLiteral("\", not \"") + propText(line, "text") + u'"');
  const QString flop = QCoreApplication::translate("AppController", "\"%1\" is not a size").arg(QStringLiteral("x"));
  QQuickItem* flopField = item(QStringLiteral("ipFlopBetSizesTextField"), setup);
  require(propText(flopField, "problem") == flop,
          language + QStringLiteral(", ") + when + QStringLiteral(": IP's flop field reads \"") + flop +
              QStringLiteral("\", not \"") + propText(flopField, "problem") + u'"');
}

void EndToEnd::refuseSizingsBeforeTheSwitch(const QString& language) {
  openTab(1, QStringLiteral("projectPage"));
  QQuickItem* setup = page(QStringLiteral("projectPage"));
  QQuickItem* river = item(QStringLiteral("oopRiverBetSizesTextField"), setup);
  QQuickItem* flop = item(QStringLiteral("ipFlopBetSizesTextField"), setup);
  riverBetsBefore_ = propText(river, "text");
  flopBetsBefore_ = propText(flop, "text");
  typeInto(river, QStringLiteral("33, 3x"));
  typeInto(flop, QStringLiteral("x"));
  requireSizingReasons(language, QStringLiteral("before the switch"));
}

void EndToEnd::lookAtRefusedSizingsAfterTheSwitch(const QString& language) {
  openTab(1, QStringLiteral("projectPage"));
  QQuickItem* setup = page(QStringLiteral("projectPage"));
  requireSizingReasons(language, QStringLiteral("after the switch"));
  reveal(item(QStringLiteral("solveRefusalLine"), setup));
  lookAtTextsAsShown(language, QStringLiteral("refused_sizing_after_switch"));
  shot(QStringLiteral("refused_sizing_") + codeOf(language));

  typeInto(item(QStringLiteral("oopRiverBetSizesTextField"), setup), riverBetsBefore_);
  QQuickItem* line = item(QStringLiteral("solveRefusalLine"), setup);
  const QString next = sizingGateReason("IP flop bet sizes", "\"%1\" is not a size", QStringLiteral("x"));
  wait([line, next] { return propText(line, "text") == next; },
       language + QStringLiteral(": the next reason reads \"") + next + QStringLiteral("\", not \"") +
           propText(line, "text") + u'"');
  typeInto(item(QStringLiteral("ipFlopBetSizesTextField"), setup), flopBetsBefore_);
  QQuickItem* cont = item(QStringLiteral("continueButton"), setup);
  wait([cont] { return cont->isEnabled(); }, language + QStringLiteral(": the sizes put back open the gate"));
}

void EndToEnd::walkChancePicker(const QString& language) {
  resizeWindowTo(QSize(1100, 800));
  QQuickItem* results = page(QStringLiteral("resultsPage"));
  click(item(QStringLiteral("treeRow_0_0"), results));
  click(item(QStringLiteral("treeRow_1_0"), results));
  click(item(QStringLiteral("treeChance_2"), results));
  QObject* picker = object(QStringLiteral("chancePicker"));
  wait([picker] { return picker->property("opened").toBool(); }, QStringLiteral("the chance picker opens"));
  QQuickItem* box = popupItem(picker);
  settle(box);
  lookAtTextsAsShown(language, QStringLiteral("chance_picker"), box);
  key(Qt::Key_Escape);
  wait([picker] { return !picker->property("visible").toBool(); }, QStringLiteral("the chance picker closes"));
  // The river's deal itself: its one action in the action frequencies and the matrix legend.
  require(results->property("currentMeta").toMap().value(QStringLiteral("nodeType")).toString() == QLatin1String("chance"),
          QStringLiteral("the river's deal is the current node"));
  QQuickItem* frequencies = item(QStringLiteral("actionFrequenciesBar"), results);
  wait([frequencies] { return frequencies->property("_count").toInt() == 1; }, QStringLiteral("the deal's one action"));
  item(QStringLiteral("strategyLegend"), results);
  lookAtTextsAsShown(language, QStringLiteral("chance_node"));
}

void EndToEnd::walkPromptFacingABet(const QString& language) {
  resizeWindowTo(QSize(1100, 800));
  QQuickItem* results = page(QStringLiteral("resultsPage"));
  QQuickItem* table = item(QStringLiteral("practiceView"), results);
  const auto awaiting = [results] { return results->property("playAwaitingUserAction").toBool(); };
  const auto complete = [results] { return results->property("playHandComplete").toBool(); };
  // Out of practice and in again, where the role is chosen anew.
  const auto chooseRole = [&](const QString& button) {
    click(item(QStringLiteral("viewModeButton"), results));
    click(item(QStringLiteral("viewModeButton"), results));
    click(item(button, table));
  };
  chooseRole(QStringLiteral("playAsBothButton"));
  wait(awaiting, QStringLiteral("OOP's turn"));
  lookAtThePrompt(language, QStringLiteral("practice_oop_prompt"), table);

  // As IP, dealt anew (out of practice and in again, which logs nothing) until the solution's OOP
  // bets and IP faces it with five answers. The first language has no logged hand yet; the others
  // show the details of the one opened before under the table, which leaves the table less room.
  const QString lastAnswer = QStringLiteral("practiceAction_4");
  for (int deal = 0; deal < 40; ++deal) {
    chooseRole(QStringLiteral("playAsIpButton"));
    wait([&] { return awaiting() || complete(); }, QStringLiteral("IP's turn or the hand's end"));
    if (awaiting() && isShown(lastAnswer, table)) break;
  }
  require(isShown(lastAnswer, table), QStringLiteral("IP faces OOP's bet with five answers"));
  lookAtThePrompt(language, QStringLiteral("practice_facing_a_bet"), table);

  QQuickItem* drill = item(QStringLiteral("drillButton"), table);
  click(drill);
  wait([&] { return results->property("playDrillMode").toBool() && awaiting(); },
       QStringLiteral("the drill deals IP a hand facing the bet"));
  require(isShown(lastAnswer, table), QStringLiteral("the drilled spot has five answers"));
  lookAtThePrompt(language, QStringLiteral("practice_drill_facing_a_bet"), table);
  click(drill);
  wait([results] { return !results->property("playDrillMode").toBool(); }, QStringLiteral("the drill stops"));
  // The role choice again, for what follows.
  click(item(QStringLiteral("viewModeButton"), results));
  click(item(QStringLiteral("viewModeButton"), results));
}

void EndToEnd::lookAtThePrompt(const QString& language, const QString& state, QQuickItem* table) {
  settle(table);
  lookAtTextsAsShown(language, state);
  const QString where = QStringLiteral("%1 %2 × %3, %4").arg(language).arg(window()->width()).arg(window()->height()).arg(state);
  const auto sceneBox = [](QQuickItem* it) { return it->mapRectToScene(QRectF(0, 0, it->width(), it->height())); };
  const QRectF area = sceneBox(item(QStringLiteral("tableArea"), table));
  QList<QQuickItem*> onTheTable;
  for (const QString& name : {QStringLiteral("dealerButton"), QStringLiteral("oopSeatGroup"), QStringLiteral("ipSeatGroup"),
                              QStringLiteral("playBoardDisplay"), QStringLiteral("potPill"), QStringLiteral("playBoardHint"),
                              QStringLiteral("oppActionBubble"), QStringLiteral("drillButton"), QStringLiteral("oopContextBubble"),
                              QStringLiteral("drillFeedbackToast")})
    onTheTable += e2e::visibleItems(window(), name, table);
  for (int i = 0; isShown(QStringLiteral("practiceAction_%1").arg(i), table); ++i) {
    QQuickItem* button = item(QStringLiteral("practiceAction_%1").arg(i), table);
    const QRectF box = sceneBox(button);
    const QString answer = QStringLiteral("%1: the answer \"%2\" at %3").arg(where, propText(button, "text"), boxText(box));
    if (!area.adjusted(-1, -1, 1, 1).contains(box))
      textProblems_.append(answer + QStringLiteral(" stands outside the table at ") + boxText(area));
    for (QQuickItem* other : onTheTable) {
      if (box.intersects(sceneBox(other)))
        textProblems_.append(answer + QStringLiteral(" covers %1 at %2").arg(other->objectName(), boxText(sceneBox(other))));
    }
  }
}

void EndToEnd::textsTranslatedAndWhole_data() {
  QTest::addColumn<QStringList>("codes");
  QTest::addColumn<QString>("through");
  // English alone: what it shows in each state, which the other rows read (englishTextsFile).
  QTest::newRow("en") << QStringList{} << QString();
  // One language a row, so that the rows run side by side.
  for (const char* code : {"de", "es", "fr", "it", "pl", "pt_BR"})
    QTest::newRow(code) << QStringList{QString::fromLatin1(code)} << QString();
  // Russian after Polish: a reason typed in the one must read in the other. Polish is switched
  // through here, not walked (the row "pl" walks it).
  QTest::newRow("ru") << QStringList{QStringLiteral("ru")} << QStringLiteral("pl");
}

// English first, then each language of the row switched to at run time through the settings
// page's box: no text of the walk stays English, no label is cut short (save those meant to
// elide), no icon goes undrawn, and every action bar in view is painted, at 1600 × 1000 and
// 1100 × 800. On a real window, each row in its own CTest entry (e2e_texts_<row>), which sets
// VARNHOLT_E2E_TEXT_WALK. English is walked once, in the row "en", which writes what it showed
// to englishTextsFile for the other rows; a row run without that file walks English itself.
// Each switch, back to English at the end too, follows reasons typed in the language before it.
void EndToEnd::textsTranslatedAndWhole() {
  QFETCH(QStringList, codes);
  QFETCH(QString, through);
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    QSKIP("walked in the real window");
  if (!qEnvironmentVariableIsSet("VARNHOLT_E2E_TEXT_WALK"))
    QSKIP("walked in its own CTest entries, e2e_texts_<languages>");
  const QString file = englishTextsFile();
  flow(QStringLiteral("texts_") + QTest::currentDataTag(), [&] {
    start();
    require(app_->seedRandom(20261213), QStringLiteral("the random source takes a seed"));
    resizeWindowTo(QSize(1600, 1000));
    solveTurnSpotToResults(QStringLiteral("50, 100"));
    englishTexts_.clear();
    textProblems_.clear();
    barProblems_.clear();
    if (codes.isEmpty() || file.isEmpty()) {
      walkEveryText(QStringLiteral("English"));
      openTab(4, QStringLiteral("settingsPage"));
      lookAtTextsAsShown(QStringLiteral("English"), QStringLiteral("settings_on_switch"));
      if (codes.isEmpty() && !file.isEmpty()) writeEnglishTexts(file);
    } else {
      readEnglishTexts(file);
      leaveWhatEnglishLeaves();
      openTab(4, QStringLiteral("settingsPage"));
    }
    QString previous = QStringLiteral("English");
    // Switched at 1100 × 800 with the settings page on screen, and looked at as it is then: a
    // resize or a popup would have the layouts measure again what the switch changed. The other
    // pages take the new language while hidden.
    const auto switchTo = [&](const QString& language) {
      resizeWindowTo(QSize(1100, 800));
      refuseSizingsBeforeTheSwitch(previous);
      chooseLanguage(language);
      lookAtTextsAsShown(language, QStringLiteral("settings_on_switch"));
      lookAtRefusedSizingsAfterTheSwitch(language);
      previous = language;
    };
    if (!through.isEmpty()) switchTo(nativeNameOf(through));
    for (const QString& code : codes) {
      require(!nativeNameOf(code).isEmpty(), QStringLiteral("a language of the box: ") + code);
      switchTo(nativeNameOf(code));
      walkEveryText(nativeNameOf(code));
    }
    if (!codes.isEmpty()) switchTo(QStringLiteral("English"));
    else chooseLanguage(QStringLiteral("English"));
    textProblems_.removeDuplicates();
    require(textProblems_.isEmpty(), QStringLiteral("%1 problems:\n").arg(textProblems_.size()) +
                                         textProblems_.join(QLatin1Char('\n')));
    barProblems_.removeDuplicates();
    require(barProblems_.isEmpty(), QStringLiteral("%1 bars:\n").arg(barProblems_.size()) +
                                        barProblems_.join(QLatin1Char('\n')));
  });
}

QString EndToEnd::englishTextsFile() { return qEnvironmentVariable("VARNHOLT_E2E_ENGLISH_TEXTS"); }

void EndToEnd::writeEnglishTexts(const QString& file) {
  QJsonObject states;
  for (auto it = englishTexts_.cbegin(); it != englishTexts_.cend(); ++it) {
    QStringList texts = it.value().values();
    texts.sort();
    states.insert(it.key(), QJsonArray::fromStringList(texts));
  }
  QSaveFile out(file);
  require(out.open(QIODevice::WriteOnly) && out.write(QJsonDocument(states).toJson()) >= 0 && out.commit(),
          QStringLiteral("the English texts are written to ") + file);
}

void EndToEnd::readEnglishTexts(const QString& file) {
  QFile in(file);
  require(in.open(QIODevice::ReadOnly),
          QStringLiteral("the English texts in %1 (the row \"en\", e2e_texts_en, writes them)").arg(file));
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(in.readAll(), &error);
  require(document.isObject() && error.error == QJsonParseError::NoError,
          QStringLiteral("%1 holds the English texts: %2").arg(file, error.errorString()));
  const QJsonObject states = document.object();
  for (auto it = states.constBegin(); it != states.constEnd(); ++it) {
    for (const QJsonValue& text : it.value().toArray()) englishTexts_[it.key()].insert(text.toString());
  }
  require(englishTexts_.contains(QStringLiteral("home")) && englishTexts_.contains(QStringLiteral("settings_on_switch")),
          file + QStringLiteral(" holds the English texts of the whole walk"));
}

// What the walk in English leaves for the first language to find, without looking again at what
// the row "en" looked at: the tournament profile saved (so that each language loads it) and a
// practice hand played with its details open (so that the prompts have the room they have after
// a hand).
void EndToEnd::leaveWhatEnglishLeaves() {
  resizeWindowTo(QSize(1100, 800));
  openTab(1, QStringLiteral("projectPage"));
  QQuickItem* setup = page(QStringLiteral("projectPage"));
  switchUtility();
  wait([setup] { return propText(setup, "solveRefusalKey") == QLatin1String("oopStack"); },
       QStringLiteral("a tournament with no stacks"));
  saveIcmProfile();
  switchUtility();
  QQuickItem* cont = item(QStringLiteral("continueButton"), setup);
  wait([cont] { return cont->isEnabled(); }, QStringLiteral("back to chips, the solve gate opens"));

  openTab(3, QStringLiteral("resultsPage"));
  QQuickItem* results = page(QStringLiteral("resultsPage"));
  click(item(QStringLiteral("viewModeButton"), results));
  playOneHandAsOop(results);
  click(item(QStringLiteral("handLogEntry_0"), results));
  item(QStringLiteral("handDetailsViewport"), results);
  click(item(QStringLiteral("viewModeButton"), results));
}

// ==== practice across flows ========================================================================

int EndToEnd::handsLogged() {
  QObject* log = e2e::anyObject(window(), QStringLiteral("resultsPage"))->property("playHandLog").value<QObject*>();
  require(log != nullptr, QStringLiteral("the results page's hand log"));
  return log->property("count").toInt();
}

int EndToEnd::handsCounted() { return controller()->playVsSolutionStats().value(QStringLiteral("totalHands")).toInt(); }

void EndToEnd::fromHome(const QString& button, const QString& next) {
  openTab(0, QStringLiteral("homePage"));
  click(item(button, page(QStringLiteral("homePage"))));
  wait([this, next] { return isShown(next) || isShown(QStringLiteral("unsavedDiscard")); },
       next + QStringLiteral(" or the unsaved-work prompt"));
  if (isShown(QStringLiteral("unsavedDiscard"))) click(item(QStringLiteral("unsavedDiscard")));
  item(next);
}

void EndToEnd::dealAHand(QQuickItem* results) {
  click(item(QStringLiteral("viewModeButton"), results));
  QQuickItem* table = item(QStringLiteral("practiceView"), results);
  click(item(QStringLiteral("playAsOopButton"), table));
  wait([results] { return results->property("playAwaitingUserAction").toBool(); }, QStringLiteral("OOP to act"));
  item(QStringLiteral("practiceAction_0"), table);
}

void EndToEnd::requirePracticeEnded(const QString& row, int logged, int counted) {
  QObject* results = e2e::anyObject(window(), QStringLiteral("resultsPage"));
  e2e::waitFor([results] { return !results->property("playMode").toBool(); }, 3000);
  require(!results->property("playMode").toBool(), row + QStringLiteral(": the results page leaves practice"));
  QStringList held;
  for (const char* key : {"playRole", "oopCard1", "oopCard2", "ipCard1", "ipCard2", "playActionLine"}) {
    if (!propText(results, key).isEmpty()) held << QStringLiteral("%1 %2").arg(key, propText(results, key));
  }
  require(held.isEmpty(), row + QStringLiteral(": nothing of the old hand stays: ") + held.join(u','));
  if (isShown(QStringLiteral("resultsPage")))
    require(!isShown(QStringLiteral("practiceView")), row + QStringLiteral(": no practice table"));
  // Well past a practice step (1 s): a hand still running would have moved on and ended by now.
  QTest::qWait(1500);
  require(handsLogged() == logged, row + QStringLiteral(": the hand log holds %1 hands, not %2").arg(handsLogged()).arg(logged));
  require(handsCounted() == counted,
          row + QStringLiteral(": the statistics count %1 hands, not %2").arg(handsCounted()).arg(counted));
}

// A practice hand under way (dealt, OOP to act) when the results on screen are replaced or
// cleared, each the user's way: a solve's start (F5), Open, New, Quick Solve. The page no longer
// plays the old hand, and neither the hand log nor the statistics ever hold it. Last, the
// node-lock editor open with a lock painted when a project is opened: it closes, and the lock goes
// with the tree it was painted on.
void EndToEnd::practiceEndsWhenTheResultsGo() {
  flow(QStringLiteral("practice_ends_with_results"), [this] {
    start();
    require(app_->seedRandom(20260411), QStringLiteral("the random source takes a seed"));
    solveRiverSpotToResults();
    saveAs(QStringLiteral("river-spot"));
    const QString file = QStringLiteral("river-spot.varnholtproj");
    // Home's Open; after a solve the unsaved-work prompt comes first and is answered "Discard".
    const auto open = [this, file] {
      fromHome(QStringLiteral("heroOpen"), QStringLiteral("nameField"));
      click(entryWithText(file));
      click(item(QStringLiteral("acceptButton")));
      return page(QStringLiteral("resultsPage"));
    };

    struct Row {
      QString name;
      std::function<void()> replace;
    };
    const QList<Row> rows = {
        {QStringLiteral("a solve's start"),
         [this] { solveBy([this] { key(Qt::Key_F5); }, QStringLiteral("the solve")); }},
        {QStringLiteral("Open"), open},
        {QStringLiteral("New"), [this] { fromHome(QStringLiteral("quickNew"), QStringLiteral("projectPage")); }},
        {QStringLiteral("Quick Solve"), [this] { fromHome(QStringLiteral("quickSolve"), QStringLiteral("projectPage")); }},
    };
    for (const Row& row : rows) {
      if (controller()->resultIterations() == 0) open();
      if (!isShown(QStringLiteral("resultsPage"))) openTab(3, QStringLiteral("resultsPage"));
      QQuickItem* results = page(QStringLiteral("resultsPage"));
      dealAHand(results);
      const int logged = handsLogged();
      const int counted = handsCounted();
      shot(QStringLiteral("hand_under_way_before_") + QString(row.name).replace(u' ', u'_'));
      row.replace();
      shot(QStringLiteral("after_") + QString(row.name).replace(u' ', u'_'));
      requirePracticeEnded(row.name, logged, counted);
    }

    // The lock editor at the root of an opened project, a lock painted; the project opened again.
    QQuickItem* results = open();
    lockHandToFirstAction(results, QStringLiteral("AKs"));
    shot(QStringLiteral("lock_editor_open"));
    results = open();
    shot(QStringLiteral("after_open_with_lock_editor"));
    wait([results] { return !results->property("nodeLockMode").toBool(); }, QStringLiteral("the lock editor closes"), 3000);
    require(results->property("nodeLocksByNode").toMap().isEmpty(), QStringLiteral("the page's locks are gone"));
    require(controller()->nodeLocks(0).isEmpty(), QStringLiteral("the opened project's own locks only"));
    require(!isShown(QStringLiteral("nodeLockPanel"), results), QStringLiteral("no lock panel"));
  });
}

// A saved project opened again: practice deals both seats from the file and plays where the file
// holds the node (the root, IP's node after OOP's check); a hand that reaches another node stops
// with the notice and its Re-solve, and no hand without cards reaches the log or the statistics.
void EndToEnd::practiceOnAnOpenedProject() {
  flow(QStringLiteral("practice_on_opened_project"), [this] {
    start();
    require(app_->seedRandom(20260412), QStringLiteral("the random source takes a seed"));
    QQuickItem* results = solveRiverSpotToResults();
    QQuickItem* matrix = item(QStringLiteral("strategyHandMatrix"), results);
    wait([matrix] { return !matrix->property("actionProbs").toMap().isEmpty(); }, QStringLiteral("the root's matrix"));
    click(item(QStringLiteral("treeRow_0_0"), results));
    const int afterCheck = controller()->nodeActions(0).value(0).toMap().value(QStringLiteral("childIndex")).toInt();
    wait([&] { return results->property("currentNodeIndex").toInt() == afterCheck; }, QStringLiteral("IP's node"));
    wait([matrix] { return !matrix->property("actionProbs").toMap().isEmpty(); }, QStringLiteral("IP's matrix"));
    saveAs(QStringLiteral("practised"));
    click(item(QStringLiteral("quickNew"), page(QStringLiteral("homePage"))));
    page(QStringLiteral("projectPage"));
    results = openFromList(QStringLiteral("practised.varnholtproj"));

    click(item(QStringLiteral("viewModeButton"), results));
    QQuickItem* table = item(QStringLiteral("practiceView"), results);
    click(item(QStringLiteral("playAsIpButton"), table));
    int played = 0;
    int stopped = 0;
    for (int hand = 1; hand <= 12 && (played == 0 || stopped == 0); ++hand) {
      if (hand > 1) click(item(QStringLiteral("anotherHandButton"), table));
      wait([results] { return results->property("playAwaitingUserAction").toBool() ||
                              results->property("playHandComplete").toBool(); },
           QStringLiteral("hand %1: IP to act, or the hand stopped").arg(hand));
      for (const char* key : {"oopCard1", "oopCard2", "ipCard1", "ipCard2"})
        require(propText(results, key).size() == 2, QStringLiteral("hand %1: %2 is dealt").arg(hand).arg(key));
      const int logged = handsLogged();
      const int counted = handsCounted();
      if (results->property("playHandComplete").toBool()) {
        QQuickItem* notice = item(QStringLiteral("practiceNotStored"), table);
        require(propText(item(QStringLiteral("notStoredText"), notice), "text") ==
                    QStringLiteral("Not stored in this project \u2014 re-solve to practise"),
                QStringLiteral("the notice's words"));
        require(isShown(QStringLiteral("notStoredReSolve"), notice), QStringLiteral("the notice's Re-solve"));
        if (stopped++ == 0) shot(QStringLiteral("not_stored_notice"));
        QTest::qWait(1500);
        require(handsLogged() == logged && handsCounted() == counted,
                QStringLiteral("hand %1: a hand stopped at the notice is neither logged nor counted").arg(hand));
        continue;
      }
      click(item(QStringLiteral("practiceAction_0"), table));
      wait([results] { return results->property("playHandComplete").toBool(); }, QStringLiteral("hand %1 ends").arg(hand));
      wait([&] { return handsLogged() == logged + 1; }, QStringLiteral("hand %1 is logged").arg(hand));
      require(handsCounted() == counted + 1, QStringLiteral("hand %1 is counted").arg(hand));
      if (played++ == 0) shot(QStringLiteral("played_on_stored_nodes"));
    }
    require(played > 0 && stopped > 0,
            QStringLiteral("hands played where the file holds the nodes (%1) and stopped where it does not (%2)")
                .arg(played)
                .arg(stopped));
  });
}

int main(int argc, char* argv[]) {
  // A private store for settings, history and statistics: never the user's own.
  QTemporaryDir home;
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
  qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toLocal8Bit());
  const QString runtime = home.path() + QStringLiteral("/runtime");
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
  qputenv("LANGUAGE", "en");
  qputenv("LC_ALL", "en_US.UTF-8");

  QQuickStyle::setStyle(QStringLiteral("Basic"));
  QGuiApplication app(argc, argv);
  // As the desktop program runs: its debug and info lines only when asked for.
  if (!qEnvironmentVariableIsSet("VARNHOLT_ENABLE_LOGS"))
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n"));
  QGuiApplication::setOrganizationName(QStringLiteral("VarnholtEndToEnd"));
  QGuiApplication::setApplicationName(QStringLiteral("Varnholt"));
  QGuiApplication::setApplicationVersion(QStringLiteral("1.0.3"));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path() + QStringLiteral("/settings"));
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path() + QStringLiteral("/settings"));
  EndToEnd test(home.path());
  return QTest::qExec(&test, argc, argv);
}

#include "e2e_test.moc"
