/*
 * Turns a project's vehicles into a sorted bar chart and draws it on a widget, into an image file
 * and for screen readers. Values are gathered in table order, a scale gives their range and band
 * limits, and the bars are banded and sorted by value; a bar's "place" is its position after that
 * sort, its Index the vehicle's position in the table. Painting, hit testing and the accessible
 * items share the same row arithmetic, so they agree on where a bar lies. Nothing is cached
 * between calls: bars are worked out anew from the project, which the widget holds by reference.
 * The widget must be told through ProjectChanged when the project changes, as that is where its
 * height, focus place and screen readers are brought up to date.
 */
#include "output/RatingChart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <numeric>

#include "core/Formatting.h"
#include "core/GridText.h"
#include "core/Ownership.h"
#include "core/OwnershipText.h"
#include "output/BandMarks.h"
#include "platform/ProjectFiles.h"
#include "platform/QtExtras.h"
#include "platform/QtText.h"

namespace {

// Room above the bars for the band limits' labels, a row each, so that they
// never run into each other however close the limits or narrow the chart;
// and room below the last bar.
constexpr int TopMargin = 2 * ChartRowHeight;
constexpr int BottomMargin = 6;
// Between a bar and the edges of its row.
constexpr int BarInset = 4;
constexpr int TextGap = 6;
// The labels take at most this part of the width.
constexpr double LabelShare = 0.4;

QString RatingMoney(double rating) { return FromAnsi(MoneyText(rating, 2)); }

// Serves both the bars' values and the band limits' labels. The translation context is named by
// hand because a free function has no tr(); it is the class's own context, so the chart's strings
// stay together for translators.
QString MeasureMoney(double value, TChartMeasure measure) {
  return measure == TChartMeasure::CostPerYear
             ? QCoreApplication::translate("TRatingChart", "%1 a year").arg(RatingMoney(value))
             : RatingMoney(value);
}

// "$333.33 ★" for the best buy.
QString ValueText(const TChartBar& bar, TChartMeasure measure) {
  return bar.BestBuy ? MeasureMoney(bar.Value, measure) + QStringLiteral(" \u2605") : MeasureMoney(bar.Value, measure);
}

// Where the values lie and the limits of their thirds: the project's own
// for the ratings, worked out alike for the costs.
struct TChartScale {
  double Lowest = 0, Highest = 0, BestLimit = 0, WorstLimit = 0;
};

// For ratings the limits are the project's stored ones and the values are ignored. For costs they
// are worked out here: 300, 600 and 900 give a third of 200, so the best limit is 500 and the
// worst limit 700. With a single vehicle, or equal costs, the third is 0 and both limits fall on
// that one value. No values leave the scale at zero.
TChartScale ScaleOf(const TProject& project, const std::vector<double>& values, TChartMeasure measure) {
  if (measure == TChartMeasure::Rating)
    return {project.BestRating, project.WorstRating, project.BestBandLimit, project.WorstBandLimit};
  TChartScale scale;
  if (values.empty()) return scale;
  scale.Lowest = *std::min_element(values.begin(), values.end());
  scale.Highest = *std::max_element(values.begin(), values.end());
  const double third = (scale.Highest - scale.Lowest) / 3;
  scale.BestLimit = scale.Lowest + third;
  scale.WorstLimit = scale.Highest - third;
  return scale;
}

// One value per vehicle in table order. BarsOf takes the position in this vector as the vehicle's
// index, so an entry must not be skipped or moved here.
std::vector<double> ValuesOf(const TProject& project, TChartMeasure measure) {
  std::vector<double> values;
  for (int i = 0; i < project.VehicleCount; ++i) {
    const TVehicleRecord& v = project.Vehicles[static_cast<std::size_t>(i)];
    // The cost a year is the same in any distance unit.
    values.push_back(
        measure == TChartMeasure::Rating
            ? v.Rating
            : ShownCostPerYear(OwnershipCost(v, project.Assumptions, project.CurrentYear(), TDistanceUnit::Miles)));
  }
  return values;
}

// Room for a band's mark before the value, where the colour set has marks.
int MarkRoom() { return BandLook(TRatingBand::Best).Mark == TBandMark::None ? 0 : BandMarkSide + BandMarkGap; }

// Where the parts of the chart lie in an area, for one font.
struct TChartGeometry {
  int LabelLeft, LabelWidth, BarLeft, BarRight, ValueLeft;
  double Low, High;
  // Linear from Low at BarLeft to High at BarRight, cut to whole pixels. With Low -100, High 300,
  // BarLeft 100 and BarRight 500, zero lies at 200 and a value of 50 at 250. High must be above
  // Low, which Geometry sees to, or this would divide by zero.
  int X(double value) const { return BarLeft + static_cast<int>((value - Low) / (High - Low) * (BarRight - BarLeft)); }
};

// Splits the width into label, bar and value columns, shared by the rows so that bars start and
// end on one scale. In an area 480 wide at x = 0, long labels are cut to 192, so bars start at
// 204; values 80 wide then start at 479 - 80 - 6 = 393 and bars may reach 387.
TChartGeometry Geometry(const QRect& area, const TProject& project, const std::vector<TChartBar>& bars,
                        const TChartScale& scale, TChartMeasure measure, const QFontMetrics& labelMetrics,
                        const QFontMetrics& valueMetrics) {
  int labelWidth = 0, valueWidth = 0;
  for (const TChartBar& bar : bars) {
    labelWidth = std::max(labelWidth, labelMetrics.horizontalAdvance(ChartBarLabel(project, bar)));
    valueWidth = std::max(valueWidth, valueMetrics.horizontalAdvance(ValueText(bar, measure)));
  }
  valueWidth += MarkRoom();
  TChartGeometry g{};
  g.LabelLeft = area.left() + TextGap;
  g.LabelWidth = std::min(labelWidth, static_cast<int>(area.width() * LabelShare));
  g.BarLeft = g.LabelLeft + g.LabelWidth + TextGap;
  // In a narrow area the values' column stops moving left here, which leaves the bars at least
  // TextGap pixels and keeps BarRight to the right of BarLeft.
  g.ValueLeft = std::max(g.BarLeft + 2 * TextGap, area.right() - valueWidth - TextGap);
  g.BarRight = g.ValueLeft - TextGap;
  // Bars grow from zero, so negative ratings (accessories worth more than
  // the car) point the other way.
  g.Low = std::min(0.0, scale.Lowest);
  g.High = std::max(0.0, scale.Highest);
  // When the values are all zero the range is empty; a range of 1 keeps X from dividing by zero.
  if (!(g.High > g.Low)) g.High = g.Low + 1;
  return g;
}

TChartLimitLabels LimitLabels(const QRect& area, const TChartScale& scale, int bestX, int worstX,
                              const QFontMetrics& metrics, TChartMeasure measure) {
  TChartLimitLabels labels;
  labels.BestText =
      QCoreApplication::translate("TRatingChart", "Best up to %1").arg(MeasureMoney(scale.BestLimit, measure));
  labels.WorstText =
      QCoreApplication::translate("TRatingChart", "Worst from %1").arg(MeasureMoney(scale.WorstLimit, measure));
  // The best limit's label ends just left of its line, the worst's starts
  // just right of its own; each is kept inside the chart, on a row of its own.
  // A pixel to spare: text measured to the pixel may still be elided.
  const int bestWidth = std::min(area.width(), metrics.horizontalAdvance(labels.BestText) + 1);
  const int worstWidth = std::min(area.width(), metrics.horizontalAdvance(labels.WorstText) + 1);
  // Capping the label widths at the area's width above keeps the clamp's lower bound from passing
  // its upper one, which std::clamp requires. The + 1 is there because QRect::right() is the last
  // pixel inside. With the line at 100 and a label 120 wide, the left edge would be -26 and is
  // moved to the area's edge.
  const int bestLeft = std::clamp(bestX - TextGap - bestWidth, area.left(), area.right() + 1 - bestWidth);
  const int worstLeft = std::clamp(worstX + TextGap, area.left(), area.right() + 1 - worstWidth);
  labels.Best = QRect(bestLeft, area.top(), bestWidth, ChartRowHeight - 2);
  labels.Worst = QRect(worstLeft, area.top() + ChartRowHeight, worstWidth, ChartRowHeight - 2);
  return labels;
}

}  // namespace

