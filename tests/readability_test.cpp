// The program on the desktops people have. CTest runs this program on each
// desktop of tests/screens/: 1280 x 1024 at 96 dots per inch, text enlarged
// to 120 dots per inch, twice the scale on a full-HD screen (960 x 540 of
// the program's pixels), and a small screen of 800 x 600. On every one of
// them no caption or value is cut, the grid's columns hold their values,
// the windows lie inside the screen's free area, and the help window opens
// beside the dialog that asked for it without covering it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/AboutDialog.h"
#include "app/DealPane.h"
#include "app/MainWindow.h"
#include "app/RatingChartDock.h"
#include "core/GridText.h"
#include "entry/OwnershipDialogs.h"
#include "entry/VehicleWizard.h"
#include "help/HelpWindow.h"
#include "help/HtmlHelp.h"
#include "output/RatingChart.h"
#include "platform/Application.h"
#include "platform/PrinterChannel.h"
#include "platform/PrinterSetup.h"
#include "platform/QtText.h"
#include "platform/Translations.h"
#include "support/DialogDriver.h"
#include "support/MainWindowParts.h"
#include "support/ProgramTest.h"
#include "support/QtPrinters.h"
#include "welcome/OptionsDialog.h"
#include "welcome/WelcomeDialog.h"

namespace {

// A caption as the part shows it: "&Help" shows "Help".
QString Shown(QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

QString Describe(const QWidget* w, const QString& text) {
  return QStringLiteral("%1 \"%2\" %3x%4 needs %5x%6")
      .arg(w->objectName(), text)
      .arg(w->width())
      .arg(w->height())
      .arg(w->sizeHint().width())
      .arg(w->sizeHint().height());
}

// Every caption inside `root` that its part cannot show whole: too wide or
// too high for the room the part has.
QStringList CutCaptions(const QWidget* root) {
  QStringList cut;
  for (const QWidget* w : root->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(root)) continue;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      if (label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
      const QRect room = label->contentsRect();
      const QFontMetrics fm(label->font());
      const bool fits = label->wordWrap() ? label->heightForWidth(room.width()) <= room.height()
                                          : fm.horizontalAdvance(Shown(label->text())) <= room.width() &&
                                                fm.height() <= room.height();
      if (!fits) cut << Describe(w, label->text());
    } else if (const auto* list = qobject_cast<const QComboBox*>(w)) {
      // Every choice whole in the box's field.
      QStyleOptionComboBox option;
      option.initFrom(list);
      const QRect field =
          list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
      for (int i = 0; i < list->count(); ++i)
        if (list->fontMetrics().horizontalAdvance(list->itemText(i)) > field.width())
          cut << Describe(w, list->itemText(i));
    } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
      if (QFontMetrics(box->font()).horizontalAdvance(Shown(box->title())) + 16 > box->width())
        cut << Describe(w, box->title());
    } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
      const QSize need = w->sizeHint();
      if (need.width() > w->width() || need.height() > w->height() + 2)
        cut << Describe(w, static_cast<const QAbstractButton*>(w)->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
      if (button->text().isEmpty()) continue;
      const QFontMetrics fm(button->font());
      const int text = fm.horizontalAdvance(Shown(button->text()));
      const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
      const auto* tool = qobject_cast<const QToolButton*>(w);
      const bool under = tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
      const bool fits = under ? text + 4 <= w->width() && button->iconSize().height() + fm.height() + 4 <= w->height()
                              : text + icon + 6 <= w->width() && fm.height() + 2 <= w->height();
      if (!fits) cut << Describe(w, button->text());
    }
  }
  return cut;
}

