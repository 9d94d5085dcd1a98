// The colour sets of the rating bands: the classic look as it always was,
// and a high-contrast set whose every text, also on the current cell, meets
// WCAG AA and whose bands differ by more than colour.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/BandColors.h"
#include "support/Contrast.h"

namespace {

const TRatingBand Bands[] = {TRatingBand::Best, TRatingBand::Average, TRatingBand::Worst};

TEST(BandColors, ClassicIsLimeYellowAndRedOnGreyWithTheDesktopsSelection) {
  const TRgb colours[] = {{0, 255, 0}, {255, 255, 0}, {255, 0, 0}};
  for (TRatingBand band : Bands) {
    const TBandLook look = BandLook(band, TColorSet::Classic);
    const TRgb colour = colours[static_cast<int>(band)];
    EXPECT_EQ(look.Text, colour);
    EXPECT_EQ(look.SelectedText, colour);
    EXPECT_FALSE(look.SelectedBackground);
    EXPECT_EQ(look.Mark, TBandMark::None);
  }
  EXPECT_EQ(CellBackground(TColorSet::Classic), (TRgb{128, 128, 128}));
  EXPECT_FALSE(EmptySelection(TColorSet::Classic));
  // Why the other set exists: red is as bright as the grey it stands on.
  EXPECT_LT(ContrastRatio({255, 0, 0}, {128, 128, 128}), 1.1);
}

TEST(BandColors, HighContrastMeetsWcagAaAndMarksEachBandItsOwnWay) {
  std::set<TBandMark> marks;
  for (TRatingBand band : Bands) {
    SCOPED_TRACE(BandSpokenName(band));
    const TBandLook look = BandLook(band, TColorSet::HighContrast);
    EXPECT_GE(ContrastRatio(look.Text, CellBackground(TColorSet::HighContrast)), 4.5);
    ASSERT_TRUE(look.SelectedBackground);
    EXPECT_GE(ContrastRatio(look.SelectedText, *look.SelectedBackground), 4.5);
    // The current cell stands out from the cells around it.
    EXPECT_GE(ContrastRatio(*look.SelectedBackground, CellBackground(TColorSet::HighContrast)), 3.0);
    EXPECT_NE(look.Mark, TBandMark::None);
    marks.insert(look.Mark);
  }
  EXPECT_EQ(marks.size(), 3u);
  ASSERT_TRUE(EmptySelection(TColorSet::HighContrast));
  EXPECT_GE(ContrastRatio(*EmptySelection(TColorSet::HighContrast), CellBackground(TColorSet::HighContrast)), 3.0);
}

TEST(BandColors, TheCurrentSetIsWhatBandColorGives) {
  ASSERT_EQ(CurrentColorSet(), TColorSet::Classic);
  EXPECT_EQ(BandColor(TRatingBand::Worst), (TRgb{255, 0, 0}));
  SetColorSet(TColorSet::HighContrast);
  EXPECT_EQ(BandColor(TRatingBand::Worst), BandLook(TRatingBand::Worst, TColorSet::HighContrast).Text);
  EXPECT_EQ(CellBackground(), CellBackground(TColorSet::HighContrast));
  SetColorSet(TColorSet::Classic);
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
