#pragma once
// What other windows write to the settings file, as this window learns of it while it is open.
// Writes through the store replace the file by a rename, which leaves a watch on the file itself
// watching the old one, so the file's folder is watched as well; locks and copies beside the file
// come and go there, so a change is judged by the file's stamp, not by what the folder heard. A
// folder's watch hears nothing of the folder's own move (a backup put in its place with `mv` and
// `cp -r`), so the folder above it is watched too.

#include <QFileSystemWatcher>
#include <QList>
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

  // Takes the watch up where the file's folders are now and compares the file's stamp with the one
  // last seen, telling a change as a watched one is told: for a file system whose changes the watch
  // does not hear of (a home folder on a network, written from another machine).
  void check();

 signals:
  // The file is in a state that this process's own writes did not leave and that was not seen
  // before: once per state.
  void changed();

 private:
  // One folder watched, with the node it was when its watch began: a folder made anew at the name
  // is another one, which the old watch does not hear.
  struct Folder {
    QString path;
    SettingsFileStamp node;
    bool operator==(const Folder&) const = default;
  };

  // Qt's watch heard something: one look follows, after Qt's signal. Qt's polling engine sends it
  // from inside its loop over the watched paths, which a change of those paths there would pull
  // from under it.
  void heard();
  // What the watch heard: the folder or the file changed, or a write ended.
  void look();
  // Watches the file's folder (until it exists, the nearest folder above it, where it will appear),
  // the folder above that, and the file as it is now: a rename puts a new file in its place.
  void watch();
  // Tells the file's state when it is new (one stat).
  void compare();

  QString file_;
  QString lock_;
  QFileSystemWatcher watch_;
  // Runs while another window holds the write lock: a write is judged once it has ended (the lock's
  // removal is heard like any change of the folder), or once a write's wait for another has
  // passed, from a holder that hangs or crashed. A child named "lockWait".
  QTimer lockWait_;
  SettingsFileStamp seen_;
  QList<Folder> folders_;
  SettingsFileStamp fileWatched_;
  bool lookQueued_ = false;
};

}  // namespace varnholt