// Every part inside `root` that reaches beyond its parent, or lies over a
// part beside it: only a frame or a page may hold others.
QStringList CrowdedParts(const QWidget* root) {
  QStringList crowded;
  const auto holds = [](const QWidget* w) {
    return w->metaObject() == &QFrame::staticMetaObject || qobject_cast<const QGroupBox*>(w) ||
           qobject_cast<const QStackedWidget*>(w);
  };
  const auto ours = [root](const QWidget* w) {
    return !w->isWindow() && w->isVisibleTo(root) && !w->objectName().startsWith(QLatin1String("qt_"));
  };
  for (const QWidget* w : root->findChildren<QWidget*>()) {
    if (!ours(w) || (!ours(w->parentWidget()) && w->parentWidget() != root)) continue;
    // Inside a control, its own parts (a spin box's arrows) are its business.
    if (!holds(w->parentWidget()) && w->parentWidget() != root && w->parentWidget()->layout() == nullptr) continue;
    if (!w->parentWidget()->rect().contains(w->geometry()))
      crowded << QStringLiteral("%1 beyond %2").arg(w->objectName(), w->parentWidget()->objectName());
    for (const QWidget* other : w->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (other <= w || !ours(other) || !w->geometry().intersects(other->geometry())) continue;
      const bool held = (holds(w) && w->geometry().contains(other->geometry())) ||
                        (holds(other) && other->geometry().contains(w->geometry()));
      if (!held) crowded << QStringLiteral("%1 over %2").arg(w->objectName(), other->objectName());
    }
  }
  return crowded;
}

class Readability : public TProgramTest, public TDialogDriver {
 protected:
  void SetUp() override {
    TProgramTest::SetUp();
    TApplication::Instance()->HelpFile = QStringLiteral(VELMORA_BIN_DIR "/QUENLO.chm");
  }
  void TearDown() override {
    HtmlHelpA(nullptr, QString(), HH_CLOSE_ALL, 0);
    TProgramTest::TearDown();
  }
  QRect Area() const { return Window->screen()->availableGeometry(); }
  void ShowWindow() {
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
    QCoreApplication::processEvents();
  }
  // Shown as the program shows it, laid out, and looked at.
  static QStringList CutCaptionsShown(QWidget* dialog) {
    dialog->show();
    QCoreApplication::processEvents();
    QStringList cut = CutCaptions(dialog) + CrowdedParts(dialog);
    dialog->hide();
    return cut;
  }
  void WriteSettings(const QByteArray& text) {
    QDir().mkpath(QFileInfo(Config.SettingsPath()).path());
    QFile file(Config.SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
};

// The same desktops in every language: German's captions are usually the
// longest, but not every one.
class ReadabilityIn : public Readability, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(UseLanguage(QLatin1String(GetParam()), QStringLiteral(VELMORA_TRANSLATIONS)));
    Readability::SetUp();
  }
  void TearDown() override {
    Readability::TearDown();
    UseLanguage(EnglishLanguage);
  }
};

INSTANTIATE_TEST_SUITE_P(Languages, ReadabilityIn, ::testing::Values("en", "de", "fr", "es", "pt_BR"));

TEST_P(ReadabilityIn, NoCaptionIsCutInTheDialogsTheWizardsPagesOrTheWindow) {
  FillSample();
  ShowWindow();
  for (const char* panel : {"Panel1", "Panel2"})
    EXPECT_EQ(CutCaptions(Child<QWidget>(Window, panel)) + CrowdedParts(Child<QWidget>(Window, panel)), QStringList())
        << panel;
  MakeDialogs();
  auto* wizard = Child<TCarEditDlg>(Window);
  wizard->show();
  for (int page = 0; page < Child<QStackedWidget>(wizard, "Notebook1")->count(); ++page) {
    wizard->SetWizardPage(page);
    QCoreApplication::processEvents();
    EXPECT_EQ(CutCaptions(wizard) + CrowdedParts(wizard), QStringList()) << "wizard page " << page + 1;
  }
  wizard->hide();
  for (QDialog* dialog : std::initializer_list<QDialog*>{Child<TWelcomeDlg>(Window), Child<TCarOptionsDlg>(Window),
                                                         Child<TCarAboutDlg>(Window)}) {
    EXPECT_EQ(CutCaptionsShown(dialog), QStringList()) << dialog->objectName().toStdString();
    EXPECT_TRUE(Area().contains(QRect(QPoint(0, 0), dialog->size()).translated(Area().topLeft())));
  }
  TPrintSetupDlg setup(Printer(), Window);
  EXPECT_EQ(CutCaptionsShown(&setup), QStringList()) << "Print Setup";
  // The help window, beside the main window, every tab's page shown.
  HtmlHelpA(Window, TApplication::Instance()->HelpFile, HH_DISPLAY_TOC, 0);
  ASSERT_EQ(HelpWindows().size(), 1);
  THelpWindow* help = HelpWindows().first();
  auto* tabs = help->findChild<QTabWidget*>();
  for (int tab = 0; tab < tabs->count(); ++tab) {
    tabs->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(CutCaptions(help), QStringList()) << "help, tab " << tab;
  }
  EXPECT_LE(tabs->tabBar()->sizeHint().width(), tabs->tabBar()->width()) << "the help's tabs";
}

