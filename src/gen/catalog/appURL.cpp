/*
 * Puts the build's addresses and the game's texts together into store links, a share post and a
 * feedback mail.
 */
#include "gen/catalog/appURL.h"

#include "buildSettings.h"
#include "gen/catalog/str.h"

namespace pelloran {

std::string AppURL::sharePost() const {
  const std::string address = buildSettings::postAddress;
  // An address that already holds a query, as p?a=1 does, has to go on with '&', not a second '?'.
  const char separator = address.find('?') == std::string::npos ? '?' : '&';
  return address + separator + "text=" + escapeForURL(std::string(str::appName) + ' ' + std::string(twitter));
}

AppURL appURL(std::string_view platformName) {
  using namespace buildSettings;
  if (platformName == "iPhone OS") return {iosStore, iosPage, iosReview, iosShortLink};
  return {androidStore, androidPage, androidReview, androidShortLink};
}

Mail feedbackMail() {
  return {.to = buildSettings::form_mailAddress, .subject = str::form_subject, .body = str::form_body};
}

}  // namespace pelloran
