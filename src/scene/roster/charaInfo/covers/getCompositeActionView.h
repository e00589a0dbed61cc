// The short play in which clockwork dolls act out a training, a combining or an evolution. The saved game
// has been changed already; the play only shows it. Hand it to the overlay's `present`.
#pragma once

#include "scene/roster/charaInfo/CharaPage.h"
#include "script/rules/composite.h"
#include "script/rules/training.h"

namespace pelloran {

struct EvolutionResult {
  std::string beforeCharaType;
};

std::unique_ptr<CharaPage> getCompositeActionView(CharaInfoOverlay& overlay,
                                                  const rules::TrainingResult& result);
std::unique_ptr<CharaPage> getCompositeActionView(CharaInfoOverlay& overlay,
                                                  const rules::CompositeResult& result);
std::unique_ptr<CharaPage> getCompositeActionView(CharaInfoOverlay& overlay, const EvolutionResult& result);

}  // namespace pelloran
