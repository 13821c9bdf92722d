/*
 * Registers an object with the application once per pending sync, and withdraws it when destroyed.
 */
#include "platform/forms/object.h"

#include "platform/forms/application.h"

namespace forms {

Object::~Object() {
  if (pendingSync_) app_.forgetChanged(this);
}

void Object::changed() {
  if (!pendingSync_) {
    pendingSync_ = true;
    app_.markChanged(this);
  }
}

}  // namespace forms
