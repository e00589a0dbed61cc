/*
 * Lays entries out on a strip of pages and turns a page by sliding the whole strip. build runs
 * once from the constructor: it fixes the page count and makes the strip, counters, swipe sensor
 * and buttons, in that order. Swipes and page buttons both end in turnBy, which updates pageNum_
 * and lets settle tween the strip there. A sort tap puts up a cover, waits, then nextOrder
 * reorders entries_ and sends the views to their new slots. Position in entries_ decides page and
 * slot, so code that reorders it must also move the views and call applyLazyWindow.
 */
#include "gen/widget/Book.h"

#include <algorithm>

#include "gen/widget/ScreenCover.h"
#include "platform/widget/Button.h"

namespace pelloran {
namespace {

constexpr std::string_view turnSound = "sound_system/bun.wav";
constexpr std::string_view sortTapSound = "sound_system/click.wav";
constexpr std::string_view sortedSound = "sound_system/pera.wav";

constexpr double sortDelay = 200;
constexpr double sortCoverAlpha = 0.4;
constexpr double debugAlpha = 0.5;
constexpr Rgb debugYellow{1, 1, 0};

Image draw(const Group& parent, const BookParam::Picture& picture) {
  return parent.image(picture.path, picture.at, {.size = picture.size});
}

void consumeTaps(const Node& node, Callback action) {
  node.onTap([action = std::move(action)](Point) {
    action();
    return true;
  });
}

}  // namespace

BookParam BookParam::filling(Point at, Extent size, std::vector<Point> slots, int page) {
  // An Area is given by its centre while the book's origin is its top left, hence the halves: 600
  // by 800 is centred on (300, 400).
  const Area whole{{size.width / 2, size.height / 2}, size};
  return {.at = at,
          .back = whole,
          .page = {.size = size, .pos = std::move(slots), .defaultNum = page},
          .sensor = whole,
          .moveTransition = {.time = g::bookMoveTransitionTime}};
}

std::vector<Point> BookParam::grid(Point first, Point step, int columns, int rows) {
  std::vector<Point> slots;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column)
      slots.push_back(first + Point{column * step.x, row * step.y});
  }
  return slots;
}

std::optional<int> Book::getComparatorNum() const {
  return sortButton_ ? std::optional(comparatorNum_) : std::nullopt;
}

void Book::sortCancel() {
  pendingSort_.cancel();
  sortCover_.remove();
}

void Book::removeSensor() { sensor_.onTouch(nullptr); }

void Book::clean() {
  // Sorting is switched off first because sortCancel leaves the flag alone. After cancelling a
  // pending sort, the button stays dead until setSortEnabled(true).
  setSortEnabled(false);
  removeSensor();
  sortCancel();
  removeTween();
}

void Book::build(const Group& parent) {
  for (std::string_view sound : {turnSound, sortTapSound, sortedSound}) audio_.load(sound);
  const std::size_t perPage = param_.page.pos.size();
  // Rounds up, so 13 entries on 6 slots give (13 + 5) / 6 = 3 pages. A page needs at least one
  // slot, or this divides by zero.
  maxPage_ = static_cast<int>((entries_.size() + perPage - 1) / perPage);
  // The upper bound is applied last so that an empty list gets page 0 of 0. With 3 pages, a
  // default of 5 becomes 3 and a default of 0 becomes 1.
  pageNum_ = std::min(std::max(param_.page.defaultNum, 1), maxPage_);

  view_ = parent.group(param_.at);
  const auto back = param_.back.value_or(BookParam::Area{view_.fromStage(screenCentre), screenSize});
  cover_ = ScreenCover(view_, {.at = back.at,
                               .size = back.size,
                               .color = pureBlack,
                               .alpha = param_.isDebug ? debugAlpha : param_.backAlpha});
  buildPages();
  buildCounters();
  buildSensor();
  buildButtons();
  showPageNum();
  if (param_.startTransition) enter(*param_.startTransition);
}

void Book::buildPages() {
  const BookParam::Page& page = param_.page;
  // The coordinate along the axis is dropped because settle later sets it to minus the page
  // offset. With at (100, 50), width 600 and page 2, the strip starts at (-600, 50). The max keeps
  // an empty list's strip at the first page's offset.
  strip_ = view_.group(page.at - alongAxis(onAxis(page.at)) - pageOffset(std::max(pageNum_, 1)));
  for (int number = 1; page.background && number <= maxPage_; ++number) {
    draw(strip_, *page.background).moveBy(pageOffset(number) - alongAxis(onAxis(page.background->at)));
  }
  for (int number = 0; const Node& object : page.optObj) {
    strip_.insert(object);
    object.moveBy(pageOffset(++number));
  }

  // Sorting comes before the slots are dealt out below, so the views start in sorted order.
  // Without a first comparator the entries stay as given and comparatorNum_ stays 1.
  if (param_.sort && param_.sort->firstComparator) {
    comparatorNum_ = *param_.sort->firstComparator;
    sortEntries();
  }
  for (int index = 0; const auto& entry : entries_) {
    strip_.insert(entry->view);
    entry->view.setPosition(slotOf(index++));
  }
  applyLazyWindow();
}

