#pragma once
// The printed report as a file, for the command line: the same pages a
// print to PDF from the program gives.

#include <QString>

#include "core/Project.h"

// Renders the report on the program's printer's page layout and
// resolution and replaces the file with it whole. Throws EInOutError.
void WriteReportPdf(const QString& path, const TProject& project, const TDate& today);
