// The help keeps up with the program: every command of the menus, the tool
// buttons, the deal pane and the chart's choices is named in the help as the
// program names it, every key they carry is in the keyboard topic, and every
// topic can be found in the contents.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <functional>
#include <memory>

#include "app/DealPane.h"
#include "app/RatingChartDock.h"
#include "help/ChmFile.h"
#include "support/MainWindowParts.h"
#include "support/ProgramTest.h"

namespace {

const QString HelpPath = QStringLiteral(VELMORA_BIN_DIR "/QUENLO.chm");
const QString KeyboardTopic = QStringLiteral("/keyboard.html");

// A topic's text as the reader sees it.
QString TopicText(const TChmFile& file, const QString& path) {
  return QTextDocumentFragment::fromHtml(QString::fromUtf8(file.Read(path).value_or(QByteArray()))).toPlainText();
}

// A caption as the help names it: without its accelerator mark and its dots.
QString HelpName(QString caption) { return caption.remove(QLatin1Char('&')).remove(QStringLiteral("...")).trimmed(); }

// A key as a whole: "F1" is not found in "F10", nor "Del" in "Delete".
bool NamesKey(const QString& text, const QString& key) {
  return text.contains(QRegularExpression(QStringLiteral("(?<![\\w+])") + QRegularExpression::escape(key) +
                                          QStringLiteral("(?![\\w+])")));
}

// The spare keys a desktop's key scheme gives a command beside its first
// (Ctrl+Ins beside Ctrl+C): they differ from one desktop to the next, so
// the help names them by example only. The keys the menus show, and those
// Velmora adds itself, are the same everywhere.
QList<QKeySequence> DesktopSpareKeys() {
  QList<QKeySequence> spare;
  for (int key = QKeySequence::UnknownKey + 1; key <= QKeySequence::Cancel; ++key)
    spare << QKeySequence::keyBindings(QKeySequence::StandardKey(key)).mid(1);
  return spare;
}

class HelpText : public TProgramTest {};

}  // namespace

TEST_F(HelpText, EveryCommandAndEveryKeyIsInTheHelp) {
  const auto file = TChmFile::Open(HelpPath);
  ASSERT_TRUE(file) << "the build makes " << HelpPath.toStdString();
  QString allTopics;
  for (const QString& topic : file->TopicPaths()) allTopics += TopicText(*file, topic) + QLatin1Char('\n');
  const QString keyboard = TopicText(*file, KeyboardTopic);
  EXPECT_FALSE(keyboard.isEmpty()) << "the help has a topic of every key, " << KeyboardTopic.toStdString();

  // What the user can click and press: the menus and their items (the
  // recent projects are file names, not commands), the tool buttons, the
  // deal pane's menu. The grid's menu holds the Edit menu's own items.
  QStringList captions;
  QList<QAction*> commands;
  for (QAction* menu : Window->menuBar()->actions()) {
    captions << menu->text();
    for (QAction* item : menu->menu()->actions())
      if (!item->isSeparator()) commands << item;
  }
  for (QToolButton* button : Child<QFrame>(Window, "Panel1")->findChildren<QToolButton*>()) captions << button->text();
  // The deal pane's buttons and the chart's choices.
  for (QPushButton* button : Child<QWidget>(Window, "DealPanel")->findChildren<QPushButton*>())
    captions << button->text();
  Window->RatingChart().Chart();  // made on first use
  const auto* measures = Child<QComboBox>(Window, "ChartMeasureCombo");
  for (int i = 0; i < measures->count(); ++i) captions << measures->itemText(i);
  const std::unique_ptr<QMenu> dealMenu = Child<TDealBrowser>(Window, "DealBrowser")->ContextMenu();
  commands << dealMenu->actions();
  for (QAction* command : commands) captions << command->text();
  ASSERT_GT(captions.size(), 30);

  for (const QString& caption : captions)
    EXPECT_TRUE(allTopics.contains(HelpName(caption))) << "no topic names " << HelpName(caption).toStdString();
  const QList<QKeySequence> spare = DesktopSpareKeys();
  for (QAction* command : commands)
    for (const QKeySequence& key : command->shortcuts()) {
      if (key != command->shortcut() && spare.contains(key)) continue;
      const QString name = key.toString(QKeySequence::NativeText);
      EXPECT_TRUE(NamesKey(keyboard, name)) << "the keyboard topic lacks " << name.toStdString() << " ("
                                            << HelpName(command->text()).toStdString() << ")";
    }
}

// A topic that is missing from the contents is found only by chance.
TEST(HelpContents, EveryTopicOfTheHelpFolderIsCompiledAndInTheContents) {
  const auto file = TChmFile::Open(HelpPath);
  ASSERT_TRUE(file);
  QStringList listed;
  std::function<void(const std::vector<TSitemapEntry>&)> collect = [&](const std::vector<TSitemapEntry>& entries) {
    for (const TSitemapEntry& entry : entries) {
      for (const TSitemapTopic& topic : entry.Topics) listed << TChmFile::AbsolutePath(topic.Local).toLower();
      collect(entry.Children);
    }
  };
  collect(file->Contents());
  const QStringList sources = QDir(QStringLiteral(VELMORA_HELP_SOURCES)).entryList({QStringLiteral("*.html")});
  ASSERT_GT(sources.size(), 20);
  for (const QString& name : sources) {
    const QString path = QLatin1Char('/') + name;
    EXPECT_TRUE(file->Contains(path)) << name.toStdString() << " is not compiled into the help file";
    EXPECT_TRUE(listed.contains(path.toLower())) << name.toStdString() << " is not in the contents";
  }
}
