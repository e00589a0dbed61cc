/*
 * Makes the daily reset if one is due, sets aside any payment and tells the player.
 */
#include "scene/resetDairy.h"

#include "gen/Services.h"
#include "gen/catalog/str.h"
#include "script/rules/goals.h"

namespace pelloran {
namespace {

// The payment flag picks the message, the dialog's size and whether the counters bounce. The
// payment is applied before the counters are updated, so they show the new amounts.
void announce(Services& services, bool hasPayment) {
  const auto onAnswer = [&services, hasPayment] {
    services.saver.applyDeferred();
    if (hasPayment) services.heading.updateAll(Heading::Motion::bounce);
    services.sounds.play(SystemSound::register_);
  };
  services.dialogs.notice(hasPayment ? str::payReword : str::resetDairy, onAnswer,
                          {.size = hasPayment ? DialogSize::usual : DialogSize::small});
}

}  // namespace

void resetDairy(Services& services) {
  const std::optional<Reward> owed = rules::resetDairy(services.cont(), services.platform.now());
  // No value means that no reset was due. A value equal to Reward{} means that one was made with
  // nothing owed, which is still announced.
  if (!owed) return;
  services.saver.defer([reward = *owed](Cont& cont) { rules::pay(cont, reward); });
  // Waits for the interstitial to close, so the notice does not appear while the ad is up.
  services.interstitial.whenClosed(
      [&services, hasPayment = *owed != Reward{}] { announce(services, hasPayment); });
}

}  // namespace pelloran
