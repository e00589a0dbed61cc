/*
 * Turns a tap on the strip into an immediate demonstration of that attack. The strip reports the
 * chosen row to onChosen, which moves the focus, rewrites the detail box and then reloads and
 * fires the pad. There is no charge to wait for, and a new choice may interrupt an attack under
 * way.
 */
#include "defenseGame/special/KamehamehaPicker.h"

#include <string>

#include "defenseGame/special/LaunchPad.h"
#include "gen/Services.h"
#include "gen/catalog/Color.h"

namespace pelloran {
namespace {

constexpr Point backdropAt{g::CW / 2, 293};
constexpr Point detailAt{g::CW / 2, 256};
constexpr Extent detailSize{240, 32};
constexpr Rgb detailEdge{0.36, 0.24, 0.16};
constexpr Point nameAt{-110, 0};
constexpr Point descAt{-110, -36};
constexpr Point powerTopRight{118, -14};
constexpr Point blowTopRight{118, -2};

void addStat(const Group& detail, std::string_view label, Point topRight, std::string_view value) {
  detail.image(sheet::gen[label], topRight, {.anchor = Anchor::topRight});
  detail.text(value, topRight - Point{1, 0}, {.size = 9, .bold = true, .anchor = Anchor::topRight});
}

// The box is rebuilt from nothing on each choice. Without the clearing, the new texts would be
// laid over those of the previous attack, while the group itself keeps its place on the stage.
void describe(const Group& detail, const KamehamehaTypeRow& row) {
  detail.removeChildren();
  detail.roundedRect({}, detailSize, 2, {.tint = Color::konjiki}).setStroke(1, detailEdge);
  detail.text(row.viewName, nameAt, {.size = 14, .bold = true, .anchor = Anchor::left});
  if (row.desc) detail.text(*row.desc, descAt, {.size = 11, .bold = true, .anchor = Anchor::left});

  const ShotParam& shot = kamehameha(row.type).shot;
  // The figures come from the attack's own shot, so the box shows what the pad will fire. A
  // knock-back loses its fraction, 12.7 reading as 12, and an absent one reads as two dashes.
  addStat(detail, "rRect_power_4212", powerTopRight, std::to_string(shot.power));
  addStat(detail, "rRect_blow_4212", blowTopRight,
          shot.blowPower ? std::to_string(static_cast<int>(*shot.blowPower)) : "--");
}

}  // namespace

// The strip's callback captures this object's address, so the picker must stay where it was built.
// The detail group starts empty and is first filled by a choice.
KamehamehaPicker::KamehamehaPicker(Services& services, const Group& parent, LaunchPad& pad)
    : sounds_(services.sounds),
      pad_(pad),
      backdrop_(parent.image(sheet::bookBack["bookBack_56858"], backdropAt, {.tint = Color::konjiki})),
      strip_(services.platform.audio, parent, services.cont().releaseKamehameha,
             KamehamehaBook::Mode::modKamehameha, [this](const KamehamehaTypeRow& row) { onChosen(row); }),
      detail_(parent.group(detailAt)) {}

void KamehamehaPicker::onChosen(const KamehamehaTypeRow& row) {
  strip_.setFocus(row.type);
  describe(detail_, row);
  // Shots of the previous attack go first, so that only the new one is seen. The pad must be set
  // before it is fired, because setting it replaces the script that firing starts.
  pad_.shotRemove();
  pad_.set(row.type);
  pad_.firePad();
  sounds_.click();
}

}  // namespace pelloran
