#include "platform/Application.h"

#include <QtPlugin>

#include "platform/Command.h"
#include "platform/LocaleSeparators.h"

// PNG pictures are read without loading every image plugin first
// (platform/PngReading.cpp).
Q_IMPORT_PLUGIN(TPngReadingPlugin)

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("velmora"));
  // No display name: the desktop would add it to every window's caption
  // ("Velmora - family.car — Velmora"); the captions name the program already.
  setOrganizationName(QStringLiteral("velmora"));
  // Numbers are written and read as the user's locale has them.
  SetSeparators(UseLocaleSeparators);
}

TApplication::~TApplication() = default;

TApplication* TApplication::Instance() { return qobject_cast<TApplication*>(QCoreApplication::instance()); }

bool TApplication::HelpCommand(quint16 command, qintptr data) {
  bool callHelp = true;
  bool result = false;
  if (OnHelp) result = OnHelp(command, data, callHelp);
  if (callHelp && HelpManagerCommand) result = HelpManagerCommand(command, data, HelpFile);
  return result;
}

bool TApplication::HelpContext(int context) {
  return HelpManagerContext ? HelpManagerContext(context, HelpFile) : false;
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ReportCurrentException();
  }
  return false;
}
