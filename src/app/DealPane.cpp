#include "app/DealPane.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <utility>

#include "core/OwnershipText.h"
#include "platform/Application.h"
#include "platform/Command.h"
#include "platform/QtText.h"
#include "platform/WebLinks.h"

namespace {

// Space above a heading and below the title and the notes, in pixels.
constexpr int HeadingSpace = 8;
constexpr int NoteSpace = 3;

// Keys the pane answers itself while it has the focus, before the menus'
// shortcuts for the same keys (Edit > Copy, Help > Contents) can take them.
bool IsPaneKey(QKeyEvent* event) {
  return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::HelpContents);
}

struct TLineFormats {
  QTextCharFormat Plain;
  QTextCharFormat Bold;
  QTextCharFormat Title;
};

TLineFormats LineFormats(const QTextDocument& document) {
  TLineFormats formats;
  formats.Bold.setFontWeight(QFont::Bold);
  formats.Title = formats.Bold;
  formats.Title.setFontPointSize(document.defaultFont().pointSizeF() * 1.25);
  return formats;
}

const QTextCharFormat& CharFormat(const TLineFormats& formats, TDealLineKind kind) {
  switch (kind) {
    case TDealLineKind::Title: return formats.Title;
    case TDealLineKind::Heading:
    case TDealLineKind::Total: return formats.Bold;
    case TDealLineKind::Item:
    case TDealLineKind::Note:
    case TDealLineKind::Link: break;
  }
  return formats.Plain;
}

// A line's own texts: the car's notes and link are UTF-8, the rest of the
// pane Windows-1252 as the records are.
QString LineLabel(const TDealLine& line) {
  return line.Unicode ? QString::fromStdString(line.Label) : FromAnsi(line.Label);
}
QString LineValue(const TDealLine& line) {
  return line.Unicode ? QString::fromStdString(line.Value) : FromAnsi(line.Value);
}

// A link line: its label, then the link as the browser shows one.
void InsertLink(QTextCursor& cursor, const TDealLine& line, const TLineFormats& formats) {
  cursor.insertText(LineLabel(line) + QLatin1Char(' '), formats.Plain);
  QTextCharFormat link = formats.Plain;
  const QUrl url = WebLinkUrl(line.Value);
  // Only a link the browser may be given is one; anything else stays text.
  if (url.isValid()) {
    link.setAnchor(true);
    link.setAnchorHref(url.toString());
    link.setFontUnderline(true);
    link.setForeground(QPalette().brush(QPalette::Link));
  }
  cursor.insertText(LineValue(line), link);
}

QList<QTextOption::Tab> ValueTab(qreal tabStop) { return {QTextOption::Tab(tabStop, QTextOption::RightTab)}; }

QTextBlockFormat BlockFormat(TDealLineKind kind, qreal tabStop) {
  QTextBlockFormat block;
  block.setTabPositions(ValueTab(tabStop));
  if (kind == TDealLineKind::Heading) block.setTopMargin(HeadingSpace);
  if (kind == TDealLineKind::Title || kind == TDealLineKind::Note) block.setBottomMargin(NoteSpace);
  return block;
}

// The value stands at the right edge, at the pane's one tab stop, kept
// whole and on the same line as the end of its label: a label too long for
// one line is broken between words, so that its last line leaves room for
// the value.
QString LineText(const TDealLine& line, const QFontMetricsF& metrics, qreal textWidth) {
  const QString label = LineLabel(line);
  if (line.Kind != TDealLineKind::Item && line.Kind != TDealLineKind::Total) return label;
  const QString value = LineValue(line).replace(QLatin1Char(' '), QChar::Nbsp);
  // Before the pane has a width (it was never shown) nothing is broken: the
  // text is laid out again at the width it shows at.
  if (textWidth <= 0) return label + QLatin1Char('\t') + value;
  const qreal valueRoom = metrics.horizontalAdvance(QStringLiteral("  ") + value);
  // Most labels fit beside their value whole: then no part of one is measured.
  if (metrics.horizontalAdvance(label) + valueRoom <= textWidth) return label + QLatin1Char('\t') + value;
  const auto width = [&metrics](const QStringList& words) { return metrics.horizontalAdvance(words.join(' ')); };
  QStringList lines;
  QStringList last;
  for (const QString& word : label.split(QLatin1Char(' '))) {
    if (!last.isEmpty() && width(last + QStringList{word}) > textWidth) {
      lines << last.join(QLatin1Char(' '));
      last.clear();
    }
    last << word;
  }
  // The last line's last word goes down to a line of its own, with the
  // value, where the value has no room beside the whole line.
  if (last.size() > 1 && width(last) + valueRoom > textWidth) {
    const QString word = last.takeLast();
    lines << last.join(QLatin1Char(' '));
    last = QStringList{word};
  }
  lines << last.join(QLatin1Char(' '));
  return lines.join(QChar(QChar::LineSeparator)) + QLatin1Char('\t') + value;
}

