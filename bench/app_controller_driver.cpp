// Drives the real AppController offscreen through what the interface does with one spot: a
// solve started with the 42-key map the shell sends, the results page's node queries at the
// root (cold and warm), a project save, a new solve that replaces the result, a project load
// and clearResults. Prints each figure as one "name: value" line and a JSON summary:
//  - resident set (VmRSS) after "Done", the peak during the save (VmHWM reset before it) and
//    after it, after the load and after clearResults;
//  - the longest time the GUI thread was blocked (a 2 ms timer measures the gaps between its
//    ticks) for the publication of the result, the save, the load, each query, the new solve
//    and clearResults;
//  - the project file's size.
//
// With --cancel-at MOMENT,MOMENT,... it instead starts the solve once per moment and cancels it
// then: a moment is milliseconds after the start ("1500") or after the status first starts with
// a text ("Finalizing: computing+20", "Iter 1+900"). It prints, per moment, the status the solve
// had reached, how long the controller took to report "Cancelled" (running false), and the
// resident set two seconds later against the one before the start; then the slowest answer.
//
// With --open FILE it only opens the project FILE (one saved with --keep, say) the given number
// of times (--repeat N, default 7), each in a fresh controller, and prints each open's time (a
// refused one's too, with the reason) and the fastest and median ones.
//
// With --practice N it only records N practice hands with their EVs, as the practice table does,
// in a scratch settings file (in TMPDIR), and prints the time of each settings write: the
// fastest, the median and the slowest, and the file's size after the last. With --as-window it
// records into the application's own settings file instead (organisation and application
// "Varnholt", under XDG_CONFIG_HOME), as another window of the application does, and with
// --every MS it waits MS milliseconds before each hand after the first: for watching a window
// follow another's records.
//
// With --read FILE it only reads the text FILE as the range import does (readTextFile), the given
// number of times, and prints each read's time, the fastest and median ones and the text's length.
//
//   app_controller_driver [--threads N] [--max-iterations N] [--keep FILE] SPOT_FILE
//   app_controller_driver [--threads N] [--max-iterations N] --cancel-at MOMENT,... SPOT_FILE
//   app_controller_driver --open FILE [--repeat N]
//   app_controller_driver --practice N [--as-window] [--every MS]
//   app_controller_driver --read FILE [--repeat N]
//
// Spot files as for session_driver (../shared/bench/*.spot).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "desktop/app_controller.hpp"

namespace {

std::string trim(const std::string& text) {
  const auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return {};
  const auto end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

std::map<std::string, std::string> readSpot(const std::string& path) {
  std::ifstream in(path);
  std::map<std::string, std::string> out;
  std::string line;
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    out[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
  }
  return out;
}

// The map the shell sends: its 42 keys, filled from the spot.
QVariantMap solveMap(const std::map<std::string, std::string>& spot, int threads, int max_iterations) {
  const auto get = [&spot](const char* key, const char* fallback) {
    const auto it = spot.find(key);
    return QString::fromStdString(it == spot.end() ? std::string(fallback) : it->second);
  };
  const auto flag = [&](const char* key) { return get(key, "false") == QLatin1String("true"); };
  const double pot = get("starting_pot", "100").toDouble();
  const double target_pct = get("target_exploitability_pct_of_pot", "0.5").toDouble();
  QVariantMap m;
  m.insert("variant", get("variant", "holdem"));
  m.insert("board", get("board", ""));
  m.insert("oop_range", get("oop_range", ""));
  m.insert("ip_range", get("ip_range", ""));
  m.insert("max_iterations", max_iterations > 0 ? max_iterations : get("max_iterations", "1000").toInt());
  m.insert("target_exploitability", pot * target_pct / 100.0);
  m.insert("starting_pot", pot);
  m.insert("effective_stack", get("effective_stack", "100").toDouble());
  m.insert("rake_percent", 0.0);
  m.insert("rake_cap", 0);
  m.insert("starting_street", get("starting_street", "flop"));
  m.insert("thread_count", threads);
  m.insert("utility_model", "cash");
  m.insert("oop_stack", 100);
  m.insert("ip_stack", 100);
  m.insert("icm_payouts", "");
  m.insert("icm_other_stacks", "");
  for (const char* seat : {"oop", "ip"}) {
    for (const char* street : {"flop", "turn", "river"}) {
      const QString prefix = QStringLiteral("%1_%2_").arg(seat, street);
      const std::string p = prefix.toStdString();
      // A street the spot does not reach still needs a sizing text to pass the start checks.
      m.insert(prefix + "bet_sizes", get((p + "bet_sizes").c_str(), "50"));
      m.insert(prefix + "raise_sizes", get((p + "raise_sizes").c_str(), "60"));
      m.insert(prefix + "add_all_in", flag((p + "add_all_in").c_str()));
      if (QLatin1String(seat) == QLatin1String("oop")) m.insert(prefix + "dont_donk", flag((p + "dont_donk").c_str()));
    }
  }
  m.insert("oop_add_all_in_jam_threshold_enabled", false);
  m.insert("oop_add_all_in_jam_threshold_pct", 0.0);
  m.insert("ip_add_all_in_jam_threshold_enabled", false);
  m.insert("ip_add_all_in_jam_threshold_pct", 0.0);
  return m;
}

std::uint64_t procStatusBytes(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(in, line)) {
    if (line.rfind(prefix, 0) == 0) return std::stoull(line.substr(prefix.size())) * 1024;
  }
  return 0;
}

void resetPeakRss() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

// The longest gap between two ticks of a 2 ms timer on the GUI thread since the last reset:
// how long the window would have been frozen.
class Watchdog {
 public:
  Watchdog() {
    timer_.setInterval(2);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    clock_.start();
    last_ = 0;
    timer_.start();
  }
  void reset() {
    last_ = clock_.nsecsElapsed();
    worst_ = 0;
  }
  double worstMs() {
    tick();
    return worst_ / 1e6;
  }

