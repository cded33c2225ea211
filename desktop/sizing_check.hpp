#pragma once
// One sizing text checked the way a solve will read it, so the set-up page can mark a field while
// the user types instead of the solve refusing the whole spot later.

#include <QString>

namespace varnholt {

// Empty when the engine reads `text` (an empty text or one of commas alone reads as "no sizes");
// otherwise a translated line naming the first piece it refuses. `raises` admits the raise-only
// forms ("2.5x", "50c3r").
QString sizingTextError(const QString& text, bool raises);

}  // namespace varnholt
