/*
 * Carries vehicles between disk and the CSV codec. Reading takes the whole file into memory under
 * a size limit before decoding it; writing encodes the whole project before the export file is
 * touched. Content that cannot be decoded leaves here as ECsvImportError, other read errors as
 * they came.
 */
#include "platform/CsvFiles.h"

#include <cerrno>
#include <string_view>

#include "core/CsvFile.h"
#include "core/Formatting.h"
#include "platform/InOutError.h"
#include "platform/ProjectFiles.h"
#include "platform/WholeFile.h"

namespace {

// The file's name is the system's (UTF-8), as is the rest of the message.
[[noreturn]] void Refuse(const std::string& path, const ECsvFileError& e) {
  throw ECsvImportError(ShownFileName(ExtractFileName(path)), e.what(), e.ProblemList());
}

}  // namespace

ECsvImportError::ECsvImportError(const std::string& fileName, const std::string& problem, std::string problemList)
    : std::runtime_error(fileName + " " + problem), FProblemList(std::move(problemList)) {}

std::vector<TVehicleRecord> ReadCsvFile(const std::string& path, int room) {
  TFileContents file;
  try {
    file = ReadRegularFile(path, MaxCsvFileBytes);
  } catch (const EInOutError& e) {
    // EFBIG means the size limit here, so it becomes an import problem with its own wording.
    if (e.ErrorCode != EFBIG) throw;
    Refuse(path, CsvFileTooLarge());
  }
  try {
    return DecodeCsv(std::string_view(reinterpret_cast<const char*>(file.Bytes.data()), file.Bytes.size()), room);
  } catch (const ECsvFileError& e) {
    Refuse(path, e);
  }
}

void WriteCsvFile(const std::string& path, const TProject& project) {
  const std::string text = EncodeCsv(project);
  // The span only views the text, which must live until the write returns.
  WriteExportFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                  project.ProjectFileName);
}
