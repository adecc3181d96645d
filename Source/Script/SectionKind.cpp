#include "Source/Script/SectionKind.h"

#include <array>

namespace Vorn::Script {

const std::wstring& SectionKindName(int kind) {
    static const std::array<std::wstring, SectionKindCount> names = {
        L"Config", L"Param", L"Text", L"CodeInit", L"CodeLoop", L"Invalid",
    };
    static const std::wstring none;
    if (kind < 0 || kind >= SectionKindCount) return none;
    return names[static_cast<size_t>(kind)];
}

}  // namespace Vorn::Script
