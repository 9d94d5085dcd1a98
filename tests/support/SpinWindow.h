#pragma once
// A shown, active window holding a spin edit and a plain edit to move the
// focus to, as a dialog would hold them.

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

template <class TSpin>
struct TSpinWindow {
  TSpinWindow() {
    Window.resize(200, 80);
    Spin = new TSpin(&Window);
    Spin->setGeometry(10, 10, 150, 24);
    Other = new QLineEdit(&Window);
    Other->setGeometry(10, 40, 150, 24);
    Window.show();
    QApplication::setActiveWindow(&Window);
  }
  // Takes the focus away from the spin edit, as Tab would.
  void Leave() { Other->setFocus(Qt::TabFocusReason); }

  QWidget Window;
  TSpin* Spin;
  QLineEdit* Other;
};
