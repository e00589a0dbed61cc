// Combining: a fighter takes in up to five others, its materials, and gains their luck. Luck beyond the
// ceiling is lost. After a combining the picks name fighters that are gone: clear them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script/rules/Picks.h"
#include "script/rules/Refusal.h"

namespace pelloran::rules {

// Whom the page lists: the subject itself, its type, its evolution line and every bomb, by id.
std::vector<OrgId> compositeCandidates(const Cont& cont, const OrgId& subject);
// Whether the info page offers it: no bomb, luck to gain, and another candidate, usable or not.
bool canComposite(const Cont& cont, const OrgId& subject);
// Whether a fighter can be picked. The other candidates are dimmed.
bool isMaterial(const Cont& cont, const OrgId& subject, const OrgId& other);

// For the whole combining; it depends only on how many they are.
Money compositePrice(const Picks& materials);

struct CompositeResult {
  int totalLuck = 0;  // the gain as the result stage shows it: the ceiling is not applied
  bool isGreatSuccess = false;
  std::vector<std::string> extractCharaType;  // of each material, in the order picked
};

// Refuses when nothing is picked, then too little money.
std::optional<Refusal> checkComposite(const Cont& cont, const OrgId& subject, const Picks& materials);
// What the materials wore stays owned. Marks its daily task.
Outcome<CompositeResult> composite(Cont& cont, const OrgId& subject, const Picks& materials, Random& random);

}  // namespace pelloran::rules
