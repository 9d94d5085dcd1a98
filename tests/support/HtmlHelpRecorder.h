#pragma once
// Stands in for HtmlHelpA in tests and records every call, with the
// keyword-link record read while it is still alive.

#include <QString>
#include <vector>

#include "help/HtmlHelp.h"

struct THtmlHelpCallRecord {
  QWidget* Owner = nullptr;
  QString File;
  unsigned Command = 0;
  qintptr Data = 0;
  // HH_KEYWORD_LOOKUP only: the fields of the record that Data points at.
  int LinkSize = 0;
  int LinkReserved = 0;
  QString LinkKeywords;
  bool LinkHasOtherTexts = false;
  int LinkIndexOnFail = 0;
};

class THtmlHelpRecorder {
 public:
  THtmlHelpRecorder() {
    SetHtmlHelpHook([this](QWidget* owner, const QString& file, unsigned command, qintptr data) -> QWidget* {
      THtmlHelpCallRecord call;
      call.Owner = owner;
      call.File = file;
      call.Command = command;
      call.Data = data;
      if (command == HH_KEYWORD_LOOKUP && data) {
        const auto* link = reinterpret_cast<const HH_AKLINK*>(data);
        call.LinkSize = link->cbStruct;
        call.LinkReserved = link->fReserved;
        call.LinkKeywords = QString::fromUtf8(link->pszKeywords);
        call.LinkHasOtherTexts = link->pszUrl || link->pszMsgText || link->pszMsgTitle || link->pszWindow;
        call.LinkIndexOnFail = link->fIndexOnFail;
      }
      Calls.push_back(call);
      return nullptr;
    });
  }
  ~THtmlHelpRecorder() { SetHtmlHelpHook(nullptr); }
  THtmlHelpRecorder(const THtmlHelpRecorder&) = delete;
  THtmlHelpRecorder& operator=(const THtmlHelpRecorder&) = delete;

  std::vector<THtmlHelpCallRecord> Calls;
};
