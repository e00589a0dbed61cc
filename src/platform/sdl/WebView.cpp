/*
 * Shows HTML pages on the stage, with litehtml for parsing and layout. `request` reads a page and
 * builds a `Page`, whose constructor does everything in one go: litehtml calls back to measure
 * text and pictures, then to draw, and the drawing callbacks add nodes to the page's canvas.
 * Afterwards the document is kept just to find the link under a tap. A new page replaces the
 * former one together with its canvas.
 */
#include "platform/native/WebView.h"

#include <litehtml/litehtml.h>

#include <cmath>

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/display/StageState.h"

namespace pelloran {
namespace {

namespace html = litehtml;

// Plays the part of a browser's built-in style. An element not named here has the initial values
// of CSS, so it is displayed inline.
constexpr const char* defaultStyle = R"(
  html, body, div, p, h1, h2, h3, ul, li, center { display: block }
  head, style, title, meta, link, script { display: none }
  html { width: 100%; height: 100% }
  h1, h2, h3, b, strong { font-weight: bold }
  h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.2em }
  center { text-align: center }
  br { display: block }
  img { display: inline-block }
)";
// Addresses such as "sheet:icons/star" mean the frame "star" of the sheet whose file is
// "icons.png".
constexpr std::string_view sheetScheme = "sheet:";
// CSS weights run in hundreds: 400 is normal and 700 bold.
constexpr int defaultFontSize = 12, boldFrom = 600;
constexpr double lineHeight = 1.3;

Rgb colourOf(html::web_color c) { return {c.red / 255.0, c.green / 255.0, c.blue / 255.0}; }
Look lookOf(html::web_color c) {
  return {.anchor = Anchor::topLeft, .tint = colourOf(c), .alpha = c.alpha / 255.0};
}
Point cornerOf(const html::position& box) { return {1.0 * box.x, 1.0 * box.y}; }
Extent extentOf(const auto& box) { return {1.0 * box.width, 1.0 * box.height}; }
int whole(double length) { return static_cast<int>(std::lround(length)); }

// A font's handle is its size and weight, so there is nothing to free.
html::uint_ptr fontHandle(int size, bool bold) { return static_cast<html::uint_ptr>(size) * 2 + bold; }
// Undoes `fontHandle`: size 12 in bold is 12 * 2 + 1 = 25, and 25 gives back 12 and bold.
TextStyle styleOf(html::uint_ptr font) {
  return {.size = static_cast<double>(font >> 1), .bold = font % 2 == 1, .anchor = Anchor::left};
}

}  // namespace

// A laid-out page. litehtml draws it once, into nodes of the stage.
class WebView::Page final : public html::document_container {
 public:
  // The view's origin is its centre and litehtml counts from the top left, so the canvas is moved
  // by half the size: (-150, -100) for 300 by 200. litehtml calls back into this object from the
  // body, so the members used there must be initialised by then.
  Page(const WebView& owner, const std::string& source, std::string directory)
      : platform_(owner.platform_),
        sheets_(owner.sheets_),
        size_(owner.view_.size()),
        directory_(std::move(directory)),
        canvas_(owner.view_.group({-size_.width / 2, -size_.height / 2})) {
    // Must come before parsing, which applies the style to the elements.
    context_.load_master_stylesheet(defaultStyle);
    document_ = html::document::createFromUTF8(source.c_str(), this, &context_);
    // Layout is done for this width; drawing needs the positions it finds.
    document_->render(whole(size_.width));
    // The clip that litehtml tests elements against, in the page's own coordinates.
    const html::position all(0, 0, whole(size_.width), whole(size_.height));
    document_->draw(0, 0, 0, &all);
  }

  std::optional<std::string> linkAt(Point onStage) {
    const Point at = canvas_.fromStage(onStage);
    const int x = whole(at.x), y = whole(at.y);
    // The innermost element under the point may be a text or a <b> within the link, so its parents
    // are searched too, up to the root.
    for (auto element = document_->root()->get_element_by_point(x, y, x, y); element;
         element = element->parent()) {
      if (const char* address = element->get_attr("href")) return address;
    }
    return std::nullopt;
  }

 private:
  html::uint_ptr create_font(const char*, int size, int weight, html::font_style, unsigned,
                             html::font_metrics* metrics) override {
    // For size 12 the height is 15.6, rounded to 16, and the descent 3.24, rounded to 3. The
    // ascent is what remains, 13, so the two always add up to the height.
    metrics->height = whole(size * lineHeight);
    metrics->descent = whole(size * 0.27);
    metrics->ascent = metrics->height - metrics->descent;
    metrics->x_height = size / 2;
    // Spaces are then not drawn, which saves a node for each.
    metrics->draw_spaces = false;
    return fontHandle(size, weight >= boldFrom);
  }

