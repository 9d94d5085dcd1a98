#include "widgets/DrawGrid.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QCache>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>
#include <QStaticText>
#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "platform/Command.h"
#include "platform/RasterCopy.h"

// The model only sizes the grid and carries the texts for screen readers;
// model row r and column c are grid row r + 1 and column c + 1.
class TDrawGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TDrawGridModel(TDrawGrid* grid) : QAbstractTableModel(grid), FGrid(grid) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : std::max(0, FGrid->RowCount() - 1);
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : std::max(0, FGrid->ColCount() - 1);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::AccessibleDescriptionRole) return RowDescription(index.row() + 1);
    if (role != Qt::DisplayRole || !FGrid->OnCellText) return {};
    return FGrid->OnCellText(index.column() + 1, index.row() + 1);
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (!FGrid->OnCellText) return {};
    if (orientation == Qt::Horizontal) return role == Qt::DisplayRole ? FGrid->OnCellText(section + 1, 0) : QVariant();
    // The header asks for its font at every paint: no texts made for that.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::AccessibleDescriptionRole) return {};
    const QString number = FGrid->OnCellText(0, section + 1);
    const QString description = RowDescription(section + 1);
    switch (role) {
      case Qt::DisplayRole: return number;
      case Qt::AccessibleTextRole: return description.isEmpty() ? number : number + QStringLiteral(", ") + description;
      case Qt::AccessibleDescriptionRole: return description;
      default: return {};
    }
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }

  void Reshape() {
    beginResetModel();
    endResetModel();
  }
  void TextsChanged() {
    if (rowCount() == 0 || columnCount() == 0) return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                     {Qt::DisplayRole, Qt::AccessibleDescriptionRole});
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
  }

 private:
  QString RowDescription(int row) const { return FGrid->OnRowDescription ? FGrid->OnRowDescription(row) : QString(); }

  TDrawGrid* FGrid;
};

namespace {

// Every change of the current cell, by mouse, keys or code, passes here.
class TDrawGridSelection : public QItemSelectionModel {
  Q_OBJECT

 public:
  TDrawGridSelection(QAbstractItemModel* model, TDrawGrid* grid) : QItemSelectionModel(model, grid), FGrid(grid) {}
  void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override {
    if (index.isValid() && !FGrid->CanSelectCell(index.column() + 1, index.row() + 1)) return;
    QItemSelectionModel::setCurrentIndex(index, command);
  }

 private:
  TDrawGrid* FGrid;
};

class TDrawGridDelegate : public QAbstractItemDelegate {
  Q_OBJECT

 public:
  explicit TDrawGridDelegate(TDrawGrid* grid) : QAbstractItemDelegate(grid), FGrid(grid) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    FGrid->PaintCell(*painter, option.rect, index.column() + 1, index.row() + 1);
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
    return {FGrid->columnWidth(index.column()), FGrid->rowHeight(index.row())};
  }

 private:
  TDrawGrid* FGrid;
};

// The fixed row (horizontal) and the fixed column (vertical).
class TDrawGridHeader : public QHeaderView {
  Q_OBJECT

 public:
  TDrawGridHeader(Qt::Orientation orientation, TDrawGrid* grid) : QHeaderView(orientation, grid), FGrid(grid) {
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setMinimumSectionSize(1);
    // The columns take the user's widths; the rows keep theirs.
    setSectionResizeMode(orientation == Qt::Horizontal ? QHeaderView::Interactive : QHeaderView::Fixed);
  }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    if (orientation() == Qt::Horizontal)
      FGrid->PaintCell(*painter, rect, logicalIndex + 1, 0);
    else
      FGrid->PaintCell(*painter, rect, 0, logicalIndex + 1);
  }
  // The sizes are set, never measured from the texts.
  QSize sectionSizeFromContents(int) const override { return {minimumSectionSize(), minimumSectionSize()}; }

 private:
  TDrawGrid* FGrid;
};

