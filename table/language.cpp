#include "table/language.h"

#include <array>
#include <string>

#include "platform/forms/application.h"
#include "table/form1.h"

namespace table {

namespace {

// The texts after the two titles, in the order both commands set them.
struct Text {
  const char* name;
  const char* english;
  const char* russian;
};

constexpr std::array<Text, 17> kTexts{{
    {"File", "See", "Посмотри"},
    {"Land", "Language", "Язык"},
    {"About", "On program", "О программе"},
    {"Home", "Homeward", "Домой"},
    {"Music", "Music", "Мелодии"},
    {"Sound", "Sound", "Звук"},
    {"Plat", "Table", "Стол"},
    {"Ruba", "Shirt for card", "Рубашка"},
    {"NoMusic", "Off", "Выкл"},
    {"OnSound", "On", "Вкл"},
    {"OffSound", "Off", "Выкл"},
    {"Command1", "Give", "Давай"},
    {"Command2", "Be enough", "Хватит"},
    {"Command3", "Begin", "Сдать"},
    {"Command4", "Below", "Ниже"},
    {"Command5", "Upwards", "Выше"},
    {"Command6", "Advantage", "Получи"},
}};

}  // namespace

void switchLanguage(Form1& window, Language language) {
  const bool russian = language == Language::Russian;
  window.Caption = russian ? "Двадцать одно" + std::string(42, ' ') + Form1::kContact
                           : "Blackjack" + std::string(55, ' ') + Form1::kContact;
  // The prize window takes its title even when it is not open: setting it creates the window.
  window.app().load("Form3").Caption = russian ? "Приз" : "Prize";
  for (const Text& text : kTexts) {
    const std::string caption = russian ? text.russian : text.english;
    if (auto* item = window.find<forms::MenuItem>(text.name)) {
      item->Caption = caption;
    } else if (auto* button = window.find<forms::Button>(text.name)) {
      button->Caption = caption;
    }
  }
}

}  // namespace table
