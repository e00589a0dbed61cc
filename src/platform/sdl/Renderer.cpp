/*
 * Walks the stage's tree and turns visible nodes into triangles in list_, which submit can then
 * draw repeatedly. compose sets up scale, textures and clip, and paint goes down the tree with the
 * transform and alpha gathered from the parents, handing nodes to the method for their kind. The
 * clip in list_ is shared state: a method that narrows it puts it back before returning.
 */
#include "platform/sdl/Renderer.h"

#include "platform/display/StageState.h"
#include "platform/sdl/ShapePainter.h"

namespace pelloran {
namespace {

constexpr double twinsFromScale = 1.25;
constexpr double largestGlyph = 256;  // pixels

SdlRenderer makeRenderer(SDL_Window* window) {
  SdlRenderer renderer(SDL_CreateRenderer(window, -1, 0));
  if (!renderer) throw SdlError("cannot draw in the window");
  return renderer;
}

// Text that is growing or shrinking reuses a few sizes instead of filling the atlas with every one.
double steppedUp(double magnification) { return std::exp2(std::ceil(std::log2(magnification) * 3) / 3); }

}  // namespace

// Content of 400 by 300 on a screen of 1000 by 600 gets a scale of 2, the smaller of 2.5 and 2,
// and margins of 100 and 0.
Affine letterbox(Extent content, Extent screen) {
  const double scale = std::min(screen.width / content.width, screen.height / content.height);
  const Point margin{std::round((screen.width - content.width * scale) / 2),
                     std::round((screen.height - content.height * scale) / 2)};
  return Affine::pose(margin, 0, scale, scale);
}

// sdl_ is declared before textures_ and glyphs_, so their textures are destroyed while the
// renderer still exists. `files` must outlive this object.
Renderer::Renderer(SDL_Window* window, const Files& files)
    : files_(files), sdl_(makeRenderer(window)), glyphs_(sdl_.get()) {}

Extent Renderer::pixelSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(sdl(), &width, &height);
  return {1.0 * width, 1.0 * height};
}

double Renderer::textureMegabytes() const {
  return ((textures_ ? textures_->bytes() : 0) + glyphs_.bytes()) / (1 << 20);
}

bool Renderer::compose(const Stage& stage) {
  const Affine toScreen = letterbox(stage.size(), pixelSize());
  scale_ = toScreen.magnification();
  const int density = scale_ >= twinsFromScale ? 2 : 1;
  if (!textures_ || textures_->density() != density) textures_.emplace(sdl(), files_, density);
  // Has to precede painting, because list_ keeps bare pointers to the atlas's pages.
  glyphs_.freeIfCrowded();

  // The swap keeps the last frame's list for the comparison below and reuses the older one's
  // memory.
  std::swap(list_, previousList_);
  list_.clear();
  list_.setClip(toScreen(Bounds{0, 0, stage.size().width, stage.size().height}));
  paint(*stage.top().state(), toScreen, 1);
  textures_->freeUnused();
  textures_->loadAhead(stage.state().sheetsAhead);
  return !(list_ == previousList_);
}

void Renderer::paint(const NodeState& node, const Affine& parentToScreen, double parentAlpha) {
  const double alpha = parentAlpha * node.alpha;
  if (!node.isVisible || alpha <= 0) return;
  // Comes before the emitter's own transform is applied, since particles with an absolute position
  // need the parent's.
  if (node.kind == NodeKind::emitter) {
    return paintParticles(static_cast<const EmitterState&>(node), parentToScreen, alpha);
  }
  const Affine toScreen = parentToScreen * node.toParent();
  // Written so that NaN is refused as well as zero. Further down, paintText takes a logarithm of
  // the magnification and ShapePainter divides by it.
  if (!(toScreen.magnification() > 0)) return;
  switch (node.kind) {
    case NodeKind::container: return paintContainer(node, toScreen, alpha);
    case NodeKind::image:
    case NodeKind::sprite: return paintPicture(node, toScreen, alpha);
    case NodeKind::shape:
    case NodeKind::body:
      return paintShape(static_cast<const ShapeState&>(node), toScreen, alpha, *textures_, list_);
    case NodeKind::text: return paintText(static_cast<const TextState&>(node), toScreen, alpha);
    default:
      for (const auto& child : node.children) paint(*child, toScreen, alpha);
  }
}

