#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>

#include "desktop/app_controller.hpp"
#include "desktop/document_teardown.hpp"
#include "desktop/language_manager.hpp"
#include "desktop/update_manager.hpp"
#include "desktop/logging.hpp"

int main(int argc, char* argv[]) {
  QQuickStyle::setStyle(QStringLiteral("Basic"));
  QGuiApplication app(argc, argv);
  QGuiApplication::setOrganizationName(QStringLiteral("Varnholt"));
  QGuiApplication::setApplicationName(QStringLiteral("Varnholt"));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Varnholt"));
  QGuiApplication::setApplicationVersion(QStringLiteral("1.0.3"));

  const bool logs_enabled =
      varnholt::envFlagEnabled("PELLION_ENABLE_LOGS") || varnholt::envFlagEnabled("VARNHOLT_ENABLE_LOGS");
  if (!logs_enabled) QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n"));

  // The second log lives in the user's own data folder, never a shared temporary directory
  // where another account could plant a link in its place.
  const QString app_log = QCoreApplication::applicationDirPath() + QStringLiteral("/varnholt.log");
  const QString user_log = varnholt::userLogFolder() + QStringLiteral("/varnholt.log");
  std::vector<QString> log_paths;
  if (logs_enabled) log_paths = {app_log, user_log};
  varnholt::FileLog file_log(log_paths);
  if (file_log.active()) {
    qInfo().noquote() << "Starting Varnholt";
    qInfo() << "appDir=" << QCoreApplication::applicationDirPath();
    qInfo() << "cwd=" << QDir::currentPath();
    qInfo() << "log_appDir=" << app_log;
    qInfo() << "log_temp=" << user_log;
    qInfo() << "QuickControlsStyle=" << QQuickStyle::name();
  }

  QGuiApplication::setQuitOnLastWindowClosed(true);
  QQmlApplicationEngine engine;
  // Created before the document loads, so the stored language's translator is in place for
  // the first frame.
  LanguageManager language_manager(&engine);
  engine.rootContext()->setContextProperty(QStringLiteral("languageManager"), &language_manager);
  AppController controller;
  engine.rootContext()->setContextProperty(QStringLiteral("appController"), &controller);
  UpdateManager updates;
  engine.rootContext()->setContextProperty(QStringLiteral("updates"), &updates);

  QObject::connect(&engine, &QQmlApplicationEngine::warnings, &app, [](const QList<QQmlError>& warnings) {
    for (const QQmlError& error : warnings) qWarning().noquote() << error.toString();
  });
  QObject::connect(
      &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
      [] {
        qCritical("QML object creation failed");
        QCoreApplication::exit(-1);
      },
      Qt::QueuedConnection);

  engine.addImportPath(QStringLiteral("qrc:/"));
  const QUrl root(QStringLiteral("qrc:/Varnholt/Main.qml"));
  engine.load(root);
  if (engine.rootObjects().isEmpty()) {
    qCritical() << "Failed to load QML:" << root;
    return -1;
  }
  qInfo().noquote() << "QML loaded. rootObjects=" << engine.rootObjects().size();
  const int code = app.exec();
  // The document goes first and whole, while the engine and the objects its bindings read live.
  varnholt::releaseDocument(engine);
  return code;
}
