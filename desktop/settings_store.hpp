#pragma once
// Writes to the user's settings file that either reach the file or leave no trace. A settings
// object keeps a value it could not write and writes it at its next sync, in whichever window
// and at whichever later moment that happens; and every settings object of a process on one file
// shares those pending values. So a value is never handed to the shared settings before it is on
// disk: the file is copied beside itself, the copy written and checked, and the copy put in the
// file's place in one step.

#include <QString>
#include <QVariantMap>

namespace varnholt {

// Writes `values` (full keys, "group/key"; an invalid value removes the key and its subkeys)
// into the settings file `file_name`, or into the default settings' file when it is empty.
// Returns whether the file now holds them; when it does not (a folder or file that cannot be
// written, a full disk), the file and every settings object of this process are as they were.
bool writeSettings(const QVariantMap& values, const QString& file_name = QString());

}  // namespace varnholt
