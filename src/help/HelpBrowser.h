#pragma once
// Shows the topics of a compiled help file. Topics, pictures and style
// sheets come from the help file; links between topics stay inside it and
// links to web pages open in the desktop's browser.

#include <QTextBrowser>
#include <memory>

class TChmFile;

class THelpBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  explicit THelpBrowser(std::shared_ptr<TChmFile> file, QWidget* parent = nullptr);

  // A topic by its path in the help file ("/page.html", "/page.html#part").
  void ShowTopic(const QString& path);
  // The path of the topic shown ("/page.html"), empty before the first.
  QString CurrentTopic() const;

  // The address of a path inside the help file, and back.
  static QUrl UrlOf(const QString& path);
  static QString PathOf(const QUrl& url);

  QVariant loadResource(int type, const QUrl& name) override;

 private:
  void FollowLink(const QUrl& url);

  std::shared_ptr<TChmFile> FFile;
};
