// Reading PNG pictures (the style's own, among them the menu bar's) without
// loading every image plugin first.
//
// Qt reads PNG itself, but before it does, it asks every image format
// plugin installed (GIF, ICO, JPEG, SVG, ...) whether the plugin would read
// it, loading each of them and their libraries: a start that shows a menu
// bar paid for all of them. The program brings a plugin of its own, built
// in (Q_IMPORT_PLUGIN in platform/Application.cpp, so every program made
// with TApplication has it), that answers for PNG at once and hands the
// picture to Qt's own reader.

#include <QImageIOPlugin>
#include <QImageReader>
#include <QVariant>
#include <memory>

namespace {

// While Qt's own reader runs for a picture, the plugin does not answer:
// Qt then takes the picture itself instead of asking the plugin again.
thread_local bool QtReading = false;

class TQtReading {
 public:
  TQtReading() : FWas(QtReading) { QtReading = true; }
  ~TQtReading() { QtReading = FWas; }
  TQtReading(const TQtReading&) = delete;
  TQtReading& operator=(const TQtReading&) = delete;

 private:
  bool FWas;
};

const QByteArray PngSignature("\x89PNG\r\n\x1a\n", 8);

// Hands every request to Qt's own PNG reader on the same device.
class TPngHandler : public QImageIOHandler {
 public:
  bool canRead() const override {
    if (!device() || device()->peek(PngSignature.size()) != PngSignature) return false;
    setFormat("png");
    return true;
  }
  bool read(QImage* image) override {
    const TQtReading reading;
    *image = Reader().read();
    return !image->isNull();
  }
  bool supportsOption(ImageOption option) const override {
    return option == Size || option == ImageFormat || option == ScaledSize || option == ImageTransformation;
  }
  QVariant option(ImageOption option) const override {
    const TQtReading reading;
    QImageReader& reader = Reader();
    switch (option) {
      case Size: return reader.size();
      case ImageFormat: return int(reader.imageFormat());
      case ScaledSize: return reader.scaledSize();
      case ImageTransformation: return int(reader.transformation());
      default: return {};
    }
  }
  void setOption(ImageOption option, const QVariant& value) override {
    if (option == ScaledSize) Reader().setScaledSize(value.toSize());
  }

 private:
  QImageReader& Reader() const {
    if (!FReader) {
      FReader = std::make_unique<QImageReader>(device(), QByteArrayLiteral("png"));
      // The format is known: no plugin is asked.
      FReader->setAutoDetectImageFormat(false);
    }
    return *FReader;
  }

  mutable std::unique_ptr<QImageReader> FReader;
};

}  // namespace

class TPngReadingPlugin : public QImageIOPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "PngReading.json")

 public:
  // Reading PNG only; writing is left to Qt.
  Capabilities capabilities(QIODevice* device, const QByteArray& format) const override;
  QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override;
};

QImageIOPlugin::Capabilities TPngReadingPlugin::capabilities(QIODevice* device, const QByteArray& format) const {
  if (QtReading || format.toLower() != "png") return {};
  // Asked for a device it cannot yet read (a writer's), it does not claim it.
  if (device && !device->isReadable()) return {};
  return CanRead;
}

QImageIOHandler* TPngReadingPlugin::create(QIODevice* device, const QByteArray& format) const {
  auto* handler = new TPngHandler;
  handler->setDevice(device);
  handler->setFormat(format);
  return handler;
}

#include "PngReading.moc"
