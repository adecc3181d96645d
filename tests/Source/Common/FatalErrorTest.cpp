/*
 * Checks which text FatalMessageOf picks for an exception_ptr: a ScriptException gives its own
 * message, bad_alloc and length_error the out-of-memory one, and the other cases, a null pointer
 * included, the unexpected-error one.
 */
#include "Source/Common/FatalError.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include "Source/Interpreter/ScriptException.h"

using Vorn::Common::FatalMessageOf;

namespace {

// Throwing and catching the value puts it into an exception_ptr that outlives the handler, which
// works for a plain int such as 42 too.
template <class E>
std::exception_ptr Thrown(E e) {
    try {
        throw e;
    } catch (...) {
        return std::current_exception();
    }
}

}  // namespace

TEST(FatalMessageOf, AScriptErrorShowsItsOwnMessageAnythingElseAFixedOne) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        std::wstring message;
    } cases[] = {
        {"script error", Thrown(Vorn::Interpreter::ScriptException(L"変数'$typo'が見つかりません。")),
         L"変数'$typo'が見つかりません。"},
        {"allocation", Thrown(std::bad_alloc()), Vorn::Common::OutOfMemoryMessage},
        {"too long", Thrown(std::length_error("basic_string::_M_create")), Vorn::Common::OutOfMemoryMessage},
        {"out of range", Thrown(std::out_of_range("vector")), Vorn::Common::UnexpectedErrorMessage},
        {"not an exception class", Thrown(42), Vorn::Common::UnexpectedErrorMessage},
        {"nothing", std::exception_ptr(), Vorn::Common::UnexpectedErrorMessage},
    };
    for (const Case& c : cases) EXPECT_EQ(FatalMessageOf(c.error), c.message) << c.name;
}
