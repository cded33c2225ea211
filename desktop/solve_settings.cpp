/*
 * Judges the settings that a solve map or a project file holds and gives back the first refusal,
 * or nothing. Number bounds and bounded sums are parsed once from script text compiled into the
 * program and kept in static tables, which the checks then walk. Types are tested before values,
 * because the value checks read through conversions that would hide a wrong type. A caller can
 * take the refusal as data (key, value, kind); stored project settings get a translated sentence
 * instead and also pass through checks of cards, ranges, sizings and the engine's own readers. The
 * set-up record has separate, looser checks.
 */
#include "desktop/solve_settings.hpp"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <exception>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "desktop/engine_reason.hpp"
#include "desktop/file_values.hpp"
#include "desktop/project_state_fields.hpp"
#include "desktop/setting_ranges_script.hpp"
#include "desktop/setting_names.hpp"
#include "desktop/sizing_check.hpp"
#include "desktop/solve_request_map.hpp"
#include "session/inputs.hpp"
#include "session/solve_inputs.hpp"
#include "solver_engine/cards.hpp"

namespace varnholt {

namespace {

// One array of the interface's script (settingranges.js), `var <name> = [ ... ]`: plain JSON.
QJsonArray scriptArray(const char* name) {
  const QByteArray script(kSettingRangesScript);
  // The cut goes by the script's layout: one blank on each side of the name, and a closing bracket
  // at the very start of a line. A nested array must therefore not close at a line start, or the
  // text would be cut there. The length end + 2 - begin takes in the line break and the bracket.
  const qsizetype begin = script.indexOf('[', script.indexOf(QByteArray("var ") + name + " ="));
  const qsizetype end = script.indexOf("\n]", begin);
  return QJsonDocument::fromJson(script.mid(begin, end + 2 - begin)).array();
}

// A key of an entry, kept for good in `keys` (each table's own, filled once) for the entry to
// point into.
const char* keptKey(std::deque<QByteArray>& keys, const QJsonValue& value) {
  // A deque leaves its elements where they are when it grows at the back, so pointers handed out
  // earlier stay good. The arrays must not be changed afterwards.
  keys.push_back(value.toString().toLatin1());
  return keys.back().constData();
}

// The table of single numbers, read once.
std::span<const SettingRange> readRanges() {
  static const std::vector<SettingRange> ranges = [] {
    // Static although it is local to the lambda: the entries hold bare pointers into it long after
    // the lambda has returned.
    static std::deque<QByteArray> keys;
    std::vector<SettingRange> out;
    for (const QJsonValue& item : scriptArray("table")) {
      const QJsonObject entry = item.toObject();
      out.push_back({keptKey(keys, entry.value(QLatin1String("mapKey"))), keptKey(keys, entry.value(QLatin1String("stateKey"))),
                     entry.value(QLatin1String("low")).toDouble(), entry.value(QLatin1String("high")).toDouble(),
                     entry.value(QLatin1String("whole")).toBool()});
    }
    return out;
  }();
  return ranges;
}

// The table of sums, built once like the ranges. refusedSum hands out pointers to these entries,
// so the vector must stay unchanged once it is filled.
std::span<const SettingSum> readSums() {
  static const std::vector<SettingSum> sums = [] {
    static std::deque<QByteArray> keys;
    std::vector<SettingSum> out;
    for (const QJsonValue& item : scriptArray("sums")) {
      const QJsonObject entry = item.toObject();
      SettingSum sum{{}, keptKey(keys, entry.value(QLatin1String("stateKey"))),
                     keptKey(keys, entry.value(QLatin1String("utility"))), entry.value(QLatin1String("high")).toDouble()};
      for (const QJsonValue& key : entry.value(QLatin1String("mapKeys")).toArray()) sum.mapKeys.push_back(keptKey(keys, key));
      out.push_back(std::move(sum));
    }
    return out;
  }();
  return sums;
}

// What the engine holds for a key of a sum: the converted request's own field, so that the sum
// is the one the engine adds up.
std::int64_t engineHundredths(const pellion_app::SolveConfig& config, std::string_view key) {
  // The start value is 64 bits wide, which makes the whole addition 64 bits wide: two items of
  // 2147483646 would already overflow 32 bits.
  const auto total = [](const std::vector<std::int32_t>& items) {
    return std::accumulate(items.begin(), items.end(), std::int64_t{0});
  };
  if (key == "oop_stack") return config.oop_stack;
  if (key == "ip_stack") return config.ip_stack;
  if (key == "starting_pot") return config.starting_pot;
  if (key == "effective_stack") return config.effective_stack;
  if (key == "icm_payouts") return total(config.icm_payouts);
  if (key == "icm_other_stacks") return total(config.icm_other_stacks);
  // A key without a line above adds nothing to its sum, so a new key in the script's sums needs
  // its line here before it counts.
  return 0;
}

// What the conversion takes for a number key the map lacks.
double numberDefault(std::string_view key) {
  // These must stay equal to the defaults of buildEngineConfig, or a missing key would be judged
  // by another number than the one solved. The defaults fit together: a target of 0.1 chips in a
  // pot of 100 is 0.1 percent.
  if (key == "max_iterations") return 2000;
  if (key == "starting_pot" || key == "effective_stack") return 100;
  if (key == "thread_count") return 1;
  if (key == "target_exploitability") return 0.1;
  return 0;
}

// typeRefused and holdsSolveSetting both walk these lists, so a key left out is neither tested for
// its type nor counted as a held setting.
const char* const kTextKeys[] = {"variant", "board", "utility_model", "starting_street", "oop_range",
                                 "ip_range", "icm_payouts", "icm_other_stacks"};
const char* const kFlagKeys[] = {
    "oop_flop_add_all_in", "oop_turn_add_all_in", "oop_river_add_all_in", "ip_flop_add_all_in",
    "ip_turn_add_all_in", "ip_river_add_all_in", "oop_flop_dont_donk", "oop_turn_dont_donk",
    "oop_river_dont_donk", "ip_flop_dont_donk", "ip_turn_dont_donk", "ip_river_dont_donk",
    "oop_add_all_in_jam_threshold_enabled", "ip_add_all_in_jam_threshold_enabled", "apply_node_locks"};

// Each refusal names the setting as the page labels it (in the tournament layout for a
// tournament's settings), then the file's key.
QString wrongSettingType(const char* key) {
  return QCoreApplication::translate("AppController", "The project's solve settings are damaged: \"%1\" (%2) has the wrong type.")
      .arg(settingName(key), QLatin1String(key));
}
QString badSetting(const char* key, const QVariant& value, bool tournament = false) {
  // All three texts go into one arg() call, which substitutes in a single pass. With chained
  // calls, a "%2" inside the user's own value would be taken for a placeholder.
  return QCoreApplication::translate("AppController", "The project's solve settings are damaged: \"%1\" (%2) cannot be %3.")
      .arg(settingName(key, tournament), QLatin1String(key), shownValue(value));
}
// The reason has to arrive as a QString: a plain const char* converts to bool before it converts
// to QString, so it would pick the overload above and the reason would be lost.
QString badSetting(const char* key, const QVariant& value, const QString& reason) {
  return QCoreApplication::translate("AppController", "The project's solve settings are damaged: \"%1\" (%2) cannot be %3 (%4).")
      .arg(settingName(key), QLatin1String(key), shownValue(value), reason);
}
QString engineSays(const char* message) { return translatedReason(engineReason(message)); }

std::optional<RefusedSetting> wrongType(const char* key) { return RefusedSetting{key, {}, true}; }

// A missing key passes, since a default stands for it. A text or flag that is present must have
// exactly the expected type, with no conversion, so a null held under such a key is refused and
// not read as missing.
std::optional<RefusedSetting> typeRefused(const QVariantMap& cfg) {
  const auto typed = [&cfg](const char* key, int type) {
    const auto it = cfg.constFind(QLatin1String(key));
    return it == cfg.constEnd() || it->typeId() == type;
  };
  for (const char* key : kTextKeys) {
    if (!typed(key, QMetaType::QString)) return wrongType(key);
  }
  for (const char* key : kSizingKeys) {
    if (!typed(key, QMetaType::QString)) return wrongType(key);
  }
  for (const char* key : kFlagKeys) {
    if (!typed(key, QMetaType::Bool)) return wrongType(key);
  }
  for (const SettingRange& range : readRanges()) {
    if (cfg.contains(QLatin1String(range.mapKey)) && !isNumber(cfg.value(QLatin1String(range.mapKey)))) {
      return wrongType(range.mapKey);
    }
  }
  return std::nullopt;
}

// NaN equals nothing and so is not whole; an infinity passes here and is left to the range test.
bool isWhole(double value) { return value == std::trunc(value); }

// Each number inside its field's range, and whole where the field is: what the start runs is what
// the user set (the engine rounds a chip amount to hundredths, as the start always has).
std::optional<RefusedSetting> numberRefused(const QVariantMap& cfg, SettingsReader reader) {
  const bool icm = isTournament(cfg);
  // Reads a missing key as its default, so absent settings go through the same bounds as given
  // ones.
  const auto number = [&cfg](const char* key) {
    const auto it = cfg.constFind(QLatin1String(key));
    return it == cfg.constEnd() ? numberDefault(key) : it->toDouble();
  };
  const auto refused = [&cfg, &number](const char* key) {
    return RefusedSetting{key, cfg.value(QLatin1String(key), number(key)), false};
  };
  const double pot = number("starting_pot");
  for (const SettingRange& range : readRanges()) {
    const std::string_view key = range.mapKey;
    const double stored = number(range.mapKey);
    double value = stored;
    // The table bounds the target in percent while the map holds chips: 0.25 chips in a pot of 50
    // is 0.5 percent. A pot of 0 or less gives 0 percent, which avoids dividing by zero.
    if (key == "target_exploitability") value = pot > 0 ? stored / pot * 100.0 : 0.0;  // chips → percent of the pot
    // In a tournament this number follows from the two stacks, so the check after the loop
    // replaces the range: with stacks of 1500 and 900, only 900 is accepted.
    if (key == "effective_stack" && icm) continue;  // below
    // A cash spot sends the tournament stacks it does not use as 0.
    if ((key == "oop_stack" || key == "ip_stack") && !icm && stored == 0) continue;
    if (key == "max_iterations" && reader == SettingsReader::File && stored == 0) continue;
    // The small factor absorbs the rounding of the conversion to percent: an upper bound of 100
    // lets through values up to about 100.0000000001. The lower bound is exact. NaN fails both
    // comparisons and is refused.
    const bool inside = value >= range.low && value <= range.high * (1 + 1e-12);
    // The refusal carries the map's own value, so a target is reported in chips although it was
    // judged in percent.
    if (!inside || (range.whole && !isWhole(value))) return refused(range.mapKey);
  }
  // A tournament plays the smaller of the two stacks.
  if (icm && number("effective_stack") != std::min(number("oop_stack"), number("ip_stack"))) return refused("effective_stack");
  return std::nullopt;
}

QString fileRefusal(const RefusedSetting& refused, bool tournament) {
  return refused.wrongType ? wrongSettingType(refused.key) : badSetting(refused.key, refused.value, tournament);
}

}  // namespace

std::span<const SettingRange> settingRanges() { return readRanges(); }

// A missing model counts as cash, and case and outer blanks do not matter: " ICM " is a
// tournament.
bool isTournament(const QVariantMap& cfg) {
  return cfg.value(QStringLiteral("utility_model"), QStringLiteral("cash")).toString().trimmed().toLower() ==
         QLatin1String("icm");
}

// Adds up the converted amounts, already clamped and rounded, and not the map's raw numbers. The
// pointer returned leads into the static table, so the caller must not free it.
const SettingSum* refusedSum(const QVariantMap& cfg) {
  const QString utility = cfg.value(QStringLiteral("utility_model"), QStringLiteral("cash")).toString().trimmed().toLower();
  const pellion_app::SolveConfig config = buildEngineConfig(cfg, false, {});
  for (const SettingSum& sum : readSums()) {
    if (utility != QLatin1String(sum.utility)) continue;
    std::int64_t hundredths = 0;
    for (const char* key : sum.mapKeys) hundredths += engineHundredths(config, key);
    // The bound is rounded to whole hundredths because the product can fall just short: 0.29 * 100
    // is 28.999999999999996 in a double and has to count as 29. A sum equal to the bound passes.
    if (hundredths > std::llround(sum.high * 100.0)) return &sum;
  }
  return nullptr;
}

QString sumNames(const SettingSum& sum) {
  QStringList names;
  for (const char* key : sum.mapKeys) {
    names << QCoreApplication::translate("AppController", "\"%1\" (%2)")
                 .arg(settingName(key, std::string_view(sum.utility) == "icm"), QLatin1String(key));
  }
  return names.join(QStringLiteral(", "));
}

// Twelve significant digits show a bound such as 21474836.46 in full; the default of six would
// turn it into 2.14748e+07.
QString sumHigh(const SettingSum& sum) { return QString::number(sum.high, 'g', 12); }

std::optional<RefusedSetting> refusedSetting(const QVariantMap& cfg, SettingsReader reader) {
  if (std::optional<RefusedSetting> refused = typeRefused(cfg)) return refused;
  return numberRefused(cfg, reader);
}


QString settingNotSolvedWith(const char* key, const QVariant& value) {
  return QCoreApplication::translate("AppController", "The project's solve settings do not match its results: they were not solved with \"%1\" (%2) %3.")
      .arg(settingName(key), QLatin1String(key), shownValue(value));
}

// The order matters: the variant has to be known before the board and ranges are read against its
// deck, and the utility model before numbers are judged and labelled. The engine's readers run
// last, so a fault in one setting is reported by that setting's name where an earlier check finds
// it.
QString solveSettingsProblem(const QVariantMap& cfg, const QStringList& solvedBoards) {
  // The utility model itself may have the wrong type at this point, so no tournament layout is
  // chosen.
  if (const std::optional<RefusedSetting> refused = typeRefused(cfg)) return fileRefusal(*refused, false);
  const auto text = [&cfg](const char* key, const char* fallback = "") {
    return cfg.value(QLatin1String(key), QString::fromLatin1(fallback)).toString();
  };

  const QString variant = text("variant", "holdem").trimmed().toLower();
  if (variant != QLatin1String("holdem") && variant != QLatin1String("shortdeck")) {
    return badSetting("variant", text("variant", "holdem"));
  }
  const QString utility = text("utility_model", "cash").trimmed().toLower();
  if (utility != QLatin1String("cash") && utility != QLatin1String("icm")) {
    return badSetting("utility_model", text("utility_model", "cash"));
  }
  const bool icm = utility == QLatin1String("icm");
  // Compared exactly as written, unlike the variant and the utility model: "Flop" is refused.
  const QString street = text("starting_street", "flop");
  if (street != QLatin1String("flop") && street != QLatin1String("turn") && street != QLatin1String("river")) {
    return badSetting("starting_street", street);
  }

  // The board as written, every pair a card: the engine reads it as it stands.
  const QString board = text("board");
  // simplified() turns tabs and line breaks into single blanks, which the next line drops: "Ks 9h
  // 4c" becomes "Ks9h4c". The lengths 6, 8 and 10 stand for three, four and five cards.
  QString cards = board.simplified();
  cards.remove(u' ');
  if (cards.size() != 6 && cards.size() != 8 && cards.size() != 10) return badSetting("board", board);
  if (const std::string fault = boardFault(cards.toStdString(), variant.toStdString()); !fault.empty()) {
    // The results were solved on this board, which the other deck deals: the variant differs.
    const std::string other = variant == QLatin1String("shortdeck") ? "holdem" : "shortdeck";
    // The board is normalized with all 13 ranks, so that low cards are not dropped before the
    // comparison. Example: the map says "shortdeck", its board is "Ks9h4c" and the results list
    // that board. The 4 is outside the short deck but the full deck deals it, so the refusal names
    // the variant.
    if (solvedBoards.contains(normalizeBoardText(cards, rankChars(QStringLiteral("holdem")))) &&
        boardFault(cards.toStdString(), other).empty()) {
      return settingNotSolvedWith("variant", text("variant", "holdem"));
    }
    return badSetting("board", board, engineSays(fault.c_str()));
  }

  const QString ranks = rankChars(variant);
  for (const char* key : {"oop_range", "ip_range"}) {
    const QString range = text(key);
    try {
      // Parsed only to see whether it throws; the result is dropped. This has to come before
      // rangeHasHand, which lets some texts pass that the engine refuses.
      pellion_app::parse_range_profile(range.toStdString());
    } catch (const std::exception& e) {
      return badSetting(key, range, engineSays(e.what()));
    }
    // Reached only by text the engine reads, so this refuses ranges without any weight, such as
    // "AhKh:0", and has no engine reason to add.
    if (!rangeHasHand(ranks, range.toStdString(), variant.toStdString())) return badSetting(key, range);
  }

  for (const char* key : kSizingKeys) {
    const QString sizes = text(key);
    // A missing sizing key reads as an empty text and is refused here too: the sizings have no
    // default.
    if (sizes.trimmed().isEmpty()) return badSetting(key, sizes);
    const bool raises = std::string_view(key).find("_raise_") != std::string_view::npos;
    if (const QString error = sizingTextError(sizes, raises); !error.isEmpty()) return badSetting(key, sizes, error);
  }

  // Runs as the File reader, which lets a stored iteration limit of 0 pass.
  if (const std::optional<RefusedSetting> refused = numberRefused(cfg, SettingsReader::File)) return fileRefusal(*refused, icm);
  if (icm) {
    const QString payouts = text("icm_payouts");
    // Payouts must be present, whereas the other stacks below are judged by isWholeChipList alone.
    if (payouts.trimmed().isEmpty() || !isWholeChipList(payouts)) return badSetting("icm_payouts", payouts);
    if (!isWholeChipList(text("icm_other_stacks"))) return badSetting("icm_other_stacks", text("icm_other_stacks"));
  }

  if (const SettingSum* sum = refusedSum(cfg)) {
    return QCoreApplication::translate("AppController", "The project's solve settings are damaged: %1 together cannot exceed %2.")
        .arg(sumNames(*sum), sumHigh(*sum));
  }

  // The engine's own reading of the whole request: what no single value shows (a tournament's
  // payouts against its players).
  try {
    // The three readers are handed the same inputs object, which is then discarded: what counts is
    // whether one of them throws. The request is built without node locks, so locks are not judged
    // here.
    const pellion_app::SolveConfig config = buildEngineConfig(cfg, false, {});
    pellion_app::SolveInputs inputs;
    pellion_app::read_cards_and_ranges(config, inputs);
    pellion_app::read_money(config, inputs, pellion_app::InputMode::Solve);
    pellion_app::read_streets(config, inputs, pellion_app::InputMode::Solve);
  } catch (const std::exception& e) {
    return QCoreApplication::translate("AppController", "The project's solve settings cannot be solved: %1").arg(engineSays(e.what()));
  }
  return {};
}

QString storedSettingsProblem(const QVariant& stored, const QStringList& solvedBoards) {
  // Only an invalid QVariant counts as missing; a null held as a value has a type of its own and
  // is refused below.
  if (!stored.isValid()) return {};
  // The whole member, which no control on the page stands for: named by the file's key alone.
  if (stored.typeId() != QMetaType::QVariantMap) {
    return QCoreApplication::translate("AppController", "The project's solve settings are damaged: \"%1\" has the wrong type.")
        .arg(QStringLiteral("lastUiCfg"));
  }
  const QVariantMap cfg = stored.toMap();
  // An empty map has to be let through before the full check, which would refuse it for its
  // missing board.
  return cfg.isEmpty() ? QString() : solveSettingsProblem(cfg, solvedBoards);
}

namespace {

// The set-up record's keys, as the interface lists them.
const QStringList& setupKeys() {
  // Each field of the record's table is itself an array with the key as its first element. The
  // list is built on the first call and then shared.
  static const QStringList keys = [] {
    QStringList out;
    for (const QJsonValue& field : QJsonDocument::fromJson(QByteArray(kProjectStateFields)).array())
      out << field.toArray().at(0).toString();
    return out;
  }();
  return keys;
}

// Zero and false count as values; only a missing key or a null does not.
bool holdsValue(const QVariantMap& map, const QString& key) {
  const auto it = map.constFind(key);
  return it != map.constEnd() && !it->isNull();
}

}  // namespace

bool holdsSetupValue(const QVariantMap& record) {
  return std::any_of(setupKeys().begin(), setupKeys().end(),
                     [&record](const QString& key) { return holdsValue(record, key); });
}

bool holdsSolveSetting(const QVariantMap& cfg) {
  const auto held = [&cfg](const char* key) {
    // The lock flag stays in kFlagKeys for the type check, so it has to be left out by name here.
    return std::string_view(key) != "apply_node_locks" && holdsValue(cfg, QLatin1String(key));
  };
  const std::span<const SettingRange> ranges = readRanges();
  return std::any_of(std::begin(kTextKeys), std::end(kTextKeys), held) ||
         std::any_of(std::begin(kSizingKeys), std::end(kSizingKeys), held) ||
         std::any_of(std::begin(kFlagKeys), std::end(kFlagKeys), held) ||
         std::any_of(ranges.begin(), ranges.end(), [&held](const SettingRange& range) { return held(range.mapKey); });
}

QString setupRecordProblem(const QVariantMap& record) {
  const auto bad = [](const char* key, const QVariant& value) {
    return QCoreApplication::translate("AppController", "The project's set-up is damaged: \"%1\" (%2) cannot be %3.")
        .arg(settingName(key), QLatin1String(key), shownValue(value));
  };
  const QVariant board = record.value(QStringLiteral("boardText"));
  // A missing or null board passes, as does an empty text, which has no slots to walk.
  if (board.isValid() && !board.isNull()) {
    if (board.typeId() != QMetaType::QString) return bad("boardText", board);
    // Slots as the board card writes them: a card, or "__" for an empty one a later card follows.
    QString pairs = board.toString().simplified();
    pairs.remove(u' ');
    if (pairs.size() % 2 != 0 || pairs.size() > 10) return bad("boardText", board);
    // insert() reports whether the card was new, so "KsKs" is refused at its second slot. Empty
    // slots are skipped before they reach the set and may repeat: "Ks____4c" passes.
    std::set<pellion::Card> seen;
    for (qsizetype i = 0; i < pairs.size(); i += 2) {
      const QString slot = pairs.mid(i, 2);
      if (slot == QLatin1String("__")) continue;
      try {
        // parse_card is given no variant, so a card that the chosen deck lacks is not refused
        // here.
        if (!seen.insert(pellion::parse_card(slot.toStdString())).second) return bad("boardText", board);
      } catch (const std::exception&) {
        return bad("boardText", board);
      }
    }
  }
  const QVariant street = record.value(QStringLiteral("startingStreet"));
  // A missing or null street passes; one that is given must match a name exactly, including its
  // case.
  if (street.isValid() && !street.isNull() &&
      !(street.typeId() == QMetaType::QString &&
        (street.toString() == QLatin1String("flop") || street.toString() == QLatin1String("turn") ||
         street.toString() == QLatin1String("river")))) {
    return bad("startingStreet", street);
  }
  return {};
}

}  // namespace varnholt
