// The two range packs of the set-up page, read as the engine reads a range: every name in its
// place, every value parsed by the solver's own range reader, and the poker sense the content
// promises (openings widen towards the button, rake tightens them, a defender's flat and 3-bet
// never add up to more than the hand, population archetypes widen as their names say).
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <string>

#include "session/inputs.hpp"

namespace {

// Returns an empty object if the file cannot be opened or is not valid JSON, after recording a
// failure. The fatal ASSERT macros need a void function, so the caller carries on and its own
// counts fail as well.
QJsonObject readPack(const char* name) {
  // The directory macro must expand to a string literal, because it is joined to the next literal
  // at compile time. The packs are read from the source tree.
  QFile file(QStringLiteral(VARNHOLT_SOURCE_DIR "/qml/data/") + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot open " << name;
    return {};
  }
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << name << ": " << error.errorString().toStdString();
  return doc.object();
}

// Turns a parse error into a test failure that names the entry and quotes its text, then returns a
// default profile so that the loop goes on to the remaining entries.
pellion::RangeProfile parse(const QString& value, const QString& where) {
  try {
    return pellion_app::parse_range_profile(value.toStdString());
  } catch (const std::exception& e) {
    ADD_FAILURE() << where.toStdString() << ": \"" << value.toStdString() << "\": " << e.what();
    return {};
  }
}

double combos(const pellion::RangeProfile& profile) {
  double sum = 0;
  for (const float w : profile.weights()) sum += w;
  return sum;
}

// At most six decimals after every weight's point.
bool weightsHaveSixDecimalsAtMost(const QString& value) {
  // Matches a colon, optional spaces and digits, a point and at least seven decimals: ":0.257948"
  // passes and ":0.2579481" is refused. The expression is static so that it is built once for the
  // thousands of values checked.
  static const QRegularExpression tooLong(QStringLiteral(":\\s*\\d*\\.\\d{7,}"));
  return !tooLong.match(value).hasMatch();
}

// The order of these lists matters: names are expected with the stack changing slowest, then the
// rake, then the preset.
const QStringList kStacks = {"50bb", "100bb", "150bb", "200bb"};
const QStringList kRakes = {"No rake", "50nl rake", "100nl rake", "200nl rake", "500nl rake"};

// 43 presets in pack order. Eight of them are flats against an open, SB and BB each facing UTG,
// HJ, CO and BTN, and each flat has a 3-bet partner with the same ending.
const QStringList kOop6Max = {
    "RFI UTG", "RFI HJ", "RFI CO", "RFI BTN", "RFI SB", "vs RFI UTG: Call SB", "vs RFI UTG: 3bet SB",
    "vs RFI UTG: Call BB", "vs RFI UTG: 3bet BB", "vs RFI HJ: Call SB", "vs RFI HJ: 3bet SB", "vs RFI HJ: Call BB",
    "vs RFI HJ: 3bet BB", "vs RFI CO: Call SB", "vs RFI CO: 3bet SB", "vs RFI CO: Call BB", "vs RFI CO: 3bet BB",
    "vs RFI BTN: Call SB", "vs RFI BTN: 3bet SB", "vs RFI BTN: Call BB", "vs RFI BTN: 3bet BB",
    "UTG vs HJ 3bet: UTG Call", "UTG vs HJ 3bet: UTG 4bet", "UTG vs CO 3bet: UTG Call", "UTG vs CO 3bet: UTG 4bet",
    "UTG vs BTN 3bet: UTG Call", "UTG vs BTN 3bet: UTG 4bet", "HJ vs CO 3bet: HJ Call", "HJ vs CO 3bet: HJ 4bet",
    "HJ vs BTN 3bet: HJ Call", "HJ vs BTN 3bet: HJ 4bet", "CO vs BTN 3bet: CO Call", "CO vs BTN 3bet: CO 4bet",
    "SB vs BB 3bet: SB Call", "SB vs BB 3bet: SB 4bet", "SB 3bet vs UTG 4bet: SB Call", "BB 3bet vs UTG 4bet: BB Call",
    "SB 3bet vs HJ 4bet: SB Call", "BB 3bet vs HJ 4bet: BB Call", "SB 3bet vs CO 4bet: SB Call",
    "BB 3bet vs CO 4bet: BB Call", "SB 3bet vs BTN 4bet: SB Call", "BB 3bet vs BTN 4bet: BB Call"};
// 42 presets in pack order. Seven are flats against an open: HJ, CO and BTN against UTG, CO and
// BTN against HJ, BTN against CO, and BB against SB.
const QStringList kIp6Max = {
    "RFI UTG", "RFI HJ", "RFI CO", "RFI BTN", "RFI SB", "vs RFI UTG: Call HJ", "vs RFI UTG: 3bet HJ",
    "vs RFI UTG: Call CO", "vs RFI UTG: 3bet CO", "vs RFI UTG: Call BTN", "vs RFI UTG: 3bet BTN", "vs RFI HJ: Call CO",
    "vs RFI HJ: 3bet CO", "vs RFI HJ: Call BTN", "vs RFI HJ: 3bet BTN", "vs RFI CO: Call BTN", "vs RFI CO: 3bet BTN",
    "vs RFI SB: Call BB", "vs RFI SB: 3bet BB", "UTG vs SB 3bet: UTG Call", "UTG vs SB 3bet: UTG 4bet",
    "UTG vs BB 3bet: UTG Call", "UTG vs BB 3bet: UTG 4bet", "HJ vs SB 3bet: HJ Call", "HJ vs SB 3bet: HJ 4bet",
    "HJ vs BB 3bet: HJ Call", "HJ vs BB 3bet: HJ 4bet", "CO vs SB 3bet: CO Call", "CO vs SB 3bet: CO 4bet",
    "CO vs BB 3bet: CO Call", "CO vs BB 3bet: CO 4bet", "BTN vs SB 3bet: BTN Call", "BTN vs SB 3bet: BTN 4bet",
    "BTN vs BB 3bet: BTN Call", "BTN vs BB 3bet: BTN 4bet", "HJ 3bet vs UTG 4bet: HJ Call",
    "CO 3bet vs UTG 4bet: CO Call", "BTN 3bet vs UTG 4bet: BTN Call", "CO 3bet vs HJ 4bet: CO Call",
    "BTN 3bet vs HJ 4bet: BTN Call", "BTN 3bet vs CO 4bet: BTN Call", "BB 3bet vs SB 4bet: BB Call"};
// Heads up the small blind opens and has position, so the flat and the 3-bet against an open
// belong to the out-of-position list only.
const QStringList kOopHeadsUp = {"vs RFI SB: Call BB", "vs RFI SB: 3bet BB", "BB 3bet vs SB 4bet: BB Call"};
const QStringList kIpHeadsUp = {"RFI SB", "SB vs BB 3bet: SB Call", "SB vs BB 3bet: SB 4bet"};

// Builds the full list in order. For "oop" that is 4 stacks x 5 rakes x 43 presets = 860, plus 5
// rakes x 3 heads-up presets = 875. Heads-up names carry no stack size.
QStringList expectedStandardNames(const QString& player) {
  const QStringList& sixMax = player == "oop" ? kOop6Max : kIp6Max;
  const QStringList& headsUp = player == "oop" ? kOopHeadsUp : kIpHeadsUp;
  QStringList names;
  for (const QString& stack : kStacks)
    for (const QString& rake : kRakes)
      for (const QString& preset : sixMax) names << QStringLiteral("6-max / %1 / %2 / %3").arg(stack, rake, preset);
  for (const QString& rake : kRakes)
    for (const QString& preset : headsUp) names << QStringLiteral("Heads up / %1 / %2").arg(rake, preset);
  return names;
}

// name -> parsed profile of one player's standard list.
std::map<QString, pellion::RangeProfile> standardProfiles(const QJsonObject& pack, const QString& player) {
  std::map<QString, pellion::RangeProfile> out;
  for (const QJsonValue& entry : pack.value(player).toObject().value("standard").toArray()) {
    const QString name = entry.toObject().value("name").toString();
    out[name] = parse(entry.toObject().value("value").toString(), name);
  }
  return out;
}

struct TreeCount {
  int folders = 0;
  int leaves = 0;
};

// Walks a population tree, handing every leaf's path ("A / B / leaf") and value to `visit`.
TreeCount walk(const QJsonArray& nodes, const QString& path,
               const std::function<void(const QString&, const QString&)>& visit) {
  TreeCount count;
  for (const QJsonValue& v : nodes) {
    const QJsonObject node = v.toObject();
    const QString here = path.isEmpty() ? node.value("name").toString() : path + " / " + node.value("name").toString();
    // A node is treated as a folder if it has children, whatever its type says; the type is then
    // checked against that.
    if (node.contains("children")) {
      EXPECT_EQ(node.value("type").toString(), "folder") << here.toStdString();
      EXPECT_FALSE(node.contains("id")) << here.toStdString();
      const TreeCount inner = walk(node.value("children").toArray(), here, visit);
      // The folder counts itself on top of the folders inside it.
      count.folders += 1 + inner.folders;
      count.leaves += inner.leaves;
    } else {
      // keys() returns the names sorted, so this accepts either order in the file but no extra
      // key.
      EXPECT_EQ(node.keys(), QStringList({"name", "value"})) << here.toStdString();
      ++count.leaves;
      visit(here, node.value("value").toString());
    }
  }
  return count;
}

}  // namespace

