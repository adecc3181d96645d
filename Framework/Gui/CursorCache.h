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
    // An animated cursor ("RIFF") or a cursor file held in memory. An
    // animated cursor goes to the system only once its structure is sound.
    HCURSOR LoadMemory(const std::wstring& name, const void* bytes, int size);
    // A cursor file on disk, made by the system once the file is checked:
    // an animated one as in memory, any other by this program's own cursor
    // reader.
    HCURSOR LoadFile(const std::wstring& name, const std::wstring& path);
    HCURSOR Find(const std::wstring& name) const;
    void Clear();
    int Count() const { return static_cast<int>(cursors_.size()); }

private:
    static bool IsAnimated(const void* bytes, int size);

    std::map<std::wstring, HCURSOR> cursors_;
};

}  // namespace Marl::Gui
