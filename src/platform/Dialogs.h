#pragma once
// Questions and messages to the user. Every box goes through one hook so
// tests can answer it; the program's own hook shows a QMessageBox.

#include <QString>
#include <functional>

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons of a box, combined with |.
enum TMsgDlgBtn : unsigned { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };
using TMsgDlgButtons = unsigned;

// Results of a modal box or dialog.
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

struct TMessageRequest {
  QString Text;     // exactly as the program words it
  QString Caption;  // the box's title
  TMsgDlgType Type = TMsgDlgType::mtInformation;
  TMsgDlgButtons Buttons = mbOK;
};

// Answers a box with one of the TModalResult values of its buttons; closing
// the box without a button answers mrCancel (or mrOk for a lone OK button).
using TMessageHook = std::function<int(const TMessageRequest&)>;
// Replaces the hook (tests); an empty function restores the real boxes.
void SetMessageHook(TMessageHook hook);

// A box titled by its kind: "Warning", "Error", "Information", "Confirm".
int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons);
// A box with a caption of the caller's choosing.
int MessageBox(const QString& text, const QString& caption, TMsgDlgType type, TMsgDlgButtons buttons);
// The standard error report: the program's name as title, an error icon, OK.
void ShowErrorReport(const QString& text);

// Line breaks written as "\r\n" or "\n\r" shown as one break each.
QString DisplayText(const QString& text);
