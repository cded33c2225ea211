// Showdown winner of a logged practice hand: the poker ranking order decides, blanks and
// letter case do not matter, and input that describes no real showdown (short texts, bad
// letters, a card named twice, a card outside the deck) is "UNKNOWN".
#include <QtTest>

#include "desktop/app_controller.hpp"
#include "desktop/showdown.hpp"
#include "solver_engine/cards.hpp"
#include "solver_engine/hand_strength.hpp"
#include "tests/desktop/settings_sandbox.hpp"

// Runs a table of board, two pockets and variant through varnholt::showdownWinner and checks the
// winner text and both strengths of each row. A second check compares those strengths with direct
// calls of the evaluator, so the numbers are pinned as well as their order. The last one goes
// through AppController, which is given no variant with the hand and so depends on the requests
// made before it. QtTest runs initTestCase first, so settings are isolated before that controller
// is built.
class ShowdownTest : public QObject {
  Q_OBJECT
  QTemporaryDir settings_dir_;

 private slots:
  void initTestCase() { fixtures::isolateSettings("ShowdownTest", settings_dir_.path()); }

  // QtTest pairs this table with winners() by the _data suffix and runs it once per row. Column
  // names and types must match the QFETCH lines there, or the fetch aborts the run.
  void winners_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("oop");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("winner");
    // Hold'em ranking order, one step at a time.
    QTest::newRow("aces full beat kings full") << "Ah Kd 7c 2s 2h" << "AsAc" << "KhKs" << "holdem" << "OOP";
    QTest::newRow("same in lower case") << "ah kd 7c 2s 2h" << "as ac" << "kh ks" << "holdem" << "OOP";
    QTest::newRow("same in upper case") << "AH KD 7C 2S 2H" << "ASAC" << "KHKS" << "holdem" << "OOP";
    // The OOP hand makes 9h to Kh, the IP hand four deuces with the two on the board.
    QTest::newRow("straight flush beats quads") << "9h Th Jh 2c 2d" << "QhKh" << "2h2s" << "holdem" << "OOP";
    QTest::newRow("quads beat full house") << "7c 7d 7h Ks 2d" << "7sAd" << "KhKd" << "holdem" << "OOP";
    QTest::newRow("full house beats flush") << "Ah 8h 3h 8c 2d" << "Kh5h" << "8dAc" << "holdem" << "IP";
    // Hearts 2, 4, 5, 7 and J stand against the straight 4 to 8.
    QTest::newRow("flush beats straight") << "4h 5h 6c 7h Kd" << "2hJh" << "8s3c" << "holdem" << "OOP";
    QTest::newRow("straight beats trips") << "Tc Jd Qh 2s 2c" << "2dAc" << "9sKd" << "holdem" << "IP";
    // The ace must count low here: without A-2-3-4-5 the OOP hand is ace high and loses to three
    // kings.
    QTest::newRow("wheel is a straight") << "2c 3d 4h Ks Qc" << "As5d" << "KhKd" << "holdem" << "OOP";
    // KdK4 has the right length, but its second card has the rank 4 where a suit belongs.
    QTest::newRow("bad suit in the OOP hand") << "9c 9d 4h Ks 2c" << "KdK4" << "9s3c" << "holdem" << "UNKNOWN";
    QTest::newRow("trips beat two pair") << "9c 9d 4h Ks 2c" << "Kd4d" << "9s3c" << "holdem" << "IP";
    // Both hold a pair of aces with the board's king, so the queen against the jack settles it.
    QTest::newRow("kicker decides") << "Ah Kd 7c 5s 2h" << "AsQc" << "AcJc" << "holdem" << "OOP";
    QTest::newRow("board plays: tie") << "Ah Kh Qh Jh Th" << "2c3c" << "4d5d" << "holdem" << "TIE";
    QTest::newRow("six-card board: first five used") << "Ah Kd 7c 2s 2h 3c" << "AsAc" << "KhKs" << "holdem" << "OOP";
    QTest::newRow("blanks of every kind") << "Ah\tKd\n7c\u00a02s\u20032h" << " A s A c " << "K h\u0085K s" << "holdem"
                                          << "OOP";
    // Short deck: a flush beats a full house, and A-6-7-8-9 is the lowest straight.
    QTest::newRow("hold'em: full house beats flush") << "Ah Kh 9h 6s 6c" << "QhTh" << "9s9c" << "holdem" << "IP";
    // The same cards as the row before: the ace-high flush now beats nines full of sixes, so the
    // variant alone turns the winner.
    QTest::newRow("short deck: flush beats full house") << "Ah Kh 9h 6s 6c" << "QhTh" << "9s9c" << "shortdeck"
                                                        << "OOP";
    QTest::newRow("short deck variant text trimmed, any case") << "Ah Kh 9h 6s 6c" << "QhTh" << "9s9c"
                                                               << " ShortDeck " << "OOP";
    QTest::newRow("short deck wheel") << "6c 7d 8h Ks Qc" << "As9d" << "KhKd" << "shortdeck" << "OOP";
    // The blank inside the text is not dropped as those around it are, so this does not name the
    // short deck.
    QTest::newRow("other variant text is hold'em") << "Ah Kh 9h 6s 6c" << "QhTh" << "9s9c" << "short deck" << "IP";
    // No showdown to speak of.
    QTest::newRow("OOP text too short") << "Ah Kd 7c 2s 2h" << "As" << "KhKs" << "holdem" << "UNKNOWN";
    QTest::newRow("board too short") << "Ah Kd 7c 2s" << "AsAc" << "KhKs" << "holdem" << "UNKNOWN";
    QTest::newRow("IP third character no rank") << "Ah Kd 7c 2s 2h" << "AsAc" << "KhXs" << "holdem" << "UNKNOWN";
    QTest::newRow("bad suit on the board") << "Ah Kd 7x 2s 2h" << "AsAc" << "KhKs" << "holdem" << "UNKNOWN";
    QTest::newRow("character beyond Latin-1") << "Ah Kd 7c 2s 2h" << "A\u2660Ac" << "KhKs" << "holdem" << "UNKNOWN";
    QTest::newRow("card on board and in a hand") << "Ah Kd 7c 2s 2h" << "AhAc" << "KhKs" << "holdem" << "UNKNOWN";
    QTest::newRow("card in both hands") << "Ah Kd 7c 2s 2h" << "AsAc" << "AsKs" << "holdem" << "UNKNOWN";
    QTest::newRow("pocket of one card twice") << "Ah Kd 7c 2s 2h" << "AsAs" << "KhKs" << "holdem" << "UNKNOWN";
    // A fifth ace has to repeat one of the four on the board, here Ah.
    QTest::newRow("five of a rank") << "Ah Ad Ac As 2h" << "Ah3c" << "KhKs" << "holdem" << "UNKNOWN";
    QTest::newRow("deuce in the short deck") << "Ah Kd 7c 2s 6h" << "AsAc" << "KhKs" << "shortdeck" << "UNKNOWN";
    // The board is valid for this deck, so the 2c in the pocket alone causes the refusal.
    QTest::newRow("deuce in the short deck hand") << "Ah Kd 7c 8s 6h" << "As2c" << "KhKs" << "shortdeck" << "UNKNOWN";
  }
  void winners() {
    QFETCH(QString, board);
    QFETCH(QString, oop);
    QFETCH(QString, ip);
    QFETCH(QString, variant);
    QFETCH(QString, winner);
    const QVariantMap r = varnholt::showdownWinner(board, oop, ip, variant);
    // QVariantMap keeps its keys sorted, hence the alphabetical list. All three keys are expected
    // for UNKNOWN too.
    QCOMPARE(r.keys(), (QStringList{"ipStrength", "oopStrength", "winner"}));
    QCOMPARE(r.value("winner").toString(), winner);
    const qint64 oop_strength = r.value("oopStrength").toLongLong();
    const qint64 ip_strength = r.value("ipStrength").toLongLong();
    if (winner == "UNKNOWN") {
      QCOMPARE(oop_strength, 0);
      QCOMPARE(ip_strength, 0);
    } else {
      // A real strength is above zero, so it cannot be mistaken for the zeros of UNKNOWN.
      QVERIFY(oop_strength > 0 && ip_strength > 0);
      // Together the two comparisons cover IP as well: when neither holds, the IP strength must be
      // the greater.
      QCOMPARE(oop_strength > ip_strength, winner == "OOP");
      QCOMPARE(oop_strength == ip_strength, winner == "TIE");
    }
  }

  // Strengths are the evaluator's ranks, unchanged.
  void strengthsAreTheEvaluatorsRanks() {
    using pellion::parse_card;
    const std::vector<pellion::Card> board{parse_card("9h"), parse_card("Th"), parse_card("Jh"), parse_card("Qh"),
                                           parse_card("Kh")};
    const std::uint32_t royal =
        pellion::HandStrength::evaluate({parse_card("2c"), parse_card("Ah")}, board, pellion::PokerVariant::Holdem);
    // The board's own king-high straight flush plays, so these pocket cards do not affect the
    // rank. The call below can therefore use 2d3d, since 2c is already in the OOP hand and a
    // repeated card would give UNKNOWN.
    const std::uint32_t king_high =
        pellion::HandStrength::evaluate({parse_card("2c"), parse_card("3d")}, board, pellion::PokerVariant::Holdem);
    const QVariantMap r = varnholt::showdownWinner("9hThJhQhKh", "Ah2c", "2d3d", "holdem");
    QCOMPARE(r.value("winner").toString(), QStringLiteral("OOP"));
    QCOMPARE(r.value("oopStrength").toLongLong(), qint64(royal));
    QCOMPARE(r.value("ipStrength").toLongLong(), qint64(king_high));
    // A royal flush has no category of its own; it is the highest straight flush.
    QCOMPARE(pellion::hand_category(royal), pellion::kStraightFlush);
  }

  // The controller takes the variant from the last solve request, also one that was refused.
  void controllerUsesTheLastRequestsVariant() {
    AppController c;
    const QString board = "Ah Kh 9h 6s 6c";
    QCOMPARE(c.showdownWinner(board, "QhTh", "9s9c").value("winner").toString(), QStringLiteral("IP"));
    // The request carries no board or ranges and is refused, yet its variant is kept, with case
    // and the trailing blank ignored.
    c.startSolveWithConfig(QVariantMap{{"variant", "SHORTDECK "}});
    QVERIFY(c.statusText().startsWith("Not ready"));
    QCOMPARE(c.showdownWinner(board, "QhTh", "9s9c").value("winner").toString(), QStringLiteral("OOP"));
    c.startSolveWithConfig(QVariantMap{{"board", "Ks9h4c"}});  // no variant: hold'em
    QCOMPARE(c.showdownWinner(board, "QhTh", "9s9c").value("winner").toString(), QStringLiteral("IP"));
    // Sets the short deck again, so that the hold'em result below can come only from
    // clearResults().
    c.startSolveWithConfig(QVariantMap{{"variant", "shortdeck"}});
    c.clearResults();
    QCOMPARE(c.showdownWinner(board, "QhTh", "9s9c").value("winner").toString(), QStringLiteral("IP"));
  }
};

QTEST_GUILESS_MAIN(ShowdownTest)
#include "showdown_test.moc"