const QColor FixedLineColor(0, 0, 0);
const QColor EdgeLight(255, 255, 255);
const QColor EdgeShadow(128, 128, 128);

}  // namespace

TDrawGrid::TDrawGrid(QWidget* parent) : QTableView(parent) {
  setHorizontalHeader(new TDrawGridHeader(Qt::Horizontal, this));
  setVerticalHeader(new TDrawGridHeader(Qt::Vertical, this));
  FModel = new TDrawGridModel(this);
  setModel(FModel);
  QItemSelectionModel* old = selectionModel();
  setSelectionModel(new TDrawGridSelection(FModel, this));
  delete old;
  setItemDelegate(new TDrawGridDelegate(this));

  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(false);
  setTabKeyNavigation(false);
  setFocusPolicy(Qt::StrongFocus);
  setShowGrid(false);  // the cells draw their own lines, fixed and scrolling alike
  setWordWrap(false);
  setCornerButtonEnabled(false);
  viewport()->setAttribute(Qt::WA_Hover, false);

  // Every cell paints its whole rectangle; paintEvent fills only the space
  // past the last row or column, so nothing is painted twice.
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

  FCorner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  if (FCorner) FCorner->installEventFilter(this);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, Command([this] {
            if (!FSettingColWidths) FColWidthsSetByUser = true;
          }));
}

TDrawGrid::~TDrawGrid() = default;

void TDrawGrid::SetGridSize(int colCount, int rowCount) {
  FColCount = std::max(1, colCount);
  FRowCount = std::max(1, rowCount);
  FModel->Reshape();
}

void TDrawGrid::SetColWidths(std::span<const int> widths) {
  if (widths.empty()) return;
  FSettingColWidths = true;
  verticalHeader()->setFixedWidth(widths[0] + 1);
  for (std::size_t c = 1; c < widths.size() && int(c) < FColCount; ++c)
    horizontalHeader()->resizeSection(int(c) - 1, widths[c] + 1);
  FSettingColWidths = false;
  FColWidthsSetByUser = false;
}

QList<int> TDrawGrid::ColWidths() const {
  QList<int> widths{verticalHeader()->width() - 1};
  for (int c = 1; c < FColCount; ++c) widths << horizontalHeader()->sectionSize(c - 1) - 1;
  return widths;
}

namespace {
// Room beside a text that a fitted column keeps free, each side.
constexpr int FitMargin = 3;
}  // namespace

int TDrawGrid::FittingColWidth(int col) const {
  if (!OnCellText) return 0;
  const QFontMetrics metrics(font());
  int widest = 0;
  for (int row = 0; row < FRowCount; ++row) widest = std::max(widest, metrics.horizontalAdvance(OnCellText(col, row)));
  return widest + 2 * FitMargin;
}

int TDrawGrid::sizeHintForColumn(int column) const {
  // A double click on a header cell's edge: the texts decide, grid line included.
  return FittingColWidth(column + 1) + 1;
}

void TDrawGrid::SetDefaultRowHeight(int height) {
  verticalHeader()->setDefaultSectionSize(height + 1);
  horizontalHeader()->setFixedHeight(height + 1);
}

int TDrawGrid::Col() const { return currentIndex().column() + 1; }

int TDrawGrid::Row() const { return currentIndex().row() + 1; }

void TDrawGrid::SetCurrentCell(int col, int row) {
  FForcingCurrent = true;
  selectionModel()->setCurrentIndex(FModel->index(row - 1, col - 1), QItemSelectionModel::NoUpdate);
  FForcingCurrent = false;
}

void TDrawGrid::ShowCurrentCell() {
  if (currentIndex().isValid()) scrollTo(currentIndex());
}

bool TDrawGrid::CanSelectCell(int col, int row) const {
  if (FForcingCurrent) return true;
  bool canSelect = true;
  if (OnSelectCell) OnSelectCell(col, row, canSelect);
  return canSelect;
}

void TDrawGrid::InvalidateGrid() {
  FModel->TextsChanged();
  viewport()->update();
}

