#pragma once
// Switches the interface language at run time (context property `languageManager`). One
// process-wide translator is replaced on every switch; the choice persists under "ui/language".

#include <QObject>
#include <QString>
#include <QStringList>

#include "desktop/settings_store.hpp"

class QQmlEngine;

class LanguageManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString currentLanguage READ currentLanguage NOTIFY currentLanguageChanged)
  // Whether the last language chosen could not be stored (the settings folder or file cannot be
  // written, or, languageNotStoredBusy, another window kept the settings file busy past the
  // wait): it applies until the application closes.
  Q_PROPERTY(bool languageNotStored READ languageNotStored NOTIFY languageNotStoredChanged)
  Q_PROPERTY(bool languageNotStoredBusy READ languageNotStoredBusy NOTIFY languageNotStoredChanged)

 public:
  explicit LanguageManager(QQmlEngine* engine, QObject* parent = nullptr);

  QString currentLanguage() const { return currentLanguage_; }
  bool languageNotStored() const { return languageStored_ != varnholt::SettingsWrite::Written; }
  bool languageNotStoredBusy() const { return languageStored_ == varnholt::SettingsWrite::Busy; }
  Q_INVOKABLE void setLanguage(const QString& code);
  void applyLanguage(const QString& code, bool persist);

  // "", "auto" and "system" (any case, trimmed) → "system"; anything else trimmed, case kept.
  static QString normalizeCode(const QString& code);
  // Translation file names to try, best first: "system" the system locale's name and its
  // language; any other code itself, its locale's name and that name's language. English has a
  // catalogue too, for its count texts' plural forms, and is installed when none of these loads.
  static QStringList candidateNames(const QString& code);

 signals:
  void currentLanguageChanged();
  void languageNotStoredChanged();

 private:
  QQmlEngine* engine_;
  QString currentLanguage_ = QStringLiteral("system");
  bool applied_once_ = false;
  varnholt::SettingsWrite languageStored_ = varnholt::SettingsWrite::Written;
  void setLanguageStored(varnholt::SettingsWrite stored);
};
