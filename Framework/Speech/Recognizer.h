#pragma once
#include <windows.h>

namespace Marl::Speech::Recognition {

// The outside recogniser's object. Its library owns it; we reach it only
// through the positions of its table of operations, so the unused ones keep
// their places and there is no virtual destructor (that would take two).
class Recognizer {
public:
    virtual void Reserved1() = 0;
    virtual bool Initialize(const wchar_t* configPath) = 0;
    virtual bool StartRecognition(HWND resultWindow) = 0;
    virtual void StopRecognition() = 0;
    virtual void Reserved5() = 0;
    virtual void Reserved6() = 0;
    virtual void SetTextOption(const wchar_t* text) = 0;

protected:
    ~Recognizer() = default;
};

// The library's two exports, "create" and "destroy".
using CreateRecognizerFunction = Recognizer* (*)();
using DestroyRecognizerFunction = void (*)(Recognizer*);

// The message that carries one recognised text (lParam: NUL-terminated UTF-16).
constexpr UINT RecognizedTextMessage = WM_APP + 6;
constexpr WPARAM RecognizedTextCode = 12;

}  // namespace Marl::Speech::Recognition
