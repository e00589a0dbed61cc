/*
 * Checks four small parts that battles and menus rely on: the reader of particle settings, the
 * sound player, the share link and the table of collision bits. The reader works on files in a
 * temporary directory, and the sound player reports what would be heard through a hook of the
 * audio platform. The link and the table are checked as plain data.
 */
#include <gmock/gmock.h>

#include "gen/catalog/Json.h"
#include "gen/catalog/Sounds.h"
#include "gen/catalog/appURL.h"
#include "gen/catalog/g.h"
#include "gen/save/SavedGame.h"
#include "platform/native/Files.h"
#include "support/Sandbox.h"

namespace pelloran {
namespace {

using testing::ElementsAre;

TEST(Json, CountsMissingAndMalformedFilesAndHandsOutCopies) {
  const TemporaryDirectory directory;
  const Files files(directory.path(), directory.path());
  ASSERT_FALSE(files.writeDocument("good.json", R"({"maxParticles": 40})"));
  ASSERT_FALSE(files.writeDocument("cut.json", R"({"maxParticles": 4)"));
  Json json(files);

  // The name is written into the returned copy, so a later read must still find it empty.
  json.jsonToTable("good.json").textureFileName = "mine.png";
  EXPECT_EQ(json.jsonToTable("good.json").maxParticles, 40);
  EXPECT_EQ(json.jsonToTable("good.json").textureFileName, "");
  EXPECT_EQ(json.getErrorCount(), 0);

  for (const char* path : {"cut.json", "missing.json"}) {
    const ParticleSettings fallback = json.jsonToTable(path);
    EXPECT_EQ(fallback.maxParticles, 1);
    EXPECT_EQ(fallback.particleLifespan, 0.05);
  }
  EXPECT_EQ(json.getErrorCount(), 2);
}

TEST(Sounds, PlaysOnlyTheLoadedCatalogueAndObeysEachSwitch) {
  Sandbox sandbox;
  Audio& audio = sandbox.platform().audio;
  std::vector<std::string> heard;
  audio.onAudible = [&heard](std::string_view path) { heard.emplace_back(path); };
  Sounds sounds(audio);
  const auto playEverything = [&] {
    sounds.play(SystemSound::register_);
    sounds.play(QuestSound::rappa);
    sounds.click();
    sounds.playMusic(Bgm::ninjutu);
    return std::exchange(heard, {});
  };

  sounds.load(Sounds::Catalogue::sound_system);
  const auto drum = sounds.playLooping(SystemSound::garapon);
  // Starting the loop is itself heard, so it is cleared away before the checks. The drum keeps
  // running until the load of the other catalogue has to stop it.
  heard.clear();
  sounds.apply({.SE = true, .BGM = false});
  EXPECT_THAT(playEverything(), ElementsAre("sound_system/register.wav", "sound_system/click.wav"));

  sounds.load(Sounds::Catalogue::sound_quest);
  EXPECT_FALSE(audio.isPlaying(drum.value()));
  // The click comes from the system catalogue even while the quest sounds are loaded.
  EXPECT_THAT(playEverything(), ElementsAre("sound_quest/rappa.wav", "sound_system/click.wav"));

  sounds.apply({.SE = false, .BGM = true});
  EXPECT_THAT(playEverything(), ElementsAre("sound_bgm/ninjutu.wav"));
}

TEST(AppURL, TheSharePostCarriesTheNameAndTheLinkEscaped) {
  const AppURL links{.twitter = "https://example.com/a?b&c"};
  EXPECT_THAT(links.sharePost(), testing::HasSubstr("text=Pelloran-%E3%82%BF"));
  // The link's own ? and & become %3F and %26, or they would split the query of the post.
  EXPECT_THAT(links.sharePost(), testing::EndsWith("-%20https%3A%2F%2Fexample.com%2Fa%3Fb%26c"));
}

TEST(CollisionFilter, EveryMeetingGoesBothWays) {
  using namespace g::filter;
  const Row rows[] = {ally_body,  ally_short_shotBody,  ally_long_shotBody,  ally_terminusWall,  queen_body,
                      enemy_body, enemy_short_shotBody, enemy_long_shotBody, enemy_terminusWall, satan_body};
  for (const Row& a : rows) {
    for (const Row& b : rows) {
      // One row's mask must name the other's category exactly when the reverse holds. Ten rows
      // give 100 ordered pairs, a row with itself included.
      EXPECT_EQ((a.maskBits & b.categoryBits) != 0, (b.maskBits & a.categoryBits) != 0)
          << a.categoryBits << " and " << b.categoryBits;
    }
  }
}

}  // namespace
}  // namespace pelloran
