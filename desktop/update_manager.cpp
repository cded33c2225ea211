/*
 * Checks a JSON manifest for a newer version, downloads its installer and opens it through the
 * desktop. Settings supply the manifest address and the last good manifest at start; a check
 * fetches a fresh one, and applyManifestObject turns either into the version, notes and download
 * address the rest works from. Replies finish asynchronously, with busy_ and downloadBusy_ keeping
 * a check and a download from being started over each other. updateNow chains download and opening
 * by polling downloadBusy_. Errors are kept as untranslated sources with arguments, so that they
 * can be composed again in a new language.
 */
#include "desktop/update_manager.hpp"

#include "desktop/settings_store.hpp"

#include <algorithm>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

namespace {

const QString kDefaultManifestUrl = QStringLiteral("https://updates.varnholt.app/latest.json");
constexpr qint64 kManifestCapBytes = 1024 * 1024;
constexpr int kUpdatePolls = 600;
constexpr int kUpdatePollMs = 250;

const char kKeyManifestUrl[] = "updates/manifestUrl";
const char kKeyCachedJson[] = "updates/cachedManifestJson";
const char kKeyCachedAt[] = "updates/cachedAt";

// Set on a reply that one of our own limits aborted: Qt then reports a cancelled operation.
const char kTimedOutProperty[] = "varnholtTimedOut";
// Set on a manifest reply aborted for its size.
const char kOversizedProperty[] = "varnholtOversized";

// 0 stands for a reply without an HTTP status, as when the host was not found; being below 400, it
// does not read as an HTTP error in commonNetworkFailure.
int httpStatus(QNetworkReply* reply) {
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  return status.isValid() ? status.toInt() : 0;
}

void abortForTime(QNetworkReply* reply) {
  if (!reply->isRunning()) return;
  // The mark must come before abort(), which emits finished() and so runs the handler that reads
  // it.
  reply->setProperty(kTimedOutProperty, true);
  reply->abort();
}

}  // namespace

NetworkFailure commonNetworkFailure(QNetworkReply::NetworkError code, const QString& host, int http_status,
                                    bool timed_out) {
  // Tested before the code because our own abort arrives as a cancelled operation, which the
  // switch has no case for.
  if (timed_out) return {QT_TRANSLATE_NOOP("UpdateManager", "the server %1 did not answer in time"), {host}};
  switch (code) {
    case QNetworkReply::HostNotFoundError:
      return {QT_TRANSLATE_NOOP("UpdateManager", "the server %1 was not found"), {host}};
    case QNetworkReply::ConnectionRefusedError:
      return {QT_TRANSLATE_NOOP("UpdateManager", "the server %1 refused the connection"), {host}};
    case QNetworkReply::TimeoutError:
      return {QT_TRANSLATE_NOOP("UpdateManager", "the server %1 did not answer in time"), {host}};
    case QNetworkReply::RemoteHostClosedError:
      return {QT_TRANSLATE_NOOP("UpdateManager", "the connection to the server %1 was broken off"), {host}};
    // Below the HTTP layer Qt reports an unreachable network, a missing route and the like as
    // an unknown network error.
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
      return {QT_TRANSLATE_NOOP("UpdateManager", "no connection to the server %1"), {host}};
    case QNetworkReply::SslHandshakeFailedError:
      return {QT_TRANSLATE_NOOP("UpdateManager", "no secure connection to the server %1 could be made"), {host}};
    default:
      break;
  }
  // Qt gives many HTTP failures codes of their own, such as ContentNotFoundError for 404; they
  // pass through the default to this test, which reports the status itself.
  if (http_status >= 400)
    return {QT_TRANSLATE_NOOP("UpdateManager", "the server %1 answered with an error (HTTP %2)"),
            {host, QString::number(http_status)}};
  return {};
}

UpdateManager::UpdateManager(QObject* parent) : QObject(parent) {
  loadFromSettings();
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->installEventFilter(this);
}

QString UpdateManager::currentVersion() const { return QCoreApplication::applicationVersion(); }

void UpdateManager::setTimeoutsForTesting(int check_ms, int download_idle_ms, int download_total_ms) {
  checkTimeoutMs_ = check_ms;
  downloadIdleTimeoutMs_ = download_idle_ms;
  downloadTotalTimeoutMs_ = download_total_ms;
}

QString UpdateManager::normalizeUrl(QString url) {
  url = url.trimmed();
  while (url.endsWith(u'/')) url.chop(1);
  return url;
}

