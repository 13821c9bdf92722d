/*
 * Checks the table window's appearance on the headless runtime: card-back designs chosen by
 * clicking a back or by the Rub items, what a switch does to dealt cards and to a fan still
 * dealing, the table finishes of the Plat items with the colour chooser's answers, and the Russ
 * and Engl items that rewrite the captions. Appearance shows Form1 and lets the fan finish before
 * every test; Language only shows Form1 and gathers nineteen texts in a fixed order to compare.
 */
#include <gtest/gtest.h>

#include "game/card.h"
#include "tests/support/table_fixture.h"

namespace {

using namespace cards;

class Appearance : public TableFixture {
 protected:
  Appearance() {
    h.app.show("Form1");
    h.advance(1000);  // the fan is out
  }
  // The slots each design shows, as a string of digits per design.
  std::vector<std::string> slots() {
    std::vector<std::string> shown(4);
    for (int d = 0; d < 4; ++d) {
      for (int slot = 0; slot < game::kBackSlots; ++slot) {
        // Slot digits are appended in order, so "01234567" means every back of design d shows and
        // "" means none does.
        if (table().back(d, slot).Visible) shown[d] += std::to_string(slot);
      }
    }
    return shown;
  }
};

TEST_F(Appearance, ClickingABackStepsThroughTheDesignsAndBackInFour) {
  std::vector<int> designs;
  const char* arrays[] = {"Image7", "Image10", "Image8", "Image14"};
  // Each click goes to the control array of the design showing now; the designs run 3, 1, 2, 0, so
  // four clicks come back to design 0 with all eight of its backs up.
  for (int click = 0; click < 4; ++click) {
    // The deck picture one time, a fan back the next: the same effect.
    h.click("Form1", arrays[state().BackDesign], click % 2 ? 3 : 7);
    designs.push_back(state().BackDesign);
  }
  EXPECT_EQ(designs, (std::vector<int>{3, 1, 2, 0}));
  EXPECT_EQ(slots(), (std::vector<std::string>{"01234567", "", "", ""}));
}

TEST_F(Appearance, TheMenuItemsSelectTheirDesigns) {
  const std::pair<const char*, int> items[] = {{"Rub1", 1}, {"Rub2", 2}, {"Rub3", 0}, {"Rub4", 3}};
  for (const auto& [item, design] : items) {
    h.clickMenu("Form1", item);
    EXPECT_EQ(state().BackDesign, design);
    // Only the chosen design's array should show all eight slots; every other design shows none.
    std::vector<std::string> expected(4);
    expected[design] = "01234567";
    EXPECT_EQ(slots(), expected);
  }
}

TEST_F(Appearance, ASwitchLeavesTheSlotsOfDealtCardsAlone) {
  // Three dealt cards, drawn by two Command1 clicks with half a second between them, leave
  // CardsDrawn at 3 before the switch.
  random.deal({pip(6, D), pip(7, C), pip(8, H)});
  h.click("Form1", "Command1");
  h.advance(500);
  h.click("Form1", "Command1");
  ASSERT_EQ(state().CardsDrawn, 3);
  h.clickMenu("Form1", "Rub2");
  // Slots 0 to 2 hold the three drawn cards, so the new design shows only 3 to 7, and AnimStep is
  // 0.
  EXPECT_EQ(slots(), (std::vector<std::string>{"", "", "34567", ""}));
  EXPECT_EQ(state().AnimStep, 0);
}

TEST_F(Appearance, FromTheEighthCardOnASwitchChangesOnlyTheDesign) {
  // CardsDrawn is set to 8 directly, without dealing, so every slot counts as holding a dealt
  // card.
  state().CardsDrawn = 8;
  h.clickMenu("Form1", "Rub4");
  EXPECT_EQ(state().BackDesign, 3);
  EXPECT_EQ(slots(), (std::vector<std::string>{"01234567", "", "", ""}));
  // The deck still shows the old design: a click on it selects the old design's successor.
  h.click("Form1", "Image7", 7);
  EXPECT_EQ(state().BackDesign, 3);
}

TEST_F(Appearance, ASwitchWhileTheFanDealsRestartsTheFanFromSlotZero) {
  table().Command3.Visible = true;
  h.click("Form1", "Command3");  // Begin: the fan deals out again
  h.advance(300);
  EXPECT_EQ(slots(), (std::vector<std::string>{"012", "", "", ""}));
  h.clickMenu("Form1", "Rub1");
  EXPECT_EQ(slots(), (std::vector<std::string>{"", "01234567", "", ""}));
  // The fan puts out one slot per 100 ms (three after 300 ms), so eight ticks counted from the
  // switch end 800 ms later: the timer still runs after 700 and has stopped by 800.
  h.advance(700);
  EXPECT_TRUE(table().Timer3.Enabled);  // eight ticks after the switch, not after Begin
  h.advance(100);
  EXPECT_FALSE(table().Timer3.Enabled);
  EXPECT_EQ(slots(), (std::vector<std::string>{"", "01234567", "", ""}));
}

TEST_F(Appearance, EachTableFinish) {
  struct Finish {
    const char* item;
    bool painting, cloth, bands, skyline;
    forms::Color labels;
  };
  const Finish finishes[] = {
      {"Plat4", false, false, true, false, forms::Color::rgb(128, 192, 255)},
      {"Plat5", false, false, false, true, forms::Color::rgb(255, 150, 0)},
      {"Plat2", false, true, false, true, forms::Color::rgb(128, 255, 128)},  // skyline stays
      {"Plat1", true, false, false, true, forms::Color::rgb(255, 255, 0)},
      {"Plat3", false, false, false, false, forms::Color::rgb(255, 255, 255)},
  };
  // Set before the loop so Plat3's chooser returns this colour; Plat3 comes last in the list, so
  // the background still holds it after the loop.
  h.services.colorAnswer = forms::Color::rgb(10, 20, 30);
  for (const auto& f : finishes) {
    SCOPED_TRACE(f.item);
    h.clickMenu("Form1", f.item);
    EXPECT_EQ(form1().Image4.Visible(), f.painting);
    EXPECT_EQ(form1().Image11.Visible(), f.cloth);
    EXPECT_EQ(form1().Image9.Visible(), f.bands);
    EXPECT_EQ(form1().Image17.Visible(), f.skyline);
    EXPECT_EQ(table().Label1[0].ForeColor(), f.labels);
    EXPECT_EQ(table().Label1[1].ForeColor(), f.labels);
  }
  EXPECT_EQ(form1().BackColor(), forms::Color::rgb(10, 20, 30));
  // Plat2 replaces the chosen colour with its own fixed background.
  h.clickMenu("Form1", "Plat2");
  EXPECT_EQ(form1().BackColor(), forms::Color::rgb(0, 133, 106));
}

TEST_F(Appearance, TheColourChooserCancelledKeepsTheColourItHolds) {
  h.clickMenu("Form1", "Plat3");  // cancelled on first use: the chooser's starting colour
  EXPECT_EQ(form1().BackColor(), forms::Color::rgb(0, 133, 106));
  h.services.colorAnswer = forms::Color::rgb(200, 0, 0);
  h.clickMenu("Form1", "Plat3");
  // With no answer set, the next chooser use is a cancel.
  h.services.colorAnswer.reset();
  h.clickMenu("Form1", "Plat1");
  h.clickMenu("Form1", "Plat3");  // cancelled: the last confirmed colour
  EXPECT_EQ(form1().BackColor(), forms::Color::rgb(200, 0, 0));
}

class Language : public TableFixture {
 protected:
  Language() { h.app.show("Form1"); }
  // Two window captions, eleven menu captions and six button captions make the nineteen texts, in
  // this order.
  std::vector<std::string> texts() {
    std::vector<std::string> all{form1().Caption(), h.form("Form3").Caption()};
    for (const char* name : {"File", "Land", "About", "Home", "Music", "Sound", "Plat", "Ruba",
                             "NoMusic", "OnSound", "OffSound"}) {
      all.push_back(h.get<forms::MenuItem>("Form1", name).Caption());
    }
    for (const char* name :
         {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}) {
      all.push_back(h.get<forms::Button>("Form1", name).Caption());
    }
    return all;
  }
};

TEST_F(Language, RussianThenEnglishRewritesTheNineteenTexts) {
  // The window caption is the game's name, a run of spaces (42 in Russian, 55 in English) and this
  // contact text.
  const std::string contact = table::Form1::kContact;
  h.clickMenu("Form1", "Russ");
  EXPECT_EQ(texts(),
            (std::vector<std::string>{"Двадцать одно" + std::string(42, ' ') + contact, "Приз",
                                      "Посмотри", "Язык", "О программе", "Домой", "Мелодии", "Звук",
                                      "Стол", "Рубашка", "Выкл", "Вкл", "Выкл", "Давай", "Хватит",
                                      "Сдать", "Ниже", "Выше", "Получи"}));
  // The prize window was created to carry its title, and stays hidden.
  EXPECT_FALSE(h.form("Form3").visible());
  h.clickMenu("Form1", "Engl");
  EXPECT_EQ(texts(),
            (std::vector<std::string>{"Blackjack" + std::string(55, ' ') + contact, "Prize", "See",
                                      "Language", "On program", "Homeward", "Music", "Sound",
                                      "Table", "Shirt for card", "Off", "On", "Off", "Give",
                                      "Be enough", "Begin", "Below", "Upwards", "Advantage"}));
  // What never changes.
  EXPECT_EQ(h.get<forms::Button>("Form1", "Command4").ToolTipText(), " Ставка ");
  // The language items and the melody items keep the same captions in either language.
  EXPECT_EQ(h.get<forms::MenuItem>("Form1", "Russ").Caption(), "Russian");
  EXPECT_EQ(h.get<forms::MenuItem>("Form1", "Mus1").Caption(), "1");
}

TEST_F(Language, AHiddenPrizeButtonShowsLaterInRussian) {
  h.clickMenu("Form1", "Russ");
  state().PlayerMoney = 1000;
  table().Command3.Visible = true;
  // With 1000 money, Begin brings up the prize button, which was hidden when Russian was chosen,
  // and it shows the Russian caption.
  h.click("Form1", "Command3");
  EXPECT_TRUE(table().Command6.Visible);
  EXPECT_EQ(table().Command6.Caption(), "Получи");
  // The round line stays English.
  random.deal({ace(D), pip(6, C), ace(H)});
  h.click("Form1", "Command1");
  h.advance(500);
  h.click("Form1", "Command1");
  EXPECT_EQ(table().StatusBar1.SimpleText(), " You has play 2 once ");
}

}  // namespace
