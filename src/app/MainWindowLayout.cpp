// The main window's components: tool buttons, grid, status panel, menu.

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "core/GridText.h"
#include "app/MainWindow.h"
#include "widgets/ProgramPictures.h"
#include "core/Formatting.h"
#include "core/Rating.h"
#include "widgets/FixedDialog.h"
#include "platform/QtText.h"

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
  QToolButton* TForm1::*Field;
  const char* Name;
  const char* Caption;
  const char* Icon;
  void (TForm1::*Handler)();
};

const TToolButtonSpec ToolButtons[] = {
    {&TForm1::AddBtn, "AddBtn", "Add Vehicle", ":/icons/add-vehicle.svg", &TForm1::AddNewVehicle1Click},
    {&TForm1::EditBtn, "EditBtn", "Edit Vehicle", ":/icons/edit-vehicle.svg", &TForm1::EditBtnClick},
    {&TForm1::DeleteBtn, "DeleteBtn", "Delete Vehicle", ":/icons/delete-vehicle.svg", &TForm1::DeleteVechile1Click},
    {&TForm1::SpeedButton1, "SpeedButton1", "Sort Ratings", ":/icons/sort-ratings.svg", &TForm1::SortRatings1Click},
    {&TForm1::SaveBtn, "SaveBtn", "Save Ratings", ":/icons/save-ratings.svg", &TForm1::Save1Click},
    {&TForm1::PrintBtn, "PrintBtn", "Print Ratings", ":/icons/print-ratings.svg", &TForm1::Print1Click},
};

struct TStatusBoxSpec {
  QFrame* TForm1::*Box;
  QLabel* TForm1::*Value;
  const char* BoxName;
  const char* Caption;
  const char* ValueName;
  const char* WidestValue;  // none: the widest rating
  const char* What;         // for screen readers
  int Left;
  int Width;
};

const TStatusBoxSpec StatusBoxes[] = {
    {&TForm1::Panel3, &TForm1::CarCountDis, "Panel3", " Cars:", "CarCountDis", "100", "Number of vehicles", 7, 60},
    {&TForm1::Panel4, &TForm1::BestDis, "Panel4", " Best:", "BestDis", nullptr, "Best rating", 71, 90},
    {&TForm1::Panel5, &TForm1::WorstDis, "Panel5", "  Worst:", "WorstDis", nullptr, "Worst rating", 166, 103},
    {&TForm1::Panel9, &TForm1::ModifiedDis, "Panel9", " Modified:", "ModifiedDis", "Yes", "Unsaved changes", 274,
     84},
};
// Between a status box's caption and its value.
constexpr int StatusCaptionGap = 6;
constexpr int StatusLeftMargin = 2;
constexpr int StatusRightMargin = 4;

struct TLegendSpec {
  QLabel* TForm1::*Field;
  const char* Name;
  const char* Caption;
  TRatingBand Band;
  int Left;
};

const TLegendSpec Legend[] = {
    {&TForm1::Panel6, "Panel6", "Best", TRatingBand::Best, 384},
    {&TForm1::Panel7, "Panel7", "Average", TRatingBand::Average, 440},
    {&TForm1::Panel8, "Panel8", "Worst", TRatingBand::Worst, 496},
};
constexpr int LegendWidth = 53;
constexpr int StatusBoxTop = 5;
constexpr int StatusBoxHeight = 22;
// The grid's cells, whose colours the legend explains, are this grey.
const QColor LegendBackground(128, 128, 128);

struct TMenuItemSpec {
  QAction* TForm1::*Field;  // none for the recent-files submenu
  const char* Name;
  const char* Caption;  // "-" for a separator
  void (TForm1::*Handler)();
  // The desktop's usual key for the command, where it has one.
  QKeySequence::StandardKey Shortcut = QKeySequence::UnknownKey;
};

const TMenuItemSpec FileItems[] = {
    {&TForm1::New1, "New1", "&New Project", &TForm1::New1Click, QKeySequence::New},
    {&TForm1::Open1, "Open1", "&Open Project...", &TForm1::Open1Click, QKeySequence::Open},
    {nullptr, "ReopenMnu", "&Reopen Project", nullptr},
    {&TForm1::Save1, "Save1", "&Save Project", &TForm1::Save1Click, QKeySequence::Save},
    {&TForm1::SaveAs1, "SaveAs1", "Save Project &As...", &TForm1::SaveAs1Click, QKeySequence::SaveAs},
    {&TForm1::N2, "N2", "-", nullptr},
    {&TForm1::PrintSetup1, "PrintSetup1", "P&rint Setup...", &TForm1::PrintSetup1Click},
    {&TForm1::Print1, "Print1", "&Print...", &TForm1::Print1Click, QKeySequence::Print},
    {&TForm1::PrintPreview1, "PrintPreview1", "Print Pre&view...", &TForm1::PrintPreview1Click},
    {&TForm1::N1, "N1", "-", nullptr},
    {&TForm1::WelcomeWizard1, "WelcomeWizard1", "&Welcome Wizard...", &TForm1::WelcomeWizard1Click},
    {&TForm1::N4, "N4", "-", nullptr},
    {&TForm1::Exit1, "Exit1", "E&xit", &TForm1::Exit1Click, QKeySequence::Quit},
};