TEST(StandardPack, NamesCountsAndOrderFollowTheLibrary) {
  const QJsonObject pack = readPack("standard_ranges.json");
  // QJsonObject sorts its keys, hence "ip" before "oop".
  EXPECT_EQ(pack.keys(), QStringList({"ip", "oop"}));
  for (const QString player : {"oop", "ip"}) {
    const QJsonObject side = pack.value(player).toObject();
    EXPECT_EQ(side.keys(), QStringList({"standard"})) << player.toStdString();
    QStringList names;
    for (const QJsonValue& entry : side.value("standard").toArray()) {
      EXPECT_EQ(entry.toObject().keys(), QStringList({"name", "value"}));
      names << entry.toObject().value("name").toString();
    }
    // The size is checked apart from the names so that a missing or extra entry shows up as a
    // plain number before the long list comparison.
    EXPECT_EQ(names.size(), player == "oop" ? 875 : 855);
    EXPECT_EQ(names, expectedStandardNames(player)) << player.toStdString();
  }
}

TEST(StandardPack, EveryValueIsANonEmptyEngineRange) {
  const QJsonObject pack = readPack("standard_ranges.json");
  int checked = 0;
  for (const QString player : {"oop", "ip"}) {
    for (const QJsonValue& entry : pack.value(player).toObject().value("standard").toArray()) {
      const QString name = entry.toObject().value("name").toString();
      const QString value = entry.toObject().value("value").toString();
      // Checked on the text, because the parsed float weight no longer shows how many decimals
      // were written.
      EXPECT_TRUE(weightsHaveSixDecimalsAtMost(value)) << name.toStdString() << ": " << value.toStdString();
      EXPECT_FALSE(parse(value, name).empty()) << name.toStdString();
      ++checked;
    }
  }
  // 875 + 855 entries. Without this count, a pack with missing lists would pass the loops without
  // a single check.
  EXPECT_EQ(checked, 1730);
}

