// A local HTML page, shown above the stage on a transparent ground. It never reaches the network.
//
// One CSS pixel is one content unit. Pages may use block, inline, float and absolute layout, colours,
// opacity through rgba(), borders, border-radius, bold text, and <img> or background pictures from the
// resource directory. Any "sheet:" address names a frame instead: <img src="sheet:allyIcon/fu_icon_4040">.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/display/Group.h"

namespace pelloran {

class Platform;

class WebView {
 public:
  // `centre` is on the stage. `sheets` are those that the pages may take frames from.
  WebView(Platform& platform, Point centre, Extent size, std::span<const ImageSheet* const> sheets = {});
  ~WebView();

  // `page` lies within the resource directory. False when it cannot be read; the view stays as it was.
  bool request(std::string_view page);
  Point position() const { return view_.position(); }
  void setPosition(Point centre) { view_.setPosition(centre); }

  // A link was tapped. The listener may destroy the view.
  std::function<void(const std::string& url)> onLink;

 private:
  class Page;

  Platform& platform_;
  std::span<const ImageSheet* const> sheets_;
  Owned<Group> view_;
  std::unique_ptr<Page> page_;
};

}  // namespace pelloran
