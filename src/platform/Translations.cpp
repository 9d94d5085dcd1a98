#include "platform/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "core/Texts.h"

namespace {

struct TLanguage {
  const char* Code;
  const char* Name;
};

// clang-format off
const TLanguage Languages[] = {
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Fran\u00E7ais"},
    {"es", "Espa\u00F1ol"},
    {"pt_BR", "Portugu\u00EAs (Brasil)"},
};
// clang-format on

// The program's language for a locale name or a LANGUAGE entry
// ("de_DE.UTF-8@euro", "pt", "en_GB"); empty when it speaks none of it.
QString LanguageOfLocale(QString name) {
  name = name.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0).trimmed();
  const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
  if (language.isEmpty()) return {};
  // Every Portuguese reader gets the one Portuguese translation there is.
  if (language == QLatin1String("pt")) return QStringLiteral("pt_BR");
  for (const TLanguage& entry : Languages)
    if (language == QLatin1String(entry.Code)) return language;
  return {};
}

bool IsCLocale(const QString& name) {
  return name == QLatin1String("C") || name == QLatin1String("POSIX") || name.startsWith(QLatin1String("C."));
}

QString Current = EnglishLanguage;
std::unique_ptr<QTranslator> ProgramTranslator;
std::unique_ptr<QTranslator> QtTranslator;
// Whether they are installed in the application object, which may come
// after them: the command line speaks before it exists.
bool Installed = false;

// Core's texts are the program's own: its translator alone knows them, with
// or without an application object.
std::string TranslateForCore(const char* context, const char* source, const char* disambiguation) {
  const QString text = ProgramTranslator->translate(context, source, disambiguation);
  return text.isEmpty() ? std::string(source) : text.toStdString();
}

void InstallInApplication() {
  if (Installed || !QCoreApplication::instance()) return;
  for (const auto* translator : {&ProgramTranslator, &QtTranslator})
    if (*translator) QCoreApplication::installTranslator(translator->get());
  Installed = true;
}

void RemoveTranslators() {
  SetCoreTranslator(nullptr);
  for (auto* translator : {&ProgramTranslator, &QtTranslator})
    if (*translator) {
      if (Installed && QCoreApplication::instance()) QCoreApplication::removeTranslator(translator->get());
      translator->reset();
    }
  Installed = false;
  Current = EnglishLanguage;
}

}  // namespace

const QStringList& ProgramLanguages() {
  static const QStringList codes = [] {
    QStringList list;
    for (const TLanguage& entry : Languages) list << QLatin1String(entry.Code);
    return list;
  }();
  return codes;
}

QString LanguageName(const QString& language) {
  for (const TLanguage& entry : Languages)
    if (language == QLatin1String(entry.Code)) return QString::fromUtf8(entry.Name);
  return language;
}

QString SystemEnvironment(const char* name) { return qEnvironmentVariable(name); }

QString DesktopLanguage(const TEnvironment& environment) {
  QString locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = environment(name);
    if (!locale.isEmpty()) break;
  }
  if (locale.isEmpty() || IsCLocale(locale)) return EnglishLanguage;
  for (const QString& entry : environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    const QString language = LanguageOfLocale(entry);
    if (!language.isEmpty()) return language;
  }
  const QString language = LanguageOfLocale(locale);
  return language.isEmpty() ? EnglishLanguage : language;
}

QString ProgramLanguage(const QString& chosen, const TEnvironment& environment) {
  return ProgramLanguages().contains(chosen) ? chosen : DesktopLanguage(environment);
}

QString TranslationsFolder() {
  // Before the application object exists, the program's path from the system.
  const QString program = QCoreApplication::instance()
                              ? QCoreApplication::applicationFilePath()
                              : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  return QFileInfo(program).absolutePath() + QStringLiteral("/translations");
}

bool UseLanguage(const QString& language, const QString& folder) {
  if (language == Current && ProgramTranslator) {
    InstallInApplication();
    return true;
  }
  RemoveTranslators();
  if (language == EnglishLanguage || !ProgramLanguages().contains(language)) return language == EnglishLanguage;
  auto program = std::make_unique<QTranslator>();
  if (!program->load(QStringLiteral("velmora_") + language, folder)) return false;
  ProgramTranslator = std::move(program);
  // Qt's own texts; a system without Qt's translations still gets ours.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QtTranslator = std::move(qt);
  SetCoreTranslator(TranslateForCore);
  Current = language;
  InstallInApplication();
  return true;
}

QString CurrentLanguage() { return Current; }
