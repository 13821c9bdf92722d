#pragma once

namespace table {

class Form1;

// Card backs: design 0 to 3, and the table finishes "1" to "5" of the "Table" menu.
void selectDesign(Form1& window, int design);
void selectFinish(Form1& window, int option);

}  // namespace table