// For callers without a scale at hand: works it out from the project, then places the labels by
// the same code the drawing uses, so the answer matches what is painted.
TChartLimitLabels ChartLimitLabels(const QRect& area, const TProject& project, int bestX, int worstX,
                                   const QFontMetrics& metrics, TChartMeasure measure) {
  return LimitLabels(area, ScaleOf(project, ValuesOf(project, measure), measure), bestX, worstX, metrics, measure);
}

namespace {

// Runs before the bars are drawn, so bars lie over the dashed lines.
void DrawBandLimits(QPainter& painter, const QRect& area, const TChartScale& scale, TChartMeasure measure,
                    const TChartGeometry& g, int barCount, const QColor& text) {
  const int bestX = g.X(scale.BestLimit), worstX = g.X(scale.WorstLimit);
  const int bottom = area.top() + TopMargin + barCount * ChartRowHeight;
  painter.setPen(QPen(text, 1, Qt::DashLine));
  // With rows of 22 the worst label covers 22 to 41 below the area's top, and the lines start at
  // 42, directly under it, so they do not cross either label.
  const int top = area.top() + TopMargin - 2;
  painter.drawLine(bestX, top, bestX, bottom);
  painter.drawLine(worstX, top, worstX, bottom);
  const QFontMetrics fm(painter.font());
  const TChartLimitLabels labels = LimitLabels(area, scale, bestX, worstX, fm, measure);
  painter.drawText(labels.Best, Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(labels.BestText, Qt::ElideRight, labels.Best.width()));
  painter.drawText(labels.Worst, Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(labels.WorstText, Qt::ElideRight, labels.Worst.width()));
}

// Draws one row: label, bar, band mark, value. The best buy is told apart by bold type and a
// thicker outline as well as its star. The painter's font is changed on the way and put back at
// the end, since the next row starts from the plain font.
void DrawBar(QPainter& painter, const QRect& row, const TProject& project, const TChartBar& bar, TChartMeasure measure,
             const TChartGeometry& g, const QColor& text, const QFont& font) {
  QFont labelFont = font;
  labelFont.setBold(bar.BestBuy);
  painter.setFont(labelFont);
  painter.setPen(text);
  const QRect labelRect(g.LabelLeft, row.top(), g.LabelWidth, row.height());
  painter.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter,
                   painter.fontMetrics().elidedText(ChartBarLabel(project, bar), Qt::ElideRight, g.LabelWidth));
  // A bar spans from zero to its value, whichever is further left. With zero at pixel 200 and a
  // negative value at 150, it runs from 150 to 200; a value of zero leaves a sliver on the zero
  // line.
  const int zero = g.X(0), end = g.X(bar.Value);
  const QRect barRect(QPoint(std::min(zero, end), row.top() + BarInset),
                      QPoint(std::max(zero, end), row.bottom() - BarInset));
  const TBandLook look = BandLook(bar.Band);
  painter.setBrush(ColorOf(look.Text));
  painter.setPen(QPen(text, bar.BestBuy ? 2 : 1));
  painter.drawRect(barRect);
  // The focus frame is drawn with drawRect after the row; with the band's brush still set it would
  // be filled and hide the bar and its texts.
  painter.setBrush(Qt::NoBrush);
  // The band's mark before the value, in the band's colour, as the grid's rows have it.
  DrawBandMark(painter, QPoint(g.ValueLeft, row.center().y() - BandMarkSide / 2), look.Mark, ColorOf(look.Text));
  const int valueLeft = g.ValueLeft + MarkRoom();
  painter.setPen(text);
  painter.drawText(QRect(valueLeft, row.top(), row.right() - valueLeft, row.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   ValueText(bar, measure));
  painter.setFont(font);
}

// The bars of the values, banded on their scale.
std::vector<TChartBar> BarsOf(const std::vector<double>& values, const TChartScale& scale) {
  std::vector<TChartBar> bars;
  for (std::size_t i = 0; i < values.size(); ++i)
    bars.push_back({static_cast<int>(i), values[i], BandOf(values[i], scale.BestLimit, scale.WorstLimit),
                    values[i] == scale.Lowest});
  // A stable sort, so equal values keep a fixed order and a place means the same bar in painting,
  // clicking and speech, which sort separately.
  std::stable_sort(bars.begin(), bars.end(), [](const TChartBar& a, const TChartBar& b) { return a.Value < b.Value; });
  return bars;
}

}  // namespace

