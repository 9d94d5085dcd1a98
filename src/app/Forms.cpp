/*
 * Owns the program's global form pointers, which are null until CreateForms runs and null again
 * after DestroyForms.
 */
#include "app/Forms.h"

#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "entry/VehicleWizard.h"
#include "welcome/OptionsDialog.h"
#include "welcome/WelcomeDialog.h"

TForm1* Form1 = nullptr;
TCarEditDlg* CarEditDlg = nullptr;
TCarAboutDlg* CarAboutDlg = nullptr;
TWelcomeDlg* WelcomeDlg = nullptr;
TCarOptionsDlg* CarOptionsDlg = nullptr;

void CreateForms() {
  Form1 = new TForm1;
  CarEditDlg = new TCarEditDlg(Form1);
  CarAboutDlg = new TCarAboutDlg(Form1);
  WelcomeDlg = new TWelcomeDlg(Form1);
  CarOptionsDlg = new TCarOptionsDlg(Form1);
}

void DestroyForms() {
  // Deletes the four dialogs too, as children of Form1, so their pointers are only cleared.
  delete Form1;
  Form1 = nullptr;
  CarEditDlg = nullptr;
  CarAboutDlg = nullptr;
  WelcomeDlg = nullptr;
  CarOptionsDlg = nullptr;
}
