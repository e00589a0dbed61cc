// The system's own message box, above everything. It takes the touches but does not stop the game.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pelloran {

class Stage;

struct NativeAlert {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
  std::function<void(int button)> onAnswer;  // numbered from 1
};

void showAlert(Stage& stage, NativeAlert alert);

}  // namespace pelloran
