#pragma once
// The built-in catalog of vehicle makes and their models, and the look-ups
// the entry wizard runs on it. The catalog is fixed, compiled-in data.

#include <QString>
#include <QStringList>
#include <array>
#include <string>
#include <string_view>

class QListWidget;

// One catalog row. The rows of a make are consecutive; makes follow one
// another alphabetically ignoring case, models keep their own order.
struct TMakeModel {
  std::string_view Make;
  std::string_view Model;
};

inline constexpr int MakeModelCount = 610;
extern const std::array<TMakeModel, MakeModelCount> MakeModelTable;

// Appends every make once, in catalog order; the list is not cleared first.
void FillMakeList(QStringList& list);
// Replaces the list by the models of `make` (matched exactly, case
// included), in catalog order; an unknown make leaves it empty.
void FillModelList(QStringList& list, const QString& make);

// Index of the first item that begins with `text`, ignoring case; -1 when
// none does or `text` is empty.
int FindListPrefix(const QStringList& items, const QString& text);
// Selects the first item of the box that begins with `text` (ignoring case)
// and returns its index; with no such item the box is left without a
// selection and the result is -1.
int SelectListPrefix(QListWidget* box, const QString& text);

// The first row whose model shares the longest beginning with `text`
// (letters compared without case). False, with make and model untouched,
// when no model shares even the first character.
bool FindMakeByModel(std::string_view text, std::string& make, std::string& model);
bool FindMakeByModel(const QString& text, QString& make, QString& model);
