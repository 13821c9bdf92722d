#pragma once

#include <string>

#include "platform/forms/object.h"

namespace forms {

class Form;

// A named part of a form: a control, a timer, a menu item, a media device. Array elements carry
// their index; a lone component has index -1.
class Component : public Object {
 public:
  Component(Form& form, std::string name, int index = -1);
  ~Component() override;

  Form& form() const { return form_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }
  // "Form1.Label1(0)": how the game itself would name it.
  std::string path() const;

 private:
  Form& form_;
  std::string name_;
  int index_;
};

}  // namespace forms