 private:
  void tick() {
    const qint64 now = clock_.nsecsElapsed();
    worst_ = std::max(worst_, now - last_);
    last_ = now;
  }
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 worst_ = 0;
};

void spin(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Report {
  std::vector<std::pair<std::string, double>> items;
  void add(const std::string& name, double value) {
    items.emplace_back(name, value);
    std::cout << name << ": " << value << std::endl;
  }
  void print() const {
    std::cout << "{";
    for (std::size_t i = 0; i < items.size(); ++i) {
      std::cout << (i ? ", " : "") << "\"" << items[i].first << "\": " << items[i].second;
    }
    std::cout << "}" << std::endl;
  }
};

double mib(std::uint64_t bytes) { return double(bytes) / (1024.0 * 1024.0); }

// Runs `once` `repeat` times, printing each run's time as NAME_K_ms, then the fastest and the
// median; false when any run reports a failure.
bool timedRuns(const char* name, int repeat, const std::function<bool()>& once) {
  std::vector<double> times;
  bool ok = true;
  for (int k = 0; k < repeat; ++k) {
    QElapsedTimer clock;
    clock.start();
    ok = once() && ok;
    times.push_back(clock.nsecsElapsed() / 1e6);
    std::printf("%s_%d_ms: %.1f\n", name, k, times.back());
  }
  std::sort(times.begin(), times.end());
  std::printf("%s_fastest_ms: %.1f\n%s_median_ms: %.1f\n", name, times.front(), name, times[times.size() / 2]);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "*.info=false;*.debug=false");
  QGuiApplication app(argc, argv);
  QCoreApplication::setOrganizationName("VarnholtBench");
  QCoreApplication::setApplicationName("VarnholtBench");

  int threads = 4;
  int max_iterations = -1;
  QString keep;
  QStringList cancel_at;
  QString open;
  QString read;
  int repeat = 7;
  int practice = 0;
  bool as_window = false;
  int every_ms = 0;
  std::string spot_path;
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == "--threads" && i + 1 < args.size()) threads = args[++i].toInt();
    else if (args[i] == "--open" && i + 1 < args.size()) open = args[++i];
    else if (args[i] == "--practice" && i + 1 < args.size()) practice = std::max(1, args[++i].toInt());
    else if (args[i] == "--as-window") as_window = true;
    else if (args[i] == "--every" && i + 1 < args.size()) every_ms = std::max(0, args[++i].toInt());
    else if (args[i] == "--read" && i + 1 < args.size()) read = args[++i];
    else if (args[i] == "--repeat" && i + 1 < args.size()) repeat = std::max(1, args[++i].toInt());
    else if (args[i] == "--max-iterations" && i + 1 < args.size()) max_iterations = args[++i].toInt();
    else if (args[i] == "--keep" && i + 1 < args.size()) keep = args[++i];
    else if (args[i] == "--cancel-at" && i + 1 < args.size()) {
      cancel_at = args[++i].split(',', Qt::SkipEmptyParts);
    }
    else spot_path = args[i].toStdString();
  }
  if (!open.isEmpty()) {
    // A refusal is timed too: how long the window waits before it is told.
    const bool ok = timedRuns("open", repeat, [&open] {
      AppController opener;
      const QVariantMap loaded = opener.loadProject(QUrl::fromLocalFile(open));
      if (!loaded.value("ok").toBool()) std::cerr << "open failed: " << loaded.value("error").toString().toStdString() << "\n";
      return loaded.value("ok").toBool();
    });
    std::printf("file_mib: %.1f\n", mib(QFileInfo(open).size()));
    return ok ? 0 : 1;
  }
  if (!read.isEmpty()) {
    AppController reader;
    QVariantMap last;
    const bool ok = timedRuns("read", repeat, [&reader, &read, &last] {
      last = reader.readTextFile(QUrl::fromLocalFile(read));
      if (!last.value("ok").toBool()) std::cerr << "read failed: " << last.value("error").toString().toStdString() << "\n";
      return last.value("ok").toBool();
    });
    std::printf("file_mib: %.2f\ntext_chars: %lld\n", mib(QFileInfo(read).size()),
                static_cast<long long>(last.value("text").toString().size()));
    return ok ? 0 : 1;
  }
  if (practice > 0) {
    QTemporaryDir scratch;
    if (as_window) {
      QCoreApplication::setOrganizationName("Varnholt");
      QCoreApplication::setApplicationName("Varnholt");
    } else {
      QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
    }
    AppController recorder;
    std::vector<double> times;
    for (int k = 0; k < practice; ++k) {
      if (k > 0 && every_ms > 0) QThread::msleep(every_ms);
      QElapsedTimer clock;
      clock.start();
      recorder.recordPlayVsSolutionHandDetailed(k % 3 == 0, 0.25 * (k % 3), 1.0 + k, 1.25 + k);
      times.push_back(clock.nsecsElapsed() / 1e6);
      if (recorder.practiceNotRecorded()) {
        std::cerr << "hand " << k << " not recorded\n";
        return 1;
      }
    }
    std::sort(times.begin(), times.end());
    std::printf("practice_write_fastest_ms: %.2f\npractice_write_median_ms: %.2f\npractice_write_slowest_ms: %.2f\n"
                "settings_file_bytes: %lld\n",
                times.front(), times[times.size() / 2], times.back(), QFileInfo(QSettings().fileName()).size());
    return 0;
  }
  if (spot_path.empty()) {
    std::cerr << "usage: app_controller_driver [--threads N] [--max-iterations N] [--keep FILE] SPOT_FILE\n"
                 "       app_controller_driver --open FILE [--repeat N]\n"
                 "       app_controller_driver --practice N [--as-window] [--every MS]\n"
                 "       app_controller_driver --read FILE [--repeat N]\n";
    return 2;
  }
  // Solve statistics go to a scratch settings file, never the user's.
  QTemporaryDir scratch;
  qputenv("XDG_CONFIG_HOME", scratch.path().toUtf8());
  const QVariantMap cfg = solveMap(readSpot(spot_path), threads, max_iterations);

  Report report;
  Watchdog watchdog;
  AppController controller;
  report.add("rss_start_mib", mib(procStatusBytes("VmRSS")));

  if (!cancel_at.isEmpty()) {
    double slowest = 0;
    for (int k = 0; k < cancel_at.size(); ++k) {
      spin(1000);
      const double before = mib(procStatusBytes("VmRSS"));
      controller.startSolveWithConfig(cfg);
      if (!controller.running()) {
        std::cerr << "solve did not start: " << controller.statusText().toStdString() << "\n";
        return 1;
      }
      // "TEXT+MS" or "MS".
      const QString moment = cancel_at[k];
      const qsizetype plus = moment.lastIndexOf('+');
      const QString status = plus < 0 ? QString() : moment.left(plus);
      const int delay_ms = (plus < 0 ? moment : moment.mid(plus + 1)).toInt();
      // Between events: a status that comes and goes inside one round of the loop is caught by
      // the signal.
      bool seen = status.isEmpty();
      const QMetaObject::Connection watch = QObject::connect(&controller, &AppController::statusTextChanged, [&] {
        if (controller.statusText().startsWith(status)) seen = true;
      });
      while (!seen && controller.running()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
      QObject::disconnect(watch);
      QElapsedTimer since;
      since.start();
      while (since.elapsed() < delay_ms && controller.running()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
      }
      const std::string reached = controller.statusText().toStdString();
      const double rss_at_cancel = mib(procStatusBytes("VmRSS"));
      QElapsedTimer answer;
      answer.start();
      controller.cancelSolve();
      while (controller.running()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
      const double answer_ms = answer.nsecsElapsed() / 1e6;
      slowest = std::max(slowest, answer_ms);
      spin(2000);
      std::string tag = "cancel_" + std::to_string(k) + "_at_" + moment.toStdString();
      for (char& c : tag) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      std::cout << tag << ": reached \"" << reached << "\" ended \"" << controller.statusText().toStdString()
                << "\"" << std::endl;
      report.add(tag + "_answer_ms", answer_ms);
      report.add(tag + "_rss_before_mib", before);
      report.add(tag + "_rss_at_cancel_mib", rss_at_cancel);
      report.add(tag + "_rss_after_mib", mib(procStatusBytes("VmRSS")));
    }
    report.add("cancel_slowest_answer_ms", slowest);
    report.print();
    return 0;
  }

  // ---- solve and publish ----
  QElapsedTimer solve_clock;
  solve_clock.start();
  bool finalizing = false;
  // The handler of the last record runs from its "Done" status to its `running` change.
  QElapsedTimer handler_clock;
  double publish_handler_ms = -1;
  QObject::connect(&controller, &AppController::statusTextChanged, [&] {
    if (!finalizing && controller.statusText().startsWith("Finalizing")) {
      finalizing = true;
      watchdog.reset();
    }
    if (controller.statusText() == QLatin1String("Done")) handler_clock.start();
  });
  QObject::connect(&controller, &AppController::runningChanged, [&] {
    if (!controller.running() && handler_clock.isValid()) publish_handler_ms = handler_clock.nsecsElapsed() / 1e6;
  });
  resetPeakRss();
  controller.startSolveWithConfig(cfg);
  if (!controller.running()) {
    std::cerr << "solve did not start: " << controller.statusText().toStdString() << "\n";
    return 1;
  }
  while (controller.running()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  spin(1000);  // what the publication leaves for later still counts
  report.add("publish_blocked_ms", watchdog.worstMs());
  report.add("publish_handler_ms", publish_handler_ms);
  if (controller.statusText() != QLatin1String("Done")) {
    std::cerr << "solve ended with " << controller.statusText().toStdString() << "\n";
    return 1;
  }
  report.add("solve_s", solve_clock.elapsed() / 1000.0);
  report.add("iterations", controller.resultIterations());
  report.add("tree_nodes", controller.treeNodeCount());
  report.add("rss_peak_solve_mib", mib(procStatusBytes("VmHWM")));
  report.add("rss_after_done_mib", mib(procStatusBytes("VmRSS")));

  // ---- the results page's queries at the root, cold then warm ----
  const auto timed = [&](const std::string& name, const std::function<void()>& query) {
    for (const char* pass : {"cold", "warm"}) {
      watchdog.reset();
      QElapsedTimer t;
      t.start();
      query();
      const double ms = t.nsecsElapsed() / 1e6;
      report.add("query_" + name + "_" + pass + "_ms", std::max(ms, watchdog.worstMs()));
    }
  };
  const QString player = controller.nodeMeta(0).value("player").toString();
  const QVariantList seat_combos = controller.nodeSeatHandCombos(0, player);
  const QVariantMap pocket = seat_combos.isEmpty() ? QVariantMap() : seat_combos.first().toMap();
  const QVariantMap pocket2 = seat_combos.size() > 1 ? seat_combos.last().toMap() : pocket;
  timed("nodeMeta", [&] { controller.nodeMeta(0); });
  timed("nodeActions", [&] { controller.nodeActions(0); });
  timed("nodeEv_oop", [&] { controller.nodeEv(0, "OOP"); });
  timed("nodeEv_ip", [&] { controller.nodeEv(0, "IP"); });
  timed("nodePocketActionEvs", [&] {
    controller.nodePocketActionEvs(0, player, pocket.value("c1").toString(), pocket.value("c2").toString());
  });
  timed("nodePocketActionEvs_other_pocket", [&] {
    controller.nodePocketActionEvs(0, player, pocket2.value("c1").toString(), pocket2.value("c2").toString());
  });
  timed("nodeHandStrategy", [&] { controller.nodeHandStrategy(0); });
  timed("nodeHandStrategyReach169", [&] { controller.nodeHandStrategyReach169(0, ""); });
  timed("nodeHandCombos", [&] { controller.nodeHandCombos(0); });
  timed("nodeActionStats", [&] { controller.nodeActionStats(0); });
  timed("nodeHandBuckets", [&] { controller.nodeHandBuckets(0); });
  const int child = controller.nodeActions(0).isEmpty()
                        ? 0
                        : controller.nodeActions(0).first().toMap().value("childIndex").toInt();
  timed("child_nodeHandStrategy", [&] { controller.nodeHandStrategy(child); });
  timed("child_nodeEv", [&] { controller.nodeEv(child, "OOP"); });
  timed("child_nodeHandStrategyReach169", [&] { controller.nodeHandStrategyReach169(child, ""); });
  // A row click below the root: the action stats at each decision the root's actions lead to
  // and at the decisions right below those (without a deal between: the flop's bets and raises
  // on a flop spot).
  for (const QVariant& a : controller.nodeActions(0)) {
    const QVariantMap action = a.toMap();
    const int node = action.value("childIndex").toInt();
    const std::string type = action.value("actionType").toString().toStdString();
    if (controller.nodeActions(node).isEmpty()) continue;
    timed("flop_" + type + "_nodeActionStats", [&] { controller.nodeActionStats(node); });
    for (const QVariant& b : controller.nodeActions(node)) {
      const QVariantMap next = b.toMap();
      const int below = next.value("childIndex").toInt();
      if (controller.nodeActions(below).isEmpty() ||
          controller.nodeMeta(below).value("nodeType") != controller.nodeMeta(node).value("nodeType"))
        continue;
      timed("flop_" + type + "_" + next.value("actionType").toString().toStdString() + "_nodeActionStats",
            [&] { controller.nodeActionStats(below); });
    }
  }
  report.add("rss_after_queries_mib", mib(procStatusBytes("VmRSS")));

  // ---- save ----
  QTemporaryDir folder;
  const QString file = keep.isEmpty() ? folder.filePath("bench.varnholtproj") : keep;
  const QVariantMap project{{"boardText", cfg.value("board")}, {"note", "bench"}};
  resetPeakRss();
  watchdog.reset();
  QElapsedTimer save_clock;
  save_clock.start();
  const bool saved = controller.saveProject(QUrl::fromLocalFile(file), project);
  report.add("save_ms", save_clock.nsecsElapsed() / 1e6);
  report.add("save_blocked_ms", watchdog.worstMs());
  report.add("save_ok", saved ? 1 : 0);
  report.add("rss_peak_save_mib", mib(procStatusBytes("VmHWM")));
  spin(500);
  report.add("rss_after_save_mib", mib(procStatusBytes("VmRSS")));
  report.add("file_mib", mib(QFileInfo(file).size()));
  if (!saved) std::cerr << "save failed: " << controller.lastProjectSaveError().toStdString() << "\n";

  // ---- a new solve replaces the result ----
  watchdog.reset();
  QElapsedTimer start_clock;
  start_clock.start();
  controller.startSolveWithConfig(cfg);
  report.add("new_solve_call_ms", start_clock.nsecsElapsed() / 1e6);
  controller.cancelSolve();
  spin(300);
  report.add("new_solve_blocked_ms", watchdog.worstMs());
  while (controller.running()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  spin(2000);
  report.add("rss_after_new_solve_cancelled_mib", mib(procStatusBytes("VmRSS")));

  // ---- load ----
  if (saved) {
    resetPeakRss();
    watchdog.reset();
    QElapsedTimer load_clock;
    load_clock.start();
    const QVariantMap loaded = controller.loadProject(QUrl::fromLocalFile(file));
    report.add("load_ms", load_clock.nsecsElapsed() / 1e6);
    spin(300);
    report.add("load_blocked_ms", watchdog.worstMs());
    report.add("load_ok", loaded.value("ok").toBool() ? 1 : 0);
    report.add("rss_peak_load_mib", mib(procStatusBytes("VmHWM")));
    report.add("rss_after_load_mib", mib(procStatusBytes("VmRSS")));
    timed("loaded_nodeMeta", [&] { controller.nodeMeta(0); });
    timed("loaded_nodeActions", [&] { controller.nodeActions(0); });
    timed("loaded_nodeHandStrategy", [&] { controller.nodeHandStrategy(0); });
    timed("loaded_nodeHandStrategyReach169", [&] { controller.nodeHandStrategyReach169(0, ""); });
    timed("loaded_nodePocketActionEvs", [&] {
      controller.nodePocketActionEvs(0, player, pocket.value("c1").toString(), pocket.value("c2").toString());
    });
  }

  // ---- clearResults ----
  watchdog.reset();
  QElapsedTimer clear_clock;
  clear_clock.start();
  controller.clearResults();
  report.add("clear_call_ms", clear_clock.nsecsElapsed() / 1e6);
  spin(300);
  report.add("clear_blocked_ms", watchdog.worstMs());
  spin(2000);
  report.add("rss_after_clear_mib", mib(procStatusBytes("VmRSS")));
  report.print();
  return 0;
}
