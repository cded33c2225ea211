// Language switching: code normalisation, file candidates, the stored choice and the live
// retranslation of QML texts.
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QXmlStreamReader>
#include <QtTest>

#include "desktop/app_controller.hpp"
#include "desktop/language_manager.hpp"
#include "tests/desktop/settings_sandbox.hpp"

namespace {

// A count text (written with %n) of the English catalogue.
struct CountMessage {
  // The name element of the enclosing context, passed to translate() as its context argument.
  QString context;
  QString source;
  QString disambiguation;
};

// Pulls the count texts straight from the catalogue's XML, so a count text added there is tested
// with no change here. A file that does not open gives an empty list, and a check over an empty
// list finds no problems; callers have to make sure there was something to check.
QList<CountMessage> englishCountMessages() {
  QList<CountMessage> messages;
  QFile file(QStringLiteral(VARNHOLT_SOURCE_DIR "/i18n/pellion_en.ts"));
  if (!file.open(QIODevice::ReadOnly)) return messages;
  QXmlStreamReader xml(&file);
  // Kept across iterations: a context gives its name once, ahead of its messages, and each message
  // takes the latest one.
  QString context;
  while (!xml.atEnd()) {
    // Malformed XML ends the loop too, since atEnd() turns true on an error; the messages read up
    // to there are returned.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message") &&
               xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")) {
      CountMessage message{context, {}, {}};
      // Visits the direct children of the message and stops at its end tag. Each branch has to
      // consume its child whole: an element left open, such as a translation with its plural
      // forms, would have its own children read as if they belonged to the message.
      while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source"))
          message.source = xml.readElementText();
        else if (xml.name() == QLatin1String("comment"))
          message.disambiguation = xml.readElementText();
        else
          xml.skipCurrentElement();
      }
      messages << message;
    }
  }
  return messages;
}

// Every count text at 1 and at 2, in that order, as the installed catalogues give it.
QStringList countsAtOneAndTwo(const QList<CountMessage>& messages) {
  // Message i lands at 2 * i (for 1) and 2 * i + 1 (for 2); englishCountProblems() indexes by that
  // layout.
  QStringList shown;
  for (const CountMessage& m : messages) {
    // Named so that the bytes outlive the pointer taken from them below; a temporary inside the
    // conditional would be less plain to follow across both calls.
    const QByteArray disambiguation = m.disambiguation.toUtf8();
    for (int n : {1, 2}) {
      // translate() puts n in place of %n, also when no catalogue has the text and the source
      // itself comes back. A message without a disambiguation is looked up with null.
      shown << QCoreApplication::translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                                           m.disambiguation.isEmpty() ? nullptr : disambiguation.constData(), n);
    }
  }
  return shown;
}

// The sources are English's plural: at 2 a count reads as its source, at 1 it must not ("1 ranges").
QStringList englishCountProblems(const QList<CountMessage>& messages, const QStringList& shown) {
  // Guards the indexing below: 5 messages need exactly 10 texts, and a list cut short, for
  // instance from the child process, is reported rather than read past its end.
  if (shown.size() != 2 * messages.size())
    return {QStringLiteral("%1 texts shown for %2 count texts").arg(shown.size()).arg(messages.size())};
  QStringList problems;
  for (qsizetype i = 0; i < messages.size(); ++i) {
    const QString source = messages[i].context + QStringLiteral(" \"") + messages[i].source + u'"';
    // What the source gives when only its number is filled in: "%n hands" becomes "1 hands", the
    // reading that shows no singular was found.
    const QString plural = QString(messages[i].source).replace(QLatin1String("%n"), QLatin1String("1"));
    // The second condition catches a text that differs from the plural but has lost its number, an
    // empty one included.
    if (shown[2 * i] == plural || !shown[2 * i].contains(u'1'))
      problems << QStringLiteral("%1 at 1 reads \"%2\"").arg(source, shown[2 * i]);
    // At 2 the match is exact: "%n hands" has to read "2 hands".
    if (shown[2 * i + 1] != QString(messages[i].source).replace(QLatin1String("%n"), QLatin1String("2")))
      problems << QStringLiteral("%1 at 2 reads \"%2\"").arg(source, shown[2 * i + 1]);
  }
  return problems;
}

