#include "widgets/FixedDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>

QFont SmallFont(const QFont& base, bool bold) {
  QFont font = base;
  font.setPointSize(8);
  font.setBold(bold);
  return font;
}

void SetUpFixedDialog(QDialog& dialog, const char* name, const QString& caption, int width, int height) {
  dialog.setObjectName(QLatin1String(name));
  dialog.setWindowTitle(caption);
  dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  dialog.setFont(SmallFont(dialog.font(), true));
  dialog.setFixedSize(width, height);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(geometry);
  return button;
}

double FontScale(const QWidget& widget) { return std::max(1.0, widget.logicalDpiY() / 96.0); }

namespace {

int Scaled(int pixels, double scale) { return static_cast<int>(std::lround(pixels * scale)); }

QRect Scaled(const QRect& r, double scale) {
  // Both edges scaled, so that parts that touch keep touching.
  const int left = Scaled(r.left(), scale), top = Scaled(r.top(), scale);
  return QRect(left, top, Scaled(r.left() + r.width(), scale) - left, Scaled(r.top() + r.height(), scale) - top);
}

void ScaleParts(QWidget& parent, double scale) {
  for (QWidget* part : parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (part->isWindow()) continue;
    const bool laidOut = parent.layout() && parent.layout()->indexOf(part) >= 0;
    if (!laidOut) part->setGeometry(Scaled(part->geometry(), scale));
    ScaleParts(*part, scale);
  }
}

bool IsPlaced(const QWidget& parent, const QWidget& part) {
  return !part.isWindow() && !(parent.layout() && parent.layout()->indexOf(&part) >= 0);
}

QList<QWidget*> PlacedParts(const QWidget& parent) {
  QList<QWidget*> parts;
  for (QWidget* part : parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (IsPlaced(parent, *part)) parts << part;
  return parts;
}

bool IsCaption(const QWidget& part) {
  const auto* label = qobject_cast<const QLabel*>(&part);
  return qobject_cast<const QCheckBox*>(&part) || qobject_cast<const QRadioButton*>(&part) ||
         qobject_cast<const QComboBox*>(&part) || (label && !label->wordWrap() && label->pixmap().isNull());
}

// The width a part needs to show all of its caption or of its laid-out
// parts; 0 for a part that takes any width.
int NeededWidth(const QWidget& part) {
  if (const auto* button = qobject_cast<const QPushButton*>(&part)) {
    // The style's smallest button is wider than the earlier version's, so
    // only the caption and its picture count.
    if (button->text().isEmpty()) return 0;
    // "&Help" shows "Help".
    static const QRegularExpression accelerator(QStringLiteral("&(?!&)"));
    const QStyle* style = button->style();
    const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return button->fontMetrics().horizontalAdvance(QString(button->text()).remove(accelerator)) + picture +
           style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
  }
  if (const auto* list = qobject_cast<const QComboBox*>(&part)) {
    // Every choice as wide as the box shows it.
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    const int field =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
      widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    return list->width() - field + widest + 2;
  }
  if (IsCaption(part)) return part.sizeHint().width();
  // Pages and frames of laid-out captions.
  if (part.layout() && (qobject_cast<const QStackedWidget*>(&part) || qobject_cast<const QGroupBox*>(&part)))
    return part.minimumSizeHint().width();
  return 0;
}

bool Overlap(int top1, int height1, int top2, int height2) { return top1 < top2 + height2 && top2 < top1 + height1; }

// A part grown by `by` pixels: its placed parts that keep to its right edge
// (a picture filling it, a centred caption, a button in its right corner)
// keep to it.
void StretchPart(QWidget& part, int by) {
  const int width = part.width();
  for (QWidget* inner : PlacedParts(part)) {
    const QRect r = inner->geometry();
    if (width - (r.x() + r.width()) > r.x()) continue;
    if (r.width() > width / 2)
      inner->resize(r.width() + by, r.height());
    else
      inner->move(r.x() + by, r.y());
  }
  part.resize(width + by, part.height());
}

// Widens a placed part by `by` pixels to the right: what reaches across its
// right edge grows with it, what lies to its right moves along, and so does
// what keeps to the parent's right edge in another row or on top of it (the
// buttons over the wizard's pages); its parent grows by as much, up to the
// window.
void WidenPart(QWidget& part, int by) {
  QWidget* parent = part.parentWidget();
  if (part.isWindow() || parent == nullptr) {
    if (part.minimumSize() == part.maximumSize())
      part.setFixedSize(part.width() + by, part.height());
    else
      part.resize(part.width() + by, part.height());
    return;
  }
  if (!IsPlaced(*parent, part)) return;
  const QRect old = part.geometry();
  const int edge = old.x() + old.width();
  for (QWidget* other : PlacedParts(*parent)) {
    if (other == &part) continue;
    const QRect r = other->geometry();
    const bool keepsRight = parent->width() - (r.x() + r.width()) < r.x();
    const bool otherRow = !Overlap(old.y(), old.height(), r.y(), r.height()) || old.contains(r);
    if (r.x() < edge && r.x() + r.width() >= edge)
      StretchPart(*other, by);
    else if (r.x() >= edge || (keepsRight && otherRow))
      other->move(r.x() + by, r.y());
  }
  StretchPart(part, by);
  WidenPart(*parent, by);
}

// The room a caption may take without growing anything: up to its parent's
// right edge, to a part beside it, or to the frame drawn around it, keeping
// as much room on the right as on the left, at most 8 pixels.
int FreeWidth(const QWidget& parent, const QWidget& part) {
  const QRect p = part.geometry();
  int right = parent.width() - std::min(p.x(), 8);
  for (const QWidget* other : PlacedParts(parent)) {
    if (other == &part || !other->isVisibleTo(&parent)) continue;
    const QRect r = other->geometry();
    if (r.contains(p))
      right = std::min(right, r.x() + r.width() - std::min(p.x() - r.x(), 8));
    else if (r.x() >= p.x() + p.width() && Overlap(p.y(), p.height(), r.y(), r.height()))
      right = std::min(right, r.x() - 4);
  }
  return std::max(p.width(), right - p.x());
}

// A caption wider than its place first takes the free room beside it; what
// is still missing, the dialog grows by (WidenPart). The parts inside a part
// come first, so that a frame knows what its captions need. Qt's own inner
// parts (a list's scroll bars) look after themselves.
void FitParts(QWidget& parent) {
  for (QWidget* part : parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (part->isWindow() || part->objectName().startsWith(QLatin1String("qt_"))) continue;
    FitParts(*part);
    if (!IsPlaced(parent, *part) || part->isHidden()) continue;
    const int need = NeededWidth(*part);
    if (need <= part->width()) continue;
    if (IsCaption(*part)) part->resize(std::min(need, FreeWidth(parent, *part)), part->height());
    if (need > part->width()) WidenPart(*part, need - part->width());
  }
}

}  // namespace

void FitToFont(QWidget& window) {
  const double scale = FontScale(window);
  if (scale > 1.0) {
    ScaleParts(window, scale);
    if (window.minimumSize() == window.maximumSize())
      window.setFixedSize(Scaled(window.width(), scale), Scaled(window.height(), scale));
  }
  FitCaptions(window);
}

void FitCaptions(QWidget& window) { FitParts(window); }

void BindHelpKey(QDialog& dialog, QAbstractButton& helpButton) {
  auto* key = new QShortcut(QKeySequence::HelpContents, &dialog);
  QObject::connect(key, &QShortcut::activated, &helpButton, &QAbstractButton::click);
}
