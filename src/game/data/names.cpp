/*
 * Lists the members of three enumerations for the reflection layer, spelled as in names.h; a
 * member added to the header has to be added here by hand as well.
 */
#include "game/data/names.h"

#include "engine/reflect/declare.h"

namespace Brisel1 {

ENUM(AssetBundleNames, gamedatas, textures, prefabs, sounds);
ENUM(WindowName, Window_Start, Window_Bag, Window_Result, Window_CW, Window_Pause, Window_Store,
     Window_Setting, Window_AlreadyBuyTip, Window_Collect);
ENUM(MissionName, Mission1, Mission2, Mission3, Mission4, Mission5, Mission6, Mission7, Mission8, Mission9,
     Mission10, Mission11, Mission12, Mission13, Mission14, Mission15, Mission16, Mission17, Mission18,
     Mission19, Mission20, Mission21, Mission22, Mission23, Mission24, Mission25, Mission26);

}  // namespace Brisel1
