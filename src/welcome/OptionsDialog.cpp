/*
 * Builds the options dialog and carries its choices between the settings and the controls.
 * LoadOptions fills the controls and remembers the unit and symbol it showed; SaveOptions checks
 * the symbol before it stores anything, then compares with those remembered values. LoadOptions
 * therefore has to run before SaveOptions, which ShowOptionsDialog ensures by loading before it
 * runs the dialog. Apply saves and announces the result, while Close rejects the dialog without
 * saving.
 */
#include "welcome/OptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "core/MoneyFormat.h"
#include "platform/Command.h"
#include "platform/Dialogs.h"
#include "platform/ModalDialogs.h"
#include "platform/Settings.h"
#include "platform/Translations.h"
#include "platform/UnitSettings.h"
#include "welcome/DialogPictures.h"
#include "welcome/WelcomeHelp.h"
#include "widgets/FixedDialog.h"
#include "widgets/RadioGroup.h"

TCarOptionsDlg::TCarOptionsDlg(QWidget* parent) : QDialog(parent) {
  // Taller than the welcome switch alone needs: the colour sets below it,
  // and the units below them.
  SetUpFixedDialog(*this, "CarOptionsDlg", tr("Options"), 307, 317);

  FApplyBtn = MakeButton(this, "ApplyBtn", tr("Apply"), QRect(220, 8, 77, 27));
  // Enter presses Apply, which saves but does not close the dialog.
  FApplyBtn->setDefault(true);
  connect(FApplyBtn, &QPushButton::clicked, this, Command(this, &TCarOptionsDlg::ApplyBtnClick));
  FCancelBtn = MakeButton(this, "CancelBtn", tr("&Close"), QRect(220, 40, 77, 27));
  connect(FCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  FHelpBtn = MakeButton(this, "HelpBtn", tr("&Help"), QRect(220, 72, 77, 27));
  connect(FHelpBtn, &QPushButton::clicked, this, Command(this, &TCarOptionsDlg::HelpBtnClick));
  BindHelpKey(*this, *FHelpBtn);

  // A lowered frame around the tick box.
  FWelcomeFrame = new QFrame(this);
  FWelcomeFrame->setObjectName(QStringLiteral("Bevel1"));
  FWelcomeFrame->setGeometry(8, 8, 193, 89);
  FWelcomeFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  FWelcomeChk = new QCheckBox(tr("Show Welcome Wizard"), this);
  FWelcomeChk->setObjectName(QStringLiteral("WelcomeChk"));
  FWelcomeChk->setGeometry(16, 24, 169, 17);
  // The language, in the frame below the tick box: the desktop's unless
  // another is chosen, each named in its own words.
  FLanguageLabel = new QLabel(tr("Lan&guage:"), this);
  FLanguageLabel->setObjectName(QStringLiteral("LanguageLabel"));
  FLanguageLabel->setGeometry(16, 46, 169, 17);
  FLanguageCombo = new QComboBox(this);
  FLanguageCombo->setObjectName(QStringLiteral("LanguageCombo"));
  FLanguageCombo->setGeometry(16, 64, 177, 25);
  FLanguageCombo->addItem(tr("The desktop's language"), QString());
  // The code is kept as item data, so loading and saving match on it and not on the name shown.
  for (const QString& language : ProgramLanguages()) FLanguageCombo->addItem(LanguageName(language), language);
  // The label's shortcut, Alt+G in the untranslated caption, moves the focus to the combo box.
  FLanguageLabel->setBuddy(FLanguageCombo);
  FColorsGroup = new TRadioGroup(
      tr("Colours"), {tr("&Standard colours"), tr("C&lassic colours"), tr("High-co&ntrast colours")}, 1, this);
  FColorsGroup->setObjectName(QStringLiteral("ColorsGroup"));
  // Below the buttons, across the dialog: room for the longest caption.
  FColorsGroup->setGeometry(8, 105, 291, 116);
  // In the order of the captions above. The loop takes one name per button, so a further caption
  // needs a further name here.
  const char* const names[] = {"StandardColorsRadio", "ClassicColorsRadio", "HighContrastRadio"};
  for (int i = 0; i < FColorsGroup->Count(); ++i) FColorsGroup->Button(i)->setObjectName(QLatin1String(names[i]));
  CreateUnitChoices();
  FitToFont(*this);
}

// LoadOptions and SaveOptions rely on the button positions set here: 0 for miles, 1 for
// kilometres.
void TCarOptionsDlg::CreateUnitChoices() {
  FDistanceGroup = new TRadioGroup(tr("Distance"), {tr("&Miles"), tr("&Kilometres")}, 1, this);
  FDistanceGroup->setObjectName(QStringLiteral("DistanceGroup"));
  FDistanceGroup->setGeometry(8, 229, 141, 80);
  FDistanceGroup->Button(0)->setObjectName(QStringLiteral("MilesRadio"));
  FDistanceGroup->Button(1)->setObjectName(QStringLiteral("KilometresRadio"));
  auto* currency = new QGroupBox(tr("Currenc&y symbol"), this);
  currency->setObjectName(QStringLiteral("CurrencyGroup"));
  currency->setGeometry(158, 229, 141, 80);
  FCurrencyCombo = new QComboBox(currency);
  FCurrencyCombo->setObjectName(QStringLiteral("CurrencyCombo"));
  FCurrencyCombo->setAccessibleName(tr("Currency symbol"));
  // Lets the user type a symbol that is not in the list, so SaveOptions reads the text and not the
  // selected item.
  FCurrencyCombo->setEditable(true);
  // Pressing Enter in the field does not add the typed text to the list.
  FCurrencyCombo->setInsertPolicy(QComboBox::NoInsert);
  FCurrencyCombo->setGeometry(10, 26, 121, 24);
}

// A null icon on the Apply button means the pictures are still to be set; once it has one, later
// showings only set the focus.
void TCarOptionsDlg::showEvent(QShowEvent* event) {
  // Drawn when first shown.
  if (FApplyBtn->icon().isNull()) {
    FApplyBtn->setIcon(ButtonGlyph(TButtonGlyph::Apply));
    FCancelBtn->setIcon(ButtonGlyph(TButtonGlyph::Close));
    FHelpBtn->setIcon(ButtonGlyph(TButtonGlyph::Help));
    // A picture beside a long caption may need more room.
    FitCaptions(*this);
  }
  QDialog::showEvent(event);
  // Done at each showing, so a reopened dialog starts on Apply and not on the control used last.
  FApplyBtn->setFocus();
}

void TCarOptionsDlg::LoadOptions() {
  const TSettings settings;
  FWelcomeChk->setChecked(settings.ShowWelcome());
  FColorsGroup->SetItemIndex(static_cast<int>(settings.ColorSet()));
  // findData gives -1 for a stored language that is not offered; max turns that into 0, the
  // desktop's language.
  FLanguageCombo->setCurrentIndex(std::max(0, FLanguageCombo->findData(settings.Language())));
  FShownUnit = settings.DistanceUnit();
  FDistanceGroup->SetItemIndex(FShownUnit == TDistanceUnit::Kilometres ? 1 : 0);
  FShownSymbol = settings.CurrencySymbol();
  // The locale's own symbol first, then those most buyers use.
  QStringList symbols = {QString::fromStdString(DefaultMoneyFormat().Symbol)};
  // A symbol already listed is skipped. With "$" as the locale's own, the loop passes over its "$"
  // and adds the other nine, ten in all.
  for (const char* symbol : {"$", "\u20AC", "\u00A3", "\u00A5", "\u20B9", "R$", "kr", "z\u0142", "CHF", "\u20BD"})
    if (!symbols.contains(QString::fromUtf8(symbol))) symbols << QString::fromUtf8(symbol);
  // Each opening of the dialog loads again, and without this the symbols would be appended a
  // second time.
  FCurrencyCombo->clear();
  // Each symbol is its own data: no text of the program to translate.
  for (const QString& symbol : symbols) FCurrencyCombo->addItem(symbol, symbol);
  // In an editable combo box this sets the text itself, so a stored symbol missing from the list
  // is still shown.
  FCurrencyCombo->setCurrentText(FShownSymbol);
}

bool TCarOptionsDlg::SaveOptions() {
  // Spaces around the symbol are dropped before it is checked, compared and stored: " kr " counts
  // as "kr".
  const QString symbol = FCurrencyCombo->currentText().trimmed();
  if (!IsCurrencySymbol(symbol.toStdString())) {
    MessageDlg(tr("\"%1\" cannot be a currency symbol: a symbol has one to eight characters, none of "
                  "them a digit.")
                   .arg(symbol),
               TMsgDlgType::mtWarning, mbOK);
    // Puts the user back at the refused text, which is left in place to be corrected.
    FCurrencyCombo->setFocus(Qt::OtherFocusReason);
    return false;
  }
  TSettings settings;
  settings.SetShowWelcome(FWelcomeChk->isChecked());
  // A negative index is raised to 0, the first button, before the cast to a colour set.
  settings.SetColorSet(static_cast<TColorSet>(std::max(0, FColorsGroup->ItemIndex())));
  const TDistanceUnit unit = FDistanceGroup->ItemIndex() == 1 ? TDistanceUnit::Kilometres : TDistanceUnit::Miles;
  // Compared with what was shown, not with the settings. If kilometres were shown and left alone,
  // no unit is written; a change to miles is.
  if (unit != FShownUnit) settings.SetDistanceUnit(unit);
  if (symbol != FShownSymbol) settings.SetCurrencySymbol(symbol);
  // The dialog stays open after Apply, so the next save must compare with what was just saved.
  // Going from kilometres to miles and back, with Apply each time, writes the unit both times.
  FShownUnit = unit;
  FShownSymbol = symbol;
  const QString language = FLanguageCombo->currentData().toString();
  // An unchanged language ends here, so pressing Apply again does not repeat the message below.
  if (language == settings.Language()) return true;
  // Stored whether or not the message follows; that depends on whether the choice leads to a
  // language other than the current one.
  settings.SetLanguage(language);
  // The windows are made in their language at start.
  if (ProgramLanguage(language) != CurrentLanguage())
    MessageDlg(tr("Velmora speaks the language you chose when it starts again."), TMsgDlgType::mtInformation, mbOK);
  return true;
}

void TCarOptionsDlg::ShowOptionsDialog() {
  LoadOptions();
  // The result is ignored, because whatever was to be kept has already been stored by Apply.
  ExecDialog(*this);
}

// A refused symbol sends no signal, and neither does an exception from SaveOptions, so listeners
// read the settings again only after a complete save.
void TCarOptionsDlg::ApplyBtnClick() {
  if (SaveOptions()) emit OptionsApplied();
}

void TCarOptionsDlg::HelpBtnClick() { ShowWelcomeHelp(); }
