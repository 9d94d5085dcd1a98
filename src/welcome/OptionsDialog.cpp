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

  ApplyBtn = MakeButton(this, "ApplyBtn", QStringLiteral("Apply"), QRect(220, 8, 77, 27));
  ApplyBtn->setDefault(true);
  connect(ApplyBtn, &QPushButton::clicked, this, Command(this, &TCarOptionsDlg::ApplyBtnClick));
  CancelBtn = MakeButton(this, "CancelBtn", QStringLiteral("&Close"), QRect(220, 40, 77, 27));
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  HelpBtn = MakeButton(this, "HelpBtn", QStringLiteral("&Help"), QRect(220, 72, 77, 27));
  connect(HelpBtn, &QPushButton::clicked, this, Command(this, &TCarOptionsDlg::HelpBtnClick));
  BindHelpKey(*this, *HelpBtn);

  // A lowered frame around the tick box.
  WelcomeFrame = new QFrame(this);
  WelcomeFrame->setObjectName(QStringLiteral("Bevel1"));
  WelcomeFrame->setGeometry(8, 8, 193, 89);
  WelcomeFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  WelcomeChk = new QCheckBox(QStringLiteral("Show Welcome Wizard"), this);
  WelcomeChk->setObjectName(QStringLiteral("WelcomeChk"));
  WelcomeChk->setGeometry(16, 24, 169, 17);
  HighContrastChk = new QCheckBox(QStringLiteral("High-contrast colours"), this);
  HighContrastChk->setObjectName(QStringLiteral("HighContrastChk"));
  HighContrastChk->setGeometry(16, 48, 169, 17);
}

void TCarOptionsDlg::showEvent(QShowEvent* event) {
  // Drawn when first needed: the dialog is made at start but seldom opened.
  if (ApplyBtn->icon().isNull()) {
    ApplyBtn->setIcon(ButtonGlyph(TButtonGlyph::Apply));
    CancelBtn->setIcon(ButtonGlyph(TButtonGlyph::Close));
    HelpBtn->setIcon(ButtonGlyph(TButtonGlyph::Help));
  }
  QDialog::showEvent(event);
  ApplyBtn->setFocus();
}

void TCarOptionsDlg::LoadOptions() {
  const TSettings settings;
  WelcomeChk->setChecked(settings.ShowWelcome());
  HighContrastChk->setChecked(settings.HighContrastColors());
}

void TCarOptionsDlg::SaveOptions() {
  TSettings settings;
  settings.SetShowWelcome(WelcomeChk->isChecked());
  settings.SetHighContrastColors(HighContrastChk->isChecked());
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
