#include "platform/Translations.h"

#include <QCoreApplication>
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

std::string TranslateThroughQt(const char* context, const char* source, const char* disambiguation) {
  return QCoreApplication::translate(context, source, disambiguation).toStdString();
}

void RemoveTranslators() {
  SetCoreTranslator(nullptr);
  for (auto* translator : {&ProgramTranslator, &QtTranslator})
    if (*translator) {
      QCoreApplication::removeTranslator(translator->get());
      translator->reset();
    }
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

QString TranslationsFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/translations"); }

bool UseLanguage(const QString& language, const QString& folder) {
  RemoveTranslators();
  if (language == EnglishLanguage || !ProgramLanguages().contains(language)) return language == EnglishLanguage;
  auto program = std::make_unique<QTranslator>();
  if (!program->load(QStringLiteral("velmora_") + language, folder)) return false;
  QCoreApplication::installTranslator(program.get());
  ProgramTranslator = std::move(program);
  // Qt's own texts; a system without Qt's translations still gets ours.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    QtTranslator = std::move(qt);
  }
  SetCoreTranslator(TranslateThroughQt);
  Current = language;
  return true;
}

QString CurrentLanguage() { return Current; }
