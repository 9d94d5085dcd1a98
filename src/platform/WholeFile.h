#pragma once
// Whole-file reading and replacing, with the platform's error texts taken
// from the exact system error ("File not found", "File access denied",
// "Disk full", "I/O error %d").

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct TFileContents {
  std::vector<std::uint8_t> Bytes;
  // The file's size, which can exceed the bytes read when a limit was given.
  std::uint64_t Size = 0;
};

// Opens the file for reading only and reads it to its end, or up to
// maxBytes. Throws EInOutError.
TFileContents ReadWholeFile(const std::string& path, std::size_t maxBytes = SIZE_MAX);

// Reads a regular file (or one a link leads to) of at most maxBytes. Anything
// else is refused before a byte is read, with EInOutError: a folder (EISDIR),
// a device, pipe or socket (ENODEV), a larger file (EFBIG).
TFileContents ReadRegularFile(const std::string& path, std::size_t maxBytes);

// Writes the bytes to a new file beside the target and renames it over the
// target only once every byte is on disk: a failure (full disk, no right to
// write) throws EInOutError and leaves the previous file as it was. An
// existing file that this user may not write (or that is not a regular file)
// is refused as a direct write would refuse it. An existing file keeps its
// permissions; a link keeps pointing at it. A save that is killed leaves
// nothing behind, or at worst a hidden ".<name>.<number>.tmp" that the next
// save of the same file removes.
void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

// Whether saves may first write an unnamed file (O_TMPFILE). Tests switch it
// off to exercise the named temporary file that other file systems get.
void AllowUnnamedTemporaries(bool allow);
