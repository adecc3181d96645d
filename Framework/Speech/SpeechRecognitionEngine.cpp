#include "Framework/Speech/SpeechRecognitionEngine.h"

#include <algorithm>

namespace Marl::Speech::Recognition {

namespace {

// Longer results are cut here: the text comes from another program's
// pointer and must not make us read without end.
constexpr size_t MaxRecognizedChars = 4096;

bool IsReadable(uintptr_t address) {
    MEMORY_BASIC_INFORMATION info{};
    if (VirtualQuery(reinterpret_cast<const void*>(address), &info, sizeof info) == 0) return false;
    constexpr DWORD readable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                               PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    return info.State == MEM_COMMIT && (info.Protect & readable) != 0 && (info.Protect & PAGE_GUARD) == 0;
}

}  // namespace

bool CopyTextSafely(const void* address, size_t maxChars, std::wstring& text) {
    text.clear();
    if (address == nullptr) return false;
    HANDLE self = GetCurrentProcess();
    auto at = reinterpret_cast<uintptr_t>(address);
    // Reads stay inside one page at a time, so a readable start followed by
    // an unmapped page still gives what lies before it.
    constexpr uintptr_t page = 4096;
    while (text.size() < maxChars) {
        uintptr_t pageEnd = (at / page + 1) * page;
        size_t chars = (pageEnd - at) / sizeof(wchar_t);
        if (chars == 0) chars = 1;
        chars = std::min(chars, maxChars - text.size());
        wchar_t buffer[page / sizeof(wchar_t)];
        SIZE_T read = 0;
        // The page's protection is asked first: not every system refuses a
        // read of a page that is not readable.
        if (!IsReadable(at) ||
            !ReadProcessMemory(self, reinterpret_cast<const void*>(at), buffer, chars * sizeof(wchar_t), &read) ||
            read != chars * sizeof(wchar_t))
            return false;
        for (size_t i = 0; i < chars; ++i) {
            if (buffer[i] == L'\0') return true;
            text.push_back(buffer[i]);
        }
        at += chars * sizeof(wchar_t);
    }
    return true;
}

SpeechRecognitionEngine::SpeechRecognitionEngine(const std::wstring& libraryPath)
    : hiddenWidget_(std::make_unique<Marl::Gui::Widget>()) {
    if (auto* window = hiddenWidget_->GetWindow()) window->SetTitle(L"SpeechRecognition");
    hiddenWidget_->Move(-50000, -50000);
    hiddenWidget_->AddAppListener(this);
    LoadRecognizer(libraryPath);
}

SpeechRecognitionEngine::~SpeechRecognitionEngine() {
    Stop();
    ReleaseLibrary();
    hiddenWidget_.reset();
    Marl::Threading::ScopedLock lock(textLock_);
    texts_.clear();
}

bool SpeechRecognitionEngine::LoadRecognizer(const std::wstring& libraryPath) {
    if (libraryPath.empty()) return false;
    // The library's companions are looked for beside it and in the system
    // folders only, never in the current folder.
    module = LoadLibraryExW(libraryPath.c_str(), nullptr,
                            LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module == nullptr) return false;
    auto create = reinterpret_cast<CreateRecognizerFunction>(GetProcAddress(module, "create"));
    if (create == nullptr) {
        FreeLibrary(module);
        module = nullptr;
        return false;
    }
    recognizer = create();
    return true;
}

bool SpeechRecognitionEngine::InitializeRecognizer(const std::wstring& configPath) {
    if (recognizer != nullptr) recognizer->SetTextOption(L"");
    bool ready = recognizer != nullptr && recognizer->Initialize(configPath.c_str());
    if (!ready) ReleaseLibrary();
    return ready;
}

void SpeechRecognitionEngine::ReleaseLibrary() {
    if (module == nullptr) return;
    if (recognizer != nullptr) {
        auto destroy = reinterpret_cast<DestroyRecognizerFunction>(GetProcAddress(module, "destroy"));
        if (destroy != nullptr) destroy(recognizer);
        recognizer = nullptr;
    }
    FreeLibrary(module);
    module = nullptr;
}

bool SpeechRecognitionEngine::Start() {
    if (recognizer == nullptr || started) return false;
    started = recognizer->StartRecognition(ResultWindow());
    return started;
}

void SpeechRecognitionEngine::Stop() {
    if (!started) return;
    if (recognizer != nullptr) recognizer->StopRecognition();
    started = false;
}

void SpeechRecognitionEngine::OnApp(Marl::Gui::Widget*, unsigned message, unsigned wParam, int lParam) {
    // Any program can send this message; only a running recognition is
    // listened to, and the pointer is read as if it were foreign.
    if (message != RecognizedTextMessage || wParam != RecognizedTextCode || !started) return;
    std::wstring text;
    if (!CopyTextSafely(reinterpret_cast<const void*>(static_cast<intptr_t>(lParam)), MaxRecognizedChars, text))
        return;
    Marl::Threading::ScopedLock lock(textLock_);
    texts_.push_back(std::move(text));
}

std::wstring SpeechRecognitionEngine::PopRecognizedText() {
    Marl::Threading::ScopedLock lock(textLock_);
    if (texts_.empty()) return {};
    std::wstring text = std::move(texts_.front());
    texts_.pop_front();
    return text;
}

}  // namespace Marl::Speech::Recognition
