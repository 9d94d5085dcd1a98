#pragma once
// The vehicle entry wizard's dialog.

#include <QDialog>

class TCarEditDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TCarEditDlg(QWidget* parent = nullptr);
};
