#include "Framework/Gui/CursorCache.h"

#include <cstring>

#include "Framework/Graphics/AnimatedCursor.h"
#include "Framework/Graphics/CursorFile.h"
#include "Framework/IO/ByteBuffer.h"

namespace Marl::Gui {

HCURSOR CursorCache::Insert(const std::wstring& name, HCURSOR cursor) {
    if (cursor == nullptr) return nullptr;
    auto found = cursors_.find(name);
    if (found != cursors_.end() && found->second != nullptr) {
        // Inserting the very handle that is already cached must not destroy it, since the map goes
        // on returning it.
        if (found->second != cursor) DestroyIcon(cursor);
        return found->second;
    }
    cursors_[name] = cursor;
    return cursor;
}

HCURSOR CursorCache::LoadMemory(const std::wstring& name, const void* bytes, int size) {
    if (bytes == nullptr || size <= 0) return nullptr;
    HCURSOR cursor = nullptr;
    if (IsAnimated(bytes, size)) {
        if (Graphics::IsSoundAnimatedCursor(bytes, static_cast<std::size_t>(size)))
            cursor = static_cast<HCURSOR>(CreateIconFromResource(static_cast<PBYTE>(const_cast<void*>(bytes)),
                                                                 static_cast<DWORD>(size), FALSE, 0x00030000));
    } else {
        cursor = Graphics::CursorFile::CreateCursor(bytes, static_cast<std::size_t>(size));
    }
    return Insert(name, cursor);
}

HCURSOR CursorCache::LoadFile(const std::wstring& name, const std::wstring& path) {
    IO::ByteBuffer bytes;
    if (!bytes.ReadFile(path) || bytes.IsEmpty()) return nullptr;
    // The system's reader trusts the sizes inside the file.
    const auto size = static_cast<std::size_t>(bytes.Size());
    bool sound = IsAnimated(bytes.Data(), bytes.Size()) ? Graphics::IsSoundAnimatedCursor(bytes.Data(), size)
                                                        : Graphics::CursorFile::IsSoundCursorFile(bytes.Data(), size);
    if (!sound) return nullptr;
    HANDLE loaded = LoadImageW(GetModuleHandleW(nullptr), path.c_str(), IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE | LR_SHARED);
    return Insert(name, static_cast<HCURSOR>(loaded));
}

bool CursorCache::IsAnimated(const void* bytes, int size) { return size >= 4 && std::memcmp(bytes, "RIFF", 4) == 0; }

HCURSOR CursorCache::Find(const std::wstring& name) const {
    auto found = cursors_.find(name);
    return found != cursors_.end() ? found->second : nullptr;
}

void CursorCache::Clear() {
    for (auto& [name, cursor] : cursors_)
        if (cursor != nullptr) DestroyIcon(cursor);
    cursors_.clear();
}

}  // namespace Marl::Gui
