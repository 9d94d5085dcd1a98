/*
 * Routes the dialogs' help request through the application object.
 */
#include "welcome/WelcomeHelp.h"

#include "platform/Application.h"

void ShowWelcomeHelp() {
  // Without an application instance, nothing happens.
  if (TApplication* app = TApplication::Instance()) app->HelpContext(WelcomeHelpContext);
}