namespace {

// Shaped texts by content. Cells repeat their words and numbers from one
// paint to the next, and shaping a text is most of the cost of drawing it.
class TShapedTexts {
 public:
  const QStaticText& Get(const QString& text, const QFont& font) {
    if (font != FFont) {
      FTexts.clear();
      FFont = font;
    }
    if (auto it = FTexts.constFind(text); it != FTexts.constEnd()) return *it;
    if (FTexts.size() >= 4096) FTexts.clear();
    QStaticText shaped(text);
    shaped.setTextFormat(Qt::PlainText);
    shaped.prepare(QTransform(), font);
    return *FTexts.insert(text, shaped);
  }

 private:
  QFont FFont;
  QHash<QString, QStaticText> FTexts;
};

// A text on its background as drawn into a rectangle: what it was drawn
// with, where and onto what kind of picture.
struct TTextPictureKey {
  QString Text;
  QFont Font;
  QRgb Pen = 0;
  QRgb Brush = 0;
  QSize Size;
  QPoint At;  // the text's top-left corner in the rectangle
  qreal Ratio = 1;
  QImage::Format Format = QImage::Format_Invalid;
  int Hints = 0;
  bool operator==(const TTextPictureKey& other) const {
    return Pen == other.Pen && Brush == other.Brush && Size == other.Size && At == other.At && Ratio == other.Ratio &&
           Format == other.Format && Hints == other.Hints && Text == other.Text && Font == other.Font;
  }
};

size_t qHash(const TTextPictureKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.Text, key.Pen, key.Brush, key.Size.width(), key.Size.height(), key.At.x(), key.At.y(),
                    int(key.Format));
}

// Texts on their backgrounds as the raster engine drew them, to be copied
// rather than drawn again: a grid repaints the same cells over and over,
// and blending a text's glyphs costs many times copying its pixels. A
// picture is kept from the second time it is drawn; the first drawing
// goes straight to the painter, so a first paint costs nothing more.
class TTextPictures {
 public:
  TTextPictures() : FPictures(MaxKilobytes) {}
  // The picture for the key, or none when it is not yet kept.
  const QImage* Find(const TTextPictureKey& key) { return FPictures.object(key); }
  // Whether a picture of the key should be kept now: drawn once before.
  bool Keep(const TTextPictureKey& key) {
    if (FSeen.remove(key)) return true;
    if (FSeen.size() >= MaxSeen) FSeen.clear();
    FSeen.insert(key);
    return false;
  }
  const QImage* Insert(const TTextPictureKey& key, QImage picture) {
    const auto kilobytes = static_cast<qsizetype>(std::max<qsizetype>(1, picture.sizeInBytes() / 1024));
    auto* kept = new QImage(std::move(picture));
    return FPictures.insert(key, kept, kilobytes) ? kept : nullptr;
  }

 private:
  static constexpr qsizetype MaxKilobytes = 6 * 1024;  // a full-screen grid's cells, and then some
  static constexpr qsizetype MaxSeen = 8192;
  QCache<TTextPictureKey, QImage> FPictures;
  QSet<TTextPictureKey> FSeen;
};

// One solid pen or brush of each colour a paint sets, made once.
template <class T>
const T& KeptOfColor(const QColor& color) {
  static std::vector<T> kept;
  for (const T& each : kept)
    if (each.color() == color) return each;
  if (kept.size() >= 32) kept.clear();
  return kept.emplace_back(color);
}

}  // namespace

const QPen& TDrawGrid::PenOf(const QColor& color) { return KeptOfColor<QPen>(color); }
const QBrush& TDrawGrid::BrushOf(const QColor& color) { return KeptOfColor<QBrush>(color); }

namespace {

// Horizontal and vertical lines one pixel wide, as filled rectangles.
void HorizontalLine(QPainter& p, int x1, int x2, int y, const QColor& c) {
  p.fillRect(QRect(x1, y, x2 - x1 + 1, 1), c);
}
void VerticalLine(QPainter& p, int x, int y1, int y2, const QColor& c) { p.fillRect(QRect(x, y1, 1, y2 - y1 + 1), c); }

}  // namespace

