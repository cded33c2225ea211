// Language switching: code normalisation, file candidates, the stored choice and the live
// retranslation of QML texts.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include "desktop/app_controller.hpp"
#include "desktop/language_manager.hpp"
#include "tests/desktop/settings_sandbox.hpp"

class LanguageManagerTest : public QObject {
  Q_OBJECT
  QTemporaryDir settings_dir_;

 private slots:
  void initTestCase() {
    fixtures::isolateSettings("LanguageManagerTest", settings_dir_.path());
    QLocale::setDefault(QLocale(QLocale::English));
  }
  void init() { QSettings().clear(); }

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
    QCOMPARE(LanguageManager::candidateNames("en"), (QStringList{"en", "en_US", "en"}));
    QCOMPARE(LanguageManager::candidateNames("pt_BR"), (QStringList{"pt_BR", "pt"}));
    QCOMPARE(LanguageManager::candidateNames("de"), (QStringList{"de", "de_DE", "de"}));
    QCOMPARE(LanguageManager::candidateNames("pt_PT"), (QStringList{"pt_PT", "pt"}));
  }

  void switchesPersistAndRetranslateQml() {
    QQmlEngine engine;
    LanguageManager manager(&engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nQtObject { property string name: qsTranslate(\"HandBuckets\", \"air\") }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));

    QSignalSpy changed(&manager, &LanguageManager::currentLanguageChanged);
    manager.setLanguage("de");
    QCOMPARE(manager.currentLanguage(), QStringLiteral("de"));
    QCOMPARE(object->property("name").toString(), QStringLiteral("Luft"));
    QCOMPARE(QSettings().value("ui/language").toString(), QStringLiteral("de"));
    QCOMPARE(QLocale().name(), QStringLiteral("de_DE"));
    QCOMPARE(engine.uiLanguage(), QStringLiteral("de-DE"));
    QCOMPARE(changed.count(), 1);

    manager.setLanguage("de");  // unchanged: nothing happens
    QCOMPARE(changed.count(), 1);

    manager.setLanguage("pt_BR");
    QCOMPARE(object->property("name").toString(), QStringLiteral("ar"));
    QCOMPARE(engine.uiLanguage(), QStringLiteral("pt-BR"));

    manager.setLanguage("pt_PT");  // no file for it nor for "pt": source texts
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
    manager.setLanguage("en");
    QCOMPARE(shown, texts);
  }

  void storedLanguageAppliesAtConstruction() {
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
      out.write(R"({"format":"pellion_project","version":1})");
      out.close();
      QVERIFY(controller.loadProject(QUrl::fromLocalFile(file)).value("ok").toBool());
    } else {
      controller.startSolveWithConfig({});
    }
    QCOMPARE(controller.statusText(), english);
    QSignalSpy changed(&controller, &AppController::statusTextChanged);
    manager.setLanguage("de");
    QCOMPARE(controller.statusText(), german);
    QVERIFY(changed.count() >= 1);
    manager.setLanguage("en");
    QCOMPARE(controller.statusText(), english);
  }

  void everyCatalogueLoads_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("ready");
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

QTEST_MAIN(LanguageManagerTest)
#include "language_manager_test.moc"
