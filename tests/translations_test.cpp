// The program in each of its languages: the language the desktop asks for,
// the choice kept in Options, the translated windows and Qt's own texts, and
// a check that every text a person reads went through a translation.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <map>
#include <memory>

#include "app/MainWindow.h"
#include "core/CsvFile.h"
#include "core/DealText.h"
#include "core/GridText.h"
#include "core/ProjectFile.h"
#include "core/Texts.h"
#include "core/ValueLimits.h"
#include "core/Win1252.h"
#include "entry/VehicleWizard.h"
#include "output/CarClipboard.h"
#include "platform/QtText.h"
#include "platform/Settings.h"
#include "platform/Translations.h"
#include "support/EvalSample.h"
#include "support/LocaleEnvironment.h"
#include "support/MainWindowParts.h"
#include "support/MessageAnswers.h"
#include "support/ShownUnits.h"
#include "support/Widgets.h"
#include "welcome/OptionsDialog.h"
#include "welcome/WelcomeDialog.h"

namespace {

// Speaks a language for one test, and English again after it.
class TLanguage {
 public:
  explicit TLanguage(const QString& language) { Loaded = UseLanguage(language, VELMORA_TRANSLATIONS); }
  ~TLanguage() { UseLanguage(EnglishLanguage); }
  bool Loaded;
};

TEnvironment Environment(std::map<std::string, QString> values) {
  return [values](const char* name) {
    const auto found = values.find(name);
    return found == values.end() ? QString() : found->second;
  };
}

TEST(DesktopLanguage, FollowsTheVariablesAsGettextDoes) {
  struct TCase {
    std::map<std::string, QString> Variables;
    const char* Language;
  };
  // clang-format off
  const TCase cases[] = {
      {{}, "en"},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "fr_CA.UTF-8@euro"}}, "fr"},
      {{{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
      {{{"LANG", "es_MX"}, {"LC_MESSAGES", "de_AT.UTF-8"}}, "de"},
      {{{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}}, "fr"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "es:de"}}, "es"},
      // The first language of the list that the program speaks wins.
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ja:nl:pt_BR:fr"}}, "pt_BR"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}}, "en"},
      // The C locale keeps English, LANGUAGE or not.
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "de"}}, "en"},
      {{{"LANG", "POSIX"}, {"LANGUAGE", "fr"}}, "en"},
      {{{"LANG", "ja_JP.UTF-8"}}, "en"},
  };
  // clang-format on
  for (const TCase& c : cases) EXPECT_EQ(DesktopLanguage(Environment(c.Variables)), QLatin1String(c.Language));
}

TEST(DesktopLanguage, OptionsChoiceOverridesItAndIsKeptInTheSettingsFile) {
  const TEnvironment german = Environment({{"LANG", "de_DE.UTF-8"}});
  EXPECT_EQ(ProgramLanguage(QString(), german), QStringLiteral("de"));
  EXPECT_EQ(ProgramLanguage(QStringLiteral("fr"), german), QStringLiteral("fr"));
  EXPECT_EQ(ProgramLanguage(QStringLiteral("en"), german), QStringLiteral("en"));
  EXPECT_EQ(ProgramLanguage(QStringLiteral("xx"), german), QStringLiteral("de"));

  TCarOptionsDlg dialog;
  dialog.LoadOptions();
  auto* combo = Child<QComboBox>(&dialog, "LanguageCombo");
  EXPECT_EQ(combo->currentData().toString(), QString());
  combo->setCurrentIndex(combo->findData(QStringLiteral("es")));
  TMessageAnswers answers;
  dialog.SaveOptions();
  EXPECT_EQ(TSettings().Language(), QStringLiteral("es"));
  EXPECT_EQ(answers.Asked.size(), 1U);
  combo->setCurrentIndex(0);
  dialog.SaveOptions();
  EXPECT_EQ(TSettings().Language(), QString());
  dialog.LoadOptions();
  EXPECT_EQ(combo->currentIndex(), 0);
}

