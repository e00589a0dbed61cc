/*
 * Stages three short plays on top of ResultStage, one for each kind of result. A constructor sets
 * out the dolls and, except for an evolution, hands over the verdict and gains. The base then
 * calls perform, and a chain of tween callbacks runs until it reaches finale. A skip goes through
 * breakOff instead, and changeScenery must cope with a figure left in mid-motion. The order in
 * which dolls are added to dolls_ is the order in which they appear.
 */
#include "scene/roster/charaInfo/covers/getCompositeActionView.h"

#include "gen/catalog/Color.h"
#include "gen/widget/icons.h"
#include "gen/widget/ornaments.h"
#include "scene/roster/charaInfo/covers/ResultStage.h"
#include "script/getCharaParamView.h"

namespace pelloran {
namespace {

// The tea-serving doll, or the fanged one that comes only to a great success.
enum class Doll { cha, gabu };

// Frame names are put together from doll, pose, number and size, counting from 1: the first frame
// of the tea doll with a sword is "cha_shinai_1_98120". A new pose needs its pictures named this
// way in the karakuri sheet.
Sprite dollSprite(const Group& parent, Doll doll, std::string_view pose, int frames, std::string_view size,
                  Sequence sequence) {
  for (int frame = 1; frame <= frames; ++frame) {
    const std::string name =
        (doll == Doll::cha ? "cha" : "gabu") + std::string(pose) + std::to_string(frame) + std::string(size);
    sequence.frames.push_back(sheet::karakuri[name]);
  }
  Sprite sprite = parent.sprite(sequence);
  sprite.play();
  return sprite;
}

Sprite KarakuriSprite(const Group& parent, Doll doll) {
  return dollSprite(parent, doll, "_", 2, "_9595", {.time = 600});
}

Sprite KarakuriShinaiSprite(const Group& parent, Doll doll) {
  return dollSprite(parent, doll, "_shinai_", 4, "_98120", {.time = 200, .bounce = true});
}

// Three dolls with bamboo swords meet the fighter, one after the other.
class TrainingStage : public ResultStage {
 public:
  TrainingStage(CharaInfoOverlay& overlay, const rules::TrainingResult& result)
      : ResultStage(overlay, "mekuri_training_5098", overlay.fighter()) {
    const rules::PerStat& gains = result.gains;
    // The total is tested first, so a training that gained nothing is a failure even if it was
    // marked a great success. The third doll below follows this verdict, not the flag.
    const Verdict verdict = gains.total() == 0      ? Verdict::failure
                            : result.isGreatSuccess ? Verdict::greatSuccess
                                                    : Verdict::success;
    for (const Doll doll : {Doll::cha, Doll::cha, verdict == Verdict::greatSuccess ? Doll::gabu : Doll::cha})
      KarakuriShinaiSprite(dolls_, doll).setPosition(wings);
    addHitSpots();
    figure_.bone.walk();
    // setOutcome receives a span over this local array, which is gone when the constructor
    // returns.
    const Gain rows[] = {
        {"icon_maxHP_2626", gains.maxHP}, {"icon_power_2626", gains.power}, {"icon_speed_2626", gains.speed}};
    setOutcome(verdict, rows);
  }

 private:
  static constexpr Point wings{g::CW + 49, g::CH / 2 - 12};
  static constexpr Point strikeAt{figureAt.x + 80, g::CH / 2};
  // The fighter halts 20 units short of the doll, which stops at figureAt.x + 80.
  static constexpr double lungeX = figureAt.x + 60;
  static constexpr double lungeTime = 400, retreatTime = 1600;
  static constexpr int hitSpotCount = 5, hitScatter = 50;

