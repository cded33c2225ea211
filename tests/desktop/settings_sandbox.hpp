#pragma once
// Keeps a test program's settings away from the user's and from the other test programs': an
// application name of its own and the user-scope settings path in a directory the test owns.

#include <QCoreApplication>
#include <QSettings>
#include <QString>

namespace fixtures {

inline void isolateSettings(const char* application, const QString& directory) {
  QCoreApplication::setOrganizationName("VarnholtTest");
  QCoreApplication::setApplicationName(application);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, directory);
}

}  // namespace fixtures
