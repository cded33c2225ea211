// The project file's streaming JSON against Qt's own JSON classes as the oracle: the reader
// accepts and refuses what QJsonDocument::fromJson does and yields QJsonValue::toVariant's
// values; the writer produces byte for byte QJsonDocument::toJson(Compact) of the same values.
#include <QtTest>
#include <cmath>
#include <limits>

#include "desktop/project_json.hpp"

namespace {

// The reader's answer for a whole text: the top-level value, or nothing when it refuses.
std::optional<QVariant> readAll(const QByteArray& text) {
  // The reader works on a pointer range into text's own buffer, so text has to outlive r; the
  // reference parameter sees to that for the whole call.
  varnholt::JsonReader r(text.constData(), text.constData() + text.size());
  // (The opening characters spelled as strings: moc miscounts braces in character literals.)
  if (!r.next(*"{") && !r.next(*"[")) return std::nullopt;
  // Past the check above the text starts with an object or an array. A bare 5 has already returned
  // nullopt, which matches fromJson refusing a top-level number.
  QVariant value = r.value();
  // Both checks are needed: in "{} x" the value itself is well formed and the fault is what
  // follows it. Blanks after the value, as in the "blanks everywhere" row, have to count as the
  // end.
  if (r.failed() || !r.atEnd()) return std::nullopt;
  return value;
}

// Serialises one value into memory. The limit is the largest qint64, so it can't cut the text
// short, and the answer of finish() is dropped for that reason.
QByteArray written(const QVariant& value) {
  QByteArray out;
  QBuffer device(&out);
  device.open(QIODevice::WriteOnly);
  varnholt::JsonWriter w(device, std::numeric_limits<qint64>::max());
  w.value(value);
  w.finish();
  return out;
}

// Same value and same type, as QJsonValue::toVariant gives it.
bool identical(const QVariant& a, const QVariant& b) {
  // The types are compared first because QVariant's == converts between numeric types: an integer
  // 1 and a double 1.0 would pass as equal, and the rows about integral doubles would prove
  // nothing.
  if (a.typeId() != b.typeId()) return false;
  if (a.typeId() == QMetaType::QVariantMap) {
    const QVariantMap x = a.toMap(), y = b.toMap();
    // QMap lists its keys in sorted order, so this finds a missing or an extra key whatever the
    // insertion order. After it, y.value() below can't fall back on a default for an absent key.
    if (x.keys() != y.keys()) return false;
    for (auto it = x.constBegin(); it != x.constEnd(); ++it) {
      if (!identical(*it, y.value(it.key()))) return false;
    }
    return true;
  }
  if (a.typeId() == QMetaType::QVariantList) {
    const QVariantList x = a.toList(), y = b.toList();
    // The sizes must match before the loop, or y[i] could run past the end of a shorter list.
    if (x.size() != y.size()) return false;
    for (qsizetype i = 0; i < x.size(); ++i) {
      if (!identical(x[i], y[i])) return false;
    }
    return true;
  }
  // Exact comparison, with no tolerance: a difference in the last bit fails. The sign of a zero is
  // not told apart, since -0.0 == 0.0.
  if (a.typeId() == QMetaType::Double) return a.toDouble() == b.toDouble();
  return a == b;
}

}  // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds. The
// words "refused:" in a row's name are a label for the log; what is expected comes from Qt at run
// time, so a new row needs an input and no expected result.
class ProjectJsonTest : public QObject {
  Q_OBJECT

