#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

class Form;

// A control array: elements share a name and one handler per event, which gets the index.
template <class T>
class ControlArray {
 public:
  ControlArray(Form& form, const std::string& name, int count) {
    for (int i = 0; i < count; ++i) items_.push_back(std::make_unique<T>(form, name, i));
  }

  T& operator[](std::size_t i) { return *items_.at(i); }
  const T& operator[](std::size_t i) const { return *items_.at(i); }
  std::size_t size() const { return items_.size(); }

  void onClick(std::function<void(int)> handler) {
    for (auto& item : items_) item->Click = [handler, i = item->index()] { handler(i); };
  }

 private:
  std::vector<std::unique_ptr<T>> items_;
};

}  // namespace forms
