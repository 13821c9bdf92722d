#pragma once

#include <optional>
#include <string>

namespace forms {
class Application;
}

namespace soak {

// What the checks carry from one event to the next within one run of the program.
struct Ledger {
  // What the player's and the bank's money add up to: 200 until a purse saturates.
  int moneySum = 200;
  // The table as the last event left it, once it is loaded.
  struct Table {
    int phase;
    int stake, playerMoney, bankMoney, round;
  };
  std::optional<Table> before;
};

// The first invariant the running program breaks, in words, or nothing.
std::optional<std::string> checkProgram(const forms::Application& app, Ledger& ledger);

}  // namespace soak
