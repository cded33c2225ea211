/*
 * Writes JSON to a QIODevice in buffered blocks under a byte limit, and reads JSON from a byte
 * range, following QJsonDocument's conventions both ways. On the writing side a value first passes
 * separator(), which places commas from a stack with one flag per open container; errors are kept
 * as flags until finish() reports them. The reader moves one cursor over the input: value() builds
 * a whole QVariant tree by recursion, while numberValue(), boolValue() and plainString() only try
 * for one plain token. A reader that has failed stays failed, so loops over members or elements
 * check failed_ after they end.
 */
#include "desktop/project_json.hpp"

#include <QBuffer>
#include <QLocale>
#include <QStringDecoder>
#include <QVariantHash>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace varnholt {

namespace {

// QJsonValue keeps an integral double up to 2^53 as an integer and writes it as one.
constexpr double kLargestIntegral = 9007199254740992.0;
// QJsonDocument's nesting limit: deeper input is an error, never a deep recursion.
constexpr int kMaxDepth = 1024;

// Only the four blanks JSON allows between tokens; std::isspace would also accept vertical tab and
// form feed.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// UTF-8 form of one code point, written to out; returns its length in bytes.
int encodeUtf8(char32_t code, char* out) {
  // Surrogates must be kept out by the caller, and out needs room for the longest form its codes
  // can take: two bytes suffice up to 0xFF, four in general.
  if (code < 0x80) {
    out[0] = static_cast<char>(code);
    return 1;
  }
  // U+00E9, for example, gives 0xC0 | 0x03 = 0xC3 and 0x80 | 0x29 = 0xA9.
  if (code < 0x800) {
    out[0] = static_cast<char>(0xC0 | (code >> 6));
    out[1] = static_cast<char>(0x80 | (code & 0x3F));
    return 2;
  }
  if (code < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (code >> 12));
    out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (code & 0x3F));
    return 3;
  }
  // U+1F0A1, for example, becomes F0 9F 82 A1.
  out[0] = static_cast<char>(0xF0 | (code >> 18));
  out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (code & 0x3F));
  return 4;
}

}  // namespace

// ---- writer ----------------------------------------------------------------------------------

JsonWriter::JsonWriter(QIODevice& device, qint64 limit) : device_(device), limit_(limit) {
  // The 4096 bytes beyond a block let the buffer run somewhat past kBlock without reallocating.
  buffer_.reserve(kBlock + 4096);
}

// The limit is tested before anything of the buffer goes out, so a buffer that would cross it is
// dropped whole: with a limit of 100, 90 written and 20 waiting, none of the 20 reaches the
// device.
void JsonWriter::flush() {
  if (buffer_.empty()) return;
  const auto size = static_cast<qint64>(buffer_.size());
  if (!overLimit_ && !writeFailed_) {
    if (written_ + size > limit_) {
      overLimit_ = true;
    } else {
      const char* data = buffer_.data();
      qint64 left = size;
      // A device may take fewer bytes than offered, so the rest is offered again; zero counts as
      // failure too, or the loop could spin forever.
      while (left > 0) {
        const qint64 n = device_.write(data, left);
        if (n <= 0) {
          writeFailed_ = true;
          break;
        }
        data += n;
        left -= n;
      }
      written_ += size;
    }
  }
  // Emptied after an error as well: callers can go on writing to the end without checking, and the
  // buffer does not keep growing.
  buffer_.clear();
}

// Must follow the last value, since the tail still in the buffer goes out here; the result covers
// the earlier flushes too.
bool JsonWriter::finish() {
  flush();
  return !overLimit_ && !writeFailed_;
}

// Decides what stands before the next key or value. After a key it is nothing, as the colon is
// already out, and at top level nothing either. Inside a container the first entry only clears the
// flag and later ones get a comma: for [1,2] the flag is true at 1 and false at 2.
void JsonWriter::separator() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (first_.empty()) return;
  if (first_.back()) {
    first_.back() = false;
  } else {
    put(',');
  }
}

// The separator comes before the push because the comma belongs to the enclosing container; the
// new level then starts with its own flag.
void JsonWriter::beginObject() {
  separator();
  put('{');
  first_.push_back(true);
}

// Each end call must match an open begin call, since popping an empty stack is undefined. The
// parent's flag was cleared when this object began, so the next sibling gets its comma.
void JsonWriter::endObject() {
  first_.pop_back();
  put('}');
}

