// The set-up page draws a range from its own script reading of the text; the solver reads the same
// text with its range parser. Both must agree on every text: the same refusals, and for an accepted
// text the same weight on every one of the 1326 pockets. The solver's parser is the oracle.
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QtTest>
#include <memory>
#include <stdexcept>

#include "desktop/solve_request_map.hpp"
#include "session/inputs.hpp"
#include "tests/desktop/interface_script.hpp"

namespace {

// Carries one solver reading. The profile means something only when accepted is true; after a
// refusal it is still the default-built one, so check the flag first.
struct EngineReading {
  bool accepted = false;
  pellion::RangeProfile profile;
};

// The engine drops every blank; a text it reads only by joining two parts a blank separates is
// refused before it gets there (the start's own check), so it counts as refused.
EngineReading engineRead(const QString& text) {
  // Starts as a refusal, so both the early return and a throw from the parser leave accepted
  // false.
  EngineReading r;
  if (varnholt::rangeBlankJoins(text)) return r;
  try {
    // The parser reports a refusal by throwing, so accepted may only be set once this call has
    // returned.
    r.profile = pellion_app::parse_range_profile(text.toStdString());
    r.accepted = true;
  } catch (const std::exception&) {
  }
  return r;
}

}  // namespace

// Runs texts through the page's script and the solver's parser and compares the results. The table
// and generated tests both go through compareReadings, which checks the verdict first and then
// each pocket's weight. The import test instead reads the importer's output and a hand-written
// equivalent with the solver's parser. initTestCase builds the two script objects that pageRead
// and import call, so it has to succeed first; Qt Test skips the test functions when it fails.
class RangeTextCrossTest : public QObject {
  Q_OBJECT

 private:
  // Declared before the script objects because members are destroyed in reverse order: the objects
  // must go before the engine that runs them.
  QQmlEngine engine_;
  std::unique_ptr<QObject> page_;
  std::unique_ptr<QObject> importer_;

  // The page's reading: the reason code ("" when accepted) and the combo weights per cell.
  QVariantMap pageRead(const QString& text) {
    QVariant out;
    // An untyped QML function takes and returns QVariant, so the argument and the result are both
    // wrapped that way.
    QMetaObject::invokeMethod(page_.get(), "read", Q_RETURN_ARG(QVariant, out), Q_ARG(QVariant, text));
    return out.toMap();
  }

  // Finds the page's weight for the pocket of cards a and b, which must differ. A card number is
  // rank * 4 + suit, with rank 0 the deuce. The page stores weights per hand label, so the pocket
  // is turned into a label such as "AKs" and a slot in that label's list: 6 slots for a pair, 4
  // for suited, 12 for offsuit.
  static float pageWeight(const QVariantMap& cells, int a, int b) {
    static const char kRanks[] = "23456789TJQKA";
    const int ra = a / 4, rb = b / 4, sa = a % 4, sb = b % 4;
    // The higher rank comes first in the label whichever card was passed first; each suit has to
    // follow its own rank, since offsuit slots depend on which card holds which suit.
    const bool aHigh = ra >= rb;
    const int hi = aHigh ? ra : rb, lo = aHigh ? rb : ra;
    const int suitHi = aHigh ? sa : sb, suitLo = aHigh ? sb : sa;
    QString label = QString(QChar(kRanks[hi])) + QChar(kRanks[lo]);
    int slot;
    if (hi == lo) {
      const int s1 = std::min(suitHi, suitLo), s2 = std::max(suitHi, suitLo);
      // Pair slots list the suit pairs in order: 0-1, 0-2, 0-3 take slots 0 to 2, 1-2 and 1-3 take
      // 3 and 4, 2-3 takes 5. For suits 1 and 3 that is 3 + (3 - 1 - 1) = 4. The lower suit is at
      // most 2 because the cards differ, so three bases are enough.
      static const int kPairBase[] = {0, 3, 5};
      slot = kPairBase[s1] + (s2 - s1 - 1);
    } else if (suitHi == suitLo) {
      label += QLatin1Char('s');
      slot = suitHi;
    } else {
      label += QLatin1Char('o');
      // Three slots per suit of the high card, and the low card's suit counts with the high card's
      // suit left out. High suit 2 with low suit 1 gives 6 + 1 = 7; with low suit 3 it gives 6 + 2
      // = 8.
      slot = suitHi * 3 + (suitLo < suitHi ? suitLo : suitLo - 1);
    }
    const QVariantList combos = cells.value(label).toList();
    // A label the page leaves out counts as weight 0. The script works in doubles, so the value is
    // narrowed to float before it is compared with the solver's float.
    return combos.isEmpty() ? 0.0f : static_cast<float>(combos.at(slot).toDouble());
  }

