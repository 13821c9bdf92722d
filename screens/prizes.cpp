#include "screens/prizes.h"

#include "game/money.h"
#include "platform/forms/application.h"
#include "screens/centring.h"
#include "screens/form3.h"
#include "screens/form7.h"
#include "sound/cue_table.h"
#include "sound/sound_menus.h"

namespace screens {

// Money below kPrize shows neither window, yet the prize window is still loaded for its device.
// playMelody closes that device first, so a second claim restarts the melody.
void claimPrize(forms::Application& app, int playerMoney) {
  if (playerMoney >= game::kPrize && playerMoney < game::kBigPrize) app.show<Form3>();
  if (playerMoney >= game::kBigPrize) {
    auto& big = app.load<Form7>();
    centreOnScreen(big.Image1);
    centreOnScreen(big.Image2);
    app.show<Form7>();
  }
  sound::playMelody(app.load<Form3>().MMControl1, sound::kPrizeMelody);
}

}  // namespace screens
