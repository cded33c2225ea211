#pragma once
// The one application object the interface talks to (context property `appController`).
// It lives on the GUI thread; the solve thread and background workers reach it only through
// its gate (queued calls that the destructor cuts off).

#include <QDate>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "desktop/result_tree.hpp"
#include "desktop/settings_store.hpp"
#include "desktop/solve_request_map.hpp"
#include "session/solve_progress.hpp"
#include "session/solve_session.hpp"

namespace varnholt {

class ControllerGate;
class EstimateWorker;
class Disposer;
class SettingsFileWatcher;

}  // namespace varnholt

class AppController : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString appDir READ appDir CONSTANT)
  Q_PROPERTY(bool useTbb READ useTbb CONSTANT)
  Q_PROPERTY(int systemThreadCount READ systemThreadCount CONSTANT)
  Q_PROPERTY(QString systemMemoryText READ systemMemoryText CONSTANT)
  Q_PROPERTY(QString systemAvailableMemoryText READ systemAvailableMemoryText NOTIFY systemMemoryChanged)
  Q_PROPERTY(qulonglong systemMemoryBytes READ systemMemoryBytes CONSTANT)
  Q_PROPERTY(qulonglong systemAvailableMemoryBytes READ systemAvailableMemoryBytes NOTIFY systemMemoryChanged)
  Q_PROPERTY(QString effectiveAvailableMemoryText READ effectiveAvailableMemoryText NOTIFY systemMemoryChanged)
  Q_PROPERTY(qulonglong effectiveAvailableMemoryBytes READ effectiveAvailableMemoryBytes NOTIFY systemMemoryChanged)
  Q_PROPERTY(QString solveRequiredMemoryText READ solveRequiredMemoryText NOTIFY solveRequiredMemoryChanged)
  Q_PROPERTY(qulonglong solveRequiredMemoryBytes READ solveRequiredMemoryBytes NOTIFY solveRequiredMemoryChanged)
  // Why the last estimate could not be made, as {text, args} for the interface to translate when
  // it shows it (engine_reason.hpp); empty when it was made (or is still being made).
  Q_PROPERTY(QVariantMap solveRequiredMemoryProblem READ solveRequiredMemoryProblem NOTIFY solveRequiredMemoryChanged)
  Q_PROPERTY(bool running READ running NOTIFY runningChanged)
  Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
  Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
  Q_PROPERTY(QString resultsSummary READ resultsSummary NOTIFY resultsChanged)
  Q_PROPERTY(double resultStartingPot READ resultStartingPot NOTIFY resultsChanged)
  Q_PROPERTY(int resultIterations READ resultIterations NOTIFY resultsChanged)
  Q_PROPERTY(double resultExploitability READ resultExploitability NOTIFY resultsChanged)
  Q_PROPERTY(double resultEvOop READ resultEvOop NOTIFY resultsChanged)
  Q_PROPERTY(double resultEvIp READ resultEvIp NOTIFY resultsChanged)
  Q_PROPERTY(QVariantList rootActions READ rootActions NOTIFY resultsChanged)
  // The solve configuration map the stored results were solved with; empty without results.
  Q_PROPERTY(QVariantMap solvedConfig READ solvedConfig NOTIFY resultsChanged)
  // The file name of the project the results were opened from; empty for results of a solve.
  Q_PROPERTY(QString openedProjectName READ openedProjectName NOTIFY resultsChanged)
  // How many decision nodes an opened project holds data for (0 for results of a solve).
  Q_PROPERTY(int storedNodeCount READ storedNodeCount NOTIFY resultsChanged)
  Q_PROPERTY(qulonglong resultsReclaimableMemoryBytes READ resultsReclaimableMemoryBytes NOTIFY resultsChanged)
  Q_PROPERTY(bool developerMode READ developerMode CONSTANT)
  // Whether the last change of the practice statistics (a hand; a clear, for the ...Cleared ones)
  // or the last finished solve's record could not be stored, because the settings folder or file
  // cannot be written, (the ...Busy ones) because another window kept the settings file busy past
  // the wait, or (the ...Unreadable ones) because the settings file the record counts on from
  // cannot be read; the next change stored clears it, and a clear not made goes once the file holds
  // no practice statistics (another window cleared them). What the statistics show is read from
  // the store either way.
  Q_PROPERTY(bool practiceNotRecorded READ practiceNotRecorded NOTIFY recordsStoredChanged)
  Q_PROPERTY(bool practiceNotRecordedBusy READ practiceNotRecordedBusy NOTIFY recordsStoredChanged)
  Q_PROPERTY(bool practiceNotRecordedUnreadable READ practiceNotRecordedUnreadable NOTIFY recordsStoredChanged)
  Q_PROPERTY(bool practiceNotCleared READ practiceNotCleared NOTIFY recordsStoredChanged)
  Q_PROPERTY(bool practiceNotClearedBusy READ practiceNotClearedBusy NOTIFY recordsStoredChanged)
  Q_PROPERTY(bool solveNotRecorded READ solveNotRecorded NOTIFY recordsStoredChanged)
  Q_PROPERTY(bool solveNotRecordedBusy READ solveNotRecordedBusy NOTIFY recordsStoredChanged)
  Q_PROPERTY(bool solveNotRecordedUnreadable READ solveNotRecordedUnreadable NOTIFY recordsStoredChanged)
  // Moves with every edit of the node-lock table through setNodeLock, setNodeLockProbs and
  // clearNodeLocks that changes what a save writes, and whenever a load, a start or a clear
  // replaces the table.
  Q_PROPERTY(int nodeLocksRevision READ nodeLocksRevision NOTIFY nodeLocksRevisionChanged)
  // What a save would write of the lock table, condensed: equal digests, equal locks in the file.
  // Empty while no node is locked.
  Q_PROPERTY(QString nodeLocksDigest READ nodeLocksDigest NOTIFY nodeLocksRevisionChanged)

 public:
  explicit AppController(QObject* parent = nullptr);
  ~AppController() override;

  QString appDir() const;
  bool useTbb() const { return false; }
  int systemThreadCount() const { return systemThreadCount_; }
  QString systemMemoryText() const { return systemMemoryText_; }
  QString systemAvailableMemoryText() const { return systemAvailableMemoryText_; }
  qulonglong systemMemoryBytes() const { return systemMemoryBytes_; }
  qulonglong systemAvailableMemoryBytes() const { return systemAvailableMemoryBytes_; }
  QString effectiveAvailableMemoryText() const;
  qulonglong effectiveAvailableMemoryBytes() const;
  QString solveRequiredMemoryText() const { return solveRequiredMemoryText_; }
  qulonglong solveRequiredMemoryBytes() const { return solveRequiredMemoryBytes_; }
  QVariantMap solveRequiredMemoryProblem() const { return solveRequiredMemoryProblem_; }
  QString openedProjectName() const { return openedProjectName_; }
  int storedNodeCount() const;
  bool running() const { return running_; }
  double progress() const { return progress_; }
  QString statusText() const { return statusText_; }
  QString resultsSummary() const { return resultsSummary_; }
  double resultStartingPot() const { return resultStartingPot_; }
  int resultIterations() const { return resultIterations_; }
  double resultExploitability() const { return resultExploitability_; }
  double resultEvOop() const { return resultEvOop_; }
  double resultEvIp() const { return resultEvIp_; }
  QVariantList rootActions() const { return rootActions_; }
  QVariantMap solvedConfig() const { return solvedConfig_; }
  qulonglong resultsReclaimableMemoryBytes() const { return resultsReclaimableMemoryBytes_; }
  bool developerMode() const { return developerMode_; }
  int nodeLocksRevision() const { return nodeLocksRevision_; }
  QString nodeLocksDigest() const;

  Q_INVOKABLE void startSolve();
  Q_INVOKABLE void startSolveWithConfig(const QVariantMap& cfg);
  Q_INVOKABLE void reSolveWithNodeLocks();
  Q_INVOKABLE void cancelSolve();
  Q_INVOKABLE void clearResults();
  Q_INVOKABLE void requestSolveMemoryEstimate(const QVariantMap& cfg);
  // The set-up the figure was estimated for is gone: no figure until the next request's answer,
  // and none from a request made before.
  Q_INVOKABLE void clearSolveMemoryEstimate();
  Q_INVOKABLE QVariantList solveActivityGridLastYear() const;
  Q_INVOKABLE QVariantList solveActivityGridLastSixMonths() const;
  Q_INVOKABLE int solvesToday() const;
  Q_INVOKABLE QString firstSolveDateIso() const;
  Q_INVOKABLE QVariantList solveHistoryDaily() const;
  Q_INVOKABLE void recordPlayVsSolutionHand(bool isMistake, double evLoss);
  Q_INVOKABLE void recordPlayVsSolutionHandDetailed(bool isMistake, double evLoss, double actualEv,
                                                    double optimalEv);
  Q_INVOKABLE QVariantList playVsSolutionEvHistory() const;
  bool practiceNotRecorded() const { return !practiceCleared_ && practiceRecord_ != varnholt::SettingsWrite::Written; }
  bool practiceNotRecordedBusy() const { return !practiceCleared_ && practiceRecord_ == varnholt::SettingsWrite::Busy; }
  bool practiceNotRecordedUnreadable() const {
    return !practiceCleared_ && practiceRecord_ == varnholt::SettingsWrite::Unreadable;
  }
  bool practiceNotCleared() const { return practiceCleared_ && practiceRecord_ != varnholt::SettingsWrite::Written; }
  bool practiceNotClearedBusy() const { return practiceCleared_ && practiceRecord_ == varnholt::SettingsWrite::Busy; }
  bool solveNotRecorded() const { return solveRecord_ != varnholt::SettingsWrite::Written; }
  bool solveNotRecordedBusy() const { return solveRecord_ == varnholt::SettingsWrite::Busy; }
  bool solveNotRecordedUnreadable() const { return solveRecord_ == varnholt::SettingsWrite::Unreadable; }
  Q_INVOKABLE QVariantMap playVsSolutionStats() const;
  Q_INVOKABLE void clearPlayVsSolutionStats();
  // Tells the pages to read the statistics again when the day they are filed under has moved on
  // since the pages were last told (midnight, a wake from sleep, the clock set): today's figures
  // then belong to another day. Called when the application comes to the front, when Home is shown
  // and every minute; reads nothing when the day is the same.
  Q_INVOKABLE void followToday();
  Q_INVOKABLE void openLicensesFolder() const;
  Q_INVOKABLE void openThirdPartyNotices() const;
  Q_INVOKABLE QString readTextResource(const QString& path) const;
  Q_INVOKABLE bool saveProject(const QUrl& fileUrl, const QVariantMap& projectState) const;
  // Why the last saveProject failed, translated; empty after a success.
  Q_INVOKABLE QString lastProjectSaveError() const { return lastSaveError_; }
  Q_INVOKABLE QVariantMap loadProject(const QUrl& fileUrl);
  Q_INVOKABLE QVariantMap saveTextFile(const QUrl& fileUrl, const QString& text) const;
  Q_INVOKABLE QVariantMap readTextFile(const QUrl& fileUrl) const;
  // Empty when a solve reads the bet (or, with `raises`, raise) size text; else why not, as a
  // reason the interface translates when it shows it ({text, args}, engine_reason.hpp), so that
  // it follows a change of language.
  Q_INVOKABLE QVariantMap checkSizingText(const QString& text, bool raises) const;
  Q_INVOKABLE void setNodeLock(int nodeIndex, const QString& handLabel169, int actionIndex, double actionProb);
  Q_INVOKABLE void setNodeLockProbs(int nodeIndex, const QString& handLabel169, const QVariantList& actionProbs);
  Q_INVOKABLE void clearNodeLocks(int nodeIndex);
  Q_INVOKABLE QVariantList nodeLocks(int nodeIndex) const;
  // Whether a lock painted at the node is taken: a decision node that has locks already, or whose
  // strategy can be had to hold its other hands (an opened project has it for the nodes it stores).
  Q_INVOKABLE bool nodeLockable(int nodeIndex) const;
  Q_INVOKABLE int treeNodeCount() const { return tree_.nodeCount(); }
  Q_INVOKABLE QVariantMap nodeMeta(int nodeIndex) const;
  Q_INVOKABLE QVariantList nodeActions(int nodeIndex) const;
  Q_INVOKABLE QVariantList nodeActionStats(int nodeIndex) const;
  Q_INVOKABLE QVariantList nodePocketActionEvs(int nodeIndex, const QString& player, const QString& c1,
                                               const QString& c2) const;
  Q_INVOKABLE QVariantMap showdownWinner(const QString& boardText, const QString& oopText,
                                         const QString& ipText) const;
  Q_INVOKABLE QVariantMap nodeHandStrategy(int nodeIndex) const;
  // Whether the node's figures can be shown: a live solve answers every node, an opened project
  // only the nodes its file holds.
  Q_INVOKABLE bool nodeIsStored(int nodeIndex) const;
  Q_INVOKABLE QVariantMap nodeHandStrategyReach169(int nodeIndex, const QString& bucketName) const;
  Q_INVOKABLE QVariantList nodeHandCombos(int nodeIndex) const;
  Q_INVOKABLE QVariantList nodeSeatHandCombos(int nodeIndex, const QString& player) const;
  Q_INVOKABLE QVariantList nodeHandBuckets(int nodeIndex) const;
  Q_INVOKABLE QVariantMap nodeHandDistributions169(int nodeIndex);
  Q_INVOKABLE double nodeEv(int nodeIndex, const QString& player) const;

  // A status text that is shown as it is (the engine's progress lines, "Error: …").
  void setStatusText(const QString& text);
  // A status text in the interface's language: `source` is translated now, with `args` filled in,
  // and again at every change of language, so no text stays in the language it was set in.
  void setTranslatedStatus(const char* source, QStringList args = {});
  void setRunning(bool running);
  void setProgress(double progress);
  void setSolveRequiredMemory(qulonglong bytes, const QString& text, const QVariantMap& problem = {});
  void clearCachedNodeData();
  void refreshSystemMemory();

  // Record handling on the GUI thread; `serial` names the solve that produced the record.
  void applySolveProgress(std::uint64_t serial, double fraction, const QString& status,
                          const std::shared_ptr<const pellion_app::SolveSnapshot>& snapshot);
  void applyMemoryEstimate(std::uint64_t generation, qulonglong bytes, const QString& text,
                           const QVariantMap& problem = {});
  std::uint64_t memoryEstimateGeneration() const { return memoryEstimateGeneration_.load(); }

  const QVariantMap& lastUiCfg() const { return lastUiCfg_; }
  // The session's worker has not yet handed its last record to this thread (tests wait on it).
  bool sessionWorkerBusy() const { return sessionWorkerBusy_; }
  // The largest project file saved or opened (1 GiB); tests lower it.
  void setProjectFileLimitBytes(qint64 bytes) { projectFileLimitBytes_ = bytes; }
  const varnholt::NodeLockTable& nodeLockTable() const { return nodeLocks_; }
  pellion_app::SolveConfig buildEngineConfigFromUi(const QVariantMap& cfg, bool applyNodeLocks) const;

  // The calendar day the statistics are filed under; tests pin it.
  void setTodayProvider(std::function<QDate()> today) {
    today_ = std::move(today);
    statsDay_ = this->today();
  }
  QDate today() const { return today_ ? today_() : QDate::currentDate(); }

 signals:
  void runningChanged();
  void progressChanged();
  void statusTextChanged();
  void resultsChanged();
  void handDistributions169Ready(int nodeIndex);
  // Also when another window changed the settings file: its records and clears show here too.
  void solveStatsChanged();
  void playVsSolutionStatsChanged();
  void recordsStoredChanged();
  void systemMemoryChanged();
  void solveRequiredMemoryChanged();
  void nodeLocksRevisionChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A start that has passed its checks: what the engine is asked to solve and the memory the
  // estimate gave it.
  struct CheckedStart {
    pellion_app::SolveConfig config;
    std::uint64_t requiredBytes = 0;
    // A re-solve keeps the node-lock table; any other start drops it once it is taken.
    bool keepsNodeLocks = false;
  };

  void startSolveUnchecked(const QVariantMap& cfg);
  // Hands the start to the session and, once the session has taken it, lets the previous results go.
  void launchSolve(CheckedStart start);
  enum class Seeding { NotNeeded, Seeded, Unavailable };
  // Seeds the node when it has no locks yet; Unavailable when its strategy cannot be had.
  Seeding seedNodeLocks(int nodeIndex);
  // Stores one hand's lock; true when that changed the node's locks as a save writes them.
  bool storeNodeLock(int nodeIndex, const QString& handLabel169, varnholt::NodeLock lock);
  // A lock as given, checked against the node; none for a node, hand or action that is not there.
  std::optional<varnholt::NodeLock> oneActionLock(int nodeIndex, const QString& handLabel169, int actionIndex,
                                                  double actionProb) const;
  std::optional<varnholt::NodeLock> listedLock(int nodeIndex, const QString& handLabel169,
                                               const QVariantList& actionProbs) const;
  bool putPaintedLock(int nodeIndex, const QString& handLabel169, std::optional<varnholt::NodeLock> lock);
  // Also after a load, a start or a clear has replaced the table: its digest may have moved.
  void noteNodeLocksEdited();
  int nodeActionCount(int nodeIndex) const;
  void loadNodeLocksFromList(const QVariantList& records);
  void restoreNodeCaches(const QVariantMap& caches);
  // Restored caches brought to today's figures (stored_figures.hpp); `tournamentWithChips` for a
  // tournament's caches from a file whose EVs still hold half the node's pot in chips.
  void updateStoredFigures(bool tournamentWithChips);
  // The stored results are a tournament's: their EVs are in the payouts' unit.
  bool tournamentResults() const;
  void finishDistributionJob(int nodeIndex, std::uint64_t epoch, const QVariantMap& result);
  void publishSnapshot(const std::shared_ptr<const pellion_app::SolveSnapshot>& snapshot);
  void publishFailure(const pellion_app::SolveSnapshot& snapshot);
  void emptyResultMembers();
  // Drops the session's solved pair and the published tree; their memory is freed on the
  // disposer's thread, never on the GUI thread.
  void releaseSolvedState();
  void releaseTree();

  bool running_ = false;
  double progress_ = 0.0;
  QString statusText_;
  // The untranslated source of a translated status text (null for one shown as it is), and its
  // arguments.
  const char* statusSource_ = nullptr;
  QStringList statusArgs_;
  QString resultsSummary_;
  double resultStartingPot_ = 0.0;
  int resultIterations_ = 0;
  double resultExploitability_ = 0.0;
  double resultEvOop_ = 0.0;
  double resultEvIp_ = 0.0;
  QVariantList rootActions_;
  // The published (or loaded) tree, in the session's compact records.
  varnholt::ResultTree tree_;
  QVariantMap lastUiCfg_;
  // lastUiCfg_ as it was when the stored results were published or loaded: a later start that is
  // refused overwrites lastUiCfg_ but leaves these results in place.
  QVariantMap solvedConfig_;
  QString openedProjectName_;
  varnholt::NodeLockTable nodeLocks_;
  int nodeLocksRevision_ = 0;
  mutable QHash<int, QVariantMap> nodeHandStrategyCache_;
  mutable QHash<QString, QVariantMap> nodeHandStrategyReach169Cache_;
  mutable QHash<int, QVariantList> nodeActionStatsCache_;
  mutable QHash<qint64, double> nodeEvCache_;
  mutable QHash<int, QVariantList> nodeHandCombosCache_;
  mutable QHash<int, QVariantList> nodeHandBucketsCache_;
  mutable QHash<int, QVariantList> nodeSeatHandCombosOopCache_;
  mutable QHash<int, QVariantList> nodeSeatHandCombosIpCache_;
  QHash<int, QVariantMap> nodeHandDistributions169Cache_;
  QSet<int> nodeHandDistributions169Pending_;
  pellion_app::SolveSession session_;
  int systemThreadCount_ = 1;
  QString systemMemoryText_;
  QString systemAvailableMemoryText_;
  std::uint64_t systemMemoryBytes_ = 0;
  std::uint64_t systemAvailableMemoryBytes_ = 0;
  QTimer memoryRefreshTimer_;
  QString solveRequiredMemoryText_;
  std::uint64_t solveRequiredMemoryBytes_ = 0;
  QVariantMap solveRequiredMemoryProblem_;
  std::uint64_t resultsReclaimableMemoryBytes_ = 0;
  std::uint64_t startedSolveRequiredMemoryBytes_ = 0;
  std::atomic<std::uint64_t> memoryEstimateGeneration_{0};
  std::optional<std::chrono::steady_clock::time_point> solveStartTime_;
  mutable std::optional<QString> firstSolveDateCache_;
  // saveProject is const (it only reads the results); its failure text is the one thing it keeps.
  mutable QString lastSaveError_;
  bool developerMode_ = false;
  // What became of the last change of the practice statistics, and whether it was a clear: one
  // not stored loses a hand, one not cleared loses nothing.
  varnholt::SettingsWrite practiceRecord_ = varnholt::SettingsWrite::Written;
  bool practiceCleared_ = false;
  varnholt::SettingsWrite solveRecord_ = varnholt::SettingsWrite::Written;
  void setRecordsStored(varnholt::SettingsWrite practice, bool practiceCleared, varnholt::SettingsWrite solve);
  // Another window (or process) changed the settings file: the statistics it changed are read again.
  void takeSettingsFileChange();
  // The practice statistics and the solve records as the pages were last told of another window's
  // change (digests of the file's groups); empty once this window has changed them itself.
  QByteArray practiceTold_;
  QByteArray solvesTold_;
  // Owned as a child; hears of what other windows write to the settings file.
  varnholt::SettingsFileWatcher* settingsWatcher_ = nullptr;
  // The day the pages were last told to read today's figures on, and the check that follows it
  // while the window stays open (a child named "dayCheck").
  QDate statsDay_;
  QTimer* dayCheck_ = nullptr;
  qint64 projectFileLimitBytes_ = qint64(1) << 30;

  // Serial of the newest solve whose records may publish (bumped by each start, by a clear and
  // by a project load) and of the solve the session's worker actually runs.
  std::uint64_t currentSolveSerial_ = 0;
  std::uint64_t sessionSolveSerial_ = 0;
  // The session's worker has not yet handed its last record to this thread. A start asked for
  // meanwhile (the worker superseded by a clear or a load, and stopping) waits in pendingStart_
  // and runs when that record arrives: the session takes one solve at a time.
  bool sessionWorkerBusy_ = false;
  std::optional<CheckedStart> pendingStart_;
  // Bumped whenever the caches empty: a distribution job started for an older result is
  // dropped when it finishes.
  std::uint64_t cacheEpoch_ = 0;
  // Distribution jobs still running; the destructor waits for them (they read the session).
  QList<QFuture<QVariantMap>> distributionJobs_;
  std::function<QDate()> today_;
  // Declared last so they are destroyed first: the gate closes before any member goes.
  std::shared_ptr<varnholt::ControllerGate> gate_;
  std::unique_ptr<varnholt::EstimateWorker> estimateWorker_;
  // Shared with the session, which hands it the state of a solve that publishes nothing from
  // the solve thread: it lives until that thread is gone.
  std::shared_ptr<varnholt::Disposer> disposer_;
};
