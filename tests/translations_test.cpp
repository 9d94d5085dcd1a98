// The program in each of its languages: the language the desktop asks for,
// the choice kept in Options, the translated windows and Qt's own texts, and
// a check that every text a person reads went through a translation.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "app/RatingChartDock.h"
#include "core/CsvFile.h"
#include "core/DealText.h"
#include "core/GridText.h"
#include "core/OwnershipText.h"
#include "core/ProjectFile.h"
#include "core/Sidecar.h"
#include "core/Texts.h"
#include "core/ValueLimits.h"
#include "core/Win1252.h"
#include "entry/MakeCatalog.h"
#include "entry/VehicleWizard.h"
#include "output/CarClipboard.h"
#include "output/RatingChart.h"
#include "platform/Command.h"
#include "platform/ModalDialogs.h"
#include "platform/PrinterChannel.h"
#include "platform/PrinterSetup.h"
#include "platform/QtText.h"
#include "platform/Settings.h"
#include "platform/Translations.h"
#include "support/DrawnTexts.h"
#include "support/EvalSample.h"
#include "support/FileTraps.h"
#include "support/LocaleEnvironment.h"
#include "support/MainWindowParts.h"
#include "support/MessageAnswers.h"
#include "support/QtPrinters.h"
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

// Runs `check` once in each language the program is translated into.
void InEachTranslation(const std::function<void()>& check) {
  for (const QString& code : ProgramLanguages()) {
    if (code == EnglishLanguage) continue;
    SCOPED_TRACE(code.toStdString());
    const TLanguage language(code);
    ASSERT_TRUE(language.Loaded);
    check();
  }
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
    window.MakeDialogs();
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
  InEachTranslation([] {
    TProject project;
    FillSampleProject(project);
    for (int i = -1; i < project.VehicleCount; ++i)
      for (const TDealLine& line : DealLines(project, i))
        EXPECT_EQ(line.Label.find('?'), std::string::npos) << Win1252ToUtf8(line.Label);
    for (int col = 0; col < EvalGridColCount; ++col)
      for (const std::string& text : EvalGridWidestTexts(col)) EXPECT_EQ(text.find('?'), std::string::npos);
    TMainWindow window;
    window.MakeDialogs();
    EXPECT_NE(Child<QLabel>(Child<QDialog>(&window, "CarAboutDlg"), "HelpLanguageLabel"), nullptr);
  });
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
    EXPECT_NE(ShownText(e.what()).find(": der Preis " + range + "."), std::string::npos) << ShownText(e.what());
  }
  FillSampleProject(project);
  EXPECT_NE(BuildEvaluationText(project, SampleToday()).find("\u00A0z\u0142/Einheit\t"), std::string::npos);
}

// The letters of the accelerators among `texts` that more than one of
// them takes: "&Datei" and "&Drucken" in one menu share D.
QStringList SharedAccelerators(const QStringList& texts) {
  static const QRegularExpression accelerator(QStringLiteral("&([^&\\s])"));
  std::map<QString, QStringList> byLetter;
  for (const QString& text : texts) {
    const QRegularExpressionMatch m = accelerator.match(QString(text).replace(QLatin1String("&&"), QString()));
    if (m.hasMatch()) byLetter[m.captured(1).toLower()] << text;
  }
  QStringList shared;
  for (const auto& [letter, owners] : byLetter)
    if (owners.size() > 1) shared << owners.join(QStringLiteral(" / "));
  return shared;
}

// The captions of a dialog's visible parts that may carry an accelerator.
QStringList AcceleratedCaptions(const QWidget* dialog) {
  QStringList texts;
  for (const QWidget* w : dialog->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(dialog)) continue;
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) texts << button->text();
    if (const auto* label = qobject_cast<const QLabel*>(w)) texts << label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) texts << group->title();
  }
  return texts;
}

// In every translation, no two commands of a menu and no two parts of a
// dialog (a wizard page) share an accelerator. The English texts are the
// program's own as they are, "&Reopen Project" beside "P&rint Setup..."
// included.
TEST(Languages, NoTwoCommandsOfAMenuOrDialogShareAnAccelerator) {
  InEachTranslation([] {
    TMainWindow window;
    QStringList titles;
    for (const QAction* action : window.menuBar()->actions()) titles << action->text();
    EXPECT_EQ(SharedAccelerators(titles), QStringList()) << "menu bar";
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
      QStringList items;
      for (const QAction* action : menu->actions())
        if (!action->isSeparator()) items << action->text();
      EXPECT_EQ(SharedAccelerators(items), QStringList()) << menu->objectName().toStdString();
    }
    window.MakeDialogs();
    auto* wizard = Child<TCarEditDlg>(&window);
    wizard->show();
    for (int page = 0; page < TCarEditDlg::PageCount; ++page) {
      wizard->SetWizardPage(page);
      EXPECT_EQ(SharedAccelerators(AcceleratedCaptions(wizard)), QStringList()) << "wizard page " << page + 1;
    }
    wizard->hide();
    TPrintSetupDlg setup(Printer(), &window);
    for (QDialog* dialog : std::initializer_list<QDialog*>{Child<TCarOptionsDlg>(&window), Child<TWelcomeDlg>(&window),
                                                           Child<TCarAboutDlg>(&window), &setup}) {
      dialog->show();
      EXPECT_EQ(SharedAccelerators(AcceleratedCaptions(dialog)), QStringList()) << dialog->objectName().toStdString();
      dialog->hide();
    }
  });
}

