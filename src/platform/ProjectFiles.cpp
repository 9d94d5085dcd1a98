#include "platform/ProjectFiles.h"

#include <QCoreApplication>
#include <algorithm>
#include <cctype>
#include <cerrno>

#include "core/Formatting.h"
#include "core/MoneyFormat.h"
#include "core/ProjectFile.h"
#include "platform/InOutError.h"
#include "platform/WholeFile.h"

namespace {

// One record more than a project holds is enough to tell that a file is too
// big; a large file chosen by mistake is never read into memory.
constexpr std::size_t MostProjectBytes = (MaxVehicles + 1) * RecordSize;

bool NamedAsProject(const std::string& path) {
  const std::string name = ExtractFileName(path);
  if (name.size() < 4) return false;
  std::string extension = name.substr(name.size() - 4);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".car";
}

}  // namespace

std::vector<TVehicleRecord> ReadProjectFile(const std::string& path) {
  const TFileContents file = ReadRegularFile(path, MostProjectBytes, TLargerFile::ReadStart);
  try {
    CheckProjectFileSize(file.Size);
    return DecodeProject(file.Bytes);
  } catch (const EProjectFileError& e) {
    // The file's name is the system's (UTF-8); the rest may quote a description.
    throw EDamagedProjectFile(ShownFileName(ExtractFileName(path)) + " " + ShownText(e.what()));
  }
}

void WriteProjectFile(const std::string& path, const TProject& project) { ReplaceFile(path, EncodeProject(project)); }

namespace {

// The start of a file, enough to tell a details file by.
constexpr std::size_t SidecarSniffBytes = 512;

std::string SidecarShownName(const std::string& projectPath) {
  return ShownFileName(ExtractFileName(SidecarPath(projectPath)));
}

bool HoldsSidecar(const std::string& path) {
  try {
    const TFileContents file = ReadRegularFile(path, SidecarSniffBytes, TLargerFile::ReadStart);
    return LooksLikeSidecar(std::string_view(reinterpret_cast<const char*>(file.Bytes.data()), file.Bytes.size()));
  } catch (const EInOutError&) {
    return false;
  }
}

}  // namespace

TSidecarReading ReadSidecarFile(const std::string& projectPath) {
  const std::string path = SidecarPath(projectPath);
  TSidecarReading reading;
  try {
    // No details file: a project as every project was before them.
    const std::optional<TFileContents> file = ReadRegularFileIfThere(path, MaxSidecarBytes, TLargerFile::ReadStart);
    if (!file) return reading;
    CheckSidecarSize(file->Size);
    reading.Sidecar =
        DecodeSidecar(std::string_view(reinterpret_cast<const char*>(file->Bytes.data()), file->Bytes.size()));
  } catch (const EInOutError& e) {
    // One that vanished since it was found is no details file either.
    if (e.ErrorCode != ENOENT) reading.Problem = e.what();
  } catch (const ESidecarError& e) {
    reading.Problem = SidecarShownName(projectPath) + " " + e.what();
  }
  return reading;
}

void WriteSidecarFile(const std::string& projectPath, const TProject& project, TDistanceUnit unit, bool keepCopy) {
  const std::string path = SidecarPath(projectPath);
  const TOutputTarget target = FindOutputTarget(path);
  if (!target.Exists && !HasSidecarContent(project, unit)) return;
  if (target.Exists && target.Regular && !keepCopy && !HoldsSidecar(target.Path))
    throw EInOutError::Refusal(
        path, EEXIST,
        QCoreApplication::translate("ProjectFiles",
                                    "is not a Velmora details file, so the project's details do not replace it")
            .toStdString());
  if (target.Exists && target.Regular && HoldsProject(target.Path, path))
    throw EInOutError::Refusal(
        path, EEXIST,
        QCoreApplication::translate("ProjectFiles", "holds a Velmora project; its details never replace a project file")
            .toStdString());
  if (keepCopy && target.Exists && target.Regular) {
    const TFileContents old = ReadRegularFile(target.Path, MaxSidecarBytes, TLargerFile::ReadStart);
    ReplaceFile(path + ".bak", old.Bytes);
  }
  const std::string text = EncodeSidecar(project);
  ReplaceFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool HoldsProject(const std::string& path, const std::string& otherName) {
  if (NamedAsProject(path) || (!otherName.empty() && NamedAsProject(otherName))) return true;
  try {
    const TFileContents file = ReadRegularFile(path, MostProjectBytes, TLargerFile::ReadStart);
    return file.Size <= MostProjectBytes && LooksLikeProject(file.Bytes);
  } catch (const EInOutError&) {
    // What cannot be read is judged by its name alone.
    return false;
  }
}

void CheckExportTarget(const std::string& path, const std::string& projectPath) {
  const TOutputTarget target = FindOutputTarget(path);
  if (!target.Exists) return;
  TFileIdentity project;
  if (FileIdentity(projectPath, project) && project == target.Identity)
    throw EInOutError::Refusal(
        path, EEXIST,
        QCoreApplication::translate("ProjectFiles", "is the project itself; an export never replaces a project file")
            .toStdString());
  // An open file (standard output) is judged by what it holds: the shell
  // has already emptied one it was asked to replace.
  const bool open = target.Kind == TOutputTarget::TKind::Descriptor;
  if (target.Regular && HoldsProject(target.Path, open ? std::string() : path))
    throw EInOutError::Refusal(
        path, EEXIST,
        QCoreApplication::translate("ProjectFiles", "holds a Velmora project; an export never replaces a project file")
            .toStdString());
  // A project's details are as much the project's as its records.
  TFileIdentity details;
  const bool isDetails =
      !projectPath.empty() && FileIdentity(SidecarPath(projectPath), details) && details == target.Identity;
  if (isDetails || (target.Regular && HoldsSidecar(target.Path)))
    throw EInOutError::Refusal(path, EEXIST,
                               QCoreApplication::translate("ProjectFiles",
                                                           "holds a Velmora project's details; an export never "
                                                           "replaces them")
                                   .toStdString());
}

void WriteExportFile(const std::string& path, std::span<const std::uint8_t> bytes, const std::string& projectPath) {
  CheckExportTarget(path, projectPath);
  ReplaceFile(path, bytes);
}
