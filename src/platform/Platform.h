// Everything the game stands on, in one object: the stage, the scenes, sound, files, the clocks and
// the system's services. It knows nothing of the game.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Calendar.h"
#include "platform/Random.h"
#include "platform/audio/Audio.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvent.h"
#include "platform/native/Files.h"
#include "platform/scene/SceneManager.h"

namespace pelloran {

class Host;
class TextField;
struct Mail;

// The desktop stands in for an Android phone.
struct SystemFacts {
  std::string platformName = "Android";
  std::string orientation = "landscapeRight";
  std::string model = "desktop";
  std::string language = "ja";
};

class Platform {
 public:
  Platform(Host& host, Files directories, Extent contentSize);

  const Files files;
  Stage stage;
  Audio audio;
  Random random;
  SceneManager scenes;
  SystemFacts facts;

  // The wall clock. Game time is `stage.clock()`.
  UnixTime now() const;
  Extent pixelSize() const;
  // Megabytes of pictures held for drawing.
  double textureMemory() const;
  void keepScreenAwake();

  // Opens http and https addresses in the browser. False, and nothing opened, for any other.
  bool openURL(std::string_view url);
  void composeMail(const Mail& mail);
  // Ends the app after this tick, without a suspend.
  void requestExit() { hasExited_ = true; }

  std::function<void(ApplicationEvent)> onApplicationEvent;
  // True consumes the key. Keys that an open text field uses never get here.
  std::function<bool(KeyEvent)> onKey;

  // For whoever runs the loop.
  void post(InputEvent event);
  // One tick, `periods` thirtieths of a second after the last. While suspended it only reads events.
  void tick(int periods = 1);
  bool isSuspended() const { return isSuspended_; }
  bool hasExited() const { return hasExited_; }

 private:
  friend class TextField;

  void handle(const PointerEvent& event);
  void handle(const KeyEvent& event);
  void handle(const TextEvent& event);
  void handle(ApplicationEvent event);
  void setTextField(TextField* field);

  Host& host_;
  std::vector<InputEvent> events_;
  TextField* textField_ = nullptr;
  bool isSuspended_ = false;
  bool hasExited_ = false;
};

}  // namespace pelloran