// The dialogs whose English captions are all the program's own, the
// language, colours and units of Options among them, share no accelerator
// in English either.
TEST(Languages, TheOptionsShareNoAcceleratorInEnglish) {
  TMainWindow window;
  window.MakeDialogs();
  QDialog* options = Child<TCarOptionsDlg>(&window);
  options->show();
  EXPECT_EQ(SharedAccelerators(AcceleratedCaptions(options)), QStringList());
}

// Marks every text it is asked for, Qt's own too, so that a text without
// the marks came through no translation. The marks fit Windows-1252, as
// core's texts do.
class TMarkingTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    (void)disambiguation;
    (void)n;
    // Qt's key names stay as they are, so that shortcuts keep working.
    if (qstrcmp(context, "QShortcut") == 0 || qstrcmp(context, "QKeySequence") == 0) return {};
    return QStringLiteral("\u00ab") + QString::fromUtf8(source) + QStringLiteral("\u00bb");
  }
};

std::string MarkingCore(const char* context, const char* source, const char* disambiguation) {
  static const TMarkingTranslator translator;
  return translator.translate(context, source, disambiguation, -1).toStdString();
}

// What is left of a text once the marked parts, numbers, money and the
// project's and the catalog's own words are taken out: a word there is
// unmarked.
QString Unmarked(QString text, const QRegularExpression& data) {
  // Innermost first: a marked text may hold others ("Tires: 75% left").
  static const QRegularExpression marked(QStringLiteral("\u00ab[^\u00ab\u00bb]*\u00bb"));
  for (qsizetype length = -1; length != text.size();) {
    length = text.size();
    text.remove(marked);
  }
  text.remove(data);
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
  QStringList words;
  for (auto it = word.globalMatch(text); it.hasNext();) words << it.next().captured();
  words.removeAll(QStringLiteral("Velmora"));
  return words.join(QLatin1Char(' '));
}

// The program under the marking translator: every window, dialog and wizard
// page as a person meets them, and every text they show checked.
class Marks : public ::testing::Test {
 protected:
  void SetUp() override {
    QCoreApplication::installTranslator(&Translator);
    SetCoreTranslator(MarkingCore);
    Window = std::make_unique<TMainWindow>();
    Window->ApplyProjectChange(TProjectChange::AddVehicle, FillSampleProject);
    for (int i = 0; i < Window->Project().VehicleCount; ++i)
      for (const std::string* t : {&Window->Project().Vehicles[i].Description, &Window->Project().Vehicles[i].Make,
                                   &Window->Project().Vehicles[i].Model})
        AddData(FromAnsi(*t));
    // The catalog's makes and models.
    for (const TMakeModel& row : MakeModelTable) {
      AddData(QString::fromUtf8(row.Make.data(), qsizetype(row.Make.size())));
      AddData(QString::fromUtf8(row.Model.data(), qsizetype(row.Model.size())));
    }
  }
  void TearDown() override {
    Window.reset();
    SetDistanceUnit(TDistanceUnit::Miles);
    SetMoneyFormat(TMoneyFormat{});
    SetCoreTranslator(nullptr);
    QCoreApplication::removeTranslator(&Translator);
  }

