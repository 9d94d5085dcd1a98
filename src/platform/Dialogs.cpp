/*
 * Shows the program's message boxes and turns the button pressed into a modal result. Every
 * request, error reports included, passes through one replaceable hook, which starts out as the
 * real QMessageBox. The hook receives the text as the caller worded it; line breaks are evened out
 * only when the real box is filled.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/ModalDialogs.h"

namespace {

int ShowMessageBox(const TMessageRequest& r) {
  QMessageBox box(QApplication::activeWindow());
  MakeWindowModal(box);
  box.setWindowTitle(r.Caption);
  box.setText(DisplayText(r.Text));
  switch (r.Type) {
    case TMsgDlgType::mtWarning: box.setIcon(QMessageBox::Warning); break;
    case TMsgDlgType::mtError: box.setIcon(QMessageBox::Critical); break;
    case TMsgDlgType::mtInformation: box.setIcon(QMessageBox::Information); break;
    case TMsgDlgType::mtConfirmation: box.setIcon(QMessageBox::Question); break;
    case TMsgDlgType::mtCustom: box.setIcon(QMessageBox::NoIcon); break;
  }
  struct TButton {
    TMsgDlgBtn Flag;
    QMessageBox::StandardButton Std;
    int Result;
  };
  // The order matters beyond the lookup: the default button is the first entry the request holds.
  // With mbNo | mbCancel (2 + 8 = 10) that is No.
  const TButton buttons[] = {{mbYes, QMessageBox::Yes, mrYes},
                             {mbNo, QMessageBox::No, mrNo},
                             {mbOK, QMessageBox::Ok, mrOk},
                             {mbCancel, QMessageBox::Cancel, mrCancel}};
  QMessageBox::StandardButtons std;
  for (const TButton& b : buttons)
    if (r.Buttons & b.Flag) std |= b.Std;
  box.setStandardButtons(std);
  // The first button is the default, as on the platform the program came from.
  for (const TButton& b : buttons)
    if (r.Buttons & b.Flag) {
      box.setDefaultButton(b.Std);
      break;
    }
  // Names the button that Escape or closing the window stands for, rather than leaving the choice
  // to Qt.
  if (r.Buttons & mbCancel) box.setEscapeButton(QMessageBox::Cancel);
  const int answer = box.exec();
  for (const TButton& b : buttons)
    if (answer == b.Std) return b.Result;
  // Reached when exec returned none of the table's buttons. A request with mbOK but no mbCancel
  // then answers mrOk; others answer mrCancel, even mbYes | mbNo, which has no such button.
  return (r.Buttons & mbCancel) || !(r.Buttons & mbOK) ? mrCancel : mrOk;
}

TMessageHook& Hook() {
  // Made on first use, so a hook may be set or called at any point of start-up.
  static TMessageHook hook = ShowMessageBox;
  return hook;
}

// The title of boxes that are not of a kind, and of the error report.
const QString ProgramName = QStringLiteral("Velmora");

QString TypeCaption(TMsgDlgType type) {
  switch (type) {
    case TMsgDlgType::mtWarning: return QCoreApplication::translate("Dialogs", "Warning");
    case TMsgDlgType::mtError: return QCoreApplication::translate("Dialogs", "Error");
    case TMsgDlgType::mtInformation: return QCoreApplication::translate("Dialogs", "Information");
    case TMsgDlgType::mtConfirmation: return QCoreApplication::translate("Dialogs", "Confirm");
    case TMsgDlgType::mtCustom: break;
  }
  return ProgramName;
}

}  // namespace

void SetMessageHook(TMessageHook hook) { Hook() = hook ? std::move(hook) : TMessageHook(ShowMessageBox); }

int MessageBox(const QString& text, const QString& caption, TMsgDlgType type, TMsgDlgButtons buttons) {
  return Hook()(TMessageRequest{text, caption, type, buttons});
}

int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) {
  return MessageBox(text, TypeCaption(type), type, buttons);
}

void ShowErrorReport(const QString& text) { MessageBox(text, ProgramName, TMsgDlgType::mtError, mbOK); }

QString DisplayText(const QString& text) {
  QString t = text;
  // The pairs must go before the lone carriage return: replaced first, it would turn "a\r\nb" into
  // "a\n\nb", a blank line too many.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}