std::vector<TChartBar> ChartBars(const TProject& project, TChartMeasure measure) {
  const std::vector<double> values = ValuesOf(project, measure);
  return BarsOf(values, ScaleOf(project, values, measure));
}

QString ChartBarLabel(const TProject& project, const TChartBar& bar) {
  return QString::number(bar.Index + 1) + QLatin1Char(' ') +
         FromAnsi(project.Vehicles[static_cast<std::size_t>(bar.Index)].Description);
}

// Spells out in words what sighted users get from colour and star. The four texts go into one
// arg() call, which replaces the markers in a single pass, so a description that itself contains
// "%3" is spoken as it stands; chained calls would replace it.
QString ChartBarSpeech(const TProject& project, const TChartBar& bar, TChartMeasure measure) {
  const QString number = QString::number(bar.Index + 1);
  const QString description = FromAnsi(project.Vehicles[static_cast<std::size_t>(bar.Index)].Description);
  const QString band = QString::fromStdString(ShownBandName(bar.Band));
  if (measure == TChartMeasure::CostPerYear) {
    QString text = QCoreApplication::translate("TRatingChart", "%1, %2, %3 a year, %4 band")
                       .arg(number, description, RatingMoney(bar.Value), band);
    if (bar.BestBuy) text += QCoreApplication::translate("TRatingChart", ", cheapest to own");
    return text;
  }
  QString text = QCoreApplication::translate("TRatingChart", "%1, %2, %3 per unit, %4 band")
                     .arg(number, description, RatingMoney(bar.Value), band);
  if (bar.BestBuy) text += QCoreApplication::translate("TRatingChart", ", best buy");
  return text;
}

