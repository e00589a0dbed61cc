// One page of a collection: a type's number, name and description, beside its figure or, for an item,
// a fighter who models it.
#pragma once

#include "gen/catalog/typeTexts.h"
#include "scene/Screen.h"

namespace pelloran {

class LibraryInfoOverlay : public Overlay {
 public:
  LibraryInfoOverlay(Services& services, Group view, const to::LibraryCharaInfo& chara);
  LibraryInfoOverlay(Services& services, Group view, const to::LibraryItemInfo& item);

 private:
  LibraryInfoOverlay(Services& services, Group view, std::string_view pankuzu, int libNum,
                     const TypeText& text, double descHeight);

  Group page_;  // its origin is the panel's top left
};

}  // namespace pelloran
