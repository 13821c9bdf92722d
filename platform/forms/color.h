#pragma once

#include <cstdint>

namespace forms {

// An RGB colour, or a colour the desktop settings decide by its role.
struct Color {
  enum class Role : std::uint8_t { None, HighlightText, Light3D, AppWorkspace, ButtonFace };

  std::uint8_t r = 0, g = 0, b = 0;
  Role role = Role::None;

  static constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {r, g, b, Role::None};
  }
  static constexpr Color system(Role role) { return {0, 0, 0, role}; }
  // The one-number form, blue in the high byte: 0x00BBGGRR.
  static constexpr Color fromBgr(std::uint32_t v) {
    return rgb(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
  }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace forms
