#include "app/windows.h"

#include <memory>

#include "platform/forms/application.h"
#include "screens/leaving.h"
#include "screens/prizes.h"
#include "screens/screens.h"
#include "table/form1.h"

namespace app {

void registerWindows(forms::Application& app, sound::MediaSystem& media, game::Random& random,
                     screens::ClassVariables& classVariables) {
  app.registerForm(table::Form1::kName, [&media, &random](forms::Application& a) {
    auto table = std::make_unique<table::Form1>(a, media, random);
    table->table.claimPrize = [&a](int money) { screens::claimPrize(a, money); };
    table->leaveTable = [&a](int money) { screens::leaveTable(a, money); };
    return table;
  });
  screens::registerScreens(app, media, classVariables);
}

}  // namespace app
