// Where the game sends the player: its store pages, the share post and the feedback mail. The
// addresses are settings of the build, in cmake/Settings.cmake.
#pragma once

#include <string>
#include <string_view>

#include "platform/native/Links.h"

namespace pelloran {

struct AppURL {
  std::string_view store;    // the maker's page in the store
  std::string_view normal;   // this game's page there
  std::string_view review;   // where it is reviewed
  std::string_view twitter;  // a short link to it, for sharing

  // Opens a microblog post, ready to send, that names the game and links to it.
  std::string sharePost() const;
};

// The iOS links on "iPhone OS", the Android ones everywhere else.
AppURL appURL(std::string_view platformName);

Mail feedbackMail();

}  // namespace pelloran
