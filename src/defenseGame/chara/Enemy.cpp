#include "defenseGame/chara/Enemy.h"

#include <algorithm>
#include <string>

#include "charaBoneParam/cast.h"
#include "defenseGame/Field.h"
#include "defenseGame/removeAfter.h"
#include "gen/Services.h"

namespace pelloran {
namespace {

constexpr int mostExtraSteps = 60;  // so that those who hold a position do not all hold the same
constexpr int mostExtraMoney = 9;
constexpr double backFireAlpha = 0.2;
constexpr double itemRise = 50;
constexpr double itemTurn = 720;
constexpr double moneyOffsetX = 20;
constexpr double moneyDigitWidth = 20;
constexpr double moneyRise = 80;

// Whatever its width, its front edge starts level with that of its fortress.
double startX(const QuestParam& quest, const CharaTypeParam& param) {
  return quest.satanX() - g::charaBodySideS_half + param.bodyW() / 2;
}

}  // namespace

Enemy::Enemy(Field& field, int id, std::string_view charaType)
    : Walker(field, id, getCharaTypeParam(charaType), startX(field.quest, getCharaTypeParam(charaType)),
             field.enemyAttacks[getCharaTypeParam(charaType).charaType]) {
  attackRefreshCountInterval_ = param().attackRefreshCountInterval;
}

bool Enemy::buildStep() {
  Random& random = field_.random;
  if (!bone_) {
    buildFigure();
    refreshCount_ = g::enemyRefreshCountVariance(random);
    startMoving();
    dress();
    return false;
  }
  velocityX_ = param().velocityX + g::charaWalkVelocityXVariance(random);
  if (param().stopCount) stepsLeft_ = *param().stopCount + random.between(1, mostExtraSteps) + 1;
  if (param().money) money_ = *param().money + random.between(1, mostExtraMoney);
  takeField(g::filter::enemy_body);
  return true;
}

void Enemy::dress() {
  if (param().backFireType) {
    ParticleSettings flames = field_.services.json.jsonToTable("particle/backFire_l.json", softParticle);
    flames.absolutePosition = false;
    const Emitter backFire = view_.emitter(flames, {param().bone.x, param().bodyH() / 2});
    backFire.setAlpha(backFireAlpha);
    backFire.toBack();
  }
  if (isBomb()) return;
  const Point markAt = buildBar(*param().maxHP);
  if (param().isHeavy) badges_.image(sheet::gen["heavy_2020"], markAt);
}

void Enemy::advance() {
  if (stepsLeft_ == 0) return halt();
  if (stepsLeft_) --*stepsLeft_;
  step(velocityX_ * (field_.isRaining() ? g::enemyWalkVelocityX_rain : 1));
}

void Enemy::strike(int meanFps) { findsFoe(Probe::near) ? startAttack(meanFps) : walkOn(); }

Walker::Fate Enemy::settle(int meanFps) {
  if (burnFuse(meanFps)) return die();
  if (!isDrained()) return Fate::stays;

  const std::optional<DropParam>& drops = param().item;
  if (drops && field_.luckCoeff.roll(drops->prob, field_.random)) dropItem(*drops);
  if (money_) dropMoney(*money_);
  return die();
}

void Enemy::dropItem(const DropParam& drops) {
  const int pick = field_.random.between(1, static_cast<int>(drops.itemType.size()));
  const std::string_view itemType = drops.itemType[pick - 1];
  field_.spoils.store(itemType, field_.services.platform.now());
  field_.play(QuestSound::kiran);

  const Frame icon = sheet::itemIcon[std::string(itemType) + "_icon_4040"];
  removeAfter(field_.dropGrp.image(icon, body_.position()), {.y = body_.y() - itemRise,
                                                             .rotation = itemTurn,
                                                             .time = g::itemTransitionTime,
                                                             .easing = Easing::outElastic,
                                                             .tag = tag::getItem});
}

void Enemy::dropMoney(int money) {
  field_.spoils.getMoney += money;
  const Group figure = field_.dropGrp.group(body_.position() + Point{moneyOffsetX, 0});
  Imaber(figure, money, {.align = Align::left, .digits = &sheet::number_2024y});
  // Many fall at their own gate, where the last digits would be beyond the end of the field.
  const double width = moneyDigitWidth * static_cast<double>(std::to_string(money).size());
  figure.setX(std::min(figure.x(), field_.quest.gameWidth - width));
  removeAfter(figure, {.y = figure.y() - moneyRise,
                       .time = g::moneyTransitionTime,
                       .easing = Easing::outExpo,
                       .tag = tag::getItem});
}

}  // namespace pelloran
