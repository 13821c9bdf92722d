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
  forms::MenuItem Form1::*item;
  const char* english;
  const char* russian;
};
struct ButtonText {
  forms::Button game::Table::*button;
  const char* english;
  const char* russian;
};

const std::array<MenuText, 11> kMenuTexts{{
    {&Form1::File, "See", "Посмотри"},
    {&Form1::Land, "Language", "Язык"},
    {&Form1::About, "On program", "О программе"},
    {&Form1::Home, "Homeward", "Домой"},
    {&Form1::Music, "Music", "Мелодии"},
    {&Form1::Sound, "Sound", "Звук"},
    {&Form1::Plat, "Table", "Стол"},
    {&Form1::Ruba, "Shirt for card", "Рубашка"},
    {&Form1::NoMusic, "Off", "Выкл"},
    {&Form1::OnSound, "On", "Вкл"},
    {&Form1::OffSound, "Off", "Выкл"},
}};
const std::array<ButtonText, 6> kButtonTexts{{
    {&game::Table::Command1, "Give", "Давай"},
    {&game::Table::Command2, "Be enough", "Хватит"},
    {&game::Table::Command3, "Begin", "Сдать"},
    {&game::Table::Command4, "Below", "Ниже"},
    {&game::Table::Command5, "Upwards", "Выше"},
    {&game::Table::Command6, "Advantage", "Получи"},
}};

struct LabelName {
  forms::ControlArray<forms::Label> game::Table::*array;
  int index;
  const char* english;
  const char* russian;
};
const std::array<LabelName, 5> kLabelNames{{
    {&game::Table::Label1, 0, "Bank's points", "Очки банка"},
    {&game::Table::Label1, 1, "Your points", "Ваши очки"},
    {&game::Table::Label2, 0, "Bank", "Банк"},
    {&game::Table::Label2, 1, "Your money", "Ваши деньги"},
    {&game::Table::Label2, 2, "Stake", "Ставка"},
}};

}  // namespace

void describe(Form1& window, Language language) {
  const bool russian = language == Language::Russian;
  for (const LabelName& name : kLabelNames) {
    (window.table.*name.array)[name.index].Description = russian ? name.russian : name.english;
  }
  for (int rank = 0; rank < game::kRanks; ++rank) {
    for (int suit = 0; suit < game::kSuits; ++suit) {
      window.table.face(rank, suit).Description = assets::cardName(rank, suit, language);
    }
  }
  for (int design = 0; design < game::kBackDesigns; ++design) {
    auto& backs = window.table.design(design);
    for (std::size_t slot = 0; slot < backs.size(); ++slot) {
      backs[slot].Description = russian ? "карта рубашкой вверх" : "card face down";
    }
  }
  for (forms::Picture* surface :
       {&window.Image4, &window.Image11, &window.Image9, &window.Image17}) {
    surface->Description = russian ? "стол" : "table";
  }
}

void switchLanguage(Form1& window, Language language) {
  const bool russian = language == Language::Russian;
  window.Caption = russian ? "Двадцать одно" + std::string(42, ' ') + Form1::kContact
                           : "Blackjack" + std::string(55, ' ') + Form1::kContact;
  window.exits.speak(language);
  for (const MenuText& text : kMenuTexts) {
    (window.*text.item).Caption = russian ? text.russian : text.english;
  }
  for (const ButtonText& text : kButtonTexts) {
    (window.table.*text.button).Caption = russian ? text.russian : text.english;
  }
  describe(window, language);
}

}  // namespace table
