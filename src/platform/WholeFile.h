#pragma once
// Whole-file reading and writing. Errors are EInOutError naming the file,
// with the platform's text taken from the exact system error ("File not
// found", "File access denied", "Disk full", "I/O error %d") or, for what
// the program refuses itself, its reason ("is a named pipe, not a file").
// Paths are the system's bytes, taken exactly as given.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct TFileContents {
  std::vector<std::uint8_t> Bytes;
  // The file's size, which can exceed the bytes read when a limit was given.
  std::uint64_t Size = 0;
};

// What a file larger than the limit gives: a refusal (EFBIG), or its first
// bytes with its whole size.
enum class TLargerFile { Refuse, ReadStart };

// Reads a regular file (or one a link leads to) up to maxBytes. Anything
// else is refused before a byte is read: a folder (EISDIR), a named pipe, a
// device or a socket (ENODEV), each with its reason ("is a folder, not a
// file").
TFileContents ReadRegularFile(const std::string& path, std::size_t maxBytes, TLargerFile larger = TLargerFile::Refuse);
// The same for a file that need not be there yet (the settings before any
// were kept, a project's details file): none where nothing has the name,
// which is no error and throws nothing; every other error as above.
std::optional<TFileContents> ReadRegularFileIfThere(const std::string& path, std::size_t maxBytes,
                                                    TLargerFile larger = TLargerFile::Refuse);

// A file as the system knows it, whatever names lead to it.
struct TFileIdentity {
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  bool operator==(const TFileIdentity&) const = default;
};

// Where an output's bytes go, found without writing anything. Links are
// followed to their target; a name that leads to one of the program's own
// open files (/dev/stdout, /dev/fd/1, /proc/self/fd/1) is that open file,
// so that what the shell set up (an append to a log) is kept.
struct TOutputTarget {
  enum class TKind {
    NewFile,      // nothing there yet: created
    RegularFile,  // replaced whole
    OtherFile,    // a pipe, a terminal, a device: written into
    Descriptor,   // one of the program's open files: written into
  };
  TKind Kind = TKind::NewFile;
  std::string Path;     // the file the name leads to; /proc/self/fd/N for a descriptor
  int Descriptor = -1;  // for TKind::Descriptor
  bool Exists = false;
  TFileIdentity Identity;  // when it exists
  bool Regular = false;    // it exists and is a regular file
};

// Throws EInOutError for a folder, a folder that is missing, a link whose
// target does not exist, and the like.
TOutputTarget FindOutputTarget(const std::string& path);
// The file a path leads to, links followed; nothing when there is none.
bool FileIdentity(const std::string& path, TFileIdentity& identity);

// Writes the bytes as the whole content of the output `path` names.
// A regular file is replaced through a new file beside it, renamed over it
// only once every byte is on disk: a failure (full disk, no right to write)
// leaves the previous file as it was. It keeps its permissions and, where
// the user may give them, its owner and group; a link keeps pointing at it.
// Another name of the same file (a hard link) keeps the previous content.
// An existing file that this user may not write is refused as a direct
// write would refuse it. A save that is killed leaves nothing behind, or at
// worst a hidden ".<name>.<number>.tmp" that the next save of the same file
// removes. A pipe, a terminal, a device or one of the program's open files
// is written into, never replaced; a named pipe that no program reads from
// within two seconds is refused.
void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

// Writes a new file whole, through a file beside it as ReplaceFile does; a
// file (or a link) of that name is never replaced: EEXIST.
void CreateNewFile(const std::string& path, std::span<const std::uint8_t> bytes);

// Writes to the program's standard output, every byte or an EInOutError
// naming "standard output" (a full disk, a closed output).
void WriteStandardOutput(std::span<const std::uint8_t> bytes);
void WriteStandardOutput(const std::string& text);

// Whether saves may first write an unnamed file (O_TMPFILE). Tests switch it
// off to exercise the named temporary file that other file systems get.
void AllowUnnamedTemporaries(bool allow);
