#pragma once

#include <string>

namespace forms {

struct Font {
  std::string name;    // empty: the runtime's default font
  double size = 8.25;  // points
  int weight = 400;
  int charset = 0;

  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace forms
