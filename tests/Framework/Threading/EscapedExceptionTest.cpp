/*
 * Checks that HandleEscapedException, called inside a catch-all block, reports the exception in
 * flight: the what() text of a standard exception, "?" for a thrown int.
 */
#include "Framework/Threading/EscapedException.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/CapturedEscapes.h"

TEST(EscapedException, TheHandlerTakesTheExceptionBeingHandled) {
    TestSupport::CapturedEscapes escapes;
    try {
        throw std::length_error("too long");
    } catch (...) {
        Marl::Threading::HandleEscapedException();
    }
    try {
        throw 42;
    } catch (...) {
        Marl::Threading::HandleEscapedException();
    }
    EXPECT_EQ(escapes.Seen(), (std::vector<std::string>{"too long", "?"}));
}
