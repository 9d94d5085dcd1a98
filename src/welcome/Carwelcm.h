#pragma once
// The welcome dialog shown at start.

#include <QDialog>

class TWelcomeDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TWelcomeDlg(QWidget* parent = nullptr);
};
