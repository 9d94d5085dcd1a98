#pragma once
// HTML Help: opens, moves and closes the help windows that show compiled
// help files (.chm). One window per help file, reused by later calls.

#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

class QWidget;
class THelpWindow;

enum : unsigned {
  HH_DISPLAY_TOPIC = 0x00,   // file or "file::/topic.html"; data 0 or a topic text
  HH_DISPLAY_TOC = 0x01,     // the Contents tab
  HH_DISPLAY_INDEX = 0x02,   // the Index tab; data 0 or a keyword text
  HH_KEYWORD_LOOKUP = 0x0D,  // data: address of an HH_AKLINK
  HH_HELP_CONTEXT = 0x0F,    // data: a context number of the file's map
  HH_CLOSE_ALL = 0x12,       // closes every help window
};

// A keyword look-up. Texts are zero-terminated UTF-8; keywords are separated
// by ";". When no keyword is in the index, pszUrl is shown if given, then
// pszMsgText in a message box if given; with fIndexOnFail set, the index
// opens at the first keyword instead.
struct HH_AKLINK {
  int cbStruct;  // sizeof(HH_AKLINK)
  int fReserved;
  const char* pszKeywords;
  const char* pszUrl;
  const char* pszMsgText;
  const char* pszMsgTitle;
  const char* pszWindow;
  int fIndexOnFail;
};

// Carries out one HTML Help command and returns the help window it showed,
// or null. A file that does not exist or is no compiled help file shows
// nothing. The help window is a window of its own, never blocked by the
// asking window's dialogs; `owner` only tells which window asked.
QWidget* HtmlHelpA(QWidget* owner, const QString& file, unsigned command, qintptr data);

// Tests put a recorder in HtmlHelpA's place; an empty function restores it.
using THtmlHelpHook = std::function<QWidget*(QWidget* owner, const QString& file, unsigned command, qintptr data)>;
void SetHtmlHelpHook(THtmlHelpHook hook);

// The help windows that exist now (shown or hidden by the user).
QList<THelpWindow*> HelpWindows();