TEST(StandardPack, TheQuotedValueShipsAsQuoted) {
  const QJsonObject pack = readPack("standard_ranges.json");
  QString value;
  for (const QJsonValue& entry : pack.value("oop").toObject().value("standard").toArray())
    if (entry.toObject().value("name").toString() == "6-max / 200bb / 100nl rake / BB 3bet vs HJ 4bet: BB Call")
      value = entry.toObject().value("value").toString();
  // Compared as text, so spacing, order and decimals must all match. If the name is not found,
  // value stays empty and the check fails.
  EXPECT_EQ(value, "KK:0.072, QQ:0.072, AQs:0.257948");
}

TEST(StandardPack, OpeningsWidenTowardsTheButtonAndTightenWithRake) {
  const QJsonObject pack = readPack("standard_ranges.json");
  const auto oop = standardProfiles(pack, "oop");
  for (const QString& stack : kStacks) {
    for (const QString& rake : kRakes) {
      const QString prefix = QStringLiteral("6-max / %1 / %2 / RFI ").arg(stack, rake);
      // Starting from 0 makes the first comparison demand a UTG range that is not empty. Each
      // later position must be strictly wider than the one before it.
      double previous = 0;
      for (const QString pos : {"UTG", "HJ", "CO", "BTN"}) {
        const double now = combos(oop.at(prefix + pos));
        EXPECT_GT(now, previous) << (prefix + pos).toStdString();
        previous = now;
      }
      // 1326 is the number of two-card holdings, 52 x 51 / 2. The limits for UTG, 12% and 20%, are
      // about 159 and 265 combos; those for the button, 35% and 50%, are about 464 and 663.
      const double utg = combos(oop.at(prefix + "UTG")) / 1326.0;
      const double btn = combos(oop.at(prefix + "BTN")) / 1326.0;
      EXPECT_GT(utg, 0.12) << prefix.toStdString();
      EXPECT_LT(utg, 0.20) << prefix.toStdString();
      EXPECT_GT(btn, 0.35) << prefix.toStdString();
      EXPECT_LT(btn, 0.50) << prefix.toStdString();
    }
    for (const QString pos : {"UTG", "CO", "BTN", "SB"}) {
      const QString tail = QStringLiteral(" / RFI ") + pos;
      // Stack and position stay the same and only the rake differs, so the comparison shows the
      // effect of rake alone. The raked range must be strictly smaller.
      const double free = combos(oop.at("6-max / " + stack + " / No rake" + tail));
      const double raked = combos(oop.at("6-max / " + stack + " / 50nl rake" + tail));
      EXPECT_LT(raked, free) << (stack + tail).toStdString();
    }
  }
}

