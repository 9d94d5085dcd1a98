#pragma once
// Places where a write must fail, for tests that check nothing is lost.
// Tests run as root, for whom a read-only folder is still writable, so
// these use the immutable flag and a tiny memory disk where the machine
// allows them (Available() says whether it did), or run the write in a
// child process as an ordinary user. Child processes also stand for a
// program killed half-way through a save.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <random>
#include <string>

// The immutable flag on a file or folder while this lives: not even root
// can then change it or create and remove entries in it.
class TImmutable {
 public:
  explicit TImmutable(const QString& path);
  ~TImmutable();
  TImmutable(const TImmutable&) = delete;
  TImmutable& operator=(const TImmutable&) = delete;
  bool Available() const { return FSet; }

 private:
  bool Change(bool on);
  QString FPath;
  bool FSet = false;
};

// A 4 KB memory disk mounted on an empty folder while this lives.
class TTinyDisk {
 public:
  explicit TTinyDisk(const QString& folder);
  ~TTinyDisk();
  TTinyDisk(const TTinyDisk&) = delete;
  TTinyDisk& operator=(const TTinyDisk&) = delete;
  bool Available() const { return FMounted; }

 private:
  QString FFolder;
  bool FMounted = false;
};

QByteArray FileBytes(const QString& path);
void PutFile(const QString& path, const QByteArray& bytes);

// Runs `action` as a user for whom a read-only file is read-only: when the
// tests run as root, in a child process that becomes the user and group
// 65534 (nobody) after `folder` and everything in it were handed to them;
// otherwise right here. Returns what `action` returns, or a note that it
// could not run. `action` must report through its result, not through
// test assertions, which a child process cannot pass back.
std::string AsUnprivilegedUser(const QString& folder, const std::function<std::string()>& action);

// Runs step(0), step(1), ... in a child process and kills it with SIGKILL at
// a random moment within `window` after it began. False when the child
// stopped on its own (a step threw) instead of being killed.
bool KillMidway(const std::function<void(int)>& step, std::chrono::microseconds window, std::mt19937& random);

// Counts how often the file is opened while this lives (through inotify).
class TOpenCounter {
 public:
  explicit TOpenCounter(const QString& path);
  ~TOpenCounter();
  TOpenCounter(const TOpenCounter&) = delete;
  TOpenCounter& operator=(const TOpenCounter&) = delete;
  int Count();

 private:
  int FFd = -1;
  int FCount = 0;
};
