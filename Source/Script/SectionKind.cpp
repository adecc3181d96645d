/*
 * Turns a section kind into its name by array position, so the names must follow the enum's order.
 */
#include "Source/Script/SectionKind.h"

#include <array>

#include "Framework/Text/TextAt.h"

namespace Vorn::Script {

const std::wstring& SectionKindName(int kind) {
    static const std::array<std::wstring, SectionKindCount> names = {
        L"Config", L"Param", L"Text", L"CodeInit", L"CodeLoop", L"Invalid",
    };
    return Marl::Text::TextAt(names, kind);
}

}  // namespace Vorn::Script
