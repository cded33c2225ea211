#include "desktop/sizing_check.hpp"

#include <QCoreApplication>
#include <QStringList>
#include <exception>
#include <string>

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

QString sizingTextError(const QString& text, bool raises) {
  // Piece by piece, so the message names what the user typed, not the normalised form.
  for (const QString& raw : text.split(QLatin1Char(','))) {
    const QString piece = raw.trimmed();
    if (piece.isEmpty()) continue;
    const std::string utf8 = piece.toStdString();
    if (readsAsSize(utf8, raises)) continue;
    if (!raises && readsAsSize(utf8, true)) {
      return QCoreApplication::translate("AppController", "\"%1\" is a raise size only").arg(piece);
    }
    return QCoreApplication::translate("AppController", "\"%1\" is not a size").arg(piece);
  }
  return QString();
}

}  // namespace varnholt