  // QFAIL returns from this function only, not from the test that called it, so a caller that
  // loops has to look at currentTestFailed itself.
  void compareReadings(const QString& text) {
    const EngineReading engine = engineRead(text);
    const QVariantMap page = pageRead(text);
    const QString error = page.value(QStringLiteral("error")).toString();
    // An empty error code is the page's way of accepting, so the two sides disagree exactly when
    // accepted differs from error being empty.
    if (engine.accepted != error.isEmpty())
      QFAIL(qPrintable(QStringLiteral("'%1': solver %2, page %3")
                           .arg(text, engine.accepted ? QStringLiteral("accepts") : QStringLiteral("refuses"),
                                error.isEmpty() ? QStringLiteral("accepts") : QStringLiteral("refuses (") + error + ')')));
    // Both refused here. Only the verdict has to match; the page's reason code is not compared.
    if (!engine.accepted) return;
    const QVariantMap cells = page.value(QStringLiteral("cells")).toMap();
    // Counts pockets in the order of the solver's weight array: first card ascending, then each
    // higher second card. Pocket (0,1) is 0, (0,51) is 50 and (1,2) is 51. It must advance with
    // every b, or the later weights would be compared with the wrong pocket.
    std::size_t index = 0;
    for (int a = 0; a < pellion::kNumCards; ++a)
      for (int b = a + 1; b < pellion::kNumCards; ++b, ++index) {
        const float expected = engine.profile.weights()[index];
        const float actual = pageWeight(cells, a, b);
        // Exact comparison on purpose: both sides must arrive at the same float, so there is no
        // tolerance.
        if (expected != actual)
          QFAIL(qPrintable(QStringLiteral("'%1': pocket %2%3 solver %4, page %5")
                               .arg(text, QString::fromStdString(pellion::card_to_text(a)),
                                    QString::fromStdString(pellion::card_to_text(b)))
                               .arg(expected)
                               .arg(actual)));
      }
  }

 private slots:
  void initTestCase() {
    QString error;
    page_ = fixtures::interfaceScript(engine_, "rangetext.js", "RangeText",
                                      "function read(text) { return RangeText.parseRangeCombos(text) }", &error);
    QVERIFY2(page_, qPrintable(error));
    // The wrapper turns the shortDeck flag into the importer's second argument: the list of ranks
    // in the deck, or null for the full deck.
    importer_ = fixtures::interfaceScript(
        engine_, "rangetext.js", "RangeText",
        "function read(text, shortDeck) {\n"
        "  return RangeText.readImportedRangeText(text, shortDeck ? [\"A\", \"K\", \"Q\", \"J\", \"T\", \"9\", \"8\", \"7\", \"6\"] : null)\n"
        "}",
        &error);
    QVERIFY2(importer_, qPrintable(error));
  }

