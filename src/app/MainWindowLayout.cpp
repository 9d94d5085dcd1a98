// The main window's components: tool buttons, grid, status panel, menu.

#include <QAction>
#include <QFontInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <span>

#include "app/BandLegend.h"
#include "app/EvalGridSizes.h"
#include "app/MainWindow.h"
#include "core/Formatting.h"
#include "core/GridText.h"
#include "core/MoneyFormat.h"
#include "core/Rating.h"
#include "platform/Command.h"
#include "platform/QtText.h"
#include "widgets/FixedDialog.h"
#include "widgets/ProgramPictures.h"

namespace {

// The window's client area at start; with the frame of a usual desktop it
// makes a window of about 561 x 344.
constexpr int StartClientWidth = 553;
constexpr int StartClientHeight = 317;
constexpr int ToolPanelHeight = 65;
constexpr int StatusPanelHeight = 32;
constexpr int ToolPictureSide = 28;

QFrame* MakePanel(QWidget* parent, const char* name, QFrame::Shadow shadow) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QLatin1String(name));
  panel->setFrameStyle(QFrame::Panel | shadow);
  panel->setLineWidth(1);
  return panel;
}

struct TToolButtonSpec {
  const char* Name;
  const char* Caption;
  const char* Icon;
  void (TMainWindow::*Handler)();
  bool ActsOnVehicle = false;  // greyed while no vehicle is current
};

const TToolButtonSpec ToolButtons[] = {
    {"AddBtn", QT_TRANSLATE_NOOP("TMainWindow", "Add Vehicle"), ":/icons/add-vehicle.svg",
     &TMainWindow::AddVehicleClick},
    {"EditBtn", QT_TRANSLATE_NOOP("TMainWindow", "Edit Vehicle"), ":/icons/edit-vehicle.svg",
     &TMainWindow::EditVehicleClick, true},
    {"DeleteBtn", QT_TRANSLATE_NOOP("TMainWindow", "Delete Vehicle"), ":/icons/delete-vehicle.svg",
     &TMainWindow::DeleteVehicleClick, true},
    {"SpeedButton1", QT_TRANSLATE_NOOP("TMainWindow", "Sort Ratings"), ":/icons/sort-ratings.svg",
     &TMainWindow::SortRatingsClick},
    {"SaveBtn", QT_TRANSLATE_NOOP("TMainWindow", "Save Ratings"), ":/icons/save-ratings.svg",
     &TMainWindow::SaveProjectClick},
    {"PrintBtn", QT_TRANSLATE_NOOP("TMainWindow", "Print Ratings"), ":/icons/print-ratings.svg",
     &TMainWindow::PrintClick},
};

struct TStatusBoxSpec {
  QLabel* TMainWindow::*Value;
  const char* BoxName;
  const char* Caption;
  const char* ValueName;
  const char* WidestValue;  // none: the widest rating
  const char* What;         // for screen readers
  int Left;
  int Width;
};

// Between a status box's caption and its value.
constexpr int StatusCaptionGap = 6;
constexpr int StatusLeftMargin = 2;
constexpr int StatusRightMargin = 4;

struct TLegendSpec {
  const char* Name;
  const char* Caption;
  TRatingBand Band;
};

// Left to right; PlaceLegend lays them out from LegendLeft.
const TLegendSpec Legend[] = {
    {"Panel6", QT_TRANSLATE_NOOP("TMainWindow", "Best"), TRatingBand::Best},
    {"Panel7", QT_TRANSLATE_NOOP("TMainWindow", "Average"), TRatingBand::Average},
    {"Panel8", QT_TRANSLATE_NOOP("TMainWindow", "Worst"), TRatingBand::Worst},
};
constexpr int LegendLeft = 384;
constexpr int LegendWidth = 53;
constexpr int LegendSpacing = 3;
constexpr int StatusBoxTop = 5;
constexpr int StatusBoxHeight = 22;

