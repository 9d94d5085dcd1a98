// Project files on disk: exact bytes both ways, whole records only, the
// platform's error texts, damaged files named in the message, saves that
// fail without touching the previous file, and saves killed half-way.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <optional>
#include <thread>

#include "core/ProjectFile.h"
#include "platform/InOutError.h"
#include "platform/ProjectFiles.h"
#include "platform/WholeFile.h"
#include "support/FileTraps.h"
#include "support/QtPrinters.h"

namespace {

TVehicleRecord Vehicle(int i) {
  TVehicleRecord r;
  r.Description = "Caf\xE9 racer no. " + std::to_string(i);
  r.Make = "Volvo";
  r.Model = "24" + std::to_string(i);
  r.Year = 1985 + i;
  r.Price = 2500.75 + 1000 * i;
  r.Mileage = 120000 - 5000 * i;
  r.Tires = i % 5;
  r.Body = (i + 1) % 5;
  r.Engine = (i + 2) % 5;
  r.Drivetrain = (i + 3) % 5;
  r.Reliability = (i + 4) % 5;
  r.Accessories[0] = {"Roof rack", 75.5};
  r.Accessories[2] = {"Tow bar \x80", 120};
  return r;
}

TProject Project(int count) {
  TProject p;
  p.Today = [] { return TDate{2026, 6, 1}; };
  for (int i = 0; i < count; ++i) p.AppendVehicle(Vehicle(i));
  p.RecalcRatings();
  return p;
}

// A full project, told apart from others by `mark`.
TProject Fleet(char mark) {
  TProject p;
  for (int i = 0; i < MaxVehicles; ++i) {
    TVehicleRecord r = Vehicle(i % 20);
    r.Description += mark;
    p.AppendVehicle(r);
  }
  return p;
}

QByteArray Bytes(const std::vector<std::uint8_t>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// The bytes of these records as they stand, damaged values included.
QByteArray RecordBytes(const std::vector<TVehicleRecord>& records) {
  TProject p;
  for (const TVehicleRecord& r : records) p.AppendVehicle(r);
  return Bytes(EncodeProject(p));
}

class ProjectFilesTest : public ::testing::Test {
 protected:
  std::string Path(const QString& name) const { return Dir.filePath(name).toStdString(); }
  QStringList Files(const QString& folder) const {
    return QDir(Dir.filePath(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System);
  }
  QTemporaryDir Dir;
};

template <typename TError, typename TCall>
std::string ErrorText(TCall call) {
  try {
    call();
  } catch (const TError& e) {
    return e.what();
  }
  return "no error";
}

// Saves through a named temporary file from the start, as on file systems
// without unnamed files, while this lives.
struct TNamedTemporaries {
  TNamedTemporaries() { AllowUnnamedTemporaries(false); }
  ~TNamedTemporaries() { AllowUnnamedTemporaries(true); }
};

}  // namespace

TEST_F(ProjectFilesTest, LoadThenSaveGivesTheSameBytes) {
  const QByteArray fixture = Bytes(EncodeProject(Project(3)));
  ASSERT_EQ(fixture.size(), 3 * 232);
  PutFile(QString::fromStdString(Path("in.car")), fixture);

  const std::vector<TVehicleRecord> records = ReadProjectFile(Path("in.car"));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1], Project(3).Vehicles[1]);

  TProject loaded = Project(0);
  ReplaceVehicles(loaded, records);
  PutFile(QString::fromStdString(Path("out.car")), QByteArray(5000, 'x'));
  WriteProjectFile(Path("out.car"), loaded);
  EXPECT_EQ(FileBytes(QString::fromStdString(Path("out.car"))), fixture);
  EXPECT_EQ(Files("."), QStringList({"in.car", "out.car"}));
}

