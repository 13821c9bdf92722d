#pragma once

#include <string_view>

namespace forms {

// A window or control name the program itself got wrong. It stops here, naming what was
// missing, in every build: going on would only crash later without a word.
[[noreturn]] void missing(std::string_view what, std::string_view name);

template <class T>
T& required(T* found, std::string_view what, std::string_view name) {
  if (!found) missing(what, name);
  return *found;
}

}  // namespace forms
