// The UI tests need one QApplication for the whole run, on the offscreen
// platform: the program's own, which stops a bad_alloc in the event loop.
#include <gtest/gtest.h>

#include "ui/guarded_application.h"

int main(int argc, char** argv) {
  // No display needed, also when the test list is read at build time.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  zefrin::GuardedApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
