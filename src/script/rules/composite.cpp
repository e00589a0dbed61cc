/*
 * Decides who can be combined with whom, prices the picks and carries the combining out. The
 * page's questions and the final check share the same predicates, so what is dimmed is also
 * refused. The combining repeats the whole check first and changes nothing when refused.
 */
#include "script/rules/composite.h"

#include <array>

#include "defenseGameParam/allyAssetParam.h"
#include "gen/catalog/g.h"
#include "gen/catalog/str.h"
#include "script/rules/goals.h"
#include "script/rules/selling.h"
#include "script/rules/training.h"

namespace pelloran::rules {
namespace {

// Indexed by the number picked. Each further one costs less: five cost 7500, not 10000. A count
// beyond the limit makes at() throw.
constexpr std::array<Money, pickLimit + 1> priceByCount = {0, 2000, 3800, 5400, 6800, 7500};

// Forms of one evolution line share one base form object, so comparing addresses is enough.
bool isCandidate(const CharaRecord& subject, const CharaRecord& other) {
  const AllyAsset& type = allyAsset(other.CT);
  return type.isBomb() || &type.baseForm() == &allyAsset(subject.CT).baseForm();
}

}  // namespace

std::vector<OrgId> compositeCandidates(const Cont& cont, const OrgId& subject) {
  std::vector<OrgId> ids;
  for (const auto& [id, fighter] : cont.chara) {
    if (isCandidate(cont.chara.at(subject), fighter)) ids.push_back(id);
  }
  return ids;
}

bool canComposite(const Cont& cont, const OrgId& subject) {
  const CharaRecord& fighter = cont.chara.at(subject);
  // The subject is always its own candidate, so another one exists only from a count of two.
  return !allyAsset(fighter.CT).isBomb() && fighter.LK < g::highestAllyLuck &&
         compositeCandidates(cont, subject).size() > 1;
}

bool isMaterial(const Cont& cont, const OrgId& subject, const OrgId& other) {
  return other != subject && isExpendable(cont, other) &&
         isCandidate(cont.chara.at(subject), cont.chara.at(other));
}

Money compositePrice(const Picks& materials) { return priceByCount.at(materials.ids().size()); }

std::optional<Refusal> checkComposite(const Cont& cont, const OrgId& subject, const Picks& materials) {
  if (materials.empty()) return Refusal{str::notSelectedChara};
  const auto isUsable = [&](const OrgId& id) { return isMaterial(cont, subject, id); };
  if (!canComposite(cont, subject) || !std::ranges::all_of(materials.ids(), isUsable)) {
    return Refusal{str::notOffered};
  }
  if (cont.money < compositePrice(materials)) return Refusal{str::tarinaiMoney};
  return std::nullopt;
}

Outcome<CompositeResult> composite(Cont& cont, const OrgId& subject, const Picks& materials, Random& random) {
  if (const auto refusal = checkComposite(cont, subject, materials)) return *refusal;
  // Rolled after the check, so a refused combining uses up no random number.
  CompositeResult result{.isGreatSuccess = g::isGreatSuccessComposite(random)};
  for (const OrgId& id : materials.ids()) {
    // A reference into the roster: luck and type must be read before the erase below ends it.
    const CharaRecord& material = cont.chara.at(id);
    result.totalLuck += material.LK;
    result.extractCharaType.push_back(material.CT);
    cont.chara.erase(id);
  }
  if (result.isGreatSuccess) result.totalLuck = greatSuccessGain(result.totalLuck);
  // Still there after the erasing, because isMaterial rejects the subject itself.
  int& luck = cont.chara.at(subject).LK;
  // Only the stored luck is capped; result.totalLuck keeps the full gain.
  luck = std::min(luck + result.totalLuck, g::highestAllyLuck);
  cont.money -= compositePrice(materials);
  mark(cont, DairyTask::composite);
  return result;
}

}  // namespace pelloran::rules
