#pragma once
// Streaming JSON for project files. The writer produces byte for byte what
// QJsonDocument::toJson(Compact) makes of the same values (keys in ascending order, numbers in
// Qt's shortest form, integral values up to 2^53 as integers, non-finite numbers as null),
// without first building the whole document: a flop tree's file is hundreds of megabytes, and
// the document and its text would be held several times over. The reader parses the same
// grammar QJsonDocument::fromJson accepts into QVariants (QJsonValue::toVariant's types), and
// lets the caller take the large arrays element by element.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

class JsonWriter {
 public:
  // Writes through `device` in large blocks; fails once more than `limit` bytes would be written.
  JsonWriter(QIODevice& device, qint64 limit);

  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  // A member name inside an object: the comma before it and the colon after it.
  void key(std::string_view latin1);
  void string(const QString& text);
  void ascii(std::string_view text);  // a string of plain ASCII without characters to escape
  void integer(qint64 value);
  void number(double value);
  // A number of hundredths of a chip, in chips (cached text: trees repeat few amounts).
  void centi(std::int32_t hundredths);
  void boolean(bool value);
  void null();
  // Any value the project holds, as QJsonValue::fromVariant converts it.
  void value(const QVariant& value);

  // Writes what is buffered; false on a write error or past the limit.
  bool finish();
  bool overLimit() const { return overLimit_; }
  bool writeFailed() const { return writeFailed_; }
  qint64 bytesWritten() const { return written_ + static_cast<qint64>(buffer_.size()); }
  // A string value written before, as its JSON text: a value the tree repeats millions of
  // times is escaped once.
  static std::string quoted(const QString& text);
  void preformatted(std::string_view json);

 private:
  void separator();
  void put(char c) {
    buffer_.push_back(c);
    if (buffer_.size() >= kBlock) flush();
  }
  void put(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= kBlock) flush();
  }
  void flush();
  void stringBody(const QString& text);

  static constexpr std::size_t kBlock = std::size_t(1) << 20;
  QIODevice& device_;
  qint64 limit_;
  qint64 written_ = 0;
  std::string buffer_;
  std::vector<bool> first_;  // per open container: nothing written in it yet
  bool afterKey_ = false;
  bool overLimit_ = false;
  bool writeFailed_ = false;
  std::vector<std::pair<std::int32_t, QByteArray>> centiCache_;
};

// A reader over a whole text in memory (the project file mapped). Every method leaves the
// reader failed on malformed input; once failed, results are empty.
class JsonReader {
 public:
  // A UTF-8 byte-order mark before the document is skipped, as QJsonDocument skips it (a text
  // editor may add one when the file is saved again).
  JsonReader(const char* begin, const char* end);

  bool failed() const { return failed_; }
  // Whitespace, then whether the next character is `c` (not consumed).
  bool next(char c);
  bool consume(char c);
  // Inside an object after '{': the next member's name, or false at '}' (consumed); `first`
  // starts true and tracks the commas.
  bool nextMember(QString& name, bool& first);
  // Inside an array after '[': true when another element follows, false at ']' (consumed).
  bool nextElement(bool& first);
  // A value of any kind, as QJsonValue::toVariant gives it.
  QVariant value(int depth = 0);
  // A plain ASCII string without escapes (false, nothing consumed, when the next value is not).
  bool plainString(std::string_view& out);
  // A number (false, nothing consumed, when the next value is not one).
  bool numberValue(double& out);
  bool boolValue(bool& out);
  // Trailing whitespace only.
  bool atEnd();

  const char* position() const { return pos_; }
  void rewind(const char* position) {
    pos_ = position;
    failed_ = false;
  }

 private:
  void skipSpace();
  bool fail() {
    failed_ = true;
    return false;
  }
  bool stringText(QString& out);
  bool literal(std::string_view word);
  QVariant numberVariant();
  bool scanNumber(double& value, bool& integral_literal, qint64& integer);

  const char* pos_;
  const char* end_;
  bool failed_ = false;
  std::string scratch_;
  std::vector<std::pair<std::size_t, char16_t>> loneSurrogates_;  // position in scratch_, code unit
};

}  // namespace varnholt
