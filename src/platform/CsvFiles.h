#pragma once
// CSV files of vehicles on disk: what the export writes and the import reads.

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Project.h"

// A CSV file that could be read but cannot be imported. The message names
// the file and lists the first problems: "cars.csv cannot be imported, so
// nothing was added:\nline 7, Price: 'abc' is not a number".
class ECsvImportError : public std::runtime_error {
 public:
  ECsvImportError(const std::string& fileName, const std::string& problem, std::string problemList);
  // The problems alone, one a line: "line 7, Price: 'abc' is not a number".
  const std::string& ProblemList() const { return FProblemList; }

 private:
  std::string FProblemList;
};

// Reads the whole file and decodes its vehicles for a project with room for
// `room` more. A file larger than MaxCsvFileBytes, or anything but a regular
// file, is refused before a byte is read. Throws EInOutError when the file
// cannot be read and ECsvImportError when it cannot be imported.
std::vector<TVehicleRecord> ReadCsvFile(const std::string& path, int room);

// Replaces the file with the project's vehicles as CSV through a temporary
// file, as a save does; never the project's own file or any other project
// (CheckExportTarget). Throws EInOutError.
void WriteCsvFile(const std::string& path, const TProject& project);
