/*
 * Tests the title window. It opens sized to its picture with the card hidden and plays 0.mid. A
 * second running copy shows a message and ends. Moving the pointer over the picture reveals the
 * card. Each of the four ways into the table hands over in one fixed sequence. A trace and the
 * WindowLog observer write that sequence into the same list, interleaving device commands with
 * window shows and unloads. About reopens a fresh title over a running table, and going on from it
 * keeps that game while restarting the table on 1.mid.
 */
#include <gtest/gtest.h>

#include "platform/forms/observer.h"
#include "screens/form2.h"
#include "tests/screens/screens_fixture.h"

namespace {

// Turns a pointer into a short word for log entries. "?" covers any value outside the three named
// ones.
const char* pointerName(forms::Pointer p) {
  switch (p) {
    case forms::Pointer::Default:
      return "default";
    case forms::Pointer::Hourglass:
      return "hourglass";
    case forms::Pointer::Custom:
      return "custom";
  }
  return "?";
}

// Notes when windows are shown and unloaded, and how the title window looks as it goes.
class WindowLog : public forms::Observer {
 public:
  explicit WindowLog(std::vector<std::string>& log) : log_(log) {}
  void formShown(forms::Form& f) override { log_.push_back("show " + f.name()); }
  // The other notifications are ignored, so the log holds only shows and unloads.
  void formHidden(forms::Form&) override {}
  void formUnloaded(forms::Form& f) override {
    std::string entry = "unload " + f.name();
    // Only the title window adds its pointer and card state, read at the moment it unloads.
    if (auto* title = dynamic_cast<screens::Form2*>(&f)) {
      entry += std::string(" pointer ") + pointerName(title->MousePointer()) + ", card " +
               (title->Image2.Visible() ? "shown" : "hidden");
    }
    log_.push_back(entry);
  }
  void eventDone() override {}
  void ended() override {}
  void wake() override {}

