/*
 * Applies the card-back design and table finish choices to the table window. A finish is a fixed
 * list of steps, each naming an operation and, where needed, a picture member of Form1 or a
 * colour. selectFinish runs the list for the chosen option in order. selectDesign rewrites which
 * back is visible in each slot the deck still holds.
 */
#include "table/appearance.h"

#include <array>
#include <vector>

#include "game/card.h"
#include "table/form1.h"

namespace table {

namespace {

using forms::Color;

// The steps of each table finish, in the order the table takes them.
enum class Op { Clear, LabelColour, Show, Hide, Background, ChosenBackground };

struct Step {
  Op op;
  forms::Picture Form1::*picture = nullptr;
  Color colour{};
};

Step clear() { return {Op::Clear}; }
Step labels(Color c) { return {Op::LabelColour, nullptr, c}; }
Step show(forms::Picture Form1::*p) { return {Op::Show, p}; }
Step hide(forms::Picture Form1::*p) { return {Op::Hide, p}; }
Step background(Color c) { return {Op::Background, nullptr, c}; }
Step chosenBackground() { return {Op::ChosenBackground}; }

// The lists are options 1 to 5 by index. Only finish 3 keeps what is drawn on the window, and only
// finish 3 sets a fixed background colour.
const std::array<std::vector<Step>, 5>& finishes() {
  static const std::array<std::vector<Step>, 5> steps{{
      {clear(), labels(Color::rgb(128, 192, 255)), hide(&Form1::Image4), hide(&Form1::Image11),
       show(&Form1::Image9)},
      {clear(), labels(Color::rgb(255, 150, 0)), show(&Form1::Image17), hide(&Form1::Image4),
       hide(&Form1::Image11), hide(&Form1::Image9)},
      {show(&Form1::Image11), hide(&Form1::Image4), hide(&Form1::Image9),
       labels(Color::rgb(128, 255, 128)), background(Color::rgb(0, 133, 106))},
      {clear(), labels(Color::rgb(255, 255, 0)), show(&Form1::Image4), hide(&Form1::Image11),
       hide(&Form1::Image9)},
      {chosenBackground(), labels(Color::rgb(255, 255, 255)), hide(&Form1::Image17),
       hide(&Form1::Image4), hide(&Form1::Image11), hide(&Form1::Image9)},
  }};
  return steps;
}

}  // namespace

void selectDesign(Form1& window, int design) {
  game::Table& t = window.table;
  game::TableState& s = t.s;
  s.BackDesign = design;
  // Only the slots of cards still in the deck change; AnimStep is shared with the fan.
  for (s.AnimStep = s.CardsDrawn; s.AnimStep <= game::kDeckSlot; ++s.AnimStep) {
    for (int d = 0; d < game::kBackDesigns; ++d) t.back(d, s.AnimStep).Visible = (d == design);
  }
  s.AnimStep = 0;
}

void selectFinish(Form1& window, int option) {
  // at rejects options outside 1 to 5 with std::out_of_range rather than reading past the lists.
  for (const Step& step : finishes().at(option - 1)) {
    switch (step.op) {
      case Op::Clear:
        window.Cls();
        break;
      case Op::LabelColour:
        window.table.Label1[0].ForeColor = step.colour;
        window.table.Label1[1].ForeColor = step.colour;
        break;
      case Op::Show:
        (window.*step.picture).Visible = true;
        break;
      case Op::Hide:
        (window.*step.picture).Visible = false;
        break;
      case Op::Background:
        window.BackColor = step.colour;
        break;
      case Op::ChosenBackground:
        // Confirmed or cancelled, the background takes the colour the chooser holds.
        window.CommonDialog1.ShowColor();
        window.BackColor = window.CommonDialog1.Color;
        break;
    }
  }
}

}  // namespace table
