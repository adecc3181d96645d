// Cost of typical script statements on one engine: nanoseconds and heap
// allocations per statement. Target: 255 characters x 50 statements within a
// tenth of a 33 ms frame, so about 250 ns a statement, and no allocation for
// numeric statements.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "Source/Interpreter/BuiltinTable.h"
#include "Source/Interpreter/ParamScope.h"
#include "Source/Interpreter/ScriptEngine.h"
#include "Source/Script/ScriptLexer.h"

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
using Vorn::Script::ScriptLexer;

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

// Runs the statements as one run, many times; reports per statement.
void Measure(const char* name, ScriptEngine& engine, const std::vector<TokenList>& run, int repeats) {
    for (int i = 0; i < 1000; ++i) engine.RunStatements(run);  // warm up
    long long before = allocations.load();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) engine.RunStatements(run);
    auto elapsed = std::chrono::steady_clock::now() - start;
    long long made = allocations.load() - before;
    double statements = static_cast<double>(repeats) * static_cast<double>(run.size());
    double ns = std::chrono::duration<double, std::nano>(elapsed).count() / statements;
    std::printf("%-34s %9.1f ns/statement %8.3f allocations/statement\n", name, ns, made / statements);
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

    const int repeats = 200000;
    Measure("arithmetic on variables", engine, Lines({L"$x = $a + $b * 2 - $c / 4"}), repeats);
    Measure("scope members", engine, Lines({L"$x = MouseX - obj.box.X + Width/2"}), repeats);
    Measure("string building", engine, Lines({L"$s = \"x=\" + $a + \", y=\" + $b"}), repeats);

    std::vector<std::wstring> chain;
    chain.push_back(L"if ($a == 100)");
    for (int i = 0; i < 18; ++i) chain.push_back(L"$x = " + std::to_wstring(i) + L" elseif ($a == " + std::to_wstring(i) + L")");
    chain.clear();
    chain.push_back(L"if ($a == 100)");
    for (int i = 0; i < 9; ++i) {
        chain.push_back(L"$x = $x + " + std::to_wstring(i));
        chain.push_back(L"elseif ($a == " + std::to_wstring(i + 10) + L")");
    }
    chain.push_back(L"endif");
    Measure("20-line if/elseif chain (skipped)", engine, Lines(chain), repeats / 10);

    Measure("nested built-in calls", engine, Lines({L"$x = BenchAdd(BenchNeg(1), BenchAdd(2, BenchNeg($a)))"}), repeats);
    return 0;
}
