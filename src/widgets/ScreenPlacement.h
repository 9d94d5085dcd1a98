#pragma once
// Where windows go on the screen: inside its available area (the screen
// less the desktop's panels), frame and title bar included, and beside the
// window they belong to rather than over it.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

// The room the window manager's frame takes around a window's client area:
// the frame the window has once shown; before that, a usual title bar and
// border.
QMargins WindowFrameMargins(const QWidget& window);
// The available area of the screen the window is on, or opens on.
QRect AvailableArea(const QWidget& window);
// The largest client size whose frame fits in the window's available area.
QSize ClientRoom(const QWidget& window);

// Sizes and moves a top-level window so that its frame lies inside the
// available area: the client size `wanted` where it fits, smaller where it
// does not (never below the window's minimum size); the frame's top-left at
// `position` (a kept position), moved only as far as it must to lie inside,
// or centred when there is none.
void PlaceInside(QWidget& window, QSize wanted, std::optional<QPoint> position = std::nullopt);

// Sizes and moves a top-level window beside `owner` (another top-level
// window) so that it does not cover it: on the side with room for the
// client size `wanted`, right before left; where neither side has room for
// all of it, narrower, on the side with more room, down to the window's
// minimum width. Only where no side has even that much room does it cover
// part of the owner: then it takes `coveringWidth` (at most the wanted
// width) against the screen's edge on the side with more room. Its top is
// level with the owner's where the screen allows.
void PlaceBeside(QWidget& window, const QWidget& owner, QSize wanted, int coveringWidth);
