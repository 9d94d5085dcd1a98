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

// Writes the bytes to a new file beside the target and renames it over the
// target only once every byte is on disk: a failure (full disk, no right to
// write) throws EInOutError and leaves the previous file as it was. An
// existing file keeps its permissions; a link keeps pointing at it.
void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes);
