// The shorthand in which the types of ally/, enemy/ and fortress/ are written: the rigs, walks, swings and
// shots that several of them share.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "charaBoneParam/CharaType.h"

namespace pelloran::cast {

using enum AttackType;
using enum Part;
using enum ParticleType;
using enum PositionType;
using enum Size;
using namespace Anchor;  // NOLINT(google-build-using-namespace)
namespace look = shotImgParam;

inline constexpr auto no = std::nullopt;
inline constexpr WalkType attackingWalk = WalkType::attackingWalk;

// The heights at which shots start.
inline constexpr double low = g::shotBodyY.S;
inline constexpr double middle = g::shotBodyY.M;
inline constexpr double high = g::shotBodyY.L;
inline constexpr double skyTop = 0;

// Rigs

RigPart group(Part part, Point at, std::vector<RigPart> members, double rotation = 0);
// A `headGrp` that holds one picture.
RigPart headOf(std::string_view frame, Point at, Point anchor = bottom);
RigPart hidden(RigPart part);
RigPart mirrored(RigPart part);
RigPart thrown(RigPart part);
RigPart alphaKept(RigPart part);
// That type with a shield in front, which stops the shots that fly.
CharaType shielded(CharaType type, std::string_view frame, Point at);
// The first part of that name, for a form that differs from its base in a picture or two.
RigPart& partOf(CharaType& type, Part part);

// The little two-legged body beneath most of the heads. A fighter's faces right and an enemy's left.
struct Biped {
  std::string_view arm;
  std::string_view body;
  std::string_view head;
  Point headAt{0, -8};
};
std::vector<RigPart> smallBiped(const Biped& pictures);
std::vector<RigPart> smallEnemyBiped(const Biped& pictures);

// One picture standing on two feet.
std::vector<RigPart> onFeet(std::string_view foot, Point mFootAt, Point pFootAt, std::string_view body,
                            Point bodyAt = {});

// The pictures that tell apart two enemies of one build.
struct LimbPictures {
  std::string_view mArm, pArm, foot, body, head;
};

// Walks

// Turns to `about` + `angle`, then to `about` - `angle`.
Stride sway(Part part, double angle, double about = 0);
// The two feet, one against the other.
Walk stepping(double angle, double time, const std::vector<Stride>& also = {});
// The feet, with each arm against the foot of its side.
Walk limbSwing(double angle, double time, const std::vector<Stride>& also = {});

// Attacks

// The whole figure draws back to `standby`, darts to `exec` and returns.
Swing lunge(double exec, std::optional<double> standby = {});
Swing turn(Part part, std::optional<double> standby, std::optional<double> exec, std::optional<double> back);
std::vector<PartPose> armsUp();
// Turns a figure caught walking back to face the foe again.
inline constexpr PartPose facingTheFoe{bone, {.xScale = 1}};
Puff muzzleSmoke(Point at);

// Shots

// The path of one unseen blow: `reach` units ahead.
struct Sweep {
  double startY = low;
  double time = g::shotTransitionTime;
  double reach = g::charaBodySideS;
  std::optional<double> delay;
};

// A fighter's blows. Its power and knock-back are the fighter's own.
std::vector<ShotParam> melee(const std::vector<Sweep>& sweeps, ParticleType particleType = strike);
// An enemy's blows, each like `shot`.
std::vector<ShotParam> enemyMelee(const ShotParam& shot, const std::vector<Sweep>& sweeps);

// The path of one flying shot, such as {middle, {x, y, gravity}, after(80)}.
struct Flight {
  double startY = 0;
  ShotVelocity velocity;
  std::optional<double> delay;
  std::optional<double> startRelativeX;  // absent, like the look: as the rest of its volley
  std::optional<ShotImgParam> shotImgParam;
};

// The delay of a flight, in ms from the start of the exec phase.
constexpr std::optional<double> after(double delay) { return delay; }
inline constexpr std::optional<double> atOnce;

// One shot like `shot` along each flight.
std::vector<ShotParam> volley(const ShotParam& shot, const std::vector<Flight>& flights);

// A bomb's two blasts, each like `shot`: the first level, towards `facing`, and the second as given.
std::vector<ShotParam> blasts(ShotParam shot, int facing, const ShotTransition& second);

// A white plover, or one of these items.
DropParam ploverOr(int prob, const std::vector<std::string_view>& items = {});

// The families

using Family = std::vector<CharaType>;

// ally/
Family bombs();
Family garnishes();
Family household();
Family leftovers();
Family shogiPawns();
Family stationery();
Family street();
Family walls();
// enemy/
Family animals();
Family bombers();
Family dishes();
Family dummies();
Family fish();
Family flyers();
Family fruit();
Family giant();
Family shogi();
Family sushi();
Family sweets();
Family treasure();
Family vegetables();
// fortress/
Family fortresses();

}  // namespace pelloran::cast
