#pragma once
// The system's font configuration read on a thread of its own while the
// application object is being made: reading it (every configuration file,
// every font cache) is the largest single cost of the first text any Qt
// program measures, and making the application mostly waits for the display
// server. Qt's font database then finds the configuration already read.

#include <thread>

class TFontConfigLoad {
 public:
  // Starts reading.
  TFontConfigLoad();
  // Waits until the configuration has been read: before anything measures
  // text, so that Qt does not start reading it a second time meanwhile.
  ~TFontConfigLoad();
  TFontConfigLoad(const TFontConfigLoad&) = delete;
  TFontConfigLoad& operator=(const TFontConfigLoad&) = delete;

  void Wait();

 private:
  std::thread FThread;
};
