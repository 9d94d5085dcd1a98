/*
 * Lays out radio buttons column by column and gives each one its item index as its id in the
 * button group, so the checked id is the item index. The group box also filters its buttons'
 * events, which lets it handle the arrow keys before a button does.
 */
#include "widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <algorithm>

TRadioGroup::TRadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent), FGroup(new QButtonGroup(this)) {
  auto* grid = new QGridLayout(this);
  const int count = static_cast<int>(items.size());
  // Rounded up so that every item finds a place: 7 items in 3 columns give (7 + 2) / 3 = 3 rows,
  // and item 4 goes to row 1, column 1.
  const int perColumn = columns > 0 ? (count + columns - 1) / columns : count;
  for (int i = 0; i < count; ++i) {
    auto* button = new QRadioButton(items[i], this);
    FGroup->addButton(button, i);
    grid->addWidget(button, perColumn ? i % perColumn : i, perColumn ? i / perColumn : 0);
    button->installEventFilter(this);
    FButtons.push_back(button);
  }
  for (int c = 0; c < columns; ++c) grid->setColumnStretch(c, 1);
}

int TRadioGroup::ItemIndex() const { return FGroup->checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
  if (index >= 0 && index < Count()) {
    Button(index)->setChecked(true);
    return;
  }
  // An exclusive group never lets its last checked button go.
  FGroup->setExclusive(false);
  for (QRadioButton* button : FButtons) button->setChecked(false);
  FGroup->setExclusive(true);
}

void TRadioGroup::FocusItem(Qt::FocusReason reason) {
  if (FButtons.empty()) return;
  Button(std::max(ItemIndex(), 0))->setFocus(reason);
}

bool TRadioGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QGroupBox::eventFilter(watched, event);
  int step = 0;
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right: step = 1; break;
    case Qt::Key_Up:
    case Qt::Key_Left: step = -1; break;
    default: return QGroupBox::eventFilter(watched, event);
  }
  const auto at = std::find(FButtons.begin(), FButtons.end(), watched);
  if (at == FButtons.end()) return QGroupBox::eventFilter(watched, event);
  const int count = Count();
  // Adding count keeps the sum from going negative: with 4 items, Up on item 0 gives (0 - 1 + 4) %
  // 4 = 3, the last.
  QRadioButton* next = Button((static_cast<int>(at - FButtons.begin()) + step + count) % count);
  next->setFocus(Qt::TabFocusReason);
  next->setChecked(true);
  // Stops the key here, or the button's own arrow handling would move again.
  return true;
}
