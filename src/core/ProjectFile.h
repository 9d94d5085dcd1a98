#pragma once
// The project file: the used records back to back, 232 bytes each, with no
// header. The number of records is the file size divided by 232; bytes after
// the last whole record are ignored.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Project.h"

// A file whose contents cannot make a project. what() completes a sentence
// that begins with the file's name: "holds 120 vehicles; ...". It is
// Windows-1252 text, since it may quote a vehicle's description.
class EProjectFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<std::uint8_t> EncodeProject(const TProject& project);

// Throws EProjectFileError when a file of that many bytes holds more vehicles
// than a project can.
void CheckProjectFileSize(std::uint64_t byteCount);

// Reads every whole record; throws EProjectFileError when the file holds more
// vehicles than a project can, or a vehicle that cannot be rated (a value
// that is no finite number or lies beyond its limits).
std::vector<TVehicleRecord> DecodeProject(std::span<const std::uint8_t> bytes);

// Whether the bytes are a project file's: at least one whole record, no
// more than a project holds, each with the shape of a record and values a
// project can rate. Text, a spreadsheet file or a picture never is.
bool LooksLikeProject(std::span<const std::uint8_t> bytes);

// Makes the decoded records the project's table, ratings as stored (the
// project document rates them).
void ReplaceVehicles(TProject& project, const std::vector<TVehicleRecord>& records);
