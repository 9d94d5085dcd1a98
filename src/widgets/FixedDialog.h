#pragma once
// The look the program's windows share: 8-point text in the desktop's own
// face, fixed-size dialogs, buttons placed at fixed positions.

#include <QFont>
#include <QRect>
#include <QString>

class QAbstractButton;
class QDialog;
class QPushButton;
class QWidget;

// `base` at 8 points, bold or regular; the face stays the desktop's.
QFont SmallFont(const QFont& base, bool bold);

// Name, caption, a fixed client size, bold 8-point text, and no help button
// in the title bar.
void SetUpFixedDialog(QDialog& dialog, const char* name, const QString& caption, int width, int height);

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);

// F1 in the dialog presses its Help button, as in the vehicle wizard.
void BindHelpKey(QDialog& dialog, QAbstractButton& helpButton);

// How much larger than at 96 dots per inch the desktop draws text of a
// given point size: 1.25 at 120 dpi (an enlarged desktop font), never
// below 1. Scaling of the whole desktop (2x) leaves it at 1: the pixels of
// the places and the text grow together.
double FontScale(const QWidget& widget);
// Fits a window laid out at fixed places to the text the desktop draws:
// grows the places and sizes of its parts and its own fixed size by its
// FontScale, then fits its captions (FitCaptions).
void FitToFont(QWidget& window);
// Gives every caption of a window laid out at fixed places the width it
// needs, in any language: a tick box, radio button, label, list box or
// button whose caption is wider than its place first takes the free room
// beside it (never over a part beside it or past the frame around it);
// what it still lacks, it grows by, and the parts to its right move along,
// the parts across its right edge grow with it, and so does the window. A
// part whose laid-out parts need more room grows the same way. Parts a
// layout manages are left to the layout. Changes nothing where every
// caption fits; call it again once buttons get their pictures.
void FitCaptions(QWidget& window);
