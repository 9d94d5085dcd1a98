#pragma once
// Pages of text laid out by the printer text channel, written as a PDF file
// by the program itself: each glyph where Qt's PDF writer puts it, from the
// same font program, so that the pages look and read as those Qt draws.
// Qt's writer moves to every glyph and shows it on its own, compresses all
// of that and looks up each embedded font's every code point; here a piece
// of text is one show of its glyphs, moved only where kerning or a tab
// moves them.

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <optional>
#include <vector>

#include "platform/PrinterChannel.h"

struct TTextPdfInfo {
  QString Title;
  QString Creator;
};

// The pages of `pieces` (TPrinterChannel::Pieces() of a channel that laid
// them out on TTextPages, with their glyphs: positions in device pixels
// from the top-left of the printable area) at `resolution` dots per inch,
// on paper as `layout` says. Nothing when a piece has no glyphs or a font
// it is drawn in cannot be embedded this way (a font of other outlines than
// TrueType's): those pages are Qt's to draw.
std::optional<QByteArray> TextPdf(const QPageLayout& layout, int resolution, const std::vector<TPrintedPiece>& pieces,
                                  int pageCount, const TTextPdfInfo& info);
