#pragma once
#include <windows.h>

#include <map>
#include <string>

namespace Marl::Gui {

// Cursors by the name they were asked for; the first one cached stays.
class CursorCache {
public:
    CursorCache() = default;
    ~CursorCache() { Clear(); }
    CursorCache(const CursorCache&) = delete;
    CursorCache& operator=(const CursorCache&) = delete;

    // Null for a null cursor; the cached one (the new one destroyed) when
    // the name is taken; otherwise the cursor, now owned here.
    HCURSOR Insert(const std::wstring& name, HCURSOR cursor);
    // An animated cursor ("RIFF") or a cursor file held in memory.
    HCURSOR LoadMemory(const std::wstring& name, const void* bytes, int size);
    HCURSOR Find(const std::wstring& name) const;
    void Clear();
    int Count() const { return static_cast<int>(cursors_.size()); }

private:
    std::map<std::wstring, HCURSOR> cursors_;
};

}  // namespace Marl::Gui