void Book::buildCounters() {
  if (param_.absoluteBack) draw(view_, *param_.absoluteBack);
  if (param_.pageNombre) {
    // Overwrites any maximum the caller gave: the number shown is always out of the page count.
    param_.pageNombre->maxVal = maxPage_;
    pageNombre_ = Imaber(view_, pageNum_, *param_.pageNombre);
  }
  if (param_.arrayNombre) Imaber(view_, param_.arrayNombre->val, param_.arrayNombre->style);
  if (param_.pageCarousel) pageCarousel_ = PageCarousel(view_, *param_.pageCarousel, maxPage_, pageNum_);
}

void Book::buildSensor() {
  if (!param_.sensor) return;
  sensor_ = view_.rect(param_.sensor->at, param_.sensor->size,
                       {.tint = debugYellow, .alpha = param_.isDebug ? debugAlpha : 0});
  // Outside debug the rectangle has alpha 0, so it is made hit testable explicitly.
  sensor_.setHitTestable(true);
  if (maxPage_ > 1) sensor_.onTouch([this](const Touch& touch) { return onSwipe(touch); });
}

void Book::buildButtons() {
  if (const auto& buttons = param_.pageBtn) {
    prevButton_ = draw(view_, {buttons->path + "/prev.png", buttons->prev.at, buttons->prev.size});
    nextButton_ = draw(view_, {buttons->path + "/nxt.png", buttons->nxt.at, buttons->nxt.size});
    consumeTaps(prevButton_, [this] { turnBy(-1); });
    consumeTaps(nextButton_, [this] { turnBy(1); });
  }
  if (param_.sort && param_.sort->btn) {
    // Orders count from 1 and pictures from 0. The at() throws if there are fewer pictures than
    // orders.
    sortButton_ = view_.image(param_.sort->btn->path.at(comparatorNum_ - 1), param_.sort->btn->at);
    consumeTaps(sortButton_, [this] { onSortTap(); });
  }
  if (const auto& button = param_.removeBtn) {
    Button(view_, {.defaultFace = button->path + "/peke.png",
                   .overFace = button->path + "/peke_over.png",
                   .at = button->area.at,
                   .size = button->area.size,
                   .onRelease = [this] { close(); }});
  }
}

void Book::enter(TweenParam transition) {
  cover_.toFront();
  // The capture copies the caller's callback before the assignment replaces it, so it still runs,
  // after the cover has gone back behind the entries. Until then the cover in front swallows
  // touches.
  transition.onComplete = [this, then = transition.onComplete] {
    cover_.toBack();
    if (then) then();
  };
  view_.from(std::move(transition));
}

void Book::close() {
  removeTween();
  if (!param_.removeBtn->transition) return view_.remove();
  cover_.toFront();
  TweenParam transition = *param_.removeBtn->transition;
  transition.onComplete = [this, then = transition.onComplete] {
    view_.remove();
    if (then) then();
  };
  view_.to(std::move(transition));
}

Point Book::alongAxis(double distance) const {
  return param_.page.mode == BookParam::Mode::x ? Point{distance, 0} : Point{0, distance};
}

double Book::onAxis(Point point) const { return param_.page.mode == BookParam::Mode::x ? point.x : point.y; }

Point Book::pageOffset(int page) const {
  // Page 3 of 600 wide pages lies at 2 * 600 = 1200 along x. In y mode the height is used instead.
  return alongAxis((page - 1) * onAxis({param_.page.size.width, param_.page.size.height}));
}

Point Book::slotOf(int index) const {
  const int perPage = static_cast<int>(param_.page.pos.size());
  // With 6 slots, index 13 falls on page 13 / 6 + 1 = 3, in slot 13 % 6 = 1.
  return pageOffset(index / perPage + 1) + param_.page.pos[index % perPage];
}

