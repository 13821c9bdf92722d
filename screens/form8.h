#pragma once

#include "platform/forms/form.h"
#include "platform/forms/picture.h"
#include "platform/forms/timer.h"
#include "screens/class_variables.h"
#include "screens/table_links.h"
#include "sound/media_device.h"

namespace sound {
class MediaSystem;
}

namespace screens {

// The dealer's-twenty-one window: two poses taking turns once a second over a melody, closed by
// a click, by turning to another window, or by the melody's end.
class Form8 : public forms::Form {
 public:
  static constexpr const char* kName = "Form8";

  Form8(forms::Application& app, sound::MediaSystem& media, ClassVariables& vars,
        TableLinks& table);

  forms::Timer Timer1;
  sound::MediaDevice MMControl1;
  forms::Picture Image2, Image1;

  void Form_Load() override;
  // Names the window and what is on view in it for screen readers.
  void describe(assets::Language language);
  void Form_Deactivate() override;
  void Timer1_Timer();
  void Image1_Click();
  void Image2_Click();
  void MMControl1_Done();

 private:
  void close(bool withTableMusic);

  ClassVariables& vars_;
  TableLinks& table_;
  bool closed_ = false;
};

}  // namespace screens
