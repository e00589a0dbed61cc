/*
 * Runs a script line by line against a Driver. Each line is split by Words, turned by `parse` into
 * a callback that already holds its converted arguments, checked for leftover words, and only then
 * carried out. A mistake in the wording therefore stops a line before it touches the game, though
 * the lines above it have already run. Errors from reading and from running a line both end the
 * script as a DriverError with the line's number and text.
 */
#include "drive/Script.h"

#include <charconv>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "drive/Driver.h"

namespace pelloran {
namespace {

// The words of one line, taken from the left.
class Words {
 public:
  // Keeps only a view, so the line must outlive this object; the words handed out are copies. The
  // remainder never begins with a space, which is why an empty remainder means that no words are
  // left.
  explicit Words(std::string_view line) : rest_(line) { skipSpaces(); }

  bool isEmpty() const { return rest_.empty(); }

  // In double quotes it may hold spaces, and \n, \" and \\.
  std::string name() {
    if (isEmpty()) throw DriverError("a word is missing");
    // For the last word nothing is found and the length is npos, which `take` cuts down to what is
    // left.
    if (!rest_.starts_with('"')) return take(rest_.find_first_of(spaces));
    std::string word;
    size_t at = 1;
    for (; at < rest_.size() && rest_[at] != '"'; ++at) {
      // Steps over the backslash, so an escaped quote does not end the loop. Typed as \n the pair
      // gives a line break; after a backslash any other character stands for itself. A backslash
      // at the very end leaves the quote unclosed.
      const bool isEscaped = rest_[at] == '\\' && ++at < rest_.size();
      if (at < rest_.size()) word += isEscaped && rest_[at] == 'n' ? '\n' : rest_[at];
    }
    if (at >= rest_.size()) throw DriverError("a quote is not closed");
    take(at + 1);
    return word;
  }

  // The rest of the line as it stands, unless it is one quoted name.
  std::string text() {
    const bool isQuoted = rest_.size() > 1 && rest_.starts_with('"') && rest_.ends_with('"');
    return isQuoted || isEmpty() ? name() : take(rest_.size());
  }

  double number() {
    constexpr double largest = 1e10;
    const std::string word = name();
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The word must be used up: `end` has to reach the terminating zero, so 12x is refused. The
    // comparison is negated so that it turns away NaN as well as infinity and values of 1e10 or
    // more.
    if (error != std::errc{} || *end != 0 || !(std::abs(value) < largest)) {
      throw DriverError('"' + word + "\" is not a number");
    }
    return value;
  }

  double time(std::optional<double> fallback = {}) {
    const double value = isEmpty() && fallback ? *fallback : number();
    if (value < 0) throw DriverError("a time cannot be negative");
    return value;
  }

  // Braces fix the order of evaluation from left to right, so x is read before y.
  Point point() { return {number(), number()}; }

 private:
  static constexpr std::string_view spaces = " \t\r";

  void skipSpaces() { rest_.remove_prefix(std::min(rest_.find_first_not_of(spaces), rest_.size())); }

  std::string take(size_t length) {
    std::string word(rest_.substr(0, length));
    rest_.remove_prefix(word.size());
    skipSpaces();
    return word;
  }

  std::string_view rest_;
};

Key keyNamed(const std::string& name) {
  if (name == "back") return Key::back;
  if (name == "enter") return Key::enter;
  if (name == "backspace") return Key::backspace;
  throw DriverError("the keys are back, enter and backspace");
}

// Gives the state as JSON on a single line, with coordinates rounded to three decimals. It also
// empties the driver's lists of sounds and opened addresses, so each dump tells only what came
// since the one before.
std::string dump(Driver& driver) {
  using Json = nlohmann::ordered_json;
  const auto idOrNull = [](const std::string& id) { return id.empty() ? Json() : Json(id); };
  const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
  Json pictures = Json::array(), texts = Json::array();
  for (const Sighting& seen : driver.sightings()) {
    const bool isText = seen.kind == Sighting::Kind::text;
    Json entry{{isText ? "text" : "name", seen.name},
               {"x", rounded(seen.bounds.centre().x)},
               {"y", rounded(seen.bounds.centre().y)},
               {"w", rounded(seen.bounds.width())},
               {"h", rounded(seen.bounds.height())}};
    if (!isText) entry["alpha"] = rounded(seen.alpha);
    (isText ? texts : pictures).push_back(std::move(entry));
  }
  const Json all{{"scene", idOrNull(driver.scene())},
                 {"overlay", idOrNull(driver.overlay())},
                 {"pictures", pictures},
                 {"texts", texts},
                 {"sounds", driver.takeSounds()},
                 {"opened", driver.takeOpened()}};
  // Bytes that are not valid UTF-8 become replacement characters; by default they would throw.
  return all.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Reads the whole command first, so that a bad line does nothing.
Callback parse(Words& words, Driver& d, std::ostream& out) {
  const std::string command = words.name();
  // The capture reads the argument now, while the body runs later. The same holds for the commands
  // below, and it is what lets a bad argument fail before anything happens.
  if (command == "wait") return [&d, time = words.time()] { d.wait(time); };
  if (command == "until") {
    const std::string name = words.name();
    return [&d, name, time = words.time(60000)] { d.until(name, time); };
  }
  if (command == "press") {
    const std::string name = words.name();
    if (words.isEmpty()) return [&d, name] { d.press(name); };
    // The clamp keeps the conversion to int in range. Fractions are cut off, so 2.7 means the
    // second, and anything below 1 becomes 0, which `press` refuses.
    return [&d, name, nth = static_cast<int>(std::clamp(words.number(), 0.0, 1e6))] { d.press(name, nth); };
  }
  if (command == "drag") {
    const Point from = words.point(), to = words.point();
    return [&d, from, to, time = words.time(200)] { d.drag(from, to, time); };
  }
  if (command == "tap") return [&d, at = words.point()] { d.tap(at); };
  if (command == "down") return [&d, at = words.point()] { d.down(at); };
  if (command == "move") return [&d, at = words.point()] { d.move(at); };
  if (command == "up") return [&d, at = words.point()] { d.up(at); };
  if (command == "type") return [&d, text = words.text()] { d.type(text); };
  if (command == "key") return [&d, key = keyNamed(words.name())] { d.key(key); };
  if (command == "suspend") return [&d] { d.suspend(); };
  if (command == "resume") return [&d] { d.resume(); };
  if (command == "shot") return [&d, file = words.name()] { d.shot(file); };
  // endl flushes, so a program reading through a pipe gets each dump at once.
  if (command == "dump") return [&d, &out] { out << dump(d) << std::endl; };
  throw DriverError("there is no such command");
}

}  // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& out) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    // `text` takes the line as it stands, so a carriage return left here would be typed too, and
    // would hide a closing quote.
    if (line.ends_with('\r')) line.pop_back();
    Words words(line);
    // Skipped lines still count towards the number. A comment needs its # in the first column;
    // after a space it is read as a command.
    if (words.isEmpty() || line.starts_with('#')) continue;
    try {
      const Callback command = parse(words, driver, out);
      if (!words.isEmpty()) throw DriverError("there are too many words");
      command();
    } catch (const std::exception& error) {
      throw DriverError("line " + std::to_string(number) + ": " + line + ": " + error.what());
    }
  }
}

}  // namespace pelloran
