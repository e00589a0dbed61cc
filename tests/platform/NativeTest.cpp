/*
 * Checks what the platform layer exchanges with the system: links, mail, resource files, text
 * entry, alerts, scripted driving and sound. The fixture is itself the driver that a script acts
 * on, so a test can mix direct calls with script lines. The audio tests at the end use a recording
 * device and a limiter of their own.
 */
#include <gmock/gmock.h>

#include <map>
#include <sstream>

#include "drive/Script.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/Limiter.h"
#include "platform/native/Alert.h"
#include "platform/native/Links.h"
#include "platform/native/TextField.h"
#include "support/Sandbox.h"

namespace pelloran {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Native : testing::Test, Sandbox {
  std::string run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    runScript(*this, in, out);
    return out.str();
  }
};

TEST_F(Native, OnlyWebAndMailLinksAreOpenedAndTheyAreEscaped) {
  for (const char* url : {"file:///etc/passwd", "javascript:http://a", "-http://a", "http://", ""}) {
    EXPECT_FALSE(platform().openURL(url)) << url;
  }
  // The space and the quote are escaped, while the %20 already there is kept and not turned into
  // %2520.
  platform().openURL("https://example.com/a b?q=%20\"");
  // Escaping & and = keeps the subject from adding a cc field of its own to the mail link.
  platform().composeMail({"a@example.com", "あ&cc=b", "\n"});
  EXPECT_THAT(takeOpened(), ElementsAre("https://example.com/a%20b?q=%20%22",
                                        "mailto:a@example.com?subject=%E3%81%82%26cc%3Db&body=%0A"));
}

TEST_F(Native, ResourcesAreReadOnlyFromTheResourceDirectory) {
  EXPECT_TRUE(platform().files.readResource("font/regular.otf"));
  // Neither climbing out with ".." nor an absolute path may lead to a file.
  EXPECT_FALSE(platform().files.readResource("../CMakeCache.txt"));
  EXPECT_FALSE(platform().files.readResource("/etc/passwd"));
}

TEST_F(Native, TheTextFieldShowsCompositionAndDeletesByCharacter) {
  const TextField field(platform(), {284, 100}, {200, 30});
  // The last character takes four bytes in UTF-8, yet one backspace removes it whole.
  type("aあ𠮷");
  key(Key::backspace);
  // Text still being composed is drawn but is not part of text(). The backspace that follows
  // leaves the committed text alone, and typed text then replaces the composition.
  platform().post(TextEvent{"かん", true});
  key(Key::backspace);
  EXPECT_TRUE(sees("かん"));
  EXPECT_EQ(field.text(), "aあ");
  type("漢");
  EXPECT_EQ(field.text(), "aあ漢");
  EXPECT_FALSE(sees("かん"));
}

TEST_F(Native, TheTextFieldTakesOnlyWhatTheFontCanDraw) {
  const TextField field(platform(), {284, 100}, {200, 30});
  // Characters are dropped one by one: the arrow, the sushi and the star go, and the rest of the
  // same input stays.
  type("→a🍣★𠮷Ａ▶");
  EXPECT_EQ(field.text(), "a𠮷Ａ▶");
}

TEST_F(Native, AnAlertTakesTheTouchesWhileTheGameGoesOn) {
  int answer = 0, frames = 0;
  root().rect({20, 20}, {40, 40}).onTap([&](Point) { return ++answer; });
  root().eachFrame([&] { ++frames; });
  // Buttons count from 1, so the second adds 2 * 10. Had the tap reached the square beneath, the
  // answer would be 21.
  showAlert(stage(), {"題", "本文", {"いいえ", "は い"}, [&](int button) { answer += button * 10; }});
  run("tap 20 20\n\npress \"は い\"\n");
  EXPECT_EQ(answer, 20);
  EXPECT_EQ(frames, 4);
  EXPECT_FALSE(sees("本文"));
}

