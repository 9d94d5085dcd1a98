// The project document without a window: every change rates the vehicles,
// joins the undo history, sets the modified flag and is told to the
// followers once; undo and redo put the table back the same way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/ProjectDocument.h"

namespace {

// Quality marks, year and mileage are the same for each vehicle, so differences in rating come
// from the price alone. The tests rely on the higher price getting the higher rating.
TVehicleRecord Vehicle(const char* description, double price) {
  TVehicleRecord r;
  r.Description = description;
  r.Year = 2020;
  r.Price = price;
  r.Mileage = 40000;
  r.Tires = r.Body = r.Engine = r.Drivetrain = r.Reliability = 2;
  return r;
}

// Neither ascending nor descending by price (9000, 4000, 6000), so sorting by rating has to move
// vehicles and its undo has an order to restore.
const std::vector<TVehicleRecord> Three = {Vehicle("dear", 9000), Vehicle("cheap", 4000), Vehicle("middle", 6000)};

// Table order is kept, so one comparison checks the count, the order and which vehicles are
// present.
std::vector<std::string> Descriptions(const TProject& p) {
  std::vector<std::string> out;
  for (int i = 0; i < p.VehicleCount; ++i) out.push_back(p.Vehicles[i].Description);
  return out;
}

// What the followers were told, in order.
struct TTold {
  // Commands and Vehicles are filled by the same signal: entries with the same index belong to one
  // message.
  std::vector<std::string> Commands;
  std::vector<int> Vehicles;
  std::vector<bool> Modified;
  std::vector<std::string> Names;
};

class Document : public ::testing::Test {
 protected:
  // The fixed date keeps ratings independent of the day the tests run. The lambdas run inside the
  // emitting call, so Told can be checked as soon as a change returns, without an event loop.
  void SetUp() override {
    Doc.SetToday([] { return TDate{2024, 6, 1}; });
    QObject::connect(&Doc, &TProjectDocument::Changed, [this](const QString& command, int vehicle) {
      Told.Commands.push_back(command.toStdString());
      Told.Vehicles.push_back(vehicle);
    });
    QObject::connect(&Doc, &TProjectDocument::ModifiedChanged, [this](bool m) { Told.Modified.push_back(m); });
    QObject::connect(&Doc, &TProjectDocument::FileNameChanged,
                     [this](const QString& path) { Told.Names.push_back(path.toStdString()); });
  }
  // Told is cleared last, so a test sees just the messages that come after opening.
  void OpenThree() {
    Doc.Change(TProjectChange::OpenProject, [](TProject& p) { ReplaceThree(p); });
    Told = {};
  }
  static void ReplaceThree(TProject& p) {
    // Appending adds to the end, so without the reset a second opening on the same document would
    // pile three more vehicles onto the old ones.
    p.ResetProject();
    for (const TVehicleRecord& r : Three) p.AppendVehicle(r);
  }
  // The project rated as the core rates it.
  TVehicleTable Rated(TProject p) const {
    // The project is a copy, so rating it leaves the document alone. It must use the document's
    // date, or the two tables could differ for that reason only.
    p.Today = Doc.Project().Today;
    p.RecalcRatings();
    return p.Table();
  }

