#pragma once
// The welcome and options dialogs' pictures: the banner and the button
// glyphs, drawn from the SVG files in the resources.

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The welcome banner: the car and the program's name, stretched to the size.
QPixmap BannerPixmap(QSize size, qreal devicePixelRatio);

enum class TButtonGlyph { Ok, Apply, Cancel, Close, Help };
// The desktop theme's picture for the button where it has one, ours otherwise.
QIcon ButtonGlyph(TButtonGlyph glyph);
