#pragma once
// Texts that the printed report and the clipboard export share.

#include <QString>
#include <string>

#include "core/Project.h"

// Whom a text is for: a person, who reads it in the user's language, or a
// program, which reads the English words (the command line's evaluation).
enum class TWording { Shown, English };

// The name of the project's file with its extension, without the folder;
// empty while the project has no file. The project keeps its path as UTF-8.
QString ProjectFileTitle(const TProject& project);
// The report's name as a print job or a PDF's title: the file's name, or
// "Velmora evaluation" (in the user's language) while the project has none.
QString ReportDocumentName(const TProject& project);
// Month/day/year without leading zeros: 3/7/2024.
std::string DateText(const TDate& date);
// The rating as money with 2 decimals and "/Unit" ("$954.65/Unit"), in the
// program's texts (Windows-1252), as MoneyText.
std::string RatingText(double rating, TWording wording = TWording::Shown);
// True when a vehicle has no accessory worth mentioning: no name and no value.
bool HasNoAccessories(const TVehicleRecord& record);