void Renderer::paintContainer(const NodeState& container, const Affine& toScreen, double alpha) {
  const Bounds outer = list_.clip(), inner = outer.within(toScreen(container.box()));
  if (inner.isEmpty()) return;
  list_.setClip(inner);
  for (const auto& child : container.children) paint(*child, toScreen, alpha);
  list_.setClip(outer);
}

void Renderer::paintPicture(const NodeState& node, const Affine& toScreen, double alpha) {
  const Bounds box = node.box();
  if (toScreen(box).within(list_.clip()).isEmpty()) return;  // and so its file is not loaded
  Region region;
  if (node.kind == NodeKind::sprite) {
    region = textures_->of(static_cast<const SpriteState&>(node).frame());
  } else {
    const auto& image = static_cast<const ImageState&>(node);
    region = image.file ? textures_->of(image.file) : textures_->of(image.frame);
  }
  list_.add(region, toScreen, box, paintOf(node.tint, alpha));
}

void Renderer::paintText(const TextState& text, const Affine& toScreen, double alpha) {
  const Bounds box = text.box(), outer = list_.clip(), shown = outer.within(toScreen(box));
  if (shown.isEmpty()) return;
  const TextLayout& layout = text.layout();
  if (!layout.fits) list_.setClip(shown);

  // Text at rest is rasterised at its very size and set on whole pixels, which keeps it sharp.
  const double zoom = toScreen.magnification() / scale_;
  const bool isAtRest = toScreen.isUpright() && std::abs(zoom - 1) < 1e-3;
  // With a layout size of 20, scale_ 2 and a zoom of 1.5, steppedUp gives 1.587 and the glyph is
  // rasterised at 63.5 pixels. It is then drawn at 0.945 of that, so up to largestGlyph such text
  // is shrunk a little and not stretched.
  const double pixelSize = std::min(layout.size * scale_ * (isAtRest ? 1 : steppedUp(zoom)), largestGlyph);
  const double unitsToAPixel = layout.size / pixelSize;

  const auto write = [&](Rgb colour, bool isRim) {
    const SDL_Color paint = paintOf(colour, alpha);
    for (const auto& [character, pen] : layout.glyphs) {
      const auto& glyph =
          glyphs_.of(text.stage->state().typeface, character, text.style.bold, pixelSize, isRim);
      Affine place = toScreen * Affine::pose(pen + Point{box.left, box.top}, 0, unitsToAPixel, unitsToAPixel);
      if (isAtRest) place.origin = {std::round(place.origin.x), std::round(place.origin.y)};
      list_.add(glyph.region, place, glyph.box, paint);
    }
  };
  // The rims of the whole text go down first, so that none covers the face of a neighbouring
  // character.
  if (text.style.outline) write(*text.style.outline, true);
  write(text.tint, false);
  list_.setClip(outer);
}

void Renderer::paintParticles(const EmitterState& emitter, const Affine& parentToScreen, double alpha) {
  if (emitter.particles.empty()) return;
  const ParticleSettings& settings = emitter.settings;
  const Region region = textures_->of(emitter.texture);
  const Affine toScreen = parentToScreen * emitter.toParent();
  for (const Particle& particle : emitter.particles) {
    const auto [at, size, rotation, c] = poseOf(particle, emitter.time, settings);
    // With an absolute position, particle.source takes the place of the emitter's present
    // transform, so the emitter's own movement does not enter here.
    const Affine source = settings.absolutePosition ? parentToScreen * particle.source : toScreen;
    const Rgb colour{c.r * emitter.tint.r, c.g * emitter.tint.g, c.b * emitter.tint.b};
    // The box is a unit square about its middle, which the pose scales to the particle's size and
    // turns on the spot.
    list_.add(region, source * Affine::pose(at, rotation, size.width, size.height), {-0.5, -0.5, 0.5, 0.5},
              paintOf(colour, alpha * c.a, settings.additive));
  }
}

}  // namespace pelloran
