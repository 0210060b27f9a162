/*
 * Finds the store pages of the running channel and opens them through the host. The questions and
 * the openers share `Pages`, so they agree on what exists.
 */
#include "sdk/facade/game_link.h"

#include "core/json/packaged_record.h"
#include "core/platform/channel.h"
#include "engine/app/app.h"
#include "engine/reflect/declare.h"

namespace Z_SDK {
namespace {

struct StorePages {
  std::string game, developer;
};

struct Stores {
  StorePages HYKB, TapTap, GooglePlay;
};

RECORD(StorePages) { FIELDS(game, developer); }
RECORD(Stores) { FIELDS(HYKB, TapTap, GooglePlay); }

// Loads the record on every call.
StorePages Pages() {
  const auto stores = LoadPackagedRecord<Stores>("GameLink");
  switch (Tools::Channel()) {
    case ChannelID::HYKB: return stores.HYKB;
    case ChannelID::TapTap: return stores.TapTap;
    case ChannelID::GooglePlay: return stores.GooglePlay;
    default: return {};
  }
}

void Open(const std::string& url) {
  // A missing page arrives as an empty string, so the openers may be called without asking first.
  if (!url.empty()) App::Current().host().OpenUrl(url);
}

}  // namespace

bool GameLink::HasLink() { return !Pages().game.empty(); }

void GameLink::OpenLink() { Open(Pages().game); }

bool GameLink::HasMoreGame() { return !Pages().developer.empty(); }

void GameLink::OpenMoreGame() { Open(Pages().developer); }

}  // namespace Z_SDK
