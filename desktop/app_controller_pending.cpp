// Queries and services whose real bodies are still being written; each answers empty so the
// interface degrades to "no data" instead of failing to link.
#include "desktop/app_controller.hpp"

// Gives AppController methods fixed bodies that ignore their arguments: actions do nothing, and
// queries return an empty container, false or 0.0. No body reads or changes a member, so the calls
// need no order and leave no state behind.
void AppController::reSolveWithNodeLocks() {}
void AppController::recordPlayVsSolutionHand(bool, double) {}
void AppController::recordPlayVsSolutionHandDetailed(bool, double, double, double) {}
QVariantList AppController::playVsSolutionEvHistory() const { return {}; }
QVariantMap AppController::playVsSolutionStats() const { return {}; }
void AppController::clearPlayVsSolutionStats() {}
void AppController::openLicensesFolder() const {}
void AppController::openThirdPartyNotices() const {}
QString AppController::readTextResource(const QString&) const { return {}; }
// False reports a failed save, but lastSaveError_ keeps whatever it held before.
bool AppController::saveProject(const QUrl&, const QVariantMap&) const { return false; }
// With no "ok" key, a bool lookup of it reads false, as after a refused load, though without an
// "error" text.
QVariantMap AppController::loadProject(const QUrl&) { return {}; }
QVariantMap AppController::saveTextFile(const QUrl&, const QString&) const { return {}; }
QVariantMap AppController::readTextFile(const QUrl&) const { return {}; }
void AppController::setNodeLock(int, const QString&, int, double) {}
void AppController::setNodeLockProbs(int, const QString&, const QVariantList&) {}
void AppController::clearNodeLocks(int) {}
QVariantList AppController::nodeLocks(int) const { return {}; }
QVariantMap AppController::nodeMeta(int) const { return {}; }
QVariantList AppController::nodeActions(int) const { return {}; }
QVariantList AppController::nodeActionStats(int) const { return {}; }
QVariantList AppController::nodePocketActionEvs(int, const QString&, const QString&, const QString&) const {
  return {};
}
QVariantMap AppController::showdownWinner(const QString&, const QString&, const QString&) const { return {}; }
// On an empty map seedNodeLocks returns Unavailable for a node without locks, so putPaintedLock
// refuses the edit.
QVariantMap AppController::nodeHandStrategy(int) const { return {}; }
// Empty means seedNodeLocks overwrites no row of the plain strategy.
QVariantMap AppController::nodeHandStrategyReach169(int, const QString&) const { return {}; }
QVariantList AppController::nodeHandCombos(int) const { return {}; }
QVariantList AppController::nodeSeatHandCombos(int, const QString&) const { return {}; }
QVariantList AppController::nodeHandBuckets(int) const { return {}; }
QVariantMap AppController::nodeHandDistributions169(int) { return {}; }
// Unlike an empty list, 0.0 can also be a real figure, so callers cannot read it as "no data".
double AppController::nodeEv(int, const QString&) const { return 0.0; }
