// The nodes that draw something: images, shapes, texts and sprites. A Group makes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/ImageSheet.h"
#include "platform/display/Node.h"

namespace pelloran {

// How a picture starts out.
struct Look {
  std::optional<Extent> size;  // of an image; absent: the frame's display size, or the file's own
  Point anchor = Anchor::centre;
  Rgb tint;  // multiplies an image; is the colour of a shape
  double alpha = 1;
  double rotation = 0;
  double scale = 1;
};

class Image : public Node {
 public:
  using Node::Node;

  // Shows another picture at the same size.
  void setFrame(Frame frame) const;
  void setFile(std::string_view path) const;
};

enum class Wrap { repeat, mirroredRepeat, clamp };

struct TextureFill {
  std::string path;
  Extent tile;  // the size of one copy; the copies start at the shape's top left
  Wrap wrapX = Wrap::repeat;
  Wrap wrapY = Wrap::repeat;
};

// A rectangle, a rounded rectangle, a circle or a line.
class Shape : public Node {
 public:
  using Node::Node;

  // Centred on the outline.
  void setStroke(double width, Rgb colour, double alpha = 1) const;
  // The opacity of the inside alone: 0 leaves only the stroke.
  void setFillAlpha(double alpha) const;
  // The shape's tint still multiplies it.
  void setTexture(const TextureFill& fill) const;
};

enum class Align { left, centre, right };

struct TextStyle {
  double size = 12;
  bool bold = false;
  Rgb colour{0, 0, 0};           // the node's tint
  std::optional<double> width;   // of the box: lines wrap at it
  std::optional<double> height;  // of the box: the text is clipped to it
  Align align = Align::left;     // of the lines within the box
  Point anchor = Anchor::centre;
  double lineHeight = 1.3;     // in sizes
  bool shrinkToFit = false;    // lowers the size until the whole text fits the box
  std::optional<Rgb> outline;  // a thin rim, for text over pictures
};

// Its size is its box, or without a box what the text takes.
class Text : public Node {
 public:
  using Node::Node;

  const std::string& text() const;
  void setText(std::string_view text) const;
  // False when the box cuts some of it off.
  bool fits() const;
};

struct Sequence {
  std::vector<Frame> frames;
  double time = 0;  // ms for one forward pass; 0 steps one frame a tick
  int loopCount = forEver;
  bool bounce = false;  // a loop is there and back: 1, 2, 3, 2, 1
};

// An image that steps through frames, each shown at its frame size.
class Sprite : public Node {
 public:
  using Node::Node;

  // Shows its first frame and does not play it.
  void setSequence(const Sequence& sequence) const;
  // Goes on from where it was paused. A finite sequence that has ended holds its last frame.
  void play() const;
  void play(const Sequence& sequence) const {
    setSequence(sequence);
    play();
  }
  void pause() const;
  bool isPlaying() const;
  Frame frame() const;
};

}  // namespace pelloran
