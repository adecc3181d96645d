#include "Source/GameComponent/ScriptObject/ScriptObjectMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Source/GameComponent/ScriptObject/ScriptObject.h"

using namespace Vorn::GameComponent;

namespace {

class Layer : public ScriptObject {
public:
    explicit Layer(int tag) : tag(tag) {}
    Layer(Layer&&) noexcept = default;
    Layer& operator=(Layer&&) noexcept = default;
    int GetKind() const override { return ImageLayerKind; }
    int tag;
};

}  // namespace

TEST(ScriptObjectMap, TheFirstObjectOfANameStays) {
    ScriptObjectMap map;
    Layer a(1), b(2);
    EXPECT_TRUE(map.Register(L"shadow", a));
    EXPECT_FALSE(map.Register(L"shadow", b));
    EXPECT_EQ(map.Find(L"shadow"), &a);
    EXPECT_EQ(b.RegisteredIn(), nullptr);
    EXPECT_EQ(map.Find(L"none"), nullptr);
}

TEST(ScriptObjectMap, ObjectsInAGrowingListAreFollowedAndForgottenWhenGone) {
    ScriptObjectMap map;
    std::vector<Layer> layers;
    layers.emplace_back(0);
    map.Register(L"layer0", layers.back());
    for (int i = 1; i < 40; ++i) {
        layers.emplace_back(i);
        map.Register(L"layer" + std::to_wstring(i), layers.back());
    }
    for (int i = 0; i < 40; ++i) {
        ScriptObject* found = map.Find(L"layer" + std::to_wstring(i));
        ASSERT_EQ(found, &layers[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(static_cast<Layer*>(found)->tag, i);
    }
    layers.erase(layers.begin() + 5);
    EXPECT_EQ(map.Find(L"layer6"), &layers[5]);
    EXPECT_EQ(map.Find(L"layer5"), nullptr);
    layers.clear();
    EXPECT_EQ(map.Size(), 0u);
}

TEST(ScriptObjectMap, ClearingLeavesTheObjectsFreeToRegisterAgain) {
    auto map = std::make_unique<ScriptObjectMap>();
    Layer a(1);
    map->Register(L"a", a);
    map->Clear();
    EXPECT_EQ(map->Find(L"a"), nullptr);
    EXPECT_EQ(a.RegisteredIn(), nullptr);
    EXPECT_TRUE(map->Register(L"a", a));
    map.reset();
    EXPECT_EQ(a.RegisteredIn(), nullptr);
}

TEST(ScriptObject, KindsAndScopeNames) {
    struct Case {
        int kind;
        const wchar_t* scope;
    } cases[] = {{OrderKind, L"order"},         {MotionKind, L"motion"},       {ImageLayerKind, L"imgLayer"},
                 {HitAreaKind, L"hitArea"},     {HitEventKind, L"hitEvent"},   {ConditionEventKind, L"condition"},
                 {0, L""},                      {12, L""}};
    for (const Case& c : cases) EXPECT_EQ(ScriptObjectScopeName(c.kind), c.scope) << c.kind;
    EXPECT_EQ(Layer(0).GetKind(), 4);
}