TEST(StandardPack, ADefendersFlatAndThreeBetShareEachHand) {
  const QJsonObject pack = readPack("standard_ranges.json");
  for (const QString player : {"oop", "ip"}) {
    const auto profiles = standardProfiles(pack, player);
    int pairs = 0;
    for (const auto& [name, call] : profiles) {
      const int at = name.indexOf(": Call ");
      // Keeps only flats against an open. A name such as "SB vs BB 3bet: SB Call" is dropped,
      // since a seat stands between its colon and "Call".
      if (!name.contains(" / vs RFI ") || at < 0) continue;
      // ": Call " is seven characters long, so "vs RFI UTG: Call SB" becomes "vs RFI UTG: 3bet
      // SB". at() throws if that partner does not exist, which fails the test.
      const QString threeBetName = name.left(at) + ": 3bet " + name.mid(at + 7);
      const pellion::RangeProfile& threeBet = profiles.at(threeBetName);
      // Checked for each single holding, since two totals could look fine while one hand is used
      // twice. The small margin allows for float rounding when the two weights add up to exactly
      // 1. ASSERT stops at the first bad holding, which avoids a flood of messages.
      for (std::size_t i = 0; i < pellion::kNumPockets; ++i)
        ASSERT_LE(call.weights()[i] + threeBet.weights()[i], 1.0f + 1e-6f) << name.toStdString();
      // Calling ranges are capped: aces always re-raise.
      EXPECT_EQ(call.get_weight(48, 49), 0.0f) << name.toStdString();
      ++pairs;
    }
    // The counts show that the name filter found its pairs: 4 stacks x 5 rakes x 8 flats, plus one
    // heads-up flat for each of the 5 rakes, is 165 for "oop"; 4 x 5 x 7 is 140 for "ip".
    EXPECT_EQ(pairs, player == "oop" ? 4 * 5 * 8 + 5 : 4 * 5 * 7);  // heads-up IP never faces an open
  }
}

TEST(PopulationPack, HeaderTreesAndCounts) {
  const QJsonObject pack = readPack("exploit_ranges.json");
  EXPECT_EQ(pack.value("format").toString(), "pellion_ranges_export");
  EXPECT_EQ(pack.value("version").toInt(), 1);
  EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$")
                  .match(pack.value("generatedAt").toString())
                  .hasMatch());
  // The first two names contain an en dash, written as an escape so that the source encoding does
  // not matter. The "Overfolder" name has a plain hyphen, and the comparison tells the two apart.
  const QStringList tops = {QStringLiteral("Passive (VPIP 18\u201365)"), QStringLiteral("Loose aggressive (VPIP 28\u201370)"),
                            "Weaker regs", "Overfolder (10-22 VPIP)", "Other"};
  for (const QString player : {"oop", "ip"}) {
    const QJsonObject side = pack.value(player).toObject();
    EXPECT_EQ(side.value("standard").toArray().size(), 0);
    const QJsonArray tree = side.value("exploit").toArray();
    QStringList names;
    for (const QJsonValue& v : tree) names << v.toObject().value("name").toString();
    EXPECT_EQ(names, tops);
    int weaker = 0;
    // One walk does both jobs: the callback checks each leaf's value and counts those under
    // "Weaker regs", while the returned totals cover the whole tree, top folders included.
    const TreeCount all = walk(tree, {}, [&](const QString& path, const QString& value) {
      EXPECT_FALSE(value.trimmed().isEmpty()) << path.toStdString();
      EXPECT_TRUE(weightsHaveSixDecimalsAtMost(value)) << path.toStdString();
      EXPECT_FALSE(parse(value, path).empty()) << path.toStdString();
      if (path.startsWith("Weaker regs / ")) ++weaker;
    });
    EXPECT_EQ(all.folders, 81) << player.toStdString();
    EXPECT_EQ(all.leaves, player == "oop" ? 193 : 202) << player.toStdString();
    EXPECT_EQ(weaker, player == "oop" ? 86 : 84) << player.toStdString();
  }
}

