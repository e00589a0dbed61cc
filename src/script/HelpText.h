// What the teacup of the quest home has to say: hints on the game, and now and then a joke.
#pragma once

#include <span>
#include <string>

namespace pelloran {

class Random;

// Each is broken by hand to fit the speech bubble: up to five lines of eleven characters.
std::span<const std::string> helpTexts();
// Any one of them.
const std::string& HelpText(Random& random);

}  // namespace pelloran
