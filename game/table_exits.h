#pragma once

namespace game {

// Where the rounds lead away from the table. The windows around it answer (wired in app/); a
// test puts a fake in their place.
class TableExits {
 public:
  // "Advantage": the table music is closed already.
  virtual void claimPrize(int playerMoney) = 0;
  // The dealer stood on twenty-one against the player's lower points.
  virtual void dealersTwentyOne() = 0;
  // "Begin" with the money gone: the table goes and the farewell window comes.
  virtual void farewell() = 0;
  // "Begin" below the prize money: the prize window goes if it is up.
  virtual void withdrawPrize() = 0;

 protected:
  ~TableExits() = default;
};

}  // namespace game
