#include "platform/FontConfigLoad.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

TFontConfigLoad::TFontConfigLoad() {
  try {
    // The same first step Qt's font database takes; fontconfig keeps the
    // configuration for the whole process, and later calls find it there.
    FThread = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to be had: Qt reads the configuration itself, as it would.
  }
}

TFontConfigLoad::~TFontConfigLoad() { Wait(); }

void TFontConfigLoad::Wait() {
  if (FThread.joinable()) FThread.join();
}
