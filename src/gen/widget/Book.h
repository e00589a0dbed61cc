// The game's one list: a strip of equal pages, turned by a swipe, whose slots the entries fill in order.
// It may carry a sort button, a count of entries and a row of page dots.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gen/catalog/g.h"
#include "gen/widget/Imaber.h"
#include "platform/audio/Audio.h"

namespace pelloran {

// A card or a row. A list derives its own from this, with whatever its orders and its screen read.
struct BookEntry {
  explicit BookEntry(Group view) : view(std::move(view)) {}
  BookEntry(const BookEntry&) = delete;
  BookEntry& operator=(const BookEntry&) = delete;
  virtual ~BookEntry() = default;

  // Add and take away the costly parts, the texts, which only the shown page and its neighbours have.
  virtual void lazyView() {}
  virtual void lazyRemove() {}

  Group view;  // drawn around its origin, in any parent: the book takes it and puts it on its slot
};

template <class Entry = BookEntry>
using BookEntries = std::vector<std::shared_ptr<Entry>>;

// Whether the first entry goes before the second.
using BookComparator = std::function<bool(const BookEntry&, const BookEntry&)>;

// An order of a list's own kind of entry.
template <class Entry, class GoesBefore>
BookComparator comparing(GoesBefore goesBefore) {
  return [goesBefore](const BookEntry& a, const BookEntry& b) {
    return goesBefore(static_cast<const Entry&>(a), static_cast<const Entry&>(b));
  };
}

// Positions are within the book, whose origin is its top left. Pages and orders count from 1.
struct BookParam {
  enum class Mode { x, y };

  struct Area {
    Point at;  // its centre
    Extent size;
  };
  struct Picture {
    std::string path;
    Point at;
    std::optional<Extent> size;  // absent: the file's own
  };
  struct Page {
    Extent size;
    std::vector<Point> pos;  // the slots of one page
    int defaultNum = 1;      // lowered to the last page
    Point at;                // of the strip; only the coordinate across the turning axis counts
    Mode mode = Mode::x;
    std::optional<Picture> background;  // repeated on every page
    std::vector<Node> optObj;           // one for each page, moved onto it
  };
  struct MoveTransition {
    double time = 400;
    double sensitive = 40;  // a longer swipe turns the page
  };
  struct SortButton {
    std::vector<std::string> path;  // one picture for each order
    Point at;
  };
  struct Sort {
    std::vector<BookComparator> comparator;
    std::optional<int> firstComparator;  // absent: the entries stay as they came
    std::optional<SortButton> btn;
    double time = 400;
    Easing easing = Easing::outExpo;
    std::function<void(const BookEntries<>&, int comparator)> lsn;  // after every sort
  };
  struct Count {
    int val = 0;
    ImaberParam style;  // with the `maxVal` to show
  };
  struct PageButtons {
    std::string path;  // a folder with prev.png and nxt.png
    Area prev, nxt;
  };
  struct RemoveButton {
    std::string path;  // a folder with peke.png and peke_over.png
    Area area;
    std::optional<TweenParam> transition;
  };

  Point at;
  std::optional<Area> back;  // swallows the touches that the entries leave; absent: the whole screen
  double backAlpha = 0;
  Page page;
  std::optional<Area> sensor;  // where it can be swiped
  MoveTransition moveTransition;
  std::optional<Sort> sort;
  std::optional<Picture> absoluteBack;  // stays put above the pages, behind the count and the dots
  std::optional<Count> arrayNombre;
  std::optional<ImaberParam> pageNombre;
  std::optional<Point> pageCarousel;  // the top left of the dots
  std::optional<PageButtons> pageBtn;
  std::optional<RemoveButton> removeBtn;
  std::optional<TweenParam> startTransition;  // the x, y and alpha to enter from
  bool isDebug = false;                       // shows the back and the sensor

  // The usual list: one that fills `size` from `at` and is swiped anywhere within.
  static BookParam filling(Point at, Extent size, std::vector<Point> slots, int page = 1);
  // Slot centres, row by row.
  static std::vector<Point> grid(Point first, Point step, int columns, int rows);
};

// It leaves the stage when it ends.
class Book {
 public:
  template <class Entry>
  Book(Audio& audio, const Group& parent, const BookEntries<Entry>& entries, BookParam param)
      : audio_(audio), param_(std::move(param)), entries_(entries.begin(), entries.end()) {
    build(parent);
  }
  Book(const Book&) = delete;
  Book& operator=(const Book&) = delete;

  const Group& view() const { return view_; }
  const Node& cover() const { return cover_; }
  const PageCarousel& pageCarousel() const { return pageCarousel_; }
  // In the order shown.
  const BookEntries<>& entries() const { return entries_; }

  // Both are 0 for an empty list.
  int getPageNum() const { return pageNum_; }
  int getMaxPage() const { return maxPage_; }
  // Nothing without a sort button.
  std::optional<int> getComparatorNum() const;

  void setSortEnabled(bool isEnabled) { isSortEnabled_ = isEnabled; }
  void sortCancel();
  void removeSensor();
  void removeTween() { strip_.cancelTweens(); }
  // Freezes the book as it is: no more swipes or sorts.
  void clean();

 private:
  void build(const Group& parent);
  void buildPages();
  void buildCounters();
  void buildSensor();
  void buildButtons();
  void enter(TweenParam transition);
  void close();

  Point alongAxis(double distance) const;
  double onAxis(Point point) const;
  Point pageOffset(int page) const;
  Point slotOf(int index) const;

  bool onSwipe(const Touch& touch);
  void turnBy(int pages);
  void settle();
  void showPageNum();
  void applyLazyWindow();
  void onSortTap();
  void sortEntries();
  void nextOrder();

  Audio& audio_;
  BookParam param_;
  BookEntries<> entries_;
  std::vector<BookEntry*> viewed_;  // those that have their costly parts
  Owned<Group> view_;
  Group strip_;
  Node cover_, sensor_, sortCover_, prevButton_, nextButton_;
  Image sortButton_;
  Imaber pageNombre_;
  PageCarousel pageCarousel_;
  Timer pendingSort_;
  int pageNum_ = 0, maxPage_ = 0, comparatorNum_ = 1;
  double lastTouch_ = 0;  // along the turning axis
  bool isSortEnabled_ = true;
};

}  // namespace pelloran
