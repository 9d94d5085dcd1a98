#pragma once
// The help window of one compiled help file: Contents, Index and Search
// tabs beside the topic, with Back, Forward, Home and Print.

#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;
class TChmFile;
class THelpBrowser;
struct TSitemapEntry;

class THelpWindow : public QMainWindow {
  Q_OBJECT

 public:
  enum TNavigationTab { ntContents = 0, ntIndex = 1, ntSearch = 2 };

  explicit THelpWindow(std::shared_ptr<TChmFile> file, QWidget* parent = nullptr);

  // Narrower than this, the window shows the topic without the tabs.
  static constexpr int FullWidth = 480;

  const std::shared_ptr<TChmFile>& File() const { return FFile; }
  // A topic by its path in the help file; empty: the file's default topic.
  void ShowTopic(const QString& path);
  bool HasTopic() const;
  QString CurrentTopic() const;

  void ShowNavigationTab(TNavigationTab tab);
  TNavigationTab CurrentNavigationTab() const;
  // The Index tab with `keyword` typed into its box.
  void ShowIndex(const QString& keyword);
  // The Search tab listing the topics that hold every word of `words`.
  void Search(const QString& words);

  QTreeWidget* ContentsTree() const { return FContents; }
  QTreeWidget* IndexTree() const { return FIndex; }
  QListWidget* SearchResults() const { return FSearchResults; }
  THelpBrowser* Browser() const { return FBrowser; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* MakeContentsTab();
  QWidget* MakeIndexTab();
  QWidget* MakeSearchTab();
  void MakeToolBar();
  void FitNavigation();
  void FillTree(QTreeWidget* tree, QTreeWidgetItem* parent, const std::vector<TSitemapEntry>& entries);
  void TopicChanged(const QUrl& url);
  void ShowItemTopic(QTreeWidgetItem* item);
  void IndexTextEdited(const QString& text);
  void RunSearch();
  void Print();

  std::shared_ptr<TChmFile> FFile;
  QSplitter* FSplitter = nullptr;
  QTabWidget* FTabs = nullptr;
  QTreeWidget* FContents = nullptr;
  QLineEdit* FIndexEdit = nullptr;
  QTreeWidget* FIndex = nullptr;
  QLineEdit* FSearchEdit = nullptr;
  QListWidget* FSearchResults = nullptr;
  QLabel* FSearchStatus = nullptr;
  THelpBrowser* FBrowser = nullptr;
  // Plain text and title of every topic, read at the first search.
  struct TSearchTopic {
    QString Path;
    QString Title;
    QString Text;
  };
  std::vector<TSearchTopic> FSearchTopics;
  QStringList FSearchWords;
};
