#pragma once
// Per-day record of finished solves in the user's settings ("solveActivity/<yyyy-MM-dd>/...").
// Every function opens its own default settings object and takes "today" as an argument, so
// tests can pin the calendar.

#include <QDate>
#include <QString>
#include <QVariantList>
#include <cstdint>

#include "desktop/settings_store.hpp"

namespace varnholt {

// Adds one solve to today's sums: iterations (a count negative as int32 counts 0), the final
// exploitability (engine hundredths → chips) and the run time (negative counts 0). Whether the
// store holds the solve; when it does not, nothing of it is stored or left to be written later.
SettingsWrite recordSolveActivity(QDate today, std::uint32_t iterations, double exploitability_hundredths,
                                  std::int64_t runtime_ms);

// N days of whole Monday-to-Sunday weeks ending on the Sunday of today's week, oldest first.
QVariantList solveActivityGrid(QDate today, int days);
int solvesOn(QDate day);

// The stored first-solve date, else the earliest day group with a solve (then written back);
// empty when there is none.
QString findFirstSolveDateIso();
// One entry per day from the first solve to today inclusive, days without solves included.
QVariantList solveHistoryDaily(QDate today, const QString& first_solve_iso);

// The solve records the settings file holds now, condensed (storedGroupDigest).
QByteArray solveActivityDigest();

}  // namespace varnholt
