#include "game/table.h"

#include <array>

#include "game/card.h"
#include "game/deck.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "sound/cue_table.h"

namespace game {

namespace {

constexpr int kFanInterval = 100;
constexpr int kDealerInterval = 500;
constexpr int kOpenCardInterval = 500;
constexpr int kFlashInterval = 100;

}  // namespace

Table::Table(forms::Form& window, sound::MediaSystem& media, Random& random)
    : Image1(window, "Image1", kSuits),
      Image2(window, "Image2", kSuits),
      Image3(window, "Image3", kSuits),
      Image5(window, "Image5", kSuits),
      Image6(window, "Image6", kSuits),
      Image12(window, "Image12", kSuits),
      Image13(window, "Image13", kSuits),
      Image15(window, "Image15", kSuits),
      Image16(window, "Image16", kSuits),
      Image7(window, "Image7", kBackSlots),
      Image10(window, "Image10", kBackSlots),
      Image8(window, "Image8", kBackSlots),
      Image14(window, "Image14", kBackSlots),
      Label1(window, "Label1", 2),
      Label2(window, "Label2", 3),
      Command1(window, "Command1"),
      Command2(window, "Command2"),
      Command3(window, "Command3"),
      Command4(window, "Command4"),
      Command5(window, "Command5"),
      Command6(window, "Command6"),
      StatusBar1(window, "StatusBar1"),
      Timer1(window, "Timer1", kDealerInterval),
      Timer2(window, "Timer2", kOpenCardInterval),
      Timer3(window, "Timer3", kFanInterval),
      Timer4(window, "Timer4", kFlashInterval),
      MMControl1(window, "MMControl1", media),
      MMControl2(window, "MMControl2", media),
      MMControl4(window, "MMControl4", media),
      MMControl5(window, "MMControl5", media),
      MMControl6(window, "MMControl6", media),
      MMControl7(window, "MMControl7", media),
      MMControl8(window, "MMControl8", media),
      MMControl9(window, "MMControl9", media),
      MMControl10(window, "MMControl10", media),
      MMControl11(window, "MMControl11", media),
      MMControl12(window, "MMControl12", media),
      window_(window),
      random_(random) {
  Timer3.Tick = [this] { Timer3_Timer(); };
}

forms::Picture& Table::face(int rank, int suit) {
  const std::array<forms::ControlArray<forms::Picture>*, kRanks> faces{
      &Image1, &Image2, &Image3, &Image5, &Image6, &Image12, &Image13, &Image15, &Image16};
  return (*faces.at(rank))[suit];
}

forms::ControlArray<forms::Picture>& Table::design(int d) {
  const std::array<forms::ControlArray<forms::Picture>*, 4> designs{&Image7, &Image10, &Image8,
                                                                    &Image14};
  return *designs.at(d);
}

forms::Picture& Table::back(int d, int slot) { return design(d)[slot]; }

forms::ControlArray<forms::Picture>& Table::backs() { return design(s.BackDesign); }

bool Table::draw(const std::function<bool()>& abandon) {
  return drawCard(s, random_, window_.app().clock(), abandon);
}

void Table::Form_Load() {
  random_.seed(window_.app().clock().secondsSinceMidnight());
  s.NextCardLeft = -720;
  s.PlayerMoney = 100;
  s.BankMoney = 100;
  s.Stake = 10;
  s.StakeStep = 10;
  s.RoundNumber = 1;
  for (const auto& cue : sound::kCues) {
    auto& device = *window_.find<sound::MediaDevice>(std::string(cue.device));
    device.FileName = cue.file;
    device.Command("Open");
  }
  Label1[0].ForeColor = forms::Color::rgb(128, 255, 128);
  Label1[1].ForeColor = forms::Color::rgb(128, 255, 128);
  for (int i = 0; i < TableState::kMemory; ++i) {
    s.UsedSuit[i] = -1;
    s.UsedRank[i] = -1;
  }
  Timer3.Enabled = true;
}

void Table::Timer3_Timer() {
  backs()[s.AnimStep].Visible = true;
  ++s.AnimStep;
  if (s.AnimStep == kBackSlots) {
    s.AnimStep = 0;
    Timer3.Enabled = false;
  }
}

}  // namespace game
