// How fast the rules play a round, so that a slowdown in them shows at once, and whether the
// real windows hold on to memory as the rounds go by.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <fstream>
#include <memory>
#include <string>

#include "app/windows.h"
#include "game/mixing_random.h"
#include "platform/audio/silent_engine.h"
#include "platform/desktop/binding.h"
#include "platform/desktop/fonts.h"
#include "platform/forms/testing/harness.h"
#include "screens/class_variables.h"
#include "screens/form8.h"
#include "sound/media_system.h"
#include "table/form1.h"

namespace {

double residentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

// The whole game in virtual time, as the game wires it, with random cards and a silent engine.
struct Game {
  Game() {
    app::registerWindows(h.app, media, random, vars);
    h.app.show(table::Form1::kName);
    h.advance(1000);  // the fan has been dealt out
  }
  ~Game() { h.app.unloadAll(); }

  game::Table& table() { return h.app.find<table::Form1>()->table; }

  // Give, stand, let the dealer play, close his twenty-one if it shows, and begin again. The
  // money and the stake are set back first, so that neither side is ever ruined, no stake grows
  // past the money, and the rounds go on.
  void playRound(void (*settle)()) {
    table().s.PlayerMoney = 100;
    table().s.BankMoney = 100;
    table().s.Stake = 10;
    h.click(table::Form1::kName, "Command1");
    step(500, settle);
    h.click(table::Form1::kName, "Command2");
    for (int i = 0; i < 12 && !table().Command3.Visible; ++i) step(500, settle);
    if (auto* dealer = h.app.find<screens::Form8>(); dealer && dealer->visible()) {
      h.click(screens::Form8::kName, "Image1");
      settle();
    }
    h.click(table::Form1::kName, "Command3");
    settle();
  }
  void step(int ms, void (*settle)()) {
    h.advance(ms);
    settle();
  }

  forms::testing::Harness h;
  audio::SilentEngine engine{false};
  sound::MediaSystem media{h.app, engine};
  game::MixingRandom random;
  screens::ClassVariables vars;
};

void noWindows() {}
// What the game's event loop does between events; outside a running loop, windows given up with
// deleteLater() are deleted only when asked.
void drawWindows() {
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void RoundsOnTheHeadlessRuntime(benchmark::State& state) {
  Game game;
  for (auto _ : state) game.playRound(noWindows);
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("items = rounds");
}
BENCHMARK(RoundsOnTheHeadlessRuntime)->Unit(benchmark::kMicrosecond);

// The same rounds in real windows, drawn after every step: resident memory after ten rounds, and
// what each of two runs of 200 more adds; a leak shows as the second growing like the first.
void MemoryOver200RoundsInRealWindows(benchmark::State& state) {
  for (auto _ : state) {
    Game game;
    desktop::Binding binding(game.h.app);
    drawWindows();
    for (int i = 0; i < 10; ++i) game.playRound(drawWindows);
    const double atTen = residentMb();
    for (int i = 0; i < 200; ++i) game.playRound(drawWindows);
    const double atTwoHundredTen = residentMb();
    for (int i = 0; i < 200; ++i) game.playRound(drawWindows);
    state.counters["after_10_rounds_MB"] = atTen;
    state.counters["added_by_200_more_MB"] = atTwoHundredTen - atTen;
    state.counters["added_by_the_next_200_MB"] = residentMb() - atTwoHundredTen;
    state.counters["rounds"] = static_cast<int>(game.table().s.RoundNumber);
  }
}
BENCHMARK(MemoryOver200RoundsInRealWindows)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  desktop::registerLookAlikeFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