struct TMenuItemSpec {
  const char* Name;
  const char* Caption;             // "-" for a separator
  void (TMainWindow::*Handler)();  // none: the recent-files submenu
  // The desktop's usual key for the command, where it has one.
  QKeySequence::StandardKey Shortcut = QKeySequence::UnknownKey;
  bool ActsOnVehicle = false;  // greyed while no vehicle is current
};

const TMenuItemSpec FileItems[] = {
    {"New1", QT_TRANSLATE_NOOP("TMainWindow", "&New Project"), &TMainWindow::NewProjectClick, QKeySequence::New},
    {"Open1", QT_TRANSLATE_NOOP("TMainWindow", "&Open Project..."), &TMainWindow::OpenProjectClick, QKeySequence::Open},
    {"ReopenMnu", QT_TRANSLATE_NOOP("TMainWindow", "&Reopen Project"), nullptr},
    {"Save1", QT_TRANSLATE_NOOP("TMainWindow", "&Save Project"), &TMainWindow::SaveProjectClick, QKeySequence::Save},
    {"SaveAs1", QT_TRANSLATE_NOOP("TMainWindow", "Save Project &As..."), &TMainWindow::SaveProjectAsClick,
     QKeySequence::SaveAs},
    {"CsvSeparator", "-", nullptr},
    {"ExportCsvAction", QT_TRANSLATE_NOOP("TMainWindow", "&Export as CSV..."), &TMainWindow::ExportCsvClick},
    {"ImportCsvAction", QT_TRANSLATE_NOOP("TMainWindow", "&Import from CSV..."), &TMainWindow::ImportCsvClick},
    {"N2", "-", nullptr},
    {"PrintSetup1", QT_TRANSLATE_NOOP("TMainWindow", "P&rint Setup..."), &TMainWindow::PrintSetupClick},
    {"Print1", QT_TRANSLATE_NOOP("TMainWindow", "&Print..."), &TMainWindow::PrintClick, QKeySequence::Print},
    {"PrintPreview1", QT_TRANSLATE_NOOP("TMainWindow", "Print Pre&view..."), &TMainWindow::PrintPreviewClick},
    {"N1", "-", nullptr},
    {"WelcomeWizard1", QT_TRANSLATE_NOOP("TMainWindow", "&Welcome Wizard..."), &TMainWindow::WelcomeWizardClick},
    {"N4", "-", nullptr},
    {"Exit1", QT_TRANSLATE_NOOP("TMainWindow", "E&xit"), &TMainWindow::ExitClick, QKeySequence::Quit},
};

const TMenuItemSpec EditItems[] = {
    {"UndoAction", QT_TRANSLATE_NOOP("TMainWindow", "&Undo"), &TMainWindow::UndoClick, QKeySequence::Undo},
    {"RedoAction", QT_TRANSLATE_NOOP("TMainWindow", "&Redo"), &TMainWindow::RedoClick, QKeySequence::Redo},
    {"UndoSeparator", "-", nullptr},
    {"AddNewVehicle1", QT_TRANSLATE_NOOP("TMainWindow", "&Add New Vehicle..."), &TMainWindow::AddVehicleClick},
    {"EditVehilce1", QT_TRANSLATE_NOOP("TMainWindow", "&Edit Vehilce..."), &TMainWindow::EditVehicleClick,
     QKeySequence::UnknownKey, true},
    {"DeleteVechile1", QT_TRANSLATE_NOOP("TMainWindow", "&Delete Vechile"), &TMainWindow::DeleteVehicleClick,
     QKeySequence::Delete, true},
    {"EditDetailsAction", QT_TRANSLATE_NOOP("TMainWindow", "Car Deta&ils..."), &TMainWindow::EditDetailsClick,
     QKeySequence::UnknownKey, true},
    {"AssumptionsAction", QT_TRANSLATE_NOOP("TMainWindow", "Ownership Assum&ptions..."),
     &TMainWindow::EditAssumptionsClick},
    {"N5", "-", nullptr},
    {"Copy1", QT_TRANSLATE_NOOP("TMainWindow", "&Copy"), &TMainWindow::CopyClick, QKeySequence::Copy},
    {"N3", "-", nullptr},
    {"SortRatings1", QT_TRANSLATE_NOOP("TMainWindow", "&Sort Ratings"), &TMainWindow::SortRatingsClick},
};

