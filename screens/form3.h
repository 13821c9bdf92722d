#pragma once

#include "platform/forms/form.h"
#include "platform/forms/picture.h"
#include "platform/forms/shape.h"
#include "platform/forms/timer.h"
#include "screens/class_variables.h"
#include "screens/table_links.h"
#include "sound/media_device.h"

namespace sound {
class MediaSystem;
}

namespace screens {

// The prize window: the prize picture, a circle that blinks once the picture is clicked, and a
// hidden spot that opens the further prize picture. Its device carries the prize melodies.
class Form3 : public forms::Form {
 public:
  static constexpr const char* kName = "Form3";

  Form3(forms::Application& app, sound::MediaSystem& media, ClassVariables& vars,
        const TableLinks& table);

  forms::Timer Timer1;
  sound::MediaDevice MMControl1;
  forms::Shape Shape2;
  forms::Picture Image2, Image1;

  // Names the window and what is on view in it for screen readers.
  void describe(assets::Language language);
  void Image1_Click();
  void Timer1_Timer();
  void Image2_Click();

 private:
  ClassVariables& vars_;
};

}  // namespace screens
