/*
 * Plays sounds by name, translating each name to a file through the tables below. Effects come in
 * two catalogues, of which one is loaded at a time: `load` swaps them, and `loaded_` decides which
 * `play` may sound. A request for the other catalogue is quietly dropped. Music stands outside
 * this scheme.
 */
#include "gen/catalog/Sounds.h"

#include <algorithm>
#include <span>

#include "gen/save/SavedGame.h"

namespace pelloran {
namespace {

// One template for three enums, so that a row of one catalogue cannot slip into the table of
// another.
template <class Name>
struct SoundFile {
  Name name;
  std::string_view path;
};

// Rows are found by name, so their order is free. The directory does not tell the catalogue: `tin`
// and `bishi002` lie under "sound_quest/" but are loaded here too.
constexpr SoundFile<SystemSound> systemFiles[] = {
    {SystemSound::click, "sound_system/click.wav"},
    {SystemSound::hyu, "sound_system/hyu.wav"},
    {SystemSound::ka002, "sound_system/ka002.wav"},
    {SystemSound::puyon, "sound_system/puyon.wav"},
    {SystemSound::ceremonyFanfare, "sound_system/ceremonyFanfare.wav"},
    {SystemSound::garapon, "sound_system/garapon.wav"},
    {SystemSound::roll, "sound_system/roll.wav"},
    {SystemSound::tsudumi, "sound_system/tsudumi.wav"},
    {SystemSound::tin, "sound_quest/tin.wav"},
    {SystemSound::chaki, "sound_system/chaki.wav"},
    {SystemSound::magicCure, "sound_system/magicCure.wav"},
    {SystemSound::register_, "sound_system/register.wav"},
    {SystemSound::nyupo, "sound_system/nyupo.wav"},
    {SystemSound::bishi002, "sound_quest/bishi002.wav"},
    {SystemSound::dora, "sound_system/dora.wav"},
    {SystemSound::hyoshigi, "sound_system/hyoshigi.wav"},
    {SystemSound::ka, "sound_system/ka.wav"},
    {SystemSound::kon, "sound_system/kon.wav"},
    {SystemSound::piiii_okiku, "sound_system/piiii_okiku.wav"},
};

constexpr SoundFile<QuestSound> questFiles[] = {
    {QuestSound::click, "sound_system/click.wav"},
    {QuestSound::nyupo, "sound_system/nyupo.wav"},
    {QuestSound::bishi002, "sound_quest/bishi002.wav"},
    {QuestSound::rappa, "sound_quest/rappa.wav"},
    {QuestSound::tin, "sound_quest/tin.wav"},
    {QuestSound::piko, "sound_quest/piko.wav"},
    {QuestSound::magic_charge001, "sound_quest/magic_charge001.wav"},
    {QuestSound::pyun, "sound_quest/pyun.wav"},
    {QuestSound::explosion001, "sound_quest/explosion001.wav"},
    {QuestSound::paka, "sound_quest/paka.wav"},
    {QuestSound::syupi, "sound_quest/syupi.wav"},
    {QuestSound::bu, "sound_quest/bu.wav"},
    {QuestSound::ken, "sound_quest/ken.wav"},
    {QuestSound::bigExplosion, "sound_quest/bigExplosion.wav"},
    {QuestSound::kiran, "sound_quest/kiran.wav"},
    {QuestSound::bon, "sound_quest/bon.wav"},
    {QuestSound::zuba, "sound_quest/zuba.wav"},
    {QuestSound::bishi001, "sound_quest/bishi001.wav"},
    {QuestSound::cannon, "sound_quest/cannon.wav"},
    {QuestSound::book_stack, "sound_quest/book_stack.wav"},
};

constexpr SoundFile<Bgm> musicFiles[] = {
    {Bgm::hanamatsuri, "sound_bgm/hanamatsuri.wav"},
    {Bgm::ninjutu, "sound_bgm/ninjutu.wav"},
    {Bgm::sennin, "sound_bgm/sennin.wav"},
    {Bgm::da, "sound_bgm/da.wav"},
    {Bgm::yukyunotokie, "sound_bgm/yukyunotokie.wav"},
};

// std::type_identity_t keeps `files` out of template deduction. `Name` then comes from the first
// argument alone, and a plain array can convert to the span.
template <class Name>
std::string_view pathOf(Name name, std::type_identity_t<std::span<const SoundFile<Name>>> files) {
  const auto file = std::ranges::find(files, name, &SoundFile<Name>::name);
  // A name without a row gives an empty path, so every new enumerator needs one.
  return file == files.end() ? std::string_view{} : file->path;
}

void forEachFile(Sounds::Catalogue catalogue, const auto& visit) {
  if (catalogue == Sounds::Catalogue::sound_system) {
    for (const auto& file : systemFiles) visit(file.path);
  } else {
    for (const auto& file : questFiles) visit(file.path);
  }
}

}  // namespace

// Also works as a reload: given the current catalogue, it disposes of its files and loads them
// again.
void Sounds::load(Catalogue catalogue) {
  // Effects are silenced first, so that none is still playing from a file about to be disposed of.
  audio_.stopEffects();
  // Must come before the loading. The catalogues share `click`, `nyupo`, `bishi002` and `tin`, and
  // disposing afterwards would drop those just loaded. Before the first call there is nothing to
  // dispose of.
  if (loaded_) forEachFile(*loaded_, [this](std::string_view path) { audio_.dispose(path); });
  forEachFile(catalogue, [this](std::string_view path) { audio_.load(path); });
  loaded_ = catalogue;
}

// Settings act on volume alone, so a muted sound is still played and can be heard if the setting
// is turned on meanwhile.
void Sounds::apply(const Setting& setting) {
  audio_.setVolume(Audio::musicChannel, setting.BGM ? 1 : 0);
  // The last channel is included.
  for (int channel = Audio::firstEffectChannel; channel <= Audio::lastChannel; ++channel) {
    audio_.setVolume(channel, setting.SE ? 1 : 0);
  }
}

std::optional<Voice> Sounds::play(SystemSound sound) {
  // Before the first `load`, `loaded_` is empty and equals neither catalogue, so this also covers
  // that case.
  if (loaded_ != Catalogue::sound_system) return std::nullopt;
  return audio_.play(pathOf(sound, systemFiles));
}

std::optional<Voice> Sounds::play(QuestSound sound) {
  if (loaded_ != Catalogue::sound_quest) return std::nullopt;
  return audio_.play(pathOf(sound, questFiles));
}

// Calls both, and at most one sounds, because each checks for a different catalogue. Widgets can
// thus click without knowing which is loaded.
void Sounds::click() {
  play(SystemSound::click);
  play(QuestSound::click);
}

// The caller should keep the voice, as `stop` needs it to end the loop.
std::optional<Voice> Sounds::playLooping(SystemSound sound) {
  if (loaded_ != Catalogue::sound_system) return std::nullopt;
  return audio_.playLooping(pathOf(sound, systemFiles));
}

// Takes an optional so that the result of `play` can be passed on unchecked, even when nothing was
// played.
void Sounds::stop(std::optional<Voice> voice) {
  if (voice) audio_.stop(*voice);
}

// Music belongs to neither catalogue, so there is no check of `loaded_` here.
void Sounds::playMusic(Bgm music) { audio_.playMusic(pathOf(music, musicFiles)); }

}  // namespace pelloran
