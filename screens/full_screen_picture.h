#pragma once

#include <string>

#include "platform/forms/color.h"
#include "platform/forms/form.h"
#include "platform/forms/picture.h"
#include "screens/table_links.h"

namespace screens {

// A borderless window over the whole screen with one picture at its natural size, placed by
// whoever opens the window. A click on the picture hides the window; it stays loaded.
class FullScreenPicture : public forms::Form {
 public:
  forms::Picture Image1;

  void Image1_Click();
  // Names the window and what is on view in it for screen readers.
  void describe(assets::Language language);

 protected:
  struct Look {
    forms::Color background;
    const char* picture;
    double width, height;
    assets::Text name;  // for screen readers
  };
  FullScreenPicture(forms::Application& app, std::string name, const Look& look,
                    const TableLinks& table);

 private:
  assets::Text name_;
};

}  // namespace screens
