/*
 * Turns the Config of an order record into fields, finding each value by its numeric key. Read and
 * ReadMotionName evaluate their keys at once and also keep pointers to the engine and the record.
 * The list readers and PickBalloonCall store nothing and evaluate their key on each call through
 * those pointers, so engine and record must still exist then.
 */
#include "Source/GameComponent/ScriptObject/OrderSettings.h"

#include "Source/GameComponent/ScriptObject/ConfigValues.h"
#include "Source/GameComponent/ScriptObject/NamedConstants.h"

namespace Vorn::GameComponent {

// Takes key 2 alone. Read does not touch funcNameMotion, so whoever needs the motion name must
// call this as well.
std::wstring OrderSettings::ReadMotionName(Interpreter::ScriptEngine& e, const Script::ScriptRecord& record) {
    engine = &e;
    config = &record;
    funcNameMotion = ReadConfigText(e, record, 2);
    return funcNameMotion;
}

void OrderSettings::Read(Interpreter::ScriptEngine& e, const Script::ScriptRecord& record) {
    engine = &e;
    config = &record;
    funcName = ReadConfigText(e, record, 1);
    soundNameBgm = ReadConfigText(e, record, 5);
    soundLoop = ReadConfigInt(e, record, 6);
    soundNameLButton = ReadConfigText(e, record, 7);
    soundNameRButton = ReadConfigText(e, record, 8);
    cursorName = ReadConfigText(e, record, 9);
    posX = ReadConfigReal(e, record, 10);
    posY = ReadConfigReal(e, record, 11);
    basePosX = ReadConfigReal(e, record, 12);
    basePosY = ReadConfigReal(e, record, 13);
    flip = ReadConfigNamedInt(e, record, 14, FlipName());
    flagDrop = ReadConfigBool(e, record, 22);
}

// Before Read or ReadMotionName has run, both pointers are null and the answer is an empty list;
// the readers below guard themselves the same way.
std::vector<std::wstring> OrderSettings::ReadImageLayerNames() const {
    return engine && config ? ReadConfigTextList(*engine, *config, 3) : std::vector<std::wstring>{};
}

std::wstring OrderSettings::PickBalloonCall() const {
    return engine && config ? PickConfigFuncName(*engine, *config, 4) : std::wstring{};
}

std::vector<std::wstring> OrderSettings::ReadHitAreaNames() const {
    return engine && config ? ReadConfigTextList(*engine, *config, 18) : std::vector<std::wstring>{};
}

std::vector<std::wstring> OrderSettings::ReadHitEventNames() const {
    return engine && config ? ReadConfigTextList(*engine, *config, 19) : std::vector<std::wstring>{};
}

std::vector<std::wstring> OrderSettings::ReadConditionEventNames() const {
    return engine && config ? ReadConfigTextList(*engine, *config, 20) : std::vector<std::wstring>{};
}

}  // namespace Vorn::GameComponent
