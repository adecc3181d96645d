#pragma once
#include <map>
#include <string>

namespace Vorn::GameComponent {

class ScriptObject;

// A character's live script objects by the FuncName of their record. It
// never holds an object that no longer exists: objects leave it when they
// are destroyed and are followed when they are moved.
class ScriptObjectMap {
public:
    ScriptObjectMap() = default;
    ~ScriptObjectMap();
    ScriptObjectMap(const ScriptObjectMap&) = delete;
    ScriptObjectMap& operator=(const ScriptObjectMap&) = delete;

    // Never replaces an entry: of two objects of one name the first stays.
    // An object is registered under one name, in one map, at most.
    bool Register(const std::wstring& name, ScriptObject& object);
    ScriptObject* Find(const std::wstring& name) const;
    // Empties the map; the objects live on, unregistered.
    void Clear();
    std::size_t Size() const { return objects_.size(); }

private:
    friend class ScriptObject;
    void Forget(ScriptObject* object);
    void Replace(ScriptObject* from, ScriptObject* to);

    std::map<std::wstring, ScriptObject*> objects_;
};

}  // namespace Vorn::GameComponent
