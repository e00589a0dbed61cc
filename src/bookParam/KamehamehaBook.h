// The strip of the ten special attacks: an icon for each one released and a padlock for the rest.
#pragma once

#include <functional>
#include <string_view>

#include "gen/widget/Book.h"
#include "kamehamehaParam/kamehamehaTypeParam.h"

namespace pelloran {

class KamehamehaBook {
 public:
  // Where it lies: across the pre-battle screen, or along the bottom of the demonstration.
  enum class Mode { selected_DandK, modKamehameha };
  using TapListener = std::function<void(const KamehamehaTypeRow&)>;

  // A tap on a released attack only tells the listener: it neither clicks nor moves the mark.
  KamehamehaBook(Audio& audio, const Group& parent, int releaseKamehameha, Mode mode,
                 const TapListener& onTap);

  const Group& view() const { return book_.view(); }
  // Marks that attack's icon, and no other. Gives the icon.
  Group setFocus(std::string_view kamehamehaType);

 private:
  Book book_;
  double focusAlpha_;
  Owned<Image> focus_;
};

}  // namespace pelloran