const TMenuItemSpec ViewItems[] = {
    {"RatingChartAction", QT_TRANSLATE_NOOP("TMainWindow", "Rating &Chart"), &TMainWindow::RatingChartClick},
};

const TMenuItemSpec OptionsItems[] = {
    {"Options2", QT_TRANSLATE_NOOP("TMainWindow", "&Program Options..."), &TMainWindow::ProgramOptionsClick},
};

const TMenuItemSpec HelpItems[] = {
    {"Contents1", QT_TRANSLATE_NOOP("TMainWindow", "&Contents"), &TMainWindow::HelpContentsClick,
     QKeySequence::HelpContents},
    {"SearchforHelpOn1", QT_TRANSLATE_NOOP("TMainWindow", "&Search for Help On..."), &TMainWindow::SearchHelpClick},
    {"HowtoUseHelp1", QT_TRANSLATE_NOOP("TMainWindow", "&How to Use Help"), &TMainWindow::HowToUseHelpClick},
    {"About1", QT_TRANSLATE_NOOP("TMainWindow", "&About..."), &TMainWindow::AboutClick},
};

// The desktop's keys for a command; where its key scheme has none, the
// keys most Linux programs use.
QList<QKeySequence> CommandKeys(QKeySequence::StandardKey key) {
  // Only the Delete key itself: a vehicle is too much to lose to Ctrl+D.
  if (key == QKeySequence::Delete) return {QKeySequence(Qt::Key_Delete)};
  QList<QKeySequence> keys = QKeySequence::keyBindings(key);
  if (keys.isEmpty() && key == QKeySequence::SaveAs) keys << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
  if (keys.isEmpty() && key == QKeySequence::Quit) keys << QKeySequence(Qt::CTRL | Qt::Key_Q);
  // Both redo keys, whichever the desktop names: people bring either habit.
  if (key == QKeySequence::Redo)
    for (const QKeySequence& redo :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
      if (!keys.contains(redo)) keys << redo;
  return keys;
}

struct TMenuSpec {
  const char* Name;
  const char* Caption;
  std::span<const TMenuItemSpec> Items;
};

// One menu a line.
// clang-format off
const TMenuSpec MainMenu[] = {
    {"File1", QT_TRANSLATE_NOOP("TMainWindow", "&File"), FileItems},
    {"Edit1", QT_TRANSLATE_NOOP("TMainWindow", "&Edit"), EditItems},
    // The panes the window makes put their items above these.
    {"ViewMenu", QT_TRANSLATE_NOOP("TMainWindow", "&View"), ViewItems},
    {"Options1", QT_TRANSLATE_NOOP("TMainWindow", "&Options"), OptionsItems},
    {"Help1", QT_TRANSLATE_NOOP("TMainWindow", "&Help"), HelpItems},
};
// clang-format on

// The widest text a rating can show: as far from zero as a rating gets,
// negative, every digit the font's widest.
QString WidestRatingText(const QFontMetrics& metrics) {
  QString text = FromAnsi(MoneyText(-RatingBound(), 2));
  QChar widest = QLatin1Char('0');
  for (char digit = '1'; digit <= '9'; ++digit)
    if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest)) widest = QLatin1Char(digit);
  for (QChar& c : text)
    if (c.isDigit()) c = widest;
  return text;
}

// The grid's font in the earlier version: 13 pixels high. At that size or
// smaller the columns keep its widths.
constexpr int EvalGridFontPixels = 13;
// Room a column keeps beside its widest text.
constexpr int EvalGridTextMargin = 4;

}  // namespace

