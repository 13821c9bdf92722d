#include "screens/form4.h"

#include "platform/forms/application.h"
#include "sound/cue_table.h"
#include "sound/sound_menus.h"

namespace screens {

namespace {

constexpr double kWidth = 5970;
constexpr double kHeight = 3705;
constexpr double kWatchLeft = 2040, kWatchTop = 1560, kWatchSide = 480;
constexpr const char* kWatch = "watch.ico";

}  // namespace

Form4::Form4(forms::Application& app, sound::MediaSystem& media, TableLinks& table)
    : forms::Form(app, kName),
      MMControl1(*this, "MMControl1", media),
      Image2(*this, "Image2"),
      Image1(*this, "Image1"),
      table_(table) {
  Caption = kName;
  // No close button: only a click or the melody's end lets the player out.
  Border = forms::BorderStyle::None;
  ControlBox = false;
  StartUpPosition = forms::StartPosition::CenterScreen;
  Width = kWidth;
  Height = kHeight;
  // The pictures keep the default pointer, so they show the window's.
  MouseIcon = kWatch;
  MousePointer = forms::Pointer::Custom;

  Image2.Image = kWatch;
  Image2.place(kWatchLeft, kWatchTop, kWatchSide, kWatchSide);
  Image1.Image = "farewell.jpg";
  Image1.Border = true;
  Image1.place(0, 0, kWidth, kHeight);
  setStackingFrontToBack({&Image2, &Image1});
  describe(table.language());

  Image1.MouseMove = [this] { Image1_MouseMove(); };
  Image1.Click = [this] { Image1_Click(); };
  setKeyboardClick(Image1);
  MMControl1.Done = [this] { MMControl1_Done(); };
}

void Form4::describe(assets::Language language) {
  Description = assets::kFarewellName(language);
  Image2.Description = assets::kWatchName(language);
  Image1.Description = Description();
}

void Form4::Form_Load() {
  if (sound::MediaDevice* music = table_.tableMusic()) music->Command("Close");
}

// Closed on leaving and opened again on return: the melody starts over each time.
void Form4::Form_Activate() { sound::startMelody(MMControl1, sound::kFarewellMelody); }

void Form4::Form_Deactivate() { MMControl1.Command("Close"); }

void Form4::Image1_MouseMove() { Image2.Visible = false; }

void Form4::Image1_Click() { app().end(); }

void Form4::MMControl1_Done() { app().end(); }

}  // namespace screens
