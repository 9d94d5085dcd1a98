#pragma once
// What the tests of the entry wizard share: the wizard driven as a user
// would (TDialogDriver), where its focus is, its keys and page, and the
// beeps it gives.

#include <gtest/gtest.h>

#include <QStackedWidget>
#include <QTest>

#include "entry/VehicleWizard.h"
#include "support/DialogDriver.h"
#include "support/Widgets.h"
#include "widgets/SpinButtons.h"

class TWizardTest : public ::testing::Test, public TDialogDriver {
 protected:
  void SetUp() override {
    SetBeepHook([this] { ++Beeps; });
  }
  void TearDown() override { SetBeepHook(nullptr); }

  QWidget* Focused() const { return Dlg->focusWidget(); }
  void Key(Qt::Key key) { QTest::keyClick(Focused(), key); }
  int Page() const { return Child<QStackedWidget>(Dlg, "Notebook1")->currentIndex(); }

  TCarEditDlg* Dlg = nullptr;
  int Beeps = 0;
};