// Cuts a leading "v" and whatever follows "+" or "-": "v1.4.0-rc1+7" becomes 1.4.0. A pre-release
// therefore compares equal to its release, and neither is offered as an update to the other. Empty
// text gives a null version, which applyManifestObject takes as no update.
QVersionNumber UpdateManager::parseVersion(const QString& text) {
  QString v = text.trimmed();
  if (v.startsWith(u'v') || v.startsWith(u'V')) v.remove(0, 1);
  if (const qsizetype plus = v.indexOf(u'+'); plus >= 0) v.truncate(plus);
  if (const qsizetype dash = v.indexOf(u'-'); dash >= 0) v.truncate(dash);
  v = v.trimmed();
  if (v.isEmpty()) return {};
  return QVersionNumber::fromString(v);
}

// Accepts https to a host of whatever name, but plain http only to this machine: "localhost" or a
// loopback IP address. Other names are refused for http without being looked up, even if they
// would resolve to loopback.
bool UpdateManager::isAcceptableDownloadUrl(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return true;
  if (scheme != QLatin1String("http")) return false;
  const QString host = url.host();
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

QString UpdateManager::downloadFileName(const QUrl& url, const QString& latest_version) {
  QString name = url.fileName(QUrl::FullyDecoded).trimmed();
  bool plain = !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..");
  for (const QChar c : name) {
    // A separator or control character could steer the write out of the download folder.
    if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control || c == u':') plain = false;
  }
  if (plain) return name;
  const QString version = latest_version.trimmed();
  return QStringLiteral("Varnholt-Setup-%1.exe").arg(version.isEmpty() ? QStringLiteral("latest") : version);
}

void UpdateManager::setManifestUrl(const QString& url) {
  const QString normalized = normalizeUrl(url);
  if (normalized == manifestUrl_) return;
  manifestUrl_ = normalized;
  // Written whole or not at all, so nothing is left pending to be written over another window's
  // settings later; a URL that cannot be stored still serves this run.
  varnholt::writeSettings({{QLatin1String(kKeyManifestUrl), manifestUrl_}});
  emit manifestUrlChanged();
}

void UpdateManager::loadFromSettings() {
  const QSettings settings;
  // The first candidate still non-empty after normalizing wins: the stored setting, the two
  // environment variables in this order, then the built-in default. A stored "/" normalizes to
  // nothing and is passed over.
  for (const QString& candidate : {settings.value(QLatin1String(kKeyManifestUrl)).toString(),
                                   qEnvironmentVariable("PELLION_UPDATE_MANIFEST_URL"),
                                   qEnvironmentVariable("PELLION_UPDATE_URL"), kDefaultManifestUrl}) {
    manifestUrl_ = normalizeUrl(candidate);
    if (!manifestUrl_.isEmpty()) break;
  }

  const QString cached = settings.value(QLatin1String(kKeyCachedJson)).toString();
  const QDateTime cached_at = settings.value(QLatin1String(kKeyCachedAt)).toDateTime();
  if (cached.trimmed().isEmpty()) return;
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(cached.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return;
  lastSuccessAt_ = cached_at;
  // The cached manifest is judged against the running version, so after an upgrade an old cache
  // stops offering the version now installed.
  applyManifestObject(doc.object().toVariantMap());
}

void UpdateManager::persistToSettings(const QVariantMap& manifest) {
  // Only a cache: a check made again finds what it held.
  varnholt::writeSettings(
      {{QLatin1String(kKeyCachedJson),
        QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(manifest)).toJson(QJsonDocument::Compact))},
       {QLatin1String(kKeyCachedAt), lastSuccessAt_}});
}

void UpdateManager::applyManifestObject(const QVariantMap& manifest) {
  latestVersion_ = manifest.value(QStringLiteral("version")).toString().trimmed();
  releaseNotes_ = manifest.value(QStringLiteral("notes")).toString();
  // This is the Linux build: its installer is named by "linux_url"; "url" is the shared fallback.
  QString url_text = manifest.value(QStringLiteral("linux_url")).toString().trimmed();
  if (url_text.isEmpty()) url_text = manifest.value(QStringLiteral("url")).toString().trimmed();
  const QUrl url(url_text, QUrl::TolerantMode);
  // An address we would not hand to the desktop counts as no address at all.
  downloadUrl_ = isAcceptableDownloadUrl(url) ? url : QUrl();

  // Segments compare as numbers, so 1.9.0 is older than 1.10.0. A version that cannot be read on
  // either side, or a missing download address, means no update.
  const QVersionNumber mine = parseVersion(currentVersion());
  const QVersionNumber theirs = parseVersion(latestVersion_);
  updateAvailable_ = !mine.isNull() && !theirs.isNull() && QVersionNumber::compare(mine, theirs) < 0 &&
                     downloadUrl_.isValid();
  emit stateChanged();
}

