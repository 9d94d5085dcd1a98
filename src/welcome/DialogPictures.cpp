/*
 * Supplies the dialogs' banner and button icons. Each button kind maps to a theme icon name and a
 * resource path; the resource is drawn at 16 pixels only when the theme lacks the name.
 */
#include "welcome/DialogPictures.h"

#include <QString>

#include "widgets/ProgramPictures.h"

namespace {

struct TGlyphSource {
  const char* ThemeName;
  const char* Resource;
};

TGlyphSource SourceOf(TButtonGlyph glyph) {
  switch (glyph) {
    case TButtonGlyph::Ok: return {"dialog-ok", ":/welcome/check.svg"};
    case TButtonGlyph::Apply: return {"dialog-ok-apply", ":/welcome/check.svg"};
    case TButtonGlyph::Cancel: return {"dialog-cancel", ":/welcome/cancel.svg"};
    case TButtonGlyph::Close: return {"window-close", ":/welcome/close.svg"};
    case TButtonGlyph::Help: return {"help-contents", ":/welcome/help.svg"};
  }
  // Reached only by a value outside the enumeration, as each enumerator returns above.
  return {"", ""};
}

}  // namespace

QPixmap BannerPixmap(QSize size, qreal devicePixelRatio) {
  return ProgramPicturePixmap(QStringLiteral(":/welcome/banner.svg"), size, devicePixelRatio);
}

QIcon ButtonGlyph(TButtonGlyph glyph) {
  const TGlyphSource source = SourceOf(glyph);
  const QString themeName = QLatin1String(source.ThemeName);
  if (QIcon::hasThemeIcon(themeName)) return QIcon::fromTheme(themeName);
  return ProgramPicture(QLatin1String(source.Resource), 16);
}