TEST_F(ProjectFilesTest, OnlyWholeRecordsCount) {
  const QByteArray two = Bytes(EncodeProject(Project(2)));
  struct TCase {
    QByteArray Content;
    std::size_t Vehicles;
  };
  const TCase cases[] = {{QByteArray(), 0}, {QByteArray(231, '\0'), 0}, {two + 'z', 2}};
  for (const TCase& c : cases) {
    PutFile(QString::fromStdString(Path("f.car")), c.Content);
    EXPECT_EQ(ReadProjectFile(Path("f.car")).size(), c.Vehicles) << c.Content.size() << " bytes";
  }
  WriteProjectFile(Path("empty.car"), Project(0));
  EXPECT_EQ(QFileInfo(QString::fromStdString(Path("empty.car"))).size(), 0);
}

TEST_F(ProjectFilesTest, ReadOnlyFileLoads) {
  const QString path = QString::fromStdString(Path("locked.car"));
  PutFile(path, Bytes(EncodeProject(Project(1))));
  ASSERT_EQ(chmod(Path("locked.car").c_str(), 0444), 0);
  // Immutable, not even root may open it for writing.
  TImmutable locked(path);
  EXPECT_EQ(ReadProjectFile(Path("locked.car")).size(), 1u);
}

// The error names the file; a project must be a regular file, and what it
// is instead is said.
TEST_F(ProjectFilesTest, ReadFailuresNameTheFileAndWhatItIs) {
  PutFile(Dir.filePath("plain"), "a file, not a folder");
  QDir(Dir.path()).mkdir("folder.car");
  ASSERT_EQ(mkfifo(Path("pipe.car").c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {Path("missing.car"), "File not found"},
      {Path("plain/x.car"), "File not found"},
      {Path("folder.car"), "is a folder, not a file"},
      // Never read as an empty project, never waited on.
      {Path("pipe.car"), "is a pipe, not a file"},
      {"/dev/null", "is a device, not a file"},
      {"/dev/zero", "is a device, not a file"},
  };
  for (const auto& [path, text] : cases)
    EXPECT_EQ(ErrorText<EInOutError>([&] { ReadProjectFile(path); }), path + ": " + text);
}

// A file that need not be there (the settings, a details file) is none where
// nothing has its name, in a folder or none, and that throws nothing; a name
// that cannot be a file at all is an error as for any file.
TEST_F(ProjectFilesTest, AFileThatNeedNotBeThereIsNoneOnlyWhereNothingHasTheName) {
  PutFile(Dir.filePath("plain"), "a file, not a folder");
  QDir(Dir.path()).mkdir("folder");
  for (const std::string& missing : {Path("missing"), Path("no folder/missing")})
    EXPECT_FALSE(ReadRegularFileIfThere(missing, 100).has_value()) << missing;
  const std::optional<TFileContents> plain = ReadRegularFileIfThere(Path("plain"), 100);
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(std::string(plain->Bytes.begin(), plain->Bytes.end()), "a file, not a folder");
  EXPECT_EQ(ErrorText<EInOutError>([&] { ReadRegularFileIfThere(Path("folder"), 100); }),
            Path("folder") + ": is a folder, not a file");
  EXPECT_EQ(ErrorText<EInOutError>([&] { ReadRegularFileIfThere(Path("plain/x"), 100); }),
            ErrorText<EInOutError>([&] { ReadRegularFile(Path("plain/x"), 100); }));
}

TEST_F(ProjectFilesTest, DamagedFileIsNamedInTheMessage) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<TVehicleRecord> badPrice = {Vehicle(0), Vehicle(1)};
  badPrice[1].Price = nan;
  std::vector<TVehicleRecord> badMileage = {Vehicle(0)};
  badMileage[0].Mileage = inf;
  std::vector<TVehicleRecord> badAccessory = {Vehicle(0), Vehicle(1), Vehicle(2)};
  badAccessory[2].Accessories[1].Value = -nan;

  std::vector<TVehicleRecord> hugeAccessories = {Vehicle(0), Vehicle(1)};
  for (TAccessory& a : hugeAccessories[1].Accessories) a.Value = 1e308;  // their sum overflows
  std::vector<TVehicleRecord> hugePrice = {Vehicle(0)};
  hugePrice[0].Description.clear();
  hugePrice[0].Price = -1.5e9;

  // The description is Windows-1252 in the file and UTF-8 in the message.
  const std::pair<QByteArray, std::string> cases[] = {
      {QByteArray(101 * 232, '\0'), "big.car holds 101 vehicles; a project holds at most 100."},
      {RecordBytes(badPrice),
       "big.car has a damaged vehicle #2 (\"Caf\u00e9 racer no. 1\"): its price is not a number."},
      {RecordBytes(badMileage),
       "big.car has a damaged vehicle #1 (\"Caf\u00e9 racer no. 0\"): its mileage is not a finite number."},
      {RecordBytes(badAccessory),
       "big.car has a damaged vehicle #3 (\"Caf\u00e9 racer no. 2\"): its accessory value is not a number."},
      {RecordBytes(hugeAccessories),
       "big.car has a damaged vehicle #2 (\"Caf\u00e9 racer no. 1\"): its accessory "
       "value is not between $-1,000,000,000 and $1,000,000,000."},
      {RecordBytes(hugePrice),
       "big.car has a damaged vehicle #1: its price is not between $-1,000,000,000 and $1,000,000,000."},
  };
  for (const auto& [content, text] : cases) {
    PutFile(QString::fromStdString(Path("big.car")), content);
    EXPECT_EQ(ErrorText<EDamagedProjectFile>([&] { ReadProjectFile(Path("big.car")); }), text);
  }

  // A huge file picked by mistake is judged by its size, not read whole.
  ASSERT_EQ(truncate(Path("big.car").c_str(), 232LL * 50'000'000), 0);
  EXPECT_EQ(ErrorText<EDamagedProjectFile>([&] { ReadProjectFile(Path("big.car")); }),
            "big.car holds 50000000 vehicles; a project holds at most 100.");
}