// An empty project still gets one row's height, for the message drawn in place of bars: 44 + 22 +
// 6 = 72 pixels. Three vehicles need 44 + 66 + 6 = 116.
int ChartHeight(const TProject& project) {
  return TopMargin + std::max(1, project.VehicleCount) * ChartRowHeight + BottomMargin;
}

QRect ChartBarRow(const QRect& area, int place) {
  return QRect(area.left(), area.top() + TopMargin + place * ChartRowHeight, area.width(), ChartRowHeight);
}

int ChartBarAt(const TProject& project, const QRect& area, const QPoint& point) {
  const int y = point.y() - area.top() - TopMargin;
  // The sign has to be tested before dividing: integer division rounds toward zero, so a point 5
  // pixels above the bars would give -5 / 22 = 0 and hit the first one.
  if (y < 0 || !area.contains(point)) return -1;
  const int place = y / ChartRowHeight;
  // The bottom margin lies inside the area but under the last row. With three vehicles, 67 pixels
  // below the first row's top gives place 3, which is no bar.
  return place < project.VehicleCount ? place : -1;
}

// Gathers values, scale and bars once and hands them down, so the limits and the bars come from
// the same figures. The painter comes back as it was given, also on the early return for an empty
// project.
void DrawRatingChart(QPainter& painter, const QRect& area, const TProject& project, int focusPlace,
                     TChartMeasure measure) {
  painter.save();
  // The grid's colours: the chart reads as the grid does, on any desktop.
  const TGridLook look = GridLook();
  const QColor text = ColorOf(look.CellText);
  // Covers the whole area. The widget declares itself opaque and the saved image starts with
  // undefined pixels, so a spot left out here would show leftovers.
  painter.fillRect(area, ColorOf(look.Cell));
  painter.setPen(text);
  const std::vector<double> values = ValuesOf(project, measure);
  const TChartScale scale = ScaleOf(project, values, measure);
  const std::vector<TChartBar> bars = BarsOf(values, scale);
  if (bars.empty()) {
    painter.drawText(area, Qt::AlignCenter, QCoreApplication::translate("TRatingChart", "No vehicles to chart yet."));
    painter.restore();
    return;
  }
  const QFont font = painter.font();
  QFont bold = font;
  bold.setBold(true);
  // Measured in bold although most rows may be plain: the best buy is drawn bold, and columns
  // sized for plain type could cut its label or value.
  const TChartGeometry g = Geometry(area, project, bars, scale, measure, QFontMetrics(bold), QFontMetrics(bold));
  DrawBandLimits(painter, area, scale, measure, g, static_cast<int>(bars.size()), text);
  for (std::size_t place = 0; place < bars.size(); ++place) {
    const QRect row = ChartBarRow(area, static_cast<int>(place));
    DrawBar(painter, row, project, bars[place], measure, g, text, font);
    if (static_cast<int>(place) == focusPlace) {
      painter.setPen(QPen(text, 1, Qt::DotLine));
      // A one-pixel pen draws one pixel beyond a rectangle's right and bottom edges, so taking 2
      // off there and adding 1 at the left and top leaves an even one-pixel gap inside the row.
      painter.drawRect(row.adjusted(1, 1, -2, -2));
    }
  }
  painter.restore();
}

