/*
 * Checks boot settings, asset loading spread over frames, and web requests against a local test
 * server. Results arrive only while frames run, so the tests step the game before they look.
 */
#include "assets/asset.h"
#include "core/crypto/base64.h"
#include "engine/assets/sprite.h"
#include "engine/reflect/declare.h"
#include "game/boot/http_request_manager.h"
#include "game/boot/load_operations.h"
#include "support/game_test.h"
#include "support/test_server.h"

namespace Brisel1 {

struct Offer {
  // Stays -1 when no record was read, which tells a failed request from a real answer.
  int gold = -1;
};
RECORD(Offer) { FIELDS(gold); }

TEST_F(GameTest, TheBootAsksToLoadWithHighPriorityAndToRunInTheBackground) {
  EXPECT_EQ(host.loadingPriority, engine::ThreadPriority::High);
  EXPECT_TRUE(host.runsInBackground);
}

TEST_F(GameTest, AnAssetOperationEndsInALaterFrameWithItsAsset) {
  LoadAssetOperation<Sprite> load(Asset::GetAssetBundle("textures"), "order");
  EXPECT_FALSE(load.IsDown());
  Frames();
  ASSERT_TRUE(load.IsDown());
  EXPECT_EQ(load.GetAsset<Sprite>()->name, "order");
  // Asking for the asset as another type gives null.
  EXPECT_EQ(load.GetAsset<Template>(), nullptr);
}

TEST_F(GameTest, ARequestUnwrapsItsRecordAndAFailedOneCallsBackOnlyWhenAsked) {
  const TestServer server([](const ServedRequest& request) {
    return request.path == "/offer" ? Reply{200, Base64::Encode(R"({"gold":5})")} : Reply{404};
  });
  std::vector<int> answers;
  const auto note = [&](Offer offer) { answers.push_back(offer.gold); };
  // The flag decides whether a failure calls back, so this request stays silent and the next one
  // answers -1.
  HttpRequestManager::Instance().Request<Offer>(server.Url("/none"), note, false);
  HttpRequestManager::Instance().Request<Offer>(server.Url("/none"), note, true);
  HttpRequestManager::Instance().Request<Offer>(server.Url("/offer"), note, false);
  ASSERT_TRUE(StepUntil([&] { return answers.size() >= 2; }));
  // The extra second gives an unwanted third answer time to arrive.
  Wait(1s);
  EXPECT_THAT(answers, testing::UnorderedElementsAre(-1, 5));
}

}  // namespace Brisel1
