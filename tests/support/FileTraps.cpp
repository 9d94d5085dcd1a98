/*
 * Makes file writes fail or stop part-way, and reads back what is left on disk. The immutable flag
 * and the mount are set in constructors and undone in destructors, but only if they took hold.
 * Both fork-based helpers share a pipe with the child: one carries its result back, the other just
 * signals that it has started. Opens are counted from queued kernel events.
 */
#include "support/FileTraps.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFile>
#include <cerrno>
#include <thread>

TImmutable::TImmutable(const QString& path) : FPath(path) { FSet = Change(true); }

TImmutable::~TImmutable() {
  if (FSet) Change(false);
}

// Reads the flags first and changes one bit, so the other attributes survive. A read-only open
// also works on folders and on a file that is already immutable, which the destructor has to
// reopen.
bool TImmutable::Change(bool on) {
  const int fd = ::open(QFile::encodeName(FPath).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

TTinyDisk::TTinyDisk(const QString& folder) : FFolder(folder) {
  FMounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=4k") == 0;
}

TTinyDisk::~TTinyDisk() {
  if (FMounted) ::umount(QFile::encodeName(FFolder).constData());
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  // The marker tells a file that won't open from an empty one.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void PutFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    throw std::runtime_error("cannot prepare " + path.toStdString());
}

namespace {

constexpr uid_t Nobody = 65534;

// Everything written to the pipe until its writing end closes.
std::string ReadToEnd(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, std::size_t(n));
  }
  ::close(fd);
  return text;
}

}  // namespace

std::string AsUnprivilegedUser(const QString& folder, const std::function<std::string()>& action) {
  if (::geteuid() != 0) return action();
  (void)::chown(QFile::encodeName(folder).constData(), Nobody, Nobody);
  QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
  while (entries.hasNext()) (void)::lchown(QFile::encodeName(entries.next()).constData(), Nobody, Nobody);
  int channel[2];
  if (::pipe2(channel, O_CLOEXEC) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no child process";
  if (child == 0) {
    ::close(channel[0]);
    std::string result = "could not become nobody";
    // Groups go first: after setuid the process no longer has the right to change them.
    if (::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0) {
      try {
        result = action();
      } catch (const std::exception& e) {
        result = std::string("uncaught: ") + e.what();
      }
    }
    (void)!::write(channel[1], result.data(), result.size());
    ::_exit(0);
  }
  ::close(channel[1]);
  // Read before waiting: a result larger than the pipe's buffer blocks the child until it is
  // drained, so calling waitpid first could hang both.
  const std::string result = ReadToEnd(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "the child process failed";
}

bool KillMidway(const std::function<void(int)>& step, std::chrono::microseconds window, std::mt19937& random) {
  int started[2];
  if (::pipe2(started, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::close(started[0]);
    ::close(started[1]);
    try {
      for (int i = 0;; ++i) step(i);
    } catch (...) {
    }
    ::_exit(1);
  }
  // The child's copy of the writing end closes once it runs: the read returns.
  ::close(started[1]);
  // Holds the random delay back until the child is running, so a slow fork doesn't use up the
  // window.
  ReadToEnd(started[0]);
  std::this_thread::sleep_for(
      std::chrono::microseconds(std::uniform_int_distribution<long>(0, long(window.count()))(random)));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child whose step threw has exited with 1, which WIFSIGNALED tells apart. Its pid stays
  // reserved until waitpid collects it, so the kill can't hit another process.
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TOpenCounter::TOpenCounter(const QString& path) {
  FFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // Closes are watched too: identical events in a row would be merged.
  if (FFd >= 0 && ::inotify_add_watch(FFd, QFile::encodeName(path).constData(), IN_OPEN | IN_CLOSE) < 0) {
    ::close(FFd);
    FFd = -1;
  }
}

TOpenCounter::~TOpenCounter() {
  if (FFd >= 0) ::close(FFd);
}

int TOpenCounter::Count() {
  if (FFd < 0) return -1;
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    // The descriptor is non-blocking, so an empty queue gives -1 and ends the loop instead of
    // waiting.
    const ssize_t n = ::read(FFd, buffer, sizeof buffer);
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->mask & IN_OPEN) ++FCount;
      // Records vary in length: a fixed header, then len bytes of name.
      at += ssize_t(sizeof(inotify_event) + event->len);
    }
  }
  // The total carries over between calls: two opens, a call, one more open and another call give
  // 2, then 3.
  return FCount;
}
