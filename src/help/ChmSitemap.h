#pragma once
// The table of contents (.hhc) and keyword index (.hhk) of a compiled help
// file: HTML lists of <OBJECT type="text/sitemap"> entries, nested by <UL>.

#include <QByteArray>
#include <QString>
#include <vector>

struct TSitemapTopic {
  QString Title;
  QString Local;  // the topic inside the help file, as written ("page.html")
};

struct TSitemapEntry {
  QString Name;                       // the heading or keyword shown
  std::vector<TSitemapTopic> Topics;  // what it leads to; may be empty
  std::vector<TSitemapEntry> Children;
};

// Tolerant of the loose HTML that help compilers accept: unclosed <LI>,
// any letter case, attributes with or without quotes.
std::vector<TSitemapEntry> ParseSitemap(const QByteArray& text);

// A help file's text: UTF-8 when it is valid UTF-8, otherwise Windows-1252,
// the code page help files were traditionally written in.
QString DecodeHelpText(const QByteArray& bytes);
