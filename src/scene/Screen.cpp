/*
 * Gives screens and overlays their shared buttons, dialogs, transitions and show and hide steps,
 * with one tap lock running through them. Controls act only while taps are enabled; whatever
 * waits, such as a dialog, a spinner or a timed press, takes the lock through lockUntil and
 * returns it when its callback runs. An overlay finds the screen beneath it in willShow and
 * darkens it, then in didHide clears the black and enables its taps again.
 */
#include "scene/Screen.h"

#include "gen/widget/ScreenCover.h"
#include "gen/widget/ornaments.h"
#include "platform/Log.h"

namespace pelloran {
namespace {

constexpr Point backButtonAt{43, 250};
constexpr double bandOverhang = 10;
constexpr double popScale = 1.2;
constexpr double blackAlpha = 0.8;

// Any other screen leaves the last one in place.
constexpr std::pair<SceneId, std::string_view> breadcrumbs[] = {
    {to::Quest::id, "pankuzu_quest_6114"},         {to::Chara::id, "pankuzu_chara_12114"},
    {to::Queen::id, "pankuzu_queen_5114"},         {to::Gacha::id, "pankuzu_gacha_6114"},
    {to::Setting::id, "pankuzu_setting_8614"},     {to::FormDeck::id, "pankuzu_formDeck_7114"},
    {to::Dairy::id, "pankuzu_dairy_6114"},         {to::Mission::id, "pankuzu_mission_7114"},
    {to::BuyChara::id, "pankuzu_buyChara_9114"},   {to::EquipComp::id, "pankuzu_equip_comp_9114"},
    {to::Library::id, "pankuzu_library_9614"},     {to::LibraryItem::id, "pankuzu_library_item_8614"},
    {to::SellChara::id, "pankuzu_sellChara_9114"}, {to::SellItem::id, "pankuzu_sellItem_10814"},
};

}  // namespace

Screen::Screen(Services& services, Group view) : services_(services), view_(std::move(view)) {
  for (const auto& [id, frame] : breadcrumbs) {
    if (id == services.navigator.current()) heading().setPankuzu(frame);
  }
}

Callback Screen::guarded(Callback action) {
  return [this, action = std::move(action)] {
    // Tested at each tap, not when the control is made, so one wrapper follows the lock as it
    // changes.
    if (isTapEnabled()) action();
  };
}

Image Screen::button(std::string_view frame, Point at, Callback action, bool isAvailable) {
  return button(view_, frame, at, std::move(action), isAvailable);
}

Image Screen::button(const Group& parent, std::string_view frame, Point at, Callback action,
                     bool isAvailable) {
  if (!isAvailable) return unavailableButton(parent, frame, at);
  return sheetButton(sounds(), parent, frame, at, guarded(std::move(action)));
}

Sprite Screen::backButton(Callback action) {
  Sprite sprite = BackBtnSprite(view_, backButtonAt);
  makePressable(sounds(), sprite, guarded(std::move(action)));
  return sprite;
}

Sprite Screen::backButton(Destination destination) {
  return backButton([this, destination = std::move(destination)] { leave(destination); });
}

void Screen::onTap(const Node& target, Callback action) {
  target.onTap([action = guarded(std::move(action))](Point) {
    action();
    return true;
  });
}

Shape Screen::band(double top, double height, Rgb colour) const {
  return listBand(view_, top, {g::CW + bandOverhang, height}, colour);
}

Callback Screen::lockUntil(Callback next) {
  // Locks at once, not when the returned callback runs; until that callback is called, taps stay
  // off.
  setTapEnabled(false);
  // A dialog lies on the stage, not in the view, so it can outlive this screen.
  return [this, view = view_, next = std::move(next)] {
    // Checks the captured copy of the view, so `this` is not touched once the view is gone.
    if (!view) return;
    setTapEnabled(true);
    if (next) next();
  };
}

void Screen::ask(std::string_view question, Callback onYes, DialogOptions options) {
  // Both answers are wrapped, so Yes and No alike give the lock back, even when onNo is empty.
  options.onNo = lockUntil(std::move(options.onNo));
  services_.dialogs.ask(question, lockUntil(std::move(onYes)), options);
}

void Screen::notice(std::string_view text, Callback onAnswer, const DialogOptions& options) {
  services_.dialogs.notice(text, lockUntil(std::move(onAnswer)), options);
}

void Screen::behindSpinner(Callback work, double delay) {
  services_.spinner.run(view_, lockUntil(std::move(work)), delay);
}

void Screen::spring(const Node& card) const {
  card.toFront();
  sounds().click();
  card.from({.scale = popScale, .time = g::btnUITransTime});
}

void Screen::pop(const Node& card, Callback action, Callback onRest) {
  if (!isTapEnabled()) return;
  spring(card);
  if (onRest) view_.after(g::btnUITransTime, std::move(onRest));
  // lockUntil runs now, so taps are off during the whole delay and a second press is dropped by
  // the test above. onRest is timed for the end of the spring and does not unlock.
  view_.after(g::btnUITransTime + g::btnUITimeDelay, lockUntil(std::move(action)));
}

void Screen::showHelp(const Help& help, Callback onClosed) {
  FukidashiDesc::start(sounds(), view_, help, lockUntil(std::move(onClosed)));
}

void Screen::leave(Destination destination, const Transition& effect) {
  // exchange returns the old value, so the first call goes through and later ones are ignored.
  if (std::exchange(isLeaving_, true)) return;
  services_.navigator.gotoScene(std::move(destination), effect);
}

void Screen::leaveBehindSpinner(Destination destination) {
  behindSpinner([this, destination = std::move(destination)] { leave(destination); });
}

void Screen::showOverlay(Destination overlay) {
  // No callback unlocks this; Overlay::didHide does, through parent_.
  setTapEnabled(false);
  services_.navigator.showOverlay(std::move(overlay));
}

void Screen::setBlack(bool isBlack) {
  // Removing the old cover first keeps repeated calls from stacking two.
  black_.remove();
  if (isBlack) black_ = view_.rect(screenCentre, screenSize, {.tint = pureBlack, .alpha = blackAlpha});
}

void Screen::didShow() {
  trace(std::string(services_.navigator.current()) + " shown");
  if (TabBar::homeOf(services_.navigator.current())) services_.tabBar.initGetMark();
  services_.tabBar.setEnabled(true);
  // Comes before onShown, so a screen can lock taps again there, for instance by opening a dialog.
  setTapEnabled(true);
  onShown();
}

void Screen::willHide() {
  isLeaving_ = true;
  TabBar& tabBar = services_.tabBar;
  tabBar.setEnabled(false);
  if (const auto home = TabBar::homeOf(services_.navigator.current())) {
    tabBar.setSelected(*home);
    tabBar.show();
  } else {
    tabBar.hide();
  }
  onLeaving();
}

void Overlay::close() {
  if (!std::exchange(isLeaving_, true)) services().navigator.hideOverlay();
}

void Overlay::closeAndRefreshParent() {
  close();
  // The lambda holds the parent's pointer itself, so the work does not read this overlay after it
  // has closed.
  if (parent_) parent_->behindSpinner([parent = parent_] { parent->initParentScene(); });
}

Image Overlay::closeButton(Point at) {
  return button("tab_peke_def_6038", at, [this] { close(); });
}

void Overlay::willShow() {
  // Null when the current scene is not a Screen; the steps on the parent are then skipped.
  parent_ = dynamic_cast<Screen*>(services().platform.scenes.current());
  if (parent_) parent_->setBlack(true);
}

void Overlay::didShow() {
  setTapEnabled(true);
  onShown();
}

void Overlay::willHide() {
  isLeaving_ = true;
  services().tabBar.setEnabled(false);
  onLeaving();
}

void Overlay::didHide() {
  services().tabBar.setEnabled(true);
  if (parent_) {
    parent_->setBlack(false);
    parent_->setTapEnabled(true);
  }
  onClosed();
}

}  // namespace pelloran
