#pragma once
// Why the engine refused a request, in a form the interface translates when it shows it: the
// engine throws fixed English messages (some with a piece of the user's input in them), and a
// text translated where it is made would stay in the language of that moment.

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <string_view>

namespace varnholt {

// The translation context of every reason text.
inline constexpr const char* kReasonContext = "AppController";

// {"text": a source text of kReasonContext with %1, %2 … for the parts taken from the input,
//  "args": those parts, a list of strings}. A message no pattern knows comes back as its own
// text without arguments, shown as the engine wrote it.
QVariantMap engineReason(std::string_view message);

// A reason of the controller's own (`text` is a source text of kReasonContext, `args` the pieces of
// the user's input that fill its %1, %2 …).
QVariantMap ownReason(const char* text, const QStringList& args = {});

// The reason in the interface's language of this moment, for a text made once and shown as it is.
QString translatedReason(const QVariantMap& reason);

// The reason written out in English (the source text with its arguments), as logs and tests read it.
QString reasonInEnglish(const QVariantMap& reason);

}  // namespace varnholt
