#pragma once
// Project files on disk: what loading and saving a project read and write,
// and the rule that no export ever replaces a project.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Project.h"
#include "core/Sidecar.h"

// A project file that could be read but cannot make a project. The message
// names the file: "big.car holds 120 vehicles; a project holds at most 100."
class EDamagedProjectFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the whole file, opened for reading only, and decodes its records.
// Only a regular file (or one a link leads to) is read: a folder, a named
// pipe or a device is refused with EInOutError naming it and saying what it
// is. Throws EInOutError when the file cannot be opened or read and
// EDamagedProjectFile when it holds too many records or a vehicle that
// cannot be rated. Nothing is returned unless the file was read whole.
std::vector<TVehicleRecord> ReadProjectFile(const std::string& path);

// Replaces the file with the project's records through a temporary file, so
// a failed save (full disk, no right to write, a file the user made
// read-only) leaves the previous file as it was. Throws EInOutError.
void WriteProjectFile(const std::string& path, const TProject& project);

// The details file beside a project (core/Sidecar.h), as an open reads it.
struct TSidecarReading {
  // Nothing when there is no details file, or one that cannot be read.
  std::optional<TSidecar> Sidecar;
  // Why a details file that is there could not be read, naming it
  // (UTF-8): "family.car.json cannot be read: line 3, column 7: ...". Empty
  // when it was read or is not there.
  std::string Problem;
};
// Never throws: a details file that cannot be read leaves the project to
// open without it.
TSidecarReading ReadSidecarFile(const std::string& projectPath);

// Writes the project's details file after its project file: when the
// project has details to keep, or a details file is there already (so that
// what was cleared stays cleared), replaced whole as ReplaceFile replaces.
// A file of that name that is not a details file is never replaced
// (EInOutError EEXIST), nor one that holds a project. `keepCopy`: a
// details file the project could not read when it was opened is first kept
// as "<name>.bak". Throws EInOutError.
void WriteSidecarFile(const std::string& projectPath, const TProject& project, TDistanceUnit unit,
                      bool keepCopy = false);

// Whether an existing file holds a project: its name ends in ".car", or its
// bytes are a project file's (LooksLikeProject). `path` is the file itself,
// links followed; `otherName` another name it was given by (a link).
bool HoldsProject(const std::string& path, const std::string& otherName = {});

// Refuses, with EInOutError naming `path`, an output that is the project
// `projectPath` (through any name or link), its details file, or any other
// file that holds a project or a project's details: an export never
// replaces them. Also refuses what FindOutputTarget refuses (a folder, a
// link to nothing).
void CheckExportTarget(const std::string& path, const std::string& projectPath);

// An export of the project `projectPath`: checked as CheckExportTarget
// says, then written as ReplaceFile writes. Throws EInOutError.
void WriteExportFile(const std::string& path, std::span<const std::uint8_t> bytes, const std::string& projectPath);
