#pragma once
#include <string>

#include "Framework/Object/BaseObject.h"

namespace Marl::Gui {

// The root of the framework's GUI objects, with ids from their own pool.
class Object : public Marl::base_object<Object> {
public:
    std::wstring ClassName() const override { return L"Object"; }
};

}  // namespace Marl::Gui