void UpdateManager::setBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  emit busyChanged();
}

// Keeps the pointer, not a copy of the text, so `source` must be a literal or otherwise outlive
// the error. Does not emit stateChanged(): the caller does so once its other fields are set, or
// uses setError.
void UpdateManager::keepError(const char* source, const QStringList& args) {
  errorSource_ = source;
  errorArgs_ = args;
  errorReason_ = {};
  composeError();
}

// Nests a translatable reason in the sentence of `source` when commonNetworkFailure knows one.
// Otherwise Qt's errorString() fills the %1 as a plain argument and stays in the language it was
// made in.
void UpdateManager::keepReplyError(const char* source, QNetworkReply* reply) {
  NetworkFailure reason = commonNetworkFailure(reply->error(), reply->url().host(), httpStatus(reply),
                                               reply->property(kTimedOutProperty).toBool());
  if (reason.source == nullptr) {
    keepError(source, {reply->errorString()});
    return;
  }
  errorSource_ = source;
  errorArgs_.clear();
  errorReason_ = std::move(reason);
  composeError();
}

// The reason gets its own arguments before it goes into the outer sentence, since both number
// their places from %1: "Update check failed: %1" becomes "Update check failed: the server HOST
// refused the connection". Needs errorSource_ to be set.
void UpdateManager::composeError() {
  lastError_ = tr(errorSource_);
  if (errorReason_.source != nullptr) {
    QString reason = tr(errorReason_.source);
    for (const QString& arg : errorReason_.args) reason = reason.arg(arg);
    lastError_ = lastError_.arg(reason);
  }
  for (const QString& arg : errorArgs_) lastError_ = lastError_.arg(arg);
}

void UpdateManager::setError(const char* source, const QStringList& args) {
  keepError(source, args);
  emit stateChanged();
}

void UpdateManager::clearError() {
  errorSource_ = nullptr;
  errorArgs_.clear();
  errorReason_ = {};
  lastError_.clear();
}

// The settings page shows the last failure while the language is switched on the same page.
bool UpdateManager::eventFilter(QObject* watched, QEvent* event) {
  // The filter sees events for objects throughout the program, hence the test for the application
  // itself; a null errorSource_ means there is no text to compose again.
  if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance() && errorSource_) {
    composeError();
    emit stateChanged();
  }
  return QObject::eventFilter(watched, event);
}

void UpdateManager::checkNow() {
  lastCheckedAt_ = QDateTime::currentDateTimeUtc();
  emit stateChanged();
  // A check during a download is refused, since a new manifest would replace downloadUrl_ and
  // latestVersion_ under it.
  if (busy_ || downloadBusy_) return;
  const QString url = normalizeUrl(manifestUrl_);
  if (url.isEmpty()) {
    setError(QT_TR_NOOP("Update URL is not configured."));
    return;
  }
  if (checkReply_) {
    checkReply_->abort();
    checkReply_ = nullptr;
  }
  setBusy(true);
  clearError();
  emit stateChanged();

  QNetworkRequest request{QUrl(url)};
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
  request.setRawHeader("Accept", "application/json");
  QNetworkReply* reply = network_.get(request);
  checkReply_ = reply;
  auto* limit = new QTimer(reply);
  limit->setSingleShot(true);
  connect(limit, &QTimer::timeout, reply, [reply] { abortForTime(reply); });
  limit->start(checkTimeoutMs_);
  // A manifest is a few hundred bytes; a server that sends more is not one.
  connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
    if (received <= kManifestCapBytes || !reply->isRunning()) return;
    reply->setProperty(kOversizedProperty, true);
    reply->abort();
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply] { finishCheck(reply); });
}