// Each language's words in the main window, the wizard, the deal pane and
// the grid, and Qt's own button texts.
TEST(Languages, WindowsSpeakEachLanguage) {
  struct TCase {
    const char* Language;
    const char* FileMenu;
    const char* DeleteItem;
    const char* YearPage;
    const char* DealHeading;
    const char* Header;
    const char* Cancel;  // Qt's own
  };
  // clang-format off
  const TCase cases[] = {
      {"en", "&File", "&Delete Vechile", "Vehicle Year", "How the rating is made", "Reliabilty", "Cancel"},
      {"de", "&Datei", "Fahrzeug &löschen", "Baujahr", "So entsteht die Bewertung", "Zuverl.", "Abbrechen"},
      {"fr", "&Fichier", "&Supprimer le véhicule", "Année du véhicule", "Comment la note est calculée", "Fiabilité", "Annuler"},
      {"es", "&Archivo", "&Eliminar vehículo", "Año del vehículo", "Cómo se calcula la valoración", "Fiabilidad", "Cancelar"},
      {"pt_BR", "&Arquivo", "E&xcluir veículo", "Ano do veículo", "Como a nota é calculada", "Confiab.", "Cancelar"},
  };
  // clang-format on
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Language);
    const TLanguage language(QLatin1String(c.Language));
    ASSERT_TRUE(language.Loaded);
    TMainWindow window;
    EXPECT_EQ(Menu(&window, "File1")->title(), QString::fromUtf8(c.FileMenu));
    EXPECT_EQ(Action(&window, "DeleteVechile1")->text(), QString::fromUtf8(c.DeleteItem));
    auto* wizard = Child<TCarEditDlg>(&window);
    const auto* year = Child<QWidget>(wizard, "Year");
    EXPECT_EQ(year->findChild<QGroupBox*>()->title(), QString::fromUtf8(c.YearPage));
    TProject project;
    FillSampleProject(project);
    const std::vector<TDealLine> lines = DealLines(project, 0);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const TDealLine& l) { return Win1252ToUtf8(l.Label) == c.DealHeading; }));
    EXPECT_EQ(Win1252ToUtf8(EvalGridHeader(12)), c.Header);
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QString::fromUtf8(c.Cancel));
  }
}

TEST(Languages, CoreTextsFitWindows1252AndAboutBoxSaysTheHelpIsEnglish) {
  for (const QString& code : ProgramLanguages()) {
    if (code == EnglishLanguage) continue;
    SCOPED_TRACE(code.toStdString());
    const TLanguage language(code);
    ASSERT_TRUE(language.Loaded);
    TProject project;
    FillSampleProject(project);
    for (int i = -1; i < project.VehicleCount; ++i)
      for (const TDealLine& line : DealLines(project, i))
        EXPECT_EQ(line.Label.find('?'), std::string::npos) << Win1252ToUtf8(line.Label);
    for (int col = 0; col < EvalGridColCount; ++col)
      for (const std::string& text : EvalGridWidestTexts(col)) EXPECT_EQ(text.find('?'), std::string::npos);
    TMainWindow window;
    EXPECT_NE(Child<QLabel>(Child<QDialog>(&window, "CarAboutDlg"), "HelpLanguageLabel"), nullptr);
  }
}

// Messages and texts with amounts in another language, with a symbol that
// Windows-1252 cannot hold: the translated words and the symbol both whole.
TEST(Languages, AmountsInTranslatedTextsKeepTheirSymbol) {
  const TLanguage language(QStringLiteral("de"));
  ASSERT_TRUE(language.Loaded);
  const TShownUnits zloty(TDistanceUnit::Kilometres, ZlotyAfter);
  const std::string range = "liegt nicht zwischen -1,000,000,000\u00A0z\u0142 und 1,000,000,000\u00A0z\u0142";
  EXPECT_EQ(ShownText(FaultText(TValueFault::OutOfRange, TRatedField::Price)), range);
  try {
    DecodeCsv("Price,Mileage (km)\n2e9,1000\n", MaxVehicles);
    ADD_FAILURE() << "imported";
  } catch (const ECsvFileError& e) {
    EXPECT_EQ(e.ProblemList(), "Zeile 2, Price: '2e9' " + range);
  }
  TProject project;
  TVehicleRecord dear = NewVehicle();
  dear.Price = 2e9;
  project.AppendVehicle(dear);
  try {
    DecodeProject(EncodeProject(project));
    ADD_FAILURE() << "opened";
  } catch (const EProjectFileError& e) {
    EXPECT_EQ(ShownText(e.what()), "enth\u00e4lt ein besch\u00e4digtes Fahrzeug #1: der Preis " + range + ".");
  }
  FillSampleProject(project);
  EXPECT_NE(BuildEvaluationText(project, SampleToday()).find("\u00A0z\u0142/Einheit\t"), std::string::npos);
}

