#include "platform/WholeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <random>
#include <string_view>

#include "core/Formatting.h"
#include "platform/InOutError.h"

namespace {

bool UnnamedTemporaries = true;

[[noreturn]] void ThrowError(int code) { throw EInOutError::FromErrno(code); }
[[noreturn]] void ThrowErrno() { ThrowError(errno); }

class TFileHandle {
 public:
  explicit TFileHandle(int fd) : Fd(fd) {}
  ~TFileHandle() {
    if (Fd >= 0) ::close(Fd);
  }
  TFileHandle(const TFileHandle&) = delete;
  TFileHandle& operator=(const TFileHandle&) = delete;
  // Closes now, so that a failing close is seen.
  void Close() {
    const int fd = Fd;
    Fd = -1;
    if (::close(fd) != 0) ThrowErrno();
  }
  int Fd;
};

// Reads an open file to its end, or up to maxBytes.
TFileContents ReadOpenFile(TFileHandle& file, const struct stat& st, std::size_t maxBytes) {
  TFileContents contents;
  const bool regular = S_ISREG(st.st_mode);
  contents.Bytes.resize(regular ? std::min<std::uint64_t>(st.st_size, maxBytes)
                                : std::min<std::size_t>(maxBytes, 65536));
  std::size_t used = 0;
  while (used < maxBytes) {
    if (used == contents.Bytes.size())
      contents.Bytes.resize(std::min(maxBytes, used + std::max<std::size_t>(used, 4096)));
    const ssize_t n = ::read(file.Fd, contents.Bytes.data() + used, contents.Bytes.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno();
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  contents.Bytes.resize(used);
  contents.Size = regular ? std::max<std::uint64_t>(st.st_size, used) : used;
  file.Close();
  return contents;
}

// Only a regular file of at most maxBytes: a device or a pipe could feed
// bytes for ever, and a huge file would take long to read for nothing.
void CheckRegular(const struct stat& st, std::size_t maxBytes) {
  if (S_ISDIR(st.st_mode)) ThrowError(EISDIR);
  if (!S_ISREG(st.st_mode)) ThrowError(ENODEV);
  if (std::uint64_t(st.st_size) > maxBytes) ThrowError(EFBIG);
}

// The file a path names, following links, so that replacing it keeps the link.
std::string ResolvedTarget(const std::string& path) {
  std::string target = path;
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    target = real;
    std::free(real);
  }
  return target;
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
std::string MakeUnderUnusedName(const std::string& target, const std::function<bool(const std::string&)>& make) {
  const std::string stem = FolderOf(target) + TemporaryPrefix(target);
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string path = stem + std::to_string(random() % 1000000000u) + std::string(TemporarySuffix);
    if (make(path)) return path;
    if (errno != EEXIST) ThrowErrno();
  }
  ThrowErrno();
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
void CheckMayReplace(const std::string& target, const struct stat& st) {
  if (S_ISDIR(st.st_mode)) ThrowError(EISDIR);
  // A device or a pipe is never swapped for a plain file.
  if (!S_ISREG(st.st_mode)) ThrowError(EACCES);
  TFileHandle probe(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (probe.Fd < 0) ThrowErrno();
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

// Created with the rights the target has (or the usual ones less the umask
// for a new file). An unnamed file is locked before anyone can see it; a
// named one at once.
void CreateTemporary(TTemporary& temp, const std::string& target, const struct stat* existing) {
  temp.File.Fd = OpenUnnamed(target);
  if (temp.File.Fd < 0) {
    if (!UnnamedUnsupported(errno)) ThrowErrno();
    temp.Path = MakeUnderUnusedName(target, [&](const std::string& path) {
      temp.File.Fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      return temp.File.Fd >= 0;
    });
  }
  (void)::flock(temp.File.Fd, LOCK_EX | LOCK_NB);
  if (existing) (void)::fchmod(temp.File.Fd, existing->st_mode & 07777);
}

// Names an unnamed file beside the target, ready to be renamed over it.
void LinkIn(TTemporary& temp, const std::string& target) {
  const std::string self = "/proc/self/fd/" + std::to_string(temp.File.Fd);
  temp.Path = MakeUnderUnusedName(target, [&](const std::string& path) {
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
  });
}

void WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno();
    }
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
}

}  // namespace

TFileContents ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  // Without O_NONBLOCK a named pipe would wait for a writer for ever; it
  // changes nothing for a regular file.
  TFileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Fd < 0) ThrowErrno();
  struct stat st {};
  if (::fstat(file.Fd, &st) != 0) ThrowErrno();
  return ReadOpenFile(file, st, maxBytes);
}

TFileContents ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  // Judged before opening: opening a device can itself do something.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) ThrowErrno();
  CheckRegular(st, maxBytes);
  TFileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Fd < 0) ThrowErrno();
  // Judged again: the name may have been given to another file meanwhile.
  if (::fstat(file.Fd, &st) != 0) ThrowErrno();
  CheckRegular(st, maxBytes);
  // One byte more than allowed tells a file that grew while it was read.
  TFileContents contents = ReadOpenFile(file, st, maxBytes + 1);
  if (contents.Bytes.size() > maxBytes) ThrowError(EFBIG);
  return contents;
}

void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::string target = ResolvedTarget(path);
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists) CheckMayReplace(target, st);
  RemoveStaleTemporaries(target);
  TTemporary temp;
  CreateTemporary(temp, target, exists ? &st : nullptr);
  try {
    WriteAll(temp.File.Fd, bytes);
    // A full disk or a failing device may only show here.
    if (::fsync(temp.File.Fd) != 0) ThrowErrno();
    if (temp.Path.empty()) LinkIn(temp, target);
    if (::rename(temp.Path.c_str(), target.c_str()) != 0) ThrowErrno();
  } catch (...) {
    const int saved = errno;
    if (!temp.Path.empty()) ::unlink(temp.Path.c_str());
    errno = saved;
    throw;
  }
  // The file stays open, and locked, until it has replaced the target; the
  // bytes were flushed above, so closing cannot lose any.
}

void AllowUnnamedTemporaries(bool allow) { UnnamedTemporaries = allow; }
