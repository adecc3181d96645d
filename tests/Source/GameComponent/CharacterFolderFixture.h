#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Source/GameComponent/BalloonManager.h"
#include "Source/GameComponent/BalloonObject.h"
#include "Source/Interpreter/BuiltinCaller.h"
#include "support/TempFolder.h"
#include "support/TgaBytes.h"
#include "support/ThrowingFatalErrors.h"
#include "tests/Source/GameComponent/TempStore.h"

namespace CharacterTest {

// The motion "still": one 16 x 16 picture, "dot.tga", for 30 frames.
inline const std::string StillMotion = R"(<FUNC_MOTION_REG>
<SET_CONFIG>
FuncName = still
ImageName = "dot.tga"
Width = 16
Height = 16
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 30, "", ""
</SET_PARAM>
</FUNC_MOTION_REG>
)";

// A Data folder for characters, and the folder of their saved values, in
// a temporary folder of the test's own.
class CharacterFolderFixture : public testing::Test {
protected:
    CharacterFolderFixture() : store(root) {}

    // Writes Data\<entry>\<file> and the "dot.tga" of StillMotion beside it,
    // all of one colour.
    void WriteCharacter(const std::wstring& entry, const std::wstring& file, const std::string& text,
                        std::uint32_t colour) const {
        root.WriteFile(L"Data\\" + entry + L"\\" + file, text);
        root.WriteFile(L"Data\\" + entry + L"\\dot.tga", TestSupport::SolidTga(16, 16, colour));
    }

    TestSupport::TempFolder root;
    StoreTest::TempStore store;
    TestSupport::ThrowingFatalErrors fatalErrors;
};

// A character's balloons in their stacking order, as the views they are.
inline std::vector<Vorn::GameComponent::BalloonObject*> BalloonViews(Vorn::Interpreter::BuiltinCaller& character) {
    std::vector<Vorn::GameComponent::BalloonObject*> views;
    for (Vorn::GameComponent::ManagedBalloon* balloon : character.Balloons()->StackingList())
        views.push_back(dynamic_cast<Vorn::GameComponent::BalloonObject*>(balloon));
    return views;
}

}  // namespace CharacterTest
