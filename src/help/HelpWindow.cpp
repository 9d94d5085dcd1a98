/*
 * Builds the help window: a contents tree, a keyword index and a full-text search on tabs beside
 * the browser that shows the topic. Tree items and search results carry a topic path under
 * TopicRole, and picking one leads through ShowTopic to the browser. The browser's sourceChanged
 * signal comes back to TopicChanged, which selects the matching contents item with the tree's
 * signals blocked, so that the two don't drive each other in a circle. Topic texts are extracted
 * on the first search and kept for later ones.
 */
#include "help/HelpWindow.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "help/ChmFile.h"
#include "help/HelpBrowser.h"
#include "platform/Command.h"
#include "platform/ModalDialogs.h"
#include "platform/QtExtras.h"

namespace {

constexpr int TopicRole = Qt::UserRole;

// Compares pages only: "/a.html#x" and "/A.html" are the same topic.
bool SameTopic(const QString& a, const QString& b) {
  return a.section(QLatin1Char('#'), 0, 0).compare(b.section(QLatin1Char('#'), 0, 0), Qt::CaseInsensitive) == 0;
}

QTreeWidget* MakeTree(QWidget* parent) {
  auto* tree = new QTreeWidget(parent);
  tree->setHeaderHidden(true);
  tree->setUniformRowHeights(true);
  tree->setRootIsDecorated(true);
  tree->header()->setStretchLastSection(true);
  return tree;
}

// A tab page that starts with a prompt over the box it labels.
QLineEdit* AddPromptedBox(QWidget* page, const QString& prompt) {
  // MakeIndexTab and MakeSearchTab cast the page's layout back to QVBoxLayout to add to it, so it
  // must stay one.
  auto* layout = new QVBoxLayout(page);
  auto* label = new QLabel(prompt, page);
  // Over as many lines as the tabs' width needs.
  label->setWordWrap(true);
  auto* box = new QLineEdit(page);
  box->setClearButtonEnabled(true);
  // The buddy link makes the prompt's & shortcut put the focus in the box.
  label->setBuddy(box);
  layout->addWidget(label);
  layout->addWidget(box);
  return box;
}

}  // namespace

THelpWindow::THelpWindow(std::shared_ptr<TChmFile> file, QWidget* parent)
    : QMainWindow(parent, Qt::Window), FFile(std::move(file)) {
  setWindowTitle(FFile->Title());
  // Help never keeps the program running once its main window has closed.
  setAttribute(Qt::WA_QuitOnClose, false);

  FBrowser = new THelpBrowser(FFile, this);
  FBrowser->document()->setDocumentMargin(14);
  FTabs = new QTabWidget(this);
  // The tab order must match TNavigationTab, whose values are used as tab indexes.
  FTabs->addTab(MakeContentsTab(), tr("Contents"));
  FTabs->addTab(MakeIndexTab(), tr("Index"));
  FTabs->addTab(MakeSearchTab(), tr("Search"));

  FSplitter = new QSplitter(Qt::Horizontal, this);
  FSplitter->addWidget(FTabs);
  FSplitter->addWidget(FBrowser);
  FSplitter->setChildrenCollapsible(false);
  FSplitter->setStretchFactor(1, 1);
  FSplitter->setSizes({270, 650});
  // Narrow enough to stand beside a dialog on a small screen: the topic
  // alone, the tabs folded away.
  FTabs->setMinimumWidth(1);
  FBrowser->setMinimumWidth(180);
  // Overrides the general setting for the tabs alone, so that FitNavigation can give them zero
  // width while the topic can't be folded away.
  FSplitter->setCollapsible(0, true);
  setCentralWidget(FSplitter);
  MakeToolBar();
  resize(920, 640);

  connect(FBrowser, &QTextBrowser::sourceChanged, this, Command(this, &THelpWindow::TopicChanged));
}

void THelpWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Once the splitter has taken the new width.
  QMetaObject::invokeMethod(this, &THelpWindow::FitNavigation, Qt::QueuedConnection);
}

