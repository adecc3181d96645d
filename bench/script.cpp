// Cost of typical script statements on one engine: nanoseconds and heap
// allocations per statement. Target: 255 characters x 50 statements within a
// tenth of a 33 ms frame, so about 250 ns a statement, and no allocation for
// numeric statements.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "BenchTime.h"
#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/ParamScope.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Framework/Text/Text.h"
#include "Source/Script/RecordRegistry.h"
#include "Source/Script/RecordSchema.h"
#include "Source/Script/ScriptLexer.h"
#include "Source/Script/ScriptNormaliser.h"
#include "Source/Script/ScriptParser.h"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace Vorn::Interpreter;
using namespace Vorn::Script;

namespace {

Value* BenchAdd(ScriptEngine& engine) {
    double a = engine.Evaluate(true)->ToNumber();
    engine.ExpectArgumentSeparator(L"BenchAdd");
    double b = engine.Evaluate(true)->ToNumber();
    return engine.MakeNumValue(a + b);
}

Value* BenchNeg(ScriptEngine& engine) { return engine.MakeNumValue(-engine.Evaluate(true)->ToNumber()); }

std::vector<TokenList> Lines(const std::vector<std::wstring>& texts) {
    std::vector<TokenList> lines;
    for (const std::wstring& text : texts) lines.push_back(ScriptLexer::Tokenize(text));
    return lines;
}

// The best of several rounds of `repeats` calls of work: nanoseconds and
// allocations per call. Other programs on the machine only ever add time.
template <typename Work>
void Report(const char* name, int repeats, double statementsPerCall, Work work) {
    for (int i = 0; i < 1000; ++i) work();  // warm up
    double best = 1e300;
    long long made = 0;
    for (int round = 0; round < 7; ++round) {
        long long before = allocations.load();
        double start = BenchTime::WallSeconds();
        for (int i = 0; i < repeats; ++i) work();
        double seconds = BenchTime::WallSeconds() - start;
        made = allocations.load() - before;
        if (seconds < best) best = seconds;
    }
    double statements = repeats * statementsPerCall;
    std::printf("%-34s %9.1f ns/statement %8.3f allocations/statement\n", name, best * 1e9 / statements,
                made / statements);
}

// Runs the statements as one run; reports per statement.
void Measure(const char* name, ScriptEngine& engine, const std::vector<TokenList>& run, int repeats) {
    Report(name, repeats, static_cast<double>(run.size()), [&] { engine.RunStatements(run); });
}

// A definition file of 10,000 lines: motions with Config and Param lines,
// and orders whose Config names them.
std::vector<std::wstring> GeneratedDefinitions() {
    std::vector<std::wstring> lines;
    for (int i = 0; lines.size() < 10000; ++i) {
        std::wstring n = std::to_wstring(i);
        if (i % 2 == 0) {
            for (const std::wstring& line : std::vector<std::wstring>
                 {L"<FUNC_MOTION_REG>", L"<SET_CONFIG>", L"FuncName = motion" + n, L"ImageName = \"walk" + n + L".png\"",
                  L"Width = 64 ## frame width", L"Height = 64", L"</SET_CONFIG>", L"<SET_PARAM>", L"0, 100",
                  L"1, 100 + " + n, L"2, 50", L"</SET_PARAM>", L"</FUNC_MOTION_REG>"})
                lines.push_back(line);
        } else {
            for (const std::wstring& line : std::vector<std::wstring>
                 {L"<FUNC_ORDER_REG>", L"<SET_CONFIG>", L"FuncName = order" + n,
                  L"FuncNameMotion = motion" + std::to_wstring(i - 1), L"PosX = MouseX - Width / 2", L"</SET_CONFIG>",
                  L"<SET_CODE_LOOP>", L"if ($count > 10)", L"$count = 0", L"else", L"$count += 1", L"endif",
                  L"</SET_CODE_LOOP>", L"</FUNC_ORDER_REG>"})
                lines.push_back(line);
        }
    }
    return lines;
}

void MeasureLoad() {
    std::vector<std::wstring> lines = GeneratedDefinitions();
    const char* path = "bench_script.func";
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return;
    for (const std::wstring& line : lines) {
        for (wchar_t c : line) std::fputc(c < 0x80 ? static_cast<int>(c) : '?', file);
        std::fputs("\r\n", file);
    }
    std::fclose(file);
    double start = BenchTime::WallSeconds();
    Marl::Text::LineList read(L"bench_script.func");
    ScriptParser parser;
    parser.Parse(NormaliseScriptLines(read));
    RecordRegistry registry;
    registry.Build(parser.Root());
    parser.FreeTree();
    double elapsed = BenchTime::WallSeconds() - start;
    std::remove(path);
    std::printf("load of a %zu-line .func file       %9.1f ms (%d records)\n", read.size(), elapsed * 1e3,
                registry.Count());
}

}  // namespace

