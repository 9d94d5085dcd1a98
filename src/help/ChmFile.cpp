/*
 * Reads a compiled help file through chm_lib and keeps the library's handle open for the life of
 * the object. Open creates the object and then loads the title, default topic, contents, index and
 * context map, so later lookups of those work from memory, while Contains and Read go to the file
 * each time. Paths found in the file's own tables are brought to one absolute form before they are
 * looked up. Parts that are absent or unreadable leave their fields empty or fall back to another
 * source, and do not make Open fail.
 */
#include "help/ChmFile.h"

#include <chm_lib.h>

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

// Larger objects can only come from a damaged file.
constexpr LONGUINT64 MaxObjectSize = 64u * 1024u * 1024u;

// /#SYSTEM record codes.
enum : quint16 { SysContentsFile = 0, SysIndexFile = 1, SysDefaultTopic = 2, SysTitle = 3 };

// Does no bounds check: the caller must make sure that four bytes are there from offset on.
quint32 ReadUInt32(const QByteArray& data, qsizetype offset) {
  return qFromLittleEndian<quint32>(data.constData() + offset);
}

// An offset outside the data gives an empty string, and a string without a closing zero runs to
// the end of the data.
QString ZeroTerminated(const QByteArray& data, qsizetype offset) {
  if (offset < 0 || offset >= data.size()) return {};
  const qsizetype end = data.indexOf('\0', offset);
  return DecodeHelpText(data.mid(offset, (end < 0 ? data.size() : end) - offset));
}

// Searches depth first, in the order of the file. An entry without topics is passed over but its
// children are still searched, so a result has at least one topic and KeywordTopic can take the
// first.
const TSitemapEntry* FindKeyword(const std::vector<TSitemapEntry>& entries, const QString& keyword) {
  for (const TSitemapEntry& entry : entries) {
    if (!entry.Topics.empty() && entry.Name.compare(keyword, Qt::CaseInsensitive) == 0) return &entry;
    if (const TSitemapEntry* found = FindKeyword(entry.Children, keyword)) return found;
  }
  return nullptr;
}

// Callback for chm_enumerate. The context must be the QStringList that the caller passed in.
int CollectPath(chmFile*, chmUnitInfo* ui, void* context) {
  static_cast<QStringList*>(context)->append(QString::fromUtf8(ui->path));
  return CHM_ENUMERATOR_CONTINUE;
}

}  // namespace

std::shared_ptr<TChmFile> TChmFile::Open(const QString& fileName) {
  const QFileInfo info(fileName);
  if (!info.isFile()) return nullptr;
  chmFile* handle = chm_open(QFile::encodeName(info.absoluteFilePath()).constData());
  if (!handle) return nullptr;
  // The constructor is private, which rules out make_shared. From here on the shared pointer owns
  // the handle, and the destructor closes it.
  std::shared_ptr<TChmFile> file(new TChmFile(handle, info.absoluteFilePath()));
  file->ReadSystem();
  file->ReadContextMap();
  return file;
}

TChmFile::TChmFile(chmFile* handle, QString fileName) : FHandle(handle), FFileName(std::move(fileName)) {}

TChmFile::~TChmFile() { chm_close(FHandle); }

bool TChmFile::Contains(const QString& path) const {
  chmUnitInfo ui;
  return !path.isEmpty() && chm_resolve_object(FHandle, path.toUtf8().constData(), &ui) == CHM_RESOLVE_SUCCESS;
}

// An object that exists but is empty gives an empty array; nullopt means it is absent, too large
// or not fully readable.
std::optional<QByteArray> TChmFile::Read(const QString& path) const {
  chmUnitInfo ui;
  if (path.isEmpty() || chm_resolve_object(FHandle, path.toUtf8().constData(), &ui) != CHM_RESOLVE_SUCCESS)
    return std::nullopt;
  // Checked before the buffer is allocated, as the length comes from the file itself.
  if (ui.length > MaxObjectSize) return std::nullopt;
  QByteArray data(static_cast<qsizetype>(ui.length), Qt::Uninitialized);
  if (ui.length == 0) return data;
  const LONGINT64 got = chm_retrieve_object(FHandle, &ui, reinterpret_cast<unsigned char*>(data.data()), 0,
                                            static_cast<LONGINT64>(ui.length));
  // A short read counts as a failure, since the rest of the buffer would be uninitialized.
  if (got != static_cast<LONGINT64>(ui.length)) return std::nullopt;
  return data;
}

QStringList TChmFile::TopicPaths() const {
  QStringList all;
  chm_enumerate(FHandle, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, CollectPath, &all);
  QStringList topics;
  for (const QString& path : all)
    if (path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
        path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive))
      topics << path;
  return topics;
}

// "img\a.png" becomes "/img/a.png". An empty path stays empty and does not turn into "/", so
// Contains still rejects it.
QString TChmFile::AbsolutePath(QString path) {
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (!path.isEmpty() && !path.startsWith(QLatin1Char('/'))) path.prepend(QLatin1Char('/'));
  return path;
}

