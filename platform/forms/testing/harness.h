#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/required.h"
#include "platform/forms/testing/test_services.h"
#include "platform/forms/virtual_clock.h"

namespace forms::testing {

// Drives the runtime the way a player and the passing of time would, in virtual time.
class Harness {
 public:
  Harness();

  VirtualClock clock;
  TestServices services;
  Application app{clock, services};

  Form& form(const std::string& name) const;
  template <class T = Component>
  T& get(const std::string& formName, const std::string& name, int index = -1) const {
    return forms::required(form(formName).find<T>(name, index), "control of " + formName, name);
  }

  void click(const std::string& formName, const std::string& name, int index = -1);
  void clickMenu(const std::string& formName, const std::string& name);
  void moveOver(const std::string& formName, const std::string& name, int index = -1);
  // Enter or Space on a window that only takes clicks.
  void pressKey(const std::string& formName);
  // The player moves to this window of the program.
  void activate(const std::string& formName);
  // Delivers every tick that falls due, in time order, then leaves the clock at now + ms.
  void advance(std::int64_t ms);

  // What each media device was sent, by its path ("Form1.MMControl2").
  const std::vector<std::string>& sent(const std::string& path) { return sent_[path]; }
  // Everything the media devices were sent, in order: path and command.
  const std::vector<std::pair<std::string, std::string>>& sentInOrder() const { return ordered_; }
  void clearSent() {
    sent_.clear();
    ordered_.clear();
  }

 private:
  std::map<std::string, std::vector<std::string>> sent_;
  std::vector<std::pair<std::string, std::string>> ordered_;
};

}  // namespace forms::testing
