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
  SetUpFixedDialog(*this, "WelcomeDlg", QStringLiteral("Welcome To Velmora"), 357, 258);

  OKBtn = MakeButton(this, "OKBtn", QStringLiteral("OK"), QRect(268, 128, 77, 27));
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  CancelBtn = MakeButton(this, "CancelBtn", QStringLiteral("Cancel"), QRect(268, 163, 77, 27));
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  HelpBtn = MakeButton(this, "HelpBtn", QStringLiteral("&Help"), QRect(268, 198, 77, 27));
  connect(HelpBtn, &QPushButton::clicked, this, Command(this, &TWelcomeDlg::HelpBtnClick));
  BindHelpKey(*this, *HelpBtn);

  BannerPanel = new QFrame(this);
  BannerPanel->setObjectName(QStringLiteral("Panel1"));
  BannerPanel->setGeometry(8, 8, 337, 105);
  BannerPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  BannerImage = new QLabel(BannerPanel);
  BannerImage->setObjectName(QStringLiteral("Image1"));
  BannerImage->setGeometry(BannerPanel->contentsRect());
  BannerImage->setAccessibleName(QStringLiteral("Velmora"));

  StartGroup = new QGroupBox(QStringLiteral("Options"), this);
  StartGroup->setObjectName(QStringLiteral("GroupBox1"));
  StartGroup->setGeometry(8, 128, 241, 89);
  // The title sits on the frame's top line, so the first choice at 16 pixels
  // clears the frame as the box was laid out.
  StartGroup->setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 6px; }"
      "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 8px; padding: 0 3px; }"));
  LastRadio = MakeRadio(StartGroup, "LastRadio", QStringLiteral("Open Your Last Project"), QRect(8, 16, 169, 17));
  NewRadio = MakeRadio(StartGroup, "NewRadio", QStringLiteral("Create New Project"), QRect(8, 40, 169, 17));
  ExistRadio = MakeRadio(StartGroup, "ExistRadio", QStringLiteral("Open An Existing Project"), QRect(8, 64, 177, 17));

  NoShowChk = new QCheckBox(QStringLiteral("Don't Show This Screen Again"), this);
  NoShowChk->setObjectName(QStringLiteral("NoShowChk"));
  NoShowChk->setGeometry(16, 224, 233, 17);
  FitToFont(*this);
}

void TWelcomeDlg::showEvent(QShowEvent* event) {
  // Drawn when first shown: the dialog is made at every start but may be
  // switched off.
  if (BannerImage->pixmap().isNull()) {
    BannerImage->setPixmap(BannerPixmap(BannerImage->size(), devicePixelRatioF()));
    OKBtn->setIcon(ButtonGlyph(TButtonGlyph::Ok));
    CancelBtn->setIcon(ButtonGlyph(TButtonGlyph::Cancel));
    HelpBtn->setIcon(ButtonGlyph(TButtonGlyph::Help));
  }
  QDialog::showEvent(event);
  OKBtn->setFocus();
}

std::optional<TWelcomeChoice> TWelcomeDlg::ChooseStart(const QString& lastProjectPath) {
  FLastProjectPath = lastProjectPath;
  const bool hasLast = !lastProjectPath.isEmpty();
  LastRadio->setEnabled(hasLast);
  (hasLast ? LastRadio : NewRadio)->setChecked(true);
  NoShowChk->setChecked(false);
  if (ExecDialog(*this) != QDialog::Accepted) return std::nullopt;
  TWelcomeChoice choice;
  choice.Start = LastRadio->isChecked()  ? TWelcomeStart::LastProject
                 : NewRadio->isChecked() ? TWelcomeStart::NewProject
                                         : TWelcomeStart::ExistingProject;
  choice.DontShowAgain = NoShowChk->isChecked();
  return choice;
}

void TWelcomeDlg::HelpBtnClick() { ShowWelcomeHelp(); }