TEvalGridSizes EvalGridSizesFor(const QFont& font) {
  TEvalGridSizes sizes{EvalGridColWidths, EvalGridRowHeight};
  const double scale = QFontInfo(font).pixelSize() / double(EvalGridFontPixels);
  const QFontMetrics metrics(font);
  if (scale <= 1.0) {
    // A header wider than its column (another language's, or one that names
    // a unit: "Mileage (km)") widens it; a currency symbol wider than "$"
    // widens the columns of amounts by the difference.
    const int symbolRoom = std::max(
        0, metrics.horizontalAdvance(FromAnsi(PlaceCurrencySymbol(""))) - metrics.horizontalAdvance(QLatin1Char('$')));
    for (int col = 0; col < EvalGridColCount; ++col) {
      int& width = sizes.ColWidths[static_cast<std::size_t>(col)];
      if (col == 5 || col == 6 || col == 13) width += symbolRoom;
      width = std::max(
          width, EvalGridTextLeft(col) + metrics.horizontalAdvance(FromAnsi(EvalGridHeader(col))) + EvalGridTextMargin);
    }
    return sizes;
  }
  // A larger font: every column grows with it, and the columns of numbers
  // and words take their widest text; the row number keeps room for a mark.
  for (int col = 0; col < EvalGridColCount; ++col) {
    int& width = sizes.ColWidths[static_cast<std::size_t>(col)];
    width = static_cast<int>(std::lround(width * scale));
    const int markRoom = col == 0 ? BandMarkSide + BandMarkGap : 0;
    for (const std::string& text : EvalGridWidestTexts(col))
      width = std::max(
          width, EvalGridTextLeft(col) + metrics.horizontalAdvance(FromAnsi(text)) + markRoom + EvalGridTextMargin);
  }
  sizes.RowHeight = std::max(static_cast<int>(std::lround(EvalGridRowHeight * scale)),
                             EvalGridTextTop + metrics.height() + EvalGridTextTop);
  return sizes;
}

void TMainWindow::CreateToolButtons() {
  FToolPanel = MakePanel(centralWidget(), "Panel1", QFrame::Raised);
  FToolPanel->setFixedHeight(ToolPanelHeight);
  const QFont captionFont = SmallFont(font(), false);
  int left = 5;
  for (const TToolButtonSpec& entry : ToolButtons) {
    auto* button = new QToolButton(FToolPanel);
    button->setObjectName(QLatin1String(entry.Name));
    button->setText(tr(entry.Caption));
    button->setIcon(ProgramPicture(QLatin1String(entry.Icon), ToolPictureSide));
    button->setIconSize(QSize(ToolPictureSide, ToolPictureSide));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFont(captionFont);
    button->setFocusPolicy(Qt::NoFocus);
    // Wider than 84 only where the desktop's font needs the room.
    const int width = std::max(84, button->sizeHint().width());
    button->setGeometry(left, 5, width, 52);
    left += width + 4;
    connect(button, &QToolButton::clicked, this, Command(this, entry.Handler));
    if (entry.ActsOnVehicle) FVehicleButtons << button;
  }
  // As wide as the buttons need, with a margin after the last one.
  FToolPanel->setMinimumWidth(left + 1);
}

