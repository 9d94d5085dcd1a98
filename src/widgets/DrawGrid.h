#pragma once
// An owner-drawn grid: the owner draws every cell and decides which cells may
// become current. The first row and the first column are fixed (they stay in
// place while the rest scrolls); every other cell is a scrolling cell. The
// grid keeps no data: a read-only model hands the owner's cell texts to
// screen readers, and drawing always asks the owner.
//
// Keys: the arrows, Page Up and Page Down move the current cell and stop at
// the last cell that may become current; Home and End (also with Ctrl) go to
// the first and the last row that may; Enter activates the current cell; the
// Menu key and Shift+F10 ask for the context menu. Typed letters do nothing.

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>
#include <functional>
#include <optional>
#include <span>

class QAbstractButton;
class TDrawGridModel;

// What the owner's draw handler learns about a cell.
enum TGridDrawStateFlag : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = unsigned;

class TDrawGrid : public QTableView {
  Q_OBJECT

 public:
  explicit TDrawGrid(QWidget* parent = nullptr);
  ~TDrawGrid() override;

  // Columns 0..colCount-1 and rows 0..rowCount-1, column 0 and row 0 fixed.
  // Reshaping forgets the sizes and the current cell: set them afterwards.
  void SetGridSize(int colCount, int rowCount);
  int ColCount() const { return FColCount; }
  int RowCount() const { return FRowCount; }
  // Widths and height of the cells themselves; each gets a grid line more.
  void SetColWidths(std::span<const int> widths);
  void SetDefaultRowHeight(int height);
  // The widths of the cells as they are now, column 0 first.
  QList<int> ColWidths() const;
  // The user may drag the edge of a scrolling column's header cell to
  // resize the column; a double click on the edge fits the column to its
  // texts. True once the user has resized a column (SetColWidths clears it).
  bool ColWidthsSetByUser() const { return FColWidthsSetByUser; }
  // The width a column's texts need: the widest text of its cells, header
  // included, with a small margin each side.
  int FittingColWidth(int col) const;

  // The current cell in grid coordinates (both at least 1).
  int Col() const;
  int Row() const;
  // Makes a cell current without asking OnSelectCell (the start-up cell).
  void SetCurrentCell(int col, int row);
  // Scrolls the current cell into view.
  void ShowCurrentCell();

  // Redraws every cell; screen readers learn that the texts changed.
  void InvalidateGrid();

  // The backgrounds and the text colours of the fixed and the scrolling
  // cells, and the lines between the scrolling cells; the current cell takes
  // the palette's highlight.
  QColor FixedColor{192, 192, 192};
  QColor FixedTextColor{0, 0, 0};
  QColor Color{128, 128, 128};
  QColor TextColor{0, 0, 0};
  QColor LineColor{192, 192, 192};

  // Draws one cell, the whole rectangle (TextRect fills it in the brush):
  // the painter's brush is the cell's background (the highlight for the
  // current cell) and its pen the text colour; the rectangle excludes the
  // grid lines. Without it the grid fills the cell with its background.
  std::function<void(QPainter& canvas, int col, int row, const QRect& rect, TGridDrawState state)> OnDrawCell;
  // Whether a cell may become current (clicks and keys alike).
  std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
  // The text a cell shows, for screen readers.
  std::function<QString(int col, int row)> OnCellText;
  // What a screen reader says of a whole row besides its texts; it hears it
  // with the row's number and as the description of each of its cells.
  std::function<QString(int row)> OnRowDescription;
  // Enter on the current cell, or a double click on a cell. An Enter that
  // was pressed elsewhere (the one that closed a dialog) and still repeats
  // does not count.
  std::function<void()> OnCellActivate;
  // The context menu, at the mouse or, asked for from the keyboard, below
  // the current cell.
  std::function<void(const QPoint& globalPos, bool byKeyboard)> OnContextMenu;

  // Text at (x, y) clipped to the rectangle, over an opaque background in
  // the painter's brush; y is the top of the text.
  static void TextRect(QPainter& canvas, const QRect& rect, int x, int y, const QString& text);
  // A solid pen and brush of the colour, made once and kept: cheaper to set
  // cell after cell than a colour, which the painter makes one of each time.
  static const QPen& PenOf(const QColor& color);
  static const QBrush& BrushOf(const QColor& color);

  // Used by the grid's own parts.
  bool CanSelectCell(int col, int row) const;
  // `withLines`: the cell's own grid lines too (a paint of many cells
  // draws them all at once).
  void PaintCell(QPainter& painter, const QRect& sectionRect, int col, int row, bool withLines = true);

  // No type-ahead: a letter must not move the current row under a following
  // Delete.
  void keyboardSearch(const QString&) override {}

 protected:
  void paintEvent(QPaintEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  int sizeHintForColumn(int column) const override;

 private:
  // The first (or last) row that may become current in the column; 0: none.
  int FirstSelectableRow(int col) const;
  int LastSelectableRow(int col) const;
  bool ActivateKeyPressedHere(const QKeyEvent& press);
  void AskContextMenuAtCurrentCell();

  int FColCount = 0;
  int FRowCount = 0;
  TDrawGridModel* FModel = nullptr;
  QAbstractButton* FCorner = nullptr;
  bool FForcingCurrent = false;
  bool FSettingColWidths = false;
  bool FColWidthsSetByUser = false;
  // Whether the Enter key now held went down in the grid, and the time of
  // the last release of an Enter that went down elsewhere.
  bool FActivateKeyDown = false;
  std::optional<quint64> FStrayReleaseTime;
};
