/*
 * Builds a titled box of radio buttons whose ids in the button group are their item indexes, so
 * the checked id is the item index, -1 for none. Each change of the checked button also moves the
 * box's focus proxy.
 */
#include "platform/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent), FGroup(new QButtonGroup(this)) {
  auto* grid = new QGridLayout(this);
  const int count = static_cast<int>(items.size());
  // Rounded up, filling column by column: 5 items in 2 columns give 3 per column, so item 3 lands
  // in row 0 of column 1.
  const int perColumn = columns > 0 ? (count + columns - 1) / columns : count;
  for (int i = 0; i < count; ++i) {
    auto* button = new QRadioButton(items[i], this);
    FGroup->addButton(button, i);
    grid->addWidget(button, perColumn ? i % perColumn : i, perColumn ? i / perColumn : 0);
    FButtons.push_back(button);
  }
  for (int c = 0; c < columns; ++c) grid->setColumnStretch(c, 1);
  connect(FGroup, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) FollowChecked();
  });
  FollowChecked();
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
  // Unchecking does not reach FollowChecked through the signal, which passes on only checked
  // buttons.
  FollowChecked();
}

void TRadioGroup::FollowChecked() {
  const int index = ItemIndex();
  if (index >= 0)
    setFocusProxy(Button(index));
  else if (!FButtons.empty())
    setFocusProxy(FButtons.front());
}
