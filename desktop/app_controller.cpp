#include "desktop/app_controller.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "session/queries.hpp"

#include "desktop/engine_reason.hpp"
#include "desktop/file_values.hpp"
#include "desktop/setting_names.hpp"
#include "desktop/settings_watcher.hpp"
#include "desktop/solve_settings.hpp"
#include "desktop/solve_activity.hpp"
#include "desktop/system_memory.hpp"

namespace varnholt {

// Every hand-over from another thread to the controller passes through the gate. Workers hold
// it by shared pointer; the controller's destructor closes it first thing, after which posts
// are dropped. A post made while the gate is open is queued to the controller, and Qt discards
// the queued calls of an object destroyed before they run, so no work reaches a dead controller.
class ControllerGate {
 public:
  explicit ControllerGate(AppController* controller) : controller_(controller) {}

  void close() {
    std::lock_guard lock(mutex_);
    controller_ = nullptr;
  }

  template <class Work>
  void post(Work&& work) {
    std::lock_guard lock(mutex_);
    if (controller_ == nullptr) return;
    AppController* target = controller_;
    QMetaObject::invokeMethod(
        target, [target, work = std::forward<Work>(work)]() mutable { work(target); }, Qt::QueuedConnection);
  }

 private:
  std::mutex mutex_;
  AppController* controller_;
};

// Memory estimates run single-flight: one worker thread and one "latest request" slot, so a
// burst of edits costs the estimate in flight plus the newest, never a thread per keystroke.
class EstimateWorker {
 public:
  explicit EstimateWorker(std::shared_ptr<ControllerGate> gate) : gate_(std::move(gate)) {}

  ~EstimateWorker() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      latest_.reset();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void request(std::uint64_t generation, QVariantMap cfg) {
    {
      std::lock_guard lock(mutex_);
      latest_.emplace(generation, std::move(cfg));
    }
    wake_.notify_one();
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }

 private:
  struct Answer {
    qulonglong bytes = 0;
    QString text = QStringLiteral("\u2014");
    // The engine's reason when no estimate could be made: every request gets an answer, so
    // the interface never waits on one that will not come. Translated where it is shown.
    QVariantMap problem;
  };

  static Answer estimate(const QVariantMap& cfg) {
    Answer answer;
    try {
      const pellion_app::SolveConfig config = buildEngineConfig(cfg, false, {});
      std::string error;
      const auto estimate = pellion_app::SolveSession::estimate_memory(config, &error);
      if (estimate && estimate->total_bytes != 0) {
        answer.bytes = estimate->total_bytes;
        answer.text = formatMemorySize(estimate->total_bytes);
        return answer;
      }
      if (estimate) {
        answer.problem = ownReason(QT_TRANSLATE_NOOP("AppController", "The spot has no tree to solve"));
        return answer;
      }
      answer.problem = engineReason(error.empty() ? std::string_view("Unknown error") : std::string_view(error));
    } catch (const std::exception& e) {
      const std::string_view what = e.what();
      answer.problem = engineReason(what.empty() ? std::string_view("Unknown error") : what);
    } catch (...) {
      answer.problem = engineReason("Unknown error");
    }
    return answer;
  }

  void run() {
    for (;;) {
      std::pair<std::uint64_t, QVariantMap> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || latest_.has_value(); });
        if (stopping_) return;
        job = std::move(*latest_);
        latest_.reset();
      }
      Answer answer = estimate(job.second);
      const std::uint64_t generation = job.first;
      gate_->post([generation, answer = std::move(answer)](AppController* c) {
        c->applyMemoryEstimate(generation, answer.bytes, answer.text, answer.problem);
      });
    }
  }

  std::shared_ptr<ControllerGate> gate_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<std::pair<std::uint64_t, QVariantMap>> latest_;
  bool stopping_ = false;
  std::thread thread_;
};

