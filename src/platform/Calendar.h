// Dates in the player's own time zone.
#pragma once

#include <cstdint>

namespace pelloran {

// Seconds since the start of 1970, UTC.
using UnixTime = std::int64_t;

struct LocalDate {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

LocalDate toLocalDate(UnixTime time);
// Fields out of range carry over: day 32 of January is the first of February.
UnixTime toUnixTime(const LocalDate& date);

}  // namespace pelloran