int main() {
    RegisterBuiltin(L"BenchAdd", BenchAdd);
    RegisterBuiltin(L"BenchNeg", BenchNeg);

    ScriptEngine engine;
    ParamScope global(L"global"), obj(L"obj"), box(L"box");
    obj.AddChild(&box);
    global.SetNumber(L"MouseX", 512);
    global.SetNumber(L"Width", 1920);
    box.SetNumber(L"X", 300);
    engine.PushScope(global);
    engine.PushScope(obj);
    engine.RunStatements(Lines({L"number $a = 3, $b = 4, $c = 8, $x", L"string $s"}));

    const int repeats = 50000;
    Measure("arithmetic on variables", engine, Lines({L"$x = $a + $b * 2 - $c / 4"}), repeats);
    Measure("scope members", engine, Lines({L"$x = MouseX - obj.box.X + Width/2"}), repeats);
    Measure("string building", engine, Lines({L"$s = \"x=\" + $a + \", y=\" + $b"}), repeats);

    std::vector<std::wstring> chain;
    chain.push_back(L"if ($a == 100)");
    for (int i = 0; i < 9; ++i) {
        chain.push_back(L"$x = $x + " + std::to_wstring(i));
        chain.push_back(L"elseif ($a == " + std::to_wstring(i + 10) + L")");
    }
    chain.push_back(L"endif");
    Measure("20-line if/elseif chain (skipped)", engine, Lines(chain), repeats / 10);

    Measure("nested built-in calls", engine, Lines({L"$x = BenchAdd(BenchNeg(1), BenchAdd(2, BenchNeg($a)))"}), repeats);

    std::vector<std::wstring> definitions = {
        L"<FUNC_MOTION_REG>", L"<SET_CONFIG>", L"FuncName = a", L"</SET_CONFIG>", L"</FUNC_MOTION_REG>",
        L"<FUNC_MOTION_REG>", L"<SET_CONFIG>", L"FuncName = b", L"</SET_CONFIG>", L"</FUNC_MOTION_REG>",
        L"<FUNC_MOTION_REG>", L"<SET_CONFIG>", L"FuncName = c", L"</SET_CONFIG>", L"</FUNC_MOTION_REG>",
        L"<FUNC_ORDER_REG>", L"<SET_CONFIG>", L"FuncName = walk", L"FuncListExit = a, b * 3, c * 2",
        L"</SET_CONFIG>", L"</FUNC_ORDER_REG>",
    };
    ScriptParser parser;
    parser.Parse(NormaliseScriptLines(definitions));
    RecordRegistry registry;
    registry.Build(parser.Root());
    parser.FreeTree();
    engine.SetRegistry(&registry);
    const ScriptRecord& walk = registry.FindByName(L"walk");
    const TokenList& picked = walk.ConfigSlot(ConfigSlotOf(walk.Kind(), L"FuncListExit"));
    Report("weighted pick of 3 records", repeats, 1.0, [&] { engine.PickWeightedFuncName(picked); });

    MeasureLoad();
    return 0;
}
