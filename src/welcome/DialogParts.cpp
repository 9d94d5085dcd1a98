/*
 * Opens the dialogs' shared help topic, provided an application object exists.
 */
#include "welcome/DialogParts.h"

#include "platform/Application.h"

void ShowWelcomeHelp() {
  if (TApplication* app = TApplication::Instance()) app->HelpContext(WelcomeHelpContext);
}
