#include <gtest/gtest.h>

#include <string>

#include "BuiltinFixture.h"
#include "Framework/System/MemoryFigures.h"

using namespace BuiltinsTest;

namespace {
class Status : public BuiltinFixture {};

double Figure(const std::wstring& key) {
    return static_cast<double>(static_cast<std::uint32_t>(Marl::System::MemoryStatusValue(key)));
}
}  // namespace

// The snapshot is refreshed only by the frame timer, which tests do not run,
// so the figures stay the same between the two readings.
TEST_F(Status, MemoryFiguresByKey) {
    const wchar_t* keys[] = {L"UsageRate",     L"Total",        L"Free",         L"Used",
                             L"TotalPageFile", L"FreePageFile", L"UsedPageFile", L"TotalVirtual",
                             L"FreeVirtual",   L"UsedVirtual",  L"FreeExtendedVirtual"};
    for (const wchar_t* key : keys)
        EXPECT_EQ(Number(L"GetMemoryStatus(\"" + std::wstring(key) + L"\")"), Figure(key))
            << testing::PrintToString(std::wstring(key));
    EXPECT_GT(Number(L"GetMemoryStatus(\"Total\")"), 0);
    // Any other key, in any other case, and no key at all give the load.
    const double load = Figure(L"UsageRate");
    EXPECT_GE(load, 0);
    EXPECT_LE(load, 100);
    EXPECT_EQ(Number(L"GetMemoryStatus()"), load);
    EXPECT_EQ(Number(L"GetMemoryStatus(\"usagerate\")"), load);
    EXPECT_EQ(Number(L"GetMemoryStatus(\"MEMORY_STATUS_BEGIN\")"), load);
    EXPECT_EQ(Number(L"GetMemoryStatus(\"Vendor\")"), load);
    EXPECT_EQ(Number(L"GetMemoryStatus(1)"), load);
}

TEST_F(Status, CpuStatusGivesNoFigure) {
    const Expectation cases[] = {
        {L"GetCPUStatus()", L"num 0"},
        {L"GetCPUStatus(\"UsageRate\")", L"num 0"},
        {L"GetCPUStatus(\"ClockRate\")", L"num 0"},
        {L"GetCPUStatus(1, 2)", L"呼び出された命令GetCPUStatusが')'で閉じられていません。"},
        {L"GetMemoryStatus(\"Total\", 1)", L"呼び出された命令GetMemoryStatusが')'で閉じられていません。"},
    };
    ExpectOutcomes(cases);
}