TEST(PopulationPack, TheKnownRowsStandVerbatimAndArchetypesWiden) {
  const QJsonObject pack = readPack("exploit_ranges.json");
  // Each prefix ends with the same " / " that walk puts between names, so a leaf path can be
  // appended directly. A renamed folder in the pack has to be renamed here too.
  const QString passive = QStringLiteral("Passive (VPIP 18\u201365) / ");
  const QString tight = passive + QStringLiteral("Passive tight (VPIP 18\u201325) / ");
  const QString neutral = passive + QStringLiteral("Passive neutral (VPIP 25\u201335) / ");
  const QString loose = passive + QStringLiteral("Passive loose (VPIP 35\u201345) / ");
  const QString extreme = passive + QStringLiteral("Extreme loose (VPIP 45\u201365) / ");
  const QString lag = QStringLiteral("Loose aggressive (VPIP 28\u201370) / Standard LAG (VPIP 28\u201340) / ");
  const QString maniac = QStringLiteral("Loose aggressive (VPIP 28\u201370) / Maniac (VPIP 45\u201370) / ");
  struct Row {
    QString player, path, value;
  };
  // Values are compared as text, so overlapping entries such as "AQo+, AKo" must stay as written
  // even though the second adds no hand.
  const Row rows[] = {
      {"oop", tight + "UTG/HJ/CO / RFI", "22+, AJs+, KQs, AQo+, AKo"},
      {"oop", tight + "UTG/HJ/CO / Limp-3b", "QQ+, AKs, AKo"},
      {"ip", tight + "UTG/HJ/CO / Call 4b", "QQ, AKs"},
      {"oop", tight + "3b cold call", "99-JJ, AQs, KQs"},
      {"ip", neutral + "UTG/HJ/CO / 3b", "99+, AJs+, KQs, AQo+, AKo"},
      {"ip", neutral + "BU / 3b", "99+, AJs+, KQs, AQo+, AKo"},  // the button reads the early-position values
      {"oop", neutral + "3b cold call", "88-JJ, AJs-AQs, KQs"},
      {"oop", loose + "SB / 4b", "KK+, AKs, AKo, AQs, A5s-A4s"},
      {"oop", extreme + "BB / Check back", "100%"},
      {"oop", extreme + "BB / Call 4b", "JJ+, AKs, AKo, AQs"},
      {"oop", lag + "UTG/HJ/CO / 4b", "QQ+, AKs, AKo, A5s-A4s"},
      {"oop", maniac + "SB / 4b", "TT+, AJs+, AQo+, AKo, A5s-A2s"},
      {"oop", maniac + "BB / Call 4b", "JJ+, AKs, AKo, AQs"},
      {"oop", "Other / Bomb pot", "100%"},
  };
  std::map<QString, std::map<QString, QString>> values;
  for (const QString player : {"oop", "ip"})
    walk(pack.value(player).toObject().value("exploit").toArray(), {},
         [&](const QString& path, const QString& value) { values[player][path] = value; });
  // Looking up an unknown path with operator[] gives an empty string, so a missing row fails with
  // its path shown and the other rows are still checked.
  for (const Row& row : rows) EXPECT_EQ(values[row.player][row.path], row.value) << row.path.toStdString();

  // Passive archetypes, and LAG against maniac, never narrow from one to the next.
  const QStringList chains[] = {{tight, neutral, loose, extreme}, {lag, maniac}};
  for (const QString player : {"oop", "ip"}) {
    for (const QStringList& chain : chains) {
      for (const auto& [path, value] : values[player]) {
        // The first archetype of a chain supplies the leaf names; paths under the others are
        // skipped here and reached through the loop below.
        if (!path.startsWith(chain.first())) continue;
        const QString leaf = path.mid(chain.first().size());
        // Starts below zero so that the first archetype passes even with no combos.
        double previous = -1;
        for (const QString& archetype : chain) {
          // at() throws if an archetype lacks a leaf that the first one has, so the archetypes of
          // a chain must share those leaf names. Only the totals are compared: equal sizes pass,
          // and a wider range need not contain the narrower one.
          const double now = combos(parse(values[player].at(archetype + leaf), archetype + leaf));
          EXPECT_GE(now, previous) << player.toStdString() << " " << (archetype + leaf).toStdString();
          previous = now;
        }
      }
    }
  }
}
