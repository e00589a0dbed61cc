/*
 * Both public calls go through `show`, which notes in `wantsBanner_` whether the new dialog has
 * room for the banner, then hands text and answers to the alert. Each answer removes the newest
 * note and sets the banner again before its listener is called. A listener may therefore open the
 * next dialog at once.
 */
#include "gen/chrome/Dialogs.h"

#include "gen/ad/Ad_v2.h"
#include "gen/catalog/str.h"

namespace pelloran {
namespace {

constexpr Point aboveBottomBanner{0, -30};

AlertBox boxOf(DialogSize size) {
  switch (size) {
    case DialogSize::tall: return {aboveBottomBanner, {340, 160}, 90};
    case DialogSize::small: return {aboveBottomBanner, {340, 120}, 50};
    default: return {aboveBottomBanner, {340, 240}, 70};
  }
}

}  // namespace

void Dialogs::ask(std::string_view question, Callback onYes, const DialogOptions& options) {
  show(question, {str::no}, std::move(onYes), options);
}

void Dialogs::notice(std::string_view text, Callback onAnswer, const DialogOptions& options) {
  show(text, {}, std::move(onAnswer), options);
}

// The banner lies above every dialog, so one left up for a dialog beneath could cover the answers.
void Dialogs::updateBanner() {
  if (!wantsBanner_.empty() && wantsBanner_.back()) {
    ads_.show(AdSlot::banner_320100);
  } else {
    ads_.hide(AdSlot::banner_320100);
  }
}

void Dialogs::show(std::string_view text, std::vector<std::string> otherAnswers, Callback onYes,
                   const DialogOptions& options) {
  const bool hasBanner = options.size == DialogSize::usual;
  wantsBanner_.push_back(hasBanner);
  updateBanner();
  const auto answeredBy = [this](Callback listener) {
    return [this, listener = std::move(listener)] {
      // The last flag belongs to the dialog being answered. With a small dialog over a usual one
      // the flags are {true, false}; this leaves {true}, and `updateBanner` asks for the banner
      // again.
      wantsBanner_.pop_back();
      updateBanner();
      if (listener) listener();
    };
  };
  // Yes goes last, behind the other answers: `ask` gives no, yes, and `notice` gives yes alone.
  otherAnswers.emplace_back(options.answer.value_or(str::yes));
  alert_.show({.Q = std::string(text),
               .A = std::move(otherAnswers),
               .box = boxOf(options.size),
               .fs = options.fs,
               .img = options.img,
               .yesLsn = answeredBy(std::move(onYes)),
               .noLsn = answeredBy(options.onNo)});
}

}  // namespace pelloran
