#pragma once
// Answers the program's message boxes in tests and records what was asked.

#include <QStringList>
#include <deque>
#include <vector>

#include "platform/Dialogs.h"

class TMessageAnswers {
 public:
  TMessageAnswers() {
    SetMessageHook([this](const TMessageRequest& r) {
      Asked.push_back(r);
      if (Answers.empty()) return (r.Buttons & mbCancel) ? int(mrCancel) : int(mrOk);
      const int a = Answers.front();
      Answers.pop_front();
      return a;
    });
  }
  ~TMessageAnswers() { SetMessageHook(nullptr); }
  TMessageAnswers(const TMessageAnswers&) = delete;
  TMessageAnswers& operator=(const TMessageAnswers&) = delete;

  // Queues the answers for the next boxes; unanswered boxes get Cancel or OK.
  void Answer(std::initializer_list<int> answers) { Answers.insert(Answers.end(), answers); }

  // The texts of the error reports shown, in order.
  QStringList Errors() const {
    QStringList texts;
    for (const TMessageRequest& r : Asked)
      if (r.Type == TMsgDlgType::mtError) texts << r.Text;
    return texts;
  }

  std::vector<TMessageRequest> Asked;
  std::deque<int> Answers;
};
