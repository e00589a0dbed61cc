// The ids of one battle's characters, counted from 1. An id, as text, is its character's tween tag.
#pragma once

#include <vector>

namespace pelloran {

class UniqueId {
 public:
  enum class Kind { ally, queen, satan, enemy };

  int create(Kind kind) {
    kinds_.push_back(kind);
    return static_cast<int>(kinds_.size());
  }
  // The kind of every id handed out so far, in order.
  const std::vector<Kind>& get() const { return kinds_; }

 private:
  std::vector<Kind> kinds_;
};

}  // namespace pelloran
