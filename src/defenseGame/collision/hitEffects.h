// What the player sees and hears when two things meet.
#pragma once

#include "platform/Geometry.h"

namespace pelloran {

class Shot;
struct Field;

// The small flash of two bodies bumping, or of a shot on a shield.
void startContactFlash(const Field& field, Point at);

struct HitLook {
  bool isCriticalHit;  // is bigger, and throws up a comic-strip sound word
  bool isOnFortress;
};

void startCollisionEffect(Field& field, const Shot& shot, HitLook hit);

}  // namespace pelloran
