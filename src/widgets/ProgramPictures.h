#pragma once
// The program's pictures: its emblem (a car over the three rating colours)
// and the tool-button pictures, drawn from the SVG files in the resources.

#include <QIcon>
#include <QPixmap>
#include <QString>

// The emblem at the sizes window managers ask for.
QIcon ProgramIconImage();
// The emblem drawn square, `side` pixels wide, sharp on the given screen scale.
QPixmap ProgramIconPixmap(int side, qreal devicePixelRatio);
// A picture of the resources (":/icons/...svg") drawn at one size, sharp on
// the screen's scale.
QIcon ProgramPicture(const QString& path, int side);
// A picture of the resources stretched to the size.
QPixmap ProgramPicturePixmap(const QString& path, QSize size, qreal devicePixelRatio);
