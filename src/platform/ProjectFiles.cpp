#include "platform/ProjectFiles.h"

#include "core/Formatting.h"
#include "core/ProjectFile.h"
#include "core/Win1252.h"
#include "platform/WholeFile.h"

std::vector<TVehicleRecord> ReadProjectFile(const std::string& path) {
  // One record more than a project holds is enough to tell that a file is
  // too big; a large file chosen by mistake is never read into memory.
  const TFileContents file = ReadWholeFile(path, (MaxVehicles + 1) * RecordSize);
  try {
    CheckProjectFileSize(file.Size);
    return DecodeProject(file.Bytes);
  } catch (const EProjectFileError& e) {
    // The file's name is the system's (UTF-8); the rest may quote a description.
    throw EDamagedProjectFile(ExtractFileName(path) + " " + Win1252ToUtf8(e.what()));
  }
}

void WriteProjectFile(const std::string& path, const TProject& project) { ReplaceFile(path, EncodeProject(project)); }
