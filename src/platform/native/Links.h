// Addresses that are handed to the system's browser and mail composer.
#pragma once

#include <string>
#include <string_view>

namespace pelloran {

// Percent-encodes all but letters, digits and "-._~", for use as one parameter of a URL.
std::string escapeForURL(std::string_view text);

// Percent-encodes only what may stand nowhere in a URL, such as spaces, quotes and Japanese.
std::string escapeWholeURL(std::string_view url);

// True for an http or https address, and for nothing else.
bool isWebURL(std::string_view url);

struct Mail {
  std::string to, subject, body;
};

std::string toMailtoURL(const Mail& mail);

}  // namespace pelloran
