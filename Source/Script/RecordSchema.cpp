/*
 * Defines which Config keys each record kind has and in which slot each one lives. The table is
 * built once, on the first call of RecordSchema, and ConfigSlotOf searches it to turn a key into a
 * slot number. A slot is just a key's position in its kind's list, so the order of the strings is
 * data: inserting or moving a key renumbers the ones after it.
 */
#include "Source/Script/RecordSchema.h"

#include <array>

#include "Source/Script/RecordKind.h"

namespace Vorn::Script {

namespace {
using Keys = std::vector<std::wstring>;

// Puts the two shared slots in front, so the first key in rest lands in slot 2. A kind with an
// empty rest, such as FINAL_REG, still has two slots.
Keys WithHead(int kind, std::initializer_list<const wchar_t*> rest) {
    Keys keys{RecordKindName(kind), L"FuncName"};
    for (const wchar_t* key : rest) keys.emplace_back(key);
    return keys;
}

// The array is indexed by position, not by the kind handed to WithHead, so the entries must stand
// in RecordKind order. The same key can have different slots in different kinds: "Flip" is slot 5
// of MOTION_REG but slot 7 of IMAGE_LAYER_REG, where PosX and PosY come before it.
std::array<Keys, RecordKindCount> BuildSchemas() {
    return {
        WithHead(INITIAL_REG, {L"GroupID", L"ObjectID", L"AppName", L"ObjectName", L"Version", L"Copyright", L"Url",
                               L"DlgImageName", L"DlgImagePosX", L"DlgImagePosY", L"SoundNameLButton",
                               L"SoundNameRButton", L"CursorNameNormal", L"CursorNameDisabled", L"PosX", L"PosY",
                               L"FuncListStart", L"FuncListExit", L"FuncListShow", L"FuncListHide", L"DebugMode"}),
        WithHead(FINAL_REG, {}),
        WithHead(ORDER_REG, {L"FuncNameMotion", L"FuncNameImageLayer", L"CallBalloonList", L"SoundNameBgm",
                             L"SoundLoop", L"SoundNameLButton", L"SoundNameRButton", L"CursorName", L"PosX", L"PosY",
                             L"BasePosX", L"BasePosY", L"Flip", L"FuncListExit", L"FuncListHide", L"FuncListRegion",
                             L"ListHitArea", L"ListHitEvent", L"ListConditionEvent", L"FlagHideFunc", L"FlagDrop"}),
        WithHead(MOTION_REG, {L"ImageName", L"Width", L"Height", L"Flip"}),
        WithHead(IMAGE_LAYER_REG, {L"ImageName", L"Width", L"Height", L"PosX", L"PosY", L"Flip"}),
        WithHead(HIT_AREA_REG, {L"AreaType", L"Width", L"Height", L"PosX", L"PosY", L"FlagAutoFlip"}),
        WithHead(HIT_EVENT_REG, {L"HitType", L"SoundName", L"EnteredCursorName", L"TargetID", L"TargetHitArea",
                                 L"MyHitArea", L"Condition", L"FuncListEvent", L"PopupMenuName", L"DragDropState",
                                 L"DockingState", L"OnEvent"}),
        WithHead(CONDITION_EVENT_REG, {L"IntervalType", L"SoundName", L"Condition", L"FuncListEvent", L"OnEvent"}),
        WithHead(BALLOON_ORDER_REG, {L"BalloonName", L"CallType", L"FuncNameMotion", L"FuncNameImageLayer",
                                     L"FuncNameTextLayer", L"SoundNameBgm", L"SoundLoop", L"PosX", L"PosY",
                                     L"BasePosX", L"BasePosY", L"PopupPosX", L"PopupPosY", L"Flip",
                                     L"FlagFollowChara", L"FuncNameTextStyle", L"TextAreaWidth", L"TextAreaHeight",
                                     L"TextAreaPosX", L"TextAreaPosY", L"NextBalloonList"}),
        WithHead(BALLOON_MOTION_REG, {L"ImageName", L"Width", L"Height", L"Flip"}),
        WithHead(BALLOON_IMAGE_LAYER_REG, {L"ImageName", L"Width", L"Height", L"PosX", L"PosY", L"Flip"}),
        WithHead(TEXT_LAYER_REG, {L"FuncNameTextStyle", L"Width", L"Height", L"PosX", L"PosY"}),
        WithHead(TEXT_STYLE_REG, {L"FontName", L"FontSize", L"FontQuality", L"FontColor", L"Speed", L"TextDirection",
                                  L"FlagUnderline"}),
    };
}
}  // namespace

const std::vector<std::wstring>& RecordSchema(int kind) {
    // Static storage keeps the returned references valid after the call and spares rebuilding the
    // lists.
    static const std::array<Keys, RecordKindCount> schemas = BuildSchemas();
    static const Keys none;
    if (kind < 0 || kind >= RecordKindCount) return none;
    return schemas[static_cast<size_t>(kind)];
}

int ConfigSlotOf(int kind, const std::wstring& key) {
    // A kind out of range yields the empty list, so the loop does not run and the result is -1.
    const Keys& keys = RecordSchema(kind);
    for (size_t i = 0; i < keys.size(); ++i) {
        // The kind's own name is a key too and gives slot 0. For ORDER_REG, "FuncName" gives 1 and
        // "PosX" gives 10.
        if (keys[i] == key) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Vorn::Script