void THelpWindow::FitNavigation() {
  // The tabs take from a fifth to a third of the width, and at least the
  // room their captions need, and the topic the rest; in a window too
  // narrow for both, the topic alone.
  const QList<int> sizes = FSplitter->sizes();
  const int total = sizes.value(0) + sizes.value(1);
  if (total <= 0) return;
  const int captions =
      FTabs->tabBar()->sizeHint().width() + 2 * FTabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  // With a total of 900 and captions needing 200, a fifth is 180, so the tabs get 200 to 300. If
  // the captions needed 320, more than a third, the max would raise the upper bound to 320 as
  // well, since std::clamp must not get an upper bound below the lower one. Tabs folded to 0 come
  // back at the least width once the window reaches FullWidth.
  const int least = std::min(std::max(total / 5, captions), total - FBrowser->minimumWidth());
  const int tabs = width() < FullWidth ? 0 : std::clamp(sizes.value(0), least, std::max(least, total / 3));
  if (tabs != sizes.value(0)) FSplitter->setSizes({tabs, total - tabs});
}

QWidget* THelpWindow::MakeContentsTab() {
  FContents = MakeTree(this);
  FillTree(FContents, nullptr, FFile->Contents());
  FContents->expandAll();
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  connect(FContents, &QTreeWidget::itemExpanded, this,
          Command([open](QTreeWidgetItem* item) { item->setIcon(0, open); }));
  connect(FContents, &QTreeWidget::itemCollapsed, this,
          Command([closed](QTreeWidgetItem* item) { item->setIcon(0, closed); }));
  connect(FContents, &QTreeWidget::currentItemChanged, this,
          Command([this](QTreeWidgetItem* item) { ShowItemTopic(item); }));
  // Clicking the item that is already current doesn't emit currentItemChanged, so this signal
  // brings the reader back to the top of a page after a link to another part of it. On a new item
  // both signals come, and ShowItemTopic skips a page already shown from its top.
  connect(FContents, &QTreeWidget::itemClicked, this, Command([this](QTreeWidgetItem* item) { ShowItemTopic(item); }));
  return FContents;
}

QWidget* THelpWindow::MakeIndexTab() {
  auto* page = new QWidget(this);
  FIndexEdit = AddPromptedBox(page, tr("&Type in the keyword to find:"));
  FIndex = MakeTree(page);
  FIndex->setRootIsDecorated(false);
  FIndex->setIndentation(14);
  FillTree(FIndex, nullptr, FFile->Index());
  FIndex->expandAll();
  auto* display = new QPushButton(tr("&Display"), page);
  auto* layout = static_cast<QVBoxLayout*>(page->layout());
  layout->addWidget(FIndex, 1);
  layout->addWidget(display, 0, Qt::AlignRight);

  connect(FIndexEdit, &QLineEdit::textEdited, this, Command(this, &THelpWindow::IndexTextEdited));
  connect(FIndexEdit, &QLineEdit::returnPressed, this, Command([this] { ShowItemTopic(FIndex->currentItem()); }));
  connect(FIndex, &QTreeWidget::itemActivated, this, Command([this](QTreeWidgetItem* item) { ShowItemTopic(item); }));
  connect(display, &QPushButton::clicked, this, Command([this] { ShowItemTopic(FIndex->currentItem()); }));
  return page;
}

QWidget* THelpWindow::MakeSearchTab() {
  auto* page = new QWidget(this);
  FSearchEdit = AddPromptedBox(page, tr("Type in the &word(s) to search for:"));
  auto* list = new QPushButton(tr("&List Topics"), page);
  FSearchStatus = new QLabel(page);
  FSearchResults = new QListWidget(page);
  auto* row = new QHBoxLayout;
  row->addWidget(FSearchStatus, 1);
  row->addWidget(list);
  auto* layout = static_cast<QVBoxLayout*>(page->layout());
  layout->addLayout(row);
  layout->addWidget(FSearchResults, 1);

  connect(FSearchEdit, &QLineEdit::returnPressed, this, Command(this, &THelpWindow::RunSearch));
  connect(list, &QPushButton::clicked, this, Command(this, &THelpWindow::RunSearch));
  connect(FSearchResults, &QListWidget::itemClicked, this, Command([this](QListWidgetItem* item) {
            ShowTopic(item->data(TopicRole).toString());
            // Point at the first place the search found.
            FBrowser->moveCursor(QTextCursor::Start);
            // FSearchWords belongs to the last search run, so it still fits the results if the box
            // has been edited since.
            if (!FSearchWords.isEmpty()) FBrowser->find(FSearchWords.first());
          }));
  return page;
}

