/*
 * Turns the numbered Config entries of a balloon order's record into plain fields. The reading is
 * split in two because the motion has to be known, and its size published, before the other values
 * are evaluated. The next balloon is not stored at all but picked on request.
 */
#include "Source/GameComponent/ScriptObject/BalloonOrderSettings.h"

#include "Source/GameComponent/ScriptObject/ConfigValues.h"
#include "Source/GameComponent/ScriptObject/NamedConstants.h"

namespace Vorn::GameComponent {

// Assigns every field except motionName, so a restart with another record keeps nothing else from
// the previous one. Call ReadMotionName as well, or the old motion name stays.
void BalloonOrderSettings::Read(Interpreter::ScriptEngine& e, const Script::ScriptRecord& record) {
    engine = &e;
    funcName = ReadConfigText(e, record, 1);
    balloonName = ReadConfigText(e, record, 2);
    callType = ReadConfigNamedInt(e, record, 3, CallTypeName());
    imageLayerNames = ReadConfigTextList(e, record, 5);
    textLayerNames = ReadConfigTextList(e, record, 6);
    soundNameBgm = ReadConfigText(e, record, 7);
    soundLoop = ReadConfigInt(e, record, 8);
    posX = ReadConfigReal(e, record, 9);
    posY = ReadConfigReal(e, record, 10);
    basePosX = ReadConfigReal(e, record, 11);
    basePosY = ReadConfigReal(e, record, 12);
    flip = ReadConfigNamedInt(e, record, 15, FlipName());
    popupPosX = ReadConfigReal(e, record, 13);
    popupPosY = ReadConfigReal(e, record, 14);
    flagFollowChara = ReadConfigBool(e, record, 16);
}

void BalloonOrderSettings::ReadMotionName(Interpreter::ScriptEngine& e, const Script::ScriptRecord& record) {
    motionName = ReadConfigText(e, record, 4);
}

// Evaluated anew on each call, so two calls may give different names.
std::wstring BalloonOrderSettings::PickNextBalloonName(Interpreter::ScriptEngine& e,
                                                      const Script::ScriptRecord* record) {
    return record != nullptr ? PickConfigFuncName(e, *record, 22) : std::wstring();
}

}  // namespace Vorn::GameComponent
