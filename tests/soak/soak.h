#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "tests/soak/invariants.h"
#include "tests/soak/journal.h"

namespace forms {
class Control;
}

namespace soak {

// What a soak went through, to see that it reached every window.
struct Stats {
  std::int64_t events = 0;
  std::int64_t programs = 0;  // runs of the program, from the title window to End
  std::int64_t rounds = 0;
  std::int64_t farewellClicks = 0, farewellMelodies = 0, homewards = 0;
  std::array<std::int64_t, 9> shown{};  // times Form1 ... Form8 came up, by number
  int mostMoney = 100;
};

// Plays the whole game at random from a seed on the headless runtime: clicks and pointer moves
// on whatever the windows show, menu items, time passing, the player moving between windows,
// playbacks ending and the colour chooser answered; when the program ends, a fresh one starts.
// After every event it checks the game's invariants. The same seed plays the same events.
class Soak {
 public:
  explicit Soak(std::uint64_t seed);
  ~Soak();

  // Plays until `events` more events have run or an invariant breaks; returns what broke, with
  // the seed, the event's number and the events before it.
  std::optional<std::string> run(std::int64_t events);

  const Stats& stats() const { return stats_; }
  // Digest of every event so far: equal for equal plays.
  std::uint64_t fingerprint() const { return journal_.fingerprint(); }

 private:
  struct Program;
  struct Aim;
  // How an event may end the program; None: it must not.
  enum class Way { None, FarewellClick, FarewellMelody, Homeward };

  std::optional<std::string> step();
  std::string click(Way& way);
  std::string clickMenu(Way& way);
  std::string movePointer();
  std::string passTime();
  std::string moveActivation();
  std::string finishPlayback(Way& way);

  std::optional<Aim> aim(bool clickable);
  int weightOf(const forms::Control& control) const;
  bool activate(const std::string& form);
  void start();
  void note(std::string what);
  void count();
  std::string failure(const std::string& what) const;
  std::uint64_t roll();
  int below(int n);

  Journal journal_;
  std::unique_ptr<Program> program_;
  Ledger ledger_;
  unsigned shownBefore_ = 0;
  int roundBefore_ = 0;
  bool sensible_ = false;
  Stats stats_;
};

}  // namespace soak
