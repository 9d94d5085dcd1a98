// Bytes as the settings file: read what the program reads, make one of the
// program's writes, read again. What was read is what is read back, the
// write is what is read afterwards, and lines nobody changed keep every byte.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "FuzzCheck.h"
#include "platform/IniFile.h"

namespace {

std::string Folder;
// What a key reads as when the file does not have it.
const QString Missing = QString(QChar(1)) + QStringLiteral("missing");

struct TKey {
  const char* Section;
  const char* Ident;
};
// What the program reads: the recent projects and the welcome setting.
const TKey ProgramKeys[] = {{"FileHistory", "Count"},
                            {"FileHistory", "Path0"},
                            {"FileHistory", "Path1"},
                            {"FileHistory", "Path9"},
                            {"Welcome", "Show"}};

QList<QString> ReadAll(const QString& path) {
  const TIniFile ini(path);
  QList<QString> values;
  for (const TKey& key : ProgramKeys)
    values << ini.ReadString(QLatin1String(key.Section), QLatin1String(key.Ident), Missing);
  return values;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The file's lines, each with its own line break.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
    lines.push_back(bytes.substr(start, next - start));
    start = next;
  }
  return lines;
}

// How many lines of `before` are not found unchanged, in order, at the start
// and the end of `after`; and how many lines of `after` lie between.
std::pair<std::size_t, std::size_t> ChangedLines(const std::vector<std::string>& before,
                                                 const std::vector<std::string>& after) {
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
    ++tail;
  return {before.size() - head - tail, after.size() - head - tail};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Memory-backed where the system has it: every input is saved and read back.
  std::string folder = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  folder += "/velmora-fuzz-ini.XXXXXX";
  FUZZ_CHECK(mkdtemp(folder.data()) != nullptr);
  Folder = folder;
  std::atexit([] { std::filesystem::remove_all(Folder); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = Folder + "/quenlo.ini";
  const std::string original(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << original;
  }
  const QString file = QString::fromStdString(path);
  const QList<QString> before = ReadAll(file);
  const int operation = size > 0 ? data[size - 1] % 3 : 0;
  TIniFile ini(file);
  try {
    if (operation == 0) {
      ini.WriteString(QStringLiteral("Welcome"), QStringLiteral("Show"), QStringLiteral("0"));
    } else if (operation == 1) {
      ini.ReplaceSection(QStringLiteral("FileHistory"), {{QStringLiteral("Count"), QStringLiteral("1")},
                                                         {QStringLiteral("Path0"), QStringLiteral("/x/a b.car")}});
    } else {
      ini.EraseSection(QStringLiteral("Welcome"));
    }
  } catch (const EIniFileException&) {
    // Only a file too large to be a settings file is refused here; it stays as it was.
    FUZZ_CHECK(size > MaxSettingsBytes || size + 64 > MaxSettingsBytes);
    FUZZ_CHECK(FileBytes(path) == original);
    FUZZ_CHECK(ReadAll(file) == before);
    return 0;
  }
  const QList<QString> after = ReadAll(file);
  const std::string written = FileBytes(path);
  if (operation == 0) {
    FUZZ_CHECK(after[4] == QStringLiteral("0"));
    for (int i = 0; i < 4; ++i) FUZZ_CHECK(after[i] == before[i]);
    // One key changed or added: at most one line of the file differs (the
    // key's own, or a last line that gains its line break) and at most three
    // are new (a blank line, the section's header and the key).
    const auto [changed, added] = ChangedLines(Lines(original), Lines(written));
    FUZZ_CHECK(changed <= 1 && added <= changed + 3);
  } else if (operation == 1) {
    FUZZ_CHECK(after[0] == QStringLiteral("1") && after[1] == QStringLiteral("/x/a b.car"));
    FUZZ_CHECK(after[4] == before[4]);
  } else {
    FUZZ_CHECK(after[4] == Missing);
    for (int i = 0; i < 4; ++i) FUZZ_CHECK(after[i] == before[i]);
  }
  // Read back once more by a fresh reader: the file holds what was read.
  FUZZ_CHECK(ReadAll(file) == after);
  return 0;
}
