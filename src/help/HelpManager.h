#pragma once
// The help manager: help viewers register with it in order and get a
// number; a help request is offered to the viewers in that order until one
// understands it. The application object hands it every context request
// (Help buttons) and the command requests its help hook leaves to it.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QWidget;

// What a viewer may ask of the manager.
class IHelpManager {
 public:
  virtual ~IHelpManager() = default;
  // The owner window for the viewer's windows (none: the manager is never given one).
  virtual QWidget* GetHandle() = 0;
  // The help file of the request being handled.
  virtual QString GetHelpFile() = 0;
  // Drops the registration of viewer number `viewerID`.
  virtual void Release(int viewerID) = 0;
};

// The operations every help viewer offers.
class ICustomHelpViewer {
 public:
  virtual ~ICustomHelpViewer() = default;
  virtual QString GetViewerName() = 0;
  // How many topics the viewer has for the keyword (0: it cannot help).
  virtual int UnderstandsKeyword(const QString& helpString) = 0;
  // The topic names for a keyword; a new list owned by the caller.
  virtual std::unique_ptr<QStringList> GetHelpStrings(const QString& helpString) = 0;
  virtual bool CanShowTableOfContents() = 0;
  virtual void ShowTableOfContents() = 0;
  virtual void ShowHelp(const QString& helpString) = 0;
  // The manager tells the viewer its number at registration.
  virtual void NotifyID(int viewerID) = 0;
  // Closes the viewer's windows.
  virtual void SoftShutDown() = 0;
  // Closes the windows and lets go of the manager.
  virtual void ShutDown() = 0;
};

// Topic and context requests, for viewers that can serve them.
class IExtendedHelpViewer {
 public:
  virtual ~IExtendedHelpViewer() = default;
  virtual bool UnderstandsTopic(const QString& topic) = 0;
  virtual void DisplayTopic(const QString& topic) = 0;
  virtual bool UnderstandsContext(int contextID, const QString& helpFileName) = 0;
  virtual void DisplayHelpContext(int contextID, const QString& helpFileName) = 0;
};

class THelpManager final : public IHelpManager {
 public:
  THelpManager() = default;
  THelpManager(const THelpManager&) = delete;
  THelpManager& operator=(const THelpManager&) = delete;

  // Adds the viewer after those already registered, tells it its number
  // and hands back the manager for it to keep. Returns the number.
  int RegisterViewer(const std::shared_ptr<ICustomHelpViewer>& viewer, IHelpManager*& manager);

  QWidget* GetHandle() override { return nullptr; }
  QString GetHelpFile() override { return FHelpFile; }
  void Release(int viewerID) override;

  // Each returns whether a viewer took the request; `helpFile` becomes the
  // current help file while it is handled.
  bool ShowHelpContext(int context, const QString& helpFile);
  bool ShowTopic(const QString& topic, const QString& helpFile);
  bool ShowKeyword(const QString& keyword, const QString& helpFile);
  bool ShowTableOfContents(const QString& helpFile);
  // A command request of the older help protocol: context, contents, key
  // and quit requests are served; the rest are left alone.
  bool HelpCommand(quint16 command, qintptr data, const QString& helpFile);
  // Soft shutdown of every viewer: all their windows close.
  void CloseAllViewers();

  int ViewerCount() const { return static_cast<int>(FViewers.size()); }
  bool IsRegistered(int viewerID) const;

 private:
  struct TRegistration {
    int ID;
    std::shared_ptr<ICustomHelpViewer> Viewer;
  };
  // The viewers in registration order, copied so that a viewer may release
  // itself while it is being asked.
  std::vector<TRegistration> Snapshot() const { return FViewers; }

  std::vector<TRegistration> FViewers;
  int FNextID = 1;
  QString FHelpFile;
};

// The program's help manager. Created on first use: the WinHelp viewer is
// registered first, and the application object's help manager handlers are
// pointed at it.
THelpManager& HelpManager();
// Registration with the program's help manager.
int RegisterViewer(const std::shared_ptr<ICustomHelpViewer>& viewer, IHelpManager*& manager);