  // A range file as the import reads it: the range it gives means to the solver what `meant` means
  // (the solver's parser reads both), and what it leaves out is named, token by token as written.
  void import_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("shortDeck");
    QTest::addColumn<QString>("meant");
    QTest::addColumn<QStringList>("skipped");
    QTest::addColumn<QStringList>("offDeck");
    const QStringList none;
    QTest::newRow("decimal commas between blanks") << "AA:0,5 KK QJs:0,25" << false << "AA:0.5, KK, QJs:0.25" << none << none;
    QTest::newRow("decimal commas between semicolons") << "AA:0,5;KK;QJs:0,25" << false << "AA:0.5, KK, QJs:0.25" << none << none;
    QTest::newRow("decimal commas on lines") << "AA:0,5\r\nKK\nQJs:0,25\n" << false << "AA:0.5, KK, QJs:0.25" << none << none;
    QTest::newRow("decimal comma after a blank") << "AA: 0,75, KK:1,0" << false << "AA:0.75, KK" << none << none;
    QTest::newRow("decimal comma, list comma") << "AA:0,5,KK" << false << "AA:0.5, KK" << none << none;
    QTest::newRow("weight with a point") << "AA:0.5, KK, QJs:0.25" << false << "AA:0.5, KK, QJs:0.25" << none << none;
    // The comma is a list separator here, so AA gets weight 1 and 55 is a hand of its own, unlike
    // "AA:0,5" above.
    QTest::newRow("a weight then a pair, not a decimal") << "AA:1,55" << false << "AA, 55" << none << none;
    // The letter after the 5 stops "0,5" from being a decimal: AA keeps weight 0 and "5s" is left
    // over as a skipped token.
    QTest::newRow("no weight, no decimal") << "AA:0,5s" << false << "AA:0" << QStringList{"5s"} << none;
    // The ":0.5" behind the skipped "Ks" goes with it: it neither reaches a neighbouring hand nor
    // gets its own entry in the skipped list.
    QTest::newRow("tokens that are no hand") << "AA hands KK AhK Ks :0.5 QQ:0.5" << false << "AA, KK, QQ:0.5"
                                             << QStringList{"hands", "AhK", "Ks"} << none;
    QTest::newRow("a weight of no hand") << "AA:0.5 :0.25" << false << "AA:0.5" << QStringList{":0.25"} << none;
    QTest::newRow("each skipped token once") << "x AA x" << false << "AA" << QStringList{"x"} << none;
    // Off-deck hands are named without their weight, so "A5s:0,5" is listed as "A5s".
    QTest::newRow("short deck drops low hands") << "AA, 55, A5s:0,5; 99-66, T9s" << true << "AA, 99-66, T9s" << none
                                                << QStringList{"55", "A5s"};
    QTest::newRow("short deck: both kinds") << "55 junk KK" << true << "KK" << QStringList{"junk"} << QStringList{"55"};
    QTest::newRow("hold'em keeps 55") << "55" << false << "55" << none << none;
    // In a file a blank separates, as everywhere: it never joins a weight to the word after it.
    QTest::newRow("a pair after a weight") << "KK:0.5 92, QQ" << false << "KK:0.5, 92, QQ" << none << none;
    QTest::newRow("a hand written again keeps its last weight") << "AA:0.5,KK,AA:0.5,KK,QQ;AA:0.75" << false
                                                                 << "KK, QQ, AA:0.75" << none << none;
  }

  void import() {
    QFETCH(QString, file);
    QFETCH(bool, shortDeck);
    QFETCH(QString, meant);
    QFETCH(QStringList, skipped);
    QFETCH(QStringList, offDeck);
    QVariant out;
    QMetaObject::invokeMethod(importer_.get(), "read", Q_RETURN_ARG(QVariant, out), Q_ARG(QVariant, file),
                              Q_ARG(QVariant, shortDeck));
    const QVariantMap reading = out.toMap();
    const QString text = reading.value(QStringLiteral("text")).toString();
    const EngineReading got = engineRead(text);
    const EngineReading want = engineRead(meant);
    // Both readings must be accepted before the weights are compared; two refused texts would
    // leave two default profiles, which could match without proving anything.
    QVERIFY2(got.accepted, qPrintable(text));
    QVERIFY(want.accepted);
    // Compares what the texts mean to the solver, not their spelling, so the importer is free to
    // order or format its output differently from the meant column.
    if (got.profile.weights() != want.profile.weights())
      QFAIL(qPrintable(QStringLiteral("imported as '%1', meant '%2'").arg(text, meant)));
    QCOMPARE(reading.value(QStringLiteral("skipped")).toStringList(), skipped);
    QCOMPARE(reading.value(QStringLiteral("offDeck")).toStringList(), offDeck);
  }

  void table_data() {
    QTest::addColumn<QString>("text");
    // The rows carry no expected result, since the solver's own reading decides it. A new corner
    // case only needs its text added.
    const char* const rows[] = {
        "", "   ", ",,", "AA", "aa", "AK", "ak", "AKs", "aKS", "AKo", "T9o", "22",
        "99-22", "22-99", "A5s-A2s", "A2s-A5s", "KQs-54s", "54s-KQs", "A5s-K2s", "K2s-A5s", "AT-AK", "AA-AK",
        "KQo-JTo", "A9o-K7o", "JJ+", "22+", "A8s+", "K9o+", "JTs+", "T9o+", "AK+", "AQ+", "AJ+", "KQ+",
        "AsKh", "KhAs", "AsAh", "AsAs", "AsKs", "2c2d", "AsKh+", "AsKs-QsJs", "AsKs-AhAd",
        "AA:0.5", "AA:0", "AA:1", "AA:1.0000001", "AA:1.7", "AA:-1", "AA:-0", "AA:+0.5", "AA:.5", "AA:5.",
        "AA:5e-1", "AA:0x0.8", "AA:0x1p-1", "AA:0x", "AA:abc", "AA:", "AA:0.5x", "AA:0.5:1", "AA:1e-40",
        "AA:nan", "AA:inf", ":0.5", ":", "AA,KK", "AA KK", "A A", "A K s", "AA,\nKK:0.25",
        "QQ+:0.5, AA", "AA, AA:0.3", "AKo:0.5, AsKh:1", "AsKh, AKo:0.5",
        "KA", "QQs", "AAs", "A5s-A2o", "AA-KQ", "AK-QJ", "AKs-AKo", "A-K", "AA-", "-AA", "AA-KK-QQ",
        "+", "AA++", "A+", "1A", "AX", "hands", "AhK", "AhKhQ",
        "50%", " 50% ", "12.5%", "12.5.3%", "0%", "100%", "100.0000001%", "150%", ".%", "%", "12.5 %", "5%%",
        "50%, AA", "AA, 50%",
        // A blank separates: it never joins two parts into one hand or one number.
        "KK:0.5 92, QQ", "KK:0.2 5", "KK: 0.5", "KK :0.5", " KK : 0.5 ", "KK:0.5 ,92", "A Ks", "AK s", "Ah Kh",
        "A5s - A2s", "A5s -A2s", "A5s- A2s:0.5", "77 +", "AA:0. 5", "AA:1e -1", "AA\t:\t0.5", "AA:0.5\n92",
        // Weights past what a float holds.
        "KK:1e-400", "KK:1e-400,QQ", "KK:0x1p-2000", "KK:0x1p-140", "KK:1e-45", "KK:1.1754944e-38", "KK:0e-400",
        "KK:1e400", "KK:0.000000000000000000000000000000000000001",
        // The presets the shell ships.
        "88+,A8s+,A5s-A2s:0.5,AJo+,ATo:0.75,K9s+,KQo,KJo:0.75,KTo:0.25,Q9s+,QJo:0.5,J8s+,JTo:0.25,T8s+,"
        "T7s:0.45,97s+,96s:0.45,87s,86s:0.75,85s:0.45,75s+:0.75,74s:0.45,65s:0.75,64s:0.5,63s:0.45,54s:0.75,"
        "53s:0.5,52s:0.45,43s:0.5,42s:0.45,32s:0.45",
        "AA:0.25,99-22,AJs-A2s,AQo-A8o,K2s+,K9o+,Q2s+,Q9o+,J6s+,J9o+,T6s+,T9o,96s+,95s:0.5,98o,86s+,85s:0.5,"
        "75s+,74s:0.5,64s+,63s:0.5,54s,53s:0.5,43s",
        "AA-66,AKs-A6s,AKo,AQo,AJo,ATo:0.5,KQs-K9s,KQo,KJo:0.5,QJs-Q9s,QJo:0.5,JTs-J9s,JTo:0.5,T9s,T8s:0.5,"
        "98s,87s,76s,97s:0.5,86s:0.5",
    };
    // The text is also the row's name, so a failing row can be picked out by the text itself.
    for (const char* row : rows) QTest::newRow(row) << QString::fromUtf8(row);
  }

  void table() {
    QFETCH(QString, text);
    compareReadings(text);
  }

  // Texts stitched from the grammar's own pieces find the corners no table thinks of.
  void generated() {
    static const char* const pieces[] = {"A", "K", "Q", "T", "9", "5", "2", "s", "o", "h", "c", "+", "-",
                                         ":", "0.5", "1", "0", ",", ", ", " ", "AK", "22", "T9s", "%", ".",
                                         "e-400", "e-38", "\t"};
    // A fixed seed gives the same texts on every run, so a failure can be reproduced.
    QRandomGenerator rng(20261212);
    for (int n = 0; n < 4000; ++n) {
      QString text;
      // bounded(9) yields 0 to 8, so a text has 1 to 9 pieces. Drawing "AK", "s", ":" and "0.5"
      // gives "AKs:0.5"; many other draws make no valid range, which tests the refusals.
      const int length = 1 + rng.bounded(9);
      for (int i = 0; i < length; ++i) text += QLatin1String(pieces[rng.bounded(int(std::size(pieces)))]);
      compareReadings(text);
      // Stops at the first disagreement; without this the loop would carry on after a failed
      // comparison and report further texts.
      if (QTest::currentTestFailed()) return;
    }
  }
};

QTEST_GUILESS_MAIN(RangeTextCrossTest)

#include "range_text_cross_test.moc"
