/*
 * Turns help requests into HtmlHelpA calls, along two routes. Command requests arrive through the
 * application's OnHelp hook, are translated by MapHelpCommand and go out from HelpHandler.
 * Requests by keyword, topic or context come from the help manager to the registered viewer, which
 * takes the window and the current help file from that manager. TCHMHelper sets up both routes
 * when it is constructed and takes them down when it is destroyed.
 */
#include "help/ChmHelper.h"

#include <QApplication>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "help/HtmlHelp.h"
#include "platform/Application.h"

namespace {

// A dot in a folder name does not count: "help.d/readme" has no extension. Only "/" is taken as a
// separator. The extension passed in must be lower case and include the dot, because only the file
// name's letters are folded.
bool HasExtension(const QString& fileName, QLatin1StringView extension) {
  const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
  if (dot < 0 || dot < fileName.lastIndexOf(QLatin1Char('/'))) return false;
  const QStringView found = QStringView(fileName).mid(dot);
  if (found.size() != extension.size()) return false;
  for (qsizetype i = 0; i < found.size(); ++i) {
    char16_t c = found[i].unicode();
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != static_cast<char16_t>(extension[i].unicode())) return false;
  }
  return true;
}

// The string lists handed out are always real lists. `line`: the caller's.
void EnsureHelpStrings(const QStringList* list, int line) {
  if (list) return;
  // Only the file's name goes into the message. Without a slash in the path, npos + 1 wraps to 0
  // and the whole string is kept.
  const std::string file = __FILE__;
  throw std::logic_error("ENSURE: GetHelpStrings must always return a valid string list (" +
                         file.substr(file.find_last_of('/') + 1) + ", line " + std::to_string(line) + ")");
}

}  // namespace

bool IsChmFile(const QString& fileName) { return HasExtension(fileName, QLatin1StringView(".chm")); }

bool IsHlpFile(const QString& fileName) { return HasExtension(fileName, QLatin1StringView(".hlp")); }

// "a.chm" with either "page.html" or "/page.html" gives "a.chm::/page.html".
QString HelpTopicAddress(const QString& helpFile, const QString& topic) {
  if (topic.isEmpty()) return helpFile;
  if (topic.startsWith(QLatin1Char('/'))) return helpFile + QLatin1String("::") + topic;
  return helpFile + QLatin1String("::/") + topic;
}

// The data is passed on for contexts, the finder and keys; the other commands send 0. A popup
// request is treated like a plain context request.
THtmlHelpCall MapHelpCommand(quint16 command, qintptr data) {
  switch (command) {
    case HELP_CONTEXT: return {HH_HELP_CONTEXT, data};
    case HELP_QUIT: return {HH_CLOSE_ALL, 0};
    case HELP_CONTENTS: return {HH_DISPLAY_TOC, 0};  // also HELP_INDEX
    case HELP_CONTEXTPOPUP: return {HH_HELP_CONTEXT, data};
    case HELP_FINDER: return {HH_DISPLAY_TOPIC, data};
    case HELP_KEY: return {HH_DISPLAY_INDEX, data};
    // The rest, help on help and partial keys among them, open the
    // help file's default topic.
    default: return {HH_DISPLAY_TOPIC, 0};
  }
}

// --- THTMLHelpViewer --------------------------------------------------------

bool THTMLHelpViewer::IsChmFile() const { return ::IsChmFile(HelpFile()); }

// Manager is null before registration and after ShutDown. The window is then null and the file
// name empty, so the viewer claims no request.
QWidget* THTMLHelpViewer::Handle() const { return Manager ? Manager->GetHandle() : nullptr; }

QString THTMLHelpViewer::HelpFile() const { return Manager ? Manager->GetHelpFile() : QString(); }

QString THTMLHelpViewer::GetViewerName() { return QStringLiteral("HTMLHelp Viewer"); }

// The answer depends on the help file alone. Whether the keyword exists only shows in ShowHelp,
// which asks for the index when it does not.
int THTMLHelpViewer::UnderstandsKeyword(const QString&) { return IsChmFile() ? 1 : 0; }

std::unique_ptr<QStringList> THTMLHelpViewer::GetHelpStrings(const QString& helpString) {
  auto list = std::make_unique<QStringList>();
  if (IsChmFile()) list->append(helpString);
  EnsureHelpStrings(list.get(), __LINE__);
  return list;
}

bool THTMLHelpViewer::CanShowTableOfContents() { return IsChmFile(); }

void THTMLHelpViewer::ShowTableOfContents() { HtmlHelpA(Handle(), HelpFile(), HH_DISPLAY_TOC, 0); }

