#pragma once

#include "platform/forms/picture.h"
#include "screens/full_screen_picture.h"

namespace screens {

// The big prize picture, with a hidden spot that the opener centres on it.
class Form7 : public FullScreenPicture {
 public:
  static constexpr const char* kName = "Form7";

  Form7(forms::Application& app, const TableLinks& table);

  forms::Picture Image2;

  void Image2_Click();
};

}  // namespace screens
