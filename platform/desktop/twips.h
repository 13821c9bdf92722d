/*
 * Converts runtime measures and colours for Qt: twips to pixels rounded to nearest, and a colour
 * from its own RGB or, for a role colour, from the given palette.
 */
#pragma once

#include <QColor>
#include <QPalette>
#include <cmath>

#include "platform/forms/color.h"
#include "platform/forms/twips.h"

namespace desktop {

// Qt scales logical pixels on high-DPI screens.
inline int px(double twips) { return static_cast<int>(std::lround(twips / forms::kTwipsPerPixel)); }

inline QColor toQColor(const forms::Color& c, const QPalette& palette) {
  using Role = forms::Color::Role;
  switch (c.role) {
    case Role::HighlightText:
      return palette.color(QPalette::HighlightedText);
    case Role::Light3D:
      return palette.color(QPalette::Light);
    case Role::AppWorkspace:
      return palette.color(QPalette::Dark);
    case Role::ButtonFace:
      return palette.color(QPalette::Button);
    // A plain colour skips the palette and uses its own channels.
    case Role::None:
      break;
  }
  return QColor(c.r, c.g, c.b);
}

}  // namespace desktop
