/*
 * Reports a missing window or control on standard error, flushes it so the message is not lost,
 * then aborts.
 */
#include "platform/forms/required.h"

#include <cstdio>
#include <cstdlib>

namespace forms {

void missing(std::string_view what, std::string_view name) {
  std::fprintf(stderr, "twentyone: no %.*s named \"%.*s\"\n", static_cast<int>(what.size()),
               what.data(), static_cast<int>(name.size()), name.data());
  std::fflush(stderr);
  std::abort();
}

}  // namespace forms
