// Runs a test program inside the application object, offscreen, so widgets,
// message boxes and the error report behave as in the program.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Application.h"
#include "platform/ModalDialogs.h"

int main(int argc, char** argv) {
  // The desktop CTest gives the tests, also when a test program runs alone.
  setenv("QT_QPA_PLATFORM", "offscreen:configfile=" VELMORA_TEST_SCREENS "/desktop.json", 0);
  TApplication app(argc, argv);
  // A dialog that a test did not ask to drive is closed at once instead of
  // waiting for a user who is not there.
  SetExecDialogHook([](QDialog&) { return int(QDialog::Rejected); });
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