void TDrawGrid::TextRect(QPainter& canvas, const QRect& rect, int x, int y, const QString& text) {
  static TTextPictures pictures;
  const QBrush& brush = canvas.brush();
  const QImage* target = text.isEmpty() ? nullptr : RasterCopyTarget(canvas);
  TTextPictureKey key;
  if (target && brush.style() == Qt::SolidPattern && brush.color().alpha() == 255 &&
      canvas.pen().style() == Qt::SolidLine) {
    key = {text,
           canvas.font(),
           canvas.pen().color().rgba(),
           brush.color().rgba(),
           rect.size(),
           QPoint(x - rect.left(), y - rect.top()),
           target->devicePixelRatio(),
           target->format(),
           int(canvas.renderHints())};
    const QImage* picture = pictures.Find(key);
    if (!picture && pictures.Keep(key)) {
      QImage drawn(rect.size() * key.Ratio, key.Format);
      drawn.setDevicePixelRatio(key.Ratio);
      QPainter painter(&drawn);
      painter.setRenderHints(canvas.renderHints());
      painter.setFont(canvas.font());
      painter.setPen(canvas.pen());
      painter.setBrush(brush);
      TextRect(painter, QRect(QPoint(0, 0), rect.size()), key.At.x(), key.At.y(), text);
      painter.end();
      picture = pictures.Insert(key, std::move(drawn));
    }
    if (picture) {
      canvas.drawImage(rect.topLeft(), *picture);
      return;
    }
  }
  canvas.fillRect(rect, brush);
  if (text.isEmpty()) return;
  static TShapedTexts shapedTexts;
  const QStaticText& shaped = shapedTexts.Get(text, canvas.font());
  const QSizeF size = shaped.size();
  if (x + size.width() <= rect.right() + 1 && y + size.height() <= rect.bottom() + 1) {
    canvas.drawStaticText(QPoint(x, y), shaped);  // fits: no clip needed
    return;
  }
  const bool hadClip = canvas.hasClipping();
  if (hadClip) {
    canvas.save();
    canvas.setClipRect(rect, Qt::IntersectClip);
  } else {
    canvas.setClipRect(rect);
  }
  canvas.drawStaticText(QPoint(x, y), shaped);
  if (hadClip)
    canvas.restore();
  else
    canvas.setClipping(false);
}

void TDrawGrid::PaintCell(QPainter& painter, const QRect& sectionRect, int col, int row, bool withLines) {
  // Each section keeps its last column and row of pixels for the grid lines.
  const QRect cell = sectionRect.adjusted(0, 0, -1, -1);
  const bool fixed = col == 0 || row == 0;
  const bool current = !fixed && col == Col() && row == Row();
  TGridDrawState state = fixed ? unsigned(gdFixed) : 0u;
  if (current) state |= gdSelected;
  if (current && hasFocus()) state |= gdFocused;

  const QPalette& pal = palette();
  const QColor background = current ? pal.color(QPalette::Active, QPalette::Highlight) : fixed ? FixedColor : Color;
  const QColor text = current ? pal.color(QPalette::Active, QPalette::HighlightedText)
                      : fixed ? FixedTextColor
                              : TextColor;
  painter.setBrush(BrushOf(background));
  painter.setPen(PenOf(text));
  painter.setFont(font());
  if (OnDrawCell)
    OnDrawCell(painter, col, row, cell, state);
  else
    painter.fillRect(cell, background);

  if (fixed) {  // a raised edge, as fixed cells have
    HorizontalLine(painter, cell.left(), cell.right(), cell.top(), EdgeLight);
    VerticalLine(painter, cell.left(), cell.top(), cell.bottom(), EdgeLight);
    HorizontalLine(painter, cell.left(), cell.right(), cell.bottom(), EdgeShadow);
    VerticalLine(painter, cell.right(), cell.top(), cell.bottom(), EdgeShadow);
  }
  if (state & gdFocused) {
    QPen dots(pal.color(QPalette::Active, QPalette::HighlightedText), 1, Qt::DotLine);
    painter.setPen(dots);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
  }
  if (!withLines) return;
  const QColor& line = fixed ? FixedLineColor : LineColor;
  VerticalLine(painter, sectionRect.right(), sectionRect.top(), sectionRect.bottom(), line);
  HorizontalLine(painter, sectionRect.left(), sectionRect.right(), sectionRect.bottom(), line);
}

