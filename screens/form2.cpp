/*
 * Builds the title window, then on load sizes it to the title picture and either ends the program
 * when another copy runs or starts the title melody. Hovering over the picture reveals the card. A
 * click on either picture, Enter or Space, or the melody finishing each lead to EnterTable.
 * EnterTable closes this device, loads the table, starts the table music, unloads this window and
 * shows the table.
 */
#include "screens/form2.h"

#include "assets/picture_list.h"
#include "game/card.h"
#include "platform/forms/application.h"
#include "sound/cue_table.h"
#include "sound/sound_menus.h"

namespace screens {

namespace {

constexpr double kWidth = 5235;
constexpr double kHeight = 3750;
constexpr double kCardLeft = 3120;
constexpr double kCardTop = 960;

}  // namespace

Form2::Form2(forms::Application& app, sound::MediaSystem& media, TableLinks& table)
    : forms::Form(app, kName),
      MMControl1(*this, "MMControl1", media),
      Image2(*this, "Image2"),
      Image1(*this, "Image1"),
      table_(table) {
  Border = forms::BorderStyle::FixedSingle;
  ControlBox = false;
  ShowInTaskbar = true;
  StartUpPosition = forms::StartPosition::CenterScreen;
  Width = kWidth;
  Height = kHeight;
  Icon = "title.ico";
  MouseIcon = "mouse.ico";
  MousePointer = forms::Pointer::Custom;

  // The card starts hidden and is laid over the title picture; the first pointer move over the
  // title shows it.
  Image2.Image = assets::cardPicture(game::kKing, game::kDiamonds);
  Image2.place(kCardLeft, kCardTop, assets::kCardWidthTwips, assets::kCardHeightTwips);
  Image2.Visible = false;
  Image1.Image = "title.bmp";
  Image1.place(0, 0, kWidth, kHeight);
  setStackingFrontToBack({&Image2, &Image1});
  describe(table.language());

  Image1.MouseMove = [this] { Image1_MouseMove(); };
  Image1.Click = [this] { Image1_Click(); };
  Image2.Click = [this] { Image2_Click(); };
  setKeyboardClick(Image1);
  MMControl1.Done = [this] { MMControl1_Done(); };
}

void Form2::describe(assets::Language language) {
  Description = assets::kTitleName(language);
  Image2.Description = assets::cardName(game::kKing, game::kDiamonds, language);
  Image1.Description = Description();
}

void Form2::Form_Load() {
  // Taken from the picture, so the window fits it whatever the design size was.
  Width = Image1.Width();
  Height = Image1.Height();
  if (app().services().anotherCopyRunning()) {
    app().services().messageBox(kRunningCopyMessage);
    app().end();
    return;
  }
  sound::startMelody(MMControl1, sound::kTitleMelody);
}

void Form2::Image1_MouseMove() { Image2.Visible = true; }

void Form2::Image1_Click() { EnterTable(); }

void Form2::Image2_Click() {
  Image2.Visible = false;
  EnterTable();
}

void Form2::MMControl1_Done() { EnterTable(); }

void Form2::EnterTable() {
  MMControl1.Command("Close");
  // The hourglass stands only while the table loads and its music starts.
  MousePointer = forms::Pointer::Hourglass;
  // Coming back through "On program", the table is loaded already and keeps its game.
  table_.loadTable();
  // A missing table music device stops the program here, naming the device.
  sound::startMelody(forms::required(table_.tableMusic(), "table music device", "MMControl2"),
                     sound::kTableMelody);
  MousePointer = forms::Pointer::Custom;
  // Once this window is unloaded, the table is shown, so the hand-over leaves only the table on
  // view.
  app().unload(kName);
  table_.showTable();
}

}  // namespace screens
