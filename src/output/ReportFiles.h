#pragma once
// The printed report as a file, for the command line: the same pages a
// print to PDF from the program gives.

#include <QByteArray>
#include <string>

#include "core/Project.h"

// The report as a PDF, rendered on the program's printer's page layout and
// resolution.
QByteArray ReportPdf(const TProject& project, const TDate& today);
// Writes ReportPdf to the file as an export of the project (WriteExportFile:
// never the project or any other project file). Throws EInOutError.
void WriteReportPdf(const std::string& path, const TProject& project, const TDate& today);
