// Cost of typical script statements on one engine: nanoseconds and heap
// allocations per statement, and four of them against the same work in
// Lua 5.4 (globals for the variables) in this process. Goals: no
// allocation for numeric statements; against Lua a geometric mean of the
// ratios of 1.0 or less and no form above 1.5.
#include <atomic>
#include <cmath>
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
#include "lua.hpp"

namespace {
// Counted by the operator new below for the whole program. It is atomic because any thread may
// allocate.
std::atomic<long long> allocations{0};
}  // namespace

// Replaces the global allocator, so the allocations of the engine and of standard containers are
// counted too. The default array and nothrow forms come through here; direct calls of malloc do
// not.
void* operator new(std::size_t size) {
    ++allocations;
    // Asks for one byte when the size is 0, because malloc(0) may return null and new must not.
    if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}
// Has to be replaced together with new, since the memory comes from malloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace Vorn::Interpreter;
using namespace Vorn::Script;

namespace {

// Reads its arguments from the running statement in written order: value, separator, value. The
// first is taken out as a plain double before the second is evaluated, so nothing depends on the
// first Value while nested calls run.
Value* BenchAdd(ScriptEngine& engine) {
    double a = engine.Evaluate(true)->ToNumber();
    engine.ExpectArgumentSeparator(L"BenchAdd");
    double b = engine.Evaluate(true)->ToNumber();
    return engine.MakeNumValue(a + b);
}

Value* BenchNeg(ScriptEngine& engine) { return engine.MakeNumValue(-engine.Evaluate(true)->ToNumber()); }

// Tokenizing happens here, before the clock starts, so the statement figures leave out the lexer.
std::vector<TokenList> Lines(const std::vector<std::wstring>& texts) {
    std::vector<TokenList> lines;
    for (const std::wstring& text : texts) lines.push_back(ScriptLexer::Tokenize(text));
    return lines;
}

struct Figure {
    double ns;
    double allocations;
};

// The best of several rounds of `repeats` calls of work: nanoseconds and
// allocations per statement. Other programs on the machine only ever add
// time.
template <typename Work>
Figure Time(int repeats, double statementsPerCall, Work work) {
    // The warm-up lets caches fill and buffers grow before anything is counted.
    for (int i = 0; i < 1000; ++i) work();  // warm up
    double best = 1e300;
    long long made = 0;
    for (int round = 0; round < 7; ++round) {
        long long before = allocations.load();
        double start = BenchTime::WallSeconds();
        for (int i = 0; i < repeats; ++i) work();
        double seconds = BenchTime::WallSeconds() - start;
        // Overwritten in each round, so the allocations come from the last round while the time
        // comes from the fastest.
        made = allocations.load() - before;
        if (seconds < best) best = seconds;
    }
    // With 50,000 repeats of 5 statements this is 250,000, so a best round of 25 ms gives 100 ns a
    // statement.
    double statements = repeats * statementsPerCall;
    return {best * 1e9 / statements, made / statements};
}

void Print(const char* name, Figure figure) {
    std::printf("%-34s %9.1f ns/statement %8.3f allocations/statement\n", name, figure.ns, figure.allocations);
}

template <typename Work>
void Report(const char* name, int repeats, double statementsPerCall, Work work) {
    Print(name, Time(repeats, statementsPerCall, work));
}

// Runs the statements as one run; per statement.
Figure Measure(ScriptEngine& engine, const std::vector<TokenList>& run, int repeats) {
    // Each line counts as a statement, also those in a branch that isn't taken.
    return Time(repeats, static_cast<double>(run.size()), [&] { engine.RunStatements(run); });
}

// ---- The same work in Lua ----

std::atomic<long long> luaAllocations{0};

// Follows Lua's allocator contract: size 0 frees the block, and anything else allocates or resizes
// it. A resize counts as an allocation, and a null result is left to Lua to handle.
void* CountingLuaAlloc(void*, void* block, std::size_t, std::size_t size) {
    if (size == 0) {
        std::free(block);
        return nullptr;
    }
    ++luaAllocations;
    return std::realloc(block, size);
}

int LuaBenchAdd(lua_State* lua) {
    // Lua passes the arguments at stack positions 1 and 2, and the returned 1 is the number of
    // results left on top.
    lua_pushnumber(lua, lua_tonumber(lua, 1) + lua_tonumber(lua, 2));
    return 1;
}

int LuaBenchNeg(lua_State* lua) {
    lua_pushnumber(lua, -lua_tonumber(lua, 1));
    return 1;
}

// A Lua state with the variables as globals and the two bench functions.
lua_State* NewLua() {
    lua_State* lua = lua_newstate(CountingLuaAlloc, nullptr);
    luaL_openlibs(lua);
    lua_register(lua, "BenchAdd", LuaBenchAdd);
    lua_register(lua, "BenchNeg", LuaBenchNeg);
    // The values of a, b and c match those the script engine is given in main, so both sides
    // compute the same results.
    luaL_dostring(lua, "a, b, c, x, s, count = 3, 4, 8, 0, '', 0");
    return lua;
}

// Runs `body` `repeats` times in a Lua loop, the best of several rounds:
// nanoseconds and allocations per statement.
Figure MeasureLua(lua_State* lua, const char* body, int statementsPerBody, int repeats) {
    // The loop runs inside Lua and takes its count as the chunk's argument, so a round crosses
    // from C++ into Lua only once. The body's names stay globals; only n and i are local.
    std::string chunk = "local n = ...\nfor i = 1, n do\n" + std::string(body) + "\nend";
    if (luaL_loadstring(lua, chunk.c_str()) != LUA_OK) {
        std::printf("lua: %s\n", lua_tostring(lua, -1));
        std::exit(1);
    }
    auto run = [&](int n) {
        // The call removes the function and its argument from the stack, so a copy is called and
        // the compiled chunk stays on top for the next round. Asking for no results keeps the
        // stack level.
        lua_pushvalue(lua, -1);
        lua_pushinteger(lua, n);
        if (lua_pcall(lua, 1, 0, 0) != LUA_OK) {
            std::printf("lua: %s\n", lua_tostring(lua, -1));
            std::exit(1);
        }
    };
    run(1000);  // warm up
    double best = 1e300;
    long long made = 0;
    for (int round = 0; round < 7; ++round) {
        long long before = luaAllocations.load();
        double start = BenchTime::WallSeconds();
        run(repeats);
        double seconds = BenchTime::WallSeconds() - start;
        made = luaAllocations.load() - before;
        if (seconds < best) best = seconds;
    }
    // Drops the compiled chunk, so the state is ready for the next form.
    lua_pop(lua, 1);
    double statements = static_cast<double>(repeats) * statementsPerBody;
    return {best * 1e9 / statements, made / statements};
}

// A definition file of 10,000 lines: motions with Config and Param lines,
// and orders whose Config names them.
std::vector<std::wstring> GeneratedDefinitions() {
    std::vector<std::wstring> lines;
    // The size is checked only between blocks, so none is cut short. A motion has 13 lines and an
    // order 14: 370 pairs make 9,990 lines, and one more motion ends the list at 10,003.
    for (int i = 0; lines.size() < 10000; ++i) {
        std::wstring n = std::to_wstring(i);
        if (i % 2 == 0) {
            for (const std::wstring& line : std::vector<std::wstring>
                 {L"<FUNC_MOTION_REG>", L"<SET_CONFIG>", L"FuncName = motion" + n, L"ImageName = \"walk" + n + L".png\"",
                  L"Width = 64 ## frame width", L"Height = 64", L"</SET_CONFIG>", L"<SET_PARAM>", L"0, 100",
                  L"1, 100 + " + n, L"2, 50", L"</SET_PARAM>", L"</FUNC_MOTION_REG>"})
                lines.push_back(line);
        } else {
            // An odd i names the motion of i - 1, which was added just before, so each reference
            // has its record.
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
        // Writes one byte a character, with a question mark for anything outside ASCII. The binary
        // mode leaves the explicit line ends below as they are.
        for (wchar_t c : line) std::fputc(c < 0x80 ? static_cast<int>(c) : '?', file);
        std::fputs("\r\n", file);
    }
    std::fclose(file);
    // The clock covers reading, normalising, parsing, building the registry and freeing the tree,
    // but not generating or writing the file.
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
    // Both functions are registered before any statement that calls them is run.
    RegisterBuiltin(L"BenchAdd", BenchAdd);
    RegisterBuiltin(L"BenchNeg", BenchNeg);

    ScriptEngine engine;
    ParamScope global(L"global"), obj(L"obj"), box(L"box");
    obj.AddChild(&box);
    // These make the scope members line further down come to 512 - 300 + 1920 / 2 = 1172, with X
    // found through obj and its child box.
    global.SetNumber(L"MouseX", 512);
    global.SetNumber(L"Width", 1920);
    box.SetNumber(L"X", 300);
    engine.PushScope(global);
    engine.PushScope(obj);
    // Declares the variables once; the measured statements below use them on this same engine, and
    // none of them changes $a, $b or $c.
    engine.RunStatements(Lines({L"number $a = 3, $b = 4, $c = 8, $x, $count", L"string $s"}));

    const int repeats = 50000;
    // The forms measured against Lua: each the same work in both languages.
    struct Form {
        const char* name;
        std::vector<std::wstring> lines;
        const char* lua;
        int luaStatements;
    };
    // The first form gives 3 + 4 * 2 - 8 / 4 = 9 and the nested calls give -1 + (2 - 3) = -2. In
    // the five-line body the count climbs to 11 and is then reset, so one run in twelve takes the
    // first branch.
    const std::vector<Form> forms = {
        {"arithmetic on variables", {L"$x = $a + $b * 2 - $c / 4"}, "x = a + b * 2 - c / 4", 1},
        {"five-line CodeLoop body (per line)",
         {L"if ($count > 10)", L"$count = 0", L"else", L"$count += 1", L"endif"},
         "if count > 10 then\ncount = 0\nelse\ncount = count + 1\nend", 5},
        {"nested built-in calls", {L"$x = BenchAdd(BenchNeg(1), BenchAdd(2, BenchNeg($a)))"},
         "x = BenchAdd(BenchNeg(1), BenchAdd(2, BenchNeg(a)))", 1},
        {"string building", {L"$s = \"x=\" + $a + \", y=\" + $b"}, "s = \"x=\" .. a .. \", y=\" .. b", 1},
    };
    lua_State* lua = NewLua();
    std::printf("%-34s %9s %9s %7s %11s %11s\n", "against Lua 5.4", "ns", "Lua ns", "ratio", "allocations",
                "Lua allocs");
    double logSum = 0.0, worst = 0.0;
    for (const Form& form : forms) {
        Figure ours = Measure(engine, Lines(form.lines), repeats);
        Figure theirs = MeasureLua(lua, form.lua, form.luaStatements, repeats);
        double ratio = ours.ns / theirs.ns;
        // Summing logarithms gives the geometric mean: ratios of 0.5 and 2.0 average to 1.0, where
        // an arithmetic mean would say 1.25. A ratio below 1 means this engine was faster than
        // Lua.
        logSum += std::log(ratio);
        if (ratio > worst) worst = ratio;
        std::printf("%-34s %9.1f %9.1f %7.2f %11.3f %11.3f\n", form.name, ours.ns, theirs.ns, ratio, ours.allocations,
                    theirs.allocations);
    }
    lua_close(lua);
    std::printf("geometric mean of the ratios %.2f (goal <= 1.00), highest %.2f (goal <= 1.50)\n\n",
                std::exp(logSum / static_cast<double>(forms.size())), worst);

    Print("scope members", Measure(engine, Lines({L"$x = MouseX - obj.box.X + Width/2"}), repeats));
    std::vector<std::wstring> chain;
    chain.push_back(L"if ($a == 100)");
    // Nine pairs between the if and the endif make 20 lines. $a is 3 while the conditions test for
    // 100 and 10 to 18, so no branch runs and the figure is the cost of skipping.
    for (int i = 0; i < 9; ++i) {
        chain.push_back(L"$x = $x + " + std::to_wstring(i));
        chain.push_back(L"elseif ($a == " + std::to_wstring(i + 10) + L")");
    }
    chain.push_back(L"endif");
    // A run is 20 lines long, so a tenth of the repeats is enough; the figure is still per line.
    Print("20-line if/elseif chain (skipped)", Measure(engine, Lines(chain), repeats / 10));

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
    // The records are used after this point, so the registry must not need the parser's tree once
    // it is built.
    parser.FreeTree();
    // The engine gets a pointer, so the registry has to stay alive for as long as picks are made.
    engine.SetRegistry(&registry);
    const ScriptRecord& walk = registry.FindByName(L"walk");
    // The slot number depends on the record's kind. This is a reference into the registry, so it
    // holds only while the registry is left unchanged.
    const TokenList& picked = walk.ConfigSlot(ConfigSlotOf(walk.Kind(), L"FuncListExit"));
    Report("weighted pick of 3 records", repeats, 1.0, [&] { engine.PickWeightedFuncName(picked); });

    MeasureLoad();
    return 0;
}