// Builds the whole picture in memory and hands the finished bytes to WriteExportFile in one go.
// Both formats use the same drawing code as the window, without a focus frame, and the height
// follows from the number of vehicles.
void SaveChartImage(const QString& path, const TProject& project, int width, TChartMeasure measure) {
  const QRect area(0, 0, width, ChartHeight(project));
  QByteArray bytes;
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    bytes = QtExtras().WriteSvg(area.size(), area, QCoreApplication::translate("TRatingChart", "Rating chart"),
                                [&](QPainter& painter) { DrawRatingChart(painter, area, project, -1, measure); });
  } else {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage image(area.size(), QImage::Format_RGB32);
    {
      QPainter painter(&image);
      DrawRatingChart(painter, area, project, -1, measure);
    }
    image.save(&buffer, "PNG");
    buffer.close();
  }
  WriteExportFile(
      FileSystemPath(path),
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())),
      project.ProjectFileName);
}

// --- For screen readers: a list with one item per bar -------------------------

namespace {

// One bar as a list item. It stores a place, not a vehicle, and looks up the bar when asked, so
// its text follows the current order. A screen reader may hold it after the chart is gone or the
// vehicles have become fewer; the guarded pointer and isValid() cover both cases.
class TChartBarAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TChartBarAccessible(TRatingChart* chart, int place) : FChart(chart), FPlace(place) {}

  bool isValid() const override { return FChart && FPlace < FChart->Project().VehicleCount; }
  // A bar is painted, not a widget or other QObject, so there is no object to give; Qt then
  // reaches the item through its parent and its registered id.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return FChart ? FChart->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FChart.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    const TChartMeasure measure = FChart->Measure();
    return ChartBarSpeech(FChart->Project(), ChartBars(FChart->Project(), measure)[static_cast<std::size_t>(FPlace)],
                          measure);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect row = ChartBarRow(FChart->rect(), FPlace);
    return QRect(FChart->mapToGlobal(row.topLeft()), row.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.focused = FChart && FChart->hasFocus() && FChart->FocusPlace() == FPlace;
    return s;
  }
  // The result travels as void*, so it must already point at the action base. With two base
  // classes that address differs from the object's own, and without the static_cast the caller
  // would use the wrong one.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction() && isValid()) FChart->ActivateBar(FPlace);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<TRatingChart> FChart;
  int FPlace;
};

// Presents the chart as a list and owns the bar items through their ids. FBars[i] is the item for
// place i; child() fills it in order and nothing is taken out before the destructor, so an item's
// index never changes.
class TRatingChartAccessible : public QAccessibleWidget {
 public:
  explicit TRatingChartAccessible(TRatingChart* chart) : QAccessibleWidget(chart, QAccessible::List) {}
  // Registered interfaces belong to Qt's cache, not to a parent interface, so they have to be
  // removed here by id or they would outlive the chart's.
  ~TRatingChartAccessible() override {
    for (QAccessible::Id id : FBars) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return Chart()->Project().VehicleCount; }
  // The items are made as they are asked for and kept: an item stands for
  // a place in the chart, whichever vehicle is there now.
  QAccessibleInterface* child(int place) const override {
    if (place < 0 || place >= childCount()) return nullptr;
    // Fills the places before the one asked for as well, to keep position and place equal: a first
    // request for place 2 makes items 0, 1 and 2. The list is mutable because Qt asks through a
    // const method.
    while (static_cast<int>(FBars.size()) <= place)
      FBars.push_back(
          QAccessible::registerAccessibleInterface(new TChartBarAccessible(Chart(), static_cast<int>(FBars.size()))));
    return QAccessible::accessibleInterface(FBars[static_cast<std::size_t>(place)]);
  }
  int indexOfChild(const QAccessibleInterface* item) const override {
    const auto at =
        std::find(FBars.begin(), FBars.end(), QAccessible::uniqueId(const_cast<QAccessibleInterface*>(item)));
    return at == FBars.end() ? -1 : static_cast<int>(at - FBars.begin());
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // A point off the bars gives -1, which child() answers with nullptr; focusChild relies on the
    // same when no bar has the focus.
    return child(ChartBarAt(Chart()->Project(), Chart()->rect(), Chart()->mapFromGlobal(QPoint(x, y))));
  }
  QAccessibleInterface* focusChild() const override {
    return Chart()->hasFocus() ? child(Chart()->FocusPlace()) : nullptr;
  }

 private:
  TRatingChart* Chart() const { return static_cast<TRatingChart*>(widget()); }
  mutable std::vector<QAccessible::Id> FBars;
};

