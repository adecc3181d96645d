#include <clocale>

#include <gtest/gtest.h>

#include "support/ThreadStarts.h"

// Case mapping and decimal points depend on the runtime locale: every test
// starts in the "C" locale, as the program does before its message loop.
int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    TestSupport::WaitUntilThreadsHaveStarted(2000);
    return result;
}
