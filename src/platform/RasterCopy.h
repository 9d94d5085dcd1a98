#pragma once
// Whether pixels drawn once may be copied onto a painter later instead of
// being drawn again, pixel for pixel the same: the painter draws with Qt's
// raster engine onto a picture, moved by whole pixels alone, with normal
// blending at full opacity. The grid keeps its cells' texts so
// (widgets/DrawGrid.cpp), the band marks their shapes (output/BandMarks.cpp).

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>

// The picture the painter draws on, or nothing when a copy would not be
// the same as drawing.
inline const QImage* RasterCopyTarget(const QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
      engine->paintDevice()->devType() != QInternal::Image)
    return nullptr;
  const QTransform& transform = painter.deviceTransform();
  if (transform.type() > QTransform::TxTranslate || transform.dx() != std::floor(transform.dx()) ||
      transform.dy() != std::floor(transform.dy()))
    return nullptr;
  if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0) return nullptr;
  return static_cast<const QImage*>(engine->paintDevice());
}
