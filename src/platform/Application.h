#pragma once
// The application object: the help file name, the help hooks, and the last
// resort for an exception that escaped its command (platform/Command.h).

#include <QApplication>
#include <QString>
#include <functional>

// Help command codes of the older help protocol that the menus speak.
enum : quint16 {
  HELP_CONTEXT = 1,
  HELP_QUIT = 2,
  HELP_CONTENTS = 3,
  HELP_INDEX = 3,
  HELP_HELPONHELP = 4,
  HELP_CONTEXTPOPUP = 8,
  HELP_FINDER = 0x0B,
  HELP_SETPOPUP_POS = 0x0D,
  HELP_KEY = 0x101,
  HELP_PARTIALKEY = 0x105,
};

class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  // The running application object (nullptr before it exists).
  static TApplication* Instance();

  // The help file; a bare name until the main window makes it absolute.
  QString HelpFile;

  // Help hook for command requests: returns whether it handled the request
  // and clears callHelp to keep the help manager out of it.
  using THelpEvent = std::function<bool(quint16 command, qintptr data, bool& callHelp)>;
  THelpEvent OnHelp;
  // The help manager: receives command requests the hook leaves to it and
  // every context request, with the help file they are for.
  using THelpCommandHandler = std::function<bool(quint16 command, qintptr data, const QString& helpFile)>;
  using THelpContextHandler = std::function<bool(int context, const QString& helpFile)>;
  THelpCommandHandler HelpManagerCommand;
  THelpContextHandler HelpManagerContext;

  // A command request (menus): the hook first, then the help manager.
  bool HelpCommand(quint16 command, qintptr data);
  // A context request (Help buttons, F1): straight to the help manager.
  bool HelpContext(int context);

  // Shows the standard error report for an exception that escaped an event
  // handler. Commands never let one get here (Command, RunReportingErrors).
  bool notify(QObject* receiver, QEvent* event) override;
};
