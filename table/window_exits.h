#pragma once

#include <string>

#include "assets/texts.h"
#include "game/table_exits.h"

namespace table {

// Where the table window leads besides the rounds' own exits. Wired in app/; a test puts a fake
// in their place.
class WindowExits : public game::TableExits {
 public:
  // "On program": the title window comes back over the running game.
  virtual void showTitle() = 0;
  // The table has taken over: the title window goes if it is still loaded.
  virtual void closeTitle() = 0;
  // "Homeward".
  virtual void leave(int playerMoney) = 0;
  // The windows around the table take its language, whether they are open or not.
  virtual void speak(assets::Language language) = 0;

 protected:
  ~WindowExits() = default;
};

}  // namespace table
