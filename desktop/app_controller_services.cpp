// Small services for the interface: text files, resources and licences, practice statistics
// and the showdown winner.
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>

#include "desktop/app_controller.hpp"
#include "desktop/interface_files.hpp"
#include "desktop/practice_stats.hpp"
#include "desktop/showdown.hpp"
#include "desktop/solve_activity.hpp"
#include "desktop/sizing_check.hpp"

// Path checks, encoding and line ends are handled in the varnholt function; the outcome comes back
// as a map with "ok" and "error", not as an exception or a signal.
QVariantMap AppController::saveTextFile(const QUrl& fileUrl, const QString& text) const {
  return varnholt::saveTextFile(fileUrl, text);
}

QVariantMap AppController::readTextFile(const QUrl& fileUrl) const { return varnholt::readTextFile(fileUrl); }

QVariantMap AppController::checkSizingText(const QString& text, bool raises) const {
  return varnholt::sizingTextReason(text, raises);
}

QString AppController::readTextResource(const QString& path) const { return varnholt::readTextResource(path); }

void AppController::openLicensesFolder() const {
  // licensesFolder falls back to its last candidate when none of them exists, so the URL may name
  // a folder that is not there.
  QDesktopServices::openUrl(QUrl::fromLocalFile(varnholt::licensesFolder(appDir())));
}

void AppController::openThirdPartyNotices() const {
  QDesktopServices::openUrl(
      QUrl::fromLocalFile(QDir(varnholt::licensesFolder(appDir())).filePath(QStringLiteral("THIRD_PARTY_NOTICES.txt"))));
}

// Keeps the latest outcomes of storing practice and solve records, and signals only when one of
// the three values differs. A caller that touched practice alone passes solveRecord_ back in,
// which leaves the solve part as it was.
void AppController::setRecordsStored(varnholt::SettingsWrite practice, bool practiceCleared,
                                     varnholt::SettingsWrite solve) {
  if (practice == practiceRecord_ && practiceCleared == practiceCleared_ && solve == solveRecord_) return;
  practiceRecord_ = practice;
  practiceCleared_ = practiceCleared;
  solveRecord_ = solve;
  emit recordsStoredChanged();
}

void AppController::recordPlayVsSolutionHand(bool isMistake, double evLoss) {
  // This form has no EVs to give, so both pointers are null. The false goes with an outcome that
  // belongs to a hand, not to a clear.
  setRecordsStored(
      varnholt::recordPracticeHand(today(), QDateTime::currentDateTime(), isMistake, evLoss, nullptr, nullptr),
      false, solveRecord_);
  // With the digest forgotten, the next takeSettingsFileChange compares against an empty array and
  // announces the practice statistics again, unless the new digest is empty too.
  practiceTold_.clear();
  emit playVsSolutionStatsChanged();
}

void AppController::recordPlayVsSolutionHandDetailed(bool isMistake, double evLoss, double actualEv,
                                                     double optimalEv) {
  // The addresses are those of this call's own parameters, so they are good only until it returns.
  setRecordsStored(varnholt::recordPracticeHand(today(), QDateTime::currentDateTime(), isMistake, evLoss,
                                                &actualEv, &optimalEv),
                   false, solveRecord_);
  practiceTold_.clear();
  emit playVsSolutionStatsChanged();
}

void AppController::takeSettingsFileChange() {
  // A clear this window could not make that another window has made since leaves nothing to try
  // again.
  if (practiceNotCleared() && varnholt::practiceStatsGone())
    setRecordsStored(varnholt::SettingsWrite::Written, false, solveRecord_);
  // Only what changed is read again: rebuilding the solve activity for another window's hand cost
  // Home far more than reading the hand.
  const QByteArray solves = varnholt::solveActivityDigest();
  if (solves != solvesTold_) {
    // Stored before the signal, so a slot that leads back here finds the digest already told and
    // does not announce it twice.
    solvesTold_ = solves;
    emit solveStatsChanged();
  }
  const QByteArray practice = varnholt::practiceStatsDigest();
  if (practice != practiceTold_) {
    practiceTold_ = practice;
    emit playVsSolutionStatsChanged();
  }
}

// The practice statistics are computed for today(), so a new date changes them with no write to
// the settings. statsDay_ holds the day last announced: a second call on that day does nothing,
// and a clock set back counts as a change too.
void AppController::followToday() {
  const QDate day = today();
  if (day == statsDay_) return;
  statsDay_ = day;
  emit solveStatsChanged();
  emit playVsSolutionStatsChanged();
}

QVariantList AppController::playVsSolutionEvHistory() const { return varnholt::practiceEvHistory(); }

QVariantMap AppController::playVsSolutionStats() const { return varnholt::practiceStats(today()); }

void AppController::clearPlayVsSolutionStats() {
  // The true marks this outcome as that of a clear; recording a hand later sets it back to false.
  setRecordsStored(varnholt::clearPracticeStats(), true, solveRecord_);
  practiceTold_.clear();
  emit playVsSolutionStatsChanged();
}

QVariantMap AppController::showdownWinner(const QString& boardText, const QString& oopText,
                                          const QString& ipText) const {
  // A configuration without a "variant" key is judged as holdem.
  return varnholt::showdownWinner(boardText, oopText, ipText,
                                  lastUiCfg_.value(QStringLiteral("variant"), QStringLiteral("holdem")).toString());
}
