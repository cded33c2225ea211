#include "desktop/language_manager.hpp"

#include "desktop/settings_store.hpp"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QQmlEngine>
#include <QSettings>
#include <QTranslator>
#include <memory>

namespace {

// Owns the translator for the whole process; the last one is deleted at exit.
std::unique_ptr<QTranslator>& processTranslator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

const QString kTranslationDir = QStringLiteral(":/Varnholt/i18n");

QString languagePart(const QString& name) { return name.section(u'_', 0, 0); }

}  // namespace

LanguageManager::LanguageManager(QQmlEngine* engine, QObject* parent) : QObject(parent), engine_(engine) {
  const QString stored = QSettings().value(QStringLiteral("ui/language"), QStringLiteral("system")).toString();
  applyLanguage(normalizeCode(stored), false);
}

QString LanguageManager::normalizeCode(const QString& code) {
  const QString trimmed = code.trimmed();
  if (trimmed.isEmpty()) return QStringLiteral("system");
  if (trimmed.compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0 ||
      trimmed.compare(QLatin1String("system"), Qt::CaseInsensitive) == 0) {
    return QStringLiteral("system");
  }
  return trimmed;
}

QStringList LanguageManager::candidateNames(const QString& code) {
  QStringList raw;
  if (code == QLatin1String("system")) {
    const QString name = QLocale::system().name();
    raw << name << languagePart(name);
  } else {
    const QString name = QLocale(code).name();
    raw << code << name << languagePart(name);
  }
  QStringList out;
  for (const QString& entry : raw) {
    if (out.isEmpty() || out.last() != entry) out << entry;
  }
  return out;
}

void LanguageManager::setLanguage(const QString& code) { applyLanguage(normalizeCode(code), true); }

void LanguageManager::applyLanguage(const QString& code, bool persist) {
  // The constructor applies even "system" in full, so the system locale's translation is there
  // from the first frame.
  if (applied_once_ && code == currentLanguage_ && !(persist && languageNotStored())) return;
  applied_once_ = true;

  std::unique_ptr<QTranslator>& translator = processTranslator();
  if (translator) QCoreApplication::removeTranslator(translator.get());
  translator = std::make_unique<QTranslator>();

  bool loaded = false;
  for (const QString& candidate : candidateNames(code)) {
    if (translator->load(QStringLiteral("pellion_") + candidate, kTranslationDir)) {
      loaded = true;
      break;
    }
  }
  // Without a catalogue of its own the interface shows the source texts, which are English: the
  // English catalogue gives their counts the singular ("1 range", not "1 ranges").
  if (loaded || translator->load(QStringLiteral("pellion_en"), kTranslationDir))
    QCoreApplication::installTranslator(translator.get());

  const QLocale locale = code == QLatin1String("system") ? QLocale::system() : QLocale(code);
  QLocale::setDefault(locale);
  currentLanguage_ = code;
  // A choice that cannot be stored still applies: the user sees the language they chose, and
  // is told it lasts only for this run.
  if (persist) setLanguageStored(varnholt::writeSettings({{QStringLiteral("ui/language"), code}}));
  qInfo().noquote() << "Language set to" << code << "(translator" << (loaded ? "loaded" : "not loaded") << ")";
  if (engine_ != nullptr) {
    engine_->setUiLanguage(locale.name().replace(u'_', u'-'));
    engine_->retranslate();
  }
  emit currentLanguageChanged();
}

void LanguageManager::setLanguageStored(varnholt::SettingsWrite stored) {
  if (stored == languageStored_) return;
  languageStored_ = stored;
  emit languageNotStoredChanged();
}
