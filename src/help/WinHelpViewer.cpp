#include "help/WinHelpViewer.h"

std::shared_ptr<IWinHelpTester> WinHelpTester;

QString TWinHelpViewer::HelpFile() const {
  const QString file = Manager ? Manager->GetHelpFile() : QString();
  return file.isEmpty() && WinHelpTester ? WinHelpTester->GetDefaultHelpFile() : file;
}

int TWinHelpViewer::UnderstandsKeyword(const QString& helpString) {
  return !WinHelpTester || WinHelpTester->CanShowALink(helpString, HelpFile()) ? 1 : 0;
}

std::unique_ptr<QStringList> TWinHelpViewer::GetHelpStrings(const QString& helpString) {
  if (WinHelpTester) return WinHelpTester->GetHelpStrings(helpString);
  return std::make_unique<QStringList>(QStringList{helpString});
}

// The tester has no question of its own for the contents: a file it would
// not show a topic of is not WinHelp's either.
bool TWinHelpViewer::CanShowTableOfContents() {
  return !WinHelpTester || WinHelpTester->CanShowTopic(QString(), HelpFile());
}

bool TWinHelpViewer::UnderstandsTopic(const QString& topic) {
  return !WinHelpTester || WinHelpTester->CanShowTopic(topic, HelpFile());
}

bool TWinHelpViewer::UnderstandsContext(int contextID, const QString& helpFileName) {
  const QString file = helpFileName.isEmpty() ? HelpFile() : helpFileName;
  return !WinHelpTester || WinHelpTester->CanShowContext(contextID, file);
}
