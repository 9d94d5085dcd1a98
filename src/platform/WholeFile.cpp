#include "platform/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <random>

#include "components/Formatting.h"
#include "platform/InOutError.h"

namespace {

[[noreturn]] void ThrowErrno() { throw EInOutError::FromErrno(errno); }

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

// The file a path names, following links, so that replacing it keeps the link.
std::string ResolvedTarget(const std::string& path) {
  std::string target = path;
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    target = real;
    std::free(real);
  }
  return target;
}

// A new, hidden file in the target's folder, created with the rights the
// target has (or the usual ones less the umask for a new file).
int CreateTemporary(const std::string& target, std::string& tempPath) {
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  const std::string folder = ExtractFilePath(target);
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The name is cut so that the temporary name stays within the length limit.
    tempPath = folder + "." + ExtractFileName(target).substr(0, 200) + "." +
               std::to_string(random() % 1000000000u) + ".tmp";
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      if (exists) (void)::fchmod(fd, st.st_mode & 07777);
      return fd;
    }
    if (errno != EEXIST) ThrowErrno();
  }
  ThrowErrno();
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
  TFileContents contents;
  const bool regular = S_ISREG(st.st_mode);
  contents.Bytes.resize(regular ? std::min<std::uint64_t>(st.st_size, maxBytes) : std::min<std::size_t>(maxBytes, 65536));
  std::size_t used = 0;
  while (used < maxBytes) {
    if (used == contents.Bytes.size()) contents.Bytes.resize(std::min(maxBytes, used + std::max<std::size_t>(used, 4096)));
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

void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::string target = ResolvedTarget(path);
  std::string tempPath;
  TFileHandle file(CreateTemporary(target, tempPath));
  try {
    WriteAll(file.Fd, bytes);
    // A full disk or a failing device may only show here.
    if (::fsync(file.Fd) != 0) ThrowErrno();
    file.Close();
    if (::rename(tempPath.c_str(), target.c_str()) != 0) ThrowErrno();
  } catch (...) {
    const int saved = errno;
    ::unlink(tempPath.c_str());
    errno = saved;
    throw;
  }
}
