#pragma once
// How a picture of the program is drawn from its SVG file, pixel for pixel:
// at run time (by the module of platform/QtExtras.h, for widgets/
// ProgramPictures.cpp) and at build time, where tools/DrawPictures.cpp draws
// ahead the pictures the first window shows. One drawing for both, so that a
// picture drawn ahead is the one the file gives.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// The picture filling `pixels` (device pixels), transparent around it.
inline QImage DrawPicture(QSvgRenderer& renderer, QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return image;
}
