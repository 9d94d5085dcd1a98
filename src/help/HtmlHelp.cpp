#include "help/HtmlHelp.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <vector>

#include "help/ChmFile.h"
#include "help/HelpWindow.h"
#include "platform/Dialogs.h"
#include "widgets/ScreenPlacement.h"

namespace {

THtmlHelpHook& Hook() {
  static THtmlHelpHook hook;
  return hook;
}

std::vector<QPointer<THelpWindow>>& Registry() {
  static std::vector<QPointer<THelpWindow>> windows;
  return windows;
}

struct TAddress {
  QString File;
  QString Topic;  // empty: none given
};

// "file.chm", or "file.chm::/topic.html" with an optional ">window" after it.
TAddress SplitAddress(const QString& address) {
  const qsizetype inside = address.indexOf(QLatin1String("::"));
  if (inside < 0 || QFileInfo(address).isFile()) return {address, {}};
  QString topic = address.mid(inside + 2);
  if (const qsizetype window = topic.indexOf(QLatin1Char('>')); window >= 0) topic.truncate(window);
  return {address.left(inside), topic};
}

// The window that asked for help: the owner's window, else the active one
// (a dialog's Help button asks through the help manager, which names no
// window). None when that is a help window itself.
QWidget* AskingWindow(QWidget* owner) {
  QWidget* window = owner ? owner->window() : QApplication::activeWindow();
  if (!window || !window->isVisible() || qobject_cast<THelpWindow*>(window)) return nullptr;
  return window;
}

QString TextAt(qintptr data) { return data ? QString::fromUtf8(reinterpret_cast<const char*>(data)) : QString(); }

THelpWindow* OpenWindowOf(const QString& canonicalFile) {
  auto& windows = Registry();
  std::erase_if(windows, [](const QPointer<THelpWindow>& w) { return w.isNull(); });
  for (const QPointer<THelpWindow>& w : windows)
    if (w->File()->FileName() == canonicalFile) return w;
  return nullptr;
}

class THelpRequest {
 public:
  THelpRequest(const QString& file, QWidget* owner) : FAsking(AskingWindow(owner)) {
    const QString canonical = QFileInfo(file).canonicalFilePath();
    if (canonical.isEmpty()) return;
    FWindow = OpenWindowOf(canonical);
    FFile = FWindow ? FWindow->File() : TChmFile::Open(canonical);
  }

  // The help file, null when it cannot be read.
  const std::shared_ptr<TChmFile>& File() const { return FFile; }

  // The file's help window, opened when there is none yet. It is a window of
  // its own, with no parent: a dialog blocks only the window it belongs to,
  // so the help stays usable beside the wizard, the options or a question.
  THelpWindow* Window() {
    if (!FWindow) {
      FWindow = new THelpWindow(FFile, nullptr);
      Registry().push_back(FWindow);
    }
    return FWindow;
  }

  // Every request brings the window to the front, also out of the taskbar.
  // It opens beside the window that asked, and moves there when it lies
  // over that window; elsewhere it stays where the user put it.
  QWidget* Present(const QString& topic, bool keepTopic) {
    THelpWindow* window = Window();
    if (!keepTopic || !window->HasTopic()) window->ShowTopic(topic);
    const bool opening = window->isHidden() || window->isMinimized();
    if (window->isMinimized()) window->showNormal();
    if (FAsking && (opening || window->frameGeometry().intersects(FAsking->frameGeometry())))
      PlaceBeside(*window, *FAsking, window->size(), THelpWindow::FullWidth);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
  }

 private:
  QWidget* FAsking;
  THelpWindow* FWindow = nullptr;
  std::shared_ptr<TChmFile> FFile;
};

QWidget* KeywordLookup(THelpRequest& request, const HH_AKLINK* link) {
  if (!link || link->cbStruct < static_cast<int>(sizeof(HH_AKLINK))) return nullptr;
  const QStringList keywords =
      TextAt(reinterpret_cast<qintptr>(link->pszKeywords)).split(QLatin1Char(';'), Qt::SkipEmptyParts);
  for (const QString& keyword : keywords)
    if (const QString topic = request.File()->KeywordTopic(keyword.trimmed()); !topic.isEmpty())
      return request.Present(topic, false);
  if (link->fIndexOnFail) {
    QWidget* window = request.Present(QString(), true);
    request.Window()->ShowIndex(keywords.isEmpty() ? QString() : keywords.first().trimmed());
    return window;
  }
  if (link->pszUrl) return request.Present(TextAt(reinterpret_cast<qintptr>(link->pszUrl)), false);
  if (link->pszMsgText)
    MessageBox(TextAt(reinterpret_cast<qintptr>(link->pszMsgText)),
               TextAt(reinterpret_cast<qintptr>(link->pszMsgTitle)), TMsgDlgType::mtInformation, mbOK);
  return nullptr;
}

void CloseAll() {
  std::vector<QPointer<THelpWindow>> windows;
  windows.swap(Registry());
  for (const QPointer<THelpWindow>& w : windows) delete w.data();
}

}  // namespace

QWidget* HtmlHelpA(QWidget* owner, const QString& file, unsigned command, qintptr data) {
  if (Hook()) return Hook()(owner, file, command, data);
  if (command == HH_CLOSE_ALL) {
    CloseAll();
    return nullptr;
  }
  const TAddress address = SplitAddress(file);
  THelpRequest request(address.File, owner);
  if (!request.File()) return nullptr;
  switch (command) {
    case HH_DISPLAY_TOPIC: return request.Present(address.Topic.isEmpty() ? TextAt(data) : address.Topic, false);
    case HH_DISPLAY_TOC: {
      QWidget* window = request.Present(address.Topic, address.Topic.isEmpty());
      request.Window()->ShowNavigationTab(THelpWindow::ntContents);
      return window;
    }
    case HH_DISPLAY_INDEX: {
      QWidget* window = request.Present(address.Topic, address.Topic.isEmpty());
      request.Window()->ShowIndex(TextAt(data));
      return window;
    }
    case HH_KEYWORD_LOOKUP: return KeywordLookup(request, reinterpret_cast<const HH_AKLINK*>(data));
    case HH_HELP_CONTEXT: {
      const QString topic = request.File()->ContextTopic(static_cast<int>(data));
      return topic.isEmpty() ? nullptr : request.Present(topic, false);
    }
    default: return nullptr;
  }
}

void SetHtmlHelpHook(THtmlHelpHook hook) { Hook() = std::move(hook); }

QList<THelpWindow*> HelpWindows() {
  QList<THelpWindow*> windows;
  for (const QPointer<THelpWindow>& w : Registry())
    if (w) windows << w.data();
  return windows;
}
