/*
 * Offers each help request to the registered viewers in turn and stops at the first that accepts.
 * The Show methods store the help file first, since a viewer can ask for it through GetHelpFile,
 * and then loop over a snapshot that also keeps the viewers alive. HelpCommand translates numeric
 * commands into those calls, and HelpManager() creates the one shared manager and connects it to
 * the application.
 */
#include "help/HelpManager.h"

#include <algorithm>

#include "help/WinHelpViewer.h"
#include "platform/Application.h"

// Numbers only go up and are not reused, so an old number can't release a later viewer. The
// manager pointer is set before NotifyID, so the viewer can already use it there.
int THelpManager::RegisterViewer(const std::shared_ptr<ICustomHelpViewer>& viewer, IHelpManager*& manager) {
  const int id = FNextID++;
  FViewers.push_back({id, viewer});
  manager = this;
  viewer->NotifyID(id);
  return id;
}

void THelpManager::Release(int viewerID) {
  const auto it =
      std::find_if(FViewers.begin(), FViewers.end(), [&](const TRegistration& r) { return r.ID == viewerID; });
  // A second release of the same number ends here.
  if (it == FViewers.end()) return;
  // The viewer may be releasing itself: it stays alive until the erase is done.
  const std::shared_ptr<ICustomHelpViewer> keep = std::move(it->Viewer);
  FViewers.erase(it);
}

bool THelpManager::IsRegistered(int viewerID) const {
  return std::any_of(FViewers.begin(), FViewers.end(), [&](const TRegistration& r) { return r.ID == viewerID; });
}

bool THelpManager::ShowHelpContext(int context, const QString& helpFile) {
  FHelpFile = helpFile;
  for (const TRegistration& r : Snapshot()) {
    // Viewers that don't implement the extended interface are passed over, as they can't answer
    // context requests.
    auto extended = std::dynamic_pointer_cast<IExtendedHelpViewer>(r.Viewer);
    if (extended && extended->UnderstandsContext(context, helpFile)) {
      extended->DisplayHelpContext(context, helpFile);
      return true;
    }
  }
  return false;
}

bool THelpManager::ShowTopic(const QString& topic, const QString& helpFile) {
  FHelpFile = helpFile;
  for (const TRegistration& r : Snapshot()) {
    auto extended = std::dynamic_pointer_cast<IExtendedHelpViewer>(r.Viewer);
    if (extended && extended->UnderstandsTopic(topic)) {
      extended->DisplayTopic(topic);
      return true;
    }
  }
  return false;
}

bool THelpManager::ShowKeyword(const QString& keyword, const QString& helpFile) {
  FHelpFile = helpFile;
  for (const TRegistration& r : Snapshot())
    if (r.Viewer->UnderstandsKeyword(keyword) > 0) {
      r.Viewer->ShowHelp(keyword);
      return true;
    }
  return false;
}

bool THelpManager::ShowTableOfContents(const QString& helpFile) {
  FHelpFile = helpFile;
  for (const TRegistration& r : Snapshot())
    if (r.Viewer->CanShowTableOfContents()) {
      r.Viewer->ShowTableOfContents();
      return true;
    }
  return false;
}

// What data holds depends on the command: a context number, or for the key commands the address of
// zero-terminated UTF-8 text, where a null address means an empty keyword.
bool THelpManager::HelpCommand(quint16 command, qintptr data, const QString& helpFile) {
  switch (command) {
    case HELP_CONTEXT:
    case HELP_CONTEXTPOPUP: return ShowHelpContext(static_cast<int>(data), helpFile);
    case HELP_CONTENTS: return ShowTableOfContents(helpFile);
    case HELP_KEY:
    case HELP_PARTIALKEY:
      return ShowKeyword(data ? QString::fromUtf8(reinterpret_cast<const char*>(data)) : QString(), helpFile);
    case HELP_QUIT: CloseAllViewers(); return true;
    default: return false;
  }
}

void THelpManager::CloseAllViewers() {
  for (const TRegistration& r : Snapshot()) r.Viewer->SoftShutDown();
}

THelpManager& HelpManager() {
  // Lives until the process ends, so no viewer or hook outlives it.
  static THelpManager* manager = [] {
    // The setup works on m directly, because calling HelpManager() again while its static is being
    // initialised is undefined.
    auto* m = new THelpManager;
    auto winHelp = std::make_shared<TWinHelpViewer>();
    m->RegisterViewer(winHelp, winHelp->Manager);
    if (TApplication* app = TApplication::Instance()) {
      app->HelpManagerContext = [m](int context, const QString& file) { return m->ShowHelpContext(context, file); };
      app->HelpManagerCommand = [m](quint16 command, qintptr data, const QString& file) {
        return m->HelpCommand(command, data, file);
      };
    }
    return m;
  }();
  return *manager;
}

int RegisterViewer(const std::shared_ptr<ICustomHelpViewer>& viewer, IHelpManager*& manager) {
  return HelpManager().RegisterViewer(viewer, manager);
}
