#pragma once
// TRadioGroup: a titled group of radio buttons laid out in columns (filled
// top to bottom, then left to right), read and set by the index of the
// checked item. The arrow keys check the next or previous item in item
// order, going round at the ends, whatever the columns.

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

class TRadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  TRadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent = nullptr);

  int Count() const { return static_cast<int>(FButtons.size()); }
  QRadioButton* Button(int index) const { return FButtons.at(static_cast<std::size_t>(index)); }
  // The checked item, -1 when none is.
  int ItemIndex() const;
  // Checks the item; an index outside the items leaves none checked.
  void SetItemIndex(int index);
  // Focuses the checked item (the first when none is), as entering the
  // group by Tab would.
  void FocusItem(Qt::FocusReason reason = Qt::TabFocusReason);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QButtonGroup* FGroup = nullptr;
  std::vector<QRadioButton*> FButtons;
};