  void AddData(const QString& text) {
    Data << text;
    DataWords.setPattern(QString());
  }
  void Check(const QString& where, const QString& text) {
    if (DataWords.pattern().isEmpty()) {
      // Whole words only, the longest first: a model named "GT" leaves "GTA"
      // and "Gate" as they are.
      QStringList words = Data;
      words.removeDuplicates();
      std::sort(words.begin(), words.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
      for (QString& w : words) w = QRegularExpression::escape(w);
      // A project's file name, in the recent list.
      words << QStringLiteral("[^\\s/]+\\.car");
      DataWords.setPattern(QStringLiteral("(?<![A-Za-z])(?:") + words.join('|') + QStringLiteral(")(?![A-Za-z])"));
    }
    const QString left = Unmarked(text, DataWords);
    if (!left.isEmpty()) Faults << where + QStringLiteral(": ") + text + QStringLiteral(" [") + left + ']';
  }
  // What a person reads of `root` as it is shown: every text drawn, the
  // titles, tips and names for screen readers of its parts, its actions.
  void CheckShown(QWidget* root, const QString& where) {
    QCoreApplication::processEvents();
    Check(where + QStringLiteral(" (title)"), root->windowTitle());
    Check(where + QStringLiteral(" (drawn)"), DrawnTexts(*root).join(QLatin1Char(' ')));
    for (QWidget* widget : root->findChildren<QWidget*>()) {
      const QString name = where + '/' + widget->objectName();
      if (widget->isWindow()) Check(name, widget->windowTitle());
      Check(name, widget->toolTip());
      Check(name, widget->accessibleName());
      Check(name, widget->accessibleDescription());
      if (auto* label = qobject_cast<QLabel*>(widget)) Check(name, label->text());
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) Check(name, button->text());
      if (auto* group = qobject_cast<QGroupBox*>(widget)) Check(name, group->title());
      if (auto* menu = qobject_cast<QMenu*>(widget)) Check(name, menu->title());
      if (auto* combo = qobject_cast<QComboBox*>(widget))
        for (int i = 0; i < combo->count(); ++i)
          // A language is named in its own words, a choice that carries data.
          if (combo->itemData(i).toString().isEmpty()) Check(name, combo->itemText(i));
    }
    for (const QAction* action : root->findChildren<QAction*>())
      Check(where + '/' + action->objectName(), action->text());
  }
  // Runs `command`, which opens a dialog, and looks at the dialog as it
  // opens and after each of `steps`; then the dialog is cancelled.
  void CheckDialog(const std::function<void()>& command, const QString& where,
                   const std::vector<std::function<void(QDialog&)>>& steps = {}) {
    int opened = 0;
    SetExecDialogHook([&](QDialog& dialog) {
      ++opened;
      dialog.show();
      CheckShown(&dialog, where);
      for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i](dialog);
        CheckShown(&dialog, where + QStringLiteral(" step %1").arg(i + 1));
      }
      dialog.hide();
      return int(QDialog::Rejected);
    });
    command();
    SetExecDialogHook([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_EQ(opened, 1) << where.toStdString();
  }

  // The grid, the status boxes, the legend, the deal pane with a car and
  // the chart; then the deal pane on a row without one.
  void CheckMainWindow() {
    Window->show();
    Window->RatingChart().ShowChart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    CheckShown(Window.get(), QStringLiteral("main window"));
    Grid(Window.get())->SetCurrentCell(1, Window->Project().VehicleCount + 1);
    CheckShown(Window.get(), QStringLiteral("main window, empty row"));
    Grid(Window.get())->SetCurrentCell(1, 1);
    for (int col = 0; col < EvalGridColCount; ++col)
      Check(QStringLiteral("grid header"), FromAnsi(EvalGridCellText(Window->Project(), col, 0)));
    for (int i = -1; i < Window->Project().VehicleCount; ++i)
      for (const TDealLine& line : DealLines(Window->Project(), i))
        Check(QStringLiteral("deal line"), FromAnsi(line.Label + line.Value));
    for (const TChartBar& bar : ChartBars(Window->Project()))
      Check(QStringLiteral("chart bar"), ChartBarSpeech(Window->Project(), bar));
    // Owning a car: the pane's section, the chart by cost per year.
    for (int i = -1; i < Window->Project().VehicleCount; ++i)
      for (const TDealLine& line : OwnershipLines(Window->Project(), i, CurrentDistanceUnit()))
        Check(QStringLiteral("ownership line"), FromAnsi(line.Label + line.Value));
    Window->RatingChart().SetMeasure(TChartMeasure::CostPerYear);
    CheckShown(Window.get(), QStringLiteral("main window, cost per year"));
    for (const TChartBar& bar : ChartBars(Window->Project(), TChartMeasure::CostPerYear))
      Check(QStringLiteral("chart bar, cost"), ChartBarSpeech(Window->Project(), bar, TChartMeasure::CostPerYear));
    Window->RatingChart().SetMeasure(TChartMeasure::Rating);
  }
  // Steps for CheckDialog that show each page of the wizard.
  static std::vector<std::function<void(QDialog&)>> WizardPages() {
    std::vector<std::function<void(QDialog&)>> pages;
    for (int page = 0; page < TCarEditDlg::PageCount; ++page)
      pages.push_back([page](QDialog& wizard) { static_cast<TCarEditDlg&>(wizard).SetWizardPage(page); });
    return pages;
  }

  TMarkingTranslator Translator;
  std::unique_ptr<TMainWindow> Window;
  // The project's and the catalog's own words, file names: not the
  // program's texts; DataWords finds them.
  QStringList Data;
  QRegularExpression DataWords;
  QStringList Faults;
};