void TMainWindow::CreateEvalGrid() {
  FEvalGrid = new TDrawGrid(centralWidget());
  FEvalGrid->setObjectName(QStringLiteral("EvalGrid"));
  FEvalGrid->setAccessibleName(tr("Vehicle ratings"));
  FEvalGrid->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect, TGridDrawState state) {
    EvalGridDrawCell(canvas, col, row, rect, state);
  };
  FEvalGrid->OnSelectCell = [this](int col, int row, bool& canSelect) { EvalGridSelectCell(col, row, canSelect); };
  FEvalGrid->OnCellText = [this](int col, int row) { return FromAnsi(EvalGridCellText(Project(), col, row)); };
  FEvalGrid->OnRowDescription = [this](int row) { return EvalGridRowDescription(row); };
  FEvalGrid->OnCellActivate = Command(this, &TMainWindow::EditVehicleClick);
  FEvalGrid->OnContextMenu =
      Command([this](const QPoint& globalPos, bool byKeyboard) { ShowGridMenu(globalPos, byKeyboard); });
  FEvalGrid->SetGridSize(EvalGridColCount, EvalGridRowCount);
  const TEvalGridSizes sizes = EvalGridSizesFor(FEvalGrid->font());
  FEvalGrid->SetColWidths(sizes.ColWidths);
  FEvalGrid->SetDefaultRowHeight(sizes.RowHeight);
  FEvalGrid->SetCurrentCell(1, 1);
  // The keyboard's place at start: nothing else in the window takes it.
  FEvalGrid->setFocus();
}

void TMainWindow::CreateStatusPanel() {
  FStatusPanel = MakePanel(centralWidget(), "Panel2", QFrame::Raised);
  FStatusPanel->setFixedHeight(StatusPanelHeight);
  const QFont captionFont = SmallFont(font(), true);
  const QFont valueFont = SmallFont(font(), false);

  // The value labels are the window's own: the table lives where it may
  // name them.
  static const TStatusBoxSpec StatusBoxes[] = {
      {&TMainWindow::FCarCountDis, "Panel3", QT_TRANSLATE_NOOP("TMainWindow", " Cars:"), "CarCountDis", "100",
       QT_TRANSLATE_NOOP("TMainWindow", "Number of vehicles"), 7, 60},
      {&TMainWindow::FBestDis, "Panel4", QT_TRANSLATE_NOOP("TMainWindow", " Best:"), "BestDis", nullptr,
       QT_TRANSLATE_NOOP("TMainWindow", "Best rating"), 71, 90},
      {&TMainWindow::FWorstDis, "Panel5", QT_TRANSLATE_NOOP("TMainWindow", "  Worst:"), "WorstDis", nullptr,
       QT_TRANSLATE_NOOP("TMainWindow", "Worst rating"), 166, 103},
      {&TMainWindow::FModifiedDis, "Panel9", QT_TRANSLATE_NOOP("TMainWindow", " Modified:"), "ModifiedDis", "Yes",
       QT_TRANSLATE_NOOP("TMainWindow", "Unsaved changes"), 274, 84},
  };
  for (const TStatusBoxSpec& entry : StatusBoxes) {
    QFrame* box = MakePanel(FStatusPanel, entry.BoxName, QFrame::Sunken);
    auto* caption = new QLabel(tr(entry.Caption), box);
    caption->setFont(captionFont);
    auto* value = new QLabel(box);
    value->setObjectName(QLatin1String(entry.ValueName));
    value->setFont(valueFont);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setAccessibleDescription(tr(entry.What));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(StatusLeftMargin, 0, StatusRightMargin, 0);
    row->setSpacing(StatusCaptionGap);
    row->addWidget(caption);
    row->addWidget(value, 1);
    this->*entry.Value = value;
    // "Yes" stands for the modified flag's words, whichever is wider.
    QStringList widest;
    if (entry.WidestValue && qstrcmp(entry.WidestValue, "Yes") == 0)
      widest << tr("Yes") << tr("No");
    else if (entry.WidestValue)
      widest << QLatin1String(entry.WidestValue);
    FStatusBoxes << TStatusBox{box, caption, value, entry.Left, entry.Width, widest};
  }
  for (const TLegendSpec& entry : Legend) {
    auto* label = new TBandLegend(entry.Band, tr(entry.Caption), FStatusPanel);
    label->setObjectName(QLatin1String(entry.Name));
    label->setFont(valueFont);
    FLegend << label;
  }
  PlaceStatusBoxes();
}

