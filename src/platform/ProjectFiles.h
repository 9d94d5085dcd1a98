#pragma once
// Project files on disk: what loading and saving a project read and write.

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Project.h"

// A project file that could be read but cannot make a project. The message
// names the file: "big.car holds 120 vehicles; a project holds at most 100."
class EDamagedProjectFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the whole file, opened for reading only, and decodes its records.
// Throws EInOutError when the file cannot be opened or read and
// EDamagedProjectFile when it holds too many records or a vehicle that
// cannot be rated. Nothing is returned unless the file was read whole.
std::vector<TVehicleRecord> ReadProjectFile(const std::string& path);

// Replaces the file with the project's records through a temporary file, so
// a failed save (full disk, no right to write, a file the user made
// read-only) leaves the previous file as it was. Throws EInOutError.
void WriteProjectFile(const std::string& path, const TProject& project);
