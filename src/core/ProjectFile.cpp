/*
 * Turns a project's vehicle table into a flat run of fixed-size records and back. Reading goes by
 * the byte count first, then record by record, so a caller gets either every whole record or an
 * EProjectFileError. The same limits serve LooksLikeProject, which answers false where
 * DecodeProject would throw and also tests each record's shape. Decoding leaves the project alone;
 * ReplaceVehicles puts the records in it as a separate step.
 */
#include "core/ProjectFile.h"

#include "core/Texts.h"
#include "core/ValueLimits.h"

namespace {

// The messages are Windows-1252, as the descriptions they name.
std::string FieldName(TRatedField field) {
  switch (field) {
    case TRatedField::Price: return CoreAnsi("ProjectFile", "price");
    case TRatedField::Mileage: return CoreAnsi("ProjectFile", "mileage");
    case TRatedField::AccessoryValue: return CoreAnsi("ProjectFile", "accessory value");
  }
  return "";
}

// Names the vehicle as the user knows it: by its row and, where it has
// one, its description.
std::string VehicleName(std::size_t index, const TVehicleRecord& r) {
  // The index counts from 0 and the user's rows from 1, so index 0 reads "#1".
  std::string name = "#" + std::to_string(index + 1);
  // A description of nothing but spaces counts as none.
  if (r.Description.find_first_not_of(' ') != std::string::npos) name += " (\"" + r.Description + "\")";
  return name;
}

void CheckRatable(std::size_t index, const TVehicleRecord& r) {
  if (const auto bad = FindUnratableValue(r))
    throw EProjectFileError(FillIn(CoreAnsi("ProjectFile", "has a damaged vehicle %1: its %2 %3."),
                                   VehicleName(index, r), FieldName(bad->Field), FaultText(bad->Fault, bad->Field)));
}

}  // namespace

std::vector<std::uint8_t> EncodeProject(const TProject& project) {
  std::vector<std::uint8_t> bytes(RecordSize * static_cast<std::size_t>(project.VehicleCount));
  for (int i = 0; i < project.VehicleCount; ++i)
    WriteRecord(project.Vehicles[i], std::span<std::uint8_t, RecordSize>(bytes.data() + RecordSize * i, RecordSize));
  return bytes;
}

void CheckProjectFileSize(std::uint64_t byteCount) {
  // Whole division drops an incomplete last record: 500 bytes hold 2 records of 232, and the other
  // 36 bytes are not counted.
  const std::uint64_t count = byteCount / RecordSize;
  if (count > static_cast<std::uint64_t>(MaxVehicles))
    throw EProjectFileError(FillIn(CoreAnsi("ProjectFile", "holds %1 vehicles; a project holds at most %2."),
                                   std::to_string(count), std::to_string(MaxVehicles)));
}

std::vector<TVehicleRecord> DecodeProject(std::span<const std::uint8_t> bytes) {
  CheckProjectFileSize(bytes.size());
  const std::size_t count = bytes.size() / RecordSize;
  std::vector<TVehicleRecord> records;
  records.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    TVehicleRecord r = ReadRecord(std::span<const std::uint8_t, RecordSize>(bytes.data() + RecordSize * i, RecordSize));
    // Checked before it is kept, so one bad vehicle fails the whole file.
    CheckRatable(i, r);
    records.push_back(std::move(r));
  }
  return records;
}

bool LooksLikeProject(std::span<const std::uint8_t> bytes) {
  const std::size_t count = bytes.size() / RecordSize;
  // An empty file is refused here, although DecodeProject reads it as a project without vehicles.
  if (count == 0 || count > static_cast<std::size_t>(MaxVehicles)) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::span<const std::uint8_t, RecordSize> record(bytes.data() + RecordSize * i, RecordSize);
    if (!HasRecordShape(record) || FindUnratableValue(ReadRecord(record))) return false;
  }
  return true;
}

void ReplaceVehicles(TProject& project, const std::vector<TVehicleRecord>& records) {
  // Back to zero first, so that the records replace the table instead of following the old rows.
  project.VehicleCount = 0;
  for (const TVehicleRecord& r : records) project.AppendVehicle(r);
}