void TMainWindow::PlaceStatusBoxes() {
  // The boxes keep their places unless their widest value or the desktop's
  // font needs more room; then each box grows and the ones to its right
  // move along.
  int shift = 0;
  for (const TStatusBox& entry : FStatusBoxes) {
    const QFontMetrics captionMetrics(entry.Caption->font());
    const QFontMetrics valueMetrics(entry.Value->font());
    const int captionWidth = captionMetrics.horizontalAdvance(entry.Caption->text());
    int valueWidth = entry.WidestValues.isEmpty() ? valueMetrics.horizontalAdvance(WidestRatingText(valueMetrics)) : 0;
    for (const QString& text : entry.WidestValues)
      valueWidth = std::max(valueWidth, valueMetrics.horizontalAdvance(text));
    const int needed = 2 * entry.Box->frameWidth() + StatusLeftMargin + captionWidth + StatusCaptionGap + valueWidth +
                       StatusRightMargin;
    const int width = std::max(entry.Width, needed);
    entry.Box->setGeometry(entry.Left + shift, StatusBoxTop, width, StatusBoxHeight);
    shift += width - entry.Width;
    entry.Caption->setMinimumWidth(captionWidth);
    entry.Value->setMinimumWidth(valueWidth);
  }
  FLegendLeft = LegendLeft + shift;
}

void TMainWindow::PlaceLegend() {
  // The classic boxes keep their width; a box with a mark grows as needed.
  int left = FLegendLeft;
  for (TBandLegend* label : FLegend) {
    label->ShowColorSet();
    const int width = label->HasMark() ? std::max(LegendWidth, label->NeededWidth()) : LegendWidth;
    label->setGeometry(left, StatusBoxTop, width, StatusBoxHeight);
    left += width + LegendSpacing;
  }
  FStatusPanel->setMinimumWidth(left - LegendSpacing + 4);
}

void TMainWindow::CreateMainMenu() {
  menuBar()->setObjectName(QStringLiteral("MainMenu1"));
  for (const TMenuSpec& entry : MainMenu) {
    QMenu* menu = menuBar()->addMenu(tr(entry.Caption));
    menu->setObjectName(QLatin1String(entry.Name));
    for (const TMenuItemSpec& item : entry.Items) {
      const bool separator = qstrcmp(item.Caption, "-") == 0;
      if (!separator && !item.Handler) {
        FReopenMenu = menu->addMenu(tr(item.Caption));
        FReopenMenu->setObjectName(QLatin1String(item.Name));
        continue;
      }
      QAction* action = separator ? menu->addSeparator() : menu->addAction(tr(item.Caption));
      action->setObjectName(QLatin1String(item.Name));
      if (item.Handler) connect(action, &QAction::triggered, this, Command(this, item.Handler));
      if (item.Shortcut != QKeySequence::UnknownKey) action->setShortcuts(CommandKeys(item.Shortcut));
      if (item.ActsOnVehicle) FVehicleActions << action;
    }
  }
}

void TMainWindow::CreateUndoCommands() {
  FUndoAction = findChild<QAction*>(QStringLiteral("UndoAction"));
  FRedoAction = findChild<QAction*>(QStringLiteral("RedoAction"));
  ShowUndoCommands();
}

void TMainWindow::CreateGridMenu() {
  // The Edit menu's own commands, greyed as they are there.
  static const char* const Commands[] = {"EditVehilce1", "DeleteVechile1", "EditDetailsAction", "Copy1",
                                         "SortRatings1"};
  FGridMenu = new QMenu(this);
  FGridMenu->setObjectName(QStringLiteral("GridMenu"));
  for (const char* name : Commands) FGridMenu->addAction(findChild<QAction*>(QLatin1String(name)));
}

void TMainWindow::PlaceWindow() {
  const int width = std::max({StartClientWidth, FStatusPanel->minimumWidth(), FToolPanel->minimumWidth()});
  resize(width, StartClientHeight);
  setMinimumWidth(width);
  // The place on the screen comes with the layout the settings keep.
}