 private slots:
  void readerAgreesWithQt_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty object") << QByteArray("{}");
    QTest::newRow("nested") << QByteArray("{\"a\":[1,{\"b\":[[],{}]},null,true,false],\"c\":{\"d\":\"e\"}}");
    QTest::newRow("blanks everywhere") << QByteArray(" \n{ \"a\" :\t[ 1 , 2 ] ,\r\n\"b\" : { } } \n");
    QTest::newRow("duplicate keys: the last wins") << QByteArray("{\"a\":1,\"a\":2}");
    // The last string is a surrogate pair: 0x10000 + 0x3D * 0x400 + 0x200 = U+1F600, the character
    // the raw UTF-8 row spells as F0 9F 98 80.
    QTest::newRow("escapes") << QByteArray("[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\",\"\\u00e9\\u2660\",\"\\ud83d\\ude00\"]");
    // Three ways for a pair to fail: a high half before plain text, a low half alone, and a high
    // half before an escape that is no low half.
    QTest::newRow("lone surrogates") << QByteArray("[\"a\\ud800b\",\"\\udc00\",\"\\ud800\\u0041\"]");
    QTest::newRow("raw UTF-8 and a raw tab") << QByteArray("[\"Dam\xc3\xa9 \xe2\x80\x94\t\xf0\x9f\x98\x80\"]");
    QTest::newRow("integers") << QByteArray("[0,-0,7,-12,9223372036854775807,-9223372036854775808]");
    // 9007199254740993 is 2^53 + 1, which no double holds; as a double it becomes
    // 9007199254740992. The item therefore tells a reader that converts through double from one
    // that keeps the digits.
    QTest::newRow("integral doubles read as integers") << QByteArray("[1.0,1e2,-2.50e1,9007199254740993.0,1e18]");
    QTest::newRow("doubles") << QByteArray("[0.1,-2.5,1e-7,1.5e300,9223372036854775808,0.30000001192092896]");
    QTest::newRow("a point without digits") << QByteArray("[1.,-3.]");
    QTest::newRow("top-level array") << QByteArray("[{\"format\":\"pellion_project\"}]");
    QTest::newRow("refused: trailing comma in an array") << QByteArray("[1,]");
    QTest::newRow("refused: trailing comma in an object") << QByteArray("{\"a\":1,}");
    QTest::newRow("refused: leading comma") << QByteArray("[,1]");
    QTest::newRow("refused: missing comma") << QByteArray("[1 2]");
    QTest::newRow("refused: leading zero") << QByteArray("[01]");
    QTest::newRow("refused: lone minus") << QByteArray("[-]");
    QTest::newRow("refused: bare exponent") << QByteArray("[1e]");
    QTest::newRow("refused: garbage after") << QByteArray("{} x");
    QTest::newRow("refused: unterminated string") << QByteArray("[\"abc");
    QTest::newRow("unknown escape: the character itself") << QByteArray("[\"\\x\"]");
    QTest::newRow("refused: short unicode escape") << QByteArray("[\"\\u12\"]");
    QTest::newRow("refused: invalid UTF-8") << QByteArray("[\"\xff\"]");
    // The NUL is written as a six-character escape, so the literal holds no zero byte. A real one
    // would end the QByteArray there, as this constructor measures by the terminator.
    QTest::newRow("refused: NUL escape then invalid UTF-8") << QByteArray("[\"\\u0000\xff\"]");
    QTest::newRow("refused: key without quotes") << QByteArray("{a:1}");
    QTest::newRow("refused: word") << QByteArray("[nul]");
    QTest::newRow("refused: unclosed") << QByteArray("{\"a\":[1");
    QTest::newRow("refused: a number at the top") << QByteArray("5");
    QTest::newRow("refused: nothing") << QByteArray("   ");
    QTest::newRow("refused: too deep") << QByteArray(2000, char(0x5B)) + QByteArray(2000, char(0x5D));  // [[[ ... ]]]
    // This row and the next hold the limit from both sides, 1024 against 1025 arrays, so a depth
    // count that is off by one shows.
    QTest::newRow("at the nesting limit") << QByteArray(1024, char(0x5B)) + QByteArray(1024, char(0x5D));
    QTest::newRow("refused: one past the nesting limit") << QByteArray(1025, char(0x5B)) + QByteArray(1025, char(0x5D));
    QTest::newRow("byte-order mark before the document") << QByteArray("\xEF\xBB\xBF{}");
    QTest::newRow("byte-order mark, blanks, an array") << QByteArray("\xEF\xBB\xBF \n[1]");
    QTest::newRow("refused: only a byte-order mark") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("refused: byte-order mark twice") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF{}");
    QTest::newRow("raw byte-order mark inside strings") << QByteArray("{\"\xEF\xBB\xBFk\":[\"\xEF\xBB\xBFx\"]}");
    // The literals are split after \xBF because a hex escape takes in all hex digits that follow:
    // \xBFb would be read as one escape. Before k or x, as in the row above, no split is needed.
    QTest::newRow("raw byte-order marks with escapes and without")
        << QByteArray("[\"a\xEF\xBB\xBF" "b\",\"\xEF\xBB\xBF\xEF\xBB\xBF" "c\",\"\xEF\xBB\xBF\\n\",\"\\ud800\xEF\xBB\xBF" "d\"]");
    QTest::newRow("refused: invalid UTF-8 without escapes") << QByteArray("[\"a\xC3\"]");
    QTest::newRow("leading point") << QByteArray("[.5,-.5,.25e1,-.0,.5E-1]");
    QTest::newRow("point without digits before an exponent") << QByteArray("[1.e2,-3.E-1]");
    QTest::newRow("refused: a point alone") << QByteArray("[.]");
    QTest::newRow("refused: minus and point") << QByteArray("[-.]");
    QTest::newRow("refused: point and exponent") << QByteArray("[.e1]");
    QTest::newRow("refused: exponent without digits") << QByteArray("[1e+]");
    QTest::newRow("refused: plus sign") << QByteArray("[+1]");
    QTest::newRow("backslash before a non-ASCII byte") << QByteArray("[\"\\\xF5\",\"a\\\xFF" "b\"]");
    QTest::newRow("refused: backslash before a UTF-8 sequence") << QByteArray("[\"\\\xC3\xA9\"]");
    QTest::newRow("escaped U+FEFF at the start") << QByteArray("[\"\\ufeffx\",\"\\uFEFF\"]");
    QTest::newRow("escaped U+FEFF after a lone surrogate") << QByteArray("[\"\\ud800\\ufeffy\",\"\\ud800\xEF\xBB\xBFz\"]");
    QTest::newRow("escaped U+FEFF in a key") << QByteArray("{\"\\ufeffformat\":1,\"format\":2}");
    // The first number is one below -2^63, yet as a double it rounds to exactly -2^63, back inside
    // the 64-bit range.
    QTest::newRow("below the smallest 64-bit integer") << QByteArray("[-9223372036854775809,-9223372036854775808.0]");
    // -9223372036854777856 is -(2^63 + 2048), the first double below the 64-bit range.
    QTest::newRow("far below the smallest 64-bit integer") << QByteArray("[-9223372036854777856,-1e19]");
    QTest::newRow("subnormal") << QByteArray("[4e-320,-5e-324]");
    QTest::newRow("refused: underflow") << QByteArray("[1e-400]");
    QTest::newRow("refused: overflow") << QByteArray("[1e400]");
    // The digits are all zero, so the value is exactly 0 whatever the exponent, unlike 1e-400
    // above, where nonzero digits are lost.
    QTest::newRow("underflow of a zero") << QByteArray("[0e-400,0.000e-999]");
  }
  void readerAgreesWithQt() {
    QFETCH(QByteArray, text);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    const bool qt_accepts = error.error == QJsonParseError::NoError && !doc.isNull();
    const std::optional<QVariant> mine = readAll(text);
    // Acceptance is compared before the values: QCOMPARE leaves the function on a mismatch, so
    // *mine below is read only when it holds a value.
    QCOMPARE(mine.has_value(), qt_accepts);
    if (!qt_accepts) return;
    const QVariant expected = doc.isArray() ? QVariant(doc.array().toVariantList()) : QVariant(doc.object().toVariantMap());
    // The message prints both sides as JSON, which doesn't show the QVariant types; two equal
    // texts there can mean that only the types differ.
    QVERIFY2(identical(*mine, expected), qPrintable(QString::fromUtf8(written(*mine)) + " vs " +
                                                   QString::fromUtf8(doc.toJson(QJsonDocument::Compact))));
  }

  void writerAgreesWithQt_data() {
    QTest::addColumn<QVariant>("value");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // From 2^53 = 9007199254740992 on, neighbouring doubles are 2 apart, hence 9007199254740994 as
    // the next item. The last item is the largest finite double.
    QTest::newRow("numbers") << QVariant(QVariantList{0.0, -0.0, 1.0, 100.0, 1e6, 1e15, 9007199254740992.0,
                                                      9007199254740994.0, 1e16, 1.234567e16, 1e21, 0.5, 0.1, 1e-4,
                                                      1e-5, 0.001, 123.456, -2.5e-300, 1.7976931348623157e308});
    // The items are held as float. Widened, 0.1f is 0.10000000149011612 and not 0.1, so the row
    // shows which digits get written.
    QTest::newRow("floats widened") << QVariant(QVariantList{0.1f, 0.3f, 2.5f, 1e10f, 3.4e38f, 1e-30f});
    QTest::newRow("non-finite as null") << QVariant(QVariantList{nan, inf, -inf, float(nan), float(inf)});
    // The smallest qint64 is written as a subtraction because 9223372036854775808 without its sign
    // doesn't fit a long long. The unsigned item is 2^64 - 1, beyond qint64.
    QTest::newRow("integers") << QVariant(QVariantList{0, -1, 2147483647, qint64(-9223372036854775807LL - 1),
                                                       qulonglong(18446744073709551615ULL), 7u, true, false});
    // The lone surrogates are built from QChar, as valid UTF-8 has no form for them.
    QTest::newRow("strings") << QVariant(QVariantList{
        QString(), QStringLiteral("plain"), QString::fromUtf8("\"q\"\\/\b\f\n\r\t\x01\x1f\x7f"),
        QString::fromUtf8("Dam\u00e9 \u2014 \u2660 \U0001F600"), QString(QChar(0xD800)) + QChar(0x2028),
        QString(QChar(0xDC00)) + "x"});
    QTest::newRow("null and absent") << QVariant(QVariantList{QVariant(), QVariant::fromValue(nullptr)});
    QTest::newRow("containers, keys in order") << QVariant(QVariantMap{
        {"z", QVariantList{}}, {"a", QVariantMap{}}, {"\u00e9", 1}, {"B", QStringList{"x", "y"}},
        {"h", QVariantHash{{"k2", 2}, {"k1", QVariantList{1, QVariantMap{{"n", 0.25}}}}}}});
  }
  void writerAgreesWithQt() {
    QFETCH(QVariant, value);
    // A row must hold a map or a list: toList() turns a plain number into an empty list, and the
    // expected text would be [].
    const QJsonDocument doc = value.typeId() == QMetaType::QVariantMap
                                  ? QJsonDocument(QJsonObject::fromVariantMap(value.toMap()))
                                  : QJsonDocument(QJsonArray::fromVariantList(value.toList()));
    QCOMPARE(written(value), doc.toJson(QJsonDocument::Compact));
  }

  // The writer stops at its limit: nothing past it reaches the device, and it says so.
  void writerStopsAtTheLimit() {
    QByteArray out;
    QBuffer device(&out);
    device.open(QIODevice::WriteOnly);
    varnholt::JsonWriter w(device, 1000);
    w.beginArray();
    // Each string takes 12 bytes plus a bracket or comma, so 76 strings make 988 bytes and the
    // 77th would reach 1001. The loop goes far on from there to show that calls after the limit
    // add nothing either.
    for (int i = 0; i < 100000; ++i) w.string(QStringLiteral("0123456789"));
    w.endArray();
    QVERIFY(!w.finish());
    QVERIFY(w.overLimit());
    // An upper bound and not an exact size: where below 1000 the writer stops is left open.
    QVERIFY(out.size() <= 1000);
  }
};

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(ProjectJsonTest)
#include "project_json_test.moc"
