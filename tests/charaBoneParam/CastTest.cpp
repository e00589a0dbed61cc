// The whole cast, one by one: whatever a type's data asks for exists, and the type can live out a battle.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "charaBoneParam/Actor.h"
#include "charaBoneParam/Skeleton.h"
#include "defenseGameParam/ShotLook.h"
#include "defenseGameParam/allyAssetParam.h"
#include "defenseGameParam/itemParam.h"
#include "gen/save/SavedGame.h"
#include "imageSheet/sheets.h"

namespace pelloran {
namespace {

using testing::ElementsAre;

// The tests run over every type of the sides they name and compare its data with the picture
// sheets, with the parts of its built figure and with what it does on stage. Two helpers carry the
// loop: forEachOf hands out the type's data alone, and forEachWalker also builds an Actor for each
// ally and enemy. A new type is therefore tested as soon as it is on the roster, and bad data
// shows up under its name. The type named here is spared the check of its sprite frames and is not
// expected to change frames as it walks.
constexpr std::string_view theUndrawn = "e_sojiboot";

// The trace names the type in each failure, since the same assertions run for all of them.
template <class Check>
void forEachOf(std::initializer_list<CharaSide> sides, Check check) {
  for (const CharaSide side : sides) {
    for (const std::string_view name : charaTypesOf(side)) {
      SCOPED_TRACE(name);
      check(getCharaType(name));
    }
  }
}

// One sandbox serves every type, but each Actor lives only for its own check, so a figure is gone
// before the next is built.
template <class Check>
void forEachWalker(Check check) {
  Sandbox sandbox;
  forEachOf({CharaSide::ally, CharaSide::enemy}, [&](const CharaType& type) {
    Actor actor(sandbox, type.param.charaType);
    check(sandbox, actor, type);
  });
}

void expectFrames(const std::vector<RigPart>& parts) {
  for (const RigPart& part : parts) {
    // Only a part without members must have a picture of its own; a part that merely holds others
    // may go without.
    EXPECT_TRUE(!part.members.empty() || figureFrame(part.frame)) << part.frame;
    expectFrames(part.members);
  }
}

void expectFrames(const SpriteRig& sprite) {
  // All frame numbers the sprite can ask for are gathered first: the walk, the three attack clips
  // and those stills that are set.
  std::vector<int> numbers = sprite.walk;
  for (const Clip& clip : {sprite.attack_standby, sprite.attack_exec, sprite.attack_back}) {
    numbers.insert(numbers.end(), clip.frames.begin(), clip.frames.end());
  }
  for (const auto still : {sprite.stills.stop, sprite.stills.win, sprite.stills.walk_reverse}) {
    if (still) numbers.push_back(*still);
  }
  for (const int number : numbers) EXPECT_TRUE(figureFrame(sprite, number)) << number;
}

// A look is one of several kinds: a single picture is sought in the weapon sheet, a sprite's
// frames in the weaponSprite sheet, and any other kind passes unchecked.
void expectFrames(const ShotImgParam& look) {
  if (const auto* picture = std::get_if<ShotImg>(&look)) {
    EXPECT_TRUE(sheet::weapon[picture->path]) << picture->path;
  } else if (const auto* sprite = std::get_if<ShotSprite>(&look)) {
    for (const auto name : sprite->frames) EXPECT_TRUE(sheet::weaponSprite[name]) << name;
  }
}

std::set<Part> partsMovedBy(const CharaType& type) {
  std::set<Part> parts;
  for (const Stride& stride : type.walk.strides) parts.insert(stride.part);
  for (const PartPose& pose : type.win) parts.insert(pose.part);
  for (const auto& swings : {type.attack, type.secondAttack}) {
    for (const Swing& swing : swings) {
      parts.insert(swing.part);
      if (swing.swap && swing.swap->standIn) parts.insert(*swing.swap->standIn);
    }
  }
  if (type.skyBob) parts.insert(type.skyBob->part);
  return parts;
}

// Whether the figure looks different at any time within the next second.
bool moves(Sandbox& sandbox, const Bone& bone) {
  const auto frame = [&] { return Sprite(bone.part(Part::spriteBody).state()); };
  // The frame's name is compared along with the pose, because a sprite can change its picture
  // while no node moves. Figures without a sprite give an empty name.
  const auto look = [&] { return std::pair(poseOf(bone), frame() ? frame().frame().name() : ""); };
  const auto before = look();
  for (int i = 0; i < framesPerSecond; ++i) {
    sandbox.tick();
    if (look() != before) return true;
  }
  return false;
}

TEST(Cast, IsCompleteAndRefusesStrangers) {
  EXPECT_EQ(charaTypesOf(CharaSide::ally).size(), allyAssetParam().size());
  EXPECT_EQ(charaTypesOf(CharaSide::enemy).size(), 60);
  EXPECT_EQ(charaTypesOf(CharaSide::satan).size(), 9);
  // A name that is not on the roster must throw, even one that ends like a real type.
  EXPECT_THROW(getCharaType("../kappamaki"), std::out_of_range);
}

TEST(Cast, EveryFrameAndPartExists) {
  Sandbox sandbox;
  Json json(sandbox.platform().files);
  forEachOf({CharaSide::ally, CharaSide::enemy, CharaSide::queen, CharaSide::satan},
            [&](const CharaType& type) {
              expectFrames(type.rig);
              if (type.sprite && type.param.charaType != theUndrawn) expectFrames(*type.sprite);
              const Bone bone(sandbox.root(), type);
              bone.setAction(json);
              // The rig and the motions are written separately, so each part a motion names is
              // looked up in the built figure.
              for (const Part part : partsMovedBy(type))
                EXPECT_TRUE(bone.part(part)) << static_cast<int>(part);
              for (const auto pattern : {AttackPattern::first, AttackPattern::second}) {
                for (const ShotParam& shot : type.param.shotsOf(pattern)) {
                  if (!shot.shotImgParam) continue;
                  expectFrames(*shot.shotImgParam);
                  EXPECT_TRUE(ShotLook(sandbox.root(), {}, *shot.shotImgParam, false, json));
                }
              }
            });
  // All types load through the same Json, so this one count covers every load made in the loop.
  EXPECT_EQ(json.getErrorCount(), 0);
}

TEST(Cast, RecordsHangTogether) {
  forEachOf({CharaSide::ally, CharaSide::enemy}, [](const CharaType& type) {
    const CharaTypeParam& param = type.param;
    const bool isEnemy = param.type == CharaSide::enemy;
    // An enemy is a bomb if it has no maxHP; for an ally the asset table says so. The checks below
    // tie the rest of the record to this: a bomb has no bar, no strike time, and exactly two
    // shots.
    const bool isBomb = isEnemy ? !param.maxHP : allyAsset(param.charaType).isBomb();
    EXPECT_EQ(!param.HPBar, isBomb);
    EXPECT_EQ(param.attackTime.exec > 0, !isBomb);
    EXPECT_EQ(param.shotParam.empty(), !param.attackType && !isBomb);
    EXPECT_TRUE(!isBomb || param.shotParam.size() == 2);
    // A flyer is a type whose bob moves the whole bone; a bob of some other part does not make it
    // one.
    EXPECT_EQ(param.isSky(), type.skyBob && type.skyBob->part == Part::bone);
    EXPECT_EQ(param.velocityX < 0, isEnemy);
    EXPECT_EQ(param.attackRefreshCountInterval.has_value(), isEnemy && !isBomb);
    for (const ShotParam& shot : param.shotParam) {
      // Multiplying by facing() turns both sides the same way: an enemy's shot must go left or
      // stay, a fighter's right or stay.
      EXPECT_GE(std::visit([](const auto& move) { return move.x; }, shot.moveType) * param.facing(), 0);
      EXPECT_GE(shot.blowPower.value_or(0) * param.facing(), 0);
      // An armed fighter's shots carry no power in the catalogue, because getFighterParam fills it
      // in from the fighter's own stats.
      EXPECT_EQ(shot.power > 0, isEnemy || isBomb);
      // A flying shot has a picture of its own; a strike has none.
      EXPECT_EQ(shot.shotImgParam.has_value(), std::holds_alternative<ShotVelocity>(shot.moveType));
    }
    for (const std::string_view drop : param.item.value_or(DropParam{}).itemType) {
      EXPECT_TRUE(drop.ends_with("Item") || findItemAsset(drop)) << drop;
      EXPECT_TRUE(sheet::itemIcon[std::string(drop) + "_icon_4040"]) << drop;
    }
  });
}

TEST(Cast, EveryoneWalksAndComesBackToRest) {
  forEachWalker([](Sandbox& sandbox, Actor& actor, const CharaType& type) {
    actor.bone.cancel();  // hovering would pass for walking
    const auto rest = poseOf(actor.bone);
    // A walk of a single frame cannot be told from standing still, so at least two are needed to
    // count.
    const bool hasFrames = type.sprite && type.sprite->walk.size() > 1 && type.param.charaType != theUndrawn;
    actor.bone.walk();
    EXPECT_EQ(moves(sandbox, actor.bone), hasFrames || type.walk.fluctuate || !type.walk.strides.empty());
    actor.bone.stop();
    EXPECT_FALSE(moves(sandbox, actor.bone));
    EXPECT_EQ(poseOf(actor.bone), rest);
  });
}

TEST(Cast, EveryAttackFiresEachShotOnceAndFinishesOnTime) {
  forEachWalker([](Sandbox& sandbox, Actor& actor, const CharaType& type) {
    // Bombs have no bar and no strike time, so they are left out here.
    if (!type.param.HPBar) return;
    const AttackTime& time = type.param.attackTime;
    Attack attack;
    // The same Attack is started twice, and the second start has to bring the second pattern.
    for (const auto pattern : {AttackPattern::first, AttackPattern::second}) {
      actor.fired.clear();
      const double start = actor.age.elapsed();
      attack.start(actor, actor.bone, g::maxFps);
      // One frame short of the three phases the attack is still on, and the next tick ends it.
      sandbox.wait(time.standby + time.exec + time.back - toMilliseconds(1));
      EXPECT_TRUE(actor.isNowAttacking);
      sandbox.tick();
      EXPECT_FALSE(actor.isNowAttacking);

      std::vector<ShotParam> due = type.param.shotsOf(pattern);
      // Shots may be listed in any order but are fired by delay, a missing delay counting as 0.
      // The sort is stable so that shots due together keep their listed order.
      std::ranges::stable_sort(due, {}, [](const ShotParam& shot) { return shot.delay.value_or(0); });
      ASSERT_EQ(actor.fired.size(), due.size());
      for (std::size_t i = 0; i < due.size(); ++i) {
        EXPECT_EQ(actor.fired[i].shot.startY, due[i].startY);
        EXPECT_NEAR(actor.fired[i].time - start, time.standby + due[i].delay.value_or(0), toMilliseconds(1));
      }
    }
  });
}

TEST(Cast, EveryoneCheersAndLeaves) {
  forEachWalker([](Sandbox& sandbox, Actor& actor, const CharaType& type) {
    actor.bone.win(sandbox.platform().random);
    const auto height = [&] { return actor.bone.part(Part::lift).toStage().y - Actor::home.y; };
    double top = height();
    for (int i = 0; i < framesPerSecond; ++i) {
      sandbox.tick();
      top = std::min(top, height());
    }
    // Stage y grows downward, so the highest point of the hop is the smallest y, and it must lie
    // more than 10 px above the rest height.
    EXPECT_LT(top, type.param.bone.y - 10);

    bool isGone = false;
    actor.bone.lose(actor.shadow, Actor::home.x - 50 * type.param.facing(), g::evacuateSpeed,
                    [&] { isGone = true; });
    sandbox.wait(500);
    // The 50 px take one second at evacuateSpeed, so half a second covers 25: a fighter facing
    // right goes from 300 to 275.
    EXPECT_NEAR(actor.chara.x(), Actor::home.x - 25 * type.param.facing(), 1e-6);
    // The shadow's offset is mirrored too, now that the figure has turned round.
    EXPECT_NEAR(actor.shadow.x(), actor.chara.x() - type.param.shadow.x, 1e-6);
    EXPECT_EQ(actor.bone.xScale(), -1);
    EXPECT_EQ(actor.bone.x(), -type.param.bone.x);
    sandbox.wait(500);
    EXPECT_TRUE(isGone);
    EXPECT_FALSE(actor.chara || actor.shadow || actor.bone);
  });
}

TEST(Cast, AFightersRecordTakesItsOwnStatsAndABombsTheCatalogues) {
  const auto powers = [](const CharaTypeParam& param) {
    std::vector<std::pair<int, double>> all;
    for (const ShotParam& shot : param.shotParam) all.emplace_back(shot.power, shot.blowPower.value_or(0));
    return all;
  };
  using testing::Pair;
  // The first two shots take the full PW of 45 and the other three 22, its half rounded down; the
  // blow powers are left as the catalogue has them.
  const CharaTypeParam shrimp = getFighterParam({.CT = "ebishippo2", .HP = 77, .PW = 45, .SP = 120});
  EXPECT_EQ(shrimp.maxHP, 77);
  EXPECT_EQ(shrimp.speed, 120);
  EXPECT_THAT(powers(shrimp),
              ElementsAre(Pair(45, 100), Pair(45, 100), Pair(22, 0), Pair(22, 0), Pair(22, 0)));

  // The PW and SP given here are overruled: the bomb keeps 1940 power and speed 200, and it has no
  // HP at all.
  const CharaTypeParam bomb = getFighterParam({.CT = "zb_hijo", .PW = 1, .SP = 1});
  EXPECT_FALSE(bomb.maxHP);
  EXPECT_EQ(bomb.speed, 200);
  EXPECT_THAT(powers(bomb), ElementsAre(Pair(1940, 280), Pair(1940, 280)));
}

}  // namespace
}  // namespace pelloran
