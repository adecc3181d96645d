#pragma once
#include <string>

#include "Source/GameComponent/StoreLocation.h"
#include "support/TempFolder.h"

namespace StoreTest {

// While it lives, the program and per-user folders are both the temporary
// folder, and files can be created there.
class TempStore : public Vorn::GameComponent::StoreLocation {
public:
    explicit TempStore(const TestSupport::TempFolder& root) : root_(root) {
        Vorn::GameComponent::SetStoreLocation(this);
    }
    ~TempStore() override { Vorn::GameComponent::SetStoreLocation(nullptr); }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    std::wstring ProgramFolder() override { return root_.Path(); }
    std::wstring UserFolder() override { return root_.Path(); }
    bool CanCreateFilesIn(const std::wstring&) override { return true; }

private:
    const TestSupport::TempFolder& root_;
};

}  // namespace StoreTest
