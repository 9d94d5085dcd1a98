#pragma once
// The welcome dialog: at start (and from the File menu) it offers to open
// the last project, create a new one or open another. It hands back the
// user's choice; the main window carries it out.

#include <QDialog>
#include <QString>
#include <optional>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// How the user chose to begin.
enum class TWelcomeStart { LastProject, NewProject, ExistingProject };

struct TWelcomeChoice {
  TWelcomeStart Start = TWelcomeStart::NewProject;
  // "Don't Show This Screen Again" was ticked.
  bool DontShowAgain = false;
  bool operator==(const TWelcomeChoice&) const = default;
};

class TWelcomeDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TWelcomeDlg(QWidget* parent = nullptr);

  // Shows the dialog modally, offering the last project when there is one
  // (and selecting it; otherwise a new project), with the tick box clear.
  // The choice on OK; nothing when the dialog is closed any other way.
  std::optional<TWelcomeChoice> ChooseStart(const QString& lastProjectPath);
  // The last project the latest showing offered; empty when there was none.
  const QString& LastProjectPath() const { return FLastProjectPath; }
  void HelpBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The parts; tests and screen readers find each by its object name, the
  // field's name without the F (the banner: "Panel1", "Image1"; the choices'
  // box: "GroupBox1").
  QPushButton* FOKBtn = nullptr;
  QPushButton* FCancelBtn = nullptr;
  QPushButton* FHelpBtn = nullptr;
  QFrame* FBannerPanel = nullptr;
  QLabel* FBannerImage = nullptr;
  QGroupBox* FStartGroup = nullptr;
  QRadioButton* FLastRadio = nullptr;
  QRadioButton* FNewRadio = nullptr;
  QRadioButton* FExistRadio = nullptr;
  QCheckBox* FNoShowChk = nullptr;

  QString FLastProjectPath;
};