// Frees what the controller lets go of on its own thread: a finished flop solve is gigabytes in
// millions of blocks, and freeing them took the GUI thread seconds. After a batch, the memory is
// handed back to the system (glibc keeps freed heap otherwise, and the available-memory figure
// would not recover). The destructor frees what is still queued and joins.
class Disposer {
 public:
  ~Disposer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    queue_.clear();
  }

  void dispose(std::shared_ptr<const void> garbage) {
    if (!garbage) return;
    try {
      {
        // The GUI thread and a solve thread both hand things over: the thread starts once.
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(garbage));
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
      }
      wake_.notify_one();
    } catch (...) {
      // No thread: the last reference goes here, on the caller's thread, as it always did.
      std::lock_guard lock(mutex_);
      queue_.clear();
    }
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      while (!queue_.empty()) {
        std::shared_ptr<const void> item = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        item.reset();
        lock.lock();
      }
#if defined(__GLIBC__)
      lock.unlock();
      malloc_trim(0);
      lock.lock();
#endif
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<const void>> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace varnholt

using varnholt::formatMemorySize;

namespace {

const QString kNoValue = QStringLiteral("\u2014");

// How often a window that stays open compares the day: its today's figures turn within a minute.
constexpr int kDayCheckIntervalMs = 60000;

QString fromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A figure with `decimals` decimals; one that rounds to zero reads without a sign: a re-solve's
// exploitability can end a hair below zero, and "-0.0000" claims a sign the figure does not have.
QString fixedText(double value, int decimals) {
  const QString text = QString::number(value, 'f', decimals);
  return text.toDouble() == 0.0 ? QString::number(0.0, 'f', decimals) : text;
}

}  // namespace

AppController::AppController(QObject* parent) : QObject(parent) {
  systemMemoryText_ = kNoValue;
  systemAvailableMemoryText_ = kNoValue;
  solveRequiredMemoryText_ = kNoValue;
  gate_ = std::make_shared<varnholt::ControllerGate>(this);
  estimateWorker_ = std::make_unique<varnholt::EstimateWorker>(gate_);
  disposer_ = std::make_shared<varnholt::Disposer>();
  // A cancelled or failed solve's game and solver are freed on the disposer's thread and the
  // memory handed back at once, not kept by the allocator until the next solve.
  session_.set_disposer([disposer = disposer_](pellion_app::PublishedSolve state) {
    disposer->dispose(std::move(state.game));
    disposer->dispose(std::move(state.solver));
  });

  qInfo().noquote() << "[devtools] compiled_in=0 developerMode=false";

  int threads = QThread::idealThreadCount();
  if (threads < 1) threads = static_cast<int>(std::thread::hardware_concurrency());
  systemThreadCount_ = std::max(threads, 1);

  systemMemoryBytes_ = varnholt::total_memory_bytes();
  systemAvailableMemoryBytes_ = varnholt::query_available_memory_bytes();
  systemMemoryText_ = formatMemorySize(systemMemoryBytes_);
  systemAvailableMemoryText_ = formatMemorySize(systemAvailableMemoryBytes_);
  {
    // Construction emits nothing but the status text.
    const QSignalBlocker quiet(this);
    refreshSystemMemory();
  }
  memoryRefreshTimer_.setInterval(2000);
  memoryRefreshTimer_.setSingleShot(false);
  connect(&memoryRefreshTimer_, &QTimer::timeout, this, &AppController::refreshSystemMemory);
  memoryRefreshTimer_.start();

  setTranslatedStatus(QT_TR_NOOP("Ready"));
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->installEventFilter(this);

  settingsWatcher_ = new varnholt::SettingsFileWatcher(QString(), this);
  connect(settingsWatcher_, &varnholt::SettingsFileWatcher::changed, this, &AppController::takeSettingsFileChange);
  // Coming to the front costs a few stats: the watch may not hear of every change (a network home
  // folder written from another machine), and the day may have turned while the window was behind.
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
      if (state != Qt::ApplicationActive) return;
      settingsWatcher_->check();
      followToday();
    });
  }
  // A window left open overnight: no timer fires at midnight after a sleep or a clock set on, so
  // the day is compared every minute (no file is read for it).
  statsDay_ = today();
  dayCheck_ = new QTimer(this);
  dayCheck_->setObjectName(QStringLiteral("dayCheck"));
  dayCheck_->setInterval(kDayCheckIntervalMs);
  connect(dayCheck_, &QTimer::timeout, this, &AppController::followToday);
  dayCheck_->start();
}

