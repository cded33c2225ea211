// Renders a component of the Varnholt module, or any QML document, into a PNG:
//
//   qml_screenshot <Name | file.qml | qrc:/Varnholt/...> <out.png> [options]
//     --light            light palette (context property `screenshotLight` for documents)
//     --size WxH         window size; for a named component the default is its implicit size plus margins
//     --fill             the named component fills the window instead of taking its implicit size
//     --set name=value   sets a property of the named component (repeatable); the text converts to
//                        the property's type (numbers, bools, colours, strings)
//     --delay MS         wait before grabbing (default 800), so animations and layouts settle
//     --language CODE    interface language of the shot ("de", "pt_BR", ...), from the built-in catalogues
//
// A named component (`PrimaryButton`, a page) is created from `import Varnholt` on the theme's `bg0`,
// with one `Theme` handed to it as `theme` and one `Typography` as `type` where it has those properties.
// Run it under Xvfb on OpenGL (xvfb-run -a ... -platform xcb): the software renderer skips shader effects.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <QtMath>

#include <cstdio>
#include <memory>
#include <optional>

Q_IMPORT_QML_PLUGIN(VarnholtPlugin)

namespace {

struct Options {
  QString source;
  QString output;
  bool light = false;
  bool fill = false;
  QSize size;
  int delayMs = 800;
  QString language;
  QList<QPair<QString, QString>> assignments;
};

constexpr int kMargin = 24;

void printUsage() {
  std::fprintf(stderr,
               "usage: qml_screenshot <Name|file.qml|qrc url> <out.png> [--light] [--size WxH] [--fill]\n"
               "                      [--set name=value]... [--delay ms] [--language code]\n");
}

bool isInteger(const QString& text) {
  bool ok = false;
  text.toInt(&ok);
  return ok;
}

// Also accepts the older positional form "<out.png> width height".
std::optional<Options> parseArguments(const QStringList& args) {
  if (args.size() < 3) return std::nullopt;
  Options options;
  options.source = args[1];
  options.output = args[2];
  for (qsizetype i = 3; i < args.size(); ++i) {
    const QString& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--light") {
      options.light = true;
    } else if (arg == "--fill") {
      options.fill = true;
    } else if (arg == "--size" && hasValue) {
      const QStringList parts = args[++i].split('x');
      if (parts.size() != 2) return std::nullopt;
      options.size = QSize(parts[0].toInt(), parts[1].toInt());
    } else if (arg == "--delay" && hasValue) {
      options.delayMs = args[++i].toInt();
    } else if (arg == "--language" && hasValue) {
      options.language = args[++i];
    } else if (arg == "--set" && hasValue) {
      const QString assignment = args[++i];
      const qsizetype eq = assignment.indexOf('=');
      if (eq <= 0) return std::nullopt;
      options.assignments.append({assignment.left(eq), assignment.mid(eq + 1)});
    } else if (isInteger(arg) && hasValue) {
      options.size = QSize(arg.toInt(), args[++i].toInt());
    } else {
      std::fprintf(stderr, "unknown argument: %s\n", qPrintable(arg));
      return std::nullopt;
    }
  }
  if (options.size.isValid() && options.size.isEmpty()) return std::nullopt;
  return options;
}

bool isComponentName(const QString& source) {
  static const QRegularExpression name(QStringLiteral("^[A-Z][A-Za-z0-9_]*$"));
  return name.match(source).hasMatch();
}

QObject* createFromModule(QQmlEngine& engine, const QString& module, const QString& type) {
  QQmlComponent component(&engine);
  component.setData(QStringLiteral("import %1\n%2 {}\n").arg(module, type).toUtf8(), QUrl());
  QObject* object = component.create();
  if (!object) std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
  return object;
}

bool hasProperty(const QObject* object, const char* name) {
  return object->metaObject()->indexOfProperty(name) >= 0;
}

