/*
 * Checks Form1's starting layout and how each way out of the table reaches its exits. The
 * Form1Layout fixture shows the form through the shared table fixture. Its tests compare
 * properties read from the harness or from table() against fixed numbers, and SCOPED_TRACE names
 * the control when one differs. TableAlone builds the form itself, giving it a silent media
 * system, a rigged random source and the fixture itself as its WindowExits. Each exit call then
 * appends one line to `taken`, which the last test compares case by case.
 */
#include "table/form1.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/card.h"
#include "platform/audio/silent_engine.h"
#include "platform/forms/testing/harness.h"
#include "sound/media_system.h"
#include "tests/support/rigged_random.h"
#include "tests/support/table_fixture.h"

namespace {

// Showing Form1 in the constructor means every test sees the form as it first appears, before any
// click or timer step.
class Form1Layout : public TableFixture {
 protected:
  Form1Layout() { h.app.show("Form1"); }
};

TEST_F(Form1Layout, TheWindowAsItComesUp) {
  table::Form1& f = form1();
  EXPECT_EQ(f.Width, 9435);
  EXPECT_EQ(f.Height, 4425);
  // The caption is compared character for character, including the 54 padding spaces.
  EXPECT_EQ(f.Caption(), " Blackjack" + std::string(54, ' ') + "twentyone.team@example.org");
  EXPECT_EQ(f.Border, forms::BorderStyle::FixedDialog);
  EXPECT_FALSE(f.ControlBox);
  EXPECT_FALSE(f.ShowInTaskbar);
  EXPECT_EQ(f.BackColor(), forms::Color::rgb(255, 255, 255));
  // The status bar's bottom edge is the client area's.
  EXPECT_EQ(table().StatusBar1.Top + table().StatusBar1.Height, f.Height);
  // The status bar starts with no text.
  EXPECT_EQ(table().StatusBar1.SimpleText(), "");
}

TEST_F(Form1Layout, ButtonsWithTheirPlacesCaptionsAndTooltips) {
  struct Expect {
    const char* name;
    const char* caption;
    double left, top, width;
    bool visible;
    const char* tooltip;
  };
  // Rows are in tab order, so the running `tab` counter checks each TabIndex against the row's
  // position. Command1 and Command3 share the place at 7320,3600, and only Command1 is visible at
  // the start. Command2 and Command6 are also hidden. Only Command4 and Command5 carry a tooltip,
  // and both use the same text.
  const Expect buttons[] = {
      {"Command1", "Give", 7320, 3600, 975, true, ""},
      {"Command2", "Be enough", 7320, 3120, 975, false, ""},
      {"Command3", "Begin", 7320, 3600, 975, false, ""},
      {"Command4", "Below", 360, 3600, 855, true, " Ставка "},
      {"Command5", "Upwards", 2040, 3600, 855, true, " Ставка "},
      {"Command6", "Advantage", 6240, 3600, 975, false, ""},
  };
  int tab = 0;
  for (const auto& e : buttons) {
    SCOPED_TRACE(e.name);
    auto& b = h.get<forms::Button>("Form1", e.name);
    EXPECT_EQ(b.Caption(), e.caption);
    EXPECT_EQ(b.Left, e.left);
    EXPECT_EQ(b.Top, e.top);
    EXPECT_EQ(b.Width, e.width);
    // Every button shares one height, so it is checked outside the table.
    EXPECT_EQ(b.Height, 375);
    EXPECT_EQ(b.Visible, e.visible);
    EXPECT_EQ(b.ToolTipText(), e.tooltip);
    EXPECT_EQ(b.TabIndex, tab++);
  }
}

TEST_F(Form1Layout, LabelsShowTheStartingMoneyAndStake) {
  // Both money labels start at 100 and the stake at 10, going by the row notes in the next test.
  // The dealer's points label starts empty.
  EXPECT_EQ(table().Label2[0].Caption(), "100");
  EXPECT_EQ(table().Label2[1].Caption(), "100");
  EXPECT_EQ(table().Label2[2].Caption(), "10");
  EXPECT_EQ(table().Label1[0].Caption(), "");
  EXPECT_EQ(table().Label1[1].Font->name, "Comic Sans MS");
  EXPECT_EQ(table().Label2[2].Font->name, "Bookman Old Style");
  EXPECT_EQ(table().Label2[0].ForeColor(), forms::Color::system(forms::Color::Role::HighlightText));
}

TEST_F(Form1Layout, PointsMoneyAndStakeLabelsInTheirPlacesAndFonts) {
  // Two shared fonts: every points label uses the first, and the money and stake labels use the
  // second.
  const forms::Font points{"Comic Sans MS", 20.25, 700, 204};
  const forms::Font money{"Bookman Old Style", 9.75, 600, 204};
  struct Expect {
    const char* name;
    int index;
    double left, top, width, height;
    const forms::Font& font;
  };
  const Expect labels[] = {
      {"Label1", 0, 8400, 240, 855, 615, points},   // dealer's points
      {"Label1", 1, 8400, 2640, 855, 615, points},  // player's points
      {"Label2", 0, 8400, 840, 855, 255, money},    // bank's money
      {"Label2", 1, 8400, 3240, 855, 255, money},   // player's money
      {"Label2", 2, 1200, 3600, 855, 255, money},   // stake
  };
  for (const auto& e : labels) {
    SCOPED_TRACE(std::string(e.name) + "(" + std::to_string(e.index) + ")");
    auto& l = h.get<forms::Label>("Form1", e.name, e.index);
    EXPECT_EQ(l.Left, e.left);
    EXPECT_EQ(l.Top, e.top);
    EXPECT_EQ(l.Width, e.width);
    EXPECT_EQ(l.Height, e.height);
    EXPECT_EQ(l.Font(), e.font);
  }
}

// Only the cloth surface, Image11, is visible at the start. Image9 is already set to stretch while
// hidden, so changing surfaces needs no resize.
TEST_F(Form1Layout, OnlyTheClothShowsAmongTheTablePictures) {
  table::Form1& f = form1();
  EXPECT_TRUE(f.Image11.Visible);
  EXPECT_FALSE(f.Image4.Visible);
  EXPECT_FALSE(f.Image9.Visible);
  EXPECT_FALSE(f.Image17.Visible);
  EXPECT_TRUE(f.Image9.Stretch);
  // Faces start in one overlapping row from 360 to 8760 on the player's side.
  EXPECT_EQ(table().face(0, 0).Left, 360);
  EXPECT_EQ(table().face(8, 3).Left, 8760);
  // Rank 5, suit 2 shares the row's top of 1920 with the other faces.
  EXPECT_EQ(table().face(5, 2).Top, 1920);
}

TEST_F(Form1Layout, TheMenuTreeWithItsNamesAndCaptionsPaired) {
  std::vector<std::string> tree;
  // `walk` is a std::function so the lambda can call itself. It records items in pre-order, two
  // spaces deeper per level, each as "name caption".
  std::function<void(const forms::MenuItem&, const std::string&)> walk =
      [&](const forms::MenuItem& item, const std::string& indent) {
        tree.push_back(indent + item.name() + " " + item.Caption());
        for (const auto* child : item.items()) walk(*child, indent + "  ");
      };
  for (const auto* item : form1().menu()) walk(*item, "");
  // Names and captions are compared as pairs, which pins the table sizes 1 to 5 to Plat4, Plat5,
  // Plat2, Plat1 and Plat3 in that order.
  EXPECT_EQ(tree, (std::vector<std::string>{"File See",
                                            "  Land Language",
                                            "    Russ Russian",
                                            "    Engl English",
                                            "  Ruba Shirt for card",
                                            "    Rub1 1",
                                            "    Rub2 2",
                                            "    Rub3 3",
                                            "    Rub4 4",
                                            "  Plat Table",
                                            "    Plat4 1",
                                            "    Plat5 2",
                                            "    Plat2 3",
                                            "    Plat1 4",
                                            "    Plat3 5",
                                            "  Sound Sound",
                                            "    OnSound On",
                                            "    OffSound Off",
                                            "  Music Music",
                                            "    Mus1 1",
                                            "    Mus2 2",
                                            "    Mus3 3",
                                            "    NoMusic Off",
                                            "  About On program",
                                            "  Home Homeward"}));
}

TEST_F(Form1Layout, StackingKeepsButtonsInFrontAndTheSkylineFurthestBack) {
  const auto& order = form1().stackingOrder();  // back to front
  // Index of the control in the back-to-front list, so a smaller result means further back.
  auto at = [&](const forms::Control& c) {
    return std::find(order.begin(), order.end(), &c) - order.begin();
  };
  // The skyline, Image17, is first in the list, which makes it the furthest back of all.
  EXPECT_EQ(order.front(), &form1().Image17);
  EXPECT_LT(at(form1().Image11), at(table().Image10[0]));
  EXPECT_LT(at(table().Image7[0]), at(table().Label2[2]));
  EXPECT_LT(at(table().Label1[0]), at(table().Image13[0]));
  EXPECT_LT(at(table().Image14[7]), at(table().Image16[0]));
  // Both ends of the button row must lie in front of the last ten-of-clubs face.
  for (const forms::Button* b : {&table().Command1, &table().Command6}) {
    EXPECT_GT(at(*b), at(table().Image16[3]));
  }
  EXPECT_GT(at(table().StatusBar1), at(table().Image16[3]));
}

// The table alone, its exits a recording fake: with no other window registered, any way out
// that went by a window's name would stop the test with that name.
class TableAlone : public ::testing::Test, public table::WindowExits {
 public:
  // Builds the table alone: Form1 is the only registered form, and it gets the fixture's media,
  // random source and the fixture itself as its exits.
  TableAlone() {
    h.app.registerForm(table::Form1::kName, [this](forms::Application& a) {
      return std::make_unique<table::Form1>(a, media, random, *this);
    });
    h.app.show(table::Form1::kName);
    // The harness clock runs 1000 past start-up, then `taken` is cleared, so calls made while the
    // form comes up are not counted.
    h.advance(1000);
    taken.clear();
  }
  // unloadAll runs in the destructor body, before any member is destroyed, so the form goes while
  // media, random and `taken` still exist.
  ~TableAlone() override { h.app.unloadAll(); }
  game::Table& table() { return h.app.find<table::Form1>()->table; }
  game::TableState& state() { return table().s; }

