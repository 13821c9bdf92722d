#include "screens/prizes.h"

#include "platform/forms/application.h"
#include "screens/centring.h"
#include "screens/form3.h"
#include "screens/form7.h"
#include "sound/sound_menus.h"

namespace screens {

void claimPrize(forms::Application& app, int playerMoney) {
  if (playerMoney >= kPrizeMoney && playerMoney < kBigPrizeMoney) app.show(Form3::kName);
  if (playerMoney >= kBigPrizeMoney) {
    auto& big = static_cast<Form7&>(app.load(Form7::kName));
    centreOnScreen(big.Image1);
    centreOnScreen(big.Image2);
    app.show(Form7::kName);
  }
  auto& prize = static_cast<Form3&>(app.load(Form3::kName));
  sound::playMelody(prize.MMControl1, "4.mid");
}

}  // namespace screens
