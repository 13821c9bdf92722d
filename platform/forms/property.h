#pragma once

#include <utility>

#include "platform/forms/object.h"

namespace forms {

// A property that tells its owner when its value changes, so the desktop updates only what
// changed. Reads convert implicitly; writes look like the game's own assignments.
template <class T>
class Property {
 public:
  Property(Object& owner, T initial) : owner_(owner), value_(std::move(initial)) {}
  Property(const Property&) = delete;

  Property& operator=(const T& v) {
    if (!(v == value_)) {
      value_ = v;
      owner_.changed();
    }
    return *this;
  }
  Property& operator=(const Property& other) { return *this = other.value_; }

  operator const T&() const { return value_; }
  const T& operator()() const { return value_; }
  const T* operator->() const { return &value_; }

 private:
  Object& owner_;
  T value_;
};

}  // namespace forms
