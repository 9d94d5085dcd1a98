#pragma once
// The welcome and options dialogs' pictures, drawn from the SVG files in
// the resources.

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The welcome banner: the car and the program's name, stretched to the size.
QPixmap BannerPixmap(QSize size, qreal devicePixelRatio);
// The Apply button's tick.
QIcon ApplyGlyph();
