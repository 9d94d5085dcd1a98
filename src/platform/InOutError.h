#pragma once
// The input/output error that file, folder and printer operations raise.
// Its text is what the user reads in the error report; an error about a
// file names the file first: "/home/ann/cars/family.car: File not found".

#include <stdexcept>
#include <string>

class EInOutError : public std::runtime_error {
 public:
  // An error about no file in particular (the printer): the text alone.
  EInOutError(const std::string& message, int errorCode);
  // "File not found", "File access denied", "Disk full" or "I/O error %d".
  static EInOutError FromErrno(int errnoValue);
  static std::string MessageFor(int errnoValue);
  // The system's error about a file: the window reads the path and the
  // platform's text for the error.
  static EInOutError ForFile(const std::string& path, int errnoValue);
  // A file the program refuses by its own rule, with the reason in words
  // that serve the window and the terminal alike: "is a named pipe, not a
  // file".
  static EInOutError Refusal(const std::string& path, int errnoValue, const std::string& reason);

  int ErrorCode;
  // The file's name as the system has it (any bytes); empty for no file.
  std::string Path;
  // The program's own reason for a refusal; empty for an error of the system.
  std::string Reason;

 private:
  EInOutError(const std::string& message, int errorCode, std::string path, std::string reason);
};

// A file name as text to show: UTF-8, a byte that is not UTF-8 shown as
// U+FFFD.
std::string ShownFileName(const std::string& path);