  void claimPrize(int money) override { taken.push_back("claimPrize " + std::to_string(money)); }
  void dealersTwentyOne() override { taken.push_back("dealersTwentyOne"); }
  void farewell() override { taken.push_back("farewell"); }
  void withdrawPrize() override { taken.push_back("withdrawPrize"); }
  void showTitle() override { taken.push_back("showTitle"); }
  void closeTitle() override { taken.push_back("closeTitle"); }
  void leave(int money) override { taken.push_back("leave " + std::to_string(money)); }
  // Any language other than Russian is recorded as English.
  void speak(assets::Language language) override {
    taken.push_back(language == assets::Language::Russian ? "speak Russian" : "speak English");
  }

  // Declaration order matters: `media` is built from h.app and `engine`, so both must be declared
  // above it.
  forms::testing::Harness h;
  audio::SilentEngine engine{false};
  sound::MediaSystem media{h.app, engine};
  RiggedRandom random;
  std::vector<std::string> taken;
};

TEST_F(TableAlone, EveryWayOutGoesThroughItsExit) {
  struct Case {
    const char* what;
    std::function<void(TableAlone&)> step;
    std::vector<std::string> taken;
  };
  // All cases run on one form in this order. Only `taken` is cleared between them, so each step
  // sets the money and button visibility it relies on.
  const Case cases[] = {
      {"Begin below the prize",
       [](TableAlone& t) {
         t.state().PlayerMoney = 999;
         t.table().Command3.Visible = true;  // the round is over
         t.h.click("Form1", "Command3");
       },
       {"withdrawPrize"}},
      {"Begin when ruined",
       [](TableAlone& t) {
         t.state().PlayerMoney = -1000;
         t.table().Command3.Visible = true;
         t.h.click("Form1", "Command3");
       },
       {"farewell"}},
      {"Advantage",
       [](TableAlone& t) {
         t.state().PlayerMoney = 1200;
         t.table().Command6.Visible = true;
         t.h.click("Form1", "Command6");
       },
       {"claimPrize 1200"}},
      {"Homeward",
       [](TableAlone& t) {
         t.state().PlayerMoney = 90;
         // Leaving by the menu reports the player's money as set just before.
         t.h.clickMenu("Form1", "Home");
       },
       {"leave 90"}},
      {"On program", [](TableAlone& t) { t.h.clickMenu("Form1", "About"); }, {"showTitle"}},
      {"Russian", [](TableAlone& t) { t.h.clickMenu("Form1", "Russ"); }, {"speak Russian"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing here means each case sees only what its own step recorded.
    taken.clear();
    c.step(*this);
    EXPECT_EQ(taken, c.taken);
  }
}

}  // namespace
