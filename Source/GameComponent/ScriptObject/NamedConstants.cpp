#include "Source/GameComponent/ScriptObject/NamedConstants.h"

#include <climits>

#include "Source/Interpreter/ParamScope.h"

namespace Vorn::GameComponent {

const std::vector<std::wstring>& FlipName() {
    static const std::vector<std::wstring> names = {L"NONE", L"H", L"V", L"HV"};
    return names;
}

const std::vector<std::wstring>& CallTypeName() {
    static const std::vector<std::wstring> names = {L"NORMAL", L"WAIT", L"FORCE"};
    return names;
}

const std::vector<std::wstring>& AreaTypeName() {
    static const std::vector<std::wstring> names = {L"RECT", L"OUT_RECT"};
    return names;
}

const std::vector<std::wstring>& HitTypeName() {
    static const std::vector<std::wstring> names = {
        L"HIT_CHARA",   L"HIT_CURSOR", L"STROKE_CURSOR", L"L_BUTTON_DOWN", L"R_BUTTON_DOWN", L"L_BUTTON_UP",
        L"R_BUTTON_UP", L"BOX_LEFT",   L"BOX_TOP",       L"BOX_RIGHT",     L"BOX_BOTTOM"};
    return names;
}

const std::vector<std::wstring>& DragDropStateName() {
    static const std::vector<std::wstring> names = {L"NONE", L"DRAG", L"DROP"};
    return names;
}

const std::vector<std::wstring>& DockingStateName() {
    static const std::vector<std::wstring> names = {L"NONE", L"DOCKING", L"PURGE"};
    return names;
}

const std::vector<std::wstring>& IntervalTypeName() {
    static const std::vector<std::wstring> names = {L"EVERY_FRAME", L"EVERY_SECOND", L"EVERY_MINUTE", L"EVERY_HOUR",
                                                    L"ONLY_ONCE"};
    return names;
}

void DefineConstants(Interpreter::ParamScope* scope, const std::vector<std::wstring>& table) {
    if (scope == nullptr) return;
    for (size_t i = 0; i < table.size(); ++i) scope->SetNumber(table[i], static_cast<double>(i));
}

void FoldNegativeSizeIntoFlip(int& width, int& height, int& flip) {
    if (width < 0) {
        flip |= FlipHorizontal;
        width = width == INT_MIN ? INT_MAX : -width;
    }
    if (height < 0) {
        flip |= FlipVertical;
        height = height == INT_MIN ? INT_MAX : -height;
    }
}

}  // namespace Vorn::GameComponent
