#include "welcome/OptionsDialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "platform/Command.h"
#include "platform/ModalDialogs.h"
#include "platform/Settings.h"
#include "welcome/DialogPictures.h"
#include "welcome/WelcomeHelp.h"
#include "widgets/FixedDialog.h"
#include "widgets/RadioGroup.h"

TCarOptionsDlg::TCarOptionsDlg(QWidget* parent) : QDialog(parent) {
  // Taller than the welcome switch alone needs: the colour sets below it.
  SetUpFixedDialog(*this, "CarOptionsDlg", QStringLiteral("Options"), 307, 229);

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
  ColorsGroup = new TRadioGroup(QStringLiteral("Colours"),
                                {QStringLiteral("&Standard colours"), QStringLiteral("C&lassic colours"),
                                 QStringLiteral("High-co&ntrast colours")},
                                1, this);
  ColorsGroup->setObjectName(QStringLiteral("ColorsGroup"));
  // Below the buttons, across the dialog: room for the longest caption.
  ColorsGroup->setGeometry(8, 105, 291, 116);
  const char* const names[] = {"StandardColorsRadio", "ClassicColorsRadio", "HighContrastRadio"};
  for (int i = 0; i < ColorsGroup->Count(); ++i) ColorsGroup->Button(i)->setObjectName(QLatin1String(names[i]));
  FitToFont(*this);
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
  ColorsGroup->SetItemIndex(static_cast<int>(settings.ColorSet()));
}

void TCarOptionsDlg::SaveOptions() {
  TSettings settings;
  settings.SetShowWelcome(WelcomeChk->isChecked());
  settings.SetColorSet(static_cast<TColorSet>(std::max(0, ColorsGroup->ItemIndex())));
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
