#pragma once

#include <functional>
#include <vector>

#include "platform/forms/component.h"
#include "platform/forms/property.h"

namespace forms {

// An item of the form's menu bar; an item with children is a submenu.
class MenuItem : public Component {
 public:
  MenuItem(Form& form, std::string name, MenuItem* parent = nullptr);

  Property<std::string> Caption{*this, {}};
  std::function<void()> Click;

  MenuItem* parent() const { return parent_; }
  const std::vector<MenuItem*>& items() const { return items_; }

 private:
  MenuItem* parent_;
  std::vector<MenuItem*> items_;
};

}  // namespace forms
