#pragma once
// The program's emblem: a car over the three rating colours.

#include <QIcon>
#include <QPixmap>

// Makes the program's pictures (emblem, tool-button pictures) available.
void LoadProgramPictures();

QIcon ProgramIconImage();
// The emblem drawn square, `side` pixels wide, sharp on the given screen scale.
QPixmap ProgramIconPixmap(int side, qreal devicePixelRatio);
