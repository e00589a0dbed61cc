/*
 * Encodes and recognises URLs byte by byte. One helper does the escaping, and its callers differ
 * only in the punctuation they keep.
 */
#include "platform/native/Links.h"

#include <algorithm>
#include <cctype>

namespace pelloran {
namespace {

// A character of several UTF-8 bytes becomes one escape per byte: "é" turns into "%C3%A9".
std::string escape(std::string_view text, std::string_view alsoKept) {
  constexpr std::string_view hex = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // The limit keeps a locale from passing high bytes as letters.
    if ((byte < 0x80 && std::isalnum(byte)) || alsoKept.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      escaped += {'%', hex[byte / 16], hex[byte % 16]};
    }
  }
  return escaped;
}

}  // namespace

std::string escapeForURL(std::string_view text) { return escape(text, "-._~"); }

// "%" is kept, so an existing "%20" does not become "%2520".
std::string escapeWholeURL(std::string_view url) { return escape(url, "-._~:/?#[]@!$&'()*+,;=%"); }

bool isWebURL(std::string_view url) {
  const auto startsWith = [&](std::string_view scheme) {
    return url.size() > scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, {},
                                                            [](unsigned char c) { return std::tolower(c); });
  };
  return startsWith("http://") || startsWith("https://");
}

std::string toMailtoURL(const Mail& mail) {
  // An "&" in the subject becomes "%26" and so cannot start another parameter.
  return "mailto:" + escape(mail.to, "-._~@") + "?subject=" + escapeForURL(mail.subject) +
         "&body=" + escapeForURL(mail.body);
}

}  // namespace pelloran
