/*
 * Keeps one web page per slot and shows or hides it by moving it, so a hidden page stays loaded.
 * `init` must run first; it builds the slots from the table below, and `place` then looks up the
 * same row to find where a slot belongs.
 */
#include "gen/ad/Ad_v2.h"

#include <string>

#include "gen/catalog/g.h"
#include "gen/catalog/sys.h"
#include "imageSheet/sheets.h"
#include "platform/Platform.h"
#include "platform/native/WebView.h"

namespace pelloran {
namespace {

struct AdParam {
  AdSlot slot;
  Point at;
  Extent size;
  std::string_view page;  // after "html/" and the name of the system
  std::string_view back;  // a picture behind the page, if any
};

// The rows must stand in the order of `AdSlot`, because `indexOf` serves as the index both here
// and in `slots_`.
constexpr AdParam adParam[] = {
    {AdSlot::banner_32050, {g::CW / 2, g::CH - 25}, {320, 50}, "_32050_ja.html", "img/adBack_56850.png"},
    {AdSlot::banner_320100, {g::CW / 2, 145}, {320, 100}, "_320100_ja.html"},
    {AdSlot::interstitial_300250, {g::CW / 2, g::CH / 2}, {300, 250}, "_300250_ja.html"},
};
// A full screen height above the top edge, since y grows downwards.
constexpr double hiddenY = -g::CH;

std::size_t indexOf(AdSlot slot) { return static_cast<std::size_t>(slot); }

}  // namespace

Ad_v2::Ad_v2(Platform& platform) : platform_(platform) {}

// Defined here because the header only declares WebView, and unique_ptr needs the complete type to
// delete one.
Ad_v2::~Ad_v2() = default;

void Ad_v2::init() {
  backs_ = platform_.stage.root().group();
  for (const AdParam& param : adParam) build(param.slot);
}

void Ad_v2::build(AdSlot slot) {
  const AdParam& param = adParam[indexOf(slot)];
  Views& views = slots_[indexOf(slot)];
  const Point hidden{param.at.x, hiddenY};
  // Only the bottom banner names a picture; the other rows leave `back` empty.
  if (!param.back.empty()) views.back = backs_.image(param.back, hidden);

  views.page = std::make_unique<WebView>(platform_, hidden, param.size, sheet::all());
  views.page->onLink = [this, slot](const std::string& url) {
    platform_.openURL(url);
    build(slot);
    show(slot);
  };
  const std::string system = sys(platform_.facts).isIOS() ? "html/iOS" : "html/android";
  // On iOS the bottom banner becomes "html/iOS_32050_ja.html".
  views.page->request(system + std::string(param.page));
}

void Ad_v2::place(AdSlot slot, bool isShown) {
  const Views& views = slots_[indexOf(slot)];
  // Before `init` a slot has no page, and there is nothing to move.
  if (!views.page) return;
  Point at = adParam[indexOf(slot)].at;
  if (!isShown) at.y = hiddenY;
  views.page->setPosition(at);
  views.back.setPosition(at);
}

}  // namespace pelloran
