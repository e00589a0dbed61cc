// A length of time as a clock shows it. No screen uses it at present.
#pragma once

#include <string>

namespace pelloran {

template <class Field>
struct HHMMSS {
  Field hour, min, sec;

  bool operator==(const HHMMSS&) const = default;
};

// The hours go on past 24.
constexpr HHMMSS<int> secondToHHMMSS(int seconds) {
  return {seconds / 3600, seconds / 60 % 60, seconds % 60};
}

// Pads each field with zeros on the left.
inline HHMMSS<std::string> toDigit(const HHMMSS<int>& time, std::size_t width) {
  const auto padded = [width](int value) {
    const std::string digits = std::to_string(value);
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
  };
  return {padded(time.hour), padded(time.min), padded(time.sec)};
}

}  // namespace pelloran
