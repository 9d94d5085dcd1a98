#pragma once
// The input/output error that file, folder and printer operations raise.
// Its text is what the user reads in the error report.

#include <stdexcept>
#include <string>

class EInOutError : public std::runtime_error {
 public:
  EInOutError(const std::string& message, int errorCode) : std::runtime_error(message), ErrorCode(errorCode) {}
  // "File not found", "File access denied", "Disk full" or "I/O error %d".
  static EInOutError FromErrno(int errnoValue);
  static std::string MessageFor(int errnoValue);
  int ErrorCode;
};
