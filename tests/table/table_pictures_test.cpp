/*
 * Checks that every picture on Form1 carries its expected file, size and place. It also checks
 * that the table's face and back lookups return those very picture controls. The fixture only
 * loads Form1, without showing it, and reads controls from the harness by name and array index.
 * Each loop traces the control and index so a failure points at one picture.
 */
#include <gtest/gtest.h>

#include <array>

#include "tests/support/table_fixture.h"

namespace {

// The expected file names are written out in full, so a mix-up of ranks, suits or designs in
// the program's own naming shows here.
class TablePictures : public TableFixture {
 protected:
  TablePictures() { h.app.load("Form1"); }
  // The default index of -1 reads a control that is not part of an array, as the table surfaces
  // are.
  forms::Picture& picture(const char* name, int index = -1) {
    return h.get<forms::Picture>("Form1", name, index);
  }
};

TEST_F(TablePictures, EachFaceShowsItsOwnRankAndSuit) {
  struct Rank {
    const char* array;
    // Column order is the suit index handed to table().face.
    std::array<const char*, 4> bySuit;  // diamonds, hearts, spades, clubs
  };
  // In rank order, as the rules count ranks.
  const Rank ranks[] = {
      {"Image1",
       {"card-ace-diamonds.bmp", "card-ace-hearts.bmp", "card-ace-spades.bmp",
        "card-ace-clubs.bmp"}},
      {"Image2",
       {"card-jack-diamonds.bmp", "card-jack-hearts.bmp", "card-jack-spades.bmp",
        "card-jack-clubs.bmp"}},
      {"Image3",
       {"card-queen-diamonds.bmp", "card-queen-hearts.bmp", "card-queen-spades.bmp",
        "card-queen-clubs.bmp"}},
      {"Image5",
       {"card-king-diamonds.bmp", "card-king-hearts.bmp", "card-king-spades.bmp",
        "card-king-clubs.bmp"}},
      {"Image6",
       {"card-six-diamonds.bmp", "card-six-hearts.bmp", "card-six-spades.bmp",
        "card-six-clubs.bmp"}},
      {"Image12",
       {"card-seven-diamonds.bmp", "card-seven-hearts.bmp", "card-seven-spades.bmp",
        "card-seven-clubs.bmp"}},
      {"Image13",
       {"card-eight-diamonds.bmp", "card-eight-hearts.bmp", "card-eight-spades.bmp",
        "card-eight-clubs.bmp"}},
      {"Image15",
       {"card-nine-diamonds.bmp", "card-nine-hearts.bmp", "card-nine-spades.bmp",
        "card-nine-clubs.bmp"}},
      {"Image16",
       {"card-ten-diamonds.bmp", "card-ten-hearts.bmp", "card-ten-spades.bmp",
        "card-ten-clubs.bmp"}},
  };
  // A row's position is the rank index for table().face, so face(0, s) must be an Image1 picture
  // and face(8, s) an Image16 one. The Image numbers themselves skip 4, 9, 10, 11 and 14.
  for (int rank = 0; rank < 9; ++rank) {
    for (int suit = 0; suit < 4; ++suit) {
      SCOPED_TRACE(std::string(ranks[rank].array) + "(" + std::to_string(suit) + ")");
      forms::Picture& face = picture(ranks[rank].array, suit);
      EXPECT_EQ(face.Image(), ranks[rank].bySuit[suit]);
      // The card the rules draw is the one that shows this picture.
      EXPECT_EQ(&table().face(rank, suit), &face);
      // Every face is 1065 by 1440 and drawn at its own size.
      EXPECT_EQ(face.Width, 1065);
      EXPECT_EQ(face.Height, 1440);
      EXPECT_FALSE(face.Stretch);
    }
  }
}

TEST_F(TablePictures, EveryBackSlotShowsItsDesignsPictureAtTheSlotsPlace) {
  struct Design {
    const char* array;
    const char* picture;
  };
  const Design designs[] = {
      {"Image7", "back-pink.bmp"},
      {"Image10", "back-blue-violet.bmp"},
      {"Image8", "back-green.bmp"},
      {"Image14", "back-photo.bmp"},
  };
  struct Slot {
    double left, top;
  };
  // The first six slots step 1080 along the top row at 360. The last two step right by only 720
  // and 360 while dropping to 600 and 1200.
  const Slot slots[] = {{360, 360},  {1440, 360}, {2520, 360}, {3600, 360},
                        {4680, 360}, {5760, 360}, {6480, 600}, {6840, 1200}};
  // Every design uses the same eight places, so switching designs changes only the picture shown.
  for (int design = 0; design < 4; ++design) {
    for (int slot = 0; slot < 8; ++slot) {
      SCOPED_TRACE(std::string(designs[design].array) + "(" + std::to_string(slot) + ")");
      forms::Picture& back = picture(designs[design].array, slot);
      EXPECT_EQ(back.Image(), designs[design].picture);
      // Identity, not just equal content: the table must hand back this very control for the
      // design and slot.
      EXPECT_EQ(&table().back(design, slot), &back);
      EXPECT_EQ(back.Left, slots[slot].left);
      EXPECT_EQ(back.Top, slots[slot].top);
      EXPECT_EQ(back.Width, 1065);
      EXPECT_EQ(back.Height, 1440);
      EXPECT_FALSE(back.Stretch);
    }
  }
}

// Each surface starts at the origin with its own size, and only Image9 is stretched.
TEST_F(TablePictures, EachTableSurfaceShowsItsPictureFromTheCorner) {
  struct Surface {
    const char* name;
    const char* picture;
    double width, height;
    bool stretched;
  };
  const Surface surfaces[] = {
      {"Image4", "table-painting.jpg", 9600, 4890, false},
      {"Image11", "table-cloth.jpg", 11580, 6960, false},
      {"Image9", "table-bands.jpg", 9420, 4155, true},
      {"Image17", "table-skyline.bmp", 11880, 4275, false},
  };
  for (const auto& s : surfaces) {
    SCOPED_TRACE(s.name);
    forms::Picture& surface = picture(s.name);
    EXPECT_EQ(surface.Image(), s.picture);
    EXPECT_EQ(surface.Left, 0);
    EXPECT_EQ(surface.Top, 0);
    EXPECT_EQ(surface.Width, s.width);
    EXPECT_EQ(surface.Height, s.height);
    EXPECT_EQ(surface.Stretch, s.stretched);
  }
}

TEST_F(TablePictures, TheRevolverIconAndThePointingHandOverTheWholeWindow) {
  EXPECT_EQ(form1().Icon(), "table.ico");
  EXPECT_EQ(form1().MousePointer, forms::Pointer::Custom);
  EXPECT_EQ(form1().MouseIcon(), "hand.cur");
  // No control brings a pointer of its own to cover the hand.
  for (const forms::Control* c : form1().stackingOrder()) {
    SCOPED_TRACE(c->name());
    EXPECT_EQ(c->MousePointer, forms::Pointer::Default);
  }
}

}  // namespace
