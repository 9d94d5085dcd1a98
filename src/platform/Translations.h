#pragma once
// The language the program speaks, and loading its translations.
//
// English is the program's own language: its texts are written in it and
// it needs no file, so under English nothing is loaded and start-up stays
// as it is. The other languages are German, French, Spanish and Brazilian
// Portuguese; each is a file velmora_<code>.qm in the translations folder
// beside the program, and Qt's own texts (the standard dialogs' buttons)
// come from Qt's qtbase_<code>.qm. HACKING.md ("Texts and translations")
// says how a text is marked.

#include <QString>
#include <QStringList>
#include <functional>

// The program's own language, which needs no translation.
inline const QString EnglishLanguage = QStringLiteral("en");

// Every language the program speaks, English first: "en", "de", "fr", "es",
// "pt_BR".
const QStringList& ProgramLanguages();
// A language's name in its own words ("Deutsch", "Português (Brasil)").
QString LanguageName(const QString& language);

// A value of the environment; empty when it is not set.
using TEnvironment = std::function<QString(const char* name)>;
QString SystemEnvironment(const char* name);

// The program's language the desktop asks for, read as gettext reads it:
// LANGUAGE (a list, "fr:de", whose first language the program speaks wins),
// then LC_ALL, LC_MESSAGES and LANG, the first that is set. LANGUAGE counts
// only where the locale is not the C locale (C, POSIX, C.UTF-8), which
// keeps its English as gettext does. "de_AT.UTF-8@euro" asks for German;
// Portuguese of any country gets the Brazilian translation; a language the
// program does not speak gives English.
QString DesktopLanguage(const TEnvironment& environment = SystemEnvironment);
// The language to speak: the one chosen in Options (a language code), or
// the desktop's when none, or one the program does not speak, was chosen.
QString ProgramLanguage(const QString& chosen, const TEnvironment& environment = SystemEnvironment);

// The folder of the translation files: "translations" beside the program.
QString TranslationsFolder();

// Speaks `language` from now on: loads the program's and Qt's translations
// and installs core's translator (core/Texts.h) at once, and Qt's in the
// application object as soon as there is one: called before it exists (the
// command line speaks first), it is called again once it does. English
// removes them all. Returns false when the program's file for the language
// cannot be loaded; it then speaks English.
bool UseLanguage(const QString& language, const QString& folder = TranslationsFolder());
// The language in use (English until UseLanguage is given another).
QString CurrentLanguage();
