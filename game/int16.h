#pragma once

#include <cstdint>
#include <string>

namespace game {

// A game integer: 16-bit signed. Arithmetic is done in int and saturates at the bounds when the
// result is stored, so a stake doubled again and again stops at 32767 instead of wrapping.
class Int16 {
 public:
  static constexpr int kMin = -32768;
  static constexpr int kMax = 32767;

  constexpr Int16(long long v = 0) : v_(static_cast<std::int16_t>(clamp(v))) {}
  constexpr operator int() const { return v_; }

  constexpr Int16& operator+=(long long d) { return *this = Int16(v_ + d); }
  constexpr Int16& operator-=(long long d) { return *this = Int16(v_ - d); }
  constexpr Int16& operator*=(long long f) { return *this = Int16(v_ * f); }
  constexpr Int16& operator++() { return *this += 1; }
  constexpr Int16& operator--() { return *this -= 1; }

  // Plain decimal, a minus sign when negative: how labels show a game integer.
  std::string text() const { return std::to_string(v_); }

 private:
  static constexpr long long clamp(long long v) { return v < kMin ? kMin : v > kMax ? kMax : v; }
  std::int16_t v_;
};

}  // namespace game