// Started with --counts-under-the-system-locale: the language manager of a first start ("system"),
// then the system locale's name and every English count text at 1 and 2, as JSON on its output.
int printCountsUnderTheSystemLocale(int argc, char** argv) {
  // A core application is enough here: it carries the installed translators and needs no display.
  QCoreApplication app(argc, argv);
  QTemporaryDir settings;
  // Has to come before the manager is built, because the manager takes up the stored language in
  // its constructor.
  fixtures::isolateSettings("LanguageManagerTestSystemLocale", settings.path());
  LanguageManager manager(nullptr);
  // The locale name goes first; the parent takes it off before it pairs up the texts.
  QJsonArray out{QLocale::system().name()};
  for (const QString& text : countsAtOneAndTwo(englishCountMessages())) out.append(text);
  // The parent parses the whole standard output as one JSON document, so nothing else may be
  // printed there.
  QTextStream(stdout) << QJsonDocument(out).toJson(QJsonDocument::Compact);
  return 0;
}

}  // namespace

// The tests share one process, and with it the installed translators, the default locale and the
// sandboxed settings. A test that switches language therefore affects the next one, which is why
// many end by going back to "en".
class LanguageManagerTest : public QObject {
  Q_OBJECT
  QTemporaryDir settings_dir_;

 private slots:
  void initTestCase() {
    fixtures::isolateSettings("LanguageManagerTest", settings_dir_.path());
    QLocale::setDefault(QLocale(QLocale::English));
  }
  // Runs before each test and each data row, so a language stored by one does not become the start
  // language of the next.
  void init() { QSettings().clear(); }