// Creates the named component with the design tokens set before its bindings complete, so it
// never shows its fallback colours in the shot.
QQuickItem* createNamedComponent(QQmlEngine& engine, const Options& options, QObject* theme,
                                 QObject* typography) {
  QQmlComponent component(&engine);
  component.setData(QStringLiteral("import Varnholt\n%1 {}\n").arg(options.source).toUtf8(), QUrl());
  QObject* object = component.beginCreate(engine.rootContext());
  if (!object) {
    std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return nullptr;
  }
  if (hasProperty(object, "theme")) object->setProperty("theme", QVariant::fromValue(theme));
  if (hasProperty(object, "type")) object->setProperty("type", QVariant::fromValue(typography));
  bool assigned = true;
  for (const auto& [name, value] : options.assignments) {
    QQmlProperty property(object, name, &engine);
    if (!property.isValid() || !property.write(value)) {
      std::fprintf(stderr, "cannot set %s=%s\n", qPrintable(name), qPrintable(value));
      assigned = false;
    }
  }
  component.completeCreate();
  // A mistyped property would give a plausible but wrong picture.
  if (!assigned) {
    delete object;
    return nullptr;
  }
  auto* item = qobject_cast<QQuickItem*>(object);
  if (!item) {
    std::fprintf(stderr, "%s is not an item\n", qPrintable(options.source));
    delete object;
  }
  return item;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    printUsage();
    return 2;
  }
  QQuickStyle::setStyle(QStringLiteral("Basic"));
  QGuiApplication app(argc, argv);
  const std::optional<Options> parsed = parseArguments(app.arguments());
  if (!parsed) {
    printUsage();
    return 2;
  }
  const Options& options = *parsed;

  // Pages keep settings objects: give them an organisation and a store of this run only.
  QTemporaryDir settingsDir;
  QCoreApplication::setOrganizationName(QStringLiteral("VarnholtScreenshot"));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());

  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/"));
  QTranslator translator;
  if (!options.language.isEmpty()) {
    if (!translator.load(QStringLiteral("pellion_") + options.language, QStringLiteral(":/Varnholt/i18n"))) {
      std::fprintf(stderr, "no catalogue for %s\n", qPrintable(options.language));
      return 1;
    }
    QCoreApplication::installTranslator(&translator);
    QLocale::setDefault(QLocale(options.language));
    engine.setUiLanguage(options.language);
  }
  engine.rootContext()->setContextProperty(QStringLiteral("screenshotLight"), options.light);

  std::unique_ptr<QQuickWindow> ownWindow;
  QQuickWindow* window = nullptr;
  QSize windowSize = options.size.isValid() ? options.size : QSize(900, 700);

  if (isComponentName(options.source)) {
    QObject* theme = createFromModule(engine, QStringLiteral("Varnholt"), QStringLiteral("Theme"));
    QObject* typography = createFromModule(engine, QStringLiteral("Varnholt"), QStringLiteral("Typography"));
    if (!theme || !typography) return 1;
    theme->setParent(&engine);
    typography->setParent(&engine);
    theme->setProperty("dark", !options.light);

    QQuickItem* item = createNamedComponent(engine, options, theme, typography);
    if (!item) return 1;
    ownWindow = std::make_unique<QQuickWindow>();
    window = ownWindow.get();
    window->setColor(theme->property("bg0").value<QColor>());
    item->setParentItem(window->contentItem());
    item->setParent(window);
    if (options.fill) {
      item->setPosition(QPointF(0, 0));
      item->setSize(windowSize);
    } else {
      const QSizeF natural(item->width() > 0 ? item->width() : item->implicitWidth(),
                           item->height() > 0 ? item->height() : item->implicitHeight());
      item->setPosition(QPointF(kMargin, kMargin));
      item->setSize(natural);
      if (!options.size.isValid())
        windowSize = QSize(qCeil(natural.width()) + 2 * kMargin, qCeil(natural.height()) + 2 * kMargin);
    }
  } else {
    const QUrl url = options.source.startsWith("qrc:") ? QUrl(options.source) : QUrl::fromLocalFile(options.source);
    QQmlComponent component(&engine, url);
    QObject* object = component.create();
    if (!object) {
      std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
      return 1;
    }
    window = qobject_cast<QQuickWindow*>(object);
    if (!window) {
      auto* item = qobject_cast<QQuickItem*>(object);
      if (!item) return 1;
      ownWindow = std::make_unique<QQuickWindow>();
      window = ownWindow.get();
      item->setParentItem(window->contentItem());
      item->setParent(window);
      window->setColor(Qt::black);
      if (!options.size.isValid() && item->implicitWidth() > 0 && item->implicitHeight() > 0)
        windowSize = QSize(qCeil(item->implicitWidth()), qCeil(item->implicitHeight()));
    }
  }

  window->resize(windowSize);
  window->show();
  window->requestActivate();
  int exitCode = 1;
  QTimer::singleShot(options.delayMs, &app, [&] {
    const QImage image = window->grabWindow();
    const bool ok = !image.isNull() && image.save(options.output);
    std::printf("%s %s (%dx%d)\n", ok ? "saved" : "failed", qPrintable(options.output), image.width(),
                image.height());
    exitCode = ok ? 0 : 1;
    app.exit(exitCode);
  });
  app.exec();
  return exitCode;
}
