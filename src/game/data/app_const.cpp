/*
 * Lists the fields of `Addresses` for reflection, so that `Urls` can fill them from the packaged
 * record.
 */
#include "game/data/app_const.h"

#include "core/json/packaged_record.h"
#include "engine/reflect/declare.h"

namespace Brisel1::AppConst {

RECORD(Addresses) {
  FIELDS(LikeUrl, MoreGameUrl, LikeTapUrl, MoreGameTapUrl, AdUrlCN, AdUrl, quitUrl, AdUrls);
}

Addresses Urls() { return LoadPackagedRecord<Addresses>("AppConst"); }

}  // namespace Brisel1::AppConst
