#include "help/HelpBrowser.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QTextDocument>

#include "help/ChmFile.h"
#include "platform/Command.h"

namespace {

const QString Scheme = QStringLiteral("chm");

// The colours of quenlo.css: the body's background and text, the links.
const QColor PageBackground(0xff, 0xff, 0xff);
const QColor PageText(0x1f, 0x29, 0x33);
const QColor PageLink(0x1a, 0x5f, 0xb4);

QByteArray MissingTopicPage(const QString& path) {
  return QCoreApplication::translate("THelpBrowser",
                                     "<html><body><h2>This page is not in the help file</h2>"
                                     "<p>The help file has no page named <i>%1</i>.</p></body></html>")
      .arg(path.toHtmlEscaped())
      .toUtf8();
}

}  // namespace

THelpBrowser::THelpBrowser(std::shared_ptr<TChmFile> file, QWidget* parent)
    : QTextBrowser(parent), FFile(std::move(file)) {
  // The topics' style sheet writes dark text on white. What the browser
  // draws in its palette's colours (the bullets of lists, the page around
  // the text, a topic without the style sheet) takes the same colours, so
  // that nothing vanishes on a dark desktop.
  QPalette page = palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    page.setColor(group, QPalette::Base, PageBackground);
    page.setColor(group, QPalette::Text, PageText);
    page.setColor(group, QPalette::Link, PageLink);
    page.setColor(group, QPalette::LinkVisited, PageLink);
  }
  setPalette(page);
  setOpenLinks(false);
  setOpenExternalLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, Command(this, &THelpBrowser::FollowLink));
}

QUrl THelpBrowser::UrlOf(const QString& path) {
  QUrl url;
  url.setScheme(Scheme);
  const qsizetype hash = path.indexOf(QLatin1Char('#'));
  url.setPath(TChmFile::AbsolutePath(hash < 0 ? path : path.left(hash)));
  if (hash >= 0) url.setFragment(path.mid(hash + 1));
  return url;
}

QString THelpBrowser::PathOf(const QUrl& url) {
  QString path = url.path();
  // A link written as "file.chm::/page.html" points into this same file.
  if (const qsizetype inside = path.indexOf(QLatin1String("::")); inside >= 0) path = path.mid(inside + 2);
  return TChmFile::AbsolutePath(path);
}

void THelpBrowser::ShowTopic(const QString& path) { setSource(UrlOf(path), QTextDocument::HtmlResource); }

QString THelpBrowser::CurrentTopic() const { return source().isEmpty() ? QString() : PathOf(source()); }

QVariant THelpBrowser::loadResource(int type, const QUrl& name) {
  // Pictures and style sheets of a topic are named relative to it.
  const QUrl url = name.isRelative() ? source().resolved(name) : name;
  // Only what the help file holds: a topic never reaches for the disk.
  if (url.scheme() != Scheme) return {};
  const QString path = PathOf(url);
  if (std::optional<QByteArray> data = FFile->Read(path)) return *data;
  if (type == QTextDocument::HtmlResource) return MissingTopicPage(path);
  return {};
}

void THelpBrowser::FollowLink(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  if (scheme == Scheme || url.isRelative())
    setSource(url, QTextDocument::HtmlResource);
  else if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
    QDesktopServices::openUrl(url);
}
