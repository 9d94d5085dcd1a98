// The make and model catalog: its rows and the wizard's four look-ups.
#include <gtest/gtest.h>

#include <QListWidget>
#include <map>
#include <string>

#include "entry/MakeCatalog.h"
#include "support/QtPrinters.h"

namespace {

// Rows per make as the catalog lists them, typed independently of the rows.
const std::pair<const char*, int> RowsPerMake[] = {
    {"Acura", 8},
    {"Alfa Romeo", 5},
    {"AM General", 1},
    {"AMC", 10},
    {"Audi", 15},
    {"Austin-Healey", 3},
    {"Bertone", 2},
    {"BMW", 28},
    {"Buick", 13},
    {"Cadillac", 12},
    {"Chevrolet", 30},
    {"Chevrolet/Geo", 2},
    {"Chevrolet/GMC", 1},
    {"Chrysler", 15},
    {"Chrysler Van", 1},
    {"Daihatsu", 2},
    {"Dodge", 35},
    {"Dodge/Pl", 1},
    {"Dodge/Plymouth", 1},
    {"Eagle", 5},
    {"Fiat", 7},
    {"Ford", 28},
    {"Geo", 3},
    {"GMC", 9},
    {"Honda", 7},
    {"Hyundai", 6},
    {"Infiniti", 6},
    {"International", 1},
    {"Isuzu", 9},
    {"Jaguar", 8},
    {"Jeep", 9},
    {"Kia", 2},
    {"Land-Rover", 3},
    {"Lexus", 10},
    {"Lincoln", 8},
    {"Mazda", 22},
    {"Mercedes", 1},
    {"Mercedes-Benz", 43},
    {"Mercury", 15},
    {"Merkur", 2},
    {"MG", 2},
    {"Mitsubishi", 13},
    {"Nissan", 22},
    {"Oldsmobile", 20},
    {"Peugeot", 5},
    {"Pininfarina", 1},
    {"Plymouth", 21},
    {"Pontiac", 17},
    {"Pontiac Van", 1},
    {"Porsche", 12},
    {"Renault", 5},
    {"Saab", 5},
    {"Saturn", 4},
    {"Sterling", 2},
    {"Subaru", 16},
    {"Suzuki", 5},
    {"Toyota", 19},
    {"Triumph", 3},
    {"Volvo", 25},
    {"VW", 14},
    {"VW Van", 4},
    {"Yugo", 5},
};

// The table is folded into runs of neighbouring rows with the same make, so a make whose rows
// stood in two places would give an extra run and fail the size check.
TEST(MakeCatalogTest, EveryMakeHasItsRowsInOneRun) {
  std::vector<std::pair<std::string, int>> runs;
  for (const TMakeModel& row : MakeModelTable) {
    // A run opens at 0 when the make differs from the row before, and the increment that follows
    // also counts the row that opened it: eight Acura rows give {"Acura", 8}.
    if (runs.empty() || runs.back().first != row.Make) runs.emplace_back(std::string(row.Make), 0);
    ++runs.back().second;
  }
  // This has to stop the test, since the loop reads RowsPerMake at the index of each run and more
  // runs than entries would read past its end.
  ASSERT_EQ(runs.size(), std::size(RowsPerMake));
  int total = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].first, RowsPerMake[i].first) << "run " << i;
    EXPECT_EQ(runs[i].second, RowsPerMake[i].second) << RowsPerMake[i].first;
    total += RowsPerMake[i].second;
  }
  EXPECT_EQ(total, MakeModelCount);
  // Makes in alphabetical order ignoring case, which the list search relies on.
  for (std::size_t i = 1; i < runs.size(); ++i)
    EXPECT_LT(
        QString::fromStdString(runs[i - 1].first).compare(QString::fromStdString(runs[i].first), Qt::CaseInsensitive),
        0)
        << runs[i].first;
}

TEST(MakeCatalogTest, FillMakeListAppendsEachMakeOnce) {
  QStringList list{"already here"};
  FillMakeList(list);
  // The 62 makes are added after the entry already there, so each make stands one place later than
  // in the catalog.
  ASSERT_EQ(list.size(), 63);
  EXPECT_EQ(list[0], "already here");
  EXPECT_EQ(list[1], "Acura");
  EXPECT_EQ(list[3], "AM General");
  EXPECT_EQ(list.last(), "Yugo");
  // removeDuplicates changes the list and returns how many entries it took out, so it comes after
  // the checks by position.
  EXPECT_EQ(list.removeDuplicates(), 0);
}