  // Blanks around a code are dropped; nothing, "auto" and "system" in whatever case mean "system".
  // Other codes keep their case, as they go on to form file names.
  void normalisation_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("normalised");
    QTest::newRow("empty") << "" << "system";
    QTest::newRow("blank") << "   " << "system";
    QTest::newRow("AUTO with blanks") << "  AUTO " << "system";
    QTest::newRow("System") << "System" << "system";
    QTest::newRow("code kept") << " pt_BR " << "pt_BR";
    QTest::newRow("case kept") << "DE" << "DE";
  }
  void normalisation() {
    QFETCH(QString, code);
    QFETCH(QString, normalised);
    QCOMPARE(LanguageManager::normalizeCode(code), normalised);
  }

  void candidates() {
    // A bare language is tried as given, then with its default territory, then as the language
    // alone, so "en" stands in the list twice. A code with a territory falls back to its language
    // only: "pt_PT" does not reach "pt_BR".
    QCOMPARE(LanguageManager::candidateNames("en"), (QStringList{"en", "en_US", "en"}));
    QCOMPARE(LanguageManager::candidateNames("pt_BR"), (QStringList{"pt_BR", "pt"}));
    QCOMPARE(LanguageManager::candidateNames("de"), (QStringList{"de", "de_DE", "de"}));
    QCOMPARE(LanguageManager::candidateNames("pt_PT"), (QStringList{"pt_PT", "pt"}));
  }

  void switchesPersistAndRetranslateQml() {
    QQmlEngine engine;
    LanguageManager manager(&engine);
    QQmlComponent component(&engine);
    // The object is created once and not touched again, so a new value of name can come only from
    // the engine evaluating the binding anew.
    component.setData("import QtQuick\nQtObject { property string name: qsTranslate(\"HandBuckets\", \"air\") }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));

    QSignalSpy changed(&manager, &LanguageManager::currentLanguageChanged);
    manager.setLanguage("de");
    QCOMPARE(manager.currentLanguage(), QStringLiteral("de"));
    QCOMPARE(object->property("name").toString(), QStringLiteral("Luft"));
    QCOMPARE(QSettings().value("ui/language").toString(), QStringLiteral("de"));
    // The switch also moves the default locale, which formats numbers and dates; "de" resolves to
    // its default territory. The engine takes the same locale in its dashed form.
    QCOMPARE(QLocale().name(), QStringLiteral("de_DE"));
    QCOMPARE(engine.uiLanguage(), QStringLiteral("de-DE"));
    QCOMPARE(changed.count(), 1);

    manager.setLanguage("de");  // unchanged: nothing happens
    QCOMPARE(changed.count(), 1);

    manager.setLanguage("pt_BR");
    QCOMPARE(object->property("name").toString(), QStringLiteral("ar"));
    QCOMPARE(engine.uiLanguage(), QStringLiteral("pt-BR"));

    manager.setLanguage("pt_PT");  // no file for it nor for "pt": source texts
    // Coming from "ar", this also shows that the Brazilian catalogue was taken out and not left
    // beneath the new choice.
    QCOMPARE(object->property("name").toString(), QStringLiteral("air"));

    manager.setLanguage("en");
    QCOMPARE(object->property("name").toString(), QStringLiteral("air"));
    QCOMPARE(QSettings().value("ui/language").toString(), QStringLiteral("en"));

    manager.setLanguage("  auto ");
    QCOMPARE(manager.currentLanguage(), QStringLiteral("system"));
  }

  // A count reads as numbers do in each language, English included: Polish and Russian have a
  // form for 1, for 2 to 4 (not 12 to 14) and for the rest.
  void countsTakeTheirPluralForms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");  // for 1, 2, 5, 12, 21 and 22 hands
    QTest::newRow("en") << "en" << QStringList{"1 hand", "2 hands", "5 hands", "12 hands", "21 hands", "22 hands"};
    QTest::newRow("de") << "de" << QStringList{"1 Hand", "2 Hände", "5 Hände", "12 Hände", "21 Hände", "22 Hände"};
    QTest::newRow("fr") << "fr" << QStringList{"1 main", "2 mains", "5 mains", "12 mains", "21 mains", "22 mains"};
    // 21 tells the two Slavic rules apart: Polish uses the form of 5, Russian the form of 1 again.
    // At 22 both return to the form of 2.
    QTest::newRow("pl") << "pl"
                        << QStringList{"1 rozdanie", "2 rozdania", "5 rozdań", "12 rozdań", "21 rozdań", "22 rozdania"};
    QTest::newRow("ru") << "ru"
                        << QStringList{"1 раздача", "2 раздачи", "5 раздач", "12 раздач", "21 раздача", "22 раздачи"};
  }
  void countsTakeTheirPluralForms() {
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    LanguageManager manager(nullptr);
    manager.setLanguage(language);
    QStringList shown;
    for (int n : {1, 2, 5, 12, 21, 22}) shown << QCoreApplication::translate("ResultsPage", "%n hands", nullptr, n);
    // Before the comparison, because a failing QCOMPARE leaves the function at once and would
    // leave the language switched for later tests.
    manager.setLanguage("en");
    QCOMPARE(shown, texts);
  }

  // A language without a catalogue of its own shows the English source texts, and their counts
  // the English singular; so does English itself.
  void englishCountsWhereTheInterfaceIsEnglish_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("en") << "en";
    QTest::newRow("pt_PT, no catalogue") << "pt_PT";
    QTest::newRow("nl, no catalogue") << "nl";
  }
  void englishCountsWhereTheInterfaceIsEnglish() {
    QFETCH(QString, code);
    const QList<CountMessage> messages = englishCountMessages();
    // Without this an unreadable catalogue would pass, as no messages mean no problems.
    QVERIFY2(messages.size() >= 5, "the English catalogue's count texts are read");
    LanguageManager manager(nullptr);
    // Going through German first makes a catalogue that stays installed show up as German counts.
    manager.setLanguage("de");
    manager.setLanguage(code);
    const QStringList problems = englishCountProblems(messages, countsAtOneAndTwo(messages));
    manager.setLanguage("en");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
  }

  // The system's locale is read once per process: each is tried in a process of its own, started
  // as the application is, with "system" as the stored language.
  void englishCountsUnderASystemLocaleWithoutCatalogue_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    QTest::newRow("C.UTF-8") << "C.UTF-8" << "C";
    QTest::newRow("nl_NL.UTF-8") << "nl_NL.UTF-8" << "nl_NL";
    QTest::newRow("ja_JP.UTF-8") << "ja_JP.UTF-8" << "ja_JP";
  }
  void englishCountsUnderASystemLocaleWithoutCatalogue() {
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANGUAGE can outrank LC_ALL in the choice of interface language; inherited from the machine
    // running the test, it could bring in a language that has a catalogue.
    for (const char* variable : {"LANGUAGE", "LC_MESSAGES", "LC_NUMERIC"}) environment.remove(variable);
    environment.insert("LC_ALL", locale);
    environment.insert("LANG", locale);
    QProcess child;
    child.setProcessEnvironment(environment);
    // Keeps the child's warnings out of the JSON and visible in the test's own output.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The child is this same executable; main() sees the switch and prints instead of running the
    // tests.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--counts-under-the-system-locale")});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    QStringList shown;
    // Output that is not valid JSON parses to an empty array and fails the check below.
    for (const QJsonValue& text : QJsonDocument::fromJson(child.readAllStandardOutput()).array()) shown << text.toString();
    QVERIFY(!shown.isEmpty());
    // Proves the child ran under the locale asked for, and leaves two texts per message: 5
    // messages give 11 entries, 10 after this.
    QCOMPARE(shown.takeFirst(), name);
    const QStringList problems = englishCountProblems(englishCountMessages(), shown);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
  }

  void storedLanguageAppliesAtConstruction() {
    // Stored before the manager exists and with no setLanguage() call, so the Russian text below
    // comes from the constructor alone.
    QSettings().setValue("ui/language", "ru");
    QQmlEngine engine;
    LanguageManager manager(&engine);
    QCOMPARE(manager.currentLanguage(), QStringLiteral("ru"));
    QCOMPARE(QCoreApplication::translate("AppController", "Ready"), QStringLiteral("Готово"));
    manager.setLanguage("en");
  }

  // The controller's status follows a change of language made after it was set: an opened
  // project's line on a German page is German.
  void controllerStatusFollowsTheLanguage_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    QTest::newRow("opened project") << "open" << "Loaded project (0 strategy nodes, 0 combo nodes)"
                                    << "Projekt geladen (0 Strategieknoten, 0 Kombo-Knoten)";
    QTest::newRow("refused start") << "start" << "Not ready: enter a valid board first"
                                   << "Nicht bereit: zuerst ein gültiges Board eingeben";
  }
  void controllerStatusFollowsTheLanguage() {
    QFETCH(QString, action);
    QFETCH(QString, english);
    QFETCH(QString, german);
    LanguageManager manager(nullptr);
    manager.setLanguage("en");
    AppController controller;
    if (action == QLatin1String("open")) {
      const QString file = settings_dir_.filePath(QStringLiteral("bare.varnholtproj"));
      QFile out(file);
      QVERIFY(out.open(QIODevice::WriteOnly));
      // Only a board and no tree, hence the zero counts in the expected status.
      out.write(R"({"format":"pellion_project","version":1,"project":{"boardText":"Ks9h4c"}})");
      out.close();
      QVERIFY(controller.loadProject(QUrl::fromLocalFile(file)).value("ok").toBool());
    } else {
      // An empty configuration has no board, so the start is refused and the status says why.
      controller.startSolveWithConfig({});
    }
    QCOMPARE(controller.statusText(), english);
    // Created after the status was set, so it counts only the signals that the language change
    // causes.
    QSignalSpy changed(&controller, &AppController::statusTextChanged);
    manager.setLanguage("de");
    QCOMPARE(controller.statusText(), german);
    QVERIFY(changed.count() >= 1);
    manager.setLanguage("en");
    // Back in English the line reads as at first: the status is worked out again for each
    // language, its counts included.
    QCOMPARE(controller.statusText(), english);
  }

  void everyCatalogueLoads_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("ready");
    // No expected text equals the source "Ready", so a catalogue that fails to load cannot pass.
    QTest::newRow("de") << "de" << "Bereit";
    QTest::newRow("es") << "es" << "Listo";
    QTest::newRow("fr") << "fr" << "Prêt";
    QTest::newRow("it") << "it" << "Pronto";
    QTest::newRow("pl") << "pl" << "Gotowe";
    QTest::newRow("pt_BR") << "pt_BR" << "Pronto";
    QTest::newRow("ru") << "ru" << "Готово";
  }
  void everyCatalogueLoads() {
    QFETCH(QString, code);
    QFETCH(QString, ready);
    LanguageManager manager(nullptr);
    manager.setLanguage(code);
    QCOMPARE(QCoreApplication::translate("AppController", "Ready"), ready);
    manager.setLanguage("en");
  }
};

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    // Checked before an application object is made, as a process may hold only one and the child's
    // branch creates its own.
    if (qstrcmp(argv[i], "--counts-under-the-system-locale") == 0) return printCountsUnderTheSystemLocale(argc, argv);
  }
  QGuiApplication app(argc, argv);
  LanguageManagerTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "language_manager_test.moc"
