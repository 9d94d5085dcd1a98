#pragma once
// The whole evaluation as tab-separated plain text on the
// clipboard, ready to paste into a spreadsheet. The text is built as
// Windows-1252 bytes, every line ending in "\r\n"; nothing is padded,
// quoted or escaped.

#include <string>

#include "core/Project.h"

// Replaces the clipboard's content with the evaluation text. Throws
// "Cannot open clipboard" when there is no clipboard to write to.
void CopyEvaluation(const TProject& project, const TDate& today);

std::string BuildEvaluationText(const TProject& project, const TDate& today);
// The title, project and date lines.
void AppendEvaluationHeader(const TProject& project, const TDate& today, std::string& text);
// Every field from Description to Accessories, each after a tab, then the
// line end; the caller writes the vehicle number first.
void AppendVehicleRow(const TVehicleRecord& record, std::string& text);
// A tab and "None" or the accessories' total.
void AppendAccessoriesCell(const TVehicleRecord& record, std::string& text);
