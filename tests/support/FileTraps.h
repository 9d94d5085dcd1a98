#pragma once
// Places where a write must fail, for tests that check nothing is lost.
// Tests run as root, for whom a read-only folder is still writable, so
// these use the immutable flag and a tiny memory disk where the machine
// allows them; Available() says whether it did.

#include <QByteArray>
#include <QString>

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
