// The solve request map → engine request conversion, its checks and the memory texts.
#include <QtTest>
#include <cmath>
#include <limits>

#include "desktop/solve_request_map.hpp"
#include "desktop/system_memory.hpp"

using namespace varnholt;

// Feeds small hand-written maps to buildEngineConfig and checks the engine config that comes out,
// then tests the range checks and memory helpers on their own. Money goes into the map in chips
// and comes out in hundredths of a chip, which is why most expected amounts are 100 times the
// input. Slots ending in _data supply the rows for the test of the same name. The tests share no
// state, so their order does not matter.
class RequestMapTest : public QObject {
  Q_OBJECT

 private slots:
  // Pins what a missing key means. The 10000 for pot and stack is 100 chips in hundredths, and the
  // target of 10 is a tenth of a chip. The per-seat stacks default to 0, not to the effective
  // stack.
  void emptyMapTakesDefaults() {
    const pellion_app::SolveConfig c = buildEngineConfig({}, false, {});
    QCOMPARE(QString::fromStdString(c.variant), QStringLiteral("holdem"));
    QVERIFY(c.board.empty());
    QCOMPARE(c.starting_pot, 10000);
    QCOMPARE(c.effective_stack, 10000);
    QCOMPARE(c.oop_stack, 0);
    QCOMPARE(c.ip_stack, 0);
    QVERIFY(c.icm_payouts.empty() && c.icm_other_stacks.empty());
    QCOMPARE(c.rake_percent, 0.0);
    QCOMPARE(c.rake_cap, 0.0);
    QCOMPARE(QString::fromStdString(c.starting_street), QStringLiteral("flop"));
    QCOMPARE(QString::fromStdString(c.utility_model), QStringLiteral("cash"));
    QCOMPARE(c.max_iterations, 2000u);
    QCOMPARE(c.target_exploitability, 10.0f);
    QCOMPARE(c.thread_count, 1u);
    QVERIFY(!c.oop_add_all_in_jam_threshold_enabled && !c.ip_add_all_in_jam_threshold_enabled);
    QVERIFY(c.node_locks.empty());
    for (const auto& s : c.oop_streets) QVERIFY(s.bet_sizes.empty() && !s.add_all_in && !s.dont_donk);
  }

  // The board is read two characters at a time once blanks are gone, and a pair that is not a rank
  // and suit of the deck is dropped.
  void boardNormalisation_data() {
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("expected");
    QTest::newRow("blanks and case") << "holdem" << "ah ks qd" << "AhKsQd";
    // Six characters make three cards; the T left without a suit is dropped, not refused.
    QTest::newRow("odd last character") << "holdem" << "AhKsQdT" << "AhKsQd";
    // Splits into "Ah", "10", "dK" and a lone "s". The two-character ten shifts everything behind
    // it, so only the first card survives.
    QTest::newRow("ten is not a rank") << "holdem" << "Ah10dKs" << "Ah";
    // The bad "Kx" takes up its two characters, so the reading stays in step and Qd is still
    // found.
    QTest::newRow("bad pair dropped in place") << "holdem" << "Ah Kx Qd" << "AhQd";
    QTest::newRow("short deck drops fives") << "shortdeck" << "5h6h7h8h" << "6h7h8h";
    QTest::newRow("tabs and newlines") << "holdem" << "Ah\tKs\nQd" << "AhKsQd";
  }
  void boardNormalisation() {
    QFETCH(QString, variant);
    QFETCH(QString, board);
    QFETCH(QString, expected);
    const QVariantMap map{{"variant", variant}, {"board", board}};
    QCOMPARE(QString::fromStdString(buildEngineConfig(map, false, {}).board), expected);
  }

