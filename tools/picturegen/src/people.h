#pragma once

#include "pictures.h"

#include <QPainter>
#include <QRectF>

namespace picturegen {

// A studio portrait, as if a posed photograph had been printed on the card's back.
void drawPosedPortrait(QPainter& painter, const QRectF& field);

} // namespace picturegen
