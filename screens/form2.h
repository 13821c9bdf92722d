#pragma once

#include "platform/forms/form.h"
#include "platform/forms/picture.h"
#include "screens/table_links.h"
#include "sound/media_device.h"

namespace sound {
class MediaSystem;
}

namespace screens {

// The title window: the title picture with a card the pointer reveals, the introduction melody,
// and the hand-over to the table.
class Form2 : public forms::Form {
 public:
  static constexpr const char* kName = "Form2";
  static constexpr const char* kRunningCopyMessage = "Не суетись, картишки уже запущены !";

  Form2(forms::Application& app, sound::MediaSystem& media, TableLinks& table);

  sound::MediaDevice MMControl1;
  forms::Picture Image2, Image1;

  void Form_Load() override;
  // Names the window and what is on view in it for screen readers.
  void describe(assets::Language language);
  void Image1_MouseMove();
  void Image1_Click();
  void Image2_Click();
  void MMControl1_Done();

 private:
  void EnterTable();

  TableLinks& table_;
};

}  // namespace screens
