/*
 * Carries the host's time and events to the stage, the scenes, the sound and an open text field.
 * `post` only queues; `tick` advances the clock, handles the queue, and then updates the stage
 * before the scenes. While suspended, the clock stands still and input is dropped.
 */
#include "platform/Platform.h"

#include "platform/Host.h"
#include "platform/native/Links.h"
#include "platform/native/TextField.h"

namespace pelloran {

// Members are built in the order the class declares them: the stage needs `files`, and the sound
// needs both `files` and the stage's clock.
Platform::Platform(Host& host, Files directories, Extent contentSize)
    : files(std::move(directories)),
      stage(files, contentSize),
      audio(files, stage.clock(), host.audioOutput()),
      random(host.wallClock()),
      scenes(stage),
      host_(host) {}

UnixTime Platform::now() const { return host_.wallClock(); }
Extent Platform::pixelSize() const { return host_.pixelSize(); }
double Platform::textureMemory() const { return host_.textureMemory(); }
void Platform::keepScreenAwake() { host_.keepScreenAwake(); }

bool Platform::openURL(std::string_view url) {
  if (!isWebURL(url)) return false;
  host_.openURL(escapeWholeURL(url));
  return true;
}

void Platform::composeMail(const Mail& mail) { host_.openURL(toMailtoURL(mail)); }

void Platform::post(InputEvent event) { events_.push_back(std::move(event)); }

void Platform::tick(int periods) {
  if (hasExited_) return;
  if (!isSuspended_) stage.advanceClock(periods);
  // The queue is emptied first, so an event posted by a handler waits for the next tick and does
  // not disturb this loop.
  for (const InputEvent& event : std::exchange(events_, {})) {
    if (!hasExited_) std::visit([this](const auto& kind) { handle(kind); }, event);
  }
  if (isSuspended_ || hasExited_) return;
  stage.update();
  scenes.update();
}

void Platform::handle(const PointerEvent& event) {
  if (!isSuspended_) stage.touch(event.phase, event.at);
}

void Platform::handle(const KeyEvent& event) {
  if (isSuspended_) return;
  // The back key reaches `onKey` even while a text field is open.
  if (textField_ && event.key != Key::back) {
    if (event.isDown) textField_->press(event.key);
  } else if (onKey) {
    onKey(event);
  }
}

void Platform::handle(const TextEvent& event) {
  if (textField_ && !isSuspended_) textField_->type(event);
}

void Platform::handle(ApplicationEvent event) {
  if (event == ApplicationEvent::exit) {
    hasExited_ = true;
  } else {
    const bool suspends = event == ApplicationEvent::suspend;
    // A repeated suspend or resume stops here and is not reported.
    if (std::exchange(isSuspended_, suspends) == suspends) return;
    stage.cancelTouch();
    audio.setSuspended(suspends);
  }
  if (onApplicationEvent) onApplicationEvent(event);
}

void Platform::setTextField(TextField* field) {
  textField_ = field;
  host_.setTextInput(field ? std::optional(field->bounds()) : std::nullopt);
}

}  // namespace pelloran
