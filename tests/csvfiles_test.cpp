// CSV files on disk: the export's file reads back through the import, a
// refused file is named in the message, and a file too large for any
// project is refused before it is read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/CsvFile.h"
#include "platform/CsvFiles.h"
#include "platform/InOutError.h"
#include "support/FileTraps.h"

namespace {

class CsvFilesTest : public ::testing::Test {
 protected:
  std::string Path(const QString& name) const { return Dir.filePath(name).toStdString(); }
  // The message the import refuses the file with.
  std::string Refusal(const std::string& path, int room = MaxVehicles) {
    try {
      ReadCsvFile(path, room);
    } catch (const ECsvImportError& e) {
      return e.what();
    } catch (const EInOutError& e) {
      return "EInOutError: " + std::string(e.what());
    }
    return "imported";
  }
  QTemporaryDir Dir;
};

TEST_F(CsvFilesTest, ExportReadsBackAndReplacesTheFileWhole) {
  TProject p;
  p.Today = [] { return TDate{2024, 6, 1}; };
  TVehicleRecord r;
  r.Description = "Caf\xe9";
  r.Year = 2001;
  p.AppendVehicle(r);
  p.RecalcRatings();
  const std::string path = Path("cars.csv");
  PutFile(QString::fromStdString(path), QByteArray(5000, 'x'));
  WriteCsvFile(path, p);
  EXPECT_EQ(FileBytes(QString::fromStdString(path)).toStdString(), EncodeCsv(p));
  const std::vector<TVehicleRecord> back = ReadCsvFile(path, MaxVehicles);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].Description, "Caf\xe9");
  EXPECT_EQ(back[0].Year, 2001);
}

TEST_F(CsvFilesTest, RefusalsNameTheFile) {
  const QString path = Dir.filePath("bad prices.csv");
  PutFile(path, "Price\nabc\n");
  EXPECT_EQ(Refusal(path.toStdString()),
            "bad prices.csv cannot be imported, so nothing was added:\nline 2, Price: 'abc' is not a number");
  EXPECT_EQ(Refusal(Path("missing.csv")), "EInOutError: " + Path("missing.csv") + ": File not found");
  EXPECT_EQ(Refusal(Dir.path().toStdString()),
            "EInOutError: " + Dir.path().toStdString() + ": is a folder, not a file");
  // A named pipe is refused at once, never waited on.
  ASSERT_EQ(mkfifo(Path("pipe.csv").c_str(), 0600), 0);
  EXPECT_EQ(Refusal(Path("pipe.csv")), "EInOutError: " + Path("pipe.csv") + ": is a pipe, not a file");
}

// The export of a project never replaces the project's own file.
TEST_F(CsvFilesTest, AnExportNeverReplacesItsProject) {
  TProject p;
  p.Today = [] { return TDate{2024, 6, 1}; };
  p.AppendVehicle(TVehicleRecord{});
  p.ProjectFileName = Path("family.car");
  PutFile(QString::fromStdString(p.ProjectFileName), "project bytes");
  ASSERT_EQ(symlink(p.ProjectFileName.c_str(), Path("family.csv").c_str()), 0);
  try {
    WriteCsvFile(Path("family.csv"), p);
    ADD_FAILURE() << "the project was replaced";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.Reason, "is the project itself; an export never replaces a project file");
  }
  EXPECT_EQ(FileBytes(QString::fromStdString(p.ProjectFileName)), "project bytes");
}

TEST_F(CsvFilesTest, AHugeFileIsRefusedByItsSizeAlone) {
  // 50 MB that are never written: only the size is on disk, and a file that
  // were read would hold nothing but zeros, which no import takes.
  const std::string path = Path("huge.csv");
  PutFile(QString::fromStdString(path), QByteArray());
  ASSERT_EQ(::truncate(path.c_str(), 50 * 1024 * 1024), 0);
  EXPECT_EQ(Refusal(path),
            "huge.csv cannot be imported, so nothing was added:\n"
            "the file is larger than 8 MB, far more than the vehicles of a project need.");
  // Just within the size, the same file is read and refused for what it holds.
  ASSERT_EQ(::truncate(path.c_str(), MaxCsvFileBytes), 0);
  EXPECT_NE(Refusal(path).find("line 1: this line names none of the columns"), std::string::npos);
}

}  // namespace
