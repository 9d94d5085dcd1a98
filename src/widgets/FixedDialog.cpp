#include "widgets/FixedDialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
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

bool IsCaption(const QWidget& part) {
  const auto* label = qobject_cast<const QLabel*>(&part);
  return qobject_cast<const QCheckBox*>(&part) || qobject_cast<const QRadioButton*>(&part) ||
         (label && !label->wordWrap() && label->pixmap().isNull());
}

// A caption wider than its place grows to the right, keeping as much room
// from its parent's right edge as it has from the left one, at most 8 pixels.
void WidenCaptions(QWidget& parent) {
  for (QWidget* part : parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (part->isWindow()) continue;
    const bool laidOut = parent.layout() && parent.layout()->indexOf(part) >= 0;
    if (!laidOut && IsCaption(*part)) {
      const int room = parent.width() - part->x() - std::min(part->x(), 8);
      const int need = part->sizeHint().width();
      if (need > part->width()) part->resize(std::max(part->width(), std::min(need, room)), part->height());
    }
    WidenCaptions(*part);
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
  WidenCaptions(window);
}
