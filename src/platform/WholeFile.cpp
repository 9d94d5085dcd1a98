#include "platform/WholeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string_view>
#include <thread>

#include "core/Formatting.h"
#include "platform/InOutError.h"

namespace {

bool UnnamedTemporaries = true;

const std::string StandardOutputName = "standard output";

class TFileHandle {
 public:
  explicit TFileHandle(int fd) : Fd(fd) {}
  ~TFileHandle() {
    if (Fd >= 0) ::close(Fd);
  }
  TFileHandle(const TFileHandle&) = delete;
  TFileHandle& operator=(const TFileHandle&) = delete;
  // Closes now, so that a failing close is seen; false with errno set.
  bool Close() {
    const int fd = Fd;
    Fd = -1;
    return ::close(fd) == 0;
  }
  int Fd;
};

// The errors of one file: every one names it.
class TFileErrors {
 public:
  explicit TFileErrors(const std::string& path) : FPath(path) {}
  [[noreturn]] void Throw(int code) const { throw EInOutError::ForFile(FPath, code); }
  [[noreturn]] void ThrowErrno() const { Throw(errno); }
  [[noreturn]] void Refuse(int code, const std::string& reason) const {
    throw EInOutError::Refusal(FPath, code, reason);
  }

 private:
  const std::string& FPath;
};

// What a file that is not a regular file is, in words: "a named pipe".
std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return QCoreApplication::translate("WholeFile", "a folder").toStdString();
  if (S_ISFIFO(mode)) return QCoreApplication::translate("WholeFile", "a pipe").toStdString();
  if (S_ISSOCK(mode)) return QCoreApplication::translate("WholeFile", "a socket").toStdString();
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QCoreApplication::translate("WholeFile", "a device").toStdString();
  return QCoreApplication::translate("WholeFile", "not a regular file").toStdString();
}

