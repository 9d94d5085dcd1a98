#include "platform/CurrentFolder.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "core/Formatting.h"
#include "platform/InOutError.h"

void ChDirToFileFolder(std::string_view path) {
  std::string folder = ExtractFilePath(path);
  if (folder.empty()) return;
  // The root keeps its one slash; any other folder drops its trailing one.
  if (folder.size() > 1) folder.pop_back();
  if (chdir(folder.c_str()) != 0) throw EInOutError::ForFile(folder, errno);
}
