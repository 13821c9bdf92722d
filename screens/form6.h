#pragma once

#include "screens/full_screen_picture.h"

namespace screens {

// The prize picture behind the big prize's hidden spot.
class Form6 : public FullScreenPicture {
 public:
  static constexpr const char* kName = "Form6";

  Form6(forms::Application& app, const TableLinks& table);
};

}  // namespace screens
