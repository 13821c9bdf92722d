#pragma once

#include "pictures.h"

#include <QColor>
#include <QPainterPath>

namespace picturegen {

QColor suitColour(Suit suit);
// A suit sign whose ink box is `height` tall and centred on `centre`.
QPainterPath suitPip(Suit suit, QPointF centre, double height, bool upsideDown = false);

} // namespace picturegen
