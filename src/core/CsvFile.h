#pragma once
// Vehicles as comma-separated text (RFC 4180) that every spreadsheet reads
// alike: UTF-8 with a byte order mark, "\r\n" line ends, "." for decimals and
// no grouping. The first line names the columns; an import matches them by
// name, so a spreadsheet may reorder, drop or add columns.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Project.h"

// A file of 100 vehicles needs a small part of this; a larger file is
// refused before it is read.
inline constexpr std::uint64_t MaxCsvFileBytes = 8 * 1024 * 1024;
// How many problems the message lists; the rest are only counted.
inline constexpr std::size_t ListedCsvProblems = 10;

// The column names an export writes, in order: "#", the texts, the year,
// price and mileage, each condition as a code (0..4) and as a word, the
// accessories, the rating and band; then each car's listing, VIN and notes,
// its fuel use ("Fuel use (mpg)", or "Fuel use (L/100 km)" with
// kilometres), insurance, fees and upkeep a year, and its cost over the
// project's years ("Cost over 5 years") and a year. The number, the words'
// columns, the rating, the band and the costs are not needed by an import;
// it takes the fuel use under either name. The mileage and the fuel use are
// in the current distance unit, which the mileage's name gives where it is
// not miles ("Mileage (km)"); an import reads the mileage in the unit its
// name gives, and in miles where the name gives none.
std::vector<std::string> CsvColumns(int years);

// Every vehicle of the project, one line each after the line of names.
// A text's control characters are written as their pictures ("\u2409" for a
// tab), so none breaks a row or a column. A text that a spreadsheet would
// take as a formula (one that begins with "=", "+", "-", "@", a tab or a
// carriage return, after any apostrophes) is written in quotes after an
// apostrophe, so that it shows as text. The import undoes both.
// The car's listing, VIN and notes are written as UTF-8 and shown as the
// record's texts are; the notes keep their line breaks.
std::string EncodeCsv(const TProject& project);

// The vehicles of the project that an import of its export would refuse,
// since they hold what the wizard cannot enter (a project file may): one
// line each, in the import's words: "#3 ("Old wagon"): Year '12345' is not
// a year from 1900 to 2050". Empty when every vehicle imports back as it is.
std::vector<std::string> VehiclesAnImportRefuses(const TProject& project);

struct TCsvProblem {
  int Line = 0;        // 0: the file as a whole
  std::string Column;  // as the file names it; empty: the line as a whole
  std::string Text;    // "'abc' is not a number"
  bool operator==(const TCsvProblem&) const = default;
};

// A file that cannot be imported. what() is UTF-8 and completes a sentence
// that begins with the file's name: "cannot be imported, so nothing was
// added:" and then the first problems, one a line ("line 7, Price: 'abc' is
// not a number").
class ECsvFileError : public std::runtime_error {
 public:
  ECsvFileError(std::vector<TCsvProblem> listed, std::size_t count);
  // The first problems (at most ListedCsvProblems) and how many there were.
  const std::vector<TCsvProblem>& Problems() const { return FProblems; }
  std::size_t Count() const { return FCount; }
  // The listed problems, one a line, without the sentence before them.
  std::string ProblemList() const;

 private:
  std::vector<TCsvProblem> FProblems;
  std::size_t FCount;
};

// The refusal of a file larger than MaxCsvFileBytes; CheckCsvFileSize
// throws it for such a size.
ECsvFileError CsvFileTooLarge();
void CheckCsvFileSize(std::uint64_t byteCount);

// The vehicles of a CSV file for a project that has room for `room` more,
// each checked against the limits of the wizard and the project file. A
// column that is missing, or a cell left empty, takes the value of a new
// vehicle in the wizard. The whole file is checked first: any problem,
// more vehicles than room, or no line naming the columns throws
// ECsvFileError, and nothing is returned. Texts become Windows-1252 ("?"
// for what it cannot hold) cut to their capacity. A file that is not UTF-8
// is read as Windows-1252, as older spreadsheets write it. A text that
// holds a control character is refused, but for the line breaks of the
// notes. A listing must be an http or https link. A file saved as UTF-16, or with
// ";" between its cells, is refused with a hint saying so.
std::vector<TVehicleRecord> DecodeCsv(std::string_view bytes, int room);