  // Uses the stage's own typeface and the style that `draw_text` uses, so that words fit the boxes
  // litehtml makes for them.
  int text_width(const char* text, html::uint_ptr font) override {
    return whole(layOut(text, styleOf(font), platform_.stage.state().typeface).box.width);
  }

  // Words end only at spaces, so that a Japanese phrase stays one text; pages break lines with <br>.
  void split_text(const char* text, const std::function<void(const char*)>& onWord,
                  const std::function<void(const char*)>& onSpace) override {
    for (std::string_view rest = text; !rest.empty();) {
      // With no space left the search gives npos, cut here to the rest of the text. A length of 0
      // means a space at the front, passed on by itself: "ab  c" comes out as "ab", two single
      // spaces and "c".
      const size_t length = std::min(rest.find_first_of(" \t\r\n"), rest.size());
      (length == 0 ? onSpace : onWord)(std::string(rest.substr(0, std::max<size_t>(length, 1))).c_str());
      rest.remove_prefix(std::max<size_t>(length, 1));
    }
  }

  void draw_text(html::uint_ptr, const char* text, html::uint_ptr font, html::web_color colour,
                 const html::position& box) override {
    // The style anchors text at the middle of its left edge, hence half the height of the box.
    const Text word = canvas_.text(text, cornerOf(box) + Point{0, box.height / 2.0}, styleOf(font));
    word.setTint(colourOf(colour));
    word.setAlpha(colour.alpha / 255.0);
  }

  void get_image_size(const char* address, const char*, html::size& size) override {
    // This node is made just to learn its size, so it is held as `Owned`; the drawn ones are left
    // on the canvas.
    const Owned<Image> picture = pictureAt(address, {}, {});
    size.width = whole(picture.width());
    size.height = whole(picture.height());
  }

  // litehtml sends the pictures of <img> elements through here as well, as backgrounds that do not
  // repeat. The colour goes on first, so the picture lies above it.
  void draw_background(html::uint_ptr, const html::background_paint& paint) override {
    const Point corner = cornerOf(paint.clip_box);
    // One radius serves for all four corners.
    const double radius = paint.border_radius.top_left_x;
    if (paint.color.alpha > 0)
      canvas_.roundedRect(corner, extentOf(paint.clip_box), radius, lookOf(paint.color));
    if (paint.image.empty()) return;
    // Tiling works from a file of its own, so a frame of a sheet is drawn once, whatever the
    // repeat says.
    if (paint.repeat == html::background_repeat_no_repeat || paint.image.starts_with(sheetScheme)) {
      pictureAt(paint.image, {1.0 * paint.position_x, 1.0 * paint.position_y}, extentOf(paint.image_size));
    } else {
      canvas_.roundedRect(corner, extentOf(paint.clip_box), radius, {.anchor = Anchor::topLeft})
          .setTexture({pathOf(paint.image), extentOf(paint.image_size)});
    }
  }

  void draw_borders(html::uint_ptr, const html::borders& borders, const html::position& box, bool) override {
    const Point corner = cornerOf(box);
    const auto [width, height] = extentOf(box);
    const auto thickness = [](const html::border& side) {
      // The styles none and hidden come first in the enumeration; such a side has no thickness,
      // even if a width is set.
      return side.style > html::border_style_hidden ? 1.0 * side.width : 0.0;
    };
    const double top = thickness(borders.top), bottom = thickness(borders.bottom);
    const double left = thickness(borders.left), right = thickness(borders.right);
    if (borders.radius.top_left_x > 0) {  // a rounded box takes its top border all round
      // A stroke lies half on either side of its path, so the path is drawn in by half the width.
      // A box of 100 by 40 with a border of 4 and a radius of 10 gets a path of 96 by 36, 2 from
      // the corner, with radius 8.
      const Shape rim = canvas_.roundedRect(corner + Point{top / 2, top / 2}, {width - top, height - top},
                                            borders.radius.top_left_x - top / 2, lookOf(borders.top.color));
      rim.setFillAlpha(0);
      return rim.setStroke(top, rim.tint());
    }
    // Each side is a filled rectangle over the full length of the box, so they overlap at the
    // corners, where the later ones lie on top.
    canvas_.rect(corner, {width, top}, lookOf(borders.top.color));
    canvas_.rect(corner + Point{0, height - bottom}, {width, bottom}, lookOf(borders.bottom.color));
    canvas_.rect(corner, {left, height}, lookOf(borders.left.color));
    canvas_.rect(corner + Point{width - right, 0}, {right, height}, lookOf(borders.right.color));
  }