AppController::~AppController() {
  // Cut every worker off first; the session's destructor then cancels and waits for its thread,
  // whose remaining records are dropped at the closed gate.
  gate_->close();
  session_.cancel();
  estimateWorker_.reset();
  for (QFuture<QVariantMap>& job : distributionJobs_) job.waitForFinished();
  memoryRefreshTimer_.stop();
}

QString AppController::appDir() const { return QCoreApplication::applicationDirPath(); }

void AppController::setStatusText(const QString& text) {
  statusSource_ = nullptr;
  statusArgs_.clear();
  if (text == statusText_) return;
  statusText_ = text;
  emit statusTextChanged();
}

void AppController::setTranslatedStatus(const char* source, QStringList args) {
  QString text = tr(source);
  for (const QString& arg : args) text = text.arg(arg);
  setStatusText(text);
  statusSource_ = source;
  statusArgs_ = std::move(args);
}

// The application is told of every translator installed or removed (a change of language).
bool AppController::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance() && statusSource_)
    setTranslatedStatus(statusSource_, statusArgs_);
  return QObject::eventFilter(watched, event);
}

void AppController::setRunning(bool running) {
  if (running == running_) return;
  running_ = running;
  emit runningChanged();
}

void AppController::setProgress(double progress) {
  if (progress == progress_) return;
  progress_ = progress;
  emit progressChanged();
}

void AppController::setSolveRequiredMemory(qulonglong bytes, const QString& text, const QVariantMap& problem) {
  if (bytes == solveRequiredMemoryBytes_ && text == solveRequiredMemoryText_ && problem == solveRequiredMemoryProblem_)
    return;
  solveRequiredMemoryBytes_ = bytes;
  solveRequiredMemoryText_ = text;
  solveRequiredMemoryProblem_ = problem;
  emit solveRequiredMemoryChanged();
}

void AppController::clearCachedNodeData() {
  ++cacheEpoch_;
  nodeHandStrategyCache_.clear();
  nodeHandStrategyReach169Cache_.clear();
  nodeActionStatsCache_.clear();
  nodeEvCache_.clear();
  nodeHandCombosCache_.clear();
  nodeHandBucketsCache_.clear();
  nodeSeatHandCombosOopCache_.clear();
  nodeSeatHandCombosIpCache_.clear();
  nodeHandDistributions169Cache_.clear();
  nodeHandDistributions169Pending_.clear();
}

// ---- memory figures --------------------------------------------------------------------------

void AppController::refreshSystemMemory() {
  const std::uint64_t available = varnholt::query_available_memory_bytes();
  const QString text = formatMemorySize(available);
  if (text == systemAvailableMemoryText_ && available == systemAvailableMemoryBytes_) return;
  systemAvailableMemoryBytes_ = available;
  systemAvailableMemoryText_ = text;
  emit systemMemoryChanged();
}

qulonglong AppController::effectiveAvailableMemoryBytes() const {
  return varnholt::effectiveAvailableBytes(systemAvailableMemoryBytes_, resultsReclaimableMemoryBytes_,
                                           systemMemoryBytes_);
}

QString AppController::effectiveAvailableMemoryText() const {
  return formatMemorySize(effectiveAvailableMemoryBytes());
}

void AppController::requestSolveMemoryEstimate(const QVariantMap& cfg) {
  const std::uint64_t generation = ++memoryEstimateGeneration_;
  try {
    estimateWorker_->request(generation, cfg);
  } catch (const std::exception& e) {
    // No thread, no answer: the figure keeps its previous value.
    qWarning() << "memory estimate could not start:" << e.what();
  }
}

