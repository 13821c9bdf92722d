/*
 * Keeps a form's registries of components, controls in stacking order and top-level menu items,
 * which components join and leave through friend calls; answers lookups by name and index, and
 * reorders stacking on request, marking the form changed.
 */
#include "platform/forms/form.h"

#include <algorithm>

#include "platform/forms/component.h"
#include "platform/forms/menu_item.h"

namespace forms {

Form::Form(Application& app, std::string name) : Object(app), name_(std::move(name)) {}

Form::~Form() = default;

void Form::adopt(Component* c) { components_.push_back(c); }

void Form::adoptControl(Control* c) { stacking_.push_back(c); }

void Form::release(Component* c) {
  std::erase(components_, c);
  // The comparison is made as Component pointers, so a control is matched by the same address that
  // release was given.
  stacking_.erase(std::remove_if(stacking_.begin(), stacking_.end(),
                                 [c](Control* s) { return static_cast<Component*>(s) == c; }),
                  stacking_.end());
  std::erase(menu_, c);
}

Component* Form::find(const std::string& name, int index) const {
  for (Component* c : components_) {
    if (c->name() == name && c->index() == index) return c;
  }
  return nullptr;
}

void Form::setStackingFrontToBack(const std::vector<Control*>& frontToBack) {
  std::vector<Control*> order;
  for (Control* c : stacking_) {
    if (std::find(frontToBack.begin(), frontToBack.end(), c) == frontToBack.end()) {
      order.push_back(c);
    }
  }
  // Example: stacking {A, B, S} with frontToBack {B, A} keeps S, then prepends A, B, giving {A, B,
  // S} back to front, so S stays frontmost.
  order.insert(order.begin(), frontToBack.rbegin(), frontToBack.rend());
  stacking_ = std::move(order);
  changed();
}

}  // namespace forms
