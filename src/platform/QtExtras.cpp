#include "platform/QtExtras.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <cerrno>

#include "platform/InOutError.h"

// The module's entry: defined where the module's code is linked into the
// program itself (the tests), otherwise none, and the module is loaded.
extern "C" [[gnu::weak]] TQtExtras* VelmoraQtExtras();

TQtExtras& QtExtras() {
  static TQtExtras* extras = nullptr;
  if (extras) return *extras;
  if (VelmoraQtExtras) {
    extras = VelmoraQtExtras();
    return *extras;
  }
  // Beside the program, where the package installs it and the build puts it.
  static QLibrary module;
  module.setFileName(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(QtExtrasModuleName)));
  using TEntry = TQtExtras* (*)();
  const auto entry = reinterpret_cast<TEntry>(module.resolve("VelmoraQtExtras"));
  if (!entry)
    throw EInOutError(QCoreApplication::translate("TQtExtras",
                                                  "Printing and SVG pictures need %1, which could not "
                                                  "be loaded: %2")
                          .arg(module.fileName(), module.errorString())
                          .toStdString(),
                      EIO);
  extras = entry();
  return *extras;
}
