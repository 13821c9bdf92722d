/*
 * Builds a maximised borderless window holding one picture sized from the look. A click, or a
 * keyboard click, on the picture hides the window again.
 */
#include "screens/full_screen_picture.h"

#include "platform/forms/application.h"

namespace screens {

FullScreenPicture::FullScreenPicture(forms::Application& app, std::string name, const Look& look,
                                     const TableLinks& table)
    : forms::Form(app, name), Image1(*this, "Image1"), name_(look.name) {
  Caption = name;
  Border = forms::BorderStyle::None;
  // Never closed while the program runs, only hidden.
  ControlBox = false;
  State = forms::WindowState::Maximized;
  BackColor = look.background;
  Image1.Image = look.picture;
  Image1.Width = look.width;
  Image1.Height = look.height;
  Image1.Click = [this] { Image1_Click(); };
  setKeyboardClick(Image1);
  describe(table.language());
}

// The window's name comes from the look's text in the given language. The picture repeats it, so
// both read the same.
void FullScreenPicture::describe(assets::Language language) {
  Description = name_(language);
  Image1.Description = Description();
}

void FullScreenPicture::Image1_Click() { app().hide(this->name()); }

}  // namespace screens
