#include "figures/FigureSheet.h"

#include <algorithm>
#include <array>

#include "charaBoneParam/CharaType.h"
#include "charaBoneParam/Figure.h"
#include "charaBoneParam/cast.h"
#include "defenseGameParam/ShotLook.h"
#include "drive/Driver.h"
#include "gen/catalog/Json.h"

namespace pelloran {
namespace {

constexpr Extent cell{140, 136};
constexpr Point feet{cell.width * 0.45, 118};
constexpr int lineUpColumns = 10;
constexpr Rgb skyColour{0.84, 0.92, 0.96};
constexpr Rgb groundColour{0.72, 0.82, 0.56};
constexpr double longestPose = 4000;  // ms

enum class Shown { rest, outward, inward, standby, exec, back, win, reverse };
constexpr std::array captions{"", "walk", "walk", "standby", "exec", "back", "win", "leaving"};

// A sheet being drawn, cell by cell.
class Board {
 public:
  Board(const FigureSheet& sheet, int columns, int rows)
      : sheet_(sheet),
        driver_({.scale = sheet.zoom, .size = {columns * cell.width, rows * cell.height}}),
        json_(driver_.platform().files),
        scenery_(driver_.platform().stage.root().group()),
        figures_(driver_.platform().stage.root().group()) {}

  void addFigure(int column, int row, const CharaType& type, Shown shown, AttackPattern pattern = {}) {
    const CharaTypeParam& param = type.param;
    const Point at =
        addCell(column, row, shown == Shown::rest ? param.charaType : captions[static_cast<int>(shown)]);
    const bool canWear = param.type == CharaSide::ally && param.HPBar;
    const Figure figure(figures_, at, param.charaType, canWear ? sheet_.itemType : std::nullopt);
    const Bone& bone = figure.bone;
    if (shown == Shown::rest || param.isFortress()) return;
    if (shown == Shown::reverse) figure.shadow.setX(-2 * param.shadow.x);
    bone.setAction(json_);
    figures_.after(start(bone, shown, pattern), [bone] { bone.pause(); });
  }

  // Each at the height where it starts, as far as the cell allows.
  void addShots(int column, int row, const CharaTypeParam& param, AttackPattern pattern) {
    const Point at = addCell(column, row, "shots");
    for (const ShotParam& shot : param.shotsOf(pattern)) {
      if (!shot.shotImgParam) continue;
      const Point offset{0, std::max(shot.startY - g::groundY, -feet.y * 0.8)};
      const ShotLook look(figures_, at + offset, *shot.shotImgParam, param.facing() < 0, json_);
      look.cancelTweens();
    }
  }

  void save(const std::string& file) {
    driver_.wait(longestPose);
    driver_.shot(file);
  }

 private:
  // Gives the point on which the cell's figure stands.
  Point addCell(int column, int row, std::string_view caption) const {
    const Group back = scenery_.group({column * cell.width, row * cell.height});
    const double horizon = feet.y - 8;
    back.rect({}, {cell.width - 1, horizon}, {.anchor = Anchor::topLeft, .tint = skyColour});
    back.rect({0, horizon}, {cell.width - 1, cell.height - horizon - 1},
              {.anchor = Anchor::topLeft, .tint = groundColour});
    back.text(caption, {2, cell.height - 1}, {.size = 8, .anchor = Anchor::bottomLeft});
    return back.position() + feet;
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
        return (step + frame) * (shown == Shown::outward ? 1 : 2);
      }
      case Shown::standby: bone.attack(time, pattern); return time.standby;
      case Shown::exec: bone.attack(time, pattern); return time.standby + time.exec;
      case Shown::back: bone.attack(time, pattern); return time.standby + time.exec + time.back / 3;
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
  std::vector<std::pair<const CharaType*, AttackPattern>> rows;
  for (const std::string_view name : charaTypes) {
    const CharaType& type = getCharaType(name);
    rows.emplace_back(&type, AttackPattern::first);
    if (type.param.is2patternAttack()) rows.emplace_back(&type, AttackPattern::second);
  }
  constexpr int poses = captions.size();
  Board board(*this, poses + 1, static_cast<int>(rows.size()));
  for (int row = 0; const auto& [type, pattern] : rows) {
    for (int column = 0; column < poses; ++column) {
      board.addFigure(column, row, *type, static_cast<Shown>(column), pattern);
    }
    board.addShots(poses, row++, type->param, pattern);
  }
  board.save(file);
}

void FigureSheet::drawLineUp(const std::string& file) const {
  const int count = static_cast<int>(charaTypes.size());
  Board board(*this, std::min(count, lineUpColumns), (count + lineUpColumns - 1) / lineUpColumns);
  for (int i = 0; i < count; ++i) {
    board.addFigure(i % lineUpColumns, i / lineUpColumns, getCharaType(charaTypes[i]), Shown::rest);
  }
  board.save(file);
}

}  // namespace pelloran