void TDrawGrid::paintEvent(QPaintEvent* event) {
  const QHeaderView* columns = horizontalHeader();
  const QHeaderView* rows = verticalHeader();
  const int right = columns->length() - columns->offset();
  const int bottom = rows->length() - rows->offset();
  QPainter painter(viewport());
  const QRect area = viewport()->rect();
  if (right < area.width()) painter.fillRect(QRect(right, 0, area.width() - right, area.height()), Color);
  if (bottom < area.height())
    painter.fillRect(QRect(0, bottom, std::min(right, area.width()), area.height() - bottom), Color);
  if (isRightToLeft()) {
    painter.end();
    QTableView::paintEvent(event);
    return;
  }
  // Each cell in the region, straight to PaintCell: the view's own paint
  // would set up an item's options and have the style draw its row's
  // background first, all of which the cell paints over.
  const QRegion& region = event->region();
  const QRect bounds = region.boundingRect() & area;
  if (bounds.isEmpty()) return;
  const int firstRow = rows->visualIndexAt(bounds.top());
  const int firstCol = columns->visualIndexAt(bounds.left());
  if (firstRow < 0 || firstCol < 0) return;
  int lastRow = rows->visualIndexAt(bounds.bottom());
  int lastCol = columns->visualIndexAt(bounds.right());
  if (lastRow < 0) lastRow = rows->count() - 1;
  if (lastCol < 0) lastCol = columns->count() - 1;
  // The cells' lines lie at their right and bottom edges: each column's and
  // each row's as one line across the cells painted, the same pixels.
  int top = INT_MAX, bottomEdge = INT_MIN, left = INT_MAX, rightEdge = INT_MIN;
  for (int visualRow = firstRow; visualRow <= lastRow; ++visualRow) {
    const int row = rows->logicalIndex(visualRow);
    const int height = rows->sectionSize(row);
    if (height <= 0) continue;
    const int y = rows->sectionViewportPosition(row);
    top = std::min(top, y);
    bottomEdge = std::max(bottomEdge, y + height - 1);
    for (int visualCol = firstCol; visualCol <= lastCol; ++visualCol) {
      const int col = columns->logicalIndex(visualCol);
      const QRect cell(columns->sectionViewportPosition(col), y, columns->sectionSize(col), height);
      if (cell.width() <= 0) continue;
      left = std::min(left, cell.left());
      rightEdge = std::max(rightEdge, cell.right());
      PaintCell(painter, cell, col + 1, row + 1, false);
    }
  }
  if (top > bottomEdge || left > rightEdge) return;
  for (int visualCol = firstCol; visualCol <= lastCol; ++visualCol) {
    const int col = columns->logicalIndex(visualCol);
    if (columns->sectionSize(col) > 0)
      VerticalLine(painter, columns->sectionViewportPosition(col) + columns->sectionSize(col) - 1, top, bottomEdge,
                   LineColor);
  }
  for (int visualRow = firstRow; visualRow <= lastRow; ++visualRow) {
    const int row = rows->logicalIndex(visualRow);
    if (rows->sectionSize(row) > 0)
      HorizontalLine(painter, left, rightEdge, rows->sectionViewportPosition(row) + rows->sectionSize(row) - 1,
                     LineColor);
  }
}