const TMenuItemSpec EditItems[] = {
    {&TForm1::AddNewVehicle1, "AddNewVehicle1", "&Add New Vehicle...", &TForm1::AddNewVehicle1Click},
    {&TForm1::EditVehilce1, "EditVehilce1", "&Edit Vehilce...", &TForm1::EditBtnClick},
    {&TForm1::DeleteVechile1, "DeleteVechile1", "&Delete Vechile", &TForm1::DeleteVechile1Click, QKeySequence::Delete},
    {&TForm1::N5, "N5", "-", nullptr},
    {&TForm1::Copy1, "Copy1", "&Copy", &TForm1::Copy1Click, QKeySequence::Copy},
    {&TForm1::N3, "N3", "-", nullptr},
    {&TForm1::SortRatings1, "SortRatings1", "&Sort Ratings", &TForm1::SortRatings1Click},
};

const TMenuItemSpec OptionsItems[] = {
    {&TForm1::Options2, "Options2", "&Program Options...", &TForm1::Options2Click},
};

const TMenuItemSpec HelpItems[] = {
    {&TForm1::Contents1, "Contents1", "&Contents", &TForm1::Contents1Click, QKeySequence::HelpContents},
    {&TForm1::SearchforHelpOn1, "SearchforHelpOn1", "&Search for Help On...", &TForm1::SearchforHelpOn1Click},
    {&TForm1::HowtoUseHelp1, "HowtoUseHelp1", "&How to Use Help", &TForm1::HowtoUseHelp1Click},
    {&TForm1::About1, "About1", "&About...", &TForm1::About1Click},
};

// The desktop's keys for a command; where its key scheme has none, the
// keys most Linux programs use.
QList<QKeySequence> CommandKeys(QKeySequence::StandardKey key) {
  // Only the Delete key itself: a vehicle is too much to lose to Ctrl+D.
  if (key == QKeySequence::Delete) return {QKeySequence(Qt::Key_Delete)};
  QList<QKeySequence> keys = QKeySequence::keyBindings(key);
  if (keys.isEmpty() && key == QKeySequence::SaveAs) keys << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
  if (keys.isEmpty() && key == QKeySequence::Quit) keys << QKeySequence(Qt::CTRL | Qt::Key_Q);
  return keys;
}

struct TMenuSpec {
  QMenu* TForm1::*Field;
  const char* Name;
  const char* Caption;
  std::span<const TMenuItemSpec> Items;
};

const TMenuSpec MainMenu[] = {
    {&TForm1::File1, "File1", "&File", FileItems},
    {&TForm1::Edit1, "Edit1", "&Edit", EditItems},
    {&TForm1::Options1, "Options1", "&Options", OptionsItems},
    {&TForm1::Help1, "Help1", "&Help", HelpItems},
};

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

}  // namespace

void TForm1::CreateToolButtons() {
  Panel1 = MakePanel(centralWidget(), "Panel1", QFrame::Raised);
  Panel1->setFixedHeight(ToolPanelHeight);
  const QFont captionFont = SmallFont(font(), false);
  int left = 5;
  for (const TToolButtonSpec& entry : ToolButtons) {
    auto* button = new QToolButton(Panel1);
    button->setObjectName(QLatin1String(entry.Name));
    button->setText(QLatin1String(entry.Caption));
    button->setIcon(ProgramPicture(QLatin1String(entry.Icon), ToolPictureSide));
    button->setIconSize(QSize(ToolPictureSide, ToolPictureSide));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFont(captionFont);
    button->setFocusPolicy(Qt::NoFocus);
    // Wider than 84 only where the desktop's font needs the room.
    const int width = std::max(84, button->sizeHint().width());
    button->setGeometry(left, 5, width, 52);
    left += width + 4;
    connect(button, &QToolButton::clicked, this, entry.Handler);
    this->*entry.Field = button;
  }
}