// Reads an open file to its end, or up to maxBytes.
TFileContents ReadOpenFile(TFileHandle& file, const struct stat& st, std::size_t maxBytes, const TFileErrors& errors) {
  TFileContents contents;
  contents.Bytes.resize(std::min<std::uint64_t>(st.st_size, maxBytes));
  std::size_t used = 0;
  while (used < maxBytes) {
    if (used == contents.Bytes.size())
      contents.Bytes.resize(std::min(maxBytes, used + std::max<std::size_t>(used, 4096)));
    const ssize_t n = ::read(file.Fd, contents.Bytes.data() + used, contents.Bytes.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      errors.ThrowErrno();
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  contents.Bytes.resize(used);
  contents.Size = std::max<std::uint64_t>(st.st_size, used);
  if (!file.Close()) errors.ThrowErrno();
  return contents;
}

// Only a regular file: a device or a pipe could feed bytes for ever, or
// none, and opening a device can itself do something.
void CheckRegular(const struct stat& st, const TFileErrors& errors) {
  if (S_ISREG(st.st_mode)) return;
  errors.Refuse(S_ISDIR(st.st_mode) ? EISDIR : ENODEV, QCoreApplication::translate("WholeFile", "is %1, not a file")
                                                           .arg(QString::fromStdString(KindOf(st.st_mode)))
                                                           .toStdString());
}

std::string FolderOf(const std::string& target) {
  const std::string folder = ExtractFilePath(target);
  return folder.empty() ? std::string("./") : folder;
}

// Temporary files are named ".<name>.<number>.tmp" beside the target; the
// name is cut so that the whole stays within the length limit.
std::string TemporaryPrefix(const std::string& target) { return "." + ExtractFileName(target).substr(0, 200) + "."; }

constexpr std::string_view TemporarySuffix = ".tmp";

bool IsTemporaryOf(std::string_view entry, std::string_view prefix) {
  if (entry.size() <= prefix.size() + TemporarySuffix.size() || !entry.starts_with(prefix) ||
      !entry.ends_with(TemporarySuffix))
    return false;
  const std::string_view number = entry.substr(prefix.size(), entry.size() - prefix.size() - TemporarySuffix.size());
  return number.size() <= 10 && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Gives `make` fresh temporary names until one is not taken yet; any other
// failure is thrown.
std::string MakeUnderUnusedName(const std::string& target, const TFileErrors& errors,
                                const std::function<bool(const std::string&)>& make) {
  const std::string stem = FolderOf(target) + TemporaryPrefix(target);
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string path = stem + std::to_string(random() % 1000000000u) + std::string(TemporarySuffix);
    if (make(path)) return path;
    if (errno != EEXIST) errors.ThrowErrno();
  }
  errors.ThrowErrno();
}

// Every save holds an exclusive lock on its temporary file from creation to
// rename, so a temporary file whose lock can be taken belongs to a save that
// was killed. It is removed only when it is a regular file of this user,
// reached without following a link, and the name still leads to the file
// that was locked.
void RemoveIfStale(int folder, const char* name) {
  TFileHandle file(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Fd < 0) return;
  struct stat opened {};
  if (::fstat(file.Fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) return;
  if (::flock(file.Fd, LOCK_EX | LOCK_NB) != 0) return;
  struct stat named {};
  if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || named.st_dev != opened.st_dev ||
      named.st_ino != opened.st_ino)
    return;
  ::unlinkat(folder, name, 0);
}

// What earlier saves of this target left when they were killed between
// naming their file and renaming it. Nothing here may stop the save.
void RemoveStaleTemporaries(const std::string& target) {
  TFileHandle folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Fd < 0) return;
  const int copy = ::fcntl(folder.Fd, F_DUPFD_CLOEXEC, 0);
  DIR* listing = copy < 0 ? nullptr : ::fdopendir(copy);
  if (!listing) {
    if (copy >= 0) ::close(copy);
    return;
  }
  const std::string prefix = TemporaryPrefix(target);
  std::vector<std::string> found;
  while (const dirent* entry = ::readdir(listing))
    if (IsTemporaryOf(entry->d_name, prefix)) found.emplace_back(entry->d_name);
  ::closedir(listing);
  for (const std::string& name : found) RemoveIfStale(folder.Fd, name.c_str());
}

// A rename needs only the folder's permission, so it would replace a file
// the user made read-only. Opening the file for writing (without truncating
// it, without waiting for a lease) asks the system what a direct write would
// be told, including for an immutable file and for root.
void CheckMayReplace(const std::string& target, const TFileErrors& errors) {
  TFileHandle probe(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (probe.Fd < 0) errors.ThrowErrno();
}

// The new content's file, locked from its creation until it has replaced the
// target. Path stays empty while the file is unnamed.
struct TTemporary {
  TFileHandle File{-1};
  std::string Path;
};

// An unnamed file in the target's folder: a save killed before it is linked
// in leaves nothing. Linking it needs /proc; without either, -1 and EOPNOTSUPP.
int OpenUnnamed(const std::string& target) {
  if (!UnnamedTemporaries || ::access("/proc/self/fd", X_OK) != 0) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return ::open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

bool UnnamedUnsupported(int code) { return code == EOPNOTSUPP || code == EISDIR || code == EINVAL; }

// Created with the rights, owner and group the target has (or the usual ones
// less the umask for a new file); an owner the user may not give is left as
// it is. An unnamed file is locked before anyone can see it; a named one at
// once.
void CreateTemporary(TTemporary& temp, const std::string& target, const struct stat* existing,
                     const TFileErrors& errors) {
  temp.File.Fd = OpenUnnamed(target);
  if (temp.File.Fd < 0) {
    if (!UnnamedUnsupported(errno)) errors.ThrowErrno();
    temp.Path = MakeUnderUnusedName(target, errors, [&](const std::string& path) {
      temp.File.Fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      return temp.File.Fd >= 0;
    });
  }
  (void)::flock(temp.File.Fd, LOCK_EX | LOCK_NB);
  if (!existing) return;
  if (::fchown(temp.File.Fd, existing->st_uid, existing->st_gid) != 0)
    (void)::fchown(temp.File.Fd, static_cast<uid_t>(-1), existing->st_gid);
  // After the owner, which may clear the set-user and set-group bits.
  (void)::fchmod(temp.File.Fd, existing->st_mode & 07777);
}

// The unnamed file's name in /proc, through which it is linked in.
std::string ProcName(const TTemporary& temp) { return "/proc/self/fd/" + std::to_string(temp.File.Fd); }

// Names an unnamed file beside the target, ready to be renamed over it.
void LinkIn(TTemporary& temp, const std::string& target, const TFileErrors& errors) {
  const std::string self = ProcName(temp);
  temp.Path = MakeUnderUnusedName(target, errors, [&](const std::string& path) {
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
  });
}

void WriteAll(int fd, std::span<const std::uint8_t> bytes, const TFileErrors& errors) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      errors.ThrowErrno();
    }
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
}

// The bytes in a new file beside the target, on disk, then handed to
// `place`, which names it; a failure removes it again.
void WriteBeside(const std::string& target, const struct stat* existing, std::span<const std::uint8_t> bytes,
                 const TFileErrors& errors, const std::function<void(TTemporary&)>& place) {
  RemoveStaleTemporaries(target);
  TTemporary temp;
  CreateTemporary(temp, target, existing, errors);
  try {
    WriteAll(temp.File.Fd, bytes, errors);
    // A full disk or a failing device may only show here.
    if (::fsync(temp.File.Fd) != 0) errors.ThrowErrno();
    place(temp);
  } catch (...) {
    const int saved = errno;
    if (!temp.Path.empty()) ::unlink(temp.Path.c_str());
    errno = saved;
    throw;
  }
  // The file stays open, and locked, until it has its place; the bytes were
  // flushed above, so closing cannot lose any.
}

// Writes into a file that is kept open (standard output) or was opened for
// this write alone; a regular one is flushed to disk, where a full disk may
// only show.
void WriteInto(int fd, std::span<const std::uint8_t> bytes, const TFileErrors& errors) {
  WriteAll(fd, bytes, errors);
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fsync(fd) != 0 && errno != EINVAL) errors.ThrowErrno();
}

