/*
 * Positions a control at the centre of the screen that the services report.
 */
#include "screens/centring.h"

#include "platform/forms/application.h"
#include "platform/forms/control.h"

namespace screens {

void centreOnScreen(forms::Control& picture) {
  forms::Services& screen = picture.app().services();
  // For example, a screen height of 11520 and a picture height of 3000 give a Top of 4260.
  picture.Top = screen.screenHeightTwips() / 2 - picture.Height() / 2;
  picture.Left = screen.screenWidthTwips() / 2 - picture.Width() / 2;
}

}  // namespace screens