TEST(MakeCatalogTest, FillModelListMatchesTheMakeExactly) {
  struct Case {
    const char* Make;
    int Count;
    const char* First;
    const char* Last;
  };
  // A shorter name must not pick up a longer one: "Mercedes" has one row of its own beside the 43
  // of "Mercedes-Benz". Another case or a trailing space finds nothing.
  const Case cases[] = {
      {"Mercedes", 1, "M-Class", "M-Class"}, {"Mercedes-Benz", 43, "190D", "SLK"},
      {"Buick", 13, "Century", "Somerset"},  {"VW Van", 4, "Eurovan", "Vanagon"},
      {"mercedes", 0, nullptr, nullptr},     {"Mercedes ", 0, nullptr, nullptr},
      {"Saturn V", 0, nullptr, nullptr},     {"", 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // Unlike FillMakeList, this look-up replaces what the list held, and an unknown make must
    // leave it empty too.
    QStringList list{"left over"};
    FillModelList(list, c.Make);
    ASSERT_EQ(list.size(), c.Count) << c.Make;
    // An empty list has no first or last entry to read.
    if (c.Count == 0) continue;
    EXPECT_EQ(list.first(), c.First) << c.Make;
    EXPECT_EQ(list.last(), c.Last) << c.Make;
  }
  QStringList buick;
  FillModelList(buick, "Buick");
  // indexOf compares whole entries, so "Somerset" does not stop at "Somerset Regal". The models
  // keep an order that is not alphabetical here.
  EXPECT_LT(buick.indexOf("Somerset Regal"), buick.indexOf("Somerset"));
}

TEST(MakeCatalogTest, SelectListPrefixOnTheMakeList) {
  QStringList makes;
  FillMakeList(makes);
  QListWidget box;
  box.addItems(makes);
  // Case is ignored and the first make starting with the text wins: "v" gives Volvo, not VW, while
  // "vw v" passes VW by. Empty text matches nothing, and neither does text longer than the make,
  // such as "Volvo 240".
  const std::pair<const char*, const char*> cases[] = {
      {"v", "Volvo"},         {"vw", "VW"},
      {"vw v", "VW Van"},     {"chevrolet/", "Chevrolet/Geo"},
      {"AM", "AM General"},   {"MERCEDES-", "Mercedes-Benz"},
      {"Xyz", nullptr},       {"", nullptr},
      {"Volvo 240", nullptr},
  };
  for (const auto& [text, expected] : cases) {
    // Row 5 is Austin-Healey, which no case expects, so a search that left the selection alone
    // would show.
    box.setCurrentRow(5);  // a selection left over from before
    const int index = SelectListPrefix(&box, text);
    EXPECT_EQ(index, expected ? static_cast<int>(makes.indexOf(expected)) : -1) << text;
    // The search on the plain list must agree with the one on the box, misses included.
    EXPECT_EQ(FindListPrefix(makes, text), index) << text;
    const QList<QListWidgetItem*> selected = box.selectedItems();
    if (expected == nullptr) {
      EXPECT_TRUE(selected.isEmpty()) << text;
      // Qt keeps the current row apart from the selection, so a miss has to clear both.
      EXPECT_EQ(box.currentRow(), -1) << text;
    } else {
      ASSERT_EQ(selected.size(), 1) << text;
      EXPECT_EQ(selected[0]->text(), expected);
    }
  }
}

TEST(MakeCatalogTest, FindMakeByModelTakesTheFirstLongestMatch) {
  struct Case {
    const char* Text;
    const char* Make;
    const char* Model;
  };
  // As many leading characters as possible are matched, ignoring case, and the rest may differ:
  // "zzz" reaches "Z3" on one letter, "911 Turbo" reaches "911". A leading space counts as a
  // character, so " 911" finds nothing.
  const Case cases[] = {
      {"Cabrio", "Audi", "Cabriolet"},
      {"civic", "Honda", "Civic"},
      {"Jetta", "VW", "Jetta III"},
      {"Mustang GT", "Ford", "Mustang II"},
      {"911 Turbo", "Porsche", "911"},
      {"q", "Audi", "Quattro"},
      {"zzz", "BMW", "Z3"},
      {"Rabbit", "VW", "Rabbit"},
      {"x1/9", "Bertone", "X1/9"},
      {"K", nullptr, nullptr},
      {"Ukulele", nullptr, nullptr},
      {" 911", nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // Both start with a marker, because a miss must leave the caller's strings untouched.
    std::string make = "unchanged", model = "unchanged";
    const bool found = FindMakeByModel(c.Text, make, model);
    EXPECT_EQ(found, c.Make != nullptr) << c.Text;
    EXPECT_EQ(make, c.Make ? c.Make : "unchanged") << c.Text;
    EXPECT_EQ(model, c.Model ? c.Model : "unchanged") << c.Text;
  }
  QString make = "kept", model = "kept";
  EXPECT_TRUE(FindMakeByModel(QStringLiteral("jetta"), make, model));
  EXPECT_EQ(make, "VW");
  EXPECT_EQ(model, "Jetta III");
  // After this miss the make is still "VW" from the call before, so the QString form also writes
  // only on a match.
  EXPECT_FALSE(FindMakeByModel(QStringLiteral("Überland"), make, model));
  EXPECT_EQ(make, "VW");
}

}  // namespace
