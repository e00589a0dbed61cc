/*
 * Turns the library's image files into PNG files, doing again only what has changed. Each file is
 * first planned at both scales as tiles, whose cache names come from a hash of their content, and
 * a recipe that records the layout. Outputs whose stored recipe still matches are dropped, the
 * tiles missing from the cache are rendered, and the remaining outputs are put together from
 * cached tiles.
 */
#include "Build.h"

#include <filesystem>
#include <set>

#include "Bitmap.h"
#include "Parallel.h"
#include "Text.h"

namespace pelloran::pictures {
namespace fs = std::filesystem;
namespace {

// One picture at one scale.
struct Tile {
  std::string name, svg;
  int x, y, width, height;
  fs::path cached;  // named for a hash of all that decides its pixels
};

// One PNG file of the resource directory.
struct Output {
  fs::path path;
  int width, height;
  std::vector<Tile> tiles;
  std::string recipe;  // its size, and what lies where
  fs::path lastRecipe;

  // Only the recipe's text is compared; the pixels of the PNG file are not looked at.
  bool isFresh() const {
    return fs::exists(path) && fs::exists(lastRecipe) && readFile(lastRecipe) == recipe;
  }
};

std::string hashOf(const std::string& text) { return std::to_string(std::hash<std::string>{}(text)); }
std::string pairOf(int a, int b) {
  std::string pair(1, ' ');
  pair.append(std::to_string(a)).append(1, ' ').append(std::to_string(b));
  return pair;
}

Output plan(const Library& library, const ImageFile& file, int scale, const fs::path& cache,
            const fs::path& resources) {
  Output output{resources / file.path, file.width * scale, file.height * scale};
  if (scale == 2) output.path.replace_filename(output.path.stem().string() + "@2x.png");
  output.lastRecipe = cache / (hashOf(output.path) + ".recipe");
  output.recipe = pairOf(output.width, output.height);
  for (const Picture& picture : file.pictures) {
    Tile tile{picture.name,      library.svgOf(picture), picture.x * scale,
              picture.y * scale, picture.width * scale,  picture.height * scale};
    // The position is left out of the hash: a frame that only moves keeps its cached tile and
    // changes just the recipe.
    const std::string hash = hashOf(tile.svg + pairOf(tile.width, tile.height));
    tile.cached = cache / (hash + ".png");
    output.recipe += "\n" + hash + pairOf(tile.x, tile.y);
    output.tiles.push_back(std::move(tile));
  }
  return output;
}

void render(const Tile* tile) {
  Bitmap bitmap(tile->width, tile->height);
  bitmap.render(tile->svg, tile->name);
  bitmap.save(tile->cached);
}

void assemble(const Output& output) {
  // The recipe goes first and is written back last, so an output that was interrupted halfway has
  // none and is made again.
  fs::remove(output.lastRecipe);
  // A tile as wide as its output is a loose picture and can be copied as it is. Frames of a sheet
  // are narrower, because of the gaps around them.
  if (const Tile& first = output.tiles.front(); first.width == output.width) {
    fs::create_directories(output.path.parent_path());
    fs::copy_file(first.cached, output.path, fs::copy_options::overwrite_existing);
  } else {
    Bitmap sheet(output.width, output.height);
    for (const Tile& tile : output.tiles) sheet.paste(Bitmap(tile.cached), tile.x, tile.y);
    sheet.save(output.path);
  }
  updateFile(output.lastRecipe, output.recipe);
}

void pruneCache(const fs::path& cache, const std::vector<Output>& outputs) {
  std::set<fs::path> inUse;
  for (const Output& output : outputs) {
    inUse.insert(output.lastRecipe);
    for (const Tile& tile : output.tiles) inUse.insert(tile.cached);
  }
  for (const fs::path& entry : fs::directory_iterator(cache)) {
    if ((entry.extension() == ".png" || entry.extension() == ".recipe") && !inUse.contains(entry))
      fs::remove(entry);
  }
}

}  // namespace

void buildImages(const Library& library, const std::string& cacheDirectory,
                 const std::string& resourceDirectory) {
  std::vector<Output> outputs;
  for (const ImageFile& file : library.imageFiles()) {
    for (int scale : {2, 1}) outputs.push_back(plan(library, file, scale, cacheDirectory, resourceDirectory));
  }
  // Pruning lists this directory, which throws if it does not exist.
  fs::create_directories(cacheDirectory);
  // This needs the full list of outputs: after the next line, the tiles of fresh outputs would
  // seem unused and be deleted.
  pruneCache(cacheDirectory, outputs);
  std::erase_if(outputs, [](const Output& output) { return output.isFresh(); });

  // These point into the outputs, which must not change until rendering is over.
  std::vector<const Tile*> missing;
  std::set<fs::path> seen;  // frames that share a drawing share a tile
  for (const Output& output : outputs) {
    for (const Tile& tile : output.tiles) {
      if (seen.insert(tile.cached).second && !fs::exists(tile.cached)) missing.push_back(&tile);
    }
  }
  inParallel(missing, render);
  // Assembling reads the cached tiles, so it has to come after the rendering.
  inParallel(outputs, assemble);
}

}  // namespace pelloran::pictures
