#pragma once
// The texts a widget draws, as a person reads them on the screen: the
// widget and its parts are painted onto a device that keeps every text drawn
// on it and nothing else.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QStringList>
#include <QWidget>

class TTextRecorder : public QPaintDevice {
 public:
  explicit TTextRecorder(QSize size) : FSize(size), FEngine(Texts) {}
  ~TTextRecorder() override = default;
  TTextRecorder(const TTextRecorder&) = delete;
  TTextRecorder& operator=(const TTextRecorder&) = delete;

  QPaintEngine* paintEngine() const override { return &FEngine; }
  QStringList Texts;

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return FSize.width();
      case PdmHeight: return FSize.height();
      case PdmDepth: return 32;
      case PdmNumColors: return 1 << 24;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      case PdmWidthMM: return FSize.width() * 254 / 960;
      case PdmHeightMM: return FSize.height() * 254 / 960;
      default: return 96;
    }
  }

 private:
  class TEngine : public QPaintEngine {
   public:
    explicit TEngine(QStringList& texts) : QPaintEngine(AllFeatures), FTexts(texts) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    // Everything but text is left undrawn.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { FTexts << item.text(); }
    Type type() const override { return User; }

   private:
    QStringList& FTexts;
  };
  QSize FSize;
  mutable TEngine FEngine;
};

// Every text the widget and its visible parts draw, in drawing order.
inline QStringList DrawnTexts(QWidget& widget) {
  TTextRecorder recorder(widget.size());
  widget.render(&recorder);
  return recorder.Texts;
}
