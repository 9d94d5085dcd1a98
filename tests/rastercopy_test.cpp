// Pictures copied instead of drawn again are the pixels drawing gives: the
// grid's texts on their backgrounds and the band marks, in every band and
// colour, at one and two device pixels a pixel.

#include <gtest/gtest.h>

#include <QPainter>
#include <QPicture>

#include "output/BandMarks.h"
#include "widgets/DrawGrid.h"

namespace {

QImage Page(qreal ratio) {
  QImage page(QSize(120, 60) * ratio, QImage::Format_RGB32);
  page.setDevicePixelRatio(ratio);
  page.fill(Qt::white);
  return page;
}

TEST(RasterCopy, TextsOnTheirBackgroundsCopiedAreTheTextsDrawn) {
  const struct {
    QString Text;
    QColor Pen, Brush;
    QRect Rect;
  } cases[] = {
      {QStringLiteral("$12485.79"), QColor(0, 128, 0), Qt::white, QRect(10, 5, 80, 18)},
      {QStringLiteral("Candidate vehicle number 7"), Qt::white, QColor(0, 84, 166), QRect(3, 30, 60, 18)},  // cut
      {QString::fromUtf8("Caf\u00e9 coup\u00e9"), QColor(176, 0, 0), QColor(255, 255, 224), QRect(0, 0, 50, 20)},
  };
  for (const qreal ratio : {1.0, 2.0})
    for (const auto& c : cases) {
      SCOPED_TRACE(c.Text.toStdString() + " at " + std::to_string(ratio));
      const auto draw = [&](QImage& page, int times) {
        QPainter painter(&page);
        painter.translate(2, 3);
        painter.setPen(c.Pen);
        painter.setBrush(c.Brush);
        for (int i = 0; i < times; ++i)
          TDrawGrid::TextRect(painter, c.Rect, c.Rect.left() + 2, c.Rect.top() + 1, c.Text);
      };
      // Drawn the first time; from the third time on, copied.
      QImage drawn = Page(ratio), copied = Page(ratio);
      draw(drawn, 1);
      draw(copied, 3);
      EXPECT_EQ(copied, drawn);
    }
}

TEST(RasterCopy, BandMarksCopiedAreTheMarksStroked) {
  for (const qreal ratio : {1.0, 2.0})
    for (const TBandMark mark : {TBandMark::Tick, TBandMark::Dash, TBandMark::Cross})
      for (const QColor& color : {QColor(0, 128, 0), QColor(176, 0, 0), QColor(255, 255, 255)})
        for (const QColor& below : {QColor(Qt::white), QColor(0, 84, 166)}) {
          SCOPED_TRACE(testing::Message() << int(mark) << " " << color.name().toStdString() << " on "
                                          << below.name().toStdString() << " at " << ratio);
          // Stroked straight onto the page: a picture's painter draws.
          QPicture strokes;
          {
            QPainter recorder(&strokes);
            recorder.fillRect(QRect(4, 4, 30, 20), below);
            DrawBandMark(recorder, QPoint(9, 7), mark, color);
          }
          QImage stroked = Page(ratio);
          {
            QPainter painter(&stroked);
            strokes.play(&painter);
          }
          QImage copied = Page(ratio);
          {
            QPainter painter(&copied);
            painter.fillRect(QRect(4, 4, 30, 20), below);
            DrawBandMark(painter, QPoint(9, 7), mark, color);
          }
          EXPECT_EQ(copied, stroked);
        }
}

}  // namespace