// The cost of ownership's dialogs in either unit (each names its unit as
// it opens), with the VIN check's longest sentence; the pane's buttons and
// the chart's choice of what it shows.
TEST_P(ReadabilityIn, NoCaptionIsCutInTheCostOfOwnershipsDialogsPaneOrChart) {
  FillSample();
  ShowWindow();
  TVehicleRecord car = Window->Project().Vehicles[0];
  car.Details.Vin = "WVWZZZ1JZXW000001";
  TOwnershipAssumptions assumptions{5, 15000, 3.6, TLoan{20, 6.9, 60}};
  MakeDialogs();
  auto* details = Child<TCarDetailsDlg>(Window);
  auto* costs = Child<TAssumptionsDlg>(Window);
  for (const auto& [unit, name] : {std::pair(TDistanceUnit::Miles, "miles"), {TDistanceUnit::Kilometres, "km"}}) {
    for (QDialog* dialog : std::initializer_list<QDialog*>{details, costs}) {
      QStringList cut{QStringLiteral("not shown")};
      Drive([&] {
        QCoreApplication::processEvents();
        cut = CutCaptions(dialog) + CrowdedParts(dialog);
        EXPECT_TRUE(Area().contains(dialog->frameGeometry())) << dialog->objectName().toStdString();
      });
      if (dialog == details)
        details->EditDetails(car, unit);
      else
        costs->EditAssumptions(assumptions, unit);
      EXPECT_EQ(cut, QStringList()) << dialog->objectName().toStdString() << " in " << name;
    }
  }
  Window->RatingChart().SetMeasure(TChartMeasure::CostPerYear);
  Window->RatingChartClick();
  QCoreApplication::processEvents();
  for (QDockWidget* dock : std::initializer_list<QDockWidget*>{Child<TDealPane>(Window), &Window->RatingChart()}) {
    ASSERT_TRUE(dock->isVisible()) << dock->objectName().toStdString();
    EXPECT_EQ(CutCaptions(dock->widget()) + CrowdedParts(dock->widget()), QStringList())
        << dock->objectName().toStdString();
  }
}

TEST_P(ReadabilityIn, GridColumnsHoldTheirValuesAtAnyFont) {
  FillSample();
  // A price as people see them.
  Window->ApplyProjectChange(TProjectChange::EditVehicle, [](TProject& project) { project.Vehicles[0].Price = 40990; });
  const TDrawGrid* grid = Grid(Window);
  const QFontMetrics metrics(grid->font());
  const QList<int> widths = grid->ColWidths();
  ASSERT_EQ(widths.size(), EvalGridColCount);
  const auto fits = [&](int col, const std::string& text) {
    return EvalGridTextLeft(col) + metrics.horizontalAdvance(FromAnsi(text)) <= widths[col];
  };
  // The earlier version's font was 13 pixels high: at that size or smaller,
  // its widths, or wider where another language's header needs it; larger,
  // every value within the limits.
  const bool earlierFont = QFontInfo(grid->font()).pixelSize() <= 13;
  if (earlierFont && CurrentLanguage() == EnglishLanguage) {
    EXPECT_EQ(widths, QList<int>(EvalGridColWidths.begin(), EvalGridColWidths.end()));
  }
  for (int col = 0; col < EvalGridColCount; ++col) {
    EXPECT_GE(widths[col], EvalGridColWidths[col]);
    EXPECT_TRUE(fits(col, EvalGridHeader(col))) << EvalGridHeader(col);
  }
  for (int col = 4; col < EvalGridColCount; ++col) {
    for (int row = 0; row <= Window->Project().VehicleCount; ++row)
      EXPECT_TRUE(fits(col, EvalGridCellText(Window->Project(), col, row))) << "col " << col << " row " << row;
    if (!earlierFont) {
      for (const std::string& text : EvalGridWidestTexts(col)) EXPECT_TRUE(fits(col, text)) << text;
    }
  }
  EXPECT_GE(grid->verticalHeader()->defaultSectionSize() - 1, EvalGridTextTop + metrics.height());
}

