#pragma once
// The program's five forms, each made once at start and kept until the end.

class TForm1;
class TCarEditDlg;
class TCarAboutDlg;
class TWelcomeDlg;
class TCarOptionsDlg;

extern TForm1* Form1;
extern TCarEditDlg* CarEditDlg;
extern TCarAboutDlg* CarAboutDlg;
extern TWelcomeDlg* WelcomeDlg;
extern TCarOptionsDlg* CarOptionsDlg;

// Makes the forms in their fixed order, the main window first (its creation
// handler runs before any dialog exists); the dialogs belong to it.
void CreateForms();
// Destroys them all; the references become null.
void DestroyForms();
