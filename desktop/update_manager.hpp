#pragma once
// Finds out whether a newer release exists and fetches it (context property `updates`). Every
// check is started by a caller; the last accepted manifest is cached in the settings so the
// answer of the last check is known after a restart without a request.

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QVersionNumber>

class QSaveFile;

// What went wrong with a request, as far as the user can act on it: the untranslated text (context
// "UpdateManager") and its arguments. A failure with no such text has a null source.
struct NetworkFailure {
  const char* source = nullptr;
  QStringList args;
};

// The common failures (no such host, no connection, refused, timed out, no secure connection, an
// error status from the server), told with the host's name; `timed_out` marks a request that our
// own limit aborted. Anything rarer has a null source and is told in the network stack's words.
NetworkFailure commonNetworkFailure(QNetworkReply::NetworkError code, const QString& host, int http_status,
                                    bool timed_out);

class UpdateManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString currentVersion READ currentVersion CONSTANT)
  Q_PROPERTY(QString manifestUrl READ manifestUrl WRITE setManifestUrl NOTIFY manifestUrlChanged)
  Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
  Q_PROPERTY(QString lastError READ lastError NOTIFY stateChanged)
  Q_PROPERTY(QDateTime lastCheckedAt READ lastCheckedAt NOTIFY stateChanged)
  Q_PROPERTY(QDateTime lastSuccessAt READ lastSuccessAt NOTIFY stateChanged)
  Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY stateChanged)
  Q_PROPERTY(QString latestVersion READ latestVersion NOTIFY stateChanged)
  Q_PROPERTY(QUrl downloadUrl READ downloadUrl NOTIFY stateChanged)
  Q_PROPERTY(QString releaseNotes READ releaseNotes NOTIFY stateChanged)
  Q_PROPERTY(bool downloadBusy READ downloadBusy NOTIFY stateChanged)
  Q_PROPERTY(double downloadProgress READ downloadProgress NOTIFY stateChanged)
  Q_PROPERTY(qint64 downloadBytesReceived READ downloadBytesReceived NOTIFY stateChanged)
  Q_PROPERTY(qint64 downloadBytesTotal READ downloadBytesTotal NOTIFY stateChanged)
  Q_PROPERTY(QString downloadedFilePath READ downloadedFilePath NOTIFY stateChanged)
  Q_PROPERTY(bool downloaded READ downloaded NOTIFY stateChanged)
  Q_PROPERTY(bool canInstall READ canInstall NOTIFY stateChanged)

 public:
  explicit UpdateManager(QObject* parent = nullptr);

  QString currentVersion() const;
  QString manifestUrl() const { return manifestUrl_; }
  void setManifestUrl(const QString& url);
  bool busy() const { return busy_; }
  QString lastError() const { return lastError_; }
  QDateTime lastCheckedAt() const { return lastCheckedAt_; }
  QDateTime lastSuccessAt() const { return lastSuccessAt_; }
  bool updateAvailable() const { return updateAvailable_; }
  QString latestVersion() const { return latestVersion_; }
  QUrl downloadUrl() const { return downloadUrl_; }
  QString releaseNotes() const { return releaseNotes_; }
  bool downloadBusy() const { return downloadBusy_; }
  double downloadProgress() const { return downloadProgress_; }
  qint64 downloadBytesReceived() const { return downloadBytesReceived_; }
  qint64 downloadBytesTotal() const { return downloadBytesTotal_; }
  QString downloadedFilePath() const { return downloadedFilePath_; }
  bool downloaded() const { return downloadComplete_ && !downloadedFilePath_.trimmed().isEmpty(); }
  bool canInstall() const { return false; }

  Q_INVOKABLE void checkNow();
  Q_INVOKABLE void openDownloadUrl();
  Q_INVOKABLE void updateNow();
  Q_INVOKABLE void downloadNow();
  Q_INVOKABLE void installNow();
  Q_INVOKABLE void clearState();

  static QString normalizeUrl(QString url);
  // "V1.0.4-beta+7" → 1.0.4; null when nothing numeric remains.
  static QVersionNumber parseVersion(const QString& text);
  // A download address the desktop may open: https, or http to a loopback host.
  static bool isAcceptableDownloadUrl(const QUrl& url);
  // The last path component, or the default installer name when it is not a plain file name.
  static QString downloadFileName(const QUrl& url, const QString& latest_version);

  // Test seams: the manifest request's limit, the download's idle and overall limits.
  void setTimeoutsForTesting(int check_ms, int download_idle_ms, int download_total_ms);

 signals:
  void manifestUrlChanged();
  void busyChanged();
  void stateChanged();

 private:
  void loadFromSettings();
  void persistToSettings(const QVariantMap& manifest);
  void applyManifestObject(const QVariantMap& manifest);
  void setBusy(bool busy);
  // A failure told in the interface's language: `source` is translated now, with `args` filled in,
  // and again at every change of language while it is shown. keepError sets it without a signal.
  void setError(const char* source, const QStringList& args = {});
  void keepError(const char* source, const QStringList& args = {});
  // `source` with the reply's failure as its %1: the common ones in the interface's language,
  // the rest in the network stack's own words.
  void keepReplyError(const char* source, QNetworkReply* reply);
  void composeError();
  void clearError();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void clearDownloadState();
  void finishCheck(QNetworkReply* reply);
  void showReceived(qint64 received, qint64 total);
  void finishDownload(QNetworkReply* reply, QSaveFile* file);
  void waitStep();

  QString manifestUrl_;
  bool busy_ = false;
  QString lastError_;
  // The untranslated source of lastError_ (null when there is none) and its arguments.
  const char* errorSource_ = nullptr;
  QStringList errorArgs_;
  // A translatable failure filled in as the first argument, before errorArgs_.
  NetworkFailure errorReason_;
  QDateTime lastCheckedAt_;
  QDateTime lastSuccessAt_;
  bool updateAvailable_ = false;
  QString latestVersion_;
  QUrl downloadUrl_;
  QString releaseNotes_;
  QNetworkAccessManager network_;
  QPointer<QNetworkReply> checkReply_;
  bool downloadBusy_ = false;
  double downloadProgress_ = 0.0;
  qint64 downloadBytesReceived_ = 0;
  qint64 downloadBytesTotal_ = 0;
  QString downloadedFilePath_;
  bool downloadComplete_ = false;
  QPointer<QNetworkReply> downloadReply_;
  bool installPending_ = false;
  int pollsLeft_ = 0;
  int checkTimeoutMs_ = 8000;
  int downloadIdleTimeoutMs_ = 30000;
  int downloadTotalTimeoutMs_ = 2 * 60 * 60 * 1000;
};
