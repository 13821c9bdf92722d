#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "tests/soak/invariants.h"
#include "tests/soak/journal.h"

class QWidget;

namespace soak {

// Plays the whole game at random from a seed through its real windows, the way players arrive:
// mouse clicks anywhere on them, every key the game takes (Tab, Shift+Tab, Space, Return, the
// keypad's Enter, F10, Alt, the arrows, Escape, Alt with a letter) wherever the focus is, menu
// items, time passing on the virtual clock, the player moving between windows and playbacks
// ending. After every event it checks the game's invariants and that the focus rests on nothing
// the player cannot see. Needs a QApplication.
class DesktopSoak {
 public:
  explicit DesktopSoak(std::uint64_t seed);
  ~DesktopSoak();

  // Plays until `events` more events have run or an invariant breaks; returns what broke, with
  // the seed, the event's number and the events before it.
  std::optional<std::string> run(std::int64_t events);

  std::int64_t rounds() const { return rounds_; }
  std::int64_t keys() const { return keys_; }
  std::int64_t programs() const { return programs_; }

 private:
  struct Program;

  std::optional<std::string> step();
  std::string click();
  std::string key();
  std::string menu();
  std::string passTime();
  std::string activate();
  std::string finishPlayback();
  std::optional<std::string> checkWindows() const;
  QWidget* randomWindow();
  void start();
  void countRounds();

  Journal journal_;
  std::unique_ptr<Program> program_;
  Ledger ledger_;
  std::int64_t events_ = 0, rounds_ = 0, keys_ = 0, programs_ = 0;
  int roundBefore_ = 1;
};

}  // namespace soak
