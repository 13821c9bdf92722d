/*
 * Opens the services' colour chooser from the current colour and keeps the result only when one is
 * confirmed.
 */
#include "platform/forms/common_dialog.h"

#include "platform/forms/application.h"

namespace forms {

CommonDialog::CommonDialog(Form& form, std::string name, forms::Color initial)
    : Component(form, std::move(name)), Color(initial) {}

void CommonDialog::ShowColor() {
  if (auto chosen = app().services().chooseColor(Color)) Color = *chosen;
}

}  // namespace forms
