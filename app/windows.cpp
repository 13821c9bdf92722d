#include "app/windows.h"

#include <memory>

#include "game/money.h"
#include "platform/forms/application.h"
#include "screens/class_variables.h"
#include "screens/form2.h"
#include "screens/form3.h"
#include "screens/form4.h"
#include "screens/form5.h"
#include "screens/form6.h"
#include "screens/form7.h"
#include "screens/form8.h"
#include "screens/prizes.h"
#include "screens/table_links.h"
#include "table/form1.h"
#include "table/window_exits.h"

namespace app {

namespace {

using screens::Form2;  // the title
using screens::Form3;  // the prize window
using screens::Form4;  // the farewell
using screens::Form5;  // the further prize picture, from the prize window
using screens::Form6;  // the picture behind the big prize, from it
using screens::Form7;  // the big prize picture
using screens::Form8;  // the dealer's twenty-one
using table::Form1;    // the table

// How the windows lead to each other. The title opens the table; the table's rounds and menu
// lead to the prizes, the dealer's twenty-one, the farewell and back to the title. Three routes
// are the prize windows' own and stay with them: which prize window "Advantage" opens
// (screens::claimPrize, by the player's money), the prize window's hidden spot to the further
// prize picture (Form3::Image2_Click) and the big prize to the picture behind it
// (Form7::Image2_Click).
class Routes final : public table::WindowExits, public screens::TableLinks {
 public:
  explicit Routes(forms::Application& app) : app_(app) {}

  // The table's rounds.
  void claimPrize(int playerMoney) override { screens::claimPrize(app_, playerMoney); }
  void dealersTwentyOne() override { app_.show<Form8>(); }
  void farewell() override {
    app_.unload<Form1>();
    app_.show<Form4>();
  }
  void withdrawPrize() override { app_.hide<Form3>(); }

  // The table's menu and activation.
  void showTitle() override { app_.show<Form2>(); }
  void closeTitle() override { app_.unload<Form2>(); }
  void leave(int playerMoney) override {
    if (playerMoney >= game::kRichEnoughToLeave) {
      app_.end();
    } else {
      farewell();
    }
  }
  void speak(assets::Language language) override {
    language_ = language;
    // Setting the title loads the prize window, hidden, if it is not.
    app_.load<Form3>().Caption = assets::kPrizeCaption(language);
    describeLoaded<Form2, Form3, Form4, Form5, Form6, Form7, Form8>();
  }

  // The windows around the table.
  void loadTable() override { app_.load<Form1>(); }
  void showTable() override { app_.show<Form1>(); }
  sound::MediaDevice* tableMusic() override {
    Form1* table = app_.find<Form1>();
    return table ? &table->table.MMControl2 : nullptr;
  }
  assets::Language language() const override { return language_; }

 private:
  template <typename... Window>
  void describeLoaded() {
    (
        [this] {
          if (Window* window = app_.find<Window>()) window->describe(language_);
        }(),
        ...);
  }

  forms::Application& app_;
  assets::Language language_ = assets::Language::English;
};

}  // namespace

void registerWindows(forms::Application& app, sound::MediaSystem& media, game::Random& random,
                     screens::ClassVariables& vars) {
  // Held by the windows' factories, which the runtime keeps until its windows are gone.
  auto routes = std::make_shared<Routes>(app);
  app.registerForm(Form1::kName, [&media, &random, routes](forms::Application& a) {
    return std::make_unique<Form1>(a, media, random, *routes);
  });
  app.registerForm(Form2::kName, [&media, routes](forms::Application& a) {
    return std::make_unique<Form2>(a, media, *routes);
  });
  app.registerForm(Form3::kName, [&media, &vars, routes](forms::Application& a) {
    return std::make_unique<Form3>(a, media, vars, *routes);
  });
  app.registerForm(Form4::kName, [&media, routes](forms::Application& a) {
    return std::make_unique<Form4>(a, media, *routes);
  });
  app.registerForm(Form5::kName,
                   [routes](forms::Application& a) { return std::make_unique<Form5>(a, *routes); });
  app.registerForm(Form6::kName,
                   [routes](forms::Application& a) { return std::make_unique<Form6>(a, *routes); });
  app.registerForm(Form7::kName,
                   [routes](forms::Application& a) { return std::make_unique<Form7>(a, *routes); });
  app.registerForm(Form8::kName, [&media, &vars, routes](forms::Application& a) {
    return std::make_unique<Form8>(a, media, vars, *routes);
  });
}

void showTitle(forms::Application& app) { app.show<Form2>(); }

}  // namespace app
