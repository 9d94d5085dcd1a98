#include "platform/InOutError.h"

#include <cerrno>

#include "core/Win1252.h"

EInOutError::EInOutError(const std::string& message, int errorCode)
    : std::runtime_error(message), ErrorCode(errorCode) {}

EInOutError::EInOutError(const std::string& message, int errorCode, std::string path, std::string reason)
    : std::runtime_error(message), ErrorCode(errorCode), Path(std::move(path)), Reason(std::move(reason)) {}

std::string EInOutError::MessageFor(int e) {
  switch (e) {
    case ENOENT:
    case ENOTDIR: return "File not found";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return "File access denied";
    case ENOSPC:
    case EDQUOT: return "Disk full";
    default: return "I/O error " + std::to_string(e);
  }
}

EInOutError EInOutError::FromErrno(int e) { return EInOutError(MessageFor(e), e); }

EInOutError EInOutError::ForFile(const std::string& path, int e) {
  return EInOutError(ShownFileName(path) + ": " + MessageFor(e), e, path, "");
}

EInOutError EInOutError::Refusal(const std::string& path, int e, const std::string& reason) {
  return EInOutError(ShownFileName(path) + ": " + reason, e, path, reason);
}

std::string ShownFileName(const std::string& path) { return CodePointsToUtf8(Utf8ToCodePoints(path)); }
