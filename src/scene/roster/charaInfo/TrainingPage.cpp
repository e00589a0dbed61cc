/*
 * Gives a calculator to each stat that can still grow and offers the amounts set in them for one
 * training. A press of an arrow redraws the total, while the rules are asked only when the
 * training button is pressed. On success the result is shown on a cover; on a refusal the page
 * stays as it is, amounts included.
 */
#include "scene/roster/charaInfo/TrainingPage.h"

#include "gen/catalog/Color.h"
#include "gen/catalog/str.h"
#include "scene/roster/charaInfo/covers/getCompositeActionView.h"
#include "scene/roster/charaInfo/pagePos_tab_charaInfo.h"

namespace pelloran {
namespace {

namespace pos = pagePos::training;

// Five columns give steps from 1 to 10000.
constexpr int inputColumns = 5;
constexpr TextStyle costStyle{.size = 11, .bold = true, .colour = Color::black, .anchor = Anchor::right};
constexpr TextStyle descStyle{.size = 9,
                              .bold = true,
                              .colour = Color::red,
                              .width = pos::descSize.width,
                              .height = pos::descSize.height,
                              .anchor = Anchor::topLeft};

}  // namespace

TrainingPage::TrainingPage(CharaInfoOverlay& overlay, const Group& parent) : CharaPage(overlay, parent) {
  addCard("back_training_476246");
  view_.text(str::minimumCostDesc, pos::descText, descStyle);
  total_ = Imaber(view_, "0", {.at = pos::totalMoney, .digits = &sheet::number_1632, .color = Color::black});
  for (const Stat stat : allStats) addColumn(overlay.fighter(), stat);
  addButton("training_def_8834", pagePos::mainBtn, [this] { onTraining(); });
  addBackButton(pagePos::backBtn, [this] { onBack(); });
}

void TrainingPage::addColumn(const CharaParam& fighter, Stat stat) {
  const Group column = view_.group(placeOf(pos::columns, stat));
  addGrowthMark(column, fighter, stat, pos::growth);
  // No cost means that the stat cannot be trained.
  const std::optional<int> cost = rules::minimumCost(fighter, stat);
  if (!cost) {
    // A stat with a value of its own shows the limit picture; one without shows the defence
    // picture.
    column.image(sheet::scene[fighter.own(stat) ? "paramLimit_12048" : "defenseOnly_12048"], pos::input);
    // Leaving here keeps the stat out of inputs_, so amounts never sets anything for it.
    return;
  }
  column.text(str::minimumCost + std::to_string(*cost), pos::minimumCost, costStyle);
  // Built in place, because a Calculator cannot be copied and its arrows hold its address. A map
  // does not move its elements, so that address stays good as others are added.
  inputs_.try_emplace(stat, overlay_.sounds(), column,
                      Calculator::Param{.at = pos::input,
                                        .columns = inputColumns,
                                        .highest = rules::trainingAmountLimit,
                                        .onUpdate = [this] { total_.update(amounts().total()); }});
}

rules::PerStat TrainingPage::amounts() const {
  rules::PerStat amounts;
  // Read from the calculators at each call, so the total and the training use the same source.
  for (const auto& [stat, input] : inputs_) amounts[stat] = input.get();
  return amounts;
}

void TrainingPage::onTraining() {
  const auto result = rules::train(overlay_.cont(), overlay_.charaOrgId(), amounts(), overlay_.random());
  // The amounts are judged by the rule alone; nothing is tested on the page before.
  if (const auto refusal = result.refusal()) return overlay_.notice(*refusal);
  overlay_.heading().update(Heading::Kind::money);
  overlay_.present(getCompositeActionView(overlay_, *result));
}

void TrainingPage::onBack() {
  // May hold `this`: the page is destroyed only when the slide back has ended, which also releases
  // the spinner.
  overlay_.behindSpinner([this] {
    overlay_.holdSpinner();
    overlay_.backToInfoPage();
  });
}

}  // namespace pelloran