  void chipAmounts_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<double>("expected");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // 0.125 chips is 12.5 hundredths, which becomes 13.
    QTest::newRow("pot half rounds away") << "starting_pot" << QVariant(0.125) << 13.0;
    QTest::newRow("pot negative") << "starting_pot" << QVariant(-5) << 0.0;
    // 30,000,000 chips would be 3,000,000,000 hundredths, past what a 32-bit int holds, so the
    // amount stops at 2147483646, one below that type's maximum.
    QTest::newRow("pot clamp") << "starting_pot" << QVariant(30000000) << 2147483646.0;
    QTest::newRow("pot NaN") << "starting_pot" << QVariant(nan) << 10000.0;
    // A NaN stack becomes 100 chips, although a missing oop_stack key gives 0.
    QTest::newRow("oop stack NaN") << "oop_stack" << QVariant(nan) << 10000.0;
    // The rake cap keeps its fraction: 1.234 chips is 123.4 hundredths, where the pot would be
    // rounded to a whole number.
    QTest::newRow("rake cap unrounded") << "rake_cap" << QVariant(1.234) << 123.4;
    QTest::newRow("target half chip") << "target_exploitability" << QVariant(0.5) << 50.0;
    // An infinite target falls to 0.1 hundredths, not to the default of 10.
    QTest::newRow("target infinite") << "target_exploitability" << QVariant(inf) << 0.1;
    QTest::newRow("target negative") << "target_exploitability" << QVariant(-1) << 0.0;
    // Text that is no number reads as 0; the default is not used in its place.
    QTest::newRow("text where a number goes") << "effective_stack" << QVariant("abc") << 0.0;
  }
  void chipAmounts() {
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(double, expected);
    const pellion_app::SolveConfig c = buildEngineConfig({{key, value}}, false, {});
    // A key without a branch below would leave this at 0, so a row for a new key needs its own
    // branch.
    double got = 0;
    if (key == "starting_pot") got = c.starting_pot;
    else if (key == "effective_stack") got = c.effective_stack;
    else if (key == "oop_stack") got = c.oop_stack;
    else if (key == "rake_cap") got = c.rake_cap;
    else if (key == "target_exploitability") got = c.target_exploitability;
    // The tolerance grows with the expected value but never drops under 0.0001: 0.0013 for 13, and
    // 0.0001 for 0.1. Some config fields are floats, so 0.1 does not come back as the exact
    // double.
    QVERIFY2(std::abs(got - expected) < 1e-4 * std::max(1.0, std::abs(expected)),
             qPrintable(QStringLiteral("%1 gave %2").arg(key).arg(got, 0, 'f', 6)));
  }

  void chipLists_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("empty parts skipped") << "50, 30,,20" << QList<int>{5000, 3000, 2000};
    // List entries must be whole chips: 50.5 is left out, not rounded, and the entries after it
    // are still read.
    QTest::newRow("fractions and words skipped") << "50.5, x, 30" << QList<int>{3000};
    QTest::newRow("blank") << "  " << QList<int>{};
    // A negative entry stays in the list as 0, so the amounts behind it keep their positions.
    QTest::newRow("negative becomes zero") << "-5, 10" << QList<int>{0, 1000};
  }
  void chipLists() {
    QFETCH(QString, text);
    QFETCH(QList<int>, expected);
    const std::vector<std::int32_t> got = parseChipList(text);
    QCOMPARE(QList<int>(got.begin(), got.end()), expected);
  }

  // The model name is trimmed and lower-cased, and an unknown name falls back to cash. A jam
  // percentage counts only while its switch is on.
  void utilityModelAndThresholds() {
    QCOMPARE(QString::fromStdString(buildEngineConfig({{"utility_model", " ICM "}}, false, {}).utility_model),
             QStringLiteral("icm"));
    QCOMPARE(QString::fromStdString(buildEngineConfig({{"utility_model", "tournament"}}, false, {}).utility_model),
             QStringLiteral("cash"));
    auto c = buildEngineConfig(
        {{"oop_add_all_in_jam_threshold_enabled", false}, {"oop_add_all_in_jam_threshold_pct", 30}}, false, {});
    QVERIFY(!c.oop_add_all_in_jam_threshold_enabled);
    QCOMPARE(c.oop_add_all_in_jam_threshold_pct, 0.0);
    c = buildEngineConfig({{"ip_add_all_in_jam_threshold_enabled", true}}, false, {});
    QVERIFY(c.ip_add_all_in_jam_threshold_enabled);
    QCOMPARE(c.ip_add_all_in_jam_threshold_pct, 0.0);
    // An explicit 0 is passed on as 0; the defaults of 2000 iterations and 1 thread apply only
    // when the key is missing.
    c = buildEngineConfig({{"max_iterations", 0}, {"thread_count", 0}}, false, {});
    QCOMPARE(c.max_iterations, 0u);
    QCOMPARE(c.thread_count, 0u);
  }

  // A key names the seat, the street and the setting. Streets are indexed flop 0, turn 1, river 2,
  // so "oop_turn_bet_sizes" lands in oop_streets[1].
  void sizingKeysFillTheirStreets() {
    const QVariantMap map{{"oop_turn_bet_sizes", " 33, 75 "}, {"ip_river_raise_sizes", "2.5x"},
                          {"oop_flop_add_all_in", true}, {"ip_turn_dont_donk", true}};
    const auto c = buildEngineConfig(map, false, {});
    // The sizing text is handed over as typed, with its outer blanks.
    QCOMPARE(QString::fromStdString(c.oop_streets[1].bet_sizes), QStringLiteral(" 33, 75 "));
    QCOMPARE(QString::fromStdString(c.ip_streets[2].raise_sizes), QStringLiteral("2.5x"));
    QVERIFY(c.oop_streets[0].add_all_in);
    QVERIFY(c.ip_streets[1].dont_donk);
    // The same street of the other seat must stay untouched by the key set for ip.
    QVERIFY(!c.oop_streets[1].dont_donk);
  }

  // The table is keyed by node and then by hand label, and each locked hand becomes one engine
  // lock, so two hands at node 4 give two locks. The weights per action travel in action_probs,
  // while action_index and action_prob come out as 0 and 1.
  void nodeLocksTravelOnlyWhenApplied() {
    NodeLockTable table;
    table[4][QStringLiteral("AKs")] = NodeLock{{0.5f, 0.5f}, -1, 1.0};
    table[4][QStringLiteral("QQ")] = NodeLock{{1.0f, 0.0f}, -1, 1.0};
    auto c = buildEngineConfig({}, true, table);
    QCOMPARE(c.node_locks.size(), std::size_t{2});
    for (const auto& lock : c.node_locks) {
      QCOMPARE(lock.node, std::uint64_t{4});
      QCOMPARE(lock.action_index, std::int64_t{0});
      QCOMPARE(lock.action_prob, 1.0f);
      QCOMPARE(lock.action_probs.size(), std::size_t{2});
    }
    // The same filled table yields no locks when the flag is false, so the flag alone decides
    // whether they are sent.
    QVERIFY(buildEngineConfig({}, false, table).node_locks.empty());
  }

  void rangeAndSizingChecks_data() {
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("range");
    QTest::addColumn<bool>("passes");
    // The engine's percent shortcut selects every pocket at p / 100: a hand exactly when 0 < p <= 100,
    // whatever digits it is written with.
    QTest::newRow("50 percent") << "holdem" << "50%" << true;
    QTest::newRow("100 percent, blanks around") << "holdem" << " 100% " << true;
    QTest::newRow("12.5 percent") << "holdem" << "12.5%" << true;
    QTest::newRow("20 percent in short deck") << "shortdeck" << "20%" << true;
    QTest::newRow("25 percent") << "holdem" << "25%" << true;
    // The number is read as far as it makes sense: "12.5.3" counts as 12.5, which lies in the
    // accepted span.
    QTest::newRow("longest readable prefix") << "holdem" << "12.5.3%" << true;
    QTest::newRow("0 percent") << "holdem" << "0%" << false;
    QTest::newRow("above 100 percent") << "holdem" << "250%" << false;
    QTest::newRow("no number") << "holdem" << "..%" << false;
    QTest::newRow("lone percent") << "holdem" << "%" << false;
    // The percent sign is not the last character, so the percent rule does not apply and this
    // check lets the text through.
    QTest::newRow("percent inside a list is range text") << "holdem" << "25%,x" << true;
    QTest::newRow("short deck has no deuces") << "shortdeck" << "22+" << false;
    QTest::newRow("lower-case hand") << "holdem" << " t9s" << true;
    QTest::newRow("single character") << "holdem" << "A" << false;
  }
  void rangeAndSizingChecks() {
    QFETCH(QString, variant);
    QFETCH(QString, range);
    QFETCH(bool, passes);
    // The variant matters only through its rank characters: "22+" fails in the short deck because
    // 2 is not among them.
    QCOMPARE(selectsAnyHand(rankChars(variant), range), passes);
  }

  // Here a hand must also carry a weight above 0 and exist in the deck. In the short deck "A5s,
  // 22" has nothing left, while "A5s, 66" passes on 66 alone.
  void weighedHands_data() {
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("range");
    QTest::addColumn<bool>("passes");
    QTest::newRow("a hand") << "holdem" << "AKs" << true;
    QTest::newRow("every weight zero") << "holdem" << "88:0, AKs:0" << false;
    QTest::newRow("zero percent") << "holdem" << "0%" << false;
    QTest::newRow("percent") << "holdem" << "50%" << true;
    QTest::newRow("short deck without its ranks") << "shortdeck" << "A5s, 22" << false;
    QTest::newRow("short deck alias") << "6+" << "A5s, 22" << false;
    QTest::newRow("short deck") << "shortdeck" << "A5s, 66" << true;
    // Text the parser refuses passes on purpose, so it is not mistaken for a range without hands.
    QTest::newRow("refused text is the engine's to report") << "holdem" << "AA KK" << true;
  }
  void weighedHands() {
    QFETCH(QString, variant);
    QFETCH(QString, range);
    QFETCH(bool, passes);
    QCOMPARE(rangeWeighsSomeHand(range.toStdString(), variant.toStdString()), passes);
  }

  // A missing key and a value of blanks both count as empty; blanks around real text do not
  // matter.
  void nonEmptyText() {
    QVERIFY(!hasNonEmptyText({{"k", "   "}}, "k"));
    QVERIFY(!hasNonEmptyText({}, "k"));
    QVERIFY(hasNonEmptyText({{"k", " 50 "}}, "k"));
  }

  void memorySizeTexts_data() {
    QTest::addColumn<qulonglong>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0ull << QStringLiteral("\u2014");
    QTest::newRow("one byte is a whole megabyte") << 1ull << "1 MB";
    QTest::newRow("a turn spot's 300 MiB") << 314572800ull << "300 MB";
    // 1073741823 bytes is a hair under 1024 MiB and rounds up to "1024 MB". The unit is chosen
    // from the byte count before rounding, so this does not turn into "1.0 GB".
    QTest::newRow("just under a GiB stays in MB") << 1073741823ull << "1024 MB";
    QTest::newRow("one GiB") << 1073741824ull << "1.0 GB";
    QTest::newRow("eight GiB") << 8589934592ull << "8.0 GB";
    // Below ten GiB one decimal is shown, so 9.96 prints as "10.0 GB", while exactly ten GiB
    // prints as "10 GB". The format also follows the unrounded value.
    QTest::newRow("just under ten rounds up") << qulonglong(9.96 * 1073741824.0) << "10.0 GB";
    QTest::newRow("ten GiB") << 10737418240ull << "10 GB";
    QTest::newRow("36 GiB") << 38654705664ull << "36 GB";
  }
  void memorySizeTexts() {
    QFETCH(qulonglong, bytes);
    QFETCH(QString, text);
    QCOMPARE(formatMemorySize(bytes), text);
  }

  void meminfoParsing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qulonglong>("total");
    QTest::addColumn<qulonglong>("available");
    // The file counts in kB of 1024 bytes. When MemAvailable is present it is used as it stands
    // and MemFree is ignored.
    QTest::newRow("modern kernel")
        << "MemTotal:       16384000 kB\nMemFree:         1000 kB\nMemAvailable:    8192000 kB\n"
        << 16384000ull * 1024 << 8192000ull * 1024;
    // Without MemAvailable the free, buffer, cached and reclaimable parts are added up: 1000 + 100
    // + 200 + 50 = 1350 kB.
    QTest::newRow("old kernel sums the reclaimable parts")
        << "MemTotal: 4000 kB\nMemFree: 1000 kB\nBuffers: 100 kB\nCached: 200 kB\nSReclaimable: 50 kB\n"
        << 4000ull * 1024 << 1350ull * 1024;
    // Lines without a usable number are passed over, and a figure that is never found stays 0.
    QTest::newRow("garbage") << "nothing here\n:\nMemTotal: lots kB\n" << 0ull << 0ull;
    QTest::newRow("empty") << "" << 0ull << 0ull;
  }
  void meminfoParsing() {
    QFETCH(QString, text);
    QFETCH(qulonglong, total);
    QFETCH(qulonglong, available);
    const MemInfo info = parse_meminfo(text);
    QCOMPARE(qulonglong(info.total_bytes), total);
    QCOMPARE(qulonglong(info.available_bytes), available);
  }

  void cgroupRoom() {
    // "max" is how a cgroup says it has no limit, so there is no room to report, which is
    // different from a room of 0.
    QCOMPARE(cgroup_room_bytes(u"max\n", u"1000\n"), std::nullopt);
    QCOMPARE(cgroup_room_bytes(u"4096\n", u"1000\n"), std::optional<std::uint64_t>(3096));
    // Usage above the limit gives 0; a plain unsigned subtraction would wrap round to a huge room.
    QCOMPARE(cgroup_room_bytes(u"1000", u"4096"), std::optional<std::uint64_t>(0));
    QCOMPARE(cgroup_room_bytes(u"", u""), std::nullopt);
  }

  void effectiveMemory() {
    const std::uint64_t gib = 1ull << 30;
    // The first two amounts are added and the third caps the sum: 6 + 4 = 10 GiB is held to 8.
    QCOMPARE(effectiveAvailableBytes(6 * gib, 4 * gib, 8 * gib), 8 * gib);
    QCOMPARE(formatMemorySize(effectiveAvailableBytes(6 * gib, 4 * gib, 8 * gib)), QStringLiteral("8.0 GB"));
    // The sum would wrap past 64 bits, so it sticks at the largest value. A third argument of 0
    // means no cap.
    QCOMPARE(effectiveAvailableBytes(~0ull - 9, 100, 0), ~0ull);
    QCOMPARE(effectiveAvailableBytes(2 * gib, gib, 8 * gib), 3 * gib);
  }

  // Reads the machine the test runs on, so it can only check relations: both figures above 0, and
  // available no larger than total.
  void thisMachineReportsMemory() {
    QVERIFY(total_memory_bytes() > 0);
    const std::uint64_t available = query_available_memory_bytes();
    QVERIFY(available > 0 && available <= total_memory_bytes());
  }
};

QTEST_GUILESS_MAIN(RequestMapTest)
#include "request_map_test.moc"
