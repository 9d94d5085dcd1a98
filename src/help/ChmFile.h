#pragma once
// Read access to a compiled HTML Help file (.chm): its topics and pictures,
// its title and default topic, its table of contents and keyword index, and
// its context map from help context numbers to topics.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "help/ChmSitemap.h"

struct chmFile;

class TChmFile {
 public:
  // Null when the file does not exist or is not a compiled help file.
  static std::shared_ptr<TChmFile> Open(const QString& fileName);
  ~TChmFile();
  TChmFile(const TChmFile&) = delete;
  TChmFile& operator=(const TChmFile&) = delete;

  // Paths inside the file are absolute ("/page.html"), letter case ignored.
  bool Contains(const QString& path) const;
  std::optional<QByteArray> Read(const QString& path) const;
  // Every HTML topic in the file.
  QStringList TopicPaths() const;

  QString FileName() const { return FFileName; }
  // The title the help author gave; the file's base name when there is none.
  QString Title() const { return FTitle; }
  // "/page.html"; empty only for a file without any topic.
  QString DefaultTopic() const { return FDefaultTopic; }
  const std::vector<TSitemapEntry>& Contents() const { return FContents; }
  const std::vector<TSitemapEntry>& Index() const { return FIndex; }
  // The first topic of a keyword of the index (letter case ignored), empty
  // when the index does not hold the keyword.
  QString KeywordTopic(const QString& keyword) const;
  // The topic a help context number leads to ("/page.html", possibly with
  // "#anchor"), or empty when the file maps no topic to it.
  QString ContextTopic(int context) const;

  // A path as written in the file's sitemaps or links made absolute
  // ("page.html" -> "/page.html"), folders separated by "/".
  static QString AbsolutePath(QString path);
  // The object a stored path names: compilers store the path the topic had
  // on the author's machine, so ever shorter tails of it are tried until
  // one names an object in the file. Empty when none does.
  QString ResolveStoredPath(const QString& stored) const;

 private:
  TChmFile(chmFile* handle, QString fileName);
  void ReadSystem();
  void ReadContextMap();
  QString FindByExtension(const QString& extension) const;

  chmFile* FHandle;
  QString FFileName;
  QString FTitle;
  QString FDefaultTopic;
  QString FContentsPath;
  QString FIndexPath;
  std::vector<TSitemapEntry> FContents;
  std::vector<TSitemapEntry> FIndex;
  std::map<int, QString> FContextTopics;
};