bool SameKinds(const std::vector<TDealLine>& a, const std::vector<TDealLine>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const TDealLine& x, const TDealLine& y) { return x.Kind == y.Kind; });
}

}  // namespace

void TDealBrowser::FillDocument(const std::vector<TDealLine>& shown) {
  QTextDocument& doc = *document();
  const TLineFormats formats = LineFormats(doc);
  // Only items and totals are measured: in the plain font or in bold.
  const QFontMetricsF plain(formats.Plain.font().resolve(doc.defaultFont()));
  const QFontMetricsF bold(formats.Bold.font().resolve(doc.defaultFont()));
  auto insert = [&](QTextCursor& at, const TDealLine& line) {
    if (line.Kind == TDealLineKind::Link) return InsertLink(at, line, formats);
    at.insertText(LineText(line, line.Kind == TDealLineKind::Total ? bold : plain, FTextWidth),
                  CharFormat(formats, line.Kind));
  };
  QTextCursor cursor(&doc);
  cursor.beginEditBlock();
  if (SameKinds(FLines, shown) && doc.blockCount() == static_cast<int>(FLines.size())) {
    // Only the lines that changed are laid out anew: an edit changes a few.
    QTextBlock block = doc.begin();
    for (std::size_t i = 0; i < FLines.size(); ++i, block = block.next()) {
      if (FLines[i] == shown[i]) continue;
      cursor.setPosition(block.position());
      cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      cursor.removeSelectedText();
      insert(cursor, FLines[i]);
    }
  } else {
    // Paragraphs rather than a table: a table costs the pane several times
    // as long to lay out.
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    for (std::size_t i = 0; i < FLines.size(); ++i) {
      if (i == 0)
        cursor.setBlockFormat(BlockFormat(FLines[i].Kind, FTextWidth));
      else
        cursor.insertBlock(BlockFormat(FLines[i].Kind, FTextWidth));
      insert(cursor, FLines[i]);
    }
  }
  cursor.endEditBlock();
}

void TDealBrowser::ShowLines(std::vector<TDealLine> lines) {
  if (!FPlainText.isEmpty() && lines == FLines) return;
  std::vector<TDealLine> shown = std::exchange(FLines, std::move(lines));
  FillDocument(shown);
  FPlainText = QString::fromStdString(DealPlainText(FLines));
  // Read first by screen readers: what the pane is about.
  setAccessibleDescription(FLines.empty() ? QString() : FromAnsi(FLines.front().Label));
}

// --- The pane's text ------------------------------------------------------------

TDealBrowser::TDealBrowser(QWidget* parent) : QTextBrowser(parent) {
  setObjectName(QStringLiteral("DealBrowser"));
  setAccessibleName(tr("Deal details"));
  setOpenLinks(false);
  setFocusPolicy(Qt::StrongFocus);
  // Selectable by mouse and keys, as a read-only text is; its one link
  // (the listing) followed by a click or by Tab and Enter.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::LinksAccessibleByMouse |
                          Qt::LinksAccessibleByKeyboard);
  connect(this, &QTextBrowser::anchorClicked, this, Command([this] {
            if (OnLinkClick) OnLinkClick();
          }));
}

void TDealBrowser::CopyClick() {
  const QString selected = textCursor().selectedText();
  // A selection spans paragraphs with U+2029, which the clipboard wants as
  // line breaks; a long label is broken with U+2028, which was a space.
  QGuiApplication::clipboard()->setText(selected.isEmpty() ? FPlainText
                                                           : QString(selected)
                                                                 .replace(QChar::ParagraphSeparator, QChar('\n'))
                                                                 .replace(QChar::LineSeparator, QChar(' '))
                                                                 .replace(QChar::Nbsp, QChar(' ')));
}

