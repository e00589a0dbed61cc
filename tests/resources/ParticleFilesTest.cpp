/*
 * Parses each particle file in the resource directory and checks that the texture it names can be
 * read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/particle/ParticleSettings.h"
#include "support/Sandbox.h"

namespace pelloran {
namespace {

// One unreadable file would stop every later battle.
TEST(ParticleFiles, EachParsesAndHasItsTexture) {
  Sandbox sandbox;
  const Files& files = sandbox.platform().files;
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(files.resourcePath("particle").value())) {
    if (entry.is_directory()) continue;
    const std::string name = "particle/" + entry.path().filename().string();
    const auto settings = parseParticleSettings(files.readResource(name).value());
    ASSERT_TRUE(settings) << name;
    EXPECT_TRUE(files.readResource(settings->textureFileName)) << name;
    ++checked;
  }
  // With an empty directory the loop would check nothing and the test would pass without this.
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace pelloran
