#pragma once
// Sends the application's help requests to the HTML Help window, for a help
// file whose name ends in ".chm". Placing a TCHMHelper on the main window is
// all it takes: it hooks the application's help command requests, registers
// an HTML Help viewer for the context requests that travel through the help
// manager, and keeps the WinHelp viewer to ".hlp" files.

#include <QObject>
#include <QString>
#include <memory>

#include "help/HelpManager.h"
#include "help/WinHelpViewer.h"

// Whether a help file name ends in ".chm" (".hlp"), ASCII letter case
// ignored. The extension starts at the last "." after the last "/"; only
// the name is looked at, not the file.
bool IsChmFile(const QString& fileName);
bool IsHlpFile(const QString& fileName);

// The HTML Help address of a topic: the help file alone for no topic,
// otherwise "file::/topic".
QString HelpTopicAddress(const QString& helpFile, const QString& topic);

// The HTML Help command and data that serve a help command request.
struct THtmlHelpCall {
  unsigned Command;
  qintptr Data;
};
THtmlHelpCall MapHelpCommand(quint16 command, qintptr data);

// Serves the help manager's requests for ".chm" files through HtmlHelpA.
class THTMLHelpViewer final : public ICustomHelpViewer, public IExtendedHelpViewer {
 public:
  QString GetViewerName() override;
  int UnderstandsKeyword(const QString& helpString) override;
  std::unique_ptr<QStringList> GetHelpStrings(const QString& helpString) override;
  bool CanShowTableOfContents() override;
  void ShowTableOfContents() override;
  void ShowHelp(const QString& helpString) override;
  void NotifyID(int viewerID) override;
  void SoftShutDown() override;
  void ShutDown() override;

  bool UnderstandsTopic(const QString& topic) override;
  void DisplayTopic(const QString& topic) override;
  bool UnderstandsContext(int contextID, const QString& helpFileName) override;
  void DisplayHelpContext(int contextID, const QString& helpFileName) override;

  // The number the help manager gave at registration.
  int ViewerID = 0;
  // The help manager, handed back at registration; cleared by ShutDown.
  IHelpManager* Manager = nullptr;

 private:
  // The help manager's current help file is a ".chm" file.
  bool IsChmFile() const;
  QWidget* Handle() const;
  QString HelpFile() const;
};

// The WinHelp viewer's tester: WinHelp takes ".hlp" files only.
class TWinHelpMakeBehave final : public IWinHelpTester {
 public:
  bool CanShowALink(const QString& aLink, const QString& fileName) override;
  bool CanShowTopic(const QString& topic, const QString& fileName) override;
  bool CanShowContext(int context, const QString& fileName) override;
  std::unique_ptr<QStringList> GetHelpStrings(const QString& aLink) override;
  QString GetHelpPath() override;
  QString GetDefaultHelpFile() override;
};

class TCHMHelper : public QObject {
  Q_OBJECT

 public:
  explicit TCHMHelper(QObject* owner = nullptr);
  // Unhooks, closes every help window and releases the viewer.
  ~TCHMHelper() override;

  // The application's help hook: every command request becomes an HTML
  // Help call for the application's help file, and counts as handled.
  bool HelpHandler(quint16 command, qintptr data, bool& callHelp);

  const std::shared_ptr<THTMLHelpViewer>& Viewer() const { return FHtmlViewer; }

 private:
  // Shared with the help manager's registration, which the destructor ends.
  std::shared_ptr<THTMLHelpViewer> FHtmlViewer;
};