void AppController::clearSolveMemoryEstimate() {
  ++memoryEstimateGeneration_;
  setSolveRequiredMemory(0, QString(), QVariantMap());
}

void AppController::applyMemoryEstimate(std::uint64_t generation, qulonglong bytes, const QString& text,
                                        const QVariantMap& problem) {
  if (generation != memoryEstimateGeneration_.load()) return;
  setSolveRequiredMemory(bytes, text, problem);
}

// ---- solve request ---------------------------------------------------------------------------

pellion_app::SolveConfig AppController::buildEngineConfigFromUi(const QVariantMap& cfg, bool applyNodeLocks) const {
  return varnholt::buildEngineConfig(cfg, applyNodeLocks, nodeLocks_);
}

void AppController::startSolve() { startSolveWithConfig(QVariantMap()); }

void AppController::startSolveWithConfig(const QVariantMap& cfg) {
  try {
    startSolveUnchecked(cfg);
  } catch (const std::exception& e) {
    setRunning(false);
    setStatusText(QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
  } catch (...) {
    setRunning(false);
    setStatusText(QStringLiteral("Error: Unknown error"));
  }
}

void AppController::startSolveUnchecked(const QVariantMap& cfg) {
  if (running_) return;
  const QString rank_chars = varnholt::rankChars(cfg.value(QStringLiteral("variant"), QStringLiteral("holdem")).toString());
  setTranslatedStatus(QT_TR_NOOP("Starting..."));

  qInfo().noquote() << "UI startSolveWithConfig: board=" << cfg.value(QStringLiteral("board")).toString()
                    << " oop_range.len=" << cfg.value(QStringLiteral("oop_range")).toString().size()
                    << " ip_range.len=" << cfg.value(QStringLiteral("ip_range")).toString().size()
                    << " pot=" << cfg.value(QStringLiteral("starting_pot"), 100).toInt()
                    << " stack=" << cfg.value(QStringLiteral("effective_stack"), 100).toInt()
                    << " rake%=" << cfg.value(QStringLiteral("rake_percent"), 0).toDouble()
                    << " rake_cap=" << cfg.value(QStringLiteral("rake_cap"), 0).toDouble()
                    << " iters=" << cfg.value(QStringLiteral("max_iterations"), 2000).toInt()
                    << " target_expl=" << cfg.value(QStringLiteral("target_exploitability"), 0.1).toDouble()
                    << " oop_flop_bets=" << cfg.value(QStringLiteral("oop_flop_bet_sizes")).toString()
                    << " oop_flop_raises=" << cfg.value(QStringLiteral("oop_flop_raise_sizes")).toString()
                    << " ip_flop_bets=" << cfg.value(QStringLiteral("ip_flop_bet_sizes")).toString()
                    << " ip_flop_raises=" << cfg.value(QStringLiteral("ip_flop_raise_sizes")).toString()
                    << " oop_jam_thr_en="
                    << (cfg.value(QStringLiteral("oop_add_all_in_jam_threshold_enabled"), false).toBool() ? "true" : "false")
                    << " oop_jam_thr_pct=" << cfg.value(QStringLiteral("oop_add_all_in_jam_threshold_pct"), 0).toDouble()
                    << " ip_jam_thr_en="
                    << (cfg.value(QStringLiteral("ip_add_all_in_jam_threshold_enabled"), false).toBool() ? "true" : "false")
                    << " ip_jam_thr_pct=" << cfg.value(QStringLiteral("ip_add_all_in_jam_threshold_pct"), 0).toDouble();

  lastUiCfg_ = cfg;
  // The table is dropped only once the start is taken (launchSolve): a refused start keeps the
  // locks painted on the results it leaves on screen.
  const bool apply_locks = cfg.value(QStringLiteral("apply_node_locks"), false).toBool();

  pellion_app::SolveConfig config = buildEngineConfigFromUi(cfg, apply_locks);
  // Every card of either deck, so that a card the variant lacks is refused here rather than
  // dropped from the board, and a card twice before the engine would fail on it after the
  // results on screen were cleared.
  const std::string cards = varnholt::normalizeBoardText(cfg.value(QStringLiteral("board")).toString(),
                                                         varnholt::rankChars(QStringLiteral("holdem")))
                                .toStdString();
  if ((cards.size() != 6 && cards.size() != 8 && cards.size() != 10) ||
      !varnholt::boardFault(cards, config.variant).empty()) {
    setTranslatedStatus(QT_TR_NOOP("Not ready: enter a valid board first"));
    return;
  }
  // A range the engine would refuse, or filter to nothing on this board, fails only once the
  // solve has cleared the results on screen: both are refused here, naming the player. A text the
  // engine reads only by joining two parts that a blank separates is refused as its field refuses
  // it (an earlier version solved "KK:0.5 92" as KK at 0.592 and saved it so).
  const auto rangeRefused = [this](const std::string& range, const char* joined, const char* unread) {
    if (!varnholt::engineReadsRange(range)) {
      setTranslatedStatus(unread);
      return true;
    }
    const QString entry = varnholt::rangeBlankJoinedEntry(QString::fromStdString(range));
    if (entry.isEmpty()) return false;
    setTranslatedStatus(joined, {entry});
    return true;
  };
  if (rangeRefused(config.oop_range, QT_TR_NOOP("Not ready: OOP range: \u201c%1\u201d: separate hands with commas"),
                   QT_TR_NOOP("Not ready: the solver cannot read the OOP range")) ||
      rangeRefused(config.ip_range, QT_TR_NOOP("Not ready: IP range: \u201c%1\u201d: separate hands with commas"),
                   QT_TR_NOOP("Not ready: the solver cannot read the IP range"))) {
    return;
  }
  if (!varnholt::rangeHasHand(rank_chars, config.oop_range, config.variant) ||
      !varnholt::rangeHasHand(rank_chars, config.ip_range, config.variant)) {
    setTranslatedStatus(QT_TR_NOOP("Not ready: select at least one hand in both ranges"));
    return;
  }
  if (!varnholt::rangeKeepsHandOffBoard(config.oop_range, config.variant, cards)) {
    setTranslatedStatus(QT_TR_NOOP("Not ready: the board blocks every hand of the OOP range"));
    return;
  }
  if (!varnholt::rangeKeepsHandOffBoard(config.ip_range, config.variant, cards)) {
    setTranslatedStatus(QT_TR_NOOP("Not ready: the board blocks every hand of the IP range"));
    return;
  }
  for (const char* key : varnholt::kSizingKeys) {
    if (!varnholt::hasNonEmptyText(cfg, QLatin1String(key))) {
      setTranslatedStatus(QT_TR_NOOP("Not ready: fill out both OOP and IP sizing"));
      return;
    }
  }
  // What a project file could not hold is not run either: the same table judges both, so a solve
  // the user saves always opens again.
  if (const std::optional<varnholt::RefusedSetting> refused =
          varnholt::refusedSetting(cfg, varnholt::SettingsReader::Start)) {
    const QString name = varnholt::settingName(refused->key, varnholt::isTournament(cfg));
    const QString key = QLatin1String(refused->key);
    if (refused->wrongType) {
      setTranslatedStatus(QT_TR_NOOP("Not ready: \"%1\" (%2) has the wrong type."), {name, key});
    } else {
      setTranslatedStatus(QT_TR_NOOP("Not ready: \"%1\" (%2) cannot be %3."), {name, key, varnholt::shownValue(refused->value)});
    }
    return;
  }
  // Numbers each within its range can still add up past what the engine holds as one amount.
  if (const varnholt::SettingSum* sum = varnholt::refusedSum(cfg)) {
    setTranslatedStatus(QT_TR_NOOP("Not ready: %1 together cannot exceed %2."),
                        {varnholt::sumNames(*sum), varnholt::sumHigh(*sum)});
    return;
  }

  // A refused start keeps what is on screen, so memory is weighed before anything is cleared,
  // counting what clearing the current results will free (as the interface's gate does).
  refreshSystemMemory();
  if (solveRequiredMemoryBytes_ != 0 && systemAvailableMemoryBytes_ != 0 &&
      effectiveAvailableMemoryBytes() <= solveRequiredMemoryBytes_) {
    setTranslatedStatus(QT_TR_NOOP("Not enough RAM to solve (after clearing previous results)"));
    return;
  }

  // More threads than the machine has would only stall it.
  config.thread_count = std::clamp<std::uint64_t>(config.thread_count, 1, std::max(systemThreadCount_, 1));
  config.max_iterations = varnholt::iterationsRunFor(config.max_iterations);

  CheckedStart start{std::move(config), solveRequiredMemoryBytes_, apply_locks};
  if (sessionWorkerBusy_) {
    // A solve superseded by a clear or a project load is still stopping. This start is taken
    // (`running`), and runs when that solve's last record arrives; the results stay until then.
    pendingStart_ = std::move(start);
    setTranslatedStatus(QT_TR_NOOP("Stopping the previous solve\u2026"));
    setRunning(true);
    return;
  }
  launchSolve(std::move(start));
}

void AppController::launchSolve(CheckedStart start) {
  setTranslatedStatus(QT_TR_NOOP("Starting..."));
  const std::uint64_t serial = currentSolveSerial_ + 1;
  std::shared_ptr<varnholt::ControllerGate> gate = gate_;
  auto callback = [gate, serial](const pellion_app::SolveProgress& record) {
    // Runs on the solve thread once per iteration: copy what the GUI needs and post (the
    // snapshot is shared, not copied).
    gate->post([serial, fraction = record.fraction, status = QString::fromStdString(record.status),
                snapshot = record.snapshot](AppController* c) {
      c->applySolveProgress(serial, fraction, status, snapshot);
    });
  };
  // The run time counts from the hand-over: a small solve can be done before this thread has
  // finished replacing the old results below.
  const auto handedOver = std::chrono::steady_clock::now();
  bool started = false;
  try {
    started = session_.start(start.config, callback);
  } catch (const std::exception& e) {
    setRunning(false);
    setStatusText(QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
    return;
  }
  if (!started) {
    // The previous solve's last record is in, yet its thread has not let go within the
    // session's wait: nothing was cleared, and the user is told.
    setTranslatedStatus(QT_TR_NOOP("The previous solve has not stopped yet. Start again in a moment."));
    setRunning(false);
    return;
  }

  // The new solve supersedes whatever the previous one may still report; the results it
  // replaces go now. The session has handed its solved pair to the disposer as it started; it
  // must not be cleared again now, which would tell the new solve it was cleared.
  currentSolveSerial_ = serial;
  sessionSolveSerial_ = serial;
  sessionWorkerBusy_ = true;
  pellion_app::drop_query_caches();
  clearCachedNodeData();
  emptyResultMembers();
  // Locks describe the tree of the results they were painted on; only a re-solve of that tree
  // keeps them.
  if (!start.keepsNodeLocks && !nodeLocks_.isEmpty()) {
    nodeLocks_.clear();
    noteNodeLocksEdited();
  }
  emit resultsChanged();
  emit systemMemoryChanged();
  refreshSystemMemory();
  startedSolveRequiredMemoryBytes_ = start.requiredBytes;
  solveStartTime_ = handedOver;
  setRunning(true);
}

void AppController::cancelSolve() {
  session_.cancel();
  if (pendingStart_) {
    // The start that waited never ran: there is nothing of it to stop.
    pendingStart_.reset();
    setStatusText(QStringLiteral("Cancelled"));
    setRunning(false);
    return;
  }
  setTranslatedStatus(QT_TR_NOOP("Cancelling..."));
}

void AppController::releaseSolvedState() {
  pellion_app::PublishedSolve released = session_.release_solved_state();
  disposer_->dispose(std::move(released.game));
  disposer_->dispose(std::move(released.solver));
  // The queries' per-Game cache (parent table, recent values) would keep a share of it.
  pellion_app::drop_query_caches();
}

void AppController::releaseTree() {
  varnholt::ResultTree dropped;
  std::swap(dropped, tree_);
  if (dropped.isEmpty()) return;
  disposer_->dispose(std::make_shared<const varnholt::ResultTree>(std::move(dropped)));
}

void AppController::emptyResultMembers() {
  rootActions_.clear();
  solvedConfig_.clear();
  openedProjectName_.clear();
  releaseTree();
  resultsSummary_.clear();
  resultStartingPot_ = 0;
  resultIterations_ = 0;
  resultsReclaimableMemoryBytes_ = 0;
  resultEvOop_ = 0;
  resultEvIp_ = 0;
  resultExploitability_ = 0;
}

void AppController::clearResults() {
  ++currentSolveSerial_;
  pendingStart_.reset();
  session_.cancel();
  releaseSolvedState();
  clearCachedNodeData();
  const bool hadLocks = !nodeLocks_.isEmpty();
  nodeLocks_.clear();
  if (hadLocks) noteNodeLocksEdited();
  emptyResultMembers();
  lastUiCfg_.clear();
  startedSolveRequiredMemoryBytes_ = 0;
  setProgress(0.0);
  setTranslatedStatus(QT_TR_NOOP("Ready"));
  setRunning(false);
  emit resultsChanged();
  emit systemMemoryChanged();
}

// ---- progress and results --------------------------------------------------------------------

void AppController::applySolveProgress(std::uint64_t serial, double fraction, const QString& status,
                                       const std::shared_ptr<const pellion_app::SolveSnapshot>& snapshot) {
  const bool sessionWorkerEnds = snapshot && serial == sessionSolveSerial_;
  if (sessionWorkerEnds) sessionWorkerBusy_ = false;
  if (serial != currentSolveSerial_) {
    // A superseded solve publishes nothing. Should it have finished just before it was
    // superseded, its game must not stay behind in the session to answer queries about other
    // results. A start that waited for it runs now.
    if (sessionWorkerEnds) {
      if (snapshot->ok) releaseSolvedState();
      if (pendingStart_) {
        CheckedStart start = std::move(*pendingStart_);
        pendingStart_.reset();
        try {
          launchSolve(std::move(start));
        } catch (const std::exception& e) {
          setRunning(false);
          setStatusText(QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
        }
      }
    }
    return;
  }
  qInfo().noquote() << "UI solve progress: p=" << fraction << " status=" << status
                    << " has_result=" << (snapshot ? "true" : "false");
  setProgress(fraction);
  setStatusText(status);
  if (!snapshot) return;

  if (snapshot->ok) {
    publishSnapshot(snapshot);
  } else {
    publishFailure(*snapshot);
  }
  qInfo().noquote() << "UI about to emit resultsChanged: root_actions=" << rootActions_.size()
                    << " summary.len=" << resultsSummary_.size();
  emit resultsChanged();
  qInfo().noquote() << "UI emitted resultsChanged";
  // The record that carries the snapshot is the solve's last: `running` ends here even when
  // the session has not yet lowered its own flag.
  setRunning(false);
}

void AppController::publishSnapshot(const std::shared_ptr<const pellion_app::SolveSnapshot>& snapshot) {
  const pellion_app::SolveSnapshot& s = *snapshot;
  clearCachedNodeData();
  resultsSummary_ = tr("Board %1 | iters %2 | expl\u2248%3 | EV(oop)=%4 EV(ip)=%5")
                        .arg(fromUtf8(s.board))
                        .arg(s.iterations)
                        .arg(fixedText(double(s.exploitability) / 100.0, 4))
                        .arg(double(s.ev_oop) / 100.0, 0, 'f', 3)
                        .arg(double(s.ev_ip) / 100.0, 0, 'f', 3);
  std::int64_t runtime_ms = 0;
  if (solveStartTime_) {
    runtime_ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                       *solveStartTime_)
                     .count();
  }
  setRecordsStored(practiceRecord_, practiceCleared_,
                   varnholt::recordSolveActivity(today(), s.iterations, s.exploitability, runtime_ms));
  solvesTold_.clear();
  emit solveStatsChanged();

  solvedConfig_ = lastUiCfg_;
  resultStartingPot_ = s.starting_pot / 100.0;
  resultIterations_ = static_cast<int>(s.iterations);
  resultExploitability_ = double(s.exploitability) / 100.0;
  resultEvOop_ = double(s.ev_oop) / 100.0;
  resultEvIp_ = double(s.ev_ip) / 100.0;
  resultsReclaimableMemoryBytes_ = startedSolveRequiredMemoryBytes_;
  emit systemMemoryChanged();

  const std::size_t names = s.root_action_names.size();
  const std::size_t types = s.root_action_types.size();
  const std::size_t freqs = s.root_action_frequencies.size();
  const std::size_t n = std::min({names, types, freqs});
  if (names != types || types != freqs) {
    qWarning().noquote() << "Result root action arrays have mismatched sizes:"
                         << "names=" << names << "types=" << types << "freqs=" << freqs << "(using n=" << n
                         << ")";
  }
  QVariantList root;
  root.reserve(static_cast<qsizetype>(n));
  for (std::size_t i = 0; i < n; ++i) {
    QVariantMap entry;
    entry.insert(QStringLiteral("name"), fromUtf8(s.root_action_names[i]));
    entry.insert(QStringLiteral("actionType"), fromUtf8(s.root_action_types[i]));
    entry.insert(QStringLiteral("frequency"), s.root_action_frequencies[i]);
    root.append(entry);
  }
  rootActions_ = std::move(root);

  // The snapshot's compact records are the tree: nothing is converted until a node is asked for.
  releaseTree();
  tree_ = varnholt::ResultTree(snapshot);

  // The node queries find a node's path through a parent table of the whole tree; on a flop
  // tree building it takes a few hundred milliseconds, so it is built now on a pool thread
  // instead of inside the first query the results page makes. The job only watches the Game:
  // on a busy pool it may start after a clear, a load or the next solve has released this
  // result, and must then neither hold the released Game past the disposer (gigabytes freed
  // late on a pool thread, untrimmed) nor put its table in place of the newer result's.
  if (std::shared_ptr<pellion::Game> game = session_.published().game) {
    QThreadPool::globalInstance()->start([watched = std::weak_ptr<pellion::Game>(game)] {
      if (std::shared_ptr<pellion::Game> live = watched.lock()) pellion_app::parent_table_of(live);
    });
  }
}

void AppController::publishFailure(const pellion_app::SolveSnapshot& s) {
  resultsSummary_ = tr("Solve failed: %1").arg(fromUtf8(s.error));
  rootActions_.clear();
  releaseTree();
  clearCachedNodeData();
  resultStartingPot_ = 0;
  resultIterations_ = 0;
  resultExploitability_ = 0;
  resultEvOop_ = 0;
  resultEvIp_ = 0;
}

// ---- solve activity --------------------------------------------------------------------------

QVariantList AppController::solveActivityGridLastYear() const { return varnholt::solveActivityGrid(today(), 364); }

QVariantList AppController::solveActivityGridLastSixMonths() const {
  return varnholt::solveActivityGrid(today(), 182);
}

int AppController::solvesToday() const { return varnholt::solvesOn(today()); }

QString AppController::firstSolveDateIso() const {
  // Only a date that was found is kept: before the user's first solve there is none yet, and
  // that first solve must reach the history without a restart.
  if (!firstSolveDateCache_ || firstSolveDateCache_->isEmpty()) {
    firstSolveDateCache_ = varnholt::findFirstSolveDateIso();
  }
  return *firstSolveDateCache_;
}

QVariantList AppController::solveHistoryDaily() const {
  return varnholt::solveHistoryDaily(today(), firstSolveDateIso());
}
