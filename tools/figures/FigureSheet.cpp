/*
 * Draws sheets of characters by posing the game's own figures on a Driver's stage and taking a
 * screenshot. A sheet is first laid out as cells, either a fixed grid of poses or rows fitted to
 * measured figures. A Board then fills each cell with a background, a caption and a figure, starts
 * the figure's movement and schedules its pause. No time passes while cells are added; `save` runs
 * the clock once for all of them, so it must come last.
 */
#include "figures/FigureSheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "charaBoneParam/CharaType.h"
#include "charaBoneParam/Figure.h"
#include "charaBoneParam/Skeleton.h"
#include "charaBoneParam/cast.h"
#include "defenseGameParam/ShotLook.h"
#include "drive/Driver.h"
#include "gen/catalog/Json.h"

namespace pelloran {
namespace {

constexpr Extent poseCell{140, 136};
constexpr double groundDepth = 22;  // from a figure's feet to the bottom of its cell
constexpr double lineUpWidth = 1120;
constexpr double lineUpMargin = 5;
constexpr double captionSize = 8;
constexpr Rgb skyColour{0.84, 0.92, 0.96};
constexpr Rgb groundColour{0.72, 0.82, 0.56};
// Must exceed the time at which the last figure is paused, or that figure would still be moving in
// the picture.
constexpr double longestPose = 4000;  // ms

// The order is that of the columns: `drawPoses` casts a column number to this type, and `captions`
// is indexed by it. A change here needs the same change there.
enum class Shown { rest, outward, inward, standby, exec, back, win, reverse };
constexpr std::array captions{"", "walk", "walk", "standby", "exec", "back", "win", "leaving"};

struct Cell {
  Bounds bounds;
  // In stage coordinates, not relative to the cell, because a figure need not stand in the middle.
  double feetX;

  Point feet() const { return {feetX, bounds.bottom - groundDepth}; }
};

// Column 2 of row 1 spans 280 to 420 across and 136 to 272 down. The feet are at 280 + 63 = 343
// and 272 - 22 = 250.
Cell poseCellAt(int column, int row) {
  const Point at{column * poseCell.width, row * poseCell.height};
  return {{at.x, at.y, at.x + poseCell.width, at.y + poseCell.height}, at.x + poseCell.width * 0.45};
}

Figure makeFigure(const FigureSheet& sheet, const Group& parent, Point at, const CharaTypeParam& param) {
  // The item goes only to allies that have an HP bar; others are made without it.
  const bool canWear = param.type == CharaSide::ally && param.HPBar;
  return {parent, at, param.charaType, canWear ? sheet.itemType : std::nullopt};
}

// The room that each needs about its feet: for its figure, its shadow and its caption.
std::vector<Bounds> measure(const FigureSheet& sheet, const std::vector<std::string_view>& charaTypes) {
  // A driver of its own, used only for measuring: the size of the sheet's stage depends on the
  // result. Figures are placed at the origin, so their bounds are distances from the feet.
  Driver driver({});
  const Group root = driver.platform().stage.root();
  std::vector<Bounds> rooms;
  for (const std::string_view name : charaTypes) {
    const Bounds figure = makeFigure(sheet, root, {}, getCharaTypeParam(name)).stageBounds();
    const double caption = root.text(name, {}, {.size = captionSize}).stageBounds().width();
    // A caption wider than its figure widens the room equally on both sides. A figure 60 wide with
    // a caption of 80 gets 10 + 5 a side, 90 in all.
    const double side = std::max(0.0, caption - figure.width()) / 2 + lineUpMargin;
    rooms.push_back({figure.left - side, figure.top - lineUpMargin, figure.right + side, groundDepth});
  }
  return rooms;
}

// Sets them like the words of a paragraph: each row is as high as its tallest, and spread to the full width.
std::vector<Cell> setInRows(const std::vector<Bounds>& rooms) {
  std::vector<Cell> cells;
  double top = 0;
  for (auto room = rooms.begin(); room != rooms.end();) {
    auto rowEnd = room;
    double width = 0, height = 0;
    for (; rowEnd != rooms.end() && width + rowEnd->width() <= lineUpWidth; ++rowEnd) {
      width += rowEnd->width();
      height = std::max(height, rowEnd->height());
    }
    // Rooms of 300, 320 and 350 leave 150 of the 1120, so each cell grows by 50. The last row is
    // spread in the same way, however few it holds.
    const double slack = (lineUpWidth - width) / static_cast<double>(rowEnd - room);
    for (double left = 0; room != rowEnd; ++room) {
      const double right = left + room->width() + slack;
      // `room->left` is negative, the reach to the left of the feet. At -40 with a slack of 50,
      // the feet of the first cell are at 0 + 25 + 40 = 65.
      cells.push_back({{left, top, right, top + height}, left + slack / 2 - room->left});
      left = right;
    }
    top += height;
  }
  return cells;
}

bool hasPictures(std::string_view charaType) {
  const auto& sprite = getCharaType(charaType).sprite;
  // A type without a sprite passes; one with a sprite needs the frame for its first walking
  // picture.
  return !sprite || figureFrame(*sprite, sprite->walk.front());
}

// A sheet being drawn, cell by cell.
class Board {
 public:
  // Keeps a reference to the sheet, which must outlive the board. The backgrounds' group is made
  // before the figures' so that it lies beneath them.
  Board(const FigureSheet& sheet, Extent size)
      : sheet_(sheet),
        driver_({.scale = sheet.zoom, .size = size}),
        json_(driver_.platform().files),
        scenery_(driver_.platform().stage.root().group()),
        figures_(driver_.platform().stage.root().group()) {}

