/*
 * On load, the dealer's-twenty-one window starts a one-second timer and plays the dealer's melody.
 * The timer flips the upper pose on and off over the lower one, counting in the shared BlinkTick.
 * Every way out goes through close, which acts once: it closes the device, stops the timer and
 * unloads the window. Only a click or a loss of focus also hands the table its third melody.
 */
#include "screens/form8.h"

#include "platform/forms/application.h"
#include "sound/cue_table.h"
#include "sound/sound_menus.h"

namespace screens {

namespace {

constexpr int kPoseMs = 1000;
constexpr double kWidth = 4050;
constexpr double kHeight = 6000;

}  // namespace

Form8::Form8(forms::Application& app, sound::MediaSystem& media, ClassVariables& vars,
             TableLinks& table)
    : forms::Form(app, kName),
      Timer1(*this, "Timer1", kPoseMs),
      MMControl1(*this, "MMControl1", media),
      Image2(*this, "Image2"),
      Image1(*this, "Image1"),
      vars_(vars),
      table_(table) {
  Caption = kName;
  Border = forms::BorderStyle::None;
  ControlBox = false;
  StartUpPosition = forms::StartPosition::CenterScreen;
  Width = kWidth;
  Height = kHeight;

  Image2.Image = "singer-upper.jpg";
  Image2.place(0, 0, kWidth, kHeight);
  Image1.Image = "singer-lower.jpg";
  Image1.place(0, 0, kWidth, kHeight);
  setStackingFrontToBack({&Image2, &Image1});
  describe(table.language());

  Timer1.Tick = [this] { Timer1_Timer(); };
  Image1.Click = [this] { Image1_Click(); };
  Image2.Click = [this] { Image2_Click(); };
  setKeyboardClick(Image1);
  MMControl1.Done = [this] { MMControl1_Done(); };
}

void Form8::describe(assets::Language language) {
  Description = assets::kDealersName(language);
  Image2.Description = assets::kSingerName(language);
  Image1.Description = assets::kSingerName(language);
}

void Form8::Form_Load() {
  Timer1.Enabled = true;
  sound::startMelody(MMControl1, sound::kDealersMelody);
}

// BlinkTick runs 1, 2, 1, 2. On 1 the upper pose hides and the lower shows through; on 2 the upper
// pose returns and the count restarts. Each pose therefore stays one second.
void Form8::Timer1_Timer() {
  ++vars_.BlinkTick;
  if (vars_.BlinkTick == 1) Image2.Visible = false;
  if (vars_.BlinkTick == 2) {
    Image2.Visible = true;
    vars_.BlinkTick = 0;
  }
}

void Form8::Image1_Click() { close(true); }

void Form8::Image2_Click() { close(true); }

void Form8::Form_Deactivate() { close(true); }

// Left to itself the table stays silent until the player picks a melody.
void Form8::MMControl1_Done() { close(false); }

void Form8::close(bool withTableMusic) {
  // A second call returns here, for instance a click followed by the window losing focus, so the
  // table melody is not started again.
  if (closed_) return;
  closed_ = true;
  MMControl1.Command("Close");
  Timer1.Enabled = false;
  app().unload(kName);
  if (!withTableMusic) return;
  // The table resumes with this melody whatever its music menu says.
  if (sound::MediaDevice* music = table_.tableMusic()) {
    sound::playMelody(*music, sound::kThirdMelody);
  }
}

}  // namespace screens
