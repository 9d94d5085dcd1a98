#pragma once
// The whole evaluation as tab-separated plain text on the
// clipboard, ready to paste into a spreadsheet. The text is UTF-8, every
// line ending in "\r\n": the project's file name whole, the record's
// Windows-1252 fields converted. Nothing is padded, quoted or escaped, and a
// text that looks like a formula stays as it is: the user pastes it where
// they see it. Only a control character (a tab, a line break) in a field
// shows as its picture ("\u2409"), so that no field breaks its row or shifts
// its columns.

#include <string>

#include "core/Project.h"
#include "output/ReportTexts.h"

// Replaces the clipboard's content with the evaluation text. Throws
// "Cannot open clipboard" when there is no clipboard to write to.
void CopyEvaluation(const TProject& project, const TDate& today);

// The headings and words are the user's language on the clipboard, which
// a person pastes; the command line's evaluation, which scripts read, asks
// for English.
std::string BuildEvaluationText(const TProject& project, const TDate& today, TWording wording = TWording::Shown);
// The title, project and date lines.
void AppendEvaluationHeader(const TProject& project, const TDate& today, std::string& text,
                            TWording wording = TWording::Shown);
// Every field from Description to Accessories, each after a tab, then the
// line end; the caller writes the vehicle number first.
void AppendVehicleRow(const TVehicleRecord& record, std::string& text, TWording wording = TWording::Shown);
// A tab and "None" or the accessories' total.
void AppendAccessoriesCell(const TVehicleRecord& record, std::string& text, TWording wording = TWording::Shown);
