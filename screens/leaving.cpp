#include "screens/leaving.h"

#include "platform/forms/application.h"
#include "screens/form4.h"
#include "screens/melody.h"

namespace screens {

// With 100 or more the program ends at once. Below that, the table is unloaded and the farewell
// window shown.
void leaveTable(forms::Application& app, int playerMoney) {
  if (playerMoney >= kRichEnoughToLeave) {
    app.end();
    return;
  }
  app.unload(kTableName);
  app.load(Form4::kName);
  app.show(Form4::kName);
}

}  // namespace screens