  void addHitSpots() {
    constexpr std::pair<std::string_view, std::string_view> effects[] = {
        {"particle/strike_m.json", "particle/img/strike_7777.png"},
        {"particle/maskCircle_m.json", "particle/img/maskCircle_4848.png"},
        {"particle/broken_m.json", "particle/img/circle_1616.png"},
    };
    // Five spots with three emitters each are built in advance and stopped, so a strike only has
    // to move and start them.
    hitSpots_.resize(hitSpotCount);
    for (std::vector<Emitter>& spot : hitSpots_) {
      for (const auto& [settings, texture] : effects)
        spot.emplace_back(view_.emitter(overlay_.services().json.jsonToTable(settings, texture))).stop();
    }
  }

  void perform() override { bout(0); }

  // Plays one bout and starts the next from its last callback. Both sides lunge for 400 ms, the
  // doll's arrival sets off the strike, and the fighter's arrival sends both back for 1600 ms.
  // Only the fighter's return leads on, so three dolls take about 6 seconds before bout(3) finds
  // no doll left and calls finale.
  void bout(int number) {
    if (number == dolls_.childCount()) return finale();
    const Node doll = dolls_.children()[number];
    doll.to({.x = strikeAt.x, .time = lungeTime, .onComplete = [this] { strike(); }});
    figure_.to({.x = lungeX, .time = lungeTime, .onComplete = [this, doll, number] {
                  doll.to({.x = wings.x, .time = retreatTime});
                  figure_.to({.x = figureAt.x, .time = retreatTime, .onComplete = [this, number] {
                                bout(number + 1);
                              }});
                }});
  }

  void strike() {
    const auto scatter = [this] { return 1.0 * overlay_.random().between(-hitScatter, hitScatter); };
    for (const std::vector<Emitter>& spot : hitSpots_) {
      // The place is drawn once per spot, up to 50 units from strikeAt on each axis, so the three
      // effects of a spot burst together.
      const Point at = strikeAt + Point{scatter(), scatter()};
      for (const Emitter& emitter : spot) {
        emitter.setPosition(at);
        emitter.start();
      }
    }
    overlay_.play(SystemSound::bishi002);
  }

  // The bouts hang together by onComplete callbacks alone. A tween left running on the fighter or
  // a doll could still strike, or start another bout after the skip.
  void breakOff() override {
    figure_.cancelTweens();
    figure_.bone.cancel();
    for (const Node& doll : dolls_.children()) doll.cancelTweens();
  }

  void changeScenery() override {
    figure_.bone.stop();
    // A skip may have stopped the fighter in the middle of a lunge, so it is put back where it
    // stands for the reveal.
    figure_.setPosition(figureAt);
  }

  std::vector<std::vector<Emitter>> hitSpots_;
};

// Dolls walk up to the fighter in single file, and it swallows what each one brings.
class ServingStage : public ResultStage {
 protected:
  using ResultStage::ResultStage;

  static constexpr Point onTray{-25, -22};

  // The doll's sprite sits inside a group that starts in the wings. Whatever a caller adds to the
  // returned group, such as an icon on the tray, travels with the doll.
  Group addDoll(Doll doll) {
    Group group = dolls_.group(wings);
    KarakuriSprite(group, doll);
    return group;
  }

 private:
  static constexpr Point wings{g::CW + 47.5, g::CH / 2};
  static constexpr double arrivalX = figureAt.x + 32;
  static constexpr double walkTime = 2000, walkInterval = 800;
  static constexpr double popHeight = 32, popScale = 2, popTime = 200;

  // Doll number i, counted from 0, sets out after i × 800 ms and arrives 2000 ms later: three
  // dolls arrive at 2000, 2800 and 3600 ms. At least one doll is needed, since finale is reached
  // only through serve.
  void perform() override {
    double delay = 0;
    for (const Node& doll : dolls_.children()) {
      doll.to({.x = arrivalX, .time = walkTime, .delay = delay, .onComplete = [this, doll] { serve(doll); }});
      delay += walkInterval;
    }
  }

  void breakOff() override {
    figure_.body.cancelTweens();
    dolls_.removeChildren();
  }

