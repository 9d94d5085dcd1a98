// Draws pictures of the program ahead, at build time, into a C++ source of
// their pixels (widgets/ProgramPictures.cpp finds them there): what the
// first window shows is then copied rather than drawn from its SVG file at
// every start.
//
//   DrawPictures OUTPUT.cpp RESOURCE=FILE:SIDE[,SIDE...] ...
//   DrawPictures out.cpp :/icons/velmora.svg=resources/icons/velmora.svg:16,32,48,64
//
// Each picture is drawn square, SIDE device pixels wide, as DrawPicture
// draws it at run time.

#include <QFile>
#include <QGuiApplication>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdint>
#include <cstdio>

#include "platform/SvgDrawing.h"
#include "widgets/DrawnPicture.h"

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "DrawPictures: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 3) return Fail(QStringLiteral("usage: DrawPictures OUTPUT.cpp RESOURCE=FILE:SIDE,... ..."));
  // One array for all the pixels, in the order the arguments name the
  // pictures: those a start shows can be named first, to lie together.
  QString pixels;
  QTextStream out(&pixels);
  QStringList table;
  qsizetype offset = 0;
  for (const QString& argument : arguments.mid(2)) {
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    const qsizetype colon = argument.lastIndexOf(QLatin1Char(':'));
    if (equals <= 0 || colon <= equals) return Fail(QStringLiteral("not RESOURCE=FILE:SIDE,...: ") + argument);
    const QString resource = argument.left(equals);
    const QString file = argument.mid(equals + 1, colon - equals - 1);
    QSvgRenderer renderer(file);
    if (!renderer.isValid()) return Fail(QStringLiteral("cannot draw ") + file);
    for (const QString& side : argument.mid(colon + 1).split(QLatin1Char(','))) {
      bool isNumber = false;
      const int size = side.toInt(&isNumber);
      if (!isNumber || size <= 0) return Fail(QStringLiteral("not a side: ") + side);
      const QImage image = DrawPicture(renderer, QSize(size, size));
      out << "    // " << resource << ", " << size << " x " << size << "\n";
      for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
          out << ((x % 8) ? " " : (x ? "\n    " : "    ")) << "0x" << QString::number(row[x], 16) << "u,";
        out << "\n";
      }
      table << QStringLiteral("    {\"%1\", %2, %2, Pixels + %3},\n").arg(resource).arg(size).arg(offset);
      offset += qsizetype(size) * size;
    }
  }
  out.flush();
  const QString text = QStringLiteral(
                           "// Drawn at build time by tools/DrawPictures.cpp from the SVG files.\n"
                           "#include <span>\n\n#include \"widgets/DrawnPicture.h\"\n\nnamespace {\n"
                           "const std::uint32_t Pixels[] = {\n") +
                       pixels + QStringLiteral("};\nconst TDrawnPicture Pictures[] = {\n") + table.join(QString()) +
                       QStringLiteral(
                           "};\n}  // namespace\n\n"
                           "std::span<const TDrawnPicture> PicturesDrawnAhead() { return Pictures; }\n");
  QFile output(arguments[1]);
  if (!output.open(QIODevice::WriteOnly) || output.write(text.toUtf8()) != text.toUtf8().size())
    return Fail(QStringLiteral("cannot write ") + arguments[1]);
  return 0;
}
