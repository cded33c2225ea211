#pragma once
// The hand-category names the engine reports, and their translations (context "HandBuckets").

#include <QString>
#include <QStringList>

namespace varnholt {

// The 21 engine names, strongest first, exactly as the engine writes them.
const QStringList& handBucketNames();
// The name in the interface language; unknown names come back unchanged.
QString translatedHandBucketName(const QString& engine_name);

}  // namespace varnholt