bool TDrawGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FCorner && event->type() == QEvent::Paint) {
    QPainter painter(FCorner);
    PaintCell(painter, FCorner->rect(), 0, 0);
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

int TDrawGrid::FirstSelectableRow(int col) const {
  for (int row = 1; row < FRowCount; ++row)
    if (CanSelectCell(col, row)) return row;
  return 0;
}

int TDrawGrid::LastSelectableRow(int col) const {
  for (int row = FRowCount - 1; row >= 1; --row)
    if (CanSelectCell(col, row)) return row;
  return 0;
}

QModelIndex TDrawGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return QTableView::moveCursor(action, modifiers);
  const int col = current.column() + 1;
  const int from = current.row() + 1;
  if (action == MoveHome || action == MoveEnd) {
    const int row = action == MoveHome ? FirstSelectableRow(col) : LastSelectableRow(col);
    return row > 0 ? FModel->index(row - 1, current.column()) : current;
  }
  const QModelIndex target = QTableView::moveCursor(action, modifiers);
  if (!target.isValid()) return target;
  // A move past the last row that may become current (a page down in a
  // short list) stops at that row instead of not moving at all.
  int row = target.row() + 1;
  const int back = row > from ? -1 : 1;
  while (row != from && !CanSelectCell(target.column() + 1, row)) row += back;
  return FModel->index(row - 1, target.column());
}

namespace {
bool IsActivateKey(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }
}  // namespace

bool TDrawGrid::ActivateKeyPressedHere(const QKeyEvent& press) {
  // A held key repeats into whatever has the focus. The Enter that closed a
  // dialog (its Finish or OK) repeats into the grid once the dialog is gone:
  // marked as repeats, or as release and press pairs with one time stamp.
  if (press.isAutoRepeat()) return FActivateKeyDown;
  if (FStrayReleaseTime && *FStrayReleaseTime == press.timestamp()) return false;
  FActivateKeyDown = true;
  return true;
}

void TDrawGrid::keyPressEvent(QKeyEvent* event) {
  if (IsActivateKey(*event)) {
    if (ActivateKeyPressedHere(*event) && OnCellActivate) OnCellActivate();
    return;
  }
  const bool menuKey =
      event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
  if (menuKey && OnContextMenu) {
    AskContextMenuAtCurrentCell();
    return;
  }
  QTableView::keyPressEvent(event);
}

void TDrawGrid::keyReleaseEvent(QKeyEvent* event) {
  if (IsActivateKey(*event) && !event->isAutoRepeat()) {
    if (FActivateKeyDown)
      FStrayReleaseTime.reset();
    else
      FStrayReleaseTime = event->timestamp();
    FActivateKeyDown = false;
  }
  QTableView::keyReleaseEvent(event);
}

void TDrawGrid::focusOutEvent(QFocusEvent* event) {
  // What Enter opened took the key along.
  FActivateKeyDown = false;
  QTableView::focusOutEvent(event);
}

void TDrawGrid::AskContextMenuAtCurrentCell() {
  ShowCurrentCell();
  const QRect cell = visualRect(currentIndex());
  const QPoint at = cell.isValid() ? cell.bottomLeft() : QPoint(0, 0);
  OnContextMenu(viewport()->mapToGlobal(at), true);
}

void TDrawGrid::contextMenuEvent(QContextMenuEvent* event) {
  if (!OnContextMenu) {
    QTableView::contextMenuEvent(event);
    return;
  }
  if (event->reason() == QContextMenuEvent::Mouse)
    OnContextMenu(event->globalPos(), false);
  else
    AskContextMenuAtCurrentCell();
}

void TDrawGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableView::mouseDoubleClickEvent(event);
  // Only a cell that could become current: a double click on a cell the
  // grid refused must not act on the cell that stayed current.
  const QModelIndex cell = indexAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && cell.isValid() && cell == currentIndex() && OnCellActivate) OnCellActivate();
}

// The meta-objects of the grid's parts declared here.
#include "DrawGrid.moc"
