#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/button.h"
#include "platform/forms/form.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/testing/harness.h"
#include "platform/forms/timer.h"

// A form that writes each of its events into a shared log, with a button and a timer whose
// handlers a test can set.
class RecordingForm : public forms::Form {
 public:
  RecordingForm(forms::Application& app, const std::string& name, std::vector<std::string>& log)
      : forms::Form(app, name), log_(log) {}

  forms::Button Command1{*this, "Command1"};
  forms::Timer Timer1{*this, "Timer1", 500};
  forms::Timer Timer2{*this, "Timer2", 200};
  forms::MenuItem Item1{*this, "Item1"};
  int loads = 0;

  void Form_Load() override {
    ++loads;
    log_.push_back("Load " + name());
  }
  void Form_Activate() override { log_.push_back("Activate " + name()); }
  void Form_Deactivate() override { log_.push_back("Deactivate " + name()); }
  void Form_Unload() override { log_.push_back("Unload " + name()); }
  // Enter or Space on the window clicks Command1.
  void makeKeyboardClick() { setKeyboardClick(Command1); }

 private:
  std::vector<std::string>& log_;
};

inline void registerRecordingForms(forms::testing::Harness& h, std::vector<std::string>& log,
                                   std::initializer_list<const char*> names) {
  for (const char* name : names) {
    h.app.registerForm(name, [&log, name](forms::Application& app) {
      return std::make_unique<RecordingForm>(app, name, log);
    });
  }
}
