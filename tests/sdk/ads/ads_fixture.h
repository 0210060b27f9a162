/*
 * Gives the ad tests started services and a fake network that writes down what it is asked to
 * show. Networks, events and callbacks append to the same journal, so a test can check the order
 * across all three. Taking the journal empties it, so each check sees what came since the one
 * before.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/events/event_center.h"
#include "sdk/ads/ad_ctr.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/facade/zsdk.h"
#include "support/sdk_test.h"

/// The started services, without a network. Networks, events and callbacks write into one journal.
class AdsTest : public SdkTest {
 protected:
  using ADTYPE = Z_SDK::ADTYPE;

  // One flag answers for every kind of ad except the full-screen video, which has its own and is
  // off at first. The journal pointer is null until Register sets it, so a network made another
  // way must not be asked to show anything.
  struct Network : Z_SDK::AdBase {
    bool IsBannerReady(ADTYPE) override { return ready; }
    bool IsCubeReady(ADTYPE) override { return ready; }
    bool IsExpressFeedReady(ADTYPE) override { return ready; }
    bool IsInterAdReady(ADTYPE) override { return ready; }
    bool IsRewardAdReady(ADTYPE) override { return ready; }
    bool IsFullScreenVideoAdReady() override { return hasVideo; }
    void ShowBannerAd(ADTYPE) override { Note("banner"); }
    void ShowClueAd(ADTYPE) override { Note("clue"); }
    void ShowExpressFeedAd(ADTYPE) override { Note("feed"); }
    void ShowInterstitialAd(ADTYPE) override { Note("interstitial"); }
    void ShowRewardAd(ADTYPE) override { Note("reward"); }
    void ShowFullScreenVideoAd() override { Note("video"); }
    void HideBannerAd() override { Note("hide"); }
    void OnExitGame() override { Note("exit"); }
    // Puts the name of the network first, as in "A_OPPO reward".
    void Note(const std::string& what) { journal->push_back(NameOf(adType) + " " + what); }

    bool ready = true, hasVideo = false;
    std::vector<std::string>* journal = nullptr;
  };

  AdsTest() { StartServices(); }

  static void StartServices() { Z_SDK::ZSDK::Instance().Init(); }
  static Z_SDK::AdManager& Ads() { return Z_SDK::AdManager::Instance(); }

  // The returned reference relies on the controller keeping the network, so use a key that is not
  // registered yet.
  Network& Register(ADTYPE key) {
    const auto network = Z_SDK::AdBase::CreateObj<Network>(key);
    network->journal = &journal;
    Ads().AdCtr().RegisterAd(network);
    return *network;
  }

  void NoteEvents(const std::vector<Zelvik::EventCenter::Name>& names) {
    for (const auto& name : names) Zelvik::EventCenter::AddEvent(&Ads(), name, Noting(name.text));
  }
  engine::Action Noting(const std::string& entry) {
    // The text is copied but the fixture is held by pointer, so the action must not run after the
    // test has ended.
    return [this, entry] { journal.push_back(entry); };
  }
  Z_SDK::AdManager::RewardCallback NotingReward() {
    return [this](bool earned) { journal.push_back(earned ? "earned" : "failed"); };
  }
  std::vector<std::string> Take() { return std::exchange(journal, {}); }

  std::vector<std::string> journal;
};