// Marks every text it is asked for, so that a text without the marks came
// through no translation. The marks fit Windows-1252, as core's texts do.
class TMarkingTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    (void)disambiguation;
    (void)n;
    // Qt's own texts are Qt's to translate.
    if (context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z') return {};
    return QStringLiteral("\u00ab") + QString::fromUtf8(source) + QStringLiteral("\u00bb");
  }
};

std::string MarkingCore(const char* context, const char* source, const char* disambiguation) {
  static const TMarkingTranslator translator;
  return translator.translate(context, source, disambiguation, -1).toStdString();
}

// What is left of a text once the marked parts, numbers, money and the
// sample project's own words are taken out: a word there is unmarked.
QString Unmarked(QString text, const QStringList& data) {
  // Innermost first: a marked text may hold others ("Tires: 75% left").
  static const QRegularExpression marked(QStringLiteral("\u00ab[^\u00ab\u00bb]*\u00bb"));
  for (qsizetype length = -1; length != text.size();) {
    length = text.size();
    text.remove(marked);
  }
  for (const QString& d : data) text.remove(d);
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
  QStringList words;
  for (auto it = word.globalMatch(text); it.hasNext();) words << it.next().captured();
  words.removeAll(QStringLiteral("Velmora"));
  return words.join(QLatin1Char(' '));
}

// In miles and dollars, and in kilometres and euros, whose captions and
// texts are their own.
TEST(Marks, EveryTextAPersonReadsIsTranslated) {
  TMarkingTranslator translator;
  QCoreApplication::installTranslator(&translator);
  SetCoreTranslator(MarkingCore);
  for (const char* locale : {"C.UTF-8", "de_DE.UTF-8"}) {
    SCOPED_TRACE(locale);
    const TLocaleEnvironment environment({.All = locale});
    TMainWindow window;
    window.ApplyProjectChange(TProjectChange::OpenProject, FillSampleProject);
    QStringList data;
    for (int i = 0; i < window.Project().VehicleCount; ++i)
      for (const std::string* t : {&window.Project().Vehicles[i].Description, &window.Project().Vehicles[i].Make,
                                   &window.Project().Vehicles[i].Model})
        data << FromAnsi(*t);
    QStringList faults;
    auto check = [&](const QObject* where, const QString& text) {
      // Qt's own parts (a dock's buttons) speak Qt's translations.
      if (where->objectName().startsWith(QLatin1String("qt_"))) return;
      const QString left = Unmarked(text, data);
      if (!left.isEmpty()) faults << where->objectName() + QStringLiteral(": ") + text;
    };
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
      if (widget->isWindow()) check(widget, widget->windowTitle());
      check(widget, widget->toolTip());
      check(widget, widget->accessibleName());
      check(widget, widget->accessibleDescription());
      if (auto* label = qobject_cast<QLabel*>(widget)) check(widget, label->text());
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) check(widget, button->text());
      if (auto* group = qobject_cast<QGroupBox*>(widget)) check(widget, group->title());
      if (auto* menu = qobject_cast<QMenu*>(widget)) check(widget, menu->title());
      if (auto* combo = qobject_cast<QComboBox*>(widget))
        for (int i = 0; i < combo->count(); ++i)
          if (combo->itemData(i).toString().isEmpty()) check(widget, combo->itemText(i));
    }
    for (const QAction* action : window.findChildren<QAction*>()) check(action, action->text());
    for (int col = 0; col < EvalGridColCount; ++col)
      check(&window, FromAnsi(EvalGridCellText(window.Project(), col, 0)));
    for (int i = -1; i < window.Project().VehicleCount; ++i)
      for (const TDealLine& line : DealLines(window.Project(), i)) check(&window, FromAnsi(line.Label + line.Value));
    for (TRatedField field : {TRatedField::Price, TRatedField::Mileage, TRatedField::AccessoryValue})
      check(&window, FromAnsi(FaultText(TValueFault::OutOfRange, field)));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    SetDistanceUnit(TDistanceUnit::Miles);
    SetMoneyFormat(TMoneyFormat{});
  }
  SetCoreTranslator(nullptr);
  QCoreApplication::removeTranslator(&translator);
}

}  // namespace
