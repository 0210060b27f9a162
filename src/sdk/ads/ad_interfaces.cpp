/*
 * Lists the ADTYPE members for the reflection layer, from which NameOf takes the text of a value.
 */
#include "sdk/ads/ad_interfaces.h"

#include "engine/reflect/declare.h"

namespace Z_SDK {

ENUM(ADTYPE, A_Auto, A_OPPO, A_VIVO, A_GDT, A_M4399, A_TTAd, A_Admob, A_EngineAd, A_VungleAd, A_ZUD,
     A_FaceBook, A_MTGAD, A_TanvAD, A_Xiaomi, A_Huawei, A_Honor, A_Config);

std::string NameOf(ADTYPE adtype) { return EnumName(adtype); }

}  // namespace Z_SDK
