#include "welcome/Banner.h"

#include "app/ProgramIcon.h"

// The pictures live in a static library, whose resource table the linker
// keeps only when something asks for it.
static void InitWelcomeResources() { Q_INIT_RESOURCE(welcome); }

namespace {

void LoadResources() {
  static const bool loaded = (InitWelcomeResources(), true);
  (void)loaded;
}

}  // namespace

QPixmap BannerPixmap(QSize size, qreal devicePixelRatio) {
  LoadResources();
  return ProgramPicturePixmap(QStringLiteral(":/welcome/banner.svg"), size, devicePixelRatio);
}

QIcon ApplyGlyph() {
  LoadResources();
  return ProgramPicture(QStringLiteral(":/welcome/apply.svg"), 16);
}
