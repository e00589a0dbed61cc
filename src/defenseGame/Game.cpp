/*
 * Runs one battle as a small state machine driven by a frame timer. The constructor takes the
 * banner and the back key from the menus, builds the level and starts the frames; from then on
 * onFrame either advances the level or carries out a pause or resume that was asked for. A frame
 * that brings a result only stores it, and the next one stops the timer and leads out, by
 * leavePractice or by endQuest, showResult and leaveQuest. Both ways pass through leaveBattle,
 * which needs the level still alive.
 */
#include "defenseGame/Game.h"

#include "defenseGame/Level.h"
#include "defenseGame/result/ResultView.h"
#include "defenseGame/special/KamehamehaGauge.h"
#include "defenseGame/special/KamehamehaPicker.h"
#include "gen/Services.h"
#include "gen/catalog/str.h"
#include "gen/widget/buttons.h"

namespace pelloran {
namespace {

constexpr Point pauseButtonAt{g::CW / 2, 20};
constexpr Point miniBackButtonAt{25.5, 208};
constexpr Point backButtonAt{43, 256};

Bgm musicOf(const QuestParam& quest) {
  // Tested first, so a bonus quest keeps its own music even if it also counts as a boss quest.
  if (quest.isBonus()) return Bgm::sennin;
  return quest.isBossQuest() ? Bgm::da : Bgm::ninjutu;
}

// What a battle takes from the menus for as long as it runs.
void setMenuFurniture(Services& services, bool isThere) {
  services.isBackKeyOK = isThere;
  if (isThere) {
    services.ads.show(AdSlot::banner_32050);
  } else {
    services.ads.hide(AdSlot::banner_32050);
  }
}

}  // namespace

Game::Game(Services& services, const Group& parent, GameParam param)
    : services_(services), param_(std::move(param)), quest_(param_.questParam), view_(parent.group()) {
  setMenuFurniture(services_, false);
  if (!quest_.isAttackView()) services_.saver.save();
  services_.sounds.load(Sounds::Catalogue::sound_quest);

  // Comes before the controls and the first frame, since both builders hang their controls on the
  // level's root and onFrame calls the level unchecked.
  level_ = std::make_unique<Level>(services_, view_, param_);
  frames_ = view_.eachFrame([this] { onFrame(); });
  if (quest_.isPractice()) {
    buildPracticeControls();
  } else {
    buildQuestControls();
    services_.sounds.playMusic(musicOf(quest_));
  }
  // Checked last, so that a quest already has a pause button to disable and music to pause. The
  // first frame then finds State::pause, and the level is never refreshed.
  if (services_.json.getErrorCount() > 0) stopForError();
}

Game::~Game() {
  // After a stop endQuest has already cleared the hook, and whatever it holds by then is not this
  // battle's.
  if (pauseButton_ && state_ != State::stop) services_.executePauseBtn = nullptr;
}

void Game::buildQuestControls() {
  services_.executePauseBtn = [this] { askToWithdraw(); };
  pauseButton_ = sheetButton(services_.sounds, level_->levelRoot(), "pause_def_5540", pauseButtonAt,
                             services_.executePauseBtn);
  gauge_ = std::make_unique<KamehamehaGauge>(level_->levelRoot(), services_.sounds, level_->launchPad(),
                                             [this] { return isUnderWay(); });
}

void Game::buildPracticeControls() {
  const Sprite back = quest_.isModKamehameha()
                          ? BackBtnSprite(level_->levelRoot(), backButtonAt)
                          : BackBtnSprite(level_->levelRoot(), miniBackButtonAt, BackBtnKind::mini);
  back.onTouch([this, back](const Touch& touch) {
    if (touch.phase == TouchPhase::began) back.takeFocus();
    // Counts only if the button still has the focus it took when the touch began. It just raises a
    // flag, which the level reads at the end of its next frame.
    if (touch.phase == TouchPhase::ended && back.hasFocus()) level_->setEvacuate();
    return true;
  });
  if (quest_.isModKamehameha()) {
    picker_ = std::make_unique<KamehamehaPicker>(services_, view_, level_->launchPad());
  }
}

// The installation is damaged. The battle stays paused behind the notice, whose one answer ends the app.
void Game::stopForError() {
  request(State::pause);
  // Holds the services and not this, so the answer does not depend on the Game.
  const auto saveAndExit = [&services = services_] {
    services.saver.save();
    services.platform.requestExit();
  };
  services_.dialogs.notice(str::yokisenuError, saveAndExit,
                           {.size = DialogSize::small, .answer = str::appExit});
}

void Game::request(State state) {
  if (pauseButton_) pauseButton_->setEnabled(false);
  state_ = state;
}

void Game::askToWithdraw() {
  // Turns away a second call while the dialog is open, and one in the frame between a result and
  // its handling.
  if (!isUnderWay()) return;
  const auto withdraw = [this] {
    // Skips State::resume, whose levelResume(false) would clear the evacuation again. The music
    // stays paused, and endQuest stops it.
    state_ = State::running;
    level_->levelResume(true);
  };
  services_.dialogs.ask(str::pullOut, withdraw, {.onNo = [this] { request(State::resume); }});
  request(State::pause);
}

void Game::onFrame() {
  const int meanFps = meanFps_.update(view_.stage().clock().frameRate());
  switch (state_) {
    case State::running:
      if (result_) return reactToResult();
      if (gauge_) gauge_->refresh();
      result_ = level_->levelRefresh(meanFps);
      return;
    case State::pause:
      state_ = State::pause_wait;
      level_->levelPause();
      services_.sounds.pauseMusic();
      break;
    case State::resume:
      state_ = State::running;
      level_->levelResume(false);
      services_.sounds.resumeMusic();
      break;
    case State::pause_wait:
    case State::stop: return;
  }
  // Only a granted pause or resume gets here; the other states return above.
  if (pauseButton_) pauseButton_->setEnabled(true);
}

void Game::reactToResult() {
  state_ = State::stop;
  frames_.cancel();
  level_->levelClean();
  if (quest_.isPractice()) {
    services_.spinner.run(view_, [this] { leavePractice(); });
  } else {
    endQuest();
  }
}

void Game::leavePractice() {
  leaveBattle();
  setMenuFurniture(services_, true);
  services_.heading.show();
  // A copy, since the host may well end this Game.
  if (const Callback backLsn = param_.backLsn) backLsn();
}

void Game::endQuest() {
  services_.executePauseBtn = nullptr;
  pauseButton_->remove();
  gauge_.reset();
  services_.sounds.stopMusic();

  const Field& field = level_->field();
  Spoils received = rules::writeResult(services_.cont(), quest_, *result_, field.spoils, field.random);
  services_.heading.updateAll();

  // A win shows the far end of the field, a defeat the near one. If gameWidth is twice g::CW, the
  // win slides to -g::CW.
  const double fallenEnd = result_->isWin() ? g::CW - quest_.gameWidth : 0;
  // Half the delay, so the view has arrived before showResult starts the closing scene.
  field.slideTo(fallenEnd, g::resultDelay / 2.0);
  view_.after(g::resultDelay, [this, received = std::move(received)] { showResult(received); });
}

void Game::showResult(const Spoils& received) {
  level_->endBattle(result_->isWin());
  ResultView(services_, view_, quest_, *result_, received,
             [this] { services_.door.close([this] { leaveQuest(); }); });
  services_.sounds.play(result_->isWin() ? QuestSound::rappa : QuestSound::tin);
}

void Game::leaveQuest() {
  leaveBattle();
  // The ending brings the header, the banner and the back key back itself.
  if (services_.cont().isEndingDue()) return services_.navigator.gotoScene(to::Movie{});

  services_.heading.show();
  services_.navigator.gotoScene(to::Quest{}, transition::floatingUp);
  if (g::isAdInterstitialView(services_.platform.random)) {
    services_.interstitial.show();
  } else {
    setMenuFurniture(services_, true);
  }
}

void Game::leaveBattle() {
  level_->levelExit();
  services_.sounds.load(Sounds::Catalogue::sound_system);
}

}  // namespace pelloran
