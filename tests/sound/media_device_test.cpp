/*
 * Drives one media device on a headless window through Open, Play, Prev and Close over a silent
 * engine, counting how often its Done callback fires. Bench builds the window, marks one file
 * missing and gives helpers that find the engine's voice by the file the device names now. A
 * finish from the engine is only posted; the device sees it when the posted queue is processed,
 * which lets tests put a rewind or restart between a finish and its delivery. The last test reads
 * the harness's trace of the commands sent.
 */
#include "sound/media_device.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/audio/silent_engine.h"
#include "platform/forms/testing/harness.h"
#include "sound/media_system.h"

namespace {

// A window with a single device named MMControl2, so the harness traces its commands under
// "Form1.MMControl2".
class DeviceForm : public forms::Form {
 public:
  DeviceForm(forms::Application& app, sound::MediaSystem& media)
      : forms::Form(app, "Form1"), MMControl2(*this, "MMControl2", media) {}
  sound::MediaDevice MMControl2;
};

// One media device on a window, over a silent engine on which every file but "missing.mid" opens.
struct Bench {
  // The window is registered before it is loaded and the missing file is marked before any Open;
  // Done can only be hooked after load, once the device exists.
  Bench() {
    h.app.registerForm("Form1", [this](forms::Application& app) {
      return std::make_unique<DeviceForm>(app, media);
    });
    engine.markMissing("missing.mid");
    h.app.load("Form1");
    device().Done = [this] { ++done; };
  }
  ~Bench() { h.app.unloadAll(); }
  sound::MediaDevice& device() { return static_cast<DeviceForm&>(h.form("Form1")).MMControl2; }
  void command(const char* c) { device().Command(c); }
  void open(const char* file) {
    device().FileName = file;
    command("Open");
  }
  // Looks the voice up by the device's current FileName, so it reports on whichever file was named
  // last.
  bool playing() { return engine.playing(engine.voiceOf(device().FileName)); }
  // The engine reaches the end of the playing file; its completion comes through the queue.
  void reachEnd() {
    // Finishing only posts the completion; processing the posted queue hands it to the device,
    // which may then call Done.
    engine.finish(engine.voiceOf(device().FileName));
    h.app.processPosted();
  }

  forms::testing::Harness h;
  audio::SilentEngine engine{false};
  // Declared after the harness and engine it takes, so both are built before it.
  sound::MediaSystem media{h.app, engine};
  int done = 0;
};

TEST(MediaDevice, CommandsOnOpenAndClosedDevices) {
  struct Case {
    const char* what;
    std::function<void(Bench&)> steps;
    bool openAfter;
    bool playingAfter;
    int doneAfter;
  };
  const Case cases[] = {
      {"commands to a closed device do nothing",
       [](auto& t) { t.command("Prev"), t.command("Play"), t.command("Close"); }, false, false, 0},
      {"Open sounds nothing", [](auto& t) { t.open("1.mid"); }, true, false, 0},
      {"Play runs to the end and completes once",
       [](auto& t) { t.open("1.mid"), t.command("Play"), t.reachEnd(), t.reachEnd(); }, true, false,
       1},
      {"Prev stops a playback without completing it",
       [](auto& t) { t.open("1.mid"), t.command("Play"), t.command("Prev"), t.reachEnd(); }, true,
       false, 0},
      {"Prev then Play restarts a sounding cue",
       [](auto& t) { t.open("1.wav"), t.command("Play"), t.command("Prev"), t.command("Play"); },
       true, true, 0},
      {"Close cuts a playback off without completing it",
       [](auto& t) { t.open("1.mid"), t.command("Play"), t.command("Close"), t.reachEnd(); }, false,
       false, 0},
      {"Play on a device at its end sounds nothing",
       [](auto& t) { t.open("6.wav"), t.command("Play"), t.reachEnd(), t.command("Play"); }, true,
       false, 1},
      {"Open on an open device opens the file now named",
       [](auto& t) { t.open("1.mid"), t.open("3.mid"), t.command("Play"); }, true, true, 0},
      {"a missing file leaves the device closed and silent",
       [](auto& t) { t.open("missing.mid"), t.command("Play"); }, false, false, 0},
  };
  // A fresh Bench per case keeps one case's open file and Done count out of the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bench t;
    c.steps(t);
    EXPECT_EQ(t.device().isOpen(), c.openAfter);
    EXPECT_EQ(t.playing(), c.playingAfter);
    EXPECT_EQ(t.done, c.doneAfter);
  }
}

// A completion the engine posted before the device was rewound or restarted belongs to a
// playback that no longer is.
TEST(MediaDevice, ACompletionOvertakenByARewindOrRestartIsIgnored) {
  struct Case {
    const char* what;
    std::function<void(Bench&)> overtake;
    int doneAtTheNewEnd;  // 0: nothing plays any more
  };
  const Case cases[] = {
      {"closed, opened and played again",
       [](auto& t) { t.command("Close"), t.open("1.mid"), t.command("Play"); }, 1},
      {"rewound and played again", [](auto& t) { t.command("Prev"), t.command("Play"); }, 1},
      {"rewound", [](auto& t) { t.command("Prev"); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bench t;
    t.open("1.mid");
    t.command("Play");
    // The overtake step now changes the device while this completion still waits in the queue, so
    // delivering it must not count as an end.
    t.engine.finish(t.engine.voiceOf("1.mid"));  // posted, not yet delivered
    c.overtake(t);
    t.h.app.processPosted();
    EXPECT_EQ(t.done, 0);
    // With a playback running again, its own end gives one Done; after a bare rewind nothing
    // plays, so this finish gives none.
    t.reachEnd();
    EXPECT_EQ(t.done, c.doneAtTheNewEnd);
  }
}

// Open is traced with the file it opens; Play and Close are traced alone.
TEST(MediaDevice, CommandsAreTracedForTests) {
  Bench t;
  t.open("3.mid");
  t.command("Play");
  t.command("Close");
  EXPECT_EQ(t.h.sent("Form1.MMControl2"),
            (std::vector<std::string>{"Open 3.mid", "Play", "Close"}));
}

}  // namespace
