#include "welcome/OptionsDialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

#include "platform/Command.h"
#include "platform/ModalDialogs.h"
#include "platform/Settings.h"
#include "welcome/DialogPictures.h"
#include "welcome/WelcomeHelp.h"
#include "widgets/FixedDialog.h"

TCarOptionsDlg::TCarOptionsDlg(QWidget* parent) : QDialog(parent) {
  SetUpFixedDialog(*this, "CarOptionsDlg", QStringLiteral("Options"), 307, 111);

  FApplyBtn = MakeButton(this, "ApplyBtn", QStringLiteral("Apply"), QRect(220, 8, 77, 27));
  FApplyBtn->setDefault(true);
  connect(FApplyBtn, &QPushButton::clicked, this, Command(this, &TCarOptionsDlg::ApplyBtnClick));
  FCancelBtn = MakeButton(this, "CancelBtn", QStringLiteral("&Close"), QRect(220, 40, 77, 27));
  connect(FCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  FHelpBtn = MakeButton(this, "HelpBtn", QStringLiteral("&Help"), QRect(220, 72, 77, 27));
  connect(FHelpBtn, &QPushButton::clicked, this, Command(this, &TCarOptionsDlg::HelpBtnClick));
  BindHelpKey(*this, *FHelpBtn);

  // A lowered frame around the tick box.
  FWelcomeFrame = new QFrame(this);
  FWelcomeFrame->setObjectName(QStringLiteral("Bevel1"));
  FWelcomeFrame->setGeometry(8, 8, 193, 89);
  FWelcomeFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  FWelcomeChk = new QCheckBox(QStringLiteral("Show Welcome Wizard"), this);
  FWelcomeChk->setObjectName(QStringLiteral("WelcomeChk"));
  FWelcomeChk->setGeometry(16, 24, 169, 17);
  FHighContrastChk = new QCheckBox(QStringLiteral("High-contrast colours"), this);
  FHighContrastChk->setObjectName(QStringLiteral("HighContrastChk"));
  FHighContrastChk->setGeometry(16, 48, 169, 17);
}

void TCarOptionsDlg::showEvent(QShowEvent* event) {
  // Drawn when first needed: the dialog is made at start but seldom opened.
  if (FApplyBtn->icon().isNull()) {
    FApplyBtn->setIcon(ButtonGlyph(TButtonGlyph::Apply));
    FCancelBtn->setIcon(ButtonGlyph(TButtonGlyph::Close));
    FHelpBtn->setIcon(ButtonGlyph(TButtonGlyph::Help));
  }
  QDialog::showEvent(event);
  FApplyBtn->setFocus();
}

void TCarOptionsDlg::LoadOptions() {
  const TSettings settings;
  FWelcomeChk->setChecked(settings.ShowWelcome());
  FHighContrastChk->setChecked(settings.HighContrastColors());
}

void TCarOptionsDlg::SaveOptions() {
  TSettings settings;
  settings.SetShowWelcome(FWelcomeChk->isChecked());
  settings.SetHighContrastColors(FHighContrastChk->isChecked());
}

void TCarOptionsDlg::ShowOptionsDialog() {
  LoadOptions();
  ExecDialog(*this);
}

void TCarOptionsDlg::ApplyBtnClick() {
  SaveOptions();
  emit OptionsApplied();
}

void TCarOptionsDlg::HelpBtnClick() { ShowWelcomeHelp(); }
