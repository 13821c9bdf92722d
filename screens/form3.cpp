/*
 * Builds the prize window: the prize picture, a hidden circle, and an unmarked spot over the
 * picture. Clicking the picture enables the timer, whose ticks toggle the circle through a blink
 * count shared across instances of this window. Clicking the spot loads the further prize window,
 * centres its picture, shows it and plays a melody on this window's device.
 */
#include "screens/form3.h"

#include "platform/forms/application.h"
#include "screens/centring.h"
#include "screens/form5.h"
#include "sound/cue_table.h"
#include "sound/sound_menus.h"

namespace screens {

namespace {

constexpr int kBlinkMs = 500;
constexpr double kWidth = 7230;
constexpr double kHeight = 4065;
constexpr double kCircleLeft = 3720, kCircleTop = 2400, kCircleSide = 255;
constexpr double kSpotLeft = 4440, kSpotTop = 960, kSpotWidth = 495, kSpotHeight = 735;

}  // namespace

Form3::Form3(forms::Application& app, sound::MediaSystem& media, ClassVariables& vars,
             const TableLinks& table)
    : forms::Form(app, kName),
      Timer1(*this, "Timer1", kBlinkMs),
      MMControl1(*this, "MMControl1", media),
      Shape2(*this, "Shape2"),
      Image2(*this, "Image2"),
      Image1(*this, "Image1"),
      vars_(vars) {
  Caption = " Prize";
  Border = forms::BorderStyle::FixedDialog;
  ControlBox = true;
  Width = kWidth;
  Height = kHeight;
  Icon = "shuttle.ico";

  Shape2.place(kCircleLeft, kCircleTop, kCircleSide, kCircleSide);
  Shape2.BorderColor = forms::Color::fromBgr(0x0080C0FF);
  Shape2.BorderWidth = 3;
  Shape2.FillColor = forms::Color::fromBgr(0x0080FFFF);
  Shape2.Filled = true;
  Shape2.Visible = false;
  Image2.place(kSpotLeft, kSpotTop, kSpotWidth, kSpotHeight);
  Image2.MousePointer = forms::Pointer::Custom;
  Image2.MouseIcon = "battery.ico";
  // Unnamed: a sighted player sees nothing there, only the pointer gives the spot away.
  Image1.Image = "prize.jpg";
  Image1.place(0, 0, kWidth, kHeight);
  Image1.MousePointer = forms::Pointer::Custom;
  Image1.MouseIcon = "red-symbol.ico";
  setStackingFrontToBack({&Shape2, &Image2, &Image1});
  describe(table.language());

  Timer1.Tick = [this] { Timer1_Timer(); };
  Image1.Click = [this] { Image1_Click(); };
  Image2.Click = [this] { Image2_Click(); };
}

void Form3::describe(assets::Language language) {
  Image1.Description = assets::kPrizePictureName(language);
}

// Assigning true to an already enabled timer changes nothing, so repeated clicks do not restart
// the interval.
void Form3::Image1_Click() { Timer1.Enabled = true; }

void Form3::Timer1_Timer() {
  // Tick one shows the circle and tick two hides it and resets the count, so at 500 ms it is on
  // half of each second; the count outlives the window, so a reopened one resumes mid-blink.
  ++vars_.BlinkCount;
  if (vars_.BlinkCount == 1) Shape2.Visible = true;
  if (vars_.BlinkCount == 2) {
    Shape2.Visible = false;
    vars_.BlinkCount = 0;
  }
}

void Form3::Image2_Click() {
  centreOnScreen(app().load<Form5>().Image1);
  app().show<Form5>();
  sound::playMelody(MMControl1, sound::kFurtherPrizeMelody);
}

}  // namespace screens