void TForm1::CreateEvalGrid() {
  EvalGrid = new TDrawGrid(centralWidget());
  EvalGrid->setObjectName(QStringLiteral("EvalGrid"));
  EvalGrid->setAccessibleName(QStringLiteral("Vehicle ratings"));
  EvalGrid->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect, TGridDrawState state) {
    EvalGridDrawCell(canvas, col, row, rect, state);
  };
  EvalGrid->OnSelectCell = [this](int col, int row, bool& canSelect) { EvalGridSelectCell(col, row, canSelect); };
  EvalGrid->OnCellText = [this](int col, int row) { return FromAnsi(EvalGridCellText(Project, col, row)); };
  EvalGrid->OnCellActivate = [this] { EditBtnClick(); };
  EvalGrid->SetGridSize(EvalGridColCount, EvalGridRowCount);
  EvalGrid->SetColWidths(EvalGridColWidths);
  EvalGrid->SetDefaultRowHeight(EvalGridRowHeight);
  EvalGrid->SetCurrentCell(1, 1);
}

void TForm1::CreateStatusPanel() {
  Panel2 = MakePanel(centralWidget(), "Panel2", QFrame::Raised);
  Panel2->setFixedHeight(StatusPanelHeight);
  const QFont captionFont = SmallFont(font(), true);
  const QFont valueFont = SmallFont(font(), false);
  const QFontMetrics captionMetrics(captionFont);
  const QFontMetrics valueMetrics(valueFont);

  // The boxes keep their places unless their widest value or the desktop's
  // font needs more room; then each box grows and the ones to its right
  // move along.
  int shift = 0;
  for (const TStatusBoxSpec& entry : StatusBoxes) {
    const int captionWidth = captionMetrics.horizontalAdvance(QLatin1String(entry.Caption));
    const int valueWidth = valueMetrics.horizontalAdvance(
        entry.WidestValue ? QLatin1String(entry.WidestValue) : WidestRatingText(valueMetrics));
    QFrame* box = MakePanel(Panel2, entry.BoxName, QFrame::Sunken);
    const int needed = 2 * box->frameWidth() + StatusLeftMargin + captionWidth + StatusCaptionGap + valueWidth +
                       StatusRightMargin;
    const int width = std::max(entry.Width, needed);
    box->setGeometry(entry.Left + shift, StatusBoxTop, width, StatusBoxHeight);
    shift += width - entry.Width;

    auto* caption = new QLabel(QLatin1String(entry.Caption), box);
    caption->setFont(captionFont);
    caption->setMinimumWidth(captionWidth);
    auto* value = new QLabel(box);
    value->setObjectName(QLatin1String(entry.ValueName));
    value->setFont(valueFont);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setMinimumWidth(valueWidth);
    value->setAccessibleDescription(QLatin1String(entry.What));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(StatusLeftMargin, 0, StatusRightMargin, 0);
    row->setSpacing(StatusCaptionGap);
    row->addWidget(caption);
    row->addWidget(value, 1);
    this->*entry.Box = box;
    this->*entry.Value = value;
  }
  for (const TLegendSpec& entry : Legend) {
    auto* label = new QLabel(QLatin1String(entry.Caption), Panel2);
    label->setObjectName(QLatin1String(entry.Name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(valueFont);
    label->setAutoFillBackground(true);
    const TRgb rgb = BandColor(entry.Band);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, LegendBackground);
    pal.setColor(QPalette::WindowText, QColor(rgb.Red, rgb.Green, rgb.Blue));
    label->setPalette(pal);
    label->setGeometry(entry.Left + shift, StatusBoxTop, LegendWidth, StatusBoxHeight);
    this->*entry.Field = label;
  }
  Panel2->setMinimumWidth(Legend[2].Left + shift + LegendWidth + 4);
}

void TForm1::CreateMainMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  for (const TMenuSpec& entry : MainMenu) {
    QMenu* menu = MainMenu1->addMenu(QLatin1String(entry.Caption));
    menu->setObjectName(QLatin1String(entry.Name));
    this->*entry.Field = menu;
    for (const TMenuItemSpec& item : entry.Items) {
      if (!item.Field) {
        ReopenMnu = menu->addMenu(QLatin1String(item.Caption));
        ReopenMnu->setObjectName(QLatin1String(item.Name));
        continue;
      }
      const bool separator = qstrcmp(item.Caption, "-") == 0;
      QAction* action = separator ? menu->addSeparator() : menu->addAction(QLatin1String(item.Caption));
      action->setObjectName(QLatin1String(item.Name));
      if (item.Handler) connect(action, &QAction::triggered, this, item.Handler);
      if (item.Shortcut != QKeySequence::UnknownKey) action->setShortcuts(CommandKeys(item.Shortcut));
      this->*item.Field = action;
    }
  }
}

void TForm1::PlaceWindow() {
  const int width = std::max({StartClientWidth, Panel2->minimumWidth(), PrintBtn->geometry().right() + 6});
  resize(width, StartClientHeight);
  setMinimumWidth(width);
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}