void JsonWriter::beginArray() {
  separator();
  put('[');
  first_.push_back(true);
}

void JsonWriter::endArray() {
  first_.pop_back();
  put(']');
}

// The name goes out byte for byte, so it must be ASCII without quotes, backslashes or control
// characters. A value has to follow, because afterKey_ suppresses the next comma.
void JsonWriter::key(std::string_view latin1) {
  separator();
  put('"');
  put(latin1);
  put("\":");
  afterKey_ = true;
}

// Leaves the separator to its callers, which lets value() use it for member names as well as
// string() for values.
void JsonWriter::stringBody(const QString& text) {
  static const char kHex[] = "0123456789abcdef";
  put('"');
  const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = s[i];
    if (u < 0x80) {
      if (u >= 0x20 && u != '"' && u != '\\') {
        buffer_.push_back(static_cast<char>(u));
        continue;
      }
      buffer_.push_back('\\');
      switch (u) {
        case '"': buffer_.push_back('"'); break;
        case '\\': buffer_.push_back('\\'); break;
        case '\b': buffer_.push_back('b'); break;
        case '\f': buffer_.push_back('f'); break;
        case '\n': buffer_.push_back('n'); break;
        case '\r': buffer_.push_back('r'); break;
        case '\t': buffer_.push_back('t'); break;
        default: {
          const char esc[5] = {'u', '0', '0', kHex[u >> 4], kHex[u & 0xf]};
          buffer_.append(esc, 5);
        }
      }
      continue;
    }
    // A valid surrogate pair is joined into one code point, and the extra step of i passes its low
    // half, which would otherwise be taken for a lone surrogate on the next round.
    char32_t code = u;
    if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
      code = QChar::surrogateToUcs4(u, s[i + 1]);
      ++i;
    } else if (QChar::isSurrogate(u)) {
      // A lone surrogate has no UTF-8 form: escaped, as QJsonDocument writes it.
      const char esc[6] = {'\\', 'u', kHex[u >> 12], kHex[(u >> 8) & 0xf], kHex[(u >> 4) & 0xf], kHex[u & 0xf]};
      buffer_.append(esc, 6);
      continue;
    }
    char out[4];
    buffer_.append(out, encodeUtf8(code, out));
  }
  put('"');
}

// Runs a writer of its own over a byte array, so the text, quotes included, is exactly what
// string() would write. Without finish() the sink would miss what is still buffered.
std::string JsonWriter::quoted(const QString& text) {
  QByteArray sink;
  QBuffer device(&sink);
  device.open(QIODevice::WriteOnly);
  JsonWriter w(device, std::numeric_limits<qint64>::max());
  w.string(text);
  w.finish();
  return sink.toStdString();
}

// Takes text that is already one complete JSON value, such as what quoted() returns; only the
// comma is handled here and nothing is checked.
void JsonWriter::preformatted(std::string_view json) {
  separator();
  put(json);
}

void JsonWriter::string(const QString& text) {
  separator();
  stringBody(text);
}

// Skips escaping altogether, so the text must hold no quote, backslash, control character or byte
// from 0x80 up.
void JsonWriter::ascii(std::string_view text) {
  separator();
  put('"');
  put(text);
  put('"');
}

// The longest 64-bit value takes 20 characters with its sign, so 24 are enough and the conversion
// cannot run out of room.
void JsonWriter::integer(qint64 value) {
  separator();
  char digits[24];
  const auto r = std::to_chars(digits, digits + sizeof digits, value);
  put(std::string_view(digits, static_cast<std::size_t>(r.ptr - digits)));
}

