/*
 * Checks how the secondary windows look once loaded. One table holds frame style, caption, sizing,
 * icon, pointer and background; a second holds each control's image, place, size, visibility and
 * pointer. All sizes are in twips. The second test also reads each form's stacking order. It
 * expects that order to match the table's rows, which list controls front first.
 */
#include <gtest/gtest.h>

#include "platform/forms/picture.h"
#include "platform/forms/shape.h"
#include "tests/screens/screens_fixture.h"

namespace {

using forms::BorderStyle;
using forms::Color;
using forms::Pointer;

class Windows : public ScreensFixture {};

TEST_F(Windows, FramesAsThePlayerSeesThem) {
  // One row per window. Width and height are compared only for windows that are not maximized, so
  // the zeros in maximized rows are never checked.
  struct Frame {
    const char* name;
    const char* caption;
    BorderStyle border;
    bool controlBox, taskbar, maximized, centred;
    double width, height;
    const char* icon;
    const char* pointer;
    Color background;
  };
  // ButtonFace is the system background shared by most rows; Form5 and Form6 differ.
  const Color buttonFace = Color::system(Color::Role::ButtonFace);
  const Frame frames[] = {
      {"Form2", "", BorderStyle::FixedSingle, false, true, false, true, 5235, 3750, "title.ico",
       "mouse.ico", buttonFace},
      {"Form3", " Prize", BorderStyle::FixedDialog, true, false, false, false, 7230, 4065,
       "shuttle.ico", "", buttonFace},
      {"Form4", "Form4", BorderStyle::None, false, false, false, true, 5970, 3705, "", "watch.ico",
       buttonFace},
      {"Form5", "Form5", BorderStyle::None, false, false, true, false, 0, 0, "", "",
       Color::rgb(64, 64, 64)},
      {"Form6", "Form6", BorderStyle::None, false, false, true, false, 0, 0, "", "",
       Color::system(Color::Role::AppWorkspace)},
      {"Form7", "Form7", BorderStyle::None, false, false, true, false, 0, 0, "", "", buttonFace},
      {"Form8", "Form8", BorderStyle::None, false, false, false, true, 4050, 6000, "", "",
       buttonFace},
  };
  for (const auto& f : frames) {
    SCOPED_TRACE(f.name);
    forms::Form& w = h.app.load(f.name);
    EXPECT_EQ(w.Caption(), f.caption);
    EXPECT_EQ(w.Border(), f.border);
    EXPECT_EQ(w.ControlBox(), f.controlBox);
    EXPECT_EQ(w.ShowInTaskbar(), f.taskbar);
    EXPECT_EQ(w.State() == forms::WindowState::Maximized, f.maximized);
    EXPECT_EQ(w.StartUpPosition() == forms::StartPosition::CenterScreen, f.centred);
    if (!f.maximized) {
      EXPECT_EQ(w.Width, f.width);
      EXPECT_EQ(w.Height, f.height);
    }
    EXPECT_EQ(w.Icon(), f.icon);
    // An empty pointer file means the default pointer; any file means a custom one.
    EXPECT_EQ(w.MousePointer() == Pointer::Custom, *f.pointer != '\0');
    EXPECT_EQ(w.MouseIcon(), f.pointer);
    EXPECT_EQ(w.BackColor(), f.background);
  }
}

TEST_F(Windows, PicturesInTheirPlacesFromFrontToBack) {
  struct Control {
    const char* form;
    const char* name;
    const char* image;  // "" for a transparent click area, nullptr for the circle
    double left, top, width, height;
    bool visible;
    const char* pointer;  // "" for the default one
  };
  const Control controls[] = {
      {"Form2", "Image2", "card-king-diamonds.bmp", 3120, 960, 1065, 1440, false, ""},
      {"Form2", "Image1", "title.bmp", 0, 0, 5235, 3750, true, ""},
      {"Form3", "Shape2", nullptr, 3720, 2400, 255, 255, false, ""},
      {"Form3", "Image2", "", 4440, 960, 495, 735, true, "battery.ico"},
      {"Form3", "Image1", "prize.jpg", 0, 0, 7230, 4065, true, "red-symbol.ico"},
      {"Form4", "Image2", "watch.ico", 2040, 1560, 480, 480, true, ""},
      {"Form4", "Image1", "farewell.jpg", 0, 0, 5970, 3705, true, ""},
      {"Form5", "Image1", "prize-tall.jpg", 0, 0, 14670, 18825, true, ""},
      {"Form6", "Image1", "prize-wide.jpg", 0, 0, 15360, 11520, true, ""},
      {"Form7", "Image2", "", 0, 0, 855, 975, true, "camera.ico"},
      {"Form7", "Image1", "big-prize.jpg", 0, 0, 9600, 7200, true, "red-symbol.ico"},
      {"Form8", "Image2", "singer-upper.jpg", 0, 0, 4050, 6000, true, ""},
      {"Form8", "Image1", "singer-lower.jpg", 0, 0, 4050, 6000, true, ""},
  };
  // Collects each form's control names in row order, which is front to back.
  std::map<std::string, std::vector<std::string>> frontToBack;
  for (const auto& c : controls) {
    SCOPED_TRACE(std::string(c.form) + "." + c.name);
    h.app.load(c.form);
    auto& control = h.get<forms::Control>(c.form, c.name);
    frontToBack[c.form].push_back(c.name);
    // A null image skips the picture checks for the circle, which is a Shape. An empty string
    // still checks that a click area carries no image.
    if (c.image) {
      EXPECT_EQ(h.get<forms::Picture>(c.form, c.name).Image(), c.image);
      EXPECT_FALSE(h.get<forms::Picture>(c.form, c.name).Stretch);
    }
    EXPECT_EQ(control.Left, c.left);
    EXPECT_EQ(control.Top, c.top);
    EXPECT_EQ(control.Width, c.width);
    EXPECT_EQ(control.Height, c.height);
    EXPECT_EQ(control.Visible, c.visible);
    EXPECT_EQ(control.MousePointer == Pointer::Custom, *c.pointer != '\0');
    EXPECT_EQ(control.MouseIcon(), c.pointer);
  }
  EXPECT_TRUE(h.get<forms::Picture>("Form4", "Image1").Border);

  auto& circle = h.get<forms::Shape>("Form3", "Shape2");
  EXPECT_EQ(circle.BorderColor(), Color::rgb(255, 192, 128));
  EXPECT_EQ(circle.BorderWidth, 3);
  EXPECT_EQ(circle.FillColor(), Color::rgb(255, 255, 128));
  EXPECT_TRUE(circle.Filled);

  for (const auto& [form, names] : frontToBack) {
    SCOPED_TRACE(form);
    std::vector<std::string> stacked;
    for (forms::Control* c : h.form(form).stackingOrder())
      stacked.insert(stacked.begin(), c->name());
    EXPECT_EQ(stacked, names);
  }
}

}  // namespace
