#include "help/HtmlHelp.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <vector>

#include "help/ChmFile.h"
#include "help/HelpWindow.h"
#include "platform/Dialogs.h"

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

QString TextAt(qintptr data) { return data ? QString::fromUtf8(reinterpret_cast<const char*>(data)) : QString(); }

THelpWindow* OpenWindowOf(const QString& canonicalFile) {
  auto& windows = Registry();
  std::erase_if(windows, [](const QPointer<THelpWindow>& w) { return w.isNull(); });
  for (const QPointer<THelpWindow>& w : windows)
    if (w->File()->FileName() == canonicalFile) return w;
  return nullptr;
}

// The help window stays above the window it serves. While a modal dialog
// runs it must belong to that dialog, or it could not be used until the
// dialog closes.
QWidget* ParentFor(QWidget* owner, THelpWindow* window) {
  QWidget* parent = QApplication::activeModalWidget();
  if (!parent && owner) parent = owner->window();
  return qobject_cast<THelpWindow*>(parent) || parent == window ? nullptr : parent;
}

class THelpRequest {
 public:
  THelpRequest(QWidget* owner, const QString& file) : FOwner(owner) {
    const QString canonical = QFileInfo(file).canonicalFilePath();
    if (canonical.isEmpty()) return;
    FWindow = OpenWindowOf(canonical);
    FFile = FWindow ? FWindow->File() : TChmFile::Open(canonical);
  }

  // The help file, null when it cannot be read.
  const std::shared_ptr<TChmFile>& File() const { return FFile; }

  // The file's help window, opened when there is none yet.
  THelpWindow* Window() {
    if (!FWindow) {
      FWindow = new THelpWindow(FFile, ParentFor(FOwner, nullptr));
      Registry().push_back(FWindow);
    } else if (QWidget* parent = ParentFor(FOwner, FWindow); parent != FWindow->parentWidget()) {
      const QRect geometry = FWindow->geometry();
      FWindow->setParent(parent, FWindow->windowFlags());
      FWindow->setGeometry(geometry);
    }
    return FWindow;
  }

  QWidget* Present(const QString& topic, bool keepTopic) {
    THelpWindow* window = Window();
    if (!keepTopic || !window->HasTopic()) window->ShowTopic(topic);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
  }

 private:
  QWidget* FOwner;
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
  THelpRequest request(owner, address.File);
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