void THelpWindow::MakeToolBar() {
  QToolBar* bar = addToolBar(tr("Navigation"));
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  QAction* back =
      bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"), FBrowser, &QTextBrowser::backward);
  back->setShortcut(QKeySequence::Back);
  back->setEnabled(false);
  QAction* forward =
      bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Forward"), FBrowser, &QTextBrowser::forward);
  forward->setShortcut(QKeySequence::Forward);
  forward->setEnabled(false);
  bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("Home"), this,
                 Command([this] { ShowTopic(QString()); }));
  bar->addSeparator();
  QAction* print = bar->addAction(QIcon::fromTheme(QStringLiteral("document-print")), tr("Print..."), this,
                                  Command(this, &THelpWindow::Print));
  print->setShortcut(QKeySequence::Print);
  // Close has no button: adding the action to the window is enough for its shortcut to work.
  auto* close = new QAction(tr("Close"), this);
  close->setShortcut(QKeySequence::Close);
  connect(close, &QAction::triggered, this, &QWidget::close);
  addAction(close);
  connect(FBrowser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(FBrowser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
}

// Adds the entries under parent, or at the top level when it is null, and calls itself for their
// children. The contents tree is recognised by comparing with FContents, so that must be set
// before the tree is filled. Only an entry's first topic is kept on its item.
void THelpWindow::FillTree(QTreeWidget* tree, QTreeWidgetItem* parent, const std::vector<TSitemapEntry>& entries) {
  const bool contents = tree == FContents;
  for (const TSitemapEntry& entry : entries) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, entry.Name);
    // PathOf also ends in AbsolutePath, so the stored path can be compared with the browser's.
    if (!entry.Topics.empty()) item->setData(0, TopicRole, TChmFile::AbsolutePath(entry.Topics.front().Local));
    if (contents)
      item->setIcon(0, style()->standardIcon(entry.Children.empty() ? QStyle::SP_FileIcon : QStyle::SP_DirOpenIcon));
    FillTree(tree, item, entry.Children);
  }
}

// An empty path means the file's default topic, which is how the Home button asks for it.
void THelpWindow::ShowTopic(const QString& path) { FBrowser->ShowTopic(path.isEmpty() ? FFile->DefaultTopic() : path); }

bool THelpWindow::HasTopic() const { return !FBrowser->CurrentTopic().isEmpty(); }

QString THelpWindow::CurrentTopic() const { return FBrowser->CurrentTopic(); }

void THelpWindow::ShowNavigationTab(TNavigationTab tab) { FTabs->setCurrentIndex(tab); }

THelpWindow::TNavigationTab THelpWindow::CurrentNavigationTab() const {
  return static_cast<TNavigationTab>(FTabs->currentIndex());
}

void THelpWindow::ShowIndex(const QString& keyword) {
  ShowNavigationTab(ntIndex);
  FIndexEdit->setText(keyword);
  // setText doesn't emit textEdited, so the lookup is called by hand.
  IndexTextEdited(keyword);
  FIndexEdit->setFocus();
}

void THelpWindow::Search(const QString& words) {
  ShowNavigationTab(ntSearch);
  FSearchEdit->setText(words);
  RunSearch();
}

// Keeps the Contents tab on the topic shown, whichever way it was reached.
void THelpWindow::TopicChanged(const QUrl& url) {
  const QString topic = THelpBrowser::PathOf(url);
  QTreeWidgetItem* current = FContents->currentItem();
  // An item that already matches stays selected, so a page listed twice in the tree doesn't make
  // the selection jump to its first place.
  if (current && SameTopic(current->data(0, TopicRole).toString(), topic)) return;
  // A book and its first page may share a topic: the page is the closer match.
  QTreeWidgetItem* found = nullptr;
  // Takes the first match and goes on replacing it only while it has children, so the first
  // childless match wins.
  for (QTreeWidgetItemIterator it(FContents); *it; ++it)
    if (SameTopic((*it)->data(0, TopicRole).toString(), topic) && (!found || found->childCount())) found = *it;
  // Without the block, setCurrentItem would call ShowItemTopic: after a link to "/a.html#part" it
  // would see the fragment and load "/a.html" again from the top.
  const QSignalBlocker block(FContents);
  FContents->setCurrentItem(found);
  if (found) FContents->scrollToItem(found);
}

