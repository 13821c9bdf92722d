#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/forms/services.h"
#include "platform/forms/twips.h"

namespace forms::testing {

// Services a test answers: message boxes are recorded, the colour chooser returns what the test
// set, the screen is 1024 x 768 pixels unless the test says otherwise.
class TestServices : public Services {
 public:
  void messageBox(const std::string& text) override { messages.push_back(text); }
  std::optional<Color> chooseColor(Color) override { return colorAnswer; }
  double screenWidthTwips() override { return screenWidth; }
  double screenHeightTwips() override { return screenHeight; }
  bool anotherCopyRunning() override { return anotherCopy; }

  std::vector<std::string> messages;
  std::optional<Color> colorAnswer;
  double screenWidth = 1024 * kTwipsPerPixel;
  double screenHeight = 768 * kTwipsPerPixel;
  bool anotherCopy = false;
};

}  // namespace forms::testing
