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
  FColorsGroup = new TRadioGroup(QStringLiteral("Colours"),
                                 {QStringLiteral("&Standard colours"), QStringLiteral("C&lassic colours"),
                                  QStringLiteral("High-co&ntrast colours")},
                                 1, this);
  FColorsGroup->setObjectName(QStringLiteral("ColorsGroup"));
  // Below the buttons, across the dialog: room for the longest caption.
  FColorsGroup->setGeometry(8, 105, 291, 116);
  const char* const names[] = {"StandardColorsRadio", "ClassicColorsRadio", "HighContrastRadio"};
  for (int i = 0; i < FColorsGroup->Count(); ++i) FColorsGroup->Button(i)->setObjectName(QLatin1String(names[i]));
  FitToFont(*this);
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
  FColorsGroup->SetItemIndex(static_cast<int>(settings.ColorSet()));
}

void TCarOptionsDlg::SaveOptions() {
  TSettings settings;
  settings.SetShowWelcome(FWelcomeChk->isChecked());
  settings.SetColorSet(static_cast<TColorSet>(std::max(0, FColorsGroup->ItemIndex())));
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