void THelpWindow::ShowItemTopic(QTreeWidgetItem* item) {
  // A heading without a page of its own leads to its first page.
  while (item && item->data(0, TopicRole).toString().isEmpty()) item = item->childCount() ? item->child(0) : nullptr;
  if (!item) return;
  const QString topic = item->data(0, TopicRole).toString();
  // CurrentTopic leaves out the fragment, so a page open at "#part" is shown again from its top,
  // while one already shown without a fragment is left alone.
  if (topic != FBrowser->CurrentTopic() || !FBrowser->source().fragment().isEmpty()) ShowTopic(topic);
}

void THelpWindow::IndexTextEdited(const QString& text) {
  // Every keyword starts with the empty text, so clearing the box would otherwise jump to the
  // first one.
  if (text.isEmpty()) return;
  // Visits parents before their children and takes the first prefix match; when none fits, the old
  // selection stays.
  for (QTreeWidgetItemIterator it(FIndex); *it; ++it)
    if ((*it)->text(0).startsWith(text, Qt::CaseInsensitive)) {
      FIndex->setCurrentItem(*it);
      FIndex->scrollToItem(*it, QAbstractItemView::PositionAtTop);
      return;
    }
}

void THelpWindow::RunSearch() {
  static const QRegularExpression spaces(QStringLiteral("\\s+"));
  FSearchWords = FSearchEdit->text().split(spaces, Qt::SkipEmptyParts);
  FSearchResults->clear();
  FSearchStatus->clear();
  if (FSearchWords.isEmpty()) return;
  if (FSearchTopics.empty()) {
    static const QRegularExpression title(
        QStringLiteral("<title>(.*?)</title>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression head(
        QStringLiteral("<head\\b.*?</head>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    for (const QString& path : FFile->TopicPaths()) {
      // A topic that can't be read becomes an empty text; without a title, "/page.html" is listed
      // as "page.html".
      QString html = DecodeHelpText(FFile->Read(path).value_or(QByteArray()));
      const QString name = QTextDocumentFragment::fromHtml(title.match(html).captured(1)).toPlainText().trimmed();
      // The head goes first: its style sheet link is nothing to search.
      html.remove(head);
      FSearchTopics.push_back(
          {path, name.isEmpty() ? path.mid(1) : name, QTextDocumentFragment::fromHtml(html).toPlainText()});
    }
  }
  // The pointers stay valid because FSearchTopics no longer grows in this call.
  std::vector<std::pair<int, const TSearchTopic*>> found;
  for (const TSearchTopic& topic : FSearchTopics) {
    int hits = 0;
    // Every word must occur, if only inside a longer word; one miss sets hits to 0 and drops the
    // topic. For "print page", with print found 4 times and page 2 times in text and title, hits
    // is 6.
    for (const QString& word : FSearchWords) {
      const int count =
          static_cast<int>(topic.Text.count(word, Qt::CaseInsensitive) + topic.Title.count(word, Qt::CaseInsensitive));
      if (count == 0) {
        hits = 0;
        break;
      }
      hits += count;
    }
    if (hits > 0) found.emplace_back(hits, &topic);
  }
  // Most hits first; the stable sort keeps topics with equal hits in the order of TopicPaths.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [hits, topic] : found) {
    auto* item = new QListWidgetItem(topic->Title, FSearchResults);
    item->setData(TopicRole, topic->Path);
  }
  FSearchStatus->setText(found.size() == 1 ? tr("1 topic found") : tr("%1 topics found").arg(found.size()));
}

void THelpWindow::Print() {
  const std::unique_ptr<QPrinter> printer = QtExtras().NewPrinter(QPrinter::ScreenResolution);
  // The callback sets the title before it runs the dialog; the printer is held here until the
  // topic has been printed.
  const int result = QtExtras().RunPrintDialog(*printer, this, true, [](QDialog& dialog) {
    dialog.setWindowTitle(tr("Print Topic"));
    return ExecDialog(dialog);
  });
  if (result == QDialog::Accepted) FBrowser->print(printer.get());
}
