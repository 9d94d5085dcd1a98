#pragma once
// The desktop palettes people use: the light one the tests start with, and
// a dark one (the colours of qt6ct's "darker" scheme with Fusion). The
// application's palette is put back when the object goes.

#include <QApplication>
#include <QPalette>

class TPalettes {
 public:
  TPalettes() : Light(QApplication::palette()), Dark(DarkPalette()) {}
  ~TPalettes() { QApplication::setPalette(Light); }
  TPalettes(const TPalettes&) = delete;
  TPalettes& operator=(const TPalettes&) = delete;

  const QPalette Light;
  const QPalette Dark;

 private:
  static QPalette DarkPalette() {
    // The scheme's colours in the order of QPalette::ColorRole.
    static const char* const Colors[] = {"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
                                         "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
                                         "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff"};
    QPalette palette;
    for (int role = 0; role < int(std::size(Colors)); ++role)
      if (role != QPalette::NoRole) palette.setColor(QPalette::ColorRole(role), QColor(QLatin1String(Colors[role])));
    return palette;
  }
};
