// Reading the settings as a start does: the recent list (its count and five
// paths) through one settings object, then the welcome dialog's last project
// and "Show" through another; with a usual file, one just under the size
// limit, and a 100 MB one, which is refused by its size before it is read.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/IniFile.h"

namespace {

QByteArray UsualSettings() {
  QByteArray text = "[FileHistory]\nCount=5\n";
  for (int i = 0; i < 5; ++i)
    text += "Path" + QByteArray::number(i) + "=/home/user/cars/candidates " + QByteArray::number(i) + ".car\n";
  return text + "\n[Welcome]\nShow=1\n";
}

void ReadAsAtStart(const QString& path, benchmark::State& state) {
  for (auto _ : state) {
    const TIniFile recent(path);
    const int count = recent.ReadInteger("FileHistory", "Count", 0);
    for (int i = 0; i < count; ++i)
      benchmark::DoNotOptimize(recent.ReadString("FileHistory", "Path" + QString::number(i), ""));
    const TIniFile welcome(path);
    benchmark::DoNotOptimize(welcome.ReadString("FileHistory", "Path0", ""));
    benchmark::DoNotOptimize(welcome.ReadBool("Welcome", "Show", true));
  }
}

// range(0): 0 the usual file, 1 filled with comments to just under the
// limit, 2 a 100 MB file.
void BM_SettingsAtStart(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath("quenlo.ini");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    state.SkipWithError("cannot write the settings file");
    return;
  }
  QByteArray text = UsualSettings();
  if (state.range(0) == 1) {
    const QByteArray comment = "; a note about a car that somebody left in the settings file\n";
    while (std::size_t(text.size() + comment.size()) <= MaxSettingsBytes) text.prepend(comment);
  }
  file.write(text);
  file.close();
  if (state.range(0) == 2 && truncate(QFile::encodeName(path).constData(), 100LL * 1024 * 1024) != 0) {
    state.SkipWithError("cannot grow the settings file");
    return;
  }
  ReadAsAtStart(path, state);
}
BENCHMARK(BM_SettingsAtStart)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
