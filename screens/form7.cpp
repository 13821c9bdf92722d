/*
 * The big prize picture with a small clickable spot stacked in front of it, 855 by 975 twips. A
 * click on the spot swaps this window for the Form6 prize picture. The opener places both
 * pictures, since the spot gets only a size here.
 */
#include "screens/form7.h"

#include "platform/forms/application.h"
#include "screens/centring.h"
#include "screens/form6.h"

namespace screens {

namespace {

constexpr double kSpotWidth = 855;
constexpr double kSpotHeight = 975;

}  // namespace

Form7::Form7(forms::Application& app, const TableLinks& table)
    : FullScreenPicture(app, kName,
                        {forms::Color::system(forms::Color::Role::ButtonFace), "big-prize.jpg",
                         9600, 7200, assets::kBigPrizeName},
                        table),
      Image2(*this, "Image2") {
  Image1.MousePointer = forms::Pointer::Custom;
  Image1.MouseIcon = "red-symbol.ico";
  Image2.Width = kSpotWidth;
  Image2.Height = kSpotHeight;
  Image2.MousePointer = forms::Pointer::Custom;
  Image2.MouseIcon = "camera.ico";
  // Unnamed: a sighted player sees nothing there, only the pointer gives the spot away.
  setStackingFrontToBack({&Image2, &Image1});
  Image2.Click = [this] { Image2_Click(); };
}

// This window is hidden, not unloaded, so its picture and spot keep their places. Form6 is centred
// before it is shown, because its picture has no place of its own.
void Form7::Image2_Click() {
  app().hide(kName);
  auto& behind = app().load<Form6>();
  centreOnScreen(behind.Image1);
  app().show<Form6>();
}

}  // namespace screens