 private:
  // The observer holds a reference to the test's list, so it must be detached before that list
  // goes away.
  std::vector<std::string>& log_;
};

class TitleWindow : public ScreensFixture {
 protected:
  screens::Form2& title() { return static_cast<screens::Form2&>(h.form("Form2")); }
  // What the table's "About" does.
  void about() {
    inEvent([this] {
      // Closes the table music first, as the table's handler does, so only the title melody plays.
      table().MMControl2.Command("Close");
      h.app.show("Form2");
    });
  }
};

TEST_F(TitleWindow, StartsSizedToItsPictureWithTheCardHiddenAndTheIntroduction) {
  h.app.show("Form2");
  EXPECT_TRUE(active("Form2"));
  // 349×250 pixels at 15 twips each gives 5235 by 3750.
  EXPECT_EQ(title().Width, 349 * 15);
  EXPECT_EQ(title().Height, 250 * 15);
  EXPECT_EQ(title().Image1.Width, title().Width);
  EXPECT_EQ(title().Image1.Height, title().Height);
  EXPECT_FALSE(title().Image2.Visible);
  EXPECT_EQ(h.sent("Form2.MMControl1"), (std::vector<std::string>{"Open 0.mid", "Play"}));
  EXPECT_TRUE(playing("0.mid"));
  // The table is not loaded until the player goes on from the title.
  EXPECT_FALSE(loaded("Form1"));
}

TEST_F(TitleWindow, ASecondCopyOnlySaysSoAndEnds) {
  h.services.anotherCopy = true;
  h.app.show("Form2");
  // The harness records each message box shown.
  EXPECT_EQ(h.services.messages, (std::vector<std::string>{"Не суетись, картишки уже запущены !"}));
  EXPECT_TRUE(h.app.ended());
  EXPECT_FALSE(loaded("Form2"));
  EXPECT_TRUE(h.sent("Form2.MMControl1").empty());
  // kNoVoice shows that 0.mid was never opened at all.
  EXPECT_EQ(engine.voiceOf("0.mid"), audio::kNoVoice);
}

TEST_F(TitleWindow, ThePointerRevealsTheCardForGood) {
  h.app.show("Form2");
  h.moveOver("Form2", "Image1");
  EXPECT_TRUE(title().Image2.Visible);
  h.moveOver("Form2", "Image1");
  EXPECT_TRUE(title().Image2.Visible);
  EXPECT_TRUE(loaded("Form2"));
  // Still only the opening Open and Play: revealing the card sends nothing to the device.
  EXPECT_EQ(h.sent("Form2.MMControl1").size(), 2u);
}

enum class WayToTheTable {
  ClickOnThePicture,
  ClickOnTheRevealedCard,
  EnterOnTheWindow,
  EndOfTheIntroduction
};

class EnterTable : public TitleWindow, public ::testing::WithParamInterface<WayToTheTable> {};

TEST_P(EnterTable, HandsOverInTheSameStepsEachWay) {
  h.app.show("Form2");
  // Each command to the table music with the title window's pointer at that moment.
  h.app.setTrace([this](const std::string& who, const std::string& what) {
    if (who == "Form1.MMControl2") {
      log.push_back(who + " " + what + " pointer " + pointerName(title().MousePointer()));
    } else if (who == "Form2.MMControl1" || who == "Form1.MMControl7") {
      log.push_back(who + " " + what);
    }
  });
  WindowLog windows(log);
  // Shares the same list with the trace, so window events fall between device commands in true
  // order.
  h.app.setObserver(&windows);
  switch (GetParam()) {
    case WayToTheTable::ClickOnThePicture:
      h.click("Form2", "Image1");
      break;
    case WayToTheTable::ClickOnTheRevealedCard:
      h.moveOver("Form2", "Image1");
      h.click("Form2", "Image2");
      break;
    case WayToTheTable::EnterOnTheWindow:
      h.pressKey("Form2");
      break;
    case WayToTheTable::EndOfTheIntroduction:
      finish("0.mid");
      break;
  }
  // Detached before the observer on the stack goes out of scope.
  h.app.setObserver(nullptr);

  // The title melody closes, the table loads and opens its cue, and the table music opens and
  // plays under the hourglass. The title then unloads with the custom pointer back and the card
  // hidden, even where it had been revealed. Only after that does the table show and play its cue.
  EXPECT_EQ(log, (std::vector<std::string>{
                     "Form2.MMControl1 Close",
                     "Form1.MMControl7 Open 6.wav",  // the table's own load
                     "Form1.MMControl2 Open 1.mid pointer hourglass",
                     "Form1.MMControl2 Play pointer hourglass",
                     "unload Form2 pointer custom, card hidden", "show Form1",
                     "Form1.MMControl7 Play",  // the table has become active
                 }));
  EXPECT_FALSE(loaded("Form2"));
  EXPECT_TRUE(active("Form1"));
  EXPECT_TRUE(playing("1.mid"));
  EXPECT_FALSE(playing("0.mid"));
}

std::string wayName(const ::testing::TestParamInfo<WayToTheTable>& info) {
  const char* names[] = {"ClickOnThePicture", "ClickOnTheRevealedCard", "EnterOnTheWindow",
                         "EndOfTheIntroduction"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Title, EnterTable,
                         ::testing::Values(WayToTheTable::ClickOnThePicture,
                                           WayToTheTable::ClickOnTheRevealedCard,
                                           WayToTheTable::EnterOnTheWindow,
                                           WayToTheTable::EndOfTheIntroduction),
                         wayName);

TEST_F(TitleWindow, AboutThenAClickGoesBackToTheSameGameWithTheFirstMelody) {
  h.app.show("Form2");
  h.click("Form2", "Image1");
  // Keeps the table's address so the return can be shown to reuse this window instead of building
  // a new one.
  table::Form1* table = &form1();
  state().PlayerMoney = 730;
  state().RoundNumber = 4;
  // Music is turned off here, yet the return from the title still restarts it on 1.mid.
  h.clickMenu("Form1", "NoMusic");
  h.clearSent();

  about();
  EXPECT_TRUE(shown("Form1"));
  // The table stays shown underneath while the title is active.
  EXPECT_TRUE(active("Form2"));
  EXPECT_FALSE(title().Image2.Visible);
  EXPECT_EQ(h.sent("Form2.MMControl1"), (std::vector<std::string>{"Open 0.mid", "Play"}));

  h.click("Form2", "Image1");
  EXPECT_EQ(&form1(), table);
  EXPECT_EQ(state().PlayerMoney, 730);
  EXPECT_EQ(state().RoundNumber, 4);
  EXPECT_EQ(h.sent("Form1.MMControl2"), (std::vector<std::string>{"Close", "Open 1.mid", "Play"}));
  EXPECT_TRUE(playing("1.mid"));
  EXPECT_FALSE(loaded("Form2"));
}

TEST_F(TitleWindow, AboutTwiceOverTheTableLeavesOneFreshTitleWindow) {
  h.app.show("Form2");
  h.click("Form2", "Image1");
  about();
  // Reveals the card so the next About has to come back with it hidden.
  h.moveOver("Form2", "Image1");
  // The table's menu is reached only by turning to the table, which closes the title window.
  h.activate("Form1");
  EXPECT_FALSE(loaded("Form2"));
  EXPECT_FALSE(playing("0.mid"));
  EXPECT_FALSE(playing("1.mid"));
  h.clearSent();

  about();
  int titles = 0;
  // The comparison adds 1 for each loaded window named Form2.
  for (forms::Form* f : h.app.loadedForms()) titles += f->name() == "Form2";
  EXPECT_EQ(titles, 1);
  EXPECT_FALSE(title().Image2.Visible);
  EXPECT_EQ(h.sent("Form2.MMControl1"), (std::vector<std::string>{"Open 0.mid", "Play"}));
  EXPECT_TRUE(playing("0.mid"));
}

}  // namespace
