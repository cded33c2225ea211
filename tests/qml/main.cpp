#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(VarnholtPlugin)

class Setup : public QObject {
  Q_OBJECT
 public:
  Setup() {
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // Lets tests read the module's resource files (icon sources, range packs) with XMLHttpRequest.
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");
  }

 public slots:
  void qmlEngineAvailable(QQmlEngine* engine) {
    // The module is compiled into resources; without this its types are "not a type".
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->rootContext()->setContextProperty(QStringLiteral("openGlRun"),
                                              qEnvironmentVariableIsSet("VARNHOLT_QML_OPENGL"));
  }
};

QUICK_TEST_MAIN_WITH_SETUP(varnholt_qml, Setup)

#include "main.moc"