TEST_F(ProjectFilesTest, SaveOnAFullDiskKeepsTheOldFile) {
  ASSERT_TRUE(QDir(Dir.path()).mkdir("disk"));
  TTinyDisk disk(Dir.filePath("disk"));
  if (!disk.Available()) GTEST_SKIP() << "a 4 KB memory disk cannot be mounted here";
  const QByteArray old = Bytes(EncodeProject(Project(1)));
  PutFile(Dir.filePath("disk/cars.car"), old);
  EXPECT_EQ(ErrorText<EInOutError>([&] { WriteProjectFile(Path("disk/cars.car"), Project(20)); }),
            Path("disk/cars.car") + ": Disk full");
  EXPECT_EQ(FileBytes(Dir.filePath("disk/cars.car")), old);
  EXPECT_EQ(Files("disk"), QStringList({"cars.car"}));
}

TEST_F(ProjectFilesTest, SaveWhereNothingCanBeWrittenKeepsTheOldFile) {
  PutFile(Dir.filePath("plain"), "a file, not a folder");
  QDir(Dir.path()).mkdir("folder.car");
  const std::pair<const char*, const char*> cases[] = {
      {"no/such/folder/x.car", "File not found"},
      {"plain/x.car", "File not found"},
      {"folder.car", "File access denied"},
  };
  for (const auto& [name, text] : cases)
    EXPECT_EQ(ErrorText<EInOutError>([&] { WriteProjectFile(Path(name), Project(1)); }), Path(name) + ": " + text);
  EXPECT_EQ(Files("."), QStringList({"plain"}));

  ASSERT_TRUE(QDir(Dir.path()).mkdir("locked"));
  const QByteArray old = Bytes(EncodeProject(Project(2)));
  PutFile(Dir.filePath("locked/cars.car"), old);
  TImmutable locked(Dir.filePath("locked"));
  if (!locked.Available()) GTEST_SKIP() << "the immutable flag cannot be set here";
  EXPECT_EQ(ErrorText<EInOutError>([&] { WriteProjectFile(Path("locked/cars.car"), Project(0)); }),
            Path("locked/cars.car") + ": File access denied");
  EXPECT_EQ(FileBytes(Dir.filePath("locked/cars.car")), old);
}