TEST_F(Marks, EveryTextAPersonReadsIsTranslated) {
  TMessageAnswers answers;
  ASSERT_NO_FATAL_FAILURE(CheckMainWindow());

  // The wizard's every page, adding and editing (where OK shows); its
  // questions.
  std::vector<std::function<void(QDialog&)>> pages = WizardPages();
  CheckDialog([&] { Window->AddVehicleClick(); }, QStringLiteral("wizard, adding"), pages);
  pages.push_back([](QDialog& wizard) {
    Child<QLineEdit>(&wizard, "ModelEdit")->clear();
    static_cast<TCarEditDlg&>(wizard).ModelBtnClick();
    Child<QLineEdit>(&wizard, "ModelEdit")->setText(QStringLiteral("###"));
    static_cast<TCarEditDlg&>(wizard).ModelBtnClick();
  });
  CheckDialog([&] { Window->EditVehicleClick(); }, QStringLiteral("wizard, editing"), pages);
  // A car's details, with a VIN to check, and the project's assumptions.
  for (const char* vin : {"1M8GDM9A1KP042788", "WVWZZZ1JZXW000001"}) AddData(QLatin1String(vin));
  CheckDialog([&] { Window->EditDetailsClick(); }, QStringLiteral("Car Details"),
              {[](QDialog& d) { Child<QLineEdit>(&d, "VinEdit")->setText(QStringLiteral("1M8GDM9A1KP042788")); },
               [](QDialog& d) { Child<QLineEdit>(&d, "VinEdit")->setText(QStringLiteral("WVWZZZ1JZXW000001")); }});
  CheckDialog([&] { Window->EditAssumptionsClick(); }, QStringLiteral("Assumptions"));
  CheckDialog([&] { Window->ProgramOptionsClick(); }, QStringLiteral("Options"));
  CheckDialog([&] { Window->AboutClick(); }, QStringLiteral("About"));
  const QString last = QDir::tempPath() + QStringLiteral("/family.car");
  AddData(last);
  Window->MakeDialogs();
  CheckDialog([&] { Child<TWelcomeDlg>(Window.get())->ChooseStart(last); }, QStringLiteral("Welcome"));
  TPrintSetupDlg setup(Printer(), Window.get());
  setup.show();
  CheckShown(&setup, QStringLiteral("Print Setup"));
  setup.hide();

  // The questions and the error report.
  Window->DeleteVehicleClick();
  Window->NewProjectClick();
  const QString missing = QDir::tempPath() + QStringLiteral("/no such folder/family.car");
  AddData(missing);
  RunReportingErrors([&] { Window->LoadProject(missing); });
  // A details file that cannot be read, and one that keeps a car no longer there.
  QTemporaryDir folder;
  const QString project = folder.filePath(QStringLiteral("family.car"));
  AddData(QStringLiteral("family.car.json"));
  Window->ApplyProjectChange(TProjectChange::OpenProject, FillSampleProject);
  Window->SaveProject(project);
  PutFile(project + QStringLiteral(".json"), "{");
  Window->LoadProject(project);
  TProject gone;
  FillSampleProject(gone);
  gone.Vehicles[0].Description = "Sold";
  gone.Vehicles[0].Details.Notes = "gone";
  AddData(QStringLiteral("Sold"));
  PutFile(project + QStringLiteral(".json"), QByteArray::fromStdString(EncodeSidecar(gone)));
  Window->LoadProject(project);
  EXPECT_EQ(answers.Asked.size(), 7U);
  for (const TMessageRequest& r : answers.Asked) Check(QStringLiteral("message"), r.Caption + ' ' + r.Text);
  EXPECT_TRUE(Faults.isEmpty()) << Faults.join(QLatin1Char('\n')).toStdString();
}

// In kilometres and euros the captions and texts that name them are texts
// of their own: the window, the wizard's pages and the limits' messages.
TEST_F(Marks, KilometreAndEuroTextsAreTranslatedToo) {
  const TLocaleEnvironment german({.All = "de_DE.UTF-8"});
  Window = std::make_unique<TMainWindow>();
  Window->ApplyProjectChange(TProjectChange::AddVehicle, FillSampleProject);
  ASSERT_EQ(CurrentDistanceUnit(), TDistanceUnit::Kilometres);
  ASSERT_EQ(CurrentMoneyFormat().Symbol, "\u20AC");
  ASSERT_NO_FATAL_FAILURE(CheckMainWindow());
  CheckDialog([&] { Window->AddVehicleClick(); }, QStringLiteral("wizard, adding"), WizardPages());
  for (TRatedField field : {TRatedField::Price, TRatedField::Mileage, TRatedField::AccessoryValue})
    Check(QStringLiteral("limits"), FromAnsi(FaultText(TValueFault::OutOfRange, field)));
  EXPECT_TRUE(Faults.isEmpty()) << Faults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
