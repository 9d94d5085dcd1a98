/*
 * Builds input/output errors from errno values and file names. The message is made for the user,
 * while the code, the raw path and any refusal reason stay in fields of their own for callers to
 * test or word differently.
 */
#include "platform/InOutError.h"

#include <QCoreApplication>
#include <cerrno>

#include "core/Win1252.h"

EInOutError::EInOutError(const std::string& message, int errorCode)
    : std::runtime_error(message), ErrorCode(errorCode) {}

EInOutError::EInOutError(const std::string& message, int errorCode, std::string path, std::string reason)
    : std::runtime_error(message), ErrorCode(errorCode), Path(std::move(path)), Reason(std::move(reason)) {}

std::string EInOutError::MessageFor(int e) {
  switch (e) {
    case ENOENT:
    case ENOTDIR: return QCoreApplication::translate("EInOutError", "File not found").toStdString();
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return QCoreApplication::translate("EInOutError", "File access denied").toStdString();
    case ENOSPC:
    case EDQUOT: return QCoreApplication::translate("EInOutError", "Disk full").toStdString();
    // Other codes show their number: 5 gives "I/O error 5" when untranslated.
    default: return QCoreApplication::translate("EInOutError", "I/O error %1").arg(e).toStdString();
  }
}

EInOutError EInOutError::FromErrno(int e) { return EInOutError(MessageFor(e), e); }

EInOutError EInOutError::ForFile(const std::string& path, int e) {
  // The message holds the displayable name, Path the original bytes, since the shown form may no
  // longer name the file.
  return EInOutError(ShownFileName(path) + ": " + MessageFor(e), e, path, "");
}

EInOutError EInOutError::Refusal(const std::string& path, int e, const std::string& reason) {
  // The code does not appear in the text but remains in ErrorCode, which callers can branch on.
  return EInOutError(ShownFileName(path) + ": " + reason, e, path, reason);
}

std::string ShownFileName(const std::string& path) { return CodePointsToUtf8(Utf8ToCodePoints(path)); }
