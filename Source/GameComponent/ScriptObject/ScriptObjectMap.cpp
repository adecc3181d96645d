/*
 * Maps names to objects it does not own, with a back pointer in each registered object. Every
 * change here updates both sides, because the object's destructor and moves rely on map_ to find
 * their entry.
 */
#include "Source/GameComponent/ScriptObject/ScriptObjectMap.h"

#include "Source/GameComponent/ScriptObject/ScriptObject.h"

namespace Vorn::GameComponent {

ScriptObjectMap::~ScriptObjectMap() { Clear(); }

bool ScriptObjectMap::Register(const std::wstring& name, ScriptObject& object) {
    if (object.map_ != nullptr) return false;
    // emplace leaves an existing entry alone, and map_ is set only after it succeeds, so a refused
    // object never points here.
    if (!objects_.emplace(name, &object).second) return false;
    object.map_ = this;
    return true;
}

ScriptObject* ScriptObjectMap::Find(const std::wstring& name) const {
    auto found = objects_.find(name);
    return found == objects_.end() ? nullptr : found->second;
}

void ScriptObjectMap::Clear() {
    for (auto& [name, object] : objects_) object->map_ = nullptr;
    objects_.clear();
}

void ScriptObjectMap::Forget(ScriptObject* object) {
    // Searches by address, since an object does not know its name.
    for (auto it = objects_.begin(); it != objects_.end();) {
        it = it->second == object ? objects_.erase(it) : std::next(it);
    }
    object->map_ = nullptr;
}

void ScriptObjectMap::Replace(ScriptObject* from, ScriptObject* to) {
    for (auto& [name, object] : objects_) {
        if (object == from) object = to;
    }
    from->map_ = nullptr;
    to->map_ = this;
}

}  // namespace Vorn::GameComponent
