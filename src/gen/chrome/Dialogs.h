// Questions and notices as the game puts them: in one of three sizes, the usual one with the large
// banner between the question and its answers.
#pragma once

#include <string_view>

#include "gen/widget/Alert_v2.h"

namespace pelloran {

class Ad_v2;

enum class DialogSize {
  usual,  // the only one with room for the banner
  tall,   // for a long question
  small,
};

struct DialogOptions {
  DialogSize size = DialogSize::usual;
  Node img;  // an icon left of the text, such as `ItemIcon(view, "gachaItem")`
  double fs = 16;
  Callback onNo;
  std::optional<std::string_view> answer;  // in place of "yes"
};

class Dialogs {
 public:
  Dialogs(Stage& stage, Sounds& sounds, Ad_v2& ads) : alert_(stage, sounds), ads_(ads) {}

  // "No" or "yes". The banner has gone by the time an answer is heard.
  void ask(std::string_view question, Callback onYes, const DialogOptions& options = {});
  // Only "yes".
  void notice(std::string_view text, Callback onAnswer = {}, const DialogOptions& options = {});
  bool isShow() const { return alert_.isShow(); }

 private:
  void updateBanner();
  void show(std::string_view text, std::vector<std::string> otherAnswers, Callback onYes,
            const DialogOptions& options);

  Alert_v2 alert_;
  Ad_v2& ads_;
  std::vector<bool> wantsBanner_;  // of each open dialog; only the last can be answered
};

}  // namespace pelloran
