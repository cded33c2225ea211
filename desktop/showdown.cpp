/*
 * Reads a board and two hands out of free text, cuts them into two-character cards and compares
 * the engine's rank for each hand under the chosen variant. Blanks go first, then lengths are
 * checked, then the cards are parsed and held against one another and the deck, and only then are
 * they ranked. Input that fails on the way yields the same UNKNOWN answer with both strengths 0,
 * so a caller gets all three keys whatever it passed.
 */
#include "desktop/showdown.hpp"

#include <exception>
#include <string>
#include <vector>

#include "solver_engine/cards.hpp"
#include "solver_engine/hand_strength.hpp"

namespace varnholt {
namespace {

// Each character that is not a blank gives exactly one byte, since showdownWinner cuts cards by
// position. One above 0xFF becomes a NUL instead of vanishing: a suit typed as a symbol spoils its
// own card but does not shift the cards after it.
std::string compact(const QString& text) {
  std::string out;
  for (const QChar c : text) {
    if (c.isSpace()) continue;
    out.push_back(c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '\0');
  }
  return out;
}

}  // namespace

QVariantMap showdownWinner(const QString& board_text, const QString& oop_text, const QString& ip_text,
                           const QString& variant_text) {
  QVariantMap out{{QStringLiteral("winner"), QStringLiteral("UNKNOWN")},
                  {QStringLiteral("oopStrength"), 0},
                  {QStringLiteral("ipStrength"), 0}};
  const std::string board = compact(board_text);
  const std::string oop = compact(oop_text);
  const std::string ip = compact(ip_text);
  // Five board cards take 10 characters and two hole cards 4, so the substr calls below stay
  // inside their texts. Longer texts pass and their tails are not read.
  if (board.size() < 10 || oop.size() < 4 || ip.size() < 4) return out;

  const pellion::PokerVariant variant = variant_text.trimmed().toLower() == QLatin1String("shortdeck")
                                            ? pellion::PokerVariant::ShortDeck
                                            : pellion::PokerVariant::Holdem;
  try {
    std::vector<pellion::Card> cards;
    for (int i = 0; i < 5; ++i) cards.push_back(pellion::parse_card(board.substr(2 * i, 2)));
    const pellion::Pocket oop_pocket{pellion::parse_card(oop.substr(0, 2)), pellion::parse_card(oop.substr(2, 2))};
    const pellion::Pocket ip_pocket{pellion::parse_card(ip.substr(0, 2)), pellion::parse_card(ip.substr(2, 2))};

    // Nine cards must be nine different cards of the variant's deck, or no showdown exists.
    std::uint64_t seen = 0;
    const std::uint64_t deck = pellion::deck_mask(variant);
    for (pellion::Card c : {cards[0], cards[1], cards[2], cards[3], cards[4], oop_pocket.first, oop_pocket.second,
                            ip_pocket.first, ip_pocket.second}) {
      const std::uint64_t bit = pellion::card_bit(c);
      // A second Ah finds its bit already in `seen`; a 2c in a short deck has no bit in `deck`.
      // Both leave with UNKNOWN before the evaluator is asked.
      if ((seen & bit) != 0 || (deck & bit) == 0) return out;
      seen |= bit;
    }

    const std::uint32_t oop_rank = pellion::HandStrength::evaluate(oop_pocket, cards, variant);
    const std::uint32_t ip_rank = pellion::HandStrength::evaluate(ip_pocket, cards, variant);
    // Ranks use all 32 bits; qint64 keeps them exact for the interface.
    out.insert(QStringLiteral("oopStrength"), static_cast<qint64>(oop_rank));
    out.insert(QStringLiteral("ipStrength"), static_cast<qint64>(ip_rank));
    // The higher rank wins. Equal ranks fail both comparisons and fall through to TIE.
    out.insert(QStringLiteral("winner"), oop_rank > ip_rank   ? QStringLiteral("OOP")
                                         : ip_rank > oop_rank ? QStringLiteral("IP")
                                                              : QStringLiteral("TIE"));
  } catch (const std::exception&) {
    // Built anew, so the answer does not depend on how far `out` was filled before the exception.
    return QVariantMap{{QStringLiteral("winner"), QStringLiteral("UNKNOWN")},
                       {QStringLiteral("oopStrength"), 0},
                       {QStringLiteral("ipStrength"), 0}};
  }
  return out;
}

}  // namespace varnholt
