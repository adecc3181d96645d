/*
 * Checks that the arrow and hand cursors exist and are different handles.
 */
#include "Framework/Gui/Cursor.h"

#include <gtest/gtest.h>

TEST(CursorTest, StockCursorsAreDistinct) {
    EXPECT_NE(Marl::Gui::ArrowCursor(), nullptr);
    EXPECT_NE(Marl::Gui::HandCursor(), nullptr);
    EXPECT_NE(Marl::Gui::HandCursor(), Marl::Gui::ArrowCursor());
}
