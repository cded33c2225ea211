#pragma once
// One sizing text checked the way a solve will read it, so the set-up page can mark a field while
// the user types instead of the solve refusing the whole spot later.

#include <QString>
#include <QVariantMap>

namespace varnholt {

// Empty when the engine reads `text` (an empty text or one of commas alone reads as "no sizes");
// otherwise why not, naming the first piece it refuses, as a reason the interface translates when
// it shows it (engine_reason.hpp). `raises` admits the raise-only forms ("2.5x", "50c3r").
QVariantMap sizingTextReason(const QString& text, bool raises);

// The same reason in the interface's language of this moment; empty when the engine reads `text`.
QString sizingTextError(const QString& text, bool raises);

}  // namespace varnholt
