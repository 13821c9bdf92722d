/*
 * The tall prize picture on a dark grey ground, named for screen readers as the full prize.
 */
#include "screens/form5.h"

namespace screens {

Form5::Form5(forms::Application& app, const TableLinks& table)
    : FullScreenPicture(app, kName,
                        {forms::Color::fromBgr(0x00404040), "prize-tall.jpg", 14670, 18825,
                         assets::kFullPrizeName},
                        table) {}

}  // namespace screens