  TProjectDocument Doc;
  TTold Told;
};

TEST_F(Document, OpeningRatesStartsAHistoryAndLeavesNothingUnsaved) {
  Doc.SetFileName("/cars/three.car");
  Doc.Change(TProjectChange::OpenProject, [](TProject& p) { ReplaceThree(p); });
  EXPECT_EQ(Doc.Project().Table(), Rated(Doc.Project()));
  EXPECT_GT(Doc.Project().Vehicles[0].Rating, Doc.Project().Vehicles[1].Rating);
  EXPECT_FALSE(Doc.IsModified());
  EXPECT_FALSE(Doc.History().canUndo());
  EXPECT_EQ(Doc.FileName(), "/cars/three.car");
  // A single entry, from SetFileName: opening keeps the name and does not announce it again.
  EXPECT_EQ(Told.Names, std::vector<std::string>{"/cars/three.car"});
  EXPECT_EQ(Told.Commands, std::vector<std::string>{"Open Project"});
  EXPECT_EQ(Told.Modified, std::vector<bool>{false});
}

TEST_F(Document, EveryChangeIsRatedRecordedFlaggedAndToldOnce) {
  struct TCase {
    TProjectChange Change;
    TProjectDocument::TTableEdit Edit;
    // The index handed to Change and expected back in the message. Adding to three vehicles gives
    // 3, an import gives its first new row, and -1 goes with assumptions, which belong to no
    // single vehicle.
    int Vehicle;
    std::vector<std::string> After;
  };
  const TCase cases[] = {
      {TProjectChange::AddVehicle,
       [](TProject& p) { p.AppendVehicle(Vehicle("new", 100)); },
       3,
       {"dear", "cheap", "middle", "new"}},
      {TProjectChange::EditVehicle, [](TProject& p) { p.Vehicles[0].Price = 1000; }, 0, {"dear", "cheap", "middle"}},
      {TProjectChange::DeleteVehicle, [](TProject& p) { p.DeleteVehicle(0); }, 0, {"cheap", "middle"}},
      {TProjectChange::ImportFromCsv,
       [](TProject& p) {
         p.AppendVehicles({Vehicle("a", 1), Vehicle("b", 2)});
       },
       3,
       {"dear", "cheap", "middle", "a", "b"}},
      {TProjectChange::EditDetails,
       [](TProject& p) { p.Vehicles[1].Details.Vin = "1M8GDM9AXKP042788"; },
       1,
       {"dear", "cheap", "middle"}},
      {TProjectChange::EditAssumptions,
       [](TProject& p) { p.Assumptions.FuelPricePerGallon = 3.5; },
       -1,
       {"dear", "cheap", "middle"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(ChangeName(c.Change).toStdString());
    // The document is shared by all cases, so each one reopens the three vehicles to start with an
    // empty history, a clear flag and no messages.
    OpenThree();
    const TVehicleTable before = Doc.Project().Table();
    // The third argument is told with the change, the fourth with its undo.
    Doc.Change(c.Change, c.Edit, c.Vehicle, 1);
    EXPECT_EQ(Descriptions(Doc.Project()), c.After);
    // Rated anew, once, in one place: the extremes and limits included.
    EXPECT_EQ(Doc.Project().Table(), Rated(Doc.Project()));
    EXPECT_TRUE(Doc.IsModified());
    EXPECT_EQ(Doc.History().undoText(), ChangeName(c.Change));
    EXPECT_EQ(Told.Commands, std::vector<std::string>{ChangeName(c.Change).toStdString()});
    EXPECT_EQ(Told.Vehicles, std::vector<int>{c.Vehicle});
    EXPECT_EQ(Told.Modified, std::vector<bool>{true});

    Doc.Undo();
    EXPECT_EQ(Doc.Project().Table(), before);
    EXPECT_FALSE(Doc.IsModified());
    EXPECT_EQ(Told.Commands.back(), "Undo " + ChangeName(c.Change).toStdString());
    EXPECT_EQ(Told.Vehicles.back(), 1);  // the vehicle shown before the change
  }
}

TEST_F(Document, ASortKeepsTheRatingsItFinds) {
  OpenThree();
  // A stale rating survives a sort: ratings are current after every other change.
  Doc.Change(TProjectChange::SortRatings, [](TProject& p) {
    // On the next line the sort puts the lowest rating first, so -1 brings "middle" to the front.
    // With its true rating it would land between "cheap" and "dear".
    p.Vehicles[2].Rating = -1;
    p.SortByRating(0, p.VehicleCount - 1);
  });
  EXPECT_EQ(Descriptions(Doc.Project()), (std::vector<std::string>{"middle", "cheap", "dear"}));
  // The order alone would not reveal ratings recalculated after the sort; the surviving -1 shows
  // there was no recalculation.
  EXPECT_EQ(Doc.Project().Vehicles[0].Rating, -1);
  EXPECT_TRUE(Doc.IsModified());
  EXPECT_EQ(Told.Commands, std::vector<std::string>{"Sort Ratings"});
}

TEST_F(Document, TheFlagFollowsTheHistoryToTheSavedProject) {
  OpenThree();
  Doc.Change(
      TProjectChange::DeleteVehicle, [](TProject& p) { p.DeleteVehicle(2); }, 2);
  // Saving marks the current point in the history as clean but keeps the earlier steps, so undo
  // can still go back past it.
  Doc.MarkSaved();
  EXPECT_FALSE(Doc.IsModified());
  Doc.Change(TProjectChange::SortRatings, [](TProject& p) { p.SortByRating(0, p.VehicleCount - 1); });
  EXPECT_TRUE(Doc.IsModified());
  Doc.Undo();  // as saved
  EXPECT_FALSE(Doc.IsModified());
  Doc.Undo();  // before the save
  // The deleted vehicle is back, which the saved project does not have, so undoing past the save
  // counts as a modification.
  EXPECT_TRUE(Doc.IsModified());
  EXPECT_EQ(Descriptions(Doc.Project()), (std::vector<std::string>{"dear", "cheap", "middle"}));
  Doc.Redo();
  EXPECT_FALSE(Doc.IsModified());
  EXPECT_EQ(Told.Commands.back(), "Redo Delete Vehicle");
  // Redo tells the index given to the original change. Only indexes 0 and 1 remain after this
  // delete, so a follower can receive an index past the end.
  EXPECT_EQ(Told.Vehicles.back(), 2);
  // Nothing to redo: nothing changes and nothing is told.
  Doc.Redo();
  // The call before this one redid the sort, the last step in the history, so this one finds
  // nothing.
  Doc.Redo();
  EXPECT_EQ(Told.Commands.back(), "Redo Sort Ratings");
  // A repeated message would have the same text as the last one, so the count is compared as well.
  const std::size_t told = Told.Commands.size();
  Doc.Redo();
  EXPECT_EQ(Told.Commands.size(), told);

  // A new project forgets the history and has nothing unsaved.
  Doc.SetModified(true);
  EXPECT_TRUE(Doc.Project().ProjectModified);
  Doc.Change(TProjectChange::NewProject, [](TProject& p) { p.ResetProject(); });
  EXPECT_EQ(Doc.Project().VehicleCount, 0);
  EXPECT_FALSE(Doc.IsModified());
  EXPECT_FALSE(Doc.History().canUndo());
  EXPECT_EQ(Doc.Project().BestRating, 0.0);
}

// Each car's details are its own: they move with it through a delete and a
// sort, and undo and redo put them back with it.
TEST_F(Document, DetailsStayWithTheirCarThroughEveryChange) {
  OpenThree();
  // Both notes are written in one change, so a single undo removes both.
  Doc.Change(TProjectChange::EditDetails, [](TProject& p) {
    p.Vehicles[0].Details.Notes = "dear's";
    p.Vehicles[2].Details.Notes = "middle's";
  });
  // Removing "cheap" shifts "middle" from index 2 to 1; its notes must shift too.
  Doc.Change(TProjectChange::DeleteVehicle, [](TProject& p) { p.DeleteVehicle(1); });
  Doc.Change(TProjectChange::SortRatings, [](TProject& p) { p.SortByRating(0, p.VehicleCount - 1); });
  // Reads the document afresh at each call, so it shows the state after the latest undo or redo.
  const auto notes = [this] {
    std::vector<std::string> out;
    for (int i = 0; i < Doc.Project().VehicleCount; ++i)
      out.push_back(Doc.Project().Vehicles[i].Description + ": " + Doc.Project().Vehicles[i].Details.Notes);
    return out;
  };
  const std::vector<std::string> sorted = {"middle: middle's", "dear: dear's"};
  EXPECT_EQ(notes(), sorted);
  // Two undos take back the sort and then the delete, so "cheap" returns to the middle with its
  // empty notes.
  Doc.Undo();
  Doc.Undo();
  EXPECT_EQ(notes(), (std::vector<std::string>{"dear: dear's", "cheap: ", "middle: middle's"}));
  Doc.Undo();
  EXPECT_EQ(notes(), (std::vector<std::string>{"dear: ", "cheap: ", "middle: "}));
  EXPECT_FALSE(Doc.IsModified());
  Doc.Redo();
  Doc.Redo();
  Doc.Redo();
  EXPECT_EQ(notes(), sorted);
  // A new project starts with the assumptions it is given.
  Doc.Change(TProjectChange::EditAssumptions, [](TProject& p) { p.Assumptions.Years = 9; });
  Doc.Change(TProjectChange::NewProject,
             [](TProject& p) { p.ResetProject(DefaultAssumptions(TDistanceUnit::Kilometres)); });
  EXPECT_EQ(Doc.Project().Assumptions, DefaultAssumptions(TDistanceUnit::Kilometres));
}

TEST_F(Document, AChangeWithoutAnEditOnlyRates) {
  OpenThree();
  const TVehicleTable rated = Doc.Project().Table();
  // The edit is optional. Ratings were already current, so rating again gives an equal table, yet
  // the followers are still told.
  Doc.Change(TProjectChange::EditVehicle);
  EXPECT_EQ(Doc.Project().Table(), rated);
  EXPECT_EQ(Told.Commands, std::vector<std::string>{"Edit Vehicle"});
}

}  // namespace