// Runs for an aborted reply too, as abort() emits finished(). busy_ is cleared before the result
// is stored, so a listener to stateChanged() can already start a download.
void UpdateManager::finishCheck(QNetworkReply* reply) {
  setBusy(false);
  if (checkReply_ == reply) checkReply_ = nullptr;
  const int status = httpStatus(reply);
  // Comes before the error test, because the abort for size also sets an error and would be
  // reported as a cancelled operation.
  if (reply->property(kOversizedProperty).toBool()) {
    setError(QT_TR_NOOP("Invalid update response (HTTP %1)."), {QString::number(status)});
  } else if (reply->error() != QNetworkReply::NoError) {
    keepReplyError(QT_TR_NOOP("Update check failed: %1"), reply);
    emit stateChanged();
  } else {
    // One byte over the cap is enough to tell: 1048576 bytes are accepted, 1048577 are not.
    const QByteArray body = reply->read(kManifestCapBytes + 1);
    QJsonParseError error{};
    const QJsonDocument doc = body.size() > kManifestCapBytes ? QJsonDocument() : QJsonDocument::fromJson(body, &error);
    if (body.size() > kManifestCapBytes || error.error != QJsonParseError::NoError || !doc.isObject()) {
      setError(QT_TR_NOOP("Invalid update response (HTTP %1)."), {QString::number(status)});
    } else {
      // Set before the next two calls: applyManifestObject signals listeners, who may show this
      // time, and persistToSettings stores it.
      lastSuccessAt_ = QDateTime::currentDateTimeUtc();
      const QVariantMap manifest = doc.object().toVariantMap();
      applyManifestObject(manifest);
      persistToSettings(manifest);
    }
  }
  // The reply is still emitting finished() here, so its deletion has to wait for the event loop.
  reply->deleteLater();
}

void UpdateManager::clearDownloadState() {
  downloadBusy_ = false;
  downloadBytesReceived_ = 0;
  downloadBytesTotal_ = 0;
  downloadProgress_ = 0.0;
  downloadedFilePath_.clear();
  downloadComplete_ = false;
}

