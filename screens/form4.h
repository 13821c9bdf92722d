#pragma once

#include "platform/forms/form.h"
#include "platform/forms/picture.h"
#include "screens/table_links.h"
#include "sound/media_device.h"

namespace sound {
class MediaSystem;
}

namespace screens {

// The farewell window: a picture and a melody, and the end of the program.
class Form4 : public forms::Form {
 public:
  static constexpr const char* kName = "Form4";

  Form4(forms::Application& app, sound::MediaSystem& media, TableLinks& table);

  sound::MediaDevice MMControl1;
  forms::Picture Image2, Image1;

  void Form_Load() override;
  // Names the window and what is on view in it for screen readers.
  void describe(assets::Language language);
  void Form_Activate() override;
  void Form_Deactivate() override;
  void Image1_MouseMove();
  void Image1_Click();
  void MMControl1_Done();

 private:
  TableLinks& table_;
};

}  // namespace screens
