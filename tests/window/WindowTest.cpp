// The real program in a real window, on an X server of its own.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <tuple>

#include "platform/sdl/Directories.h"
#include "questParam/QuestContentParam.h"
#include "support/Playtest.h"

namespace pelloran {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string program = fs::path(resourceDirectory()).replace_filename("pelloran");

// A shell command running beside the test, with all it prints in a file.
class Process {
 public:
  // A shell starts a job in the background deaf to SIGINT, and so does `isDeafToInterrupts`.
  explicit Process(const std::string& command, bool isDeafToInterrupts = false) : id_(fork()) {
    if (id_ != 0) return;
    if (isDeafToInterrupts) std::signal(SIGINT, SIG_IGN);
    const std::string line = "exec " + command + " >" + log() + " 2>&1";
    execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
    _exit(127);
  }
  ~Process() { terminate(); }

  std::string output() const { return (std::ostringstream() << std::ifstream(log()).rdbuf()).str(); }

  bool prints(std::string_view text, std::chrono::milliseconds within = 60s) const {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (output().find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(20ms);
    }
    return true;
  }

  // Its exit status; -1 if a signal killed it.
  int wait() {
    int status = 0;
    return id_ > 0 && waitpid(std::exchange(id_, 0), &status, 0) > 0 && WIFEXITED(status)
               ? WEXITSTATUS(status)
               : -1;
  }

  int terminate() { return stop(SIGTERM); }
  // Its exit status; -1 if it has not stopped within the time.
  int interrupt(std::chrono::milliseconds within = 20s) {
    if (id_ > 0) kill(id_, SIGINT);
    const auto deadline = std::chrono::steady_clock::now() + within;
    int status = 0;
    pid_t ended = 0;
    while (id_ > 0 && (ended = waitpid(id_, &status, WNOHANG)) == 0) {
      if (std::chrono::steady_clock::now() > deadline) kill(id_, SIGKILL);
      std::this_thread::sleep_for(20ms);
    }
    const bool hasExited = std::exchange(id_, 0) > 0 && ended > 0 && WIFEXITED(status);
    return hasExited ? WEXITSTATUS(status) : -1;
  }

 private:
  int stop(int signal) {
    if (id_ > 0) kill(id_, signal);
    return wait();
  }

  std::string log() const { return directory_.path() + "/log"; }

  TemporaryDirectory directory_;
  pid_t id_;
};

class RealWindow : public testing::Test {
 protected:
  // The graphics and X libraries keep memory to the end; the game's own leaks show in every other test.
  std::string environment(const std::string& display, bool hasRuntimeDirectory = true) const {
    return "env -i PATH=\"$PATH\" ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=none XDG_DATA_HOME=" +
           home.path() + (hasRuntimeDirectory ? " XDG_RUNTIME_DIR=" + home.path() : "") +
           " DISPLAY=" + display + " ";
  }

  // The number of a new X server's display.
  std::string startServer(std::optional<Process>& server) const {
    server.emplace("Xvfb -displayfd 3 -screen 0 1280x800x24 3>" + home.path() + "/display");
    std::string number;
    for (int tries = 0; tries < 1000 && !(std::ifstream(home.path() + "/display") >> number); ++tries) {
      std::this_thread::sleep_for(20ms);
    }
    return number;
  }

  TemporaryDirectory home;
};

TEST_F(RealWindow, IsPlayedByMouseAsFarAsABattleAndSavesOnSigterm) {
  std::optional<Process> server;
  const std::string number = startServer(server);
  ASSERT_FALSE(number.empty()) << server->output();
  const std::string env = environment(":" + number);
  Process game(env + program);
  ASSERT_TRUE(game.prints("scene.movie shown")) << game.output();

  // One and a half times the content, with bars of 60 above and below.
  const auto xdotool = [&](const std::string& words) {
    EXPECT_EQ(Process(env + "xdotool " + words).wait(), 0);
  };
  xdotool("search --name Pelloran windowmove 0 0 windowsize 852 600");

  // A twin without a window takes the same steps, and so knows where each control is.
  Playtest twin;
  const auto click = [&](std::string_view control) {
    twin.until(control);
    twin.wait(1500);
    const Point at = twin.find(control).at(0).visible.centre() * 1.5 + Point{0, 60};
    twin.press(control);
    return "mousemove " + std::to_string(int(at.x)) + " " + std::to_string(int(at.y)) + " click 1";
  };
  // The game runs on its own time, so the clicks are repeated until they have had their effect.
  const auto reach = [&](SceneId scene, const std::vector<std::string_view>& controls) {
    std::string clicks;
    for (const std::string_view control : controls) clicks += " sleep 1 " + click(control);
    for (int tries = 0; tries < 6; ++tries) {
      xdotool(clicks);
      if (game.prints(std::string(scene) + " shown", 6s)) return true;
    }
    return false;
  };
  ASSERT_TRUE(reach(to::Start::id, {"skip_def_8834"})) << game.output();
  ASSERT_TRUE(reach(to::Quest::id, {"start_def_18864"})) << game.output();
  ASSERT_TRUE(reach(to::QuestL::id, {"tab_peke_def_6038", "quest_def_24864"})) << game.output();
  ASSERT_TRUE(reach(to::QuestS::id, {"1_9261"})) << game.output();
  ASSERT_TRUE(reach(to::SelectedDandK::id, {QuestContentParam::chapter(1).param[0].questViewName}))
      << game.output();
  ASSERT_TRUE(reach(to::Game::id, {"challenge_def_14840", "img/tutorial/3_366144.png"})) << game.output();

  const fs::path save = fs::path(home.path()) / "pelloran/data";
  ASSERT_TRUE(fs::remove(save));
  EXPECT_EQ(game.terminate(), 0) << game.output();
  EXPECT_TRUE(fs::exists(save));
}

TEST_F(RealWindow, SaysInOneLineWhatItLacks) {
  fs::copy(program, home.path());
  for (const auto& [command, lack, hasRuntimeDirectory] : {std::tuple(program, "display", true),
                                                           {program, "display", false},
                                                           {home.path() + "/pelloran", "resources", true}}) {
    Process game(environment("", hasRuntimeDirectory) + command);
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.output(), testing::MatchesRegex(std::string("pelloran: [^\n]*") + lack + "[^\n]*\n"));
  }
}

TEST_F(RealWindow, SavesOnSigintThoughItWasStartedDeafToIt) {
  std::optional<Process> server;
  const std::string number = startServer(server);
  ASSERT_FALSE(number.empty()) << server->output();
  // Where there is no sound card, ALSA's library would say so on the console beside the game's own line.
  Process game(environment(":" + number) + "SDL_AUDIODRIVER=alsa " + program, true);
  ASSERT_TRUE(game.prints("scene.movie shown")) << game.output();
  EXPECT_THAT(game.output(), testing::Not(testing::HasSubstr("ALSA lib")));

  const fs::path save = fs::path(home.path()) / "pelloran/data";
  ASSERT_TRUE(fs::remove(save));
  EXPECT_EQ(game.interrupt(), 0) << game.output();
  EXPECT_TRUE(fs::exists(save));
}

}  // namespace
}  // namespace pelloran
