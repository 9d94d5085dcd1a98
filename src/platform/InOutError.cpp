#include "platform/InOutError.h"

#include <cerrno>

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
