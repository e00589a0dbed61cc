// What every screen has in common. A screen builds itself in its constructor and is listed in
// screens.cpp; this base sets its breadcrumb, lifts and lays the tab bar's blocker, keeps the tab bar
// and its badge in view on the home screens alone, and holds the touch lock.
//
// The lock is up only while the screen is shown and idle. Every control made here does nothing while
// it is down. `ask`, `notice`, `behindSpinner`, `pop` and `showHelp` lower it and raise it again just
// before their callback, so they can be chained; `leave` lowers it for good.
#pragma once

#include <string_view>

#include "gen/Services.h"
#include "gen/widget/buttons.h"
#include "script/FukidashiDesc.h"
#include "script/rules/Refusal.h"

namespace pelloran {

class Screen : public Scene {
 public:
  Screen(Services& services, Group view);

  Services& services() const { return services_; }
  const Group& view() const { return view_; }
  Cont& cont() const { return services_.cont(); }
  SceneVariables& variables() const { return services_.variables; }
  Heading& heading() const { return services_.heading; }
  Sounds& sounds() const { return services_.sounds; }
  Audio& audio() const { return services_.platform.audio; }
  Random& random() const { return services_.platform.random; }
  UnixTime now() const { return services_.platform.now(); }
  void play(SystemSound sound) const { services_.sounds.play(sound); }

  // The touch lock.
  bool isTapEnabled() const { return isTapEnabled_ && !isLeaving_; }
  void setTapEnabled(bool isEnabled) { isTapEnabled_ = isEnabled; }
  // `action`, but doing nothing while the lock is down.
  Callback guarded(Callback action);

  // Controls. A button is named by its normal frame; one that is not available is its pale copy.
  Image button(std::string_view frame, Point at, Callback action, bool isAvailable = true);
  Image button(const Group& parent, std::string_view frame, Point at, Callback action,
               bool isAvailable = true);
  // At the lower left, where every sub-screen has it.
  Sprite backButton(Callback action);
  Sprite backButton(Destination destination);
  void onTap(const Node& target, Callback action);
  // A coloured band across the screen, behind a list.
  Shape band(double top, double height, Rgb colour) const;

  // Things that take a while.
  void ask(std::string_view question, Callback onYes, DialogOptions options = {});
  void notice(std::string_view text, Callback onAnswer = {}, const DialogOptions& options = {});
  void notice(const rules::Refusal& refusal) { notice(refusal.text); }
  void behindSpinner(Callback work, double delay = g::waitSpinnerTime);
  // A tapped card comes to the front, clicks and springs back.
  void spring(const Node& card) const;
  // It springs, comes to rest, and a moment later acts. Nothing while the lock is down.
  void pop(const Node& card, Callback action, Callback onRest = {});
  void showHelp(const Help& help, Callback onClosed = {});

  // Ways out.
  void leave(Destination destination, const Transition& effect = transition::fade);
  void leaveBehindSpinner(Destination destination);
  // The lock stays down, and the screen dark, until the overlay has gone.
  void showOverlay(Destination overlay);

  // For the overlay above.
  void setBlack(bool isBlack);
  // Rebuilds what the overlay may have changed.
  virtual void initParentScene() {}

 protected:
  // The screen has come to rest, and the lock is up.
  virtual void onShown() {}
  // The screen is about to go; `services().navigator.current()` is its destination.
  virtual void onLeaving() {}

 private:
  friend class Overlay;

  void didShow() override;
  void willHide() override;
  // Lowers the lock, and gives the callback that raises it and goes on with `next`.
  Callback lockUntil(Callback next);

  Services& services_;
  Group view_;
  Shape black_;
  bool isTapEnabled_ = false;
  bool isLeaving_ = false;
};

// A screen that slides down over another, which stays beneath it, darkened and locked.
class Overlay : public Screen {
 public:
  using Screen::Screen;

  void close();
  // Closes, and has the screen beneath rebuilt behind the spinner.
  void closeAndRefreshParent();
  // The tab that closes it.
  Image closeButton(Point at);

 protected:
  // It has gone, whether it was closed or the screen beneath was left.
  virtual void onClosed() {}

 private:
  void willShow() final;
  void didShow() final;
  void willHide() final;
  void didHide() final;

  Screen* parent_ = nullptr;
};

}  // namespace pelloran
