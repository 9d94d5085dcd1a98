#pragma once
// What the welcome and options dialogs share: their text, their buttons
// and their help.

#include <QIcon>
#include <QRect>
#include <QString>
#include <QStyle>

class QDialog;
class QPushButton;
class QWidget;

// Bold 8-point text of the desktop's own face, a fixed size, no help button
// in the title bar.
void SetUpFixedDialog(QDialog& dialog, const char* name, const QString& caption, int width, int height);

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                        const QIcon& picture);
// A standard picture of the desktop theme (OK, Cancel, Close, Help).
QIcon ThemePicture(const QWidget* widget, QStyle::StandardPixmap picture);

// The help file's topic for the welcome and options dialogs.
inline constexpr int WelcomeHelpContext = 13;
void ShowWelcomeHelp();