TEST_F(Readability, ColumnsResizeByDragOrDoubleClickAndTheWidthsAreKept) {
  FillSample();
  ShowWindow();
  TDrawGrid* grid = Grid(Window);
  QHeaderView* headers = grid->horizontalHeader();
  const int before = headers->sectionSize(1);
  // Drag the right edge of the Make column 40 pixels to the right.
  const QPoint edge(headers->sectionViewportPosition(1) + before - 1, headers->height() / 2);
  QTest::mousePress(headers->viewport(), Qt::LeftButton, {}, edge);
  QMouseEvent move(QEvent::MouseMove, QPointF(edge + QPoint(40, 0)),
                   headers->viewport()->mapToGlobal(edge + QPoint(40, 0)), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(headers->viewport(), &move);
  QTest::mouseRelease(headers->viewport(), Qt::LeftButton, {}, edge + QPoint(40, 0));
  EXPECT_EQ(headers->sectionSize(1), before + 40);
  // A double click on the Description column's edge fits it to its texts.
  const int description = headers->sectionSize(0);
  QTest::mouseDClick(headers->viewport(), Qt::LeftButton, {},
                     QPoint(headers->sectionViewportPosition(0) + description - 1, headers->height() / 2));
  EXPECT_EQ(headers->sectionSize(0), grid->FittingColWidth(1) + 1);
  EXPECT_NE(headers->sectionSize(0), description);
  const QList<int> widths = grid->ColWidths();
  Window->Document().SetModified(false);
  ASSERT_TRUE(Window->close());
  StartProgram();
  EXPECT_EQ(Grid(Window)->ColWidths(), widths);
}

TEST_P(ReadabilityIn, TheMainWindowStartsInsideTheScreensFreeArea) {
  FillSample();
  ShowWindow();
  EXPECT_TRUE(Area().contains(Window->frameGeometry()))
      << Window->frameGeometry().width() << "x" << Window->frameGeometry().height();
  // Nothing of the window is cut: its parts have the room they need.
  EXPECT_GE(Window->height(), Window->minimumSizeHint().height());
  const QWidget* status = Child<QWidget>(Window, "Panel2");
  EXPECT_LE(status->mapTo(Window, QPoint(0, status->height())).y(), Window->height());
  EXPECT_LE(status->mapTo(Window, QPoint(status->minimumWidth(), 0)).x(), Window->width());
}

TEST_F(Readability, KeptPlacesComeBackOntoAScreenThatHasShrunk) {
  // Left on a larger screen, far right and down.
  WriteSettings("[Window]\nSize=3000x2000\nPosition=2600,1900\n");
  StartProgram();
  ShowWindow();
  EXPECT_TRUE(Area().contains(Window->frameGeometry()));
  // A place still on the screen is kept as it was left.
  Window->move(Area().topLeft() + QPoint(10, 20));
  Window->resize(Window->minimumWidth(), 400);
  const QPoint place = Window->pos();
  const QSize size = Window->size();
  Window->Document().SetModified(false);
  ASSERT_TRUE(Window->close());
  StartProgram();
  ShowWindow();
  EXPECT_EQ(Window->pos(), place);
  EXPECT_EQ(Window->size(), size);
}

TEST_F(Readability, HelpOpensBesideTheWizardAndNeverCoversIt) {
  ShowWindow();
  bool asked = false;
  Drive([&] {
    QWidget* wizard = QApplication::activeModalWidget();
    ASSERT_TRUE(wizard);
    QTest::keyClick(wizard, Qt::Key_F1);
    ASSERT_EQ(HelpWindows().size(), 1);
    THelpWindow* help = HelpWindows().first();
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(Area().contains(help->frameGeometry()));
    EXPECT_FALSE(help->frameGeometry().intersects(wizard->frameGeometry()));
    // Moved over the wizard, the next request puts it beside it again.
    help->move(wizard->pos());
    QApplication::setActiveWindow(wizard);
    QTest::keyClick(wizard, Qt::Key_F1);
    EXPECT_FALSE(help->frameGeometry().intersects(wizard->frameGeometry()));
    asked = true;
  });
  Window->AddVehicleClick();
  EXPECT_TRUE(asked);
}

}  // namespace
