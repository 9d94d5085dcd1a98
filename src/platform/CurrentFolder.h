#pragma once
// The process's current folder, where the Open dialog starts.

#include <string_view>

// Makes the folder of `path` the process's current folder; a bare file name
// changes nothing. Throws EInOutError when the folder cannot be entered.
void ChDirToFileFolder(std::string_view path);
