#pragma once
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "Framework/Threading/EscapedException.h"

namespace TestSupport {

// While it lives, an exception that escapes into one of the framework's
// entry points is noted here (its what(), or "?" for any other type)
// instead of ending the process.
class CapturedEscapes {
public:
    CapturedEscapes() { Marl::Threading::SetEscapedExceptionHandler(&Note); }
    ~CapturedEscapes() {
        Marl::Threading::SetEscapedExceptionHandler(nullptr);
        std::lock_guard<std::mutex> lock(Mutex());
        Notes().clear();
    }
    CapturedEscapes(const CapturedEscapes&) = delete;
    CapturedEscapes& operator=(const CapturedEscapes&) = delete;

    std::vector<std::string> Seen() const {
        std::lock_guard<std::mutex> lock(Mutex());
        return Notes();
    }

private:
    static void Note(std::exception_ptr escaped) {
        std::string what = "?";
        try {
            std::rethrow_exception(escaped);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        std::lock_guard<std::mutex> lock(Mutex());
        Notes().push_back(what);
    }
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::vector<std::string>& Notes() {
        static std::vector<std::string> notes;
        return notes;
    }
};

}  // namespace TestSupport