TEST_F(Native, AScriptDumpsWhatIsVisibleAndNamesABadLine) {
  root().text("あ", {10, 20}, {.size = 10});
  // This text lies off the screen to the left, so the dump omits it, and "until" and "press" fail
  // to find it below.
  root().text("い", {-50, 20});
  EXPECT_EQ(run("until あ\ndump"),
            R"({"scene":null,"overlay":null,"pictures":[],)"
            R"("texts":[{"text":"あ","x":10.0,"y":20.0,"w":10.0,"h":13.0}],"sounds":[],"opened":[]})"
            "\n");
  for (const std::string line : {"fly", "tap 1", "tap 1 x", "wait -1", "wait 1 2", "until い 100", "press い",
                                 "press あ 2", "press \"あ", "key home"}) {
    EXPECT_THAT([&] { run("wait 0\n" + line); }, ThrowsMessage<DriverError>(HasSubstr("line 2: " + line)));
  }
}

TEST_F(Native, EffectsAreDroppedWhenChannelsRunOutAndAnOldVoiceStopsNoOther) {
  constexpr std::string_view effect = "sound_system/click.wav";
  Audio& audio = platform().audio;
  const Voice first = audio.play(effect).value();
  // The first voice already holds one channel, so this fills the others and leaves none for the
  // next effect.
  for (int channel = Audio::firstEffectChannel + 1; channel <= Audio::lastChannel; ++channel) {
    EXPECT_TRUE(audio.play(effect));
  }
  EXPECT_FALSE(audio.play(effect));
  wait(5000);
  const Voice later = audio.playLooping(effect).value();
  EXPECT_EQ(later.channel, first.channel);
  // The old voice names the channel that the loop now uses. Stopping it must do nothing, so a
  // voice has to be told apart by more than its channel.
  audio.stop(first);
  wait(5000);
  EXPECT_TRUE(audio.isPlaying(later));
}

// What a device plays: for each channel its file, and its volume as last told.
struct Device : AudioOutput {
  std::map<int, std::string> playing;
  std::map<int, double> volume;

  void load(const std::string&) override {}
  void unload(const std::string&) override {}
  void play(int channel, const std::string& file, bool) override { playing[channel] = file; }
  void stop(int channel) override { playing.erase(channel); }
  void setPaused(int, bool) override {}
  void setVolume(int channel, double level) override { volume[channel] = level; }

  // Names come in channel order. A channel whose volume was never told counts as audible. A path
  // without a slash is kept whole, because npos + 1 wraps to 0.
  std::vector<std::string> heard() {
    std::vector<std::string> files;
    for (const auto& [channel, file] : playing) {
      if (!volume.contains(channel) || volume[channel] > 0) files.push_back(file.substr(file.rfind('/') + 1));
    }
    return files;
  }
};

TEST_F(Native, ASilencedChannelStaysSilentOnTheDeviceHoweverLateThatIsConnected) {
  for (const bool connectedFirst : {true, false}) {
    SCOPED_TRACE(connectedFirst);
    // Declared before the audio that points to it, so it is destroyed after it.
    Device device;
    Audio audio(platform().files, stage().clock(), connectedFirst ? &device : nullptr);
    for (int channel = Audio::firstEffectChannel; channel <= Audio::lastChannel; ++channel) {
      audio.setVolume(channel, 0);
    }
    // On the second pass the volumes were set with no device present, so connecting one has to
    // pass them on.
    audio.setOutput(&device);
    audio.playMusic("sound_bgm/sennin.wav");
    for (int i = 0; i < 3; ++i) audio.play("sound_system/click.wav");
    EXPECT_THAT(device.heard(), ElementsAre("sennin.wav"));

    audio.setVolume(Audio::musicChannel, 0);
    // The three clicks sit on other, silenced channels, so raising this one makes nothing heard.
    audio.setVolume(Audio::lastChannel, 1);
    EXPECT_THAT(device.heard(), ElementsAre());
  }
}

TEST(Limiter, HoldsALoudMixUnderTheCeilingAndLeavesAQuietOneAlone) {
  std::vector<float> samples{0.5F, -0.5F, 3, -7, 2, 2};
  Limiter().process(samples);
  // The quiet start must come through bit for bit, even though louder samples follow in the same
  // buffer.
  EXPECT_EQ(samples[0], 0.5F);
  for (const float sample : samples) EXPECT_LE(std::abs(sample), Limiter::ceiling + 1e-6);
}

}  // namespace
}  // namespace pelloran
