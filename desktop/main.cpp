#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int main(int argc, char* argv[]) {
  QQuickStyle::setStyle(QStringLiteral("Basic"));
  QGuiApplication app(argc, argv);
  QGuiApplication::setOrganizationName(QStringLiteral("Varnholt"));
  QGuiApplication::setApplicationName(QStringLiteral("Varnholt"));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Varnholt"));
  QGuiApplication::setApplicationVersion(QStringLiteral("1.0.3"));

  QQmlApplicationEngine engine;
  QObject::connect(
      &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(-1); },
      Qt::QueuedConnection);
  engine.addImportPath(QStringLiteral("qrc:/"));
  engine.load(QUrl(QStringLiteral("qrc:/Varnholt/Main.qml")));
  if (engine.rootObjects().isEmpty()) return -1;
  return app.exec();
}
