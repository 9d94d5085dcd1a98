#include "widgets/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// Between a window and the one it stands beside.
constexpr int BesideGap = 8;

// The frame a window would get: the window's own once the window manager
// has framed it, otherwise a title bar as high as a line of text and its
// padding, and thin borders.
QMargins EstimatedFrame(const QWidget& window) {
  const int border = 4;
  const int title = std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window),
                             window.fontMetrics().height() + 12);
  return {border, title + border, border, border};
}

QSize Grown(QSize size, const QMargins& m) { return size.grownBy(m); }

// The top-left of a rectangle of `size` moved as little as possible so that it lies inside `area`.
QPoint Inside(QPoint topLeft, QSize size, const QRect& area) {
  const int x = std::max(area.left(), std::min(topLeft.x(), area.left() + area.width() - size.width()));
  const int y = std::max(area.top(), std::min(topLeft.y(), area.top() + area.height() - size.height()));
  return {x, y};
}

}  // namespace

QMargins WindowFrameMargins(const QWidget& window) {
  if (const QWindow* handle = window.windowHandle(); handle && window.isVisible()) return handle->frameMargins();
  return EstimatedFrame(window);
}

QRect AvailableArea(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize ClientRoom(const QWidget& window) {
  return AvailableArea(window).size().shrunkBy(WindowFrameMargins(window)).expandedTo(QSize(1, 1));
}

void PlaceInside(QWidget& window, QSize wanted, std::optional<QPoint> position) {
  const QRect area = AvailableArea(window);
  const QMargins frame = WindowFrameMargins(window);
  const QSize size = wanted.boundedTo(ClientRoom(window)).expandedTo(window.minimumSize());
  window.resize(size);
  const QSize outer = Grown(size, frame);
  const QPoint centred = area.center() - QPoint(outer.width() / 2, outer.height() / 2);
  window.move(Inside(position.value_or(centred), outer, area));
}

void PlaceBeside(QWidget& window, const QWidget& owner, QSize wanted, int coveringWidth) {
  const QRect area = AvailableArea(owner);
  const QMargins frame = WindowFrameMargins(window);
  const QRect ownerFrame = owner.frameGeometry();
  const int frameWidth = frame.left() + frame.right();
  // The room for the window's frame on each side of the owner.
  const int right = area.left() + area.width() - (ownerFrame.left() + ownerFrame.width() + BesideGap);
  const int left = ownerFrame.left() - BesideGap - area.left();
  const QSize room = area.size().shrunkBy(frame);
  const int least = std::min(std::max(window.minimumWidth(), window.minimumSizeHint().width()), room.width());
  int width = std::min(wanted.width(), room.width());
  const int height = std::clamp(wanted.height(), std::min(window.minimumHeight(), room.height()), room.height());
  bool onRight = right >= left;
  if (right >= width + frameWidth)
    onRight = true;
  else if (left >= width + frameWidth)
    onRight = false;
  else if (std::max(right, left) - frameWidth >= least)
    width = std::max(right, left) - frameWidth;
  else
    width = std::clamp(coveringWidth, least, width);
  window.resize(width, height);
  const int outerWidth = width + frameWidth;
  // Beside the owner; where there is too little room, against the screen's
  // edge on that side.
  const int x =
      onRight ? ownerFrame.left() + ownerFrame.width() + BesideGap : ownerFrame.left() - BesideGap - outerWidth;
  window.move(Inside(QPoint(x, ownerFrame.top()), Grown(QSize(width, height), frame), area));
}
