#pragma once
// What other windows write to the settings file, as this window learns of it while it is open.
// Writes through the store replace the file by a rename, which leaves a watch on the file itself
// watching the old one, so the file's folder is watched as well; locks and copies beside the file
// come and go there, so a change is judged by the file's stamp, not by what the folder heard.

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include "desktop/settings_store.hpp"

namespace varnholt {

class SettingsFileWatcher : public QObject {
  Q_OBJECT

 public:
  // Watches the settings file `file_name` names (as for writeSettings: the default settings' file
  // when empty), taking it as it is now as seen.
  explicit SettingsFileWatcher(const QString& file_name = QString(), QObject* parent = nullptr);

  // Compares the file's stamp with the one last seen (one stat) and tells a change as a watched
  // one is told: for a file system whose changes the watch does not hear of (a home folder on a
  // network, written from another machine).
  void check();

 signals:
  // The file is in a state that this process's own writes did not leave and that was not seen
  // before: once per state.
  void changed();

 private:
  // What the watch heard: the folder or the file changed, or a write ended.
  void look();
  // Watches the file's folder (until it exists, the nearest folder above it, where it will appear)
  // and the file as it is now: a rename puts a new file in its place.
  void watch();

  QString file_;
  QString lock_;
  QFileSystemWatcher watch_;
  // Runs while another window holds the write lock: a write is judged once it has ended (the lock's
  // removal is heard like any change of the folder), or once a write's wait for another has
  // passed, from a holder that hangs or crashed.
  QTimer lockWait_;
  SettingsFileStamp seen_;
  QString folder_;
  SettingsFileStamp folderWatched_;
  SettingsFileStamp fileWatched_;
};

}  // namespace varnholt
