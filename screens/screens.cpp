/*
 * Registers a factory for each window from Form2 to Form8 under its name; the application calls a
 * factory with itself to create that window. The lambdas hold the media system and the class
 * variables by reference, so both must outlive the last window the application creates.
 */
#include "screens/screens.h"

#include <memory>

#include "platform/forms/application.h"
#include "screens/form2.h"
#include "screens/form3.h"
#include "screens/form4.h"
#include "screens/form5.h"
#include "screens/form6.h"
#include "screens/form7.h"
#include "screens/form8.h"

namespace screens {

void registerScreens(forms::Application& app, sound::MediaSystem& media, ClassVariables& vars) {
  app.registerForm(Form2::kName,
                   [&media](forms::Application& a) { return std::make_unique<Form2>(a, media); });
  app.registerForm(Form3::kName, [&media, &vars](forms::Application& a) {
    return std::make_unique<Form3>(a, media, vars);
  });
  app.registerForm(Form4::kName,
                   [&media](forms::Application& a) { return std::make_unique<Form4>(a, media); });
  app.registerForm(Form5::kName, [](forms::Application& a) { return std::make_unique<Form5>(a); });
  app.registerForm(Form6::kName, [](forms::Application& a) { return std::make_unique<Form6>(a); });
  app.registerForm(Form7::kName, [](forms::Application& a) { return std::make_unique<Form7>(a); });
  app.registerForm(Form8::kName, [&media, &vars](forms::Application& a) {
    return std::make_unique<Form8>(a, media, vars);
  });
}

}  // namespace screens
