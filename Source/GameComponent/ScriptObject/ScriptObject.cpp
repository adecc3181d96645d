/*
 * Keeps a script object and the map that lists it in step. PublishName makes the link, a move
 * hands the map entry to the new address, and destruction removes it.
 */
#include "Source/GameComponent/ScriptObject/ScriptObject.h"

#include "Framework/Text/TextAt.h"
#include "Source/GameComponent/ScriptObject/ScriptObjectMap.h"
#include "Source/Interpreter/ParamScope.h"

namespace Vorn::GameComponent {

// Indexed by kind, so the table must keep the order of ScriptObjectKind: 5 gives "hitArea", while
// 0 and 1 have no scope.
const std::wstring& ScriptObjectScopeName(int kind) {
    static const std::wstring names[] = {L"",         L"",          L"order",     L"motion",
                                         L"imgLayer", L"hitArea",   L"hitEvent",  L"condition",
                                         L"balloonOrder", L"balloonMotion", L"balloonImgLayer", L"textLayer"};
    return Marl::Text::TextAt(names, kind);
}

ScriptObject::~ScriptObject() {
    if (map_ != nullptr) map_->Forget(this);
}

ScriptObject::ScriptObject(ScriptObject&& other) noexcept {
    if (other.map_ != nullptr) other.map_->Replace(&other, this);
}

ScriptObject& ScriptObject::operator=(ScriptObject&& other) noexcept {
    if (this == &other) return *this;
    // The target gives up its old entry first; otherwise two names could lead to it after Replace.
    if (map_ != nullptr) map_->Forget(this);
    if (other.map_ != nullptr) other.map_->Replace(&other, this);
    return *this;
}

void ScriptObject::PublishName(Interpreter::ParamScope& scope, ScriptObjectMap* map, const std::wstring& funcName) {
    scope.SetString(L"FuncName", funcName);
    // The result is dropped: with a duplicate name the object has its FuncName but stays
    // unregistered.
    if (map != nullptr) map->Register(funcName, *this);
}

}  // namespace Vorn::GameComponent