// A pipe, a terminal or a device, opened without waiting: a named pipe is
// given a few seconds for a program to start reading it.
void WriteIntoOther(const std::string& target, std::span<const std::uint8_t> bytes, const TFileErrors& errors) {
  TFileHandle file(-1);
  for (int attempt = 0;; ++attempt) {
    file.Fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file.Fd >= 0) break;
    if (errno != ENXIO) errors.ThrowErrno();
    if (attempt == 100)
      errors.Refuse(
          ENXIO, QCoreApplication::translate("WholeFile", "is a named pipe that no program reads from").toStdString());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const int flags = ::fcntl(file.Fd, F_GETFL);
  if (flags >= 0) (void)::fcntl(file.Fd, F_SETFL, flags & ~O_NONBLOCK);
  WriteInto(file.Fd, bytes, errors);
  if (!file.Close()) errors.ThrowErrno();
}

// "/proc/<our pid>/fd" or ".../task/<tid>/fd": the folder of the program's
// own open files, as /dev/fd and /proc/self/fd resolve.
bool IsOwnDescriptorFolder(const std::string& folder) {
  const std::string own = "/proc/" + std::to_string(::getpid());
  if (!folder.starts_with(own + "/") || !folder.ends_with("/fd")) return false;
  const std::string_view middle = std::string_view(folder).substr(own.size(), folder.size() - own.size() - 3);
  if (middle.empty()) return true;
  if (!middle.starts_with("/task/")) return false;
  const std::string_view tid = middle.substr(6);
  return !tid.empty() && std::all_of(tid.begin(), tid.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsNumber(std::string_view s) {
  return !s.empty() && s.size() < 10 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void SetIdentity(TOutputTarget& target, const struct stat& st) {
  target.Exists = true;
  target.Identity = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  target.Regular = S_ISREG(st.st_mode);
}

constexpr int MostLinks = 40;

}  // namespace

namespace {

std::optional<TFileContents> ReadRegular(const std::string& path, std::size_t maxBytes, TLargerFile larger,
                                         bool missingIsNone) {
  const TFileErrors errors(path);
  // Judged before opening: opening a device can itself do something.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (missingIsNone && errno == ENOENT) return std::nullopt;
    errors.ThrowErrno();
  }
  CheckRegular(st, errors);
  if (larger == TLargerFile::Refuse && std::uint64_t(st.st_size) > maxBytes) errors.Throw(EFBIG);
  TFileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Fd < 0) errors.ThrowErrno();
  // Judged again: the name may have been given to another file meanwhile.
  if (::fstat(file.Fd, &st) != 0) errors.ThrowErrno();
  CheckRegular(st, errors);
  if (larger == TLargerFile::ReadStart) return ReadOpenFile(file, st, maxBytes, errors);
  if (std::uint64_t(st.st_size) > maxBytes) errors.Throw(EFBIG);
  // One byte more than allowed tells a file that grew while it was read.
  TFileContents contents = ReadOpenFile(file, st, maxBytes + 1, errors);
  if (contents.Bytes.size() > maxBytes) errors.Throw(EFBIG);
  return contents;
}

}  // namespace

TFileContents ReadRegularFile(const std::string& path, std::size_t maxBytes, TLargerFile larger) {
  return *ReadRegular(path, maxBytes, larger, false);
}

std::optional<TFileContents> ReadRegularFileIfThere(const std::string& path, std::size_t maxBytes, TLargerFile larger) {
  return ReadRegular(path, maxBytes, larger, true);
}

