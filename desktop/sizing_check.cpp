#include "desktop/sizing_check.hpp"

#include <QStringList>
#include <exception>
#include <string>

#include "desktop/engine_reason.hpp"
#include "session/sizing_text.hpp"
#include "solver_engine/bet_grammar.hpp"

namespace varnholt {

namespace {

// True when the solve's own normaliser and bet grammar accept this one piece.
bool readsAsSize(const std::string& piece, bool raises) {
  try {
    const std::string normalized = pellion_app::normalize_size_list(piece, false);
    // The normaliser drops characters the grammar cannot use; a piece of nothing else would
    // silently mean "no size", which is never what the user typed it for.
    if (normalized.empty()) return false;
    pellion::parse_blueprint_list(normalized, raises);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

QVariantMap sizingTextReason(const QString& text, bool raises) {
  // Piece by piece, so the message names what the user typed, not the normalised form.
  for (const QString& raw : text.split(QLatin1Char(','))) {
    const QString piece = raw.trimmed();
    if (piece.isEmpty()) continue;
    const std::string utf8 = piece.toStdString();
    if (readsAsSize(utf8, raises)) continue;
    if (!raises && readsAsSize(utf8, true)) {
      return ownReason(QT_TRANSLATE_NOOP("AppController", "\"%1\" is a raise size only"), {piece});
    }
    return ownReason(QT_TRANSLATE_NOOP("AppController", "\"%1\" is not a size"), {piece});
  }
  return {};
}

QString sizingTextError(const QString& text, bool raises) {
  const QVariantMap reason = sizingTextReason(text, raises);
  return reason.isEmpty() ? QString() : translatedReason(reason);
}

}  // namespace varnholt
