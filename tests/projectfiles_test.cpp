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

TEST_F(ProjectFilesTest, ReadFailuresGiveThePlatformText) {
  PutFile(Dir.filePath("plain"), "a file, not a folder");
  QDir(Dir.path()).mkdir("folder.car");
  const std::pair<const char*, const char*> cases[] = {
      {"missing.car", "File not found"},
      {"plain/x.car", "File not found"},
      {"folder.car", "File access denied"},
  };
  for (const auto& [name, text] : cases)
    EXPECT_EQ(ErrorText<EInOutError>([&] { ReadProjectFile(Path(name)); }), text) << name;
  // A named pipe nobody writes to reads as empty instead of waiting.
  ASSERT_EQ(mkfifo(Path("pipe.car").c_str(), 0600), 0);
  EXPECT_TRUE(ReadProjectFile(Path("pipe.car")).empty());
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
  EXPECT_EQ(ErrorText<EInOutError>([&] { WriteProjectFile(Path("disk/cars.car"), Project(20)); }), "Disk full");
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
    EXPECT_EQ(ErrorText<EInOutError>([&] { WriteProjectFile(Path(name), Project(1)); }), text) << name;
  EXPECT_EQ(Files("."), QStringList({"plain"}));

  ASSERT_TRUE(QDir(Dir.path()).mkdir("locked"));
  const QByteArray old = Bytes(EncodeProject(Project(2)));
  PutFile(Dir.filePath("locked/cars.car"), old);
  TImmutable locked(Dir.filePath("locked"));
  if (!locked.Available()) GTEST_SKIP() << "the immutable flag cannot be set here";
  EXPECT_EQ(ErrorText<EInOutError>([&] { WriteProjectFile(Path("locked/cars.car"), Project(0)); }),
            "File access denied");
  EXPECT_EQ(FileBytes(Dir.filePath("locked/cars.car")), old);
}

TEST_F(ProjectFilesTest, SaveKeepsPermissionsAndLinks) {
  PutFile(Dir.filePath("real.car"), "old");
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
    EXPECT_EQ(Files("."), QStringList({"link.car", "real.car"}));
  }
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
            "File access denied");
  EXPECT_EQ(FileBytes(Dir.filePath("locked.car")), old);
  EXPECT_EQ(Files("."), QStringList({"locked.car"}));

  // A pipe is not swapped for a plain file.
  ASSERT_EQ(mkfifo(Path("pipe.car").c_str(), 0666), 0);
  EXPECT_EQ(ErrorText<EInOutError>([&] { WriteProjectFile(Path("pipe.car"), Project(1)); }), "File access denied");
  EXPECT_TRUE(QFileInfo(Dir.filePath("pipe.car")).exists() && !QFileInfo(Dir.filePath("pipe.car")).isFile());

  // Immutable: refused even for root, whatever the file's mode says.
  ASSERT_EQ(chmod(Path("locked.car").c_str(), 0666), 0);
  const TImmutable immutable(Dir.filePath("locked.car"));
  if (!immutable.Available()) GTEST_SKIP() << "the immutable flag cannot be set here";
  EXPECT_EQ(ErrorText<EInOutError>([&] { WriteProjectFile(Path("locked.car"), Project(1)); }), "File access denied");
  EXPECT_EQ(FileBytes(Dir.filePath("locked.car")), old);
  EXPECT_EQ(Files("."), QStringList({"locked.car", "pipe.car"}));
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