// For "C:\src\page.html#top" the anchor "#top" is set aside, then "/C:/src/page.html",
// "/src/page.html" and "/page.html" are tried in turn. The first one that exists is returned with
// the anchor put back.
QString TChmFile::ResolveStoredPath(const QString& stored) const {
  QString rest = stored;
  rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // "file.chm::/page.html" names a topic inside a help file.
  if (const qsizetype inside = rest.indexOf(QLatin1String("::")); inside >= 0) rest = rest.mid(inside + 2);
  QString anchor;
  if (const qsizetype hash = rest.indexOf(QLatin1Char('#')); hash >= 0) {
    anchor = rest.mid(hash);
    rest.truncate(hash);
  }
  while (!rest.isEmpty()) {
    const QString candidate = AbsolutePath(rest);
    if (Contains(candidate)) return candidate + anchor;
    // A leading slash is skipped in the search. Otherwise the first round would remove only that
    // slash and try the same candidate again.
    const qsizetype slash = rest.indexOf(QLatin1Char('/'), rest.startsWith(QLatin1Char('/')) ? 1 : 0);
    if (slash < 0) break;
    rest = rest.mid(slash + 1);
  }
  return {};
}

QString TChmFile::ContextTopic(int context) const {
  const auto it = FContextTopics.find(context);
  return it == FContextTopics.end() ? QString() : it->second;
}

QString TChmFile::KeywordTopic(const QString& keyword) const {
  const TSitemapEntry* entry = FindKeyword(FIndex, keyword);
  return entry ? AbsolutePath(entry->Topics.front().Local) : QString();
}

QString TChmFile::FindByExtension(const QString& extension) const {
  QStringList all;
  chm_enumerate(FHandle, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, CollectPath, &all);
  for (const QString& path : all)
    if (path.endsWith(extension, Qt::CaseInsensitive)) return path;
  return {};
}

// /#SYSTEM: a version word, then records of a 16-bit code, a 16-bit length
// and that many bytes.
void TChmFile::ReadSystem() {
  if (const std::optional<QByteArray> system = Read(QStringLiteral("/#SYSTEM"))) {
    // The first record starts after the four bytes of the version.
    qsizetype at = 4;
    while (at + 4 <= system->size()) {
      const quint16 code = qFromLittleEndian<quint16>(system->constData() + at);
      const quint16 length = qFromLittleEndian<quint16>(system->constData() + at + 2);
      const QByteArray data = system->mid(at + 4, length);
      // Moves on by at least the four header bytes, so the loop ends even on empty records. A
      // record at 4 with length 6 puts the next at 14. If a length runs past the end, mid returns
      // what is there and the loop stops.
      at += 4 + length;
      const QString text = ZeroTerminated(data, 0);
      switch (code) {
        case SysContentsFile: FContentsPath = AbsolutePath(text); break;
        case SysIndexFile: FIndexPath = AbsolutePath(text); break;
        case SysDefaultTopic: FDefaultTopic = AbsolutePath(text); break;
        case SysTitle: FTitle = text; break;
        default: break;
      }
    }
  }
  // The paths must be settled before the two sitemaps are read below. A missing or wrong entry is
  // replaced by the first file with the usual extension; if there is none, the path is empty and
  // the list stays empty.
  if (!Contains(FContentsPath)) FContentsPath = FindByExtension(QStringLiteral(".hhc"));
  if (!Contains(FIndexPath)) FIndexPath = FindByExtension(QStringLiteral(".hhk"));
  if (const std::optional<QByteArray> contents = Read(FContentsPath)) FContents = ParseSitemap(*contents);
  if (const std::optional<QByteArray> index = Read(FIndexPath)) FIndex = ParseSitemap(*index);
  if (FTitle.isEmpty()) FTitle = QFileInfo(FFileName).completeBaseName();
  // The anchor is cut off for the check, because only whole objects can be looked up: for
  // "/a.html#x" it is "/a.html" that must exist.
  if (!FDefaultTopic.isEmpty() && !Contains(FDefaultTopic.section(QLatin1Char('#'), 0, 0))) FDefaultTopic.clear();
  // Without a default topic of its own, a file opens at its first page.
  if (FDefaultTopic.isEmpty() && !FContents.empty() && !FContents.front().Topics.empty())
    FDefaultTopic = AbsolutePath(FContents.front().Topics.front().Local);
  if (FDefaultTopic.isEmpty()) {
    const QStringList topics = TopicPaths();
    if (!topics.isEmpty()) FDefaultTopic = topics.first();
  }
}

// /#IVB: the byte count of the pairs that follow, then pairs of a context
// number and the offset of its topic's path in /#STRINGS.
void TChmFile::ReadContextMap() {
  const std::optional<QByteArray> ivb = Read(QStringLiteral("/#IVB"));
  const std::optional<QByteArray> strings = Read(QStringLiteral("/#STRINGS"));
  if (!ivb || !strings || ivb->size() < 4) return;
  // A count larger than the object is cut to its size. A count of 16 gives an end of 20, and so
  // pairs at 4 and 12.
  const qsizetype end = qMin<qsizetype>(ivb->size(), 4 + qsizetype(ReadUInt32(*ivb, 0)));
  for (qsizetype at = 4; at + 8 <= end; at += 8) {
    const int context = static_cast<qint32>(ReadUInt32(*ivb, at));
    const QString topic = ResolveStoredPath(ZeroTerminated(*strings, ReadUInt32(*ivb, at + 4)));
    // Paths that lead to no object are left out, so ContextTopic returns empty for them. When a
    // number occurs twice, emplace keeps the first topic.
    if (!topic.isEmpty()) FContextTopics.emplace(context, topic);
  }
}
