#pragma once
// The deal pane: a dockable pane beside the grid that shows, for the car on
// the grid's current row, how its rating is made and what to offer for it.
// The figures and texts come from core/DealText.h; the pane only shows them.

#include <QDockWidget>
#include <QMenu>
#include <QTextBrowser>
#include <functional>
#include <memory>
#include <vector>

#include "core/DealText.h"
#include "core/Units.h"
#include "help/context.h"

class QPushButton;

// The help file's topic on the deal pane.
inline constexpr int DealHelpContext = IDH_DEAL_PANE;
// Narrower than this, the pane's lines would wrap word by word.
inline constexpr int DealPaneMinimumWidth = 220;

// The pane's text: read-only, selectable, read by screen readers. Ctrl+C
// and the context menu's Copy take the pane (or the part selected) rather
// than the evaluation, and F1 opens the pane's help topic.
class TDealBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  explicit TDealBrowser(QWidget* parent = nullptr);

  // Shows the lines: a paragraph each, bold for the headings and totals,
  // each value at the right edge. Where only some lines differ from those
  // shown, only those are laid out anew.
  void ShowLines(std::vector<TDealLine> lines);
  const std::vector<TDealLine>& Lines() const { return FLines; }
  // The whole pane as plain text: one line each, a tab before a value.
  const QString& PlainText() const { return FPlainText; }
  // A link of the pane was clicked: the car's listing.
  std::function<void()> OnLinkClick;

  // The selection when there is one, otherwise the whole pane.
  void CopyClick();
  void HelpClick();
  // The context menu: Copy, Select All.
  std::unique_ptr<QMenu> ContextMenu();

 protected:
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void FillDocument(const std::vector<TDealLine>& shown);

  std::vector<TDealLine> FLines;
  QString FPlainText;
  // Where the values end: the right edge of the text.
  qreal FTextWidth = 0;
};

// The pane: the text, and below it the buttons of the cost of ownership:
// the current car's details, the project's assumptions, the car's listing.
class TDealPane : public QDockWidget {
  Q_OBJECT

 public:
  explicit TDealPane(QWidget* parent = nullptr);

  // Shows the car at `index` of the rated project, or how to add one when
  // the row holds none; distances and fuel in `unit`.
  void ShowDeal(const TProject& project, int index, TDistanceUnit unit);
  // No text at all, until the next ShowDeal.
  void ShowNothing();
  TDealBrowser* Browser() const { return FBrowser; }

  // The buttons' commands; the listing's also serves the link in the text.
  std::function<void()> OnDetailsClick;
  std::function<void()> OnAssumptionsClick;
  std::function<void()> OnOpenListingClick;

 private:
  TDealBrowser* FBrowser = nullptr;
  QPushButton* FDetailsBtn = nullptr;
  QPushButton* FAssumptionsBtn = nullptr;
  QPushButton* FOpenListingBtn = nullptr;
};
