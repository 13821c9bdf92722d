/*
 * Registers each new menu item as its parent's child, or as a menu-bar entry of the form when it
 * has no parent.
 */
#include "platform/forms/menu_item.h"

#include "platform/forms/form.h"

namespace forms {

MenuItem::MenuItem(Form& form, std::string name, MenuItem* parent)
    : Component(form, std::move(name)), parent_(parent) {
  if (parent_) {
    parent_->items_.push_back(this);
  } else {
    form.addMenu(this);
  }
}

}  // namespace forms