void TDealBrowser::HelpClick() {
  if (TApplication* app = TApplication::Instance()) app->HelpContext(DealHelpContext);
}

bool TDealBrowser::viewportEvent(QEvent* event) {
  // The values' tab stop follows the width the text has, scroll bar or not:
  // the width the document took from the resize, so that the stop never
  // lies past the line's end.
  const bool handled = QTextBrowser::viewportEvent(event);
  if (event->type() == QEvent::Resize) {
    const qreal textWidth = std::max<qreal>(0, document()->textWidth() - 2 * document()->documentMargin() - 1);
    if (textWidth != FTextWidth) {
      FTextWidth = textWidth;
      FillDocument({});
    }
  }
  return handled;
}

bool TDealBrowser::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && IsPaneKey(static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QTextBrowser::event(event);
}

void TDealBrowser::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopyClick();
  } else if (event->matches(QKeySequence::HelpContents)) {
    HelpClick();
  } else {
    QTextBrowser::keyPressEvent(event);
    return;
  }
  event->accept();
}

std::unique_ptr<QMenu> TDealBrowser::ContextMenu() {
  // The caller owns the menu alone: no parent that would delete it too.
  auto menu = std::make_unique<QMenu>();
  menu->setObjectName(QStringLiteral("DealMenu"));
  QAction* copy = menu->addAction(tr("&Copy"), this, &TDealBrowser::CopyClick);
  copy->setObjectName(QStringLiteral("DealCopyAction"));
  copy->setShortcut(QKeySequence::Copy);
  QAction* all = menu->addAction(tr("Select &All"), this, &QTextBrowser::selectAll);
  all->setObjectName(QStringLiteral("DealSelectAllAction"));
  all->setShortcut(QKeySequence::SelectAll);
  return menu;
}

void TDealBrowser::contextMenuEvent(QContextMenuEvent* event) { ContextMenu()->exec(event->globalPos()); }

// --- The pane -------------------------------------------------------------------

TDealPane::TDealPane(QWidget* parent) : QDockWidget(parent) {
  setObjectName(QStringLiteral("DealPanel"));
  setWindowTitle(tr("Deal Details"));
  auto* body = new QWidget(this);
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  FBrowser = new TDealBrowser(body);
  FBrowser->setMinimumWidth(DealPaneMinimumWidth);
  column->addWidget(FBrowser, 1);
  // No accelerators: Alt and a letter stay the main menu's.
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(2, 0, 2, 2);
  const auto button = [&](const char* name, const QString& caption, std::function<void()> TDealPane::*command) {
    auto* b = new QPushButton(caption, body);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, Command([this, command] {
              if (this->*command) (this->*command)();
            }));
    buttons->addWidget(b);
    return b;
  };
  FDetailsBtn = button("DealDetailsBtn", tr("Details..."), &TDealPane::OnDetailsClick);
  FAssumptionsBtn = button("DealAssumptionsBtn", tr("Assumptions..."), &TDealPane::OnAssumptionsClick);
  FOpenListingBtn = button("DealOpenListingBtn", tr("Open Listing"), &TDealPane::OnOpenListingClick);
  buttons->addStretch(1);
  column->addLayout(buttons);
  setWidget(body);
  setFocusProxy(FBrowser);
  FBrowser->OnLinkClick = [this] {
    if (OnOpenListingClick) OnOpenListingClick();
  };
}

void TDealPane::ShowDeal(const TProject& project, int index, TDistanceUnit unit) {
  std::vector<TDealLine> lines = DealLines(project, index);
  std::vector<TDealLine> owning = OwnershipLines(project, index, unit);
  lines.insert(lines.end(), std::make_move_iterator(owning.begin()), std::make_move_iterator(owning.end()));
  FBrowser->ShowLines(std::move(lines));
  const bool car = index >= 0 && index < project.VehicleCount;
  FDetailsBtn->setEnabled(car);
  FOpenListingBtn->setEnabled(car &&
                              WebLinkUrl(project.Vehicles[static_cast<std::size_t>(index)].Details.Listing).isValid());
}

void TDealPane::ShowNothing() { FBrowser->ShowLines({}); }