TOutputTarget FindOutputTarget(const std::string& path) {
  const TFileErrors errors(path);
  if (path.empty()) errors.Throw(ENOENT);
  TOutputTarget target;
  std::string name = path;
  for (int links = 0;; ++links) {
    if (links > MostLinks) errors.Throw(ELOOP);
    // A name ending in "/" can only be a folder.
    if (name.ends_with('/')) {
      struct stat st {};
      if (::stat(name.c_str(), &st) != 0) errors.ThrowErrno();
      errors.Throw(S_ISDIR(st.st_mode) ? EISDIR : ENOTDIR);
    }
    const std::size_t slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
    const std::string leaf = slash == std::string::npos ? name : name.substr(slash + 1);
    char* real = ::realpath(folder.c_str(), nullptr);
    if (!real && errno == ENOENT && links > 0)
      errors.Refuse(ENOENT, QCoreApplication::translate("WholeFile", "is a link to %1, which does not exist")
                                .arg(QString::fromStdString(ShownFileName(name)))
                                .toStdString());
    if (!real) errors.ThrowErrno();
    const std::string realFolder = real;
    std::free(real);
    if (IsOwnDescriptorFolder(realFolder) && IsNumber(leaf)) {
      target.Kind = TOutputTarget::TKind::Descriptor;
      target.Descriptor = std::stoi(leaf);
      target.Path = "/proc/self/fd/" + leaf;
      struct stat st {};
      if (::fstat(target.Descriptor, &st) != 0) errors.ThrowErrno();
      SetIdentity(target, st);
      return target;
    }
    const std::string full = (realFolder == "/" ? "" : realFolder) + "/" + leaf;
    struct stat st {};
    if (::lstat(full.c_str(), &st) != 0) {
      if (errno != ENOENT) errors.ThrowErrno();
      if (links > 0)
        errors.Refuse(ENOENT, QCoreApplication::translate("WholeFile", "is a link to %1, which does not exist")
                                  .arg(QString::fromStdString(ShownFileName(full)))
                                  .toStdString());
      target.Kind = TOutputTarget::TKind::NewFile;
      target.Path = full;
      return target;
    }
    if (S_ISLNK(st.st_mode)) {
      std::string to(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
      const ssize_t n = ::readlink(full.c_str(), to.data(), to.size());
      if (n < 0) errors.ThrowErrno();
      to.resize(static_cast<std::size_t>(n));
      name = to.starts_with('/') ? to : realFolder + "/" + to;
      continue;
    }
    if (S_ISDIR(st.st_mode)) errors.Throw(EISDIR);
    target.Kind = S_ISREG(st.st_mode) ? TOutputTarget::TKind::RegularFile : TOutputTarget::TKind::OtherFile;
    target.Path = full;
    SetIdentity(target, st);
    return target;
  }
}

bool FileIdentity(const std::string& path, TFileIdentity& identity) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return false;
  identity = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  return true;
}

void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  const TFileErrors errors(path);
  const TOutputTarget target = FindOutputTarget(path);
  switch (target.Kind) {
    case TOutputTarget::TKind::Descriptor: return WriteInto(target.Descriptor, bytes, errors);
    case TOutputTarget::TKind::OtherFile: return WriteIntoOther(target.Path, bytes, errors);
    case TOutputTarget::TKind::NewFile:
    case TOutputTarget::TKind::RegularFile: break;
  }
  struct stat st {};
  const bool exists = target.Kind == TOutputTarget::TKind::RegularFile && ::stat(target.Path.c_str(), &st) == 0;
  if (exists) CheckMayReplace(target.Path, errors);
  WriteBeside(target.Path, exists ? &st : nullptr, bytes, errors, [&](TTemporary& temp) {
    if (temp.Path.empty()) LinkIn(temp, target.Path, errors);
    if (::rename(temp.Path.c_str(), target.Path.c_str()) != 0) errors.ThrowErrno();
  });
}

void CreateNewFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  const TFileErrors errors(path);
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) errors.ThrowErrno();
  if (!S_ISDIR(st.st_mode)) errors.Throw(ENOTDIR);
  if (::lstat(path.c_str(), &st) == 0) errors.Throw(S_ISDIR(st.st_mode) ? EISDIR : EEXIST);
  if (errno != ENOENT) errors.ThrowErrno();
  WriteBeside(path, nullptr, bytes, errors, [&](TTemporary& temp) {
    // Linking fails when the name was taken meanwhile: nothing is replaced.
    if (temp.Path.empty()) {
      if (::linkat(AT_FDCWD, ProcName(temp).c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0)
        errors.ThrowErrno();
      return;
    }
    if (::renameat2(AT_FDCWD, temp.Path.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
      temp.Path.clear();
      return;
    }
    if (errno != EINVAL && errno != ENOSYS) errors.ThrowErrno();
    if (::link(temp.Path.c_str(), path.c_str()) != 0) errors.ThrowErrno();
    ::unlink(temp.Path.c_str());
    temp.Path.clear();
  });
}

void WriteStandardOutput(std::span<const std::uint8_t> bytes) {
  WriteInto(STDOUT_FILENO, bytes, TFileErrors(StandardOutputName));
}

void WriteStandardOutput(const std::string& text) {
  WriteStandardOutput(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void AllowUnnamedTemporaries(bool allow) { UnnamedTemporaries = allow; }
