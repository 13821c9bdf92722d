#pragma once

#include <gtest/gtest.h>

#include "app/windows.h"
#include "platform/audio/silent_engine.h"
#include "platform/forms/testing/harness.h"
#include "screens/class_variables.h"
#include "sound/media_system.h"
#include "table/form1.h"
#include "tests/support/rigged_random.h"

// The game's windows, wired as the game wires them, on the headless runtime in virtual time,
// with a silent engine on which every media file opens and a generator that deals what a test
// asks for.
struct TableBench {
  TableBench() { app::registerWindows(h.app, media, random, vars); }
  ~TableBench() { h.app.unloadAll(); }

  table::Form1& form1() { return static_cast<table::Form1&>(h.form(table::Form1::kName)); }
  game::Table& table() { return form1().table; }
  game::TableState& state() { return table().s; }

  forms::testing::Harness h;
  audio::SilentEngine engine{false};
  sound::MediaSystem media{h.app, engine};
  RiggedRandom random;
  screens::ClassVariables vars;
};

class TableFixture : public ::testing::Test, public TableBench {};