  void addFigure(const Cell& cell, const CharaType& type, Shown shown, AttackPattern pattern = {}) {
    const CharaTypeParam& param = type.param;
    const Point at =
        addCell(cell, shown == Shown::rest ? param.charaType : captions[static_cast<int>(shown)]);
    const Figure figure = makeFigure(sheet_, figures_, at, param);
    const Bone& bone = figure.bone;
    // Fortresses stay at rest in all the columns, though the captions still name the poses.
    if (shown == Shown::rest || param.isFortress()) return;
    if (shown == Shown::reverse) figure.shadow.setX(-2 * param.shadow.x);
    bone.setAction(json_);
    // `start` runs right away and only the pause waits. The bone is captured as a copy because the
    // Figure is local to this call.
    figures_.after(start(bone, shown, pattern), [bone] { bone.pause(); });
  }

  // Each at the height where it starts, as far as the cell allows.
  void addShots(const Cell& cell, const CharaTypeParam& param, AttackPattern pattern) {
    const Point at = addCell(cell, "shots");
    for (const ShotParam& shot : param.shotsOf(pattern)) {
      if (!shot.shotImgParam) continue;
      // At most 0.7 * 136 = 95.2 above the feet: a shot that starts 120 up is drawn at 95.2, so
      // that it stays inside its cell.
      const Point offset{0, std::max(shot.startY - g::groundY, -poseCell.height * 0.7)};
      const ShotLook look(figures_, at + offset, *shot.shotImgParam, param.facing() < 0, json_);
      // Stops the shot's own animation, which would otherwise run on until the screenshot.
      look.cancelTweens();
    }
  }

  void save(const std::string& file) {
    driver_.wait(longestPose);
    driver_.shot(file);
  }

 private:
  // Gives the point on which the cell's figure stands.
  Point addCell(const Cell& cell, std::string_view caption) const {
    const Bounds& box = cell.bounds;
    const auto fill = [&](double top, double bottom, Rgb colour) {
      scenery_.rect({box.left, top}, {box.width(), bottom - top},
                    {.anchor = Anchor::topLeft, .tint = colour});
    };
    fill(box.top, box.bottom, skyColour);
    // The ground begins 8 above the feet, so figures stand on it and not at its edge.
    fill(cell.feet().y - 8, box.bottom, groundColour);
    scenery_.text(caption, {box.centre().x, box.bottom - 1}, {.size = captionSize, .anchor = Anchor::bottom});
    return cell.feet();
  }

  // Sets the figure going and gives the time, in ms, at which it shows that pose best.
  double start(const Bone& bone, Shown shown, AttackPattern pattern) {
    const CharaType& type = bone.type();
    const AttackTime& time = type.param.attackTime;
    const double frame = toMilliseconds(1);
    switch (shown) {
      case Shown::outward:
      case Shown::inward: {
        bone.walk();
        const auto& sprite = type.sprite;
        const double step =
            sprite ? sprite->walkTime / static_cast<double>(sprite->walk.size()) : type.walk.time;
        // One step and a frame for the first picture, twice that for the second; the extra frame
        // carries it past the change. A sprite that walks 6 pictures in 600 ms has a step of 100.
        return (step + frame) * (shown == Shown::outward ? 1 : 2);
      }
      case Shown::standby: bone.attack(time, 1, pattern); return time.standby;
      case Shown::exec: bone.attack(time, 1, pattern); return time.standby + time.exec;
      // With phases of 300, 200 and 300 the three attack poses are held at 300, 500 and 600: the
      // ends of standby and exec, then a third of the way back.
      case Shown::back: bone.attack(time, 1, pattern); return time.standby + time.exec + time.back / 3;
      case Shown::win: bone.win(driver_.platform().random); return 0;
      case Shown::reverse: bone.walk_reverse(); return 0;
      case Shown::rest: break;
    }
    return 0;
  }

  const FigureSheet& sheet_;
  Driver driver_;
  Json json_;
  Group scenery_, figures_;
};

}  // namespace

void FigureSheet::drawPoses(const std::string& file) const {
  // One row for each attack pattern, so a character with two patterns takes two rows.
  std::vector<std::pair<const CharaType*, AttackPattern>> rows;
  for (const std::string_view name : charaTypes) {
    const CharaType& type = getCharaType(name);
    rows.emplace_back(&type, AttackPattern::first);
    if (type.param.is2patternAttack()) rows.emplace_back(&type, AttackPattern::second);
  }
  constexpr int poses = captions.size();
  // One column more than there are poses, for the shots: 9 * 140 = 1260 wide, and 136 high for
  // each row.
  Board board(*this, {(poses + 1) * poseCell.width, static_cast<double>(rows.size()) * poseCell.height});
  for (int row = 0; const auto& [type, pattern] : rows) {
    for (int column = 0; column < poses; ++column) {
      board.addFigure(poseCellAt(column, row), *type, static_cast<Shown>(column), pattern);
    }
    // The row number goes up here, after its last use, and not in the inner loop.
    board.addShots(poseCellAt(poses, row++), type->param, pattern);
  }
  board.save(file);
}

void FigureSheet::drawLineUp(const std::string& file) const {
  std::vector<std::string_view> names;
  std::ranges::copy_if(charaTypes, std::back_inserter(names), hasPictures);
  // Also guards `cells.back()` below, which needs at least one cell.
  if (names.empty()) throw std::invalid_argument("nobody to line up has pictures");
  const std::vector<Cell> cells = setInRows(measure(*this, names));
  // Cells come in the order of the names, so the last one has the bottom of the sheet. The height
  // is cut to whole units.
  Board board(*this, {lineUpWidth, std::floor(cells.back().bounds.bottom)});
  for (std::size_t i = 0; i < names.size(); ++i)
    board.addFigure(cells[i], getCharaType(names[i]), Shown::rest);
  board.save(file);
}

}  // namespace pelloran
