/*
 * Turns the set-up form's loosely typed map into the engine's solve configuration, and answers the
 * checks made on its texts beforehand. buildEngineConfig reads each field with a default,
 * normalises the variant before the board that depends on it, and turns chip amounts into
 * hundredths. The range and board checks ask the engine's own parsers and turn their exceptions
 * into results, so they follow what a solve would accept. Nothing here keeps state between calls.
 */
#include "desktop/solve_request_map.hpp"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "session/inputs.hpp"
#include "session/solve_inputs.hpp"
#include "solver_engine/card_context.hpp"

namespace varnholt {
namespace {

// The fallback serves an absent key only; a key that is there with an empty text gives the empty
// text.
QString text(const QVariantMap& map, const char* key, const QString& fallback = {}) {
  const auto it = map.constFind(QLatin1String(key));
  return it == map.constEnd() ? fallback : it->toString();
}

// As with text(), the fallback is for an absent key: a value that is there but does not convert
// gives 0.
double number(const QVariantMap& map, const char* key, double fallback) {
  const auto it = map.constFind(QLatin1String(key));
  return it == map.constEnd() ? fallback : it->toDouble();
}

bool flag(const QVariantMap& map, const QString& key) { return map.value(key, false).toBool(); }

std::uint32_t unsigned_value(const QVariantMap& map, const char* key, std::uint32_t fallback) {
  const auto it = map.constFind(QLatin1String(key));
  return it == map.constEnd() ? fallback : it->toUInt();
}

std::string utf8(const QString& s) { return s.toStdString(); }

// The prefix names seat and street, so "oop_flop" reads "oop_flop_bet_sizes" and its three
// siblings. Absent keys give empty texts and false.
pellion_app::SolveStreetSizing readStreetSizing(const QVariantMap& cfg, const QString& prefix) {
  pellion_app::SolveStreetSizing sizing;
  sizing.bet_sizes = utf8(cfg.value(prefix + QStringLiteral("_bet_sizes")).toString());
  sizing.raise_sizes = utf8(cfg.value(prefix + QStringLiteral("_raise_sizes")).toString());
  sizing.add_all_in = flag(cfg, prefix + QStringLiteral("_add_all_in"));
  sizing.dont_donk = flag(cfg, prefix + QStringLiteral("_dont_donk"));
  return sizing;
}

}  // namespace

// Whatever is not "shortdeck" gets the full thirteen ranks, an empty or unknown variant included.
QString rankChars(const QString& variant) {
  return variant.trimmed().toLower() == QLatin1String("shortdeck") ? QStringLiteral("AKQJT9876")
                                                                    : QStringLiteral("AKQJT98765432");
}

// Takes characters two by two once the blanks are gone, and drops a pair that is no card: "ah KD
// 1s" becomes "AhKd". A last character without a partner is left out. Since pairs go by position,
// blanks are the only separators it allows for.
QString normalizeBoardText(const QString& text, const QString& rank_chars) {
  QString compact = text.simplified();
  compact.remove(u' ');
  QString out;
  for (qsizetype i = 0; i + 1 < compact.size(); i += 2) {
    const QChar rank = compact[i].toUpper();
    const QChar suit = compact[i + 1].toLower();
    if (rank_chars.contains(rank) && QStringLiteral("shdc").contains(suit)) {
      out += rank;
      out += suit;
    }
  }
  return out;
}

// An empty result means the engine accepts the board; otherwise it is the engine's own message.
std::string boardFault(const std::string& cards, const std::string& variant) {
  try {
    pellion::validate_board(pellion_app::read_board(cards), pellion_app::parse_poker_variant(variant));
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

double chipsToHundredths(double chips, double fallback) {
  // Comes before the range tests because NaN fails both comparisons and would pass through to the
  // result. The fallback then goes through the same limits.
  if (!std::isfinite(chips)) chips = fallback;
  if (chips < 0) return 0;
  // 21474836.46 chips are 2147483646 hundredths, one below the largest int32, so the cast in
  // chipsToRoundedHundredths cannot overflow.
  if (chips > 21474836.46) return 2147483646.0;
  return chips * 100.0;
}

// 0.125 chips are 12.5 hundredths and become 13.
std::int32_t chipsToRoundedHundredths(double chips, double fallback) {
  // std::round rounds halves away from zero; the clamp keeps the result inside int32.
  return static_cast<std::int32_t>(std::round(chipsToHundredths(chips, fallback)));
}

// Items that are not whole numbers are skipped, not reported: "100, x, 50" gives 10000 and 5000.
// isWholeChipList is the check that refuses such a text.
std::vector<std::int32_t> parseChipList(const QString& text) {
  std::vector<std::int32_t> out;
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return out;
  for (const QString& part : trimmed.split(u',', Qt::SkipEmptyParts)) {
    bool ok = false;
    const int chips = part.trimmed().toInt(&ok);
    if (ok) out.push_back(chipsToRoundedHundredths(chips, 0));
  }
  return out;
}

// Stricter than parseChipList, which skips what it cannot read: one bad item fails the whole text.
// Empty items are passed over, so an empty text or one of commas alone is accepted.
bool isWholeChipList(const QString& text) {
  static const QRegularExpression kWhole(QStringLiteral("^\\+?[0-9]+$"));
  for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
    const QString item = part.trimmed();
    if (item.isEmpty()) continue;
    if (!kWhole.match(item).hasMatch()) return false;
    bool ok = false;
    const qlonglong chips = item.toLongLong(&ok);
    // `ok` is false for digits too many for 64 bits; the upper bound refuses smaller numbers that
    // are still too large.
    if (!ok || chips < 1 || chips > qlonglong(kLargestWholeChips)) return false;
  }
  return true;
}

// True for "AKs", where A and K touch, but false for "AhKh", where a suit stands between the
// ranks. rangeHasHand therefore uses it for texts the engine refuses, not as the main test.
bool hasAdjacentRankPair(const QString& rank_chars, const QString& text) {
  const QString trimmed = text.trimmed();
  for (qsizetype i = 0; i + 1 < trimmed.size(); ++i) {
    if (rank_chars.contains(trimmed[i].toUpper()) && rank_chars.contains(trimmed[i + 1].toUpper())) {
      return true;
    }
  }
  return false;
}

// Three outcomes: nothing when the text is not digits and points ending in a percent sign ("-5%",
// "AKs"), NaN when it has that form but gives no number (".%"), otherwise the number. Callers take
// any value, NaN included, to mean a percentage was typed.
std::optional<double> percentRangeValue(const QString& text) {
  const QString t = text.trimmed();
  if (t.size() < 2 || !t.endsWith(u'%')) return std::nullopt;
  std::string number;
  for (qsizetype i = 0; i + 1 < t.size(); ++i) {
    const QChar c = t[i];
    if (!((c >= u'0' && c <= u'9') || c == u'.')) return std::nullopt;
    number.push_back(static_cast<char>(c.unicode()));
  }
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end == number.data()) return std::numeric_limits<double>::quiet_NaN();
  return value;
}

bool selectsAnyHand(const QString& rank_chars, const QString& text) {
  // NaN fails both comparisons, so an unreadable percentage selects nothing, like "0%".
  if (const std::optional<double> percent = percentRangeValue(text)) return *percent > 0.0 && *percent <= 100.0;
  return hasAdjacentRankPair(rank_chars, text);
}

namespace {

// Whether the engine's reading of the text gives some pocket of the variant's deck a weight above
// 0; nothing when the engine refuses the text.
std::optional<bool> readingWeighsSomeHand(const std::string& range_text, const std::string& variant) {
  pellion::RangeProfile profile;
  try {
    profile = pellion_app::parse_range_profile(range_text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  const std::uint64_t deck = pellion::deck_mask(pellion_app::parse_poker_variant(variant));
  // A pocket counts only when both its cards are in the deck: in a short deck, a range of pocket
  // twos alone has no hand.
  for (const pellion::Pocket& pocket : profile.enumerate(0.0f))
    if ((deck >> pocket.first & 1) && (deck >> pocket.second & 1)) return true;
  return false;
}

}  // namespace

bool rangeWeighsSomeHand(const std::string& range_text, const std::string& variant) {
  // A refused text counts as true here, so this check alone does not reject it; engineReadsRange
  // tells whether the engine refuses.
  return readingWeighsSomeHand(range_text, variant).value_or(true);
}

bool rangeHasHand(const QString& rank_chars, const std::string& range_text, const std::string& variant) {
  const QString text = QString::fromStdString(range_text);
  // A percentage must pass both tests: the number has to lie above 0 and up to 100, and the
  // engine's reading has to weigh a hand of this variant.
  if (percentRangeValue(text)) return selectsAnyHand(rank_chars, text) && rangeWeighsSomeHand(range_text, variant);
  // Exact cards ("AhKh") hold a hand without two rank letters side by side: the reading decides.
  // A text the engine refuses goes on to the solve, which reports the engine's reason for it.
  return readingWeighsSomeHand(range_text, variant).value_or(hasAdjacentRankPair(rank_chars, text));
}

namespace {

// The engine's blanks (std::isspace in the C locale).
bool isBlank(QChar c) {
  // QChar::isSpace would also take a no-break space and other Unicode blanks, which this set
  // leaves out.
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// Returns a view into the caller's characters, so the text behind it must outlive the result.
QStringView trimBlanks(QStringView text) {
  while (!text.isEmpty() && isBlank(text.front())) text = text.mid(1);
  while (!text.isEmpty() && isBlank(text.back())) text.chop(1);
  return text;
}

// Looks for a blank that would run two pieces together if it were dropped. Beside a hyphen it is
// harmless: "22 - 55" gives false, "AKs AQs" true. The part before the colon and the weight after
// it are trimmed first, so blanks at their ends do not count.
bool entryBlankJoins(QStringView entry) {
  const qsizetype colon = entry.indexOf(u':');
  const QStringView expression = trimBlanks(colon < 0 ? entry : entry.left(colon));
  // Starting at 1 keeps expression[i - 1] in range; the trimmed text has no blank at 0 anyway.
  for (qsizetype i = 1; i < expression.size(); ++i) {
    if (!isBlank(expression[i])) continue;
    qsizetype end = i;
    while (end < expression.size() && isBlank(expression[end])) ++end;
    if (expression[i - 1] != u'-' && (end == expression.size() || expression[end] != u'-')) return true;
    // Continues past the whole run of blanks, so each run is judged once, by the characters on its
    // two sides.
    i = end;
  }
  if (colon < 0) return false;
  const QStringView weight = trimBlanks(entry.mid(colon + 1));
  // A weight has no hyphen to excuse a blank: "AKs: 0.5" passes, "AKs:0 .5" does not.
  return std::any_of(weight.begin(), weight.end(), isBlank);
}

}  // namespace

// Returns the first such entry, trimmed, for a message to quote. "50%" is exempt, but "50 %" is
// not read as a percentage because of its inner blank, and is returned as a joined entry.
QString rangeBlankJoinedEntry(const QString& text) {
  if (percentRangeValue(text)) return {};
  for (const QStringView entry : QStringView(text).split(u','))
    if (entryBlankJoins(entry)) return trimBlanks(entry).toString();
  return {};
}

// The empty text can stand for "none", since an entry with a joining blank has characters on both
// sides of it.
bool rangeBlankJoins(const QString& text) { return !rangeBlankJoinedEntry(text).isEmpty(); }

bool engineReadsRange(const std::string& range_text) {
  try {
    pellion_app::parse_range_profile(range_text);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// Whether some pocket of the range can be dealt beside this board. A range of AhKh alone fails
// once Ah is on the board. A range or board the engine refuses gives false, where
// rangeWeighsSomeHand gives true.
bool rangeKeepsHandOffBoard(const std::string& range_text, const std::string& variant, const std::string& cards) {
  pellion::RangeProfile profile;
  std::uint64_t board = 0;
  try {
    profile = pellion_app::parse_range_profile(range_text);
    const pellion::BoardConfig dealt = pellion_app::read_board(cards);
    // Streets not dealt yet hold kNoCard and must be skipped, as they have no bit of their own.
    for (const pellion::Card c : {dealt.flop[0], dealt.flop[1], dealt.flop[2], dealt.turn, dealt.river})
      if (c != pellion::kNoCard) board |= pellion::card_bit(c);
  } catch (const std::exception&) {
    return false;
  }
  const std::uint64_t deck = pellion::deck_mask(pellion_app::parse_poker_variant(variant));
  for (const pellion::Pocket& pocket : profile.enumerate(0.0f)) {
    const std::uint64_t held = pellion::card_bit(pocket.first) | pellion::card_bit(pocket.second);
    // Both cards must be in the variant's deck and neither on the board.
    if ((held & ~deck) == 0 && (held & board) == 0) return true;
  }
  return false;
}

// An absent key and a text of blanks alone both count as empty.
bool hasNonEmptyText(const QVariantMap& map, const QString& key) {
  return !map.value(key).toString().trimmed().isEmpty();
}

pellion_app::SolveConfig buildEngineConfig(const QVariantMap& cfg, bool apply_node_locks,
                                           const NodeLockTable& locks) {
  pellion_app::SolveConfig out;
  // Lowered and trimmed once, so the engine's variant and the ranks allowed on the board come from
  // the same text.
  const QString variant = text(cfg, "variant", QStringLiteral("holdem")).trimmed().toLower();
  out.variant = utf8(variant);
  out.board = utf8(normalizeBoardText(text(cfg, "board"), rankChars(variant)));
  // The first 100 stands in for an absent key, the second for a value that is not finite. Both are
  // chips, so either gives 10000 hundredths.
  out.starting_pot = chipsToRoundedHundredths(number(cfg, "starting_pot", 100), 100);
  out.effective_stack = chipsToRoundedHundredths(number(cfg, "effective_stack", 100), 100);
  out.rake_percent = number(cfg, "rake_percent", 0);
  // The cap goes over in hundredths but unrounded, unlike the pot and the stacks: 0.125 chips stay
  // 12.5.
  out.rake_cap = chipsToHundredths(number(cfg, "rake_cap", 0), 0);
  out.starting_street = utf8(text(cfg, "starting_street", QStringLiteral("flop")));
  // Anything but "icm" becomes "cash", so a misspelt model does not reach the engine.
  out.utility_model =
      text(cfg, "utility_model", QStringLiteral("cash")).trimmed().toLower() == QLatin1String("icm") ? "icm"
                                                                                                     : "cash";
  out.oop_stack = chipsToRoundedHundredths(number(cfg, "oop_stack", 0), 100);
  out.ip_stack = chipsToRoundedHundredths(number(cfg, "ip_stack", 0), 100);
  out.icm_payouts = parseChipList(text(cfg, "icm_payouts"));
  out.icm_other_stacks = parseChipList(text(cfg, "icm_other_stacks"));
  out.max_iterations = unsigned_value(cfg, "max_iterations", 2000);
  out.target_exploitability =
      static_cast<float>(chipsToHundredths(number(cfg, "target_exploitability", 0.1), 0.001));
  out.thread_count = unsigned_value(cfg, "thread_count", 1);
  out.oop_range = utf8(text(cfg, "oop_range"));
  out.ip_range = utf8(text(cfg, "ip_range"));

  // The order is the index into the street arrays: 0 flop, 1 turn, 2 river. The names are also
  // part of the form's keys.
  static const char* const kStreets[] = {"flop", "turn", "river"};
  for (int street = 0; street < 3; ++street) {
    out.oop_streets[street] = readStreetSizing(cfg, QStringLiteral("oop_%1").arg(QLatin1String(kStreets[street])));
  }
  for (int street = 0; street < 3; ++street) {
    out.ip_streets[street] = readStreetSizing(cfg, QStringLiteral("ip_%1").arg(QLatin1String(kStreets[street])));
  }

  out.oop_add_all_in_jam_threshold_enabled = flag(cfg, QStringLiteral("oop_add_all_in_jam_threshold_enabled"));
  // The percentage is read only when its switch is on; otherwise the configuration keeps its own
  // initial value.
  if (out.oop_add_all_in_jam_threshold_enabled) {
    out.oop_add_all_in_jam_threshold_pct = number(cfg, "oop_add_all_in_jam_threshold_pct", 0);
  }
  out.ip_add_all_in_jam_threshold_enabled = flag(cfg, QStringLiteral("ip_add_all_in_jam_threshold_enabled"));
  if (out.ip_add_all_in_jam_threshold_enabled) {
    out.ip_add_all_in_jam_threshold_pct = number(cfg, "ip_add_all_in_jam_threshold_pct", 0);
  }

  // Flattens the table to one lock per node and hand: two nodes with three hands each give six.
  // Without the flag the table is ignored and no lock is added.
  if (apply_node_locks) {
    for (auto node = locks.constBegin(); node != locks.constEnd(); ++node) {
      for (auto hand = node->constBegin(); hand != node->constEnd(); ++hand) {
        pellion_app::SolveNodeLock lock;
        lock.node = static_cast<std::uint64_t>(node.key());
        lock.hand = utf8(hand.key());
        lock.action_index = 0;
        lock.action_prob = 1.0f;
        lock.action_probs = hand->action_probs;
        out.node_locks.push_back(std::move(lock));
      }
    }
  }
  return out;
}

}  // namespace varnholt
