/*
 * Sets the table window's language-dependent texts from tables of member pointers, so one loop
 * serves each group of controls. switchLanguage builds the window caption, passes the language to
 * the other windows through the window's exits, sets the eleven menu captions and then the six
 * button captions, and ends by calling describe. describe gives screen-reader descriptions to the
 * five labels, to every card face and every card back, and to the four table surfaces. Adding a
 * captioned control means adding a row and growing its array's size to match.
 */
#include "table/language.h"

#include <array>
#include <string>

#include "assets/picture_list.h"
#include "game/card.h"
#include "table/form1.h"

namespace table {

namespace {

// The texts after the two titles, in the order both commands set them: the menu's, then the
// buttons'.
struct MenuText {
  // Applied to a window with .* to reach one menu item.
  forms::MenuItem Form1::*item;
  // Called with a language to yield the caption string.
  const assets::Text& text;
};
struct ButtonText {
  forms::Button game::Table::*button;
  const assets::Text& text;
};

// The size in the template argument must change together with the rows.
const std::array<MenuText, 11> kMenuTexts{{
    {&Form1::File, assets::kSee},
    {&Form1::Land, assets::kLanguageMenu},
    {&Form1::About, assets::kAbout},
    {&Form1::Home, assets::kHomeward},
    {&Form1::Music, assets::kMusic},
    {&Form1::Sound, assets::kSound},
    {&Form1::Plat, assets::kTableMenu},
    {&Form1::Ruba, assets::kCardBacks},
    {&Form1::NoMusic, assets::kOff},
    {&Form1::OnSound, assets::kOn},
    {&Form1::OffSound, assets::kOff},
}};
const std::array<ButtonText, 6> kButtonTexts{{
    {&game::Table::Command1, assets::kGive},
    {&game::Table::Command2, assets::kBeEnough},
    {&game::Table::Command3, assets::kBegin},
    {&game::Table::Command4, assets::kBelow},
    {&game::Table::Command5, assets::kUpwards},
    {&game::Table::Command6, assets::kAdvantage},
}};

// One label, picked by its control-array member and its index in that array.
struct LabelName {
  forms::ControlArray<forms::Label> game::Table::*array;
  int index;
  const assets::Text& text;
};
const std::array<LabelName, 5> kLabelNames{{
    {&game::Table::Label1, 0, assets::kBanksPoints},
    {&game::Table::Label1, 1, assets::kYourPoints},
    {&game::Table::Label2, 0, assets::kBank},
    {&game::Table::Label2, 1, assets::kYourMoney},
    {&game::Table::Label2, 2, assets::kStake},
}};

}  // namespace

void describe(Form1& window, Language language) {
  for (const LabelName& name : kLabelNames) {
    (window.table.*name.array)[name.index].Description = name.text(language);
  }
  // One description per rank and suit pair, kRanks times kSuits in all.
  for (int rank = 0; rank < game::kRanks; ++rank) {
    for (int suit = 0; suit < game::kSuits; ++suit) {
      window.table.face(rank, suit).Description = assets::cardName(rank, suit, language);
    }
  }
  for (int design = 0; design < game::kBackDesigns; ++design) {
    auto& backs = window.table.design(design);
    // The slot count comes from each design's own array, so designs need not hold the same number
    // of backs.
    for (std::size_t slot = 0; slot < backs.size(); ++slot) {
      backs[slot].Description = assets::kCardFaceDown(language);
    }
  }
  // All four surfaces share one text.
  for (forms::Picture* surface :
       {&window.Image4, &window.Image11, &window.Image9, &window.Image17}) {
    surface->Description = assets::kTableSurface(language);
  }
}

void switchLanguage(Form1& window, Language language) {
  // The run count is taken from kTableTitleRun, indexed by the language's enum value, so each
  // language value must be a valid index there. If the run for a language were 3, the caption
  // would be the title, three spaces, then the contact text.
  window.Caption = assets::kTableTitle(language) +
                   std::string(assets::kTableTitleRun[static_cast<int>(language)], ' ') +
                   Form1::kContact;
  window.exits.speak(language);
  for (const MenuText& text : kMenuTexts) (window.*text.item).Caption = text.text(language);
  for (const ButtonText& text : kButtonTexts) {
    (window.table.*text.button).Caption = text.text(language);
  }
  // Runs last, so the screen-reader texts change language along with the captions.
  describe(window, language);
}

}  // namespace table