  void import_css(std::string& text, const std::string& address, std::string&) override {
    // A style sheet that cannot be read counts as empty, and the page is shown without it.
    text = platform_.files.readResource(pathOf(address)).value_or("");
  }

  void get_client_rect(html::position& client) const override {
    client = {0, 0, whole(size_.width), whole(size_.height)};
  }

  void get_media_features(html::media_features& media) const override {
    media.type = html::media_type_screen;
    media.width = media.device_width = whole(size_.width);
    media.height = media.device_height = whole(size_.height);
  }

  // 96 pixels to 72 points, rounded down: 12 points are 16 pixels, 10 are 13.
  int pt_to_px(int points) const override { return points * 4 / 3; }
  int get_default_font_size() const override { return defaultFontSize; }
  const char* get_default_font_name() const override { return "sans-serif"; }
  void get_language(std::string& language, std::string&) const override {
    language = platform_.facts.language;
  }
  html::element::ptr create_element(const char*, const html::string_map&,
                                    const html::document::ptr&) override {
    // Null leaves litehtml to make its own element for the tag.
    return nullptr;
  }
  void delete_font(html::uint_ptr) override {}
  void draw_list_marker(html::uint_ptr, const html::list_marker&) override {}
  // Nothing is fetched in advance; a picture is looked up when its size is asked for or it is
  // drawn.
  void load_image(const char*, const char*, bool) override {}
  void set_caption(const char*) override {}
  void set_base_url(const char*) override {}
  void link(const html::document::ptr&, const html::element::ptr&) override {}
  void on_anchor_click(const char*, const html::element::ptr&) override {}
  void set_cursor(const char*) override {}
  void transform_text(std::string&, html::text_transform) override {}
  void set_clip(const html::position&, const html::border_radiuses&, bool, bool) override {}
  void del_clip() override {}

  // An address is relative to the page, or with a leading slash to the resource directory.
  std::string pathOf(std::string_view address) const {
    if (address.starts_with('/')) return std::string(address.substr(1));
    std::string directory = directory_;
    for (; address.starts_with("../") && !directory.empty(); address.remove_prefix(3)) {
      // The directory ends in a slash or is empty. For "../a.png" in "web/help/" the slash is
      // dropped, then everything after the one before it, which leaves "web/". In "web/" no slash
      // remains, npos + 1 is 0, and the directory becomes empty.
      directory.pop_back();
      directory.erase(directory.rfind('/') + 1);
    }
    return directory + std::string(address);
  }

  Image pictureAt(std::string_view address, Point corner, std::optional<Extent> size) const {
    const Look look{.size = size, .anchor = Anchor::topLeft};
    if (!address.starts_with(sheetScheme)) return canvas_.image(pathOf(address), corner, look);
    const size_t slash = address.find('/');
    // The leading slash makes the whole file name match, so "icons" does not find "bigicons.png".
    const std::string file = "/" + std::string(address.substr(0, slash).substr(sheetScheme.size())) + ".png";
    for (const ImageSheet* sheet : sheets_) {
      const Frame frame = (*sheet)[address.substr(slash + 1)];
      if (frame && sheet->path.ends_with(file)) return canvas_.image(frame, corner, look);
    }
    warn("a page names the unknown picture " + std::string(address));
    return {};
  }

  Platform& platform_;
  std::span<const ImageSheet* const> sheets_;
  Extent size_;
  std::string directory_;
  Owned<Group> canvas_;
  html::context context_;
  // Declared last so that it is destroyed first: it refers to the context, and its destructor
  // calls `delete_font` on this object.
  html::document::ptr document_;
};

WebView::WebView(Platform& platform, Point centre, Extent size, std::span<const ImageSheet* const> sheets)
    : platform_(platform), sheets_(sheets), view_(platform.stage.nativeLayer().container(centre, size)) {
  const Shape glass = view_.touchArea({}, size);
  glass.swallowTouches();
  glass.onTap([this](Point at) {
    const std::optional<std::string> url = page_ ? page_->linkAt(at) : std::nullopt;
    // The listener is called through a copy, and the address is a copy too, so it may set another
    // `onLink` or request another page, which destroys this one.
    if (const auto listener = onLink; listener && url) listener(*url);
    return true;
  });
}

// Defined here, where `Page` is a complete type.
WebView::~WebView() = default;

bool WebView::request(std::string_view page) {
  const std::optional<std::string> source = platform_.files.readResource(page);
  // A page that cannot be read leaves the present one showing.
  if (!source) return false;
  // The directory keeps its slash: "web/help/index.html" gives "web/help/". A name without a slash
  // gives an empty one, as npos + 1 is 0.
  page_ = std::make_unique<Page>(*this, *source, std::string(page.substr(0, page.rfind('/') + 1)));
  return true;
}

}  // namespace pelloran
