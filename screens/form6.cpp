/*
 * The wide prize picture on the workspace colour, 15360 by 11520, named for screen readers as the
 * full prize.
 */
#include "screens/form6.h"

namespace screens {

Form6::Form6(forms::Application& app, const TableLinks& table)
    : FullScreenPicture(app, kName,
                        {forms::Color::system(forms::Color::Role::AppWorkspace), "prize-wide.jpg",
                         15360, 11520, assets::kFullPrizeName},
                        table) {}

}  // namespace screens