TEST_F(ProjectFilesTest, SaveKeepsPermissionsOwnerAndLinks) {
  PutFile(Dir.filePath("real.car"), "old");
  // Another user's file, which root may replace and give back.
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(Path("real.car").c_str(), 65534, 65534), 0);
  }
  ASSERT_EQ(chmod(Path("real.car").c_str(), 0640), 0);
  ASSERT_EQ(symlink(Path("real.car").c_str(), Path("link.car").c_str()), 0);
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "named temporary file" : "unnamed temporary file");
    std::optional<TNamedTemporaries> mode;
    if (named) mode.emplace();
    WriteProjectFile(Path("link.car"), Project(named ? 2 : 1));
    EXPECT_TRUE(QFileInfo(Dir.filePath("link.car")).isSymLink());
    EXPECT_EQ(FileBytes(Dir.filePath("real.car")), Bytes(EncodeProject(Project(named ? 2 : 1))));
    struct stat st {};
    ASSERT_EQ(stat(Path("real.car").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
      EXPECT_EQ(st.st_uid, 65534u);
      EXPECT_EQ(st.st_gid, 65534u);
    }
    EXPECT_EQ(Files("."), QStringList({"link.car", "real.car"}));
  }
  // A link that leads nowhere is refused, and stays a link.
  ASSERT_EQ(symlink("gone/nowhere.car", Path("dangling.car").c_str()), 0);
  EXPECT_EQ(ErrorText<EInOutError>([&] { WriteProjectFile(Path("dangling.car"), Project(1)); }),
            Path("dangling.car") + ": is a link to " + Path("gone/nowhere.car") + ", which does not exist");
  EXPECT_TRUE(QFileInfo(Dir.filePath("dangling.car")).isSymLink());
  EXPECT_FALSE(QFileInfo::exists(Dir.filePath("gone")));
}

// Renaming over a file needs only the folder's permission: the file's own
// is asked first, as a direct write would ask it.
TEST_F(ProjectFilesTest, AFileThatMayNotBeWrittenIsNotReplaced) {
  const QByteArray old = Bytes(EncodeProject(Project(2)));
  PutFile(Dir.filePath("locked.car"), old);
  ASSERT_EQ(chmod(Path("locked.car").c_str(), 0444), 0);
  EXPECT_EQ(AsUnprivilegedUser(
                Dir.path(),
                [&] { return ErrorText<EInOutError>([&] { WriteProjectFile(Path("locked.car"), Project(1)); }); }),
            Path("locked.car") + ": File access denied");
  EXPECT_EQ(FileBytes(Dir.filePath("locked.car")), old);
  EXPECT_EQ(Files("."), QStringList({"locked.car"}));

  // Immutable: refused even for root, whatever the file's mode says.
  ASSERT_EQ(chmod(Path("locked.car").c_str(), 0666), 0);
  const TImmutable immutable(Dir.filePath("locked.car"));
  if (!immutable.Available()) GTEST_SKIP() << "the immutable flag cannot be set here";
  EXPECT_EQ(ErrorText<EInOutError>([&] { WriteProjectFile(Path("locked.car"), Project(1)); }),
            Path("locked.car") + ": File access denied");
  EXPECT_EQ(FileBytes(Dir.filePath("locked.car")), old);
  EXPECT_EQ(Files("."), QStringList({"locked.car"}));
}

TEST_F(ProjectFilesTest, ASaveKilledAnyMomentLeavesOneWholeFileAndNothingElse) {
  const QByteArray versions[] = {Bytes(EncodeProject(Fleet('a'))), Bytes(EncodeProject(Fleet('b')))};
  const std::string target = Path("cars.car");
  WriteProjectFile(target, Fleet('a'));
  std::mt19937 random(20260601);
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "named temporary file" : "unnamed temporary file");
    std::optional<TNamedTemporaries> mode;
    if (named) mode.emplace();
    for (int round = 0; round < 50; ++round) {
      SCOPED_TRACE(round);
      ASSERT_TRUE(KillMidway([&](int i) { WriteProjectFile(target, Fleet(i % 2 ? 'a' : 'b')); },
                             std::chrono::milliseconds(10), random));
      const QByteArray now = FileBytes(QString::fromStdString(target));
      EXPECT_TRUE(now == versions[0] || now == versions[1]) << now.size() << " bytes";
      WriteProjectFile(target, Fleet('a'));
      EXPECT_EQ(Files("."), QStringList({"cars.car"}));
    }
  }
}

