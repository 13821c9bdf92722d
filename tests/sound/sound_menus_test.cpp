#include "sound/sound_menus.h"

#include <gtest/gtest.h>

#include "tests/support/table_fixture.h"

namespace {

class SoundMenus : public TableFixture {
 protected:
  SoundMenus() {
    h.app.show("Form1");
    h.clearSent();
  }
  bool playing(const std::string& file) { return engine.playing(engine.voiceOf(file)); }
  // The table's devices' commands since the last clearSent, in order ("MMControl1 Close"), only
  // those that start with `prefix`.
  std::vector<std::string> commands(std::string_view prefix) {
    std::vector<std::string> order;
    for (const auto& [device, command] : h.sentInOrder()) {
      if (command.starts_with(prefix)) order.push_back(device.substr(6) + " " + command);
    }
    return order;
  }
  void finish(const std::string& file) {
    engine.finish(engine.voiceOf(file));
    h.app.processPosted();
  }
};

TEST_F(SoundMenus, OffClosesEveryCueInNumberOrderAndLeavesTheMusic) {
  h.clickMenu("Form1", "Mus2");
  h.clearSent();
  h.clickMenu("Form1", "OffSound");
  EXPECT_EQ(commands(""),
            (std::vector<std::string>{"MMControl1 Close", "MMControl4 Close", "MMControl5 Close",
                                      "MMControl6 Close", "MMControl7 Close", "MMControl8 Close",
                                      "MMControl9 Close", "MMControl10 Close", "MMControl11 Close",
                                      "MMControl12 Close"}));
  EXPECT_TRUE(playing("2.mid"));
  // A cue after "Off" finds its device closed: nothing sounds, nothing fails.
  table().MMControl1.Command("Prev");
  table().MMControl1.Command("Play");
  EXPECT_FALSE(playing("1.wav"));
}

TEST_F(SoundMenus, OnReopensEveryCueInNumberOrderAndTheNextActivationSoundsAgain) {
  // The first activation sounded the round cue; played to its end, the device stays there and
  // a later activation's "Play" sounds nothing.
  ASSERT_TRUE(playing("6.wav"));
  finish("6.wav");
  table().MMControl7.Command("Play");
  EXPECT_FALSE(playing("6.wav"));

  h.clearSent();
  h.clickMenu("Form1", "OnSound");
  EXPECT_EQ(commands("Open"),
            (std::vector<std::string>{"MMControl1 Open 1.wav", "MMControl4 Open 3.wav",
                                      "MMControl5 Open 5.wav", "MMControl6 Open 8.wav",
                                      "MMControl7 Open 6.wav", "MMControl8 Open 7.wav",
                                      "MMControl9 Open 9.wav", "MMControl10 Open 10.wav",
                                      "MMControl11 Open 11.wav", "MMControl12 Open 12.wav"}));
  EXPECT_FALSE(playing("6.wav"));  // "On" itself sounds nothing
  table().MMControl7.Command("Play");
  EXPECT_TRUE(playing("6.wav"));
}

TEST_F(SoundMenus, MusicItemsPlayTheirMelodiesTheOtherWayRound) {
  const std::pair<const char*, const char*> items[] = {
      {"Mus1", "3.mid"}, {"Mus2", "2.mid"}, {"Mus3", "1.mid"}};
  for (const auto& [item, file] : items) {
    SCOPED_TRACE(item);
    h.clearSent();
    h.clickMenu("Form1", item);
    EXPECT_EQ(h.sent("Form1.MMControl2"),
              (std::vector<std::string>{"Close", std::string("Open ") + file, "Play"}));
    EXPECT_TRUE(playing(file));
  }
}

TEST_F(SoundMenus, AMelodyPlaysOnceAndTheMusicDeviceClosesAtItsEnd) {
  h.clickMenu("Form1", "Mus1");
  finish("3.mid");
  EXPECT_FALSE(table().MMControl2.isOpen());
  // "Off" on music that has already ended does nothing; nothing starts by itself.
  h.clickMenu("Form1", "NoMusic");
  EXPECT_FALSE(table().MMControl2.isOpen());
  EXPECT_EQ(engine.voiceOf("3.mid"), audio::kNoVoice);
}

TEST_F(SoundMenus, ChoosingThePlayingMelodyStartsItAgainWithoutClosingTheNewOne) {
  h.clickMenu("Form1", "Mus3");
  const auto first = engine.voiceOf("1.mid");
  // The engine finishes the old playback, but its completion arrives after the new choice.
  engine.finish(first);
  h.clickMenu("Form1", "Mus3");
  EXPECT_TRUE(table().MMControl2.isOpen());
  EXPECT_TRUE(playing("1.mid"));
}

TEST_F(SoundMenus, AMissingCueFileLeavesItsDeviceClosedAndPlayGoesOn) {
  engine.markMissing("6.wav");
  h.clickMenu("Form1", "OffSound");
  h.clickMenu("Form1", "OnSound");
  EXPECT_FALSE(table().MMControl7.isOpen());
  EXPECT_TRUE(table().MMControl1.isOpen());
  h.activate("Form1");
  EXPECT_TRUE(h.services.messages.empty());
}

}  // namespace
