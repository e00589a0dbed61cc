/*
 * Counts frames to decide when a wave starts and when its next enemy is due. refreshRegular cycles
 * from clearing through waiting to sending until it ends in finished, while refreshEndless needs
 * only the time of its last pick.
 */
#include "defenseGame/WaveSpawner.h"

namespace pelloran {

WaveSpawner::WaveSpawner(const QuestParam& quest, Waves waves, Random& random)
    : quest_(quest), waves_(std::move(waves)), random_(random) {}

WaveSpawner::Step WaveSpawner::refresh(const Census& field) {
  if (waves_.empty()) return {};
  return quest_.isWaveInfinity ? refreshEndless(field) : refreshRegular(field);
}

WaveSpawner::Step WaveSpawner::refreshRegular(const Census& field) {
  Step step;
  if (phase_ == Phase::clearing && field.enemies == 0) {
    phase_ = Phase::waiting;
    markFrame_ = field.frame;
  }
  // A field found empty at frame 1, with an enemyRefreshCount of 100, starts its wave at frame
  // 102.
  if (phase_ == Phase::waiting && field.frame > markFrame_ + quest_.enemyRefreshCount) {
    phase_ = Phase::sending;
    waveTicks_ = 1;
    sent_ = 0;
    step.waveBegun = ++waveNum_;
  }
  if (phase_ != Phase::sending || ++waveTicks_ % g::waveRefreshCount != 0) return step;

  const Wave& wave = waves_[waveNum_ - 1];
  // After the last enemy one more interval passes before the wave closes.
  if (sent_ == wave.size()) {
    phase_ = waveNum_ == waveCount() ? Phase::finished : Phase::clearing;
  } else if (!field.isEnemyPending) {
    step.enemy = wave[sent_++];
  }
  return step;
}

WaveSpawner::Step WaveSpawner::refreshEndless(const Census& field) {
  const bool isDue = field.frame > markFrame_ + quest_.enemyRefreshCount;
  if (!isDue || field.isEnemyPending || field.enemies > g::confirmEnemyCount) return {};

  // Set only on a pick, so one held up past its time follows as soon as the field allows.
  markFrame_ = field.frame;
  const Wave& wave = waves_.front();
  return {.enemy = wave[random_.between(1, static_cast<int>(wave.size())) - 1]};
}

}  // namespace pelloran
