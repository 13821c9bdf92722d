/*
 * Registers each component with its form for its lifetime, and builds its dotted path from form
 * name, component name and, for array elements, the index.
 */
#include "platform/forms/component.h"

#include "platform/forms/form.h"

namespace forms {

Component::Component(Form& form, std::string name, int index)
    : Object(form.app()), form_(form), name_(std::move(name)), index_(index) {
  form_.adopt(this);
}

Component::~Component() { form_.release(this); }

std::string Component::path() const {
  std::string p = form_.name();
  p.append(".").append(name_);
  if (index_ >= 0) p.append("(").append(std::to_string(index_)).append(")");
  return p;
}

}  // namespace forms
