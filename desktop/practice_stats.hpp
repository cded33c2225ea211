#pragma once
// Practice (play versus solution) statistics in the user's settings: all-time and per-day
// counters and the newest 1000 graded hands for the EV chart.

#include <QDate>
#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>

#include "desktop/settings_store.hpp"

namespace varnholt {

inline constexpr int kPracticeHistoryLimit = 1000;

// Counts one hand in the total and in `today`. A positive finite loss always counts as a
// mistake; non-finite or negative losses count as 0. With both EVs finite, the hand also
// joins the history (stamped `now`). Whether the store holds the hand; when it does not,
// nothing of it is stored or left to be written later.
SettingsWrite recordPracticeHand(QDate today, const QDateTime& now, bool is_mistake, double ev_loss,
                        const double* actual_ev, const double* optimal_ev);
QVariantList practiceEvHistory();
QVariantMap practiceStats(QDate today);
// Whether the store no longer holds any practice statistics.
SettingsWrite clearPracticeStats();
// Whether the settings file, as read now, holds no practice statistics (false while it cannot be
// read, and while it is not there: a settings folder moved away may come back with them).
bool practiceStatsGone();
// The practice statistics the settings file holds now, condensed (storedGroupDigest).
QByteArray practiceStatsDigest();

}  // namespace varnholt
