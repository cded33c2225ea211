/*
 * Keeps one table of hand-category names that serves both as the list given to callers and as the
 * keys for translation. handBucketNames copies the table into a string list, while
 * translatedHandBucketName searches it for the engine's name and looks up the entry found. A new
 * or reworded category therefore needs a change only in the table and the translation catalogues.
 */
#include "desktop/hand_bucket_names.hpp"

#include <QCoreApplication>

namespace varnholt {
namespace {

// The order is what callers of handBucketNames see, so moving an entry changes every index after
// it.
const char* const kNames[] = {
    QT_TRANSLATE_NOOP("HandBuckets", "straight flush"),
    QT_TRANSLATE_NOOP("HandBuckets", "quads"),
    QT_TRANSLATE_NOOP("HandBuckets", "full house"),
    QT_TRANSLATE_NOOP("HandBuckets", "flush"),
    QT_TRANSLATE_NOOP("HandBuckets", "straight"),
    QT_TRANSLATE_NOOP("HandBuckets", "set"),
    QT_TRANSLATE_NOOP("HandBuckets", "trips"),
    QT_TRANSLATE_NOOP("HandBuckets", "two pair"),
    QT_TRANSLATE_NOOP("HandBuckets", "top pair"),
    QT_TRANSLATE_NOOP("HandBuckets", "overpair"),
    QT_TRANSLATE_NOOP("HandBuckets", "middle pair"),
    QT_TRANSLATE_NOOP("HandBuckets", "bottom pair"),
    QT_TRANSLATE_NOOP("HandBuckets", "dry pair"),
    QT_TRANSLATE_NOOP("HandBuckets", "flush draw"),
    QT_TRANSLATE_NOOP("HandBuckets", "missed FD"),
    QT_TRANSLATE_NOOP("HandBuckets", "open ended straight draw"),
    QT_TRANSLATE_NOOP("HandBuckets", "missed OESD"),
    QT_TRANSLATE_NOOP("HandBuckets", "gutter"),
    QT_TRANSLATE_NOOP("HandBuckets", "missed gutter"),
    QT_TRANSLATE_NOOP("HandBuckets", "back door flush draw"),
    QT_TRANSLATE_NOOP("HandBuckets", "air"),
};

}  // namespace

const QStringList& handBucketNames() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const QStringList names = [] {
    QStringList out;
    for (const char* name : kNames) out << QString::fromLatin1(name);
    return out;
  }();
  return names;
}

QString translatedHandBucketName(const QString& engine_name) {
  for (const char* name : kNames) {
    // The comparison is exact, including case: "Flush" matches nothing and comes back as it is.
    if (engine_name == QLatin1String(name)) return QCoreApplication::translate("HandBuckets", name);
  }
  return engine_name;
}

}  // namespace varnholt
