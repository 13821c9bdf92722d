/*
 * Builds and wires the table window. Layout data sits in spec tables holding pointers to members
 * of game::Table, and layOut applies them to the buttons, labels, faces, backs, backdrops and menu
 * captions, then sets the stacking order. The constructor connects the menu items and back
 * pictures to the appearance, language and sound helpers. The game itself runs in the table
 * member, which Form_Load hands on to. Leaving and the title window go through the WindowExits the
 * window was given.
 */
#include "table/form1.h"

#include <array>
#include <string_view>
#include <vector>

#include "assets/picture_list.h"
#include "assets/texts.h"
#include "game/card.h"
#include "game/money.h"
#include "game/places.h"
#include "platform/forms/application.h"
#include "sound/cue_table.h"
#include "sound/sound_menus.h"
#include "table/appearance.h"
#include "table/language.h"

namespace table {

namespace {

using forms::Color;

// The table starts in English.
constexpr const char* english(const assets::Text& text) { return text(assets::Language::English); }

// One button of game::Table: its place, its English caption, whether it starts visible, and its
// tooltip.
struct ButtonSpec {
  forms::Button game::Table::*button;
  const char* caption;
  double left, top, width, height;
  bool visible;
  const char* tooltip;
};

// In tab order.
const std::array<ButtonSpec, 6> kButtons{{
    {&game::Table::Command1, english(assets::kGive), 7320, 3600, 975, 375, true, ""},
    {&game::Table::Command2, english(assets::kBeEnough), 7320, 3120, 975, 375, false, ""},
    {&game::Table::Command3, english(assets::kBegin), 7320, 3600, 975, 375, false, ""},
    {&game::Table::Command4, english(assets::kBelow), 360, 3600, 855, 375, true, " Ставка "},
    {&game::Table::Command5, english(assets::kUpwards), 2040, 3600, 855, 375, true, " Ставка "},
    {&game::Table::Command6, english(assets::kAdvantage), 6240, 3600, 975, 375, false, ""},
}};

// A click on a back steps through the designs in the order of the menu's captions.
constexpr std::array<int, game::kBackDesigns> kNextDesign{3, 2, 0, 1};
// What the colour chooser holds until the player confirms a colour: the cloth's green.
constexpr forms::Color kChooserStart = forms::Color::rgb(0, 133, 106);

// The points labels use the large bold font, and the money and stake labels use the smaller one.
const forms::Font kPointsFont{"Comic Sans MS", 20.25, 700, 204};
const forms::Font kMoneyFont{"Bookman Old Style", 9.75, 600, 204};

struct LabelSpec {
  forms::ControlArray<forms::Label> game::Table::*array;
  int index;
  double left, top, width, height;
  std::string text;
  Color color;
  const forms::Font* font;
};

const Color kLight3D = Color::system(Color::Role::Light3D);
const Color kHighlightText = Color::system(Color::Role::HighlightText);

// Two points labels, one near the top and one lower down, each with a money label beneath it. The
// stake label sits on the buttons' row between Below and Upwards. Money and stake start at the
// game's starting amounts.
const std::array<LabelSpec, 5> kLabels{{
    {&game::Table::Label1, 0, 8400, 240, 855, 615, "", kLight3D, &kPointsFont},
    {&game::Table::Label1, 1, 8400, 2640, 855, 615, "", kLight3D, &kPointsFont},
    {&game::Table::Label2, 0, 8400, 840, 855, 255, std::to_string(game::kStartingMoney),
     kHighlightText, &kMoneyFont},
    {&game::Table::Label2, 1, 8400, 3240, 855, 255, std::to_string(game::kStartingMoney),
     kHighlightText, &kMoneyFont},
    {&game::Table::Label2, 2, 1200, 3600, 855, 255, std::to_string(game::kStartingStake),
     kHighlightText, &kMoneyFont},
}};

// Back slots: the fan along the dealer's row, then the deck picture.
constexpr std::array<std::array<double, 2>, game::kBackSlots> kSlots{{{360, 360},
                                                                      {1440, 360},
                                                                      {2520, 360},
                                                                      {3600, 360},
                                                                      {4680, 360},
                                                                      {5760, 360},
                                                                      {6480, 600},
                                                                      {6840, 1200}}};

}  // namespace

const std::string Form1::kContact = "twentyone.team@example.org";
// The start caption is the game's name, 54 spaces, then the contact.
const std::string Form1::kStartTitle = " Blackjack" + std::string(54, ' ') + kContact;

// Menu items name their parent, so each is built after the item it hangs from. File holds Land,
// Ruba, Plat, Sound, Music, About and Home.
Form1::Form1(forms::Application& app, sound::MediaSystem& media, game::Random& random,
             WindowExits& exits)
    : forms::Form(app, kName),
      table(*this, media, random, exits),
      Image4(*this, "Image4"),
      Image11(*this, "Image11"),
      Image9(*this, "Image9"),
      Image17(*this, "Image17"),
      File(*this, "File"),
      Land(*this, "Land", &File),
      Russ(*this, "Russ", &Land),
      Engl(*this, "Engl", &Land),
      Ruba(*this, "Ruba", &File),
      Rub1(*this, "Rub1", &Ruba),
      Rub2(*this, "Rub2", &Ruba),
      Rub3(*this, "Rub3", &Ruba),
      Rub4(*this, "Rub4", &Ruba),
      Plat(*this, "Plat", &File),
      Plat4(*this, "Plat4", &Plat),
      Plat5(*this, "Plat5", &Plat),
      Plat2(*this, "Plat2", &Plat),
      Plat1(*this, "Plat1", &Plat),
      Plat3(*this, "Plat3", &Plat),
      Sound(*this, "Sound", &File),
      OnSound(*this, "OnSound", &Sound),
      OffSound(*this, "OffSound", &Sound),
      Music(*this, "Music", &File),
      Mus1(*this, "Mus1", &Music),
      Mus2(*this, "Mus2", &Music),
      Mus3(*this, "Mus3", &Music),
      NoMusic(*this, "NoMusic", &Music),
      About(*this, "About", &File),
      Home(*this, "Home", &File),
      CommonDialog1(*this, "CommonDialog1", kChooserStart),
      exits(exits) {
  layOut();
  OffSound.Click = [this] { OffSound_Click(); };
  OnSound.Click = [this] { OnSound_Click(); };
  // The captions run the other way from the files.
  const std::array<std::pair<forms::MenuItem*, std::string_view>, 3> melodies{
      {{&Mus1, sound::kThirdMelody}, {&Mus2, sound::kSecondMelody}, {&Mus3, sound::kTableMelody}}};
  for (const auto& [item, file] : melodies) {
    // Each item restarts the table music with its own melody: Mus1 plays 3.mid and Mus3 plays
    // 1.mid. The file is copied in by an init-capture, since a structured binding cannot be
    // captured directly before C++20.
    item->Click = [this, file = file] { sound::playMelody(table.MMControl2, file); };
  }
  NoMusic.Click = [this] { NoMusic_Click(); };
  About.Click = [this] { About_Click(); };
  Russ.Click = [this] { switchLanguage(*this, Language::Russian); };
  Engl.Click = [this] { switchLanguage(*this, Language::English); };
  // Menu items by design value, and what a click on a back of each design selects.
  const std::array<std::pair<forms::MenuItem*, int>, game::kBackDesigns> designs{
      {{&Rub3, 0}, {&Rub1, 1}, {&Rub2, 2}, {&Rub4, 3}}};
  for (const auto& [item, design] : designs) {
    // Example of the cycle: a click on a design-1 back selects design 2, then 0, then 3, then 1
    // again. The menu captions call these 1, 2, 3, 4. The click's int argument is ignored.
    item->Click = [this, d = design] { selectDesign(*this, d); };
    table.design(design).onClick(
        [this, next = kNextDesign[design]](int) { selectDesign(*this, next); });
  }
  const std::array<forms::MenuItem*, 5> finishes{&Plat4, &Plat5, &Plat2, &Plat1, &Plat3};
  for (int option = 1; option <= 5; ++option) {
    // Plat4 to Plat3 take options 1 to 5, matching the captions layOut gives them.
    finishes[option - 1]->Click = [this, option] { selectFinish(*this, option); };
  }
  Home.Click = [this] { Home_Click(); };
  table.MMControl2.Done = [this] { MMControl2_Done(); };
}

void Form1::layOut() {
  Caption = kStartTitle;
  Width = 9435;
  Height = 4425;
  BackColor = Color::rgb(255, 255, 255);
  Border = forms::BorderStyle::FixedDialog;
  ControlBox = false;
  ShowInTaskbar = false;
  StartUpPosition = forms::StartPosition::CenterScreen;
  Icon = "table.ico";
  MousePointer = forms::Pointer::Custom;
  MouseIcon = "hand.cur";

  // Tab order follows kButtons, from Give first to Advantage last.
  int tab = 0;
  for (const auto& b : kButtons) {
    forms::Button& button = table.*b.button;
    button.place(b.left, b.top, b.width, b.height);
    button.Caption = b.caption;
    button.Visible = b.visible;
    button.ToolTipText = b.tooltip;
    button.TabIndex = tab++;
  }
  for (const auto& l : kLabels) {
    forms::Label& label = (table.*l.array)[l.index];
    label.place(l.left, l.top, l.width, l.height);
    label.Caption = l.text;
    label.ForeColor = l.color;
    label.Font = *l.font;
  }

  // All faces start hidden in one overlapping row along the player's side.
  for (int rank = 0; rank < game::kRanks; ++rank) {
    for (int suit = 0; suit < game::kSuits; ++suit) {
      forms::Picture& face = table.face(rank, suit);
      // Faces sit 240 twips apart by card index rank*kSuits+suit. The first is at 360 and the
      // second at 600.
      face.place(360 + 240 * (game::kSuits * rank + suit), game::kPlayersRow,
                 assets::kCardWidthTwips, assets::kCardHeightTwips);
      face.Visible = false;
      face.Image = assets::cardPicture(rank, suit);
    }
  }
  describe(*this, Language::English);
  for (int design = 0; design < game::kBackDesigns; ++design) {
    for (int slot = 0; slot < game::kBackSlots; ++slot) {
      forms::Picture& back = table.back(design, slot);
      back.place(kSlots[slot][0], kSlots[slot][1], assets::kCardWidthTwips,
                 assets::kCardHeightTwips);
      back.Visible = false;
      // Every slot gets one back of each design, all hidden; selectDesign later shows one design
      // per slot.
      back.Image = std::string(assets::kBackPictures[design]);
    }
  }

  // Four backdrops cover the window. All but the cloth start hidden here, and the finishes show
  // and hide them.
  Image4.place(0, 0, 9600, 4890);
  Image4.Image = "table-painting.jpg";
  Image4.Visible = false;
  Image11.place(0, 0, 11580, 6960);
  Image11.Image = "table-cloth.jpg";
  Image9.place(0, 0, 9420, 4155);
  Image9.Image = "table-bands.jpg";
  Image9.Stretch = true;
  Image9.Visible = false;
  Image17.place(0, 0, 11880, 4275);
  Image17.Image = "table-skyline.bmp";
  Image17.Visible = false;

  table.StatusBar1.place(0, 4110, 9435, 315);

  // Only the numbered and language items get fixed captions; the rest start in English.
  const std::array<std::pair<forms::MenuItem*, const char*>, 25> captions{{
      {&File, english(assets::kSee)},
      {&Land, english(assets::kLanguageMenu)},
      {&Russ, "Russian"},
      {&Engl, "English"},
      {&Ruba, english(assets::kCardBacks)},
      {&Rub1, "1"},
      {&Rub2, "2"},
      {&Rub3, "3"},
      {&Rub4, "4"},
      {&Plat, english(assets::kTableMenu)},
      {&Plat4, "1"},
      {&Plat5, "2"},
      {&Plat2, "3"},
      {&Plat1, "4"},
      {&Plat3, "5"},
      {&Sound, english(assets::kSound)},
      {&OnSound, english(assets::kOn)},
      {&OffSound, english(assets::kOff)},
      {&Music, english(assets::kMusic)},
      {&Mus1, "1"},
      {&Mus2, "2"},
      {&Mus3, "3"},
      {&NoMusic, english(assets::kOff)},
      {&About, english(assets::kAbout)},
      {&Home, english(assets::kHomeward)},
  }};
  for (const auto& [item, caption] : captions) item->Caption = caption;

  // Front to back, as the table stacks its pictures and labels.
  std::vector<forms::Control*> order;
  // Adds array elements from index from down to to, so the higher index stacks in front.
  auto add = [&order](forms::ControlArray<forms::Picture>& a, int from, int to) {
    for (int i = from; i >= to; --i) order.push_back(&a[i]);
  };
  game::Table& t = table;
  add(t.Image16, 3, 0);
  add(t.Image15, 3, 0);
  add(t.Image14, 7, 0);
  add(t.Image13, 3, 0);
  add(t.Image12, 3, 0);
  order.push_back(&t.Label1[1]);
  order.push_back(&t.Label1[0]);
  add(t.Image6, 3, 0);
  add(t.Image5, 3, 0);
  add(t.Image3, 3, 0);
  add(t.Image2, 3, 0);
  add(t.Image1, 3, 0);
  add(t.Image8, 7, 0);
  order.push_back(&t.Label2[1]);
  order.push_back(&t.Label2[0]);
  // The slot-7 backs of Image10 and Image7 stack in front of the stake label; their other slots
  // lie behind it.
  add(t.Image10, 7, 7);
  add(t.Image7, 7, 7);
  order.push_back(&t.Label2[2]);
  add(t.Image7, 6, 0);
  add(t.Image10, 6, 0);
  // The backdrops go last, behind every card and label.
  for (forms::Picture* p : {&Image4, &Image11, &Image9, &Image17}) order.push_back(p);
  setStackingFrontToBack(order);
}

void Form1::Form_Load() { table.Form_Load(); }

void Form1::Form_Activate() {
  // Closes the title window whenever the table comes to the front; MMControl7 holds the new-round
  // cue.
  exits.closeTitle();
  // No rewind: the cue sounds only while the device still stands at its start.
  table.MMControl7.Command("Play");
}

// Unloading also closes the title window.
void Form1::Form_Unload() { exits.closeTitle(); }

// The title window comes back over the running game; its own load starts its melody.
void Form1::About_Click() {
  // The table music is closed first, so it does not play over the title window's melody.
  table.MMControl2.Command("Close");
  exits.showTitle();
}

// Hands the player's current money to the exit.
void Form1::Home_Click() { exits.leave(table.s.PlayerMoney); }

void Form1::OffSound_Click() {
  // soundOff asks for the cue numbers in sorted order; this lambda maps each one to the table's
  // device.
  sound::soundOff([this](int number) -> sound::MediaDevice& { return table.cue(number); });
}

void Form1::OnSound_Click() {
  sound::soundOn([this](int number) -> sound::MediaDevice& { return table.cue(number); });
}

// Closes the music; a melody item opens it again with its own file.
void Form1::NoMusic_Click() { table.MMControl2.Command("Close"); }

// The table music plays each melody once.
void Form1::MMControl2_Done() { table.MMControl2.Command("Close"); }

}  // namespace table