// JSON has no form for NaN or infinity, so both become null.
void JsonWriter::number(double value) {
  if (!std::isfinite(value)) {
    null();
    return;
  }
  // 3.0 is therefore written as 3. The bound also keeps the cast to qint64 within range.
  if (value == std::trunc(value) && std::abs(value) <= kLargestIntegral) {
    integer(static_cast<qint64>(value));
    return;
  }
  separator();
  // The shortest digits that read back as the same double, so a written figure loses nothing.
  const QByteArray text = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
  put(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

// Gives the same text as number() for the amount divided by 100, without going through a double
// when it is whole: 300 is written as 3, 250 as 2.5.
void JsonWriter::centi(std::int32_t hundredths) {
  if (hundredths % 100 == 0) {
    integer(hundredths / 100);
    return;
  }
  for (const auto& [key, text] : centiCache_) {
    if (key == hundredths) {
      separator();
      put(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
      return;
    }
  }
  const QByteArray text = QByteArray::number(hundredths / 100.0, 'g', QLocale::FloatingPointShortest);
  // A handful of amounts recur all over a tree; a short list finds them faster than formatting.
  if (centiCache_.size() < 64) centiCache_.emplace_back(hundredths, text);
  separator();
  put(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

void JsonWriter::boolean(bool value) {
  separator();
  put(value ? std::string_view("true") : std::string_view("false"));
}

void JsonWriter::null() {
  separator();
  put(std::string_view("null"));
}

// Lists, maps and hashes recurse through this method, so a tree is written depth first, straight
// into the buffer. There is no depth limit here, unlike in the reader.
void JsonWriter::value(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
      null();
      return;
    case QMetaType::Bool:
      boolean(v.toBool());
      return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
      integer(v.toLongLong());
      return;
    // Values past the signed range go out as doubles and are rounded to what a double can hold.
    case QMetaType::ULongLong: {
      const qulonglong u = v.toULongLong();
      if (u <= qulonglong(std::numeric_limits<qint64>::max())) {
        integer(static_cast<qint64>(u));
      } else {
        number(static_cast<double>(u));
      }
      return;
    }
    case QMetaType::Double:
    case QMetaType::Float:
      number(v.toDouble());
      return;
    case QMetaType::QString:
      string(v.toString());
      return;
    case QMetaType::QVariantMap: {
      const QVariantMap map = v.toMap();
      beginObject();
      for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        // Names in a map can be any text, so they are escaped by stringBody() instead of going
        // through key(); the colon and afterKey_ then have to be set by hand, or the value would
        // get a comma before it.
        separator();
        stringBody(it.key());
        put(':');
        afterKey_ = true;
        value(it.value());
      }
      endObject();
      return;
    }
    case QMetaType::QVariantHash: {
      // Written in key order, as a JSON object always is.
      const QVariantHash hash = v.toHash();
      QVariantMap sorted;
      for (auto it = hash.constBegin(); it != hash.constEnd(); ++it) sorted.insert(it.key(), it.value());
      value(QVariant(sorted));
      return;
    }
    case QMetaType::QVariantList: {
      const QVariantList list = v.toList();
      beginArray();
      for (const QVariant& item : list) value(item);
      endArray();
      return;
    }
    case QMetaType::QStringList: {
      beginArray();
      for (const QString& item : v.toStringList()) string(item);
      endArray();
      return;
    }
    default:
      // Any other type is written as its string form, which is empty for a type QVariant cannot
      // convert to a string.
      string(v.toString());
      return;
  }
}

// ---- reader ----------------------------------------------------------------------------------

JsonReader::JsonReader(const char* begin, const char* end) : pos_(begin), end_(end) {
  // QJsonDocument looks for the mark only when more than the mark is there.
  if (end_ - pos_ > 3 && static_cast<unsigned char>(pos_[0]) == 0xEF && static_cast<unsigned char>(pos_[1]) == 0xBB &&
      static_cast<unsigned char>(pos_[2]) == 0xBF) {
    pos_ += 3;
  }
}

void JsonReader::skipSpace() {
  while (pos_ < end_ && isSpace(*pos_)) ++pos_;
}

// Looks without consuming: only blanks are skipped, and a different character is no error, so a
// caller can use it to choose between forms.
bool JsonReader::next(char c) {
  if (failed_) return false;
  skipSpace();
  return pos_ < end_ && *pos_ == c;
}

// Unlike next(), a missing character here fails the whole read.
bool JsonReader::consume(char c) {
  if (!next(c)) return fail();
  ++pos_;
  return true;
}

// For use after the outermost value: value() stops right behind it and does not look at what
// follows.
bool JsonReader::atEnd() {
  if (failed_) return false;
  skipSpace();
  return pos_ == end_;
}

// Expects the opening brace to be consumed already, and first to start as true and be passed back
// unchanged. On true the cursor stands behind the colon and the caller must read the value before
// asking again. False means either the closing brace or an error; only failed_ tells them apart.
bool JsonReader::nextMember(QString& name, bool& first) {
  if (failed_) return false;
  skipSpace();
  if (pos_ >= end_) return fail();
  if (*pos_ == '}') {
    ++pos_;
    return false;
  }
  if (!first) {
    if (*pos_ != ',') return fail();
    ++pos_;
    skipSpace();
  }
  first = false;
  // A name is required after a comma, so {"a":1,} is refused here.
  if (pos_ >= end_ || *pos_ != '"') return fail();
  if (!stringText(name)) return false;
  return consume(':');
}

// Same contract as nextMember(), but on true the cursor stands at the element itself.
bool JsonReader::nextElement(bool& first) {
  if (failed_) return false;
  skipSpace();
  if (pos_ >= end_) return fail();
  if (*pos_ == ']') {
    ++pos_;
    return false;
  }
  if (!first) {
    if (*pos_ != ',') return fail();
    ++pos_;
    skipSpace();
    if (pos_ < end_ && *pos_ == ']') return fail();  // no trailing comma
  }
  first = false;
  return true;
}

bool JsonReader::stringText(QString& out) {
  // At the opening quote.
  ++pos_;
  const char* start = pos_;
  bool ascii = true;
  // First pass: runs to the closing quote or the first backslash. Without an escape the text is
  // taken straight from the input.
  while (pos_ < end_ && *pos_ != '"' && *pos_ != '\\') {
    if (static_cast<unsigned char>(*pos_) >= 0x80) ascii = false;
    ++pos_;
  }
  if (pos_ >= end_) return fail();
  if (*pos_ == '"') {
    if (ascii) {
      out = QString::fromLatin1(start, pos_ - start);
    } else {
      // QJsonDocument decodes a string without escapes in one go, which drops a byte-order
      // mark at its start (and only there, and only then).
      QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
      out = decoder(QByteArrayView(start, pos_ - start));
      if (decoder.hasError()) return fail();
    }
    ++pos_;
    return true;
  }
  // An escape was met, so the string is read again from its start, this time collecting UTF-8
  // bytes in scratch_. Raw bytes are copied as they are, and decoding at the end finds the
  // malformed ones.
  pos_ = start;
  scratch_.clear();
  loneSurrogates_.clear();
  while (true) {
    if (pos_ >= end_) return fail();
    const char c = *pos_++;
    if (c == '"') break;
    if (c != '\\') {
      scratch_.push_back(c);
      continue;
    }
    if (pos_ >= end_) return fail();
    const char e = *pos_++;
    switch (e) {
      case '"': scratch_.push_back('"'); break;
      case '\\': scratch_.push_back('\\'); break;
      case '/': scratch_.push_back('/'); break;
      case 'b': scratch_.push_back('\b'); break;
      case 'f': scratch_.push_back('\f'); break;
      case 'n': scratch_.push_back('\n'); break;
      case 'r': scratch_.push_back('\r'); break;
      case 't': scratch_.push_back('\t'); break;
      case 'u': {
        // Reads exactly four hex digits and moves the cursor even when it fails, which is why the
        // look at a second escape below saves its position.
        const auto hex4 = [this](char32_t& code) {
          if (end_ - pos_ < 4) return false;
          code = 0;
          for (int i = 0; i < 4; ++i) {
            const char h = *pos_++;
            code <<= 4;
            if (h >= '0' && h <= '9') code |= char32_t(h - '0');
            else if (h >= 'a' && h <= 'f') code |= char32_t(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') code |= char32_t(h - 'A' + 10);
            else return false;
          }
          return true;
        };
        char32_t code = 0;
        if (!hex4(code)) return fail();
        if (QChar::isHighSurrogate(code) && end_ - pos_ >= 6 && pos_[0] == '\\' && pos_[1] == 'u') {
          const char* save = pos_;
          pos_ += 2;
          char32_t low = 0;
          if (hex4(low) && QChar::isLowSurrogate(low)) {
            code = QChar::surrogateToUcs4(static_cast<char16_t>(code), static_cast<char16_t>(low));
          } else {
            pos_ = save;
          }
        }
        if (QChar::isSurrogate(code)) {
          // A lone surrogate has no UTF-8 form: kept as its code unit, put in after decoding.
          loneSurrogates_.emplace_back(scratch_.size(), static_cast<char16_t>(code));
          break;
        }
        char buf[4];
        scratch_.append(buf, static_cast<std::size_t>(encodeUtf8(code, buf)));
        break;
      }
      default: {
        // As QJsonDocument reads it: an unknown escape stands for the character itself, and
        // that is the one byte after the backslash, taken as Latin-1 (never the start of a
        // UTF-8 sequence).
        char buf[2];
        scratch_.append(buf, static_cast<std::size_t>(encodeUtf8(static_cast<unsigned char>(e), buf)));
      }
    }
  }
  out.clear();
  std::size_t from = 0;
  const auto decode = [&](std::size_t upto) {
    // With escapes QJsonDocument reads character by character: a U+FEFF is kept wherever it
    // stands (without ConvertInitialBom the decoder would drop one at the start of each piece).
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    out += decoder(QByteArrayView(scratch_.data() + from, static_cast<qsizetype>(upto - from)));
    from = upto;
    return !decoder.hasError();
  };
  for (const auto& [at, unit] : loneSurrogates_) {
    if (!decode(at)) return fail();
    out += QChar(unit);
  }
  if (!decode(scratch_.size())) return fail();
  return true;
}

// What follows the word is not looked at; in "[truex]" the x fails when nextElement() wants a
// comma or bracket.
bool JsonReader::literal(std::string_view word) {
  if (end_ - pos_ < static_cast<std::ptrdiff_t>(word.size()) ||
      std::string_view(pos_, word.size()) != word) {
    return fail();
  }
  pos_ += word.size();
  return true;
}

bool JsonReader::scanNumber(double& value, bool& integral_literal, qint64& integer) {
  // QJsonDocument's grammar: a minus, then "0" or a run of digits (an empty one too: ".5" is a
  // number to Qt), a point with any digits, an exponent with its sign and digits; what that
  // spans must then read as a number.
  const char* start = pos_;
  // Scans with its own pointer and moves pos_ only on success, so a false result leaves the cursor
  // at the number's start. The integer output means something only when integral_literal is true.
  const char* p = pos_;
  const auto digits = [&p, this] {
    const char* from = p;
    while (p < end_ && *p >= '0' && *p <= '9') ++p;
    return p - from;
  };
  if (p < end_ && *p == '-') ++p;
  std::ptrdiff_t whole = 0;
  // A leading zero stands alone: of "012" only the 0 is taken, and the rest is left for the caller
  // to stumble on.
  if (p < end_ && *p == '0') {
    ++p;
    whole = 1;
  } else {
    whole = digits();
  }
  std::ptrdiff_t fraction = -1;  // no point
  if (p < end_ && *p == '.') {
    ++p;
    fraction = digits();
  }
  std::ptrdiff_t exponent = -1;  // no exponent
  if (p < end_ && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p < end_ && (*p == '+' || *p == '-')) ++p;
    exponent = digits();
  }
  // At least one digit must stand before or after the point, and an exponent must have digits (0
  // means an "e" without any, -1 no exponent): "-", "." and "1e" are refused.
  if (whole + std::max<std::ptrdiff_t>(fraction, 0) == 0 || exponent == 0) return false;
  integral_literal = fraction < 0 && exponent < 0;
  if (integral_literal) {
    // A whole number too large for 64 bits falls through and is read as a double.
    const auto r = std::from_chars(start, p, integer);
    if (r.ec != std::errc() || r.ptr != p) integral_literal = false;
  }
  if (!integral_literal) {
    std::from_chars_result r{};
    if (whole == 0 || fraction == 0) {
      // from_chars wants digits on both sides of a point: ".5" is read as "0.5", "1." as "1".
      std::string text(start, p);
      const std::size_t dot = text.find('.');
      // The check above ensures a point is there in both cases: "1.e5" turns into "1e5", and "-.5"
      // into "-0.5" with the zero put behind the sign.
      if (fraction == 0) text.erase(dot, 1);
      if (whole == 0) text.insert(dot, 1, '0');
      r = std::from_chars(text.data(), text.data() + text.size(), value);
      // The pointer into the temporary text is mapped back to p or start, so that the check below
      // serves both branches.
      r.ptr = r.ptr == text.data() + text.size() ? p : start;
    } else {
      r = std::from_chars(start, p, value);
    }
    if (r.ec == std::errc::result_out_of_range) {
      // Too large or too small to hold: Qt refuses both, and so does every caller of an
      // infinite value.
      value = *start == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    } else if (r.ec != std::errc() || r.ptr != p) {
      return false;
    }
  } else {
    value = static_cast<double>(integer);
  }
  pos_ = p;
  return true;
}

// Yields a qint64 or a double. Being the default case of value(), it also meets characters that
// can start no value and fails on them.
QVariant JsonReader::numberVariant() {
  double value = 0;
  bool integral = false;
  qint64 integer = 0;
  if (!scanNumber(value, integral, integer)) {
    fail();
    return {};
  }
  if (integral) return QVariant(integer);
  if (!std::isfinite(value)) {
    fail();
    return {};
  }
  // As QJsonDocument reads it: an integral value that fits is an integer ("1.0" reads as 1,
  // -9223372036854775809 as the smallest 64-bit integer it rounds to).
  if (value == std::trunc(value) && value >= -9223372036854775808.0 && value < 9223372036854775808.0) {
    // The upper bound is exclusive because 2^63 is one more than a qint64 holds, and casting it
    // would be undefined.
    return QVariant(static_cast<qint64>(value));
  }
  return QVariant(value);
}

// A try, not a demand: on false nothing is marked as failed and the cursor is at the token, so the
// caller can read it another way. out is meaningful only on true.
bool JsonReader::numberValue(double& out) {
  if (failed_) return false;
  skipSpace();
  const char* start = pos_;
  bool integral = false;
  qint64 integer = 0;
  if (pos_ >= end_ || !scanNumber(out, integral, integer)) {
    pos_ = start;
    return false;
  }
  return std::isfinite(out) || (pos_ = start, false);
}

bool JsonReader::boolValue(bool& out) {
  if (failed_) return false;
  skipSpace();
  if (end_ - pos_ >= 4 && std::string_view(pos_, 4) == "true") {
    pos_ += 4;
    out = true;
    return true;
  }
  if (end_ - pos_ >= 5 && std::string_view(pos_, 5) == "false") {
    pos_ += 5;
    out = false;
    return true;
  }
  return false;
}

// Returns a view into the input without copying, valid only as long as those bytes live. A string
// with an escape or a non-ASCII byte gives false with the cursor still at its quote, ready for
// value().
bool JsonReader::plainString(std::string_view& out) {
  if (failed_) return false;
  skipSpace();
  if (pos_ >= end_ || *pos_ != '"') return false;
  const char* p = pos_ + 1;
  const char* start = p;
  while (p < end_ && *p != '"') {
    const auto c = static_cast<unsigned char>(*p);
    if (c == '\\' || c >= 0x80) return false;
    ++p;
  }
  if (p >= end_) return false;
  out = std::string_view(start, static_cast<std::size_t>(p - start));
  pos_ = p + 1;
  return true;
}

// depth counts the containers already open. Starting from 0, 1024 nested ones are read and the
// 1025th fails.
QVariant JsonReader::value(int depth) {
  if (failed_) return {};
  skipSpace();
  if (pos_ >= end_) {
    fail();
    return {};
  }
  switch (*pos_) {
    case '{': {
      if (depth >= kMaxDepth) {
        fail();
        return {};
      }
      ++pos_;
      QVariantMap map;
      QString name;
      bool first = true;
      while (nextMember(name, first)) {
        QVariant member = value(depth + 1);
        if (failed_) return {};
        // A repeated name replaces the earlier value: {"a":1,"a":2} gives 2.
        map.insert(name, std::move(member));
      }
      if (failed_) return {};
      return map;
    }
    case '[': {
      if (depth >= kMaxDepth) {
        fail();
        return {};
      }
      ++pos_;
      QVariantList list;
      bool first = true;
      while (nextElement(first)) {
        list.append(value(depth + 1));
        if (failed_) return {};
      }
      if (failed_) return {};
      return list;
    }
    case '"': {
      QString text;
      if (!stringText(text)) return {};
      return text;
    }
    case 't':
      return literal("true") ? QVariant(true) : QVariant();
    case 'f':
      return literal("false") ? QVariant(false) : QVariant();
    case 'n':
      // A null is a valid variant holding nullptr, distinct from the invalid one returned on
      // failure; JsonWriter::value() writes it as null again.
      return literal("null") ? QVariant::fromValue(nullptr) : QVariant();
    default:
      return numberVariant();
  }
}

}  // namespace varnholt
