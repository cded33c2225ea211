#pragma once
// An object whose functions call one of the interface's script libraries, for tests that hold
// the controller's reading of something against the page's own: `functions` are QML function
// declarations that reach the library as `alias`.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <memory>

namespace fixtures {

// Null with `error` set when the library does not load.
inline std::unique_ptr<QObject> interfaceScript(QQmlEngine& engine, const char* library, const char* alias,
                                                const QString& functions, QString* error) {
  const QString lib = QUrl::fromLocalFile(QStringLiteral(VARNHOLT_SOURCE_DIR "/qml/components/") + QLatin1String(library)).toString();
  QQmlComponent component(&engine);
  component.setData(QStringLiteral("import QtQml\nimport \"%1\" as %2\nQtObject {\n%3\n}\n")
                        .arg(lib, QLatin1String(alias), functions)
                        .toUtf8(),
                    QUrl());
  std::unique_ptr<QObject> object(component.create());
  if (!object && error) *error = component.errorString();
  return object;
}

}  // namespace fixtures
