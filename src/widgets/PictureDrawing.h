#pragma once
// How a picture of the program is drawn from its SVG file, pixel for pixel:
// at run time (widgets/ProgramPictures.cpp) and at build time, where
// tools/DrawPictures.cpp draws ahead the pictures the first window shows.
// One drawing for both, so that a picture drawn ahead is the one the file
// gives.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdint>

// The picture filling `pixels` (device pixels), transparent around it.
inline QImage DrawPicture(QSvgRenderer& renderer, QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return image;
}

// A picture drawn ahead: its resource path (":/icons/...svg"), its size in
// device pixels and its pixels, premultiplied ARGB, row after row.
struct TDrawnPicture {
  const char* Path;
  int Width;
  int Height;
  const std::uint32_t* Pixels;
};