  // The doll is removed before the pop starts, so the count tells how many are still to come. With
  // two dolls, the first pop ends at 2200 ms with one left, and the second at 3000 ms with none,
  // which calls finale. A pop must stay shorter than walkInterval, or two pops could both end with
  // an empty stage and call finale twice.
  void serve(const Node& doll) {
    doll.remove();
    overlay_.play(SystemSound::puyon);
    figure_.body.from({.y = -popHeight, .scale = popScale, .time = popTime, .onComplete = [this] {
                         if (dolls_.childCount() == 0) finale();
                       }});
  }
};

class CompositeStage : public ServingStage {
 public:
  CompositeStage(CharaInfoOverlay& overlay, const rules::CompositeResult& result)
      : ServingStage(overlay, "mekuri_composite_5098", overlay.fighter()) {
    // Each material gets its own tea doll with its icon on the tray. The doll of a great success
    // is added last, so it closes the file, and it carries no icon.
    for (const std::string& material : result.extractCharaType)
      CharaIcon(addDoll(Doll::cha), material, onTray, false);
    if (result.isGreatSuccess) addDoll(Doll::gabu);
    const Gain rows[] = {{"icon_luck_2626", result.totalLuck}};
    setOutcome(result.isGreatSuccess ? Verdict::greatSuccess : Verdict::success, rows);
  }

 private:
  // A skip may have caught the figure in the middle of a pop.
  void changeScenery() override {
    figure_.body.setPosition({});
    figure_.body.setScale(1);
  }
};

class EvolutionStage : public ServingStage {
 public:
  // The saved game already holds the evolved type, so the fighter is built from its earlier type
  // for the performance. No outcome is set, which leaves the ending to the base's defaults.
  EvolutionStage(CharaInfoOverlay& overlay, const EvolutionResult& result)
      : ServingStage(overlay, "mekuri_evolution_5098",
                     getCharaParam(overlay.cont(), overlay.charaOrgId(), result.beforeCharaType)) {
    ItemIcon(addDoll(Doll::cha), "evolutionItem", onTray, false);
  }

 private:
  static constexpr double entranceScale = 5, entranceTime = 2000;
  static constexpr Point typeNameAt = figureAt + Point{-60, -96};
  static constexpr double namePadding = 24, namePlateHeight = 22;

  // Swaps the old figure for the evolved one, which also discards a pop cut short by a skip. The
  // radiation is added before the new figure so that it lies beneath it.
  void changeScenery() override {
    const CharaParam evolved = overlay_.fighter();
    figure_.remove();
    addRadiation(view_, figureAt, evolved.type->rarity);
    figure_ = charaFigure(view_, figureAt, evolved, overlay_.services().json);
    figure_.body.from({.scale = entranceScale, .time = entranceTime});
    // The plate is sized from the finished text, so the text must come first: a name 76 units wide
    // gets a plate of 100. The plate would then cover the name, hence the final toFront.
    const Text name = typeNameText(view_, *evolved.type, typeNameAt);
    addRim(view_.roundedRect(typeNameAt + Point{name.width() / 2, 0},
                             {name.width() + namePadding, namePlateHeight}, namePlateHeight / 2,
                             {.tint = Color::gunjo}));
    name.toFront();
  }
};

}  // namespace

std::unique_ptr<CharaPage> getCompositeActionView(CharaInfoOverlay& overlay,
                                                  const rules::TrainingResult& result) {
  return std::make_unique<TrainingStage>(overlay, result);
}

std::unique_ptr<CharaPage> getCompositeActionView(CharaInfoOverlay& overlay,
                                                  const rules::CompositeResult& result) {
  return std::make_unique<CompositeStage>(overlay, result);
}

std::unique_ptr<CharaPage> getCompositeActionView(CharaInfoOverlay& overlay, const EvolutionResult& result) {
  return std::make_unique<EvolutionStage>(overlay, result);
}

}  // namespace pelloran
