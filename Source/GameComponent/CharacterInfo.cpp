/*
 * Copies a character's settings from its initial record into plain fields, using numbered keys,
 * and keeps the engine and record for later picks. ReadConfig therefore has to run first, and both
 * objects must outlive this one as long as functions are picked. Start and exit functions are not
 * stored but picked anew at each call.
 */
#include "Source/GameComponent/CharacterInfo.h"

#include "Framework/Text/Text.h"
#include "Source/GameComponent/ScriptObject/ConfigValues.h"
#include "Source/Interpreter/ScriptException.h"

namespace Vorn::GameComponent {

namespace {
// The names count up from 1, so PosXKey is 16 and FuncListExitKey 19; 20 and 21 have no name here.
// A name inserted in between would shift the later keys.
enum InitialKey : int {
    FuncNameKey = 1, GroupIdKey, ObjectIdKey, AppNameKey, ObjectNameKey, VersionKey, CopyrightKey, UrlKey,
    DlgImageNameKey, DlgImagePosXKey, DlgImagePosYKey, SoundNameLButtonKey, SoundNameRButtonKey,
    CursorNameNormalKey, CursorNameDisabledKey, PosXKey, PosYKey, FuncListStartKey, FuncListExitKey,
    DebugModeKey = 22,
};
}  // namespace

std::wstring CharacterInfo::ObjectIdTakenMessage(const std::wstring& id) {
    return L"ObjectID : '" + id + L"' は既に使用されています。";
}

void CharacterInfo::ReadConfig(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record, int id,
                               const ObjectIdInUse& inUse) {
    engine_ = &engine;
    record_ = &record;
    funcName = ReadConfigText(engine, record, FuncNameKey);
    groupId = ReadConfigText(engine, record, GroupIdKey);
    objectId = ReadConfigText(engine, record, ObjectIdKey);
    // With id 7 this gives "#OBJ_ID#7". The generated id goes through the same check as a written
    // one.
    if (objectId.empty()) objectId = L"#OBJ_ID#" + Marl::Text::IntToString(id);
    // An empty inUse skips the check. On a throw the fields read so far keep their new values and
    // the later ones their old.
    if (inUse && inUse(objectId)) throw Interpreter::ScriptException(ObjectIdTakenMessage(objectId));
    appName = ReadConfigText(engine, record, AppNameKey);
    objectName = ReadConfigText(engine, record, ObjectNameKey);
    version = ReadConfigText(engine, record, VersionKey);
    copyright = ReadConfigText(engine, record, CopyrightKey);
    url = ReadConfigText(engine, record, UrlKey);
    dlgImageName = ReadConfigText(engine, record, DlgImageNameKey);
    dlgImagePosX = ReadConfigInt(engine, record, DlgImagePosXKey);
    dlgImagePosY = ReadConfigInt(engine, record, DlgImagePosYKey);
    soundNameLButton = ReadConfigText(engine, record, SoundNameLButtonKey);
    soundNameRButton = ReadConfigText(engine, record, SoundNameRButtonKey);
    cursorNameNormal = ReadConfigText(engine, record, CursorNameNormalKey);
    cursorNameDisabled = ReadConfigText(engine, record, CursorNameDisabledKey);
    posX = ReadConfigReal(engine, record, PosXKey);
    posY = ReadConfigReal(engine, record, PosYKey);
    debugMode = ReadConfigBool(engine, record, DebugModeKey);
}

// Either pointer being null means ReadConfig has not run, and the answer is an empty name.
std::wstring CharacterInfo::Pick(int slot) const {
    if (engine_ == nullptr || record_ == nullptr) return std::wstring();
    return PickConfigFuncName(*engine_, *record_, slot);
}

std::wstring CharacterInfo::PickStartFuncName() const { return Pick(FuncListStartKey); }

std::wstring CharacterInfo::PickExitFuncName() const { return Pick(FuncListExitKey); }

}  // namespace Vorn::GameComponent
