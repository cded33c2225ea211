#include "desktop/practice_stats.hpp"

#include "desktop/settings_store.hpp"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <utility>
#include <algorithm>
#include <cmath>

namespace varnholt {
namespace {

const QString kGroup = QStringLiteral("playVsSolution");
const QString kTotalPrefix = QStringLiteral("playVsSolution/total/");
const QString kHistoryKey = QStringLiteral("playVsSolution/historyEv");

QString dayPrefix(QDate day) { return QStringLiteral("playVsSolution/%1/").arg(day.toString(Qt::ISODate)); }

void countInto(const QSettings& store, QVariantMap& record, const QString& prefix, bool mistake, double loss) {
  const int hands = store.value(prefix + QStringLiteral("hands"), 0).toInt();
  const int mistakes = store.value(prefix + QStringLiteral("mistakes"), 0).toInt();
  const double loss_sum = store.value(prefix + QStringLiteral("evLossSum"), 0.0).toDouble();
  record.insert(prefix + QStringLiteral("hands"), hands + 1);
  record.insert(prefix + QStringLiteral("mistakes"), mistakes + (mistake ? 1 : 0));
  record.insert(prefix + QStringLiteral("evLossSum"), loss_sum + loss);
}

struct Summary {
  int hands = 0;
  int mistakes = 0;
  double accuracy_pct = 0.0;
  double avg_loss = 0.0;
};

Summary summarise(const QString& prefix) {
  const QSettings store;
  Summary s;
  s.hands = store.value(prefix + QStringLiteral("hands"), 0).toInt();
  s.mistakes = store.value(prefix + QStringLiteral("mistakes"), 0).toInt();
  const double loss_sum = store.value(prefix + QStringLiteral("evLossSum"), 0.0).toDouble();
  if (s.hands >= 1) {
    s.accuracy_pct = double(std::max(s.hands - s.mistakes, 0)) / s.hands * 100.0;
    s.avg_loss = loss_sum / s.hands;
  }
  return s;
}

// The stored history, oldest first; elements that are not objects are left out.
QVariantList readHistory(const QSettings& store) {
  const QString text = store.value(kHistoryKey).toString().trimmed();
  QVariantList out;
  if (text.isEmpty()) return out;
  const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
  if (!doc.isArray()) return out;
  for (const QJsonValue& value : doc.array()) {
    if (value.isObject()) out.append(value.toObject().toVariantMap());
  }
  return out;
}

// The history as this process last wrote it: the stored text and each entry's compact JSON. A
// record that finds the store as it left it appends its entry to these instead of reading the
// whole history back into maps, which made every hand cost more than the one before, up to the
// limit. Any other text (another process, a cleared or hand-edited store) is read afresh.
struct WrittenHistory {
  QString file;
  QString text;
  QList<QByteArray> entries;
};

WrittenHistory& writtenHistory() {
  static WrittenHistory history;
  return history;
}

QList<QByteArray> historyEntries(const QString& stored) {
  QList<QByteArray> entries;
  const QJsonDocument doc = QJsonDocument::fromJson(stored.trimmed().toUtf8());
  if (!doc.isArray()) return entries;
  for (const QJsonValue& value : doc.array()) {
    if (value.isObject()) entries.append(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
  }
  return entries;
}

}  // namespace

SettingsWrite recordPracticeHand(QDate today, const QDateTime& now, bool is_mistake, double ev_loss,
                                 const double* actual_ev, const double* optimal_ev) {
  const double loss = std::isfinite(ev_loss) && ev_loss > 0 ? ev_loss : 0.0;
  const bool mistake = loss > 0 ? true : is_mistake;
  const bool with_entry =
      actual_ev != nullptr && optimal_ev != nullptr && std::isfinite(*actual_ev) && std::isfinite(*optimal_ev);
  // The history kept for the next record changes only once the store holds it.
  WrittenHistory history;
  const QString file = QSettings().fileName();
  // Counted on from the file as it is under the write lock: another window may have recorded or
  // cleared since this one last read it.
  const SettingsWrite written = updateSettings([&](const QSettings& store) {
    QVariantMap record;
    countInto(store, record, kTotalPrefix, mistake, loss);
    countInto(store, record, dayPrefix(today), mistake, loss);
    if (!with_entry) return record;
    history = writtenHistory();
    const QString stored = store.value(kHistoryKey).toString();
    if (history.file != file || history.text != stored) {
      history.file = file;
      history.entries = historyEntries(stored);
    }
    const QJsonObject entry{{QStringLiteral("ts"), now.toString(Qt::ISODate)},
                            {QStringLiteral("actualEv"), *actual_ev},
                            {QStringLiteral("optimalEv"), *optimal_ev},
                            {QStringLiteral("evLoss"), loss},
                            {QStringLiteral("isMistake"), mistake}};
    history.entries.append(QJsonDocument(entry).toJson(QJsonDocument::Compact));
    if (history.entries.size() > kPracticeHistoryLimit) {
      history.entries.erase(history.entries.begin(), history.entries.end() - kPracticeHistoryLimit);
    }
    // A compact JSON array is its elements' compact texts joined by commas.
    history.text = QString::fromUtf8('[' + history.entries.join(',') + ']');
    record.insert(kHistoryKey, history.text);
    return record;
  });
  if (with_entry && written == SettingsWrite::Written) writtenHistory() = std::move(history);
  return written;
}

QVariantList practiceEvHistory() { return readHistory(QSettings()); }

QVariantMap practiceStats(QDate today) {
  const Summary total = summarise(kTotalPrefix);
  const Summary day = summarise(dayPrefix(today));
  return QVariantMap{{QStringLiteral("totalHands"), total.hands},
                     {QStringLiteral("totalMistakes"), total.mistakes},
                     {QStringLiteral("totalAccuracyPct"), total.accuracy_pct},
                     {QStringLiteral("totalAvgEvLoss"), total.avg_loss},
                     {QStringLiteral("todayHands"), day.hands},
                     {QStringLiteral("todayMistakes"), day.mistakes},
                     {QStringLiteral("todayAccuracyPct"), day.accuracy_pct},
                     {QStringLiteral("todayAvgEvLoss"), day.avg_loss}};
}

SettingsWrite clearPracticeStats() { return writeSettings({{kGroup, QVariant()}}); }

QByteArray practiceStatsDigest() { return storedGroupDigest(kGroup); }

bool practiceStatsGone() {
  const QSettings store;
  return QFileInfo::exists(store.fileName()) && store.status() == QSettings::NoError &&
         !store.childGroups().contains(kGroup);
}

}  // namespace varnholt