TEST_F(ProjectFilesTest, ASaveRemovesOnlyItsOwnTemporaryFilesThatNoSaveHolds) {
  PutFile(Dir.filePath("cars.car"), "old");
  const QStringList stale = {".cars.car.0.tmp", ".cars.car.123456789.tmp"};
  const QStringList others = {".cars.car.1.tmp.bak", ".cars.car..tmp",    ".cars.car.12x.tmp", ".other.car.1.tmp",
                              "cars.car.1.tmp",      ".cars.car.9.tmp.d", "precious"};
  for (const QString& name : stale + others) PutFile(Dir.filePath(name), "left over");
  QDir(Dir.path()).mkdir(".cars.car.5.tmp");
  ASSERT_EQ(symlink(Path("precious").c_str(), Path(".cars.car.6.tmp").c_str()), 0);
  // One that a running save holds.
  PutFile(Dir.filePath(".cars.car.7.tmp"), "being written");
  const int held = open(Path(".cars.car.7.tmp").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  QStringList kept = others + QStringList({".cars.car.5.tmp", ".cars.car.6.tmp", ".cars.car.7.tmp", "cars.car"});
  // One of another user's.
  if (geteuid() == 0) {
    PutFile(Dir.filePath(".cars.car.8.tmp"), "theirs");
    ASSERT_EQ(chown(Path(".cars.car.8.tmp").c_str(), 65534, 65534), 0);
    kept << ".cars.car.8.tmp";
  }
  kept.sort();

  WriteProjectFile(Path("cars.car"), Project(1));
  close(held);
  QStringList left = QDir(Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  EXPECT_EQ(left, kept);
  EXPECT_EQ(FileBytes(Dir.filePath("precious")), "left over");
  EXPECT_EQ(FileBytes(Dir.filePath("cars.car")), Bytes(EncodeProject(Project(1))));
}

// A named pipe is written into, never replaced by a plain file; one that no
// program reads from is refused once a reader had a moment to come.
TEST_F(ProjectFilesTest, APipeIsWrittenIntoNeverReplaced) {
  ASSERT_EQ(mkfifo(Path("pipe.car").c_str(), 0666), 0);
  QByteArray received;
  std::thread reader([&] { received = FileBytes(Dir.filePath("pipe.car")); });
  WriteProjectFile(Path("pipe.car"), Project(3));
  reader.join();
  EXPECT_EQ(received, Bytes(EncodeProject(Project(3))));
  struct stat st {};
  ASSERT_EQ(lstat(Path("pipe.car").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));

  EXPECT_EQ(ErrorText<EInOutError>([&] { WriteProjectFile(Path("pipe.car"), Project(1)); }),
            Path("pipe.car") + ": is a named pipe that no program reads from");
  EXPECT_EQ(Files("."), QStringList({"pipe.car"}));
}

// What holds a project: a .car file by its name (an empty project is an
// empty file), anything else by bytes that are whole records of ratable
// vehicles; never text, a spreadsheet file or a picture.
TEST_F(ProjectFilesTest, WhatHoldsAProject) {
  std::vector<TVehicleRecord> damaged = {Vehicle(0)};
  damaged[0].Price = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* Name;
    QByteArray Bytes;
    bool Project;
  } cases[] = {
      {"family.car", Bytes(EncodeProject(Project(3))), true},
      {"empty.CAR", QByteArray(), true},
      {"no-extension", Bytes(EncodeProject(Project(3))), true},
      {"trailing.bak", Bytes(EncodeProject(Project(1))) + "xyz", true},
      {"empty.csv", QByteArray(), false},
      {"short.txt", QByteArray(231, 'a'), false},
      {"text.txt", QByteArray(232 * 3, 'a'), false},
      {"spaces.txt", QByteArray(232 * 2, ' '), false},
      {"damaged.bin", RecordBytes(damaged), false},
      {"too-many.bin", Bytes(EncodeProject(Fleet('x'))) + Bytes(EncodeProject(Project(1))), false},
      {"export.csv", "\xEF\xBB\xBF#,Description,Make,Model,Year,Price\r\n" + QByteArray(400, 'z'), false},
      {"image.png", "\x89PNG\r\n\x1a\n" + QByteArray(600, '\0'), false},
      {"report.pdf", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n" + QByteArray(500, 'q'),
       false},
  };
  for (const auto& c : cases) {
    PutFile(Dir.filePath(c.Name), c.Bytes);
    EXPECT_EQ(HoldsProject(Path(c.Name)), c.Project) << c.Name;
  }
  // By the name it was given.
  EXPECT_TRUE(HoldsProject(Path("empty.csv"), Path("link.car")));
}

// No export replaces the project it reads, whatever name or link leads to
// it, nor any other project; a new file or another kind of file is written.
TEST_F(ProjectFilesTest, AnExportNeverReplacesAProject) {
  const std::string project = Path("family.car");
  WriteProjectFile(project, Project(2));
  const QByteArray saved = FileBytes(Dir.filePath("family.car"));
  ASSERT_EQ(symlink(project.c_str(), Path("link.csv").c_str()), 0);
  ASSERT_EQ(link(project.c_str(), Path("hard.pdf").c_str()), 0);
  WriteProjectFile(Path("other.dat"), Project(1));
  PutFile(Dir.filePath("old.csv"), "an earlier export");
  const std::uint8_t csv[] = {'a', ',', 'b', '\n'};
  const std::string itself = ": is the project itself; an export never replaces a project file";
  const std::string another = ": holds a Velmora project; an export never replaces a project file";
  const std::pair<std::string, std::string> refused[] = {
      {project, project + itself},
      {Path("./family.car"), Path("./family.car") + itself},
      {Path("link.csv"), Path("link.csv") + itself},
      {Path("hard.pdf"), Path("hard.pdf") + itself},
      {Path("other.dat"), Path("other.dat") + another},
  };
  for (const auto& [path, text] : refused)
    EXPECT_EQ(ErrorText<EInOutError>([&] { WriteExportFile(path, csv, project); }), text);
  EXPECT_EQ(FileBytes(Dir.filePath("family.car")), saved);
  EXPECT_EQ(FileBytes(Dir.filePath("other.dat")), Bytes(EncodeProject(Project(1))));
  // Without a project file of its own (a new project), only other projects count.
  EXPECT_EQ(ErrorText<EInOutError>([&] { WriteExportFile(project, csv, ""); }), project + another);
  for (const char* name : {"old.csv", "new.csv"}) {
    WriteExportFile(Path(name), csv, project);
    EXPECT_EQ(FileBytes(Dir.filePath(name)), "a,b\n") << name;
  }
}

// A new file is made whole or not at all, and never replaces a file of its
// name, nor a link of its name, even one that leads nowhere.
TEST_F(ProjectFilesTest, ANewFileNeverReplacesOne) {
  const std::uint8_t bytes[] = {1, 2, 3};
  PutFile(Dir.filePath("taken.car"), "mine");
  ASSERT_EQ(symlink("nowhere.car", Path("dangling.car").c_str()), 0);
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "named temporary file" : "unnamed temporary file");
    std::optional<TNamedTemporaries> mode;
    if (named) mode.emplace();
    const QString name = named ? "named.car" : "unnamed.car";
    CreateNewFile(Path(name), bytes);
    EXPECT_EQ(FileBytes(Dir.filePath(name)), QByteArray("\1\2\3"));
    for (const char* taken : {"taken.car", "dangling.car"}) {
      try {
        CreateNewFile(Path(taken), bytes);
        ADD_FAILURE() << taken << " replaced";
      } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, EEXIST) << taken;
      }
    }
  }
  EXPECT_EQ(FileBytes(Dir.filePath("taken.car")), "mine");
  EXPECT_TRUE(QFileInfo(Dir.filePath("dangling.car")).isSymLink());
  EXPECT_FALSE(QFileInfo::exists(Dir.filePath("nowhere.car")));
  EXPECT_EQ(Files("."), QStringList({"dangling.car", "named.car", "taken.car", "unnamed.car"}));
}