// Qt offers class names to the installed factories, and nullptr lets it try elsewhere. The cast
// rests on the name alone, so the string must stay equal to the widget's class name; after a
// rename the bars would silently vanish from screen readers.
QAccessibleInterface* ChartAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("TRatingChart") && object && object->isWidgetType())
    return new TRatingChartAccessible(static_cast<TRatingChart*>(object));
  return nullptr;
}

// Tells screen readers which bar the keyboard is on.
void AnnounceFocus(TRatingChart* chart, int place) {
  if (place < 0 || !QAccessible::isActive()) return;
  QAccessibleEvent event(chart, QAccessible::Focus);
  event.setChild(place);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

// Keeps a reference to the project, which must therefore outlive the chart.
TRatingChart::TRatingChart(const TProject& project, QWidget* parent) : QWidget(parent), FProject(project) {
  // A function-local static runs once per program, so further charts do not install the factory
  // again.
  static const bool factoryInstalled = (QAccessible::installFactory(ChartAccessibleFactory), true);
  (void)factoryInstalled;
  setObjectName(QStringLiteral("RatingChart"));
  setAccessibleName(tr("Rating chart"));
  setAccessibleDescription(tr("One bar per vehicle, the best rating first"));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  ProjectChanged();
}

// Needed after a change of the project or the measure. The focus stays on its place, not its
// vehicle, so it may then stand on another car. It is pulled back when the list shrinks: place 4
// becomes 2 with three vehicles left, and -1 with none.
void TRatingChart::ProjectChanged() {
  setMinimumHeight(ChartHeight(FProject));
  if (FFocusPlace >= FProject.VehicleCount) FFocusPlace = FProject.VehicleCount - 1;
  updateGeometry();
  update();
  if (QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
  }
}

QSize TRatingChart::sizeHint() const { return QSize(480, ChartHeight(FProject)); }

// Another measure can reorder the bars, so this goes through the full ProjectChanged, which also
// tells screen readers of the new order.
void TRatingChart::SetMeasure(TChartMeasure measure) {
  if (measure == FMeasure) return;
  FMeasure = measure;
  setAccessibleDescription(measure == TChartMeasure::CostPerYear
                               ? tr("One bar per vehicle, the lowest cost of ownership a year first")
                               : tr("One bar per vehicle, the best rating first"));
  ProjectChanged();
}

// Shared by mouse, keyboard and screen readers. A place of -1, from a click beside the bars or
// Enter before a bar is reached, does nothing. The callback comes last and gets the table index
// from a local copy of the bars, so the focus is already moved when it runs.
void TRatingChart::ActivateBar(int place) {
  const std::vector<TChartBar> bars = ChartBars(FProject, FMeasure);
  if (place < 0 || place >= static_cast<int>(bars.size())) return;
  SetFocusPlace(place);
  if (OnVehicleClick) OnVehicleClick(bars[static_cast<std::size_t>(place)].Index);
}

// Does not check the range; callers pass a place that exists. An unchanged place returns early, so
// holding an arrow key at the end of the list does not repeat the announcement.
void TRatingChart::SetFocusPlace(int place) {
  if (place == FFocusPlace) return;
  FFocusPlace = place;
  update();
  AnnounceFocus(this, place);
}

void TRatingChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The frame is shown only while the chart has the keyboard focus; the place itself is kept for
  // when it returns.
  DrawRatingChart(painter, rect(), FProject, hasFocus() ? FFocusPlace : -1, FMeasure);
}

void TRatingChart::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  ActivateBar(ChartBarAt(FProject, rect(), event->position().toPoint()));
}

void TRatingChart::keyPressEvent(QKeyEvent* event) {
  const int last = FProject.VehicleCount - 1;
  // Half the rows that fit the widget's height, and at least one: 400 pixels give 400 / 22 / 2 =
  // 9.
  const int page = std::max(1, height() / ChartRowHeight / 2);
  // Starting from -1, Up and Down both land on the first bar, since the results are held between 0
  // and the last place.
  int place = FFocusPlace;
  switch (event->key()) {
    case Qt::Key_Up: place = std::max(0, place - 1); break;
    case Qt::Key_Down: place = std::min(last, place + 1); break;
    case Qt::Key_PageUp: place = std::max(0, place - page); break;
    case Qt::Key_PageDown: place = std::min(last, place + page); break;
    case Qt::Key_Home: place = 0; break;
    case Qt::Key_End: place = last; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: ActivateBar(FFocusPlace); return;
    default: return QWidget::keyPressEvent(event);
  }
  // Without vehicles last is -1 and Home would still ask for place 0, so the focus is left alone.
  if (last >= 0) SetFocusPlace(place);
}
