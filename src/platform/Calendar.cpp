/*
 * Converts between Unix seconds and local dates through the C library, whose years count from 1900
 * and months from 0.
 */
#include "platform/Calendar.h"

#include <ctime>

namespace pelloran {

LocalDate toLocalDate(UnixTime time) {
  const std::time_t seconds = time;
  std::tm t{};
  // A time that cannot be converted gives the default date, 1 January 1970.
  if (!localtime_r(&seconds, &t)) return {};
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

UnixTime toUnixTime(const LocalDate& date) {
  // The -1 lets `mktime` work out whether summer time applies.
  std::tm t{.tm_sec = date.second,
            .tm_min = date.minute,
            .tm_hour = date.hour,
            .tm_mday = date.day,
            .tm_mon = date.month - 1,
            .tm_year = date.year - 1900,
            .tm_isdst = -1};
  return std::mktime(&t);
}

}  // namespace pelloran
