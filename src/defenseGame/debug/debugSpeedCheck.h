// Checks for whoever tunes the cast. Bodies that move too far in one frame pass through each other,
// so each kind has a top speed. A failed check throws std::logic_error, naming the culprit.
// No battle calls them.
#pragma once

namespace pelloran {

struct CharaTypeParam;
struct Field;
struct ShotParam;

namespace debugSpeedCheck {

void shotVelocity(const CharaTypeParam& param);
// A fighter's record must carry its own speed.
void charaVelocity(const CharaTypeParam& param);
void kamehamehaVelocity(const ShotParam& shot);
// Everyone is on the field, and no fighter on the ground has slipped past an enemy on the ground.
void charaSneakCheck(const Field& field);

}  // namespace debugSpeedCheck
}  // namespace pelloran
