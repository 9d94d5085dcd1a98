/*
 * Builds the welcome dialog and turns the user's answer into a TWelcomeChoice. ChooseStart sets
 * the choices to suit the last project's path, runs the dialog and reads the controls back only if
 * it was accepted. The constructor makes and places the controls, but the icons and the banner
 * wait for the first showing.
 */
#include "welcome/WelcomeDialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Command.h"
#include "platform/ModalDialogs.h"
#include "welcome/DialogPictures.h"
#include "welcome/WelcomeHelp.h"
#include "widgets/FixedDialog.h"

namespace {

// The box as parent owns the button and makes its radio buttons exclude one another. The geometry
// counts from the box's corner, not the dialog's.
QRadioButton* MakeRadio(QGroupBox* box, const char* name, const QString& caption, const QRect& geometry) {
  auto* radio = new QRadioButton(caption, box);
  // Kept as the dialog's: the box's style sheet would give it the plain face.
  radio->setFont(box->font());
  radio->setObjectName(QLatin1String(name));
  radio->setGeometry(geometry);
  return radio;
}

}  // namespace

TWelcomeDlg::TWelcomeDlg(QWidget* parent) : QDialog(parent) {
  SetUpFixedDialog(*this, "WelcomeDlg", tr("Welcome To Velmora"), 357, 258);

  FOKBtn = MakeButton(this, "OKBtn", tr("OK"), QRect(268, 128, 77, 27));
  // Enter accepts the choice that ChooseStart has already checked.
  FOKBtn->setDefault(true);
  connect(FOKBtn, &QPushButton::clicked, this, &QDialog::accept);
  FCancelBtn = MakeButton(this, "CancelBtn", tr("Cancel"), QRect(268, 163, 77, 27));
  connect(FCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  FHelpBtn = MakeButton(this, "HelpBtn", tr("&Help"), QRect(268, 198, 77, 27));
  connect(FHelpBtn, &QPushButton::clicked, this, Command(this, &TWelcomeDlg::HelpBtnClick));
  BindHelpKey(*this, *FHelpBtn);

  FBannerPanel = new QFrame(this);
  FBannerPanel->setObjectName(QStringLiteral("Panel1"));
  FBannerPanel->setGeometry(8, 8, 337, 105);
  FBannerPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  FBannerImage = new QLabel(FBannerPanel);
  FBannerImage->setObjectName(QStringLiteral("Image1"));
  // The contents rectangle leaves out the panel's frame, so the picture does not cover the sunken
  // border.
  FBannerImage->setGeometry(FBannerPanel->contentsRect());
  // The label shows only a picture, so a screen reader needs a name in words.
  FBannerImage->setAccessibleName(QStringLiteral("Velmora"));

  FStartGroup = new QGroupBox(tr("Options"), this);
  FStartGroup->setObjectName(QStringLiteral("GroupBox1"));
  FStartGroup->setGeometry(8, 128, 241, 89);
  // The title sits on the frame's top line, so the first choice at 16 pixels
  // clears the frame as the box was laid out.
  FStartGroup->setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 6px; }"
      "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 8px; padding: 0 3px; }"));
  FLastRadio = MakeRadio(FStartGroup, "LastRadio", tr("Open Your Last Project"), QRect(8, 16, 169, 17));
  FNewRadio = MakeRadio(FStartGroup, "NewRadio", tr("Create New Project"), QRect(8, 40, 169, 17));
  FExistRadio = MakeRadio(FStartGroup, "ExistRadio", tr("Open An Existing Project"), QRect(8, 64, 177, 17));

  // A child of the dialog and not of the group box, so its position counts from the dialog's
  // corner.
  FNoShowChk = new QCheckBox(tr("Don't Show This Screen Again"), this);
  FNoShowChk->setObjectName(QStringLiteral("NoShowChk"));
  FNoShowChk->setGeometry(16, 224, 233, 17);
  FitToFont(*this);
}

// A banner without a pixmap marks the first showing; after that only the focus is set.
void TWelcomeDlg::showEvent(QShowEvent* event) {
  // Drawn when first shown.
  if (FBannerImage->pixmap().isNull()) {
    FOKBtn->setIcon(ButtonGlyph(TButtonGlyph::Ok));
    FCancelBtn->setIcon(ButtonGlyph(TButtonGlyph::Cancel));
    FHelpBtn->setIcon(ButtonGlyph(TButtonGlyph::Help));
    // A picture beside a long caption may need more room, and the banner
    // grows with the dialog.
    FitCaptions(*this);
    // Has to follow FitCaptions, since the picture is drawn for the label's size at this moment.
    // The pixel ratio lets it be drawn for a scaled screen.
    FBannerImage->setPixmap(BannerPixmap(FBannerImage->size(), devicePixelRatioF()));
  }
  QDialog::showEvent(event);
  FOKBtn->setFocus();
}

std::optional<TWelcomeChoice> TWelcomeDlg::ChooseStart(const QString& lastProjectPath) {
  FLastProjectPath = lastProjectPath;
  const bool hasLast = !lastProjectPath.isEmpty();
  // With no last project this choice is disabled and New Project is checked instead, so an
  // accepted dialog cannot answer LastProject.
  FLastRadio->setEnabled(hasLast);
  (hasLast ? FLastRadio : FNewRadio)->setChecked(true);
  // Cleared for each run, so a tick left from an earlier one does not carry over.
  FNoShowChk->setChecked(false);
  // Cancelling drops the tick box's state too: the caller gets no choice at all, not one with
  // DontShowAgain set.
  if (ExecDialog(*this) != QDialog::Accepted) return std::nullopt;
  TWelcomeChoice choice;
  // One button was checked before the dialog ran and the group keeps exactly one checked, so if
  // neither of the first two is, it is the third.
  choice.Start = FLastRadio->isChecked()  ? TWelcomeStart::LastProject
                 : FNewRadio->isChecked() ? TWelcomeStart::NewProject
                                          : TWelcomeStart::ExistingProject;
  choice.DontShowAgain = FNoShowChk->isChecked();
  return choice;
}

void TWelcomeDlg::HelpBtnClick() { ShowWelcomeHelp(); }