void THTMLHelpViewer::ShowHelp(const QString& helpString) {
  // The link keeps a bare pointer into these bytes, so they need a name and must live until the
  // call below has returned.
  const QByteArray keyword = helpString.toUtf8();
  HH_AKLINK link{};
  link.cbStruct = sizeof(HH_AKLINK);
  link.fReserved = 0;
  link.pszKeywords = keyword.constData();
  link.pszUrl = nullptr;
  link.pszMsgText = nullptr;
  link.pszMsgTitle = nullptr;
  link.pszWindow = nullptr;
  link.fIndexOnFail = -1;  // all bits set: open the index when the keyword is missing
  HtmlHelpA(Handle(), HelpFile(), HH_KEYWORD_LOOKUP, reinterpret_cast<qintptr>(&link));
}

// The destructor of TCHMHelper hands this number back to the manager to release the viewer.
void THTMLHelpViewer::NotifyID(int viewerID) { ViewerID = viewerID; }

// Closes the help windows but keeps Manager, so the viewer can still be used or released
// afterwards.
void THTMLHelpViewer::SoftShutDown() { HtmlHelpA(nullptr, QString(), HH_CLOSE_ALL, 0); }

void THTMLHelpViewer::ShutDown() {
  HtmlHelpA(nullptr, QString(), HH_CLOSE_ALL, 0);
  // Marks the registration as over: later calls find no manager, and TCHMHelper's destructor skips
  // the release.
  Manager = nullptr;
}

bool THTMLHelpViewer::UnderstandsTopic(const QString&) { return IsChmFile(); }

void THTMLHelpViewer::DisplayTopic(const QString& topic) {
  HtmlHelpA(Handle(), HelpTopicAddress(HelpFile(), topic), HH_DISPLAY_TOPIC, 0);
}

bool THTMLHelpViewer::UnderstandsContext(int, const QString&) { return IsChmFile(); }

void THTMLHelpViewer::DisplayHelpContext(int contextID, const QString& helpFileName) {
  HtmlHelpA(Handle(), helpFileName, HH_HELP_CONTEXT, contextID);
}

// --- TWinHelpMakeBehave -----------------------------------------------------

bool TWinHelpMakeBehave::CanShowALink(const QString&, const QString& fileName) { return IsHlpFile(fileName); }

bool TWinHelpMakeBehave::CanShowTopic(const QString&, const QString& fileName) { return IsHlpFile(fileName); }

bool TWinHelpMakeBehave::CanShowContext(int, const QString& fileName) { return IsHlpFile(fileName); }

// The list is empty but never null, which is what EnsureHelpStrings demands.
std::unique_ptr<QStringList> TWinHelpMakeBehave::GetHelpStrings(const QString&) {
  auto list = std::make_unique<QStringList>();
  EnsureHelpStrings(list.get(), __LINE__);
  return list;
}

QString TWinHelpMakeBehave::GetHelpPath() { return {}; }

QString TWinHelpMakeBehave::GetDefaultHelpFile() { return {}; }

// --- TCHMHelper -------------------------------------------------------------

TCHMHelper::TCHMHelper(QObject* owner) : QObject(owner), FHtmlViewer(std::make_shared<THTMLHelpViewer>()) {
  WinHelpTester = std::make_shared<TWinHelpMakeBehave>();
  // Registration fills in the viewer's Manager, on which the viewer's answers depend.
  RegisterViewer(FHtmlViewer, FHtmlViewer->Manager);
  if (TApplication* app = TApplication::Instance())
    app->OnHelp = [this](quint16 command, qintptr data, bool& callHelp) {
      return HelpHandler(command, data, callHelp);
    };
}

TCHMHelper::~TCHMHelper() {
  // The hook holds a bare pointer to this object, so it must go before anything else is taken
  // down.
  if (TApplication* app = TApplication::Instance()) app->OnHelp = nullptr;
  if (FHtmlViewer) {
    // SoftShutDown is used because ShutDown would clear Manager, which the release on the next
    // line needs. If the manager has already shut the viewer down, Manager is null and there is
    // nothing to release.
    FHtmlViewer->SoftShutDown();
    if (FHtmlViewer->Manager) FHtmlViewer->Manager->Release(FHtmlViewer->ViewerID);
  }
}

bool TCHMHelper::HelpHandler(quint16 command, qintptr data, bool& callHelp) {
  // Tells the application not to carry out the request itself, as the call below serves it.
  callHelp = false;
  const THtmlHelpCall call = MapHelpCommand(command, data);
  QWidget* focused = QApplication::focusWidget();
  const TApplication* app = TApplication::Instance();
  // The help window is tied to the top-level window that has the focus, or to none when no widget
  // of the application has it.
  HtmlHelpA(focused ? focused->window() : nullptr, app ? app->HelpFile : QString(), call.Command, call.Data);
  return true;
}
