#pragma once
#include <cstddef>
#include <string>

namespace Vorn::Interpreter {

// The order of names by UTF-16 code units, the same as std::less on wide
// strings, compared inline: name tables are searched for every variable
// and call a statement meets, and the runtime's out-of-line compare
// dominated there.
struct NameOrder {
    bool operator()(const std::wstring& a, const std::wstring& b) const noexcept {
        const std::size_t n = a.size() < b.size() ? a.size() : b.size();
        const wchar_t* x = a.data();
        const wchar_t* y = b.data();
        for (std::size_t i = 0; i < n; ++i) {
            if (x[i] != y[i]) return static_cast<unsigned>(x[i]) < static_cast<unsigned>(y[i]);
        }
        return a.size() < b.size();
    }
};

}  // namespace Vorn::Interpreter
