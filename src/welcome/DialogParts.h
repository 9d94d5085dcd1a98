#pragma once
// What the welcome and options dialogs share: their text, their buttons
// and their help.

#include <QRect>
#include <QString>

class QDialog;
class QPushButton;
class QWidget;

// Bold 8-point text of the desktop's own face, a fixed size, no help button
// in the title bar.
void SetUpFixedDialog(QDialog& dialog, const char* name, const QString& caption, int width, int height);

// A push button whose glyph is given when the dialog is first shown.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);


// The help file's topic for the welcome and options dialogs.
inline constexpr int WelcomeHelpContext = 13;
void ShowWelcomeHelp();
