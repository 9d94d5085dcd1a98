#pragma once
// The WinHelp viewer, registered with the help manager before any other.
// There is no WinHelp on this system: the viewer shows nothing. Without a
// tester it claims every request; a tester decides which requests it claims.

#include <QString>
#include <QStringList>
#include <memory>

#include "help/HelpManager.h"

class IWinHelpTester {
 public:
  virtual ~IWinHelpTester() = default;
  virtual bool CanShowALink(const QString& aLink, const QString& fileName) = 0;
  virtual bool CanShowTopic(const QString& topic, const QString& fileName) = 0;
  virtual bool CanShowContext(int context, const QString& fileName) = 0;
  // The keyword strings for a link; a new list owned by the caller.
  virtual std::unique_ptr<QStringList> GetHelpStrings(const QString& aLink) = 0;
  virtual QString GetHelpPath() = 0;
  virtual QString GetDefaultHelpFile() = 0;
};

// The one tester, consulted by the WinHelp viewer when set.
extern std::shared_ptr<IWinHelpTester> WinHelpTester;

class TWinHelpViewer final : public ICustomHelpViewer, public IExtendedHelpViewer {
 public:
  QString GetViewerName() override { return QStringLiteral("WinHelp"); }
  int UnderstandsKeyword(const QString& helpString) override;
  std::unique_ptr<QStringList> GetHelpStrings(const QString& helpString) override;
  bool CanShowTableOfContents() override;
  void ShowTableOfContents() override {}
  void ShowHelp(const QString&) override {}
  void NotifyID(int viewerID) override { FViewerID = viewerID; }
  void SoftShutDown() override {}
  void ShutDown() override { Manager = nullptr; }

  bool UnderstandsTopic(const QString& topic) override;
  void DisplayTopic(const QString&) override {}
  bool UnderstandsContext(int contextID, const QString& helpFileName) override;
  void DisplayHelpContext(int, const QString&) override {}

  int ViewerID() const { return FViewerID; }
  // Set at registration; cleared by ShutDown.
  IHelpManager* Manager = nullptr;

 private:
  // The help file of the request; the tester's default when none is known.
  QString HelpFile() const;

  int FViewerID = 0;
};