void UpdateManager::downloadNow() {
  if (downloadBusy_ || busy_) return;
  if (!downloadUrl_.isValid()) {
    setError(QT_TR_NOOP("No download URL available."));
    return;
  }
  if (downloadReply_) {
    downloadReply_->abort();
    downloadReply_ = nullptr;
  }
  clearDownloadState();
  clearError();
  emit stateChanged();
  downloadBusy_ = true;
  emit stateChanged();

  QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  if (folder.trimmed().isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
  if (folder.trimmed().isEmpty()) folder = QDir::tempPath();
  if (folder.trimmed().isEmpty()) folder = QDir::currentPath();
  QDir().mkpath(folder);
  downloadedFilePath_ = QDir(folder).filePath(downloadFileName(downloadUrl_, latestVersion_));

  // QSaveFile writes to a temporary file and puts it at the target only on commit(), so a file of
  // that name from an earlier download survives a failure.
  auto* file = new QSaveFile(downloadedFilePath_);
  if (!file->open(QIODevice::WriteOnly)) {
    downloadBusy_ = false;
    downloadedFilePath_.clear();
    file->deleteLater();
    setError(QT_TR_NOOP("Failed to create download file."));
    return;
  }

  QNetworkRequest request(downloadUrl_);
  request.setRawHeader("Accept", "*/*");
  QNetworkReply* reply = network_.get(request);
  downloadReply_ = reply;

  // The limit is on silence, not on length: a large installer on a slow link may take long.
  auto* idle = new QTimer(reply);
  idle->setSingleShot(true);
  connect(idle, &QTimer::timeout, reply, [reply] { abortForTime(reply); });
  idle->start(downloadIdleTimeoutMs_);
  // A server that keeps sending a little would restart the idle timer again and again; this one is
  // not restarted and bounds the whole transfer.
  auto* overall = new QTimer(reply);
  overall->setSingleShot(true);
  connect(overall, &QTimer::timeout, reply, [reply] { abortForTime(reply); });
  overall->start(downloadTotalTimeoutMs_);

  connect(reply, &QNetworkReply::downloadProgress, this, [this, idle](qint64 received, qint64 total) {
    idle->start();
    showReceived(received, total);
  });
  // Qt reports a reply's progress at most every 100 ms and drops what comes sooner, so a transfer
  // that pauses right after a burst would go on showing the burst's first part: what has been
  // read counts as well.
  connect(reply, &QIODevice::readyRead, this, [this, reply, file, idle] {
    idle->start();
    if (!file->isOpen()) return;
    const QByteArray chunk = reply->readAll();
    // A short write (full disk, size limit) must not end as a truncated installer: drop the
    // partial file so the commit fails.
    if (file->write(chunk) != chunk.size()) file->cancelWriting();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    showReceived(downloadBytesReceived_ + chunk.size(), length.isValid() ? length.toLongLong() : -1);
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply, file] { finishDownload(reply, file); });
}

void UpdateManager::showReceived(qint64 received, qint64 total) {
  // Both sources count the same bytes, each in its own steps: the larger is the latest.
  received = std::max(received, downloadBytesReceived_);
  if (received == downloadBytesReceived_ && total == downloadBytesTotal_) return;
  downloadBytesReceived_ = received;
  downloadBytesTotal_ = total;
  // 300 of 1200 bytes give 0.25. An unknown (-1) or zero total gives 0.0, which also avoids a
  // division by zero, and the bound holds the fraction at 1.0 if more arrives than was announced.
  downloadProgress_ = total < 1 ? 0.0 : qBound(0.0, double(received) / double(total), 1.0);
  emit stateChanged();
}

void UpdateManager::finishDownload(QNetworkReply* reply, QSaveFile* file) {
  downloadBusy_ = false;
  if (downloadReply_ == reply) downloadReply_ = nullptr;
  const int status = httpStatus(reply);
  // HTTP errors such as 404 count as reply errors here, so a server's error page is not committed
  // as an installer.
  if (reply->error() != QNetworkReply::NoError) {
    // Nothing replaces the target path: the save-file wrote elsewhere and is dropped.
    file->cancelWriting();
    file->deleteLater();
    keepReplyError(QT_TR_NOOP("Download failed: %1"), reply);
    downloadComplete_ = false;
    emit stateChanged();
  } else {
    if (file->isOpen()) {
      const QByteArray rest = reply->readAll();
      if (file->write(rest) != rest.size() || !file->flush()) file->cancelWriting();
    }
    // Returns false after cancelWriting(), here or in the readyRead handler, so a short write at
    // either point ends in the error below.
    const bool committed = file->commit();
    file->deleteLater();
    if (!committed) {
      keepError(QT_TR_NOOP("Failed to finalize download file (HTTP %1)."), {QString::number(status)});
      downloadComplete_ = false;
    } else {
      downloadComplete_ = true;
    }
    emit stateChanged();
  }
  reply->deleteLater();
}

void UpdateManager::installNow() {
  if (downloadBusy_ || busy_) return;
  if (downloaded()) {
    // The installer we fetched, not the address it came from: opening the link again would
    // only start a second download in the browser.
    QDesktopServices::openUrl(QUrl::fromLocalFile(downloadedFilePath_));
    return;
  }
  setError(QT_TR_NOOP("No downloaded update is ready to install."));
}

void UpdateManager::openDownloadUrl() {
  if (!downloadUrl_.isValid()) {
    setError(QT_TR_NOOP("No download URL available."));
    return;
  }
  QDesktopServices::openUrl(downloadUrl_);
}

// Downloads and then opens the installer, or opens one already downloaded. installPending_ marks a
// download begun here, which is why one started by downloadNow() alone is not opened when it ends.
void UpdateManager::updateNow() {
  if (downloadBusy_ || busy_) return;
  if (!updateAvailable_) {
    setError(QT_TR_NOOP("No update is available."));
    return;
  }
  if (downloaded()) {
    installNow();
    return;
  }
  installPending_ = true;
  pollsLeft_ = kUpdatePolls;
  downloadNow();
  // Called at once as well as by timer: when downloadNow() failed on the spot, downloadBusy_ is
  // already false and the wait ends here with its error left standing.
  waitStep();
}

void UpdateManager::waitStep() {
  if (!installPending_) return;
  // Counts from 600 down to 1 while waiting and gives up at 0, after about 600 * 250 ms = 150 s.
  // Only the automatic opening is dropped then; the download goes on and installNow() can still
  // open it.
  const int n = pollsLeft_--;
  if (n <= 0) {
    installPending_ = false;
    return;
  }
  if (downloadBusy_) {
    QTimer::singleShot(kUpdatePollMs, this, &UpdateManager::waitStep);
    return;
  }
  installPending_ = false;
  if (downloaded()) installNow();
}

void UpdateManager::clearState() {
  updateAvailable_ = false;
  latestVersion_.clear();
  releaseNotes_.clear();
  clearError();
  downloadUrl_.clear();
  lastCheckedAt_ = QDateTime();
  lastSuccessAt_ = QDateTime();
  clearDownloadState();
  // Were the cached manifest to stay, the next start would load it and bring back the cleared
  // update.
  varnholt::writeSettings({{QLatin1String(kKeyCachedJson), QVariant()}, {QLatin1String(kKeyCachedAt), QVariant()}});
  emit stateChanged();
}
