/*
 * Checks the single root object that stands for the desktop: its bounds match DesktopRectangle,
 * with the size taken as right minus left and bottom minus top, and it can drop its children.
 */
#include "Source/GameComponent/DesktopObject.h"

#include <gtest/gtest.h>

#include "Source/GameComponent/DesktopCoordinates.h"

using namespace Vorn::GameComponent;

TEST(DesktopObject, OneRootCoveringTheDesktopRectangle) {
    DesktopObject& desktop = DesktopObject::Instance();
    EXPECT_EQ(&desktop, &DesktopObject::Instance());
    EXPECT_EQ(desktop.ClassName(), L"DesktopObject");
    EXPECT_EQ(desktop.Parent(), nullptr);
    Marl::Graphics::Rect r = DesktopRectangle();
    EXPECT_EQ(desktop.GetX(), r.left);
    EXPECT_EQ(desktop.GetY(), r.top);
    EXPECT_EQ(desktop.GetWidth(), r.right - r.left);
    EXPECT_EQ(desktop.GetHeight(), r.bottom - r.top);
    EXPECT_GT(desktop.GetWidth(), 0);
}

// The children are made with new and handed to the root, which deletes them. The root is shared,
// so children left behind would still hang there for later code.
TEST(DesktopObject, DeleteChildrenEmptiesTheRoot) {
    DesktopObject& desktop = DesktopObject::Instance();
    new BoundsObject(&desktop);
    new BoundsObject(&desktop);
    desktop.DeleteChildren();
    EXPECT_TRUE(desktop.Children().empty());
}
