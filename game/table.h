#pragma once

#include <functional>

#include "game/random.h"
#include "game/table_exits.h"
#include "game/table_state.h"
#include "platform/forms/button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/label.h"
#include "platform/forms/picture.h"
#include "platform/forms/status_bar.h"
#include "platform/forms/timer.h"
#include "sound/media_device.h"

namespace forms {
class Form;
}

namespace sound {
class MediaSystem;
}

namespace game {

// Round play on the table window: the game's state and the controls the rounds act on, with
// their handlers. The window itself (table::Form1) lays the controls out and wires the events.
class Table {
 public:
  Table(forms::Form& window, sound::MediaSystem& media, Random& random, TableExits& exits);

  TableState s;

  // Face pictures, one array per rank, indexed by suit.
  forms::ControlArray<forms::Picture> Image1, Image2, Image3, Image5, Image6, Image12, Image13,
      Image15, Image16;
  // Back pictures, one array per design, indexed by slot.
  forms::ControlArray<forms::Picture> Image7, Image10, Image8, Image14;
  forms::ControlArray<forms::Label> Label1;  // points: dealer, player
  forms::ControlArray<forms::Label> Label2;  // money: bank, player; the stake
  forms::Button Command1, Command2, Command3, Command4, Command5, Command6;
  forms::StatusBar StatusBar1;
  forms::Timer Timer1, Timer2, Timer3, Timer4;
  sound::MediaDevice MMControl1, MMControl2, MMControl4, MMControl5, MMControl6, MMControl7,
      MMControl8, MMControl9, MMControl10, MMControl11, MMControl12;

  forms::Picture& face(int rank, int suit);
  forms::ControlArray<forms::Picture>& design(int d);
  forms::Picture& back(int d, int slot);
  // The back pictures of the design in use.
  forms::ControlArray<forms::Picture>& backs();

  // The cue device of a cue number (MMControl<number>).
  sound::MediaDevice& cue(int number);

  void Form_Load();
  void Command1_Click();  // Give
  void Timer2_Timer();    // the open card
  void Command2_Click();  // Be enough
  void Timer1_Timer();    // the dealer's step
  void Timer4_Timer();    // slot 6 after its flash
  void Command3_Click();  // Begin
  void Command4_Click();  // Below
  void Command5_Click();  // Upwards
  void Command6_Click();  // Advantage
  void Timer3_Timer();    // the fan

  // Draws the next card into DrawnSuit/DrawnRank; see game::drawCard.
  bool draw(const std::function<bool()>& abandon = nullptr);

 private:
  enum class Winner { Bank, Player };

  static void sound(sound::MediaDevice& cue);
  void setRoundLine();
  void settle(Winner winner);
  void endPlayersRound(sound::MediaDevice& cue, bool twoAces, Winner winner);

  forms::Form& window_;
  Random& random_;
  TableExits& exits_;
};

}  // namespace game
