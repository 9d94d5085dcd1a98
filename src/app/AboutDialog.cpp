/*
 * Builds the About box at fixed pixel positions and leaves the icon's drawing until the box is
 * first shown. The constructor fills the framed panel, whose children are placed relative to it,
 * then puts the help note and the button below it, where the program's language decides how far
 * down the button sits. FitToFont comes last, once the children have their geometry and fonts.
 */
#include "app/AboutDialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/Translations.h"
#include "widgets/FixedDialog.h"
#include "widgets/ProgramPictures.h"

namespace {

// The text is set to black whatever the palette says; a label that should follow the palette must
// have it put back afterwards, as the help note does.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry, bool bold) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(geometry);
  label->setFont(SmallFont(label->font(), bold));
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(pal);
  return label;
}

}  // namespace

TCarAboutDlg::TCarAboutDlg(QWidget* parent) : QDialog(parent) {
  SetUpFixedDialog(*this, "CarAboutDlg", tr("About Velmora"), 298, 213);

  // A lowered outer edge around a raised inner one.
  InfoPanel = new QFrame(this);
  InfoPanel->setObjectName(QStringLiteral("Panel1"));
  InfoPanel->setGeometry(8, 8, 281, 161);
  InfoPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* inner = new QFrame(InfoPanel);
  // One pixel in from each side of the 281 by 161 panel, so both edges stay visible.
  inner->setGeometry(1, 1, 279, 159);
  inner->setFrameStyle(QFrame::Panel | QFrame::Raised);

  ProgramIcon = new QLabel(InfoPanel);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(8, 8, 65, 57);
  ProgramIcon->setAlignment(Qt::AlignCenter);
  ProgramIcon->setAccessibleName(tr("Velmora program icon"));

  ProductName = MakeLabel(InfoPanel, "ProductName", QStringLiteral("Velmora"), QRect(88, 12, 185, 34), true);
  QFont big = ProductName->font();
  big.setPixelSize(24);
  ProductName->setFont(big);
  Version = MakeLabel(InfoPanel, "Version", tr("Version: %1").arg(QStringLiteral("1.2")), QRect(88, 48, 185, 16), true);

  MakerLabel = MakeLabel(InfoPanel, "MakerLabel", tr("Velmora Project"), QRect(8, 78, 265, 16), false);
  MakerLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  DescriptionLabel = MakeLabel(InfoPanel, "AddressLabel",
                               tr("Free software for people shopping for a used car, "
                                  "rating every candidate by what it costs for the "
                                  "value it has left"),
                               QRect(16, 98, 249, 54), false);
  DescriptionLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  DescriptionLabel->setWordWrap(true);

  // A translated program says that its help speaks English, under the panel.
  int buttonTop = 178;
  if (CurrentLanguage() != EnglishLanguage) {
    HelpLanguageLabel =
        MakeLabel(this, "HelpLanguageLabel", tr("The help is in English."), QRect(8, 174, 281, 32), false);
    // This label lies on the dialog itself, not on the panel, so the dialog's own palette replaces
    // the black that MakeLabel set.
    HelpLanguageLabel->setPalette(palette());
    HelpLanguageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    HelpLanguageLabel->setWordWrap(true);
    // The button and the dialog move by the same 36 pixels: the button's top goes from 178 to 214
    // and the height from 213 to 249, which keeps 8 pixels below the 27-pixel button.
    buttonTop += 36;
    setFixedSize(width(), height() + 36);
  }
  OKButton = MakeButton(this, "OKButton", tr("OK"), QRect(111, buttonTop, 77, 27));
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  FitToFont(*this);
}

void TCarAboutDlg::showEvent(QShowEvent* event) {
  // Drawn when first shown.
  if (ProgramIcon->pixmap().isNull()) ProgramIcon->setPixmap(ProgramIconPixmap(57, devicePixelRatioF()));
  QDialog::showEvent(event);
  OKButton->setFocus();
}
