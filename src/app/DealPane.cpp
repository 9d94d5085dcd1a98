#include "app/DealPane.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include "platform/Application.h"
#include "platform/QtText.h"

namespace {

QString Html(const std::string& ansi) { return FromAnsi(ansi).toHtmlEscaped(); }

// Keys the pane answers itself while it has the focus, before the menus'
// shortcuts for the same keys (Edit > Copy, Help > Contents) can take them.
bool IsPaneKey(QKeyEvent* event) {
  return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::HelpContents);
}

}  // namespace

QString DealHtml(const std::vector<TDealLine>& lines) {
  QString html;
  bool inTable = false;
  auto endTable = [&] {
    if (inTable) html += QStringLiteral("</table>");
    inTable = false;
  };
  for (const TDealLine& line : lines) {
    switch (line.Kind) {
      case TDealLineKind::Title:
        endTable();
        html += QStringLiteral("<h3>%1</h3>").arg(Html(line.Label));
        break;
      case TDealLineKind::Heading:
        endTable();
        html += QStringLiteral("<h4>%1</h4>").arg(Html(line.Label));
        break;
      case TDealLineKind::Note:
        endTable();
        html += QStringLiteral("<p>%1</p>").arg(Html(line.Label));
        break;
      case TDealLineKind::Item:
      case TDealLineKind::Total: {
        if (!inTable) html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">");
        inTable = true;
        const bool total = line.Kind == TDealLineKind::Total;
        const QString label = total ? QStringLiteral("<b>%1</b>").arg(Html(line.Label)) : Html(line.Label);
        const QString value = total ? QStringLiteral("<b>%1</b>").arg(Html(line.Value)) : Html(line.Value);
        html += QStringLiteral("<tr><td>%1</td><td align=\"right\" style=\"white-space: nowrap\">%2</td></tr>")
                    .arg(label, value);
        break;
      }
    }
  }
  endTable();
  return html;
}

// --- The pane's text ------------------------------------------------------------

TDealBrowser::TDealBrowser(QWidget* parent) : QTextBrowser(parent) {
  setObjectName(QStringLiteral("DealBrowser"));
  setAccessibleName(QStringLiteral("Deal details"));
  setOpenLinks(false);
  setFocusPolicy(Qt::StrongFocus);
  // Selectable by mouse and keys, as a read-only text is.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TDealBrowser::CopyClick() {
  const QString selected = textCursor().selectedText();
  // A selection spans paragraphs with U+2029; the clipboard wants line breaks.
  QGuiApplication::clipboard()->setText(selected.isEmpty() ? PlainText
                                                           : QString(selected).replace(QChar(0x2029), QChar('\n')));
}

void TDealBrowser::HelpClick() {
  if (TApplication* app = TApplication::Instance()) app->HelpContext(DealHelpContext);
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
  auto menu = std::make_unique<QMenu>(this);
  menu->setObjectName(QStringLiteral("DealMenu"));
  QAction* copy = menu->addAction(QStringLiteral("&Copy"), this, &TDealBrowser::CopyClick);
  copy->setObjectName(QStringLiteral("DealCopyAction"));
  copy->setShortcut(QKeySequence::Copy);
  QAction* all = menu->addAction(QStringLiteral("Select &All"), this, &QTextBrowser::selectAll);
  all->setObjectName(QStringLiteral("DealSelectAllAction"));
  all->setShortcut(QKeySequence::SelectAll);
  return menu;
}

void TDealBrowser::contextMenuEvent(QContextMenuEvent* event) { ContextMenu()->exec(event->globalPos()); }

// --- The pane -------------------------------------------------------------------

TDealPane::TDealPane(QWidget* parent) : QDockWidget(parent) {
  setObjectName(QStringLiteral("DealPanel"));
  setWindowTitle(QStringLiteral("Deal Details"));
  FBrowser = new TDealBrowser(this);
  setWidget(FBrowser);
  setFocusProxy(FBrowser);
}

void TDealPane::ShowDeal(const TProject& project, int index) {
  std::vector<TDealLine> lines = DealLines(project, index);
  if (FShown && lines == FLines) return;
  FBrowser->setHtml(DealHtml(lines));
  FBrowser->PlainText = FromAnsi(DealPlainText(lines));
  // Read first by screen readers: what the pane is about.
  FBrowser->setAccessibleDescription(FromAnsi(lines.front().Label));
  FLines = std::move(lines);
  FShown = true;
}
