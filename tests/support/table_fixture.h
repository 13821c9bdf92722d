#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/mixing_random.h"
#include "platform/audio/silent_engine.h"
#include "platform/forms/testing/harness.h"
#include "sound/media_system.h"
#include "table/form1.h"

// The table window on the headless runtime in virtual time, with a silent engine on which
// every media file opens.
class TableFixture : public ::testing::Test {
 protected:
  TableFixture() {
    h.app.registerForm(table::Form1::kName, [this](forms::Application& app) {
      return std::make_unique<table::Form1>(app, media, random);
    });
  }

  ~TableFixture() override { h.app.unloadAll(); }

  table::Form1& form1() { return static_cast<table::Form1&>(h.form(table::Form1::kName)); }
  game::Table& table() { return form1().table; }
  game::TableState& state() { return table().s; }

  forms::testing::Harness h;
  audio::SilentEngine engine{false};
  sound::MediaSystem media{h.app, engine};
  game::MixingRandom random{7};
};
