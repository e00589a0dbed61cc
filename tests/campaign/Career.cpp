/*
 * Chooses what the simulated player does next, and counts what it took. `clearChapter` regroups
 * once and then clears the stages in order; `clearStage` tries until it wins, earning money and
 * regrouping between tries. Every battle passes through `playBattle`, which keeps the counts and
 * ends long sittings. The log starts anew with each chapter, while the stages in `byPay_` are
 * carried over.
 */
#include "campaign/Career.h"

#include "campaign/errands.h"
#include "campaign/spending.h"
#include "campaign/squad.h"
#include "questParam/QuestContentParam.h"
#include "questParam/quests.h"

namespace pelloran {
namespace {

constexpr double sittingLength = 30 * 60;  // seconds of play in a day
constexpr int mostDefeats = 40;            // at one stage

}  // namespace

ChapterLog& ChapterLog::operator+=(const ChapterLog& other) {
  battles += other.battles;
  defeats += other.defeats;
  replays += other.replays;
  bonusStages += other.bonusStages;
  seconds += other.seconds;
  return *this;
}

ChapterLog Career::clearChapter(int chapter) {
  const double began = player_.timePlayed();
  log_ = {};
  regroup();
  for (int stage = 1; stage <= std::ssize(QuestContentParam::chapter(chapter).param); ++stage)
    clearStage({chapter, stage});
  log_.seconds = player_.timePlayed() - began;
  return log_;
}

// Each defeat changes the player's temper, and makes for one more replay than the last.
void Career::clearStage(StageNum at) {
  // A try that fails for want of money counts here too, though not among the defeats of the log.
  for (int defeats = 0; !attempt(at, defeats % 2 == 0 ? Temper::bold : Temper::careful); ++defeats) {
    if (defeats == mostDefeats) throw DriverError(campaignStageId(at.chapter, at.stage) + " is a wall");
    // The first failure brings no replay, only the regrouping; the third brings two.
    for (int replay = 0; replay < defeats && !byPay_.empty(); ++replay) {
      // The map is sorted by pay, so its last entry is the best. It is taken out, and `attempt`
      // puts it back at its new rate only after a win.
      const StageNum richest = byPay_.extract(std::prev(byPay_.end())).mapped();
      ++log_.replays;
      attempt(richest);
    }
    regroup();
  }
}

void Career::regroup() {
  // Claimed first, since rewards may hold the tickets and money used below.
  errand::claimRewards(player_);
  while (player_.progress().bonusTicketItem > 0) {
    errand::chooseBonusStage(player_);
    ++log_.bonusStages;
    playBattle(Temper::bold);
  }
  growStronger(player_);
}

bool Career::attempt(StageNum at, Temper temper) {
  const QuestParam& quest = questParam(campaignStageId(at.chapter, at.stage));
  if (player_.progress().money < quest.questMoney) return false;
  std::vector<OrgId> squad = chooseSquad(player_.progress());
  if (std::ssize(squad) > quest.allyLimit) squad.resize(*quest.allyLimit);
  errand::formDeck(player_, squad);

  const double began = player_.timePlayed();
  // Purse and clock are read before the stage is entered, so its cost and the time in its menus
  // lower the rate. A net 600 in 120 seconds is filed under 5.
  const Money purse = player_.progress().money;
  errand::chooseStage(player_, at.chapter, at.stage);
  const bool isWon = playBattle(temper);
  if (isWon)
    byPay_[static_cast<double>(player_.progress().money - purse) / (player_.timePlayed() - began)] = at;
  return isWon;
}

bool Career::playBattle(Temper temper) {
  errand::enterBattle(player_, chooseSpecialAttack(player_.progress()));
  const bool isWon = fight(player_, temper).isWin();
  errand::leaveBattle(player_);
  ++log_.battles;
  if (!isWon) ++log_.defeats;

  // Looked at only between battles, so a sitting may run past its length.
  if (player_.timePlayed() - sittingBegan_ > sittingLength) {
    player_.sleep();
    sittingBegan_ = player_.timePlayed();
  }
  return isWon;
}

}  // namespace pelloran