bool Book::onSwipe(const Touch& touch) {
  const double position = onAxis(touch.at);
  if (touch.phase == TouchPhase::began) {
    sensor_.takeFocus();
    lastTouch_ = position;
    // Stops a page still sliding, so that the tween and the finger don't both move the strip.
    removeTween();
    return false;
  }
  if (!sensor_.hasFocus()) return false;
  if (touch.phase == TouchPhase::moved) {
    // Moves by the step since the last touch, storing the new position in the same expression.
    strip_.moveBy(alongAxis(position - std::exchange(lastTouch_, position)));
    return true;
  }
  // Any phase but began and moved ends the swipe here. It is measured from where the touch
  // started: with a threshold of 40, -50 turns to the next page, 50 to the previous one, and 30
  // gives turnBy(0).
  const double swiped = position - onAxis(touch.start);
  const double threshold = param_.moveTransition.sensitive;
  turnBy(swiped < -threshold ? 1 : swiped > threshold ? -1 : 0);
  return true;
}

// Settles back where there is no such page.
void Book::turnBy(int pages) {
  const int page = std::clamp(pageNum_ + pages, 1, maxPage_);
  if (page != pageNum_) {
    pageNum_ = page;
    audio_.play(turnSound);
    showPageNum();
  }
  // Runs even when the page is unchanged, since a short swipe has still dragged the strip out of
  // place.
  settle();
}

void Book::settle() {
  // The lazy parts are swapped once the strip arrives, not while it slides. The neighbouring pages
  // already have theirs, so a turn by one page shows a complete page on the way.
  TweenParam move{.time = param_.moveTransition.time, .easing = Easing::outExpo, .onComplete = [this] {
                    applyLazyWindow();
                  }};
  (param_.page.mode == BookParam::Mode::x ? move.x : move.y) = -onAxis(pageOffset(pageNum_));
  strip_.to(std::move(move));
}

void Book::showPageNum() {
  if (pageNombre_) pageNombre_.update(pageNum_);
  pageCarousel_.update(pageNum_);
  prevButton_.setAlpha(pageNum_ > 1 ? 1 : 0);
  nextButton_.setAlpha(pageNum_ < maxPage_ ? 1 : 0);
}

// Entries that stay within the window keep what they have.
void Book::applyLazyWindow() {
  const int perPage = static_cast<int>(param_.page.pos.size());
  // The window is the current page and one on either side, cut to the list. With 6 slots, 40
  // entries and page 3 it covers indices 6 to 23; on page 1 it covers 0 to 11.
  const int end = std::min((pageNum_ + 1) * perPage, static_cast<int>(entries_.size()));
  std::vector<BookEntry*> window;
  for (int index = std::max((pageNum_ - 2) * perPage, 0); index < end; ++index) {
    window.push_back(entries_[index].get());
  }
  // Entries are compared by pointer, not index, so this also holds after a sort. The raw pointers
  // stay valid because entries_ shares ownership and is only reordered.
  for (BookEntry* entry : viewed_) {
    if (std::ranges::count(window, entry) == 0) entry->lazyRemove();
  }
  for (BookEntry* entry : window) {
    if (std::ranges::count(viewed_, entry) == 0) entry->lazyView();
  }
  viewed_ = std::move(window);
}

void Book::onSortTap() {
  if (!isSortEnabled_) return;
  // Further taps are ignored until nextOrder sets this again.
  isSortEnabled_ = false;
  sortCancel();
  sortCover_ =
      ScreenCover(view_, {.at = view_.fromStage(screenCentre), .color = pureBlack, .alpha = sortCoverAlpha});
  audio_.play(sortTapSound);
  pendingSort_ = view_.after(sortDelay, [this] { nextOrder(); });
}

void Book::sortEntries() {
  const BookComparator& goesBefore = param_.sort->comparator.at(comparatorNum_ - 1);
  // Stable, so entries that tie keep their previous order. The listener below also runs for the
  // first sort in build, before the views have been put on their slots.
  std::ranges::stable_sort(entries_, [&](const auto& a, const auto& b) { return goesBefore(*a, *b); });
  if (param_.sort->lsn) param_.sort->lsn(entries_, comparatorNum_);
}

void Book::nextOrder() {
  const BookParam::Sort& sort = *param_.sort;
  // Steps round the orders: with three, 1 % 3 + 1 = 2 and 3 % 3 + 1 = 1. The list of comparators
  // must not be empty.
  comparatorNum_ = comparatorNum_ % static_cast<int>(sort.comparator.size()) + 1;
  sortEntries();
  for (int index = 0; const auto& entry : entries_) {
    const Point slot = slotOf(index++);
    entry->view.to({.x = slot.x, .y = slot.y, .time = sort.time, .easing = sort.easing});
  }
  // Called at once rather than after the tweens, so entries moving into the window have their
  // costly parts while they travel.
  applyLazyWindow();
  sortButton_.setFile(sort.btn->path.at(comparatorNum_ - 1));
  sortCover_.remove();
  isSortEnabled_ = true;
  audio_.play(sortedSound);
}

}  // namespace pelloran
