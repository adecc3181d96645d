#pragma once
#include <string>

namespace Marl::IO {

// True when a file can be created and opened for writing in the folder; the
// trial file is removed on every way out.
bool IsDirectoryWritable(const std::wstring& folder);

// The open step of the writable test: tests replace it, since they run with
// rights that write anywhere. The program always uses the real one.
class WritableProbe {
public:
    virtual ~WritableProbe() = default;
    // Opens the new empty file for reading and writing with delete-on-close
    // and closes it again; false when it does not open.
    virtual bool OpenAndDelete(const std::wstring& file) = 0;
};

// Installs a replacement (tests only); null restores the real step.
void SetWritableProbe(WritableProbe* probe);

}  // namespace Marl::IO
