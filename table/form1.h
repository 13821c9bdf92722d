#pragma once

#include <memory>
#include <string>

#include "game/table.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/picture.h"
#include "table/window_exits.h"

namespace sound {
class MediaSystem;
}

namespace table {

// The table window: the card table with the dealer above, the player below, points and money at
// the right, the stake at the bottom left, the round's buttons at the bottom right, a status line
// and one menu.
class Form1 : public forms::Form {
 public:
  static constexpr const char* kName = "Form1";
  static const std::string kContact;
  static const std::string kStartTitle;

  Form1(forms::Application& app, sound::MediaSystem& media, game::Random& random,
        WindowExits& exits);

  game::Table table;

  // Table surfaces.
  forms::Picture Image4, Image11, Image9, Image17;

  forms::MenuItem File;
  forms::MenuItem Land, Russ, Engl;
  forms::MenuItem Ruba, Rub1, Rub2, Rub3, Rub4;
  forms::MenuItem Plat, Plat4, Plat5, Plat2, Plat1, Plat3;
  forms::MenuItem Sound, OnSound, OffSound;
  forms::MenuItem Music, Mus1, Mus2, Mus3, NoMusic;
  forms::MenuItem About, Home;
  forms::CommonDialog CommonDialog1;

  WindowExits& exits;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload() override;

  void About_Click();
  void Home_Click();
  void OffSound_Click();
  void OnSound_Click();
  void NoMusic_Click();
  void MMControl2_Done();

 private:
  void layOut();
};

}  // namespace table
