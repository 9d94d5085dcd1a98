#pragma once
// The look the program's windows share: 8-point text in the desktop's own
// face, fixed-size dialogs, buttons placed at fixed positions.

#include <QFont>
#include <QRect>
#include <QString>

class QDialog;
class QPushButton;
class QWidget;

// `base` at 8 points, bold or regular; the face stays the desktop's.
QFont SmallFont(const QFont& base, bool bold);

// Name, caption, a fixed client size, bold 8-point text, and no help button
// in the title bar.
void SetUpFixedDialog(QDialog& dialog, const char* name, const QString& caption, int width, int height);

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);
