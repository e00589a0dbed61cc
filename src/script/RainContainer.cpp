#include "script/RainContainer.h"

#include "gen/catalog/Json.h"

namespace pelloran {
namespace {

constexpr double sourceHeight = 48;  // above the top edge, so that nothing is seen being born
constexpr double fadeTime = 1000;

}  // namespace

RainContainer::RainContainer(const Group& parent, Json& json, const RainContainerParam& param)
    : Group(parent.container(param.at, param.size)), alpha_(param.alpha) {
  emitter_ = emitter(json.jsonToTable(param.fall.json, param.fall.texture),
                     {0, -param.size.height / 2 - sourceHeight});
  emitter_.setAlpha(0);
}

void RainContainer::start() const {
  emitter_.start();
  emitter_.to({.alpha = alpha_, .time = fadeTime});
}

}  // namespace pelloran
