// Renders one QML document under a real window and saves it as a PNG:
//   qml_screenshot <file.qml | qrc:/Varnholt/...> <out.png> [width height] [--light]
// Run under Xvfb (xvfb-run -a) so shader effects render as in the application.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(VarnholtPlugin)

int main(int argc, char* argv[]) {
  QQuickStyle::setStyle(QStringLiteral("Basic"));
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: qml_screenshot <file.qml|qrc url> <out.png> [width height] [--light]\n");
    return 2;
  }
  const QString source = args[1];
  const QString output = args[2];
  const int width = args.size() > 4 ? args[3].toInt() : 900;
  const int height = args.size() > 4 ? args[4].toInt() : 700;

  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/"));
  engine.rootContext()->setContextProperty(QStringLiteral("screenshotLight"), args.contains("--light"));
  const QUrl url = source.startsWith("qrc:") ? QUrl(source) : QUrl::fromLocalFile(source);
  QQmlComponent component(&engine, url);
  QObject* object = component.create();
  if (!object) {
    std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return 1;
  }
  QQuickWindow* window = qobject_cast<QQuickWindow*>(object);
  if (!window) {
    window = new QQuickWindow;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) return 1;
    item->setParentItem(window->contentItem());
    window->setColor(Qt::black);
  }
  window->resize(width, height);
  window->show();
  QTimer::singleShot(800, [&] {
    const QImage image = window->grabWindow();
    const bool ok = image.save(output);
    std::printf("%s %s\n", ok ? "saved" : "failed", qPrintable(output));
    app.exit(ok ? 0 : 1);
  });
  return app.exec();
}
