#pragma once

#include "screens/full_screen_picture.h"

namespace screens {

// The further prize picture behind the prize window's hidden spot.
class Form5 : public FullScreenPicture {
 public:
  static constexpr const char* kName = "Form5";

  Form5(forms::Application& app, const TableLinks& table);
};

}  // namespace screens
