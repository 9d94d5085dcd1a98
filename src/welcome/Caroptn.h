#pragma once
// The program options dialog.

#include <QDialog>

class TCarOptionsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TCarOptionsDlg(QWidget* parent = nullptr);
};
