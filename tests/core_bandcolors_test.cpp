// The colour sets of the rating bands: the standard set a new user gets and
// the high-contrast set meet WCAG AA for every band, also on the current
// cell, under light and dark desktop palettes, and mark each band with a
// shape of its own; the classic look stays as it always was; every set
// writes its fixed cells in a colour of its own.

#include <gtest/gtest.h>

#include <set>

#include "core/BandColors.h"
#include "support/Contrast.h"

namespace {

const TRatingBand Bands[] = {TRatingBand::Best, TRatingBand::Average, TRatingBand::Worst};
const TPaletteTone Tones[] = {TPaletteTone::Light, TPaletteTone::Dark};

const char* ToneName(TPaletteTone tone) { return tone == TPaletteTone::Dark ? "dark palette" : "light palette"; }

TEST(BandColors, ClassicIsLimeYellowAndRedOnGreyWithTheDesktopsSelection) {
  const TRgb colours[] = {{0, 255, 0}, {255, 255, 0}, {255, 0, 0}};
  for (TPaletteTone tone : Tones)
    for (TRatingBand band : Bands) {
      const TBandLook look = BandLook(band, TColorSet::Classic, tone);
      const TRgb colour = colours[static_cast<int>(band)];
      EXPECT_EQ(look.Text, colour);
      EXPECT_EQ(look.SelectedText, colour);
      EXPECT_FALSE(look.SelectedBackground);
      EXPECT_EQ(look.Mark, TBandMark::None);
    }
  const TGridLook grid = GridLook(TColorSet::Classic, TPaletteTone::Dark);
  EXPECT_EQ(grid.Cell, (TRgb{128, 128, 128}));
  EXPECT_EQ(grid.Fixed, (TRgb{192, 192, 192}));
  EXPECT_EQ(grid.Lines, (TRgb{192, 192, 192}));
  EXPECT_FALSE(grid.EmptySelection);
  // Why the other sets exist: red is as bright as the grey it stands on.
  EXPECT_LT(ContrastRatio({255, 0, 0}, {128, 128, 128}), 1.1);
}

TEST(BandColors, StandardAndHighContrastMeetWcagAaOnLightAndDarkPalettes) {
  for (TColorSet set : {TColorSet::Standard, TColorSet::HighContrast})
    for (TPaletteTone tone : Tones) {
      SCOPED_TRACE(std::string(set == TColorSet::Standard ? "standard, " : "high contrast, ") + ToneName(tone));
      const TGridLook grid = GridLook(set, tone);
      std::set<TBandMark> marks;
      for (TRatingBand band : Bands) {
        SCOPED_TRACE(BandSpokenName(band));
        const TBandLook look = BandLook(band, set, tone);
        EXPECT_GE(ContrastRatio(look.Text, grid.Cell), 4.5);
        ASSERT_TRUE(look.SelectedBackground);
        EXPECT_GE(ContrastRatio(look.SelectedText, *look.SelectedBackground), 4.5);
        // The current cell stands out from the cells around it.
        EXPECT_GE(ContrastRatio(*look.SelectedBackground, grid.Cell), 3.0);
        EXPECT_NE(look.Mark, TBandMark::None);
        marks.insert(look.Mark);
      }
      EXPECT_EQ(marks.size(), 3u);
      EXPECT_GE(ContrastRatio(grid.CellText, grid.Cell), 4.5);
      ASSERT_TRUE(grid.EmptySelection);
      EXPECT_GE(ContrastRatio(*grid.EmptySelection, grid.Cell), 3.0);
    }
}

TEST(BandColors, TheStandardSetFollowsThePalettesTone) {
  const TGridLook light = GridLook(TColorSet::Standard, TPaletteTone::Light);
  const TGridLook dark = GridLook(TColorSet::Standard, TPaletteTone::Dark);
  // Light cells on a light desktop, dark ones on a dark desktop.
  EXPECT_GE(ContrastRatio(light.Cell, {0, 0, 0}), 15.0);
  EXPECT_LE(ContrastRatio(dark.Cell, {0, 0, 0}), 1.5);
  EXPECT_EQ(ToneOfWindowColor({239, 239, 239}), TPaletteTone::Light);
  EXPECT_EQ(ToneOfWindowColor({53, 53, 53}), TPaletteTone::Dark);
  EXPECT_EQ(ToneOfWindowColor({0, 0, 255}), TPaletteTone::Dark);  // pure blue looks dark
  EXPECT_EQ(ToneOfWindowColor({255, 255, 0}), TPaletteTone::Light);
}

TEST(BandColors, EverySetWritesItsFixedCellsReadablyOnAnyPalette) {
  for (TColorSet set : {TColorSet::Standard, TColorSet::Classic, TColorSet::HighContrast})
    for (TPaletteTone tone : Tones) {
      SCOPED_TRACE(ToneName(tone));
      const TGridLook grid = GridLook(set, tone);
      EXPECT_GE(ContrastRatio(grid.FixedText, grid.Fixed), 4.5);
    }
}

TEST(BandColors, ANewUserGetsTheStandardSet) {
  ASSERT_EQ(CurrentColorSet(), TColorSet::Standard);
  ASSERT_EQ(CurrentPaletteTone(), TPaletteTone::Light);
  EXPECT_EQ(BandColor(TRatingBand::Worst), BandLook(TRatingBand::Worst, TColorSet::Standard).Text);
  SetColorSet(TColorSet::HighContrast);
  EXPECT_EQ(BandColor(TRatingBand::Worst), BandLook(TRatingBand::Worst, TColorSet::HighContrast).Text);
  EXPECT_EQ(GridLook().Cell, GridLook(TColorSet::HighContrast).Cell);
  SetColorSet(TColorSet::Standard);
  SetPaletteTone(TPaletteTone::Dark);
  EXPECT_EQ(BandColor(TRatingBand::Best), BandLook(TRatingBand::Best, TColorSet::Standard, TPaletteTone::Dark).Text);
  SetPaletteTone(TPaletteTone::Light);
}

TEST(BandColors, ScreenReadersHearTheBandByName) {
  EXPECT_EQ(BandSpokenName(TRatingBand::Best), "best buy");
  EXPECT_EQ(BandSpokenName(TRatingBand::Average), "average");
  EXPECT_EQ(BandSpokenName(TRatingBand::Worst), "worst");
}

TEST(Contrast, TheWcagFormulaAtItsKnownPoints) {
  EXPECT_NEAR(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio({255, 255, 255}, {255, 255, 255}), 1.0, 1e-9);
  EXPECT_NEAR(ContrastRatio({118, 118, 118}, {255, 255, 255}), 4.54, 0.01);  // the lightest AA grey on white
}

}  // namespace
