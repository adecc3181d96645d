#pragma once
#include <string>

namespace Vorn::Interpreter {
class ParamScope;
}

namespace Vorn::GameComponent {

class ScriptObjectMap;

// The record kinds of the script objects, as GetKind answers them.
enum ScriptObjectKind : int {
    OrderKind = 2,
    MotionKind = 3,
    ImageLayerKind = 4,
    HitAreaKind = 5,
    HitEventKind = 6,
    ConditionEventKind = 7,
    BalloonOrderKind = 8,
    BalloonMotionKind = 9,
    BalloonImageLayerKind = 10,
    TextLayerKind = 11,
};

// The fixed name of the own scope of an object of that kind; "" for none.
const std::wstring& ScriptObjectScopeName(int kind);

// The base of every object started from a record. It knows the map it is
// registered in, so that the map follows the object when it is moved (as
// when the list holding it grows) and forgets it when it is destroyed.
class ScriptObject {
public:
    virtual int GetKind() const = 0;
    virtual ~ScriptObject();
    // Per-frame work.
    virtual void Update() {}

    ScriptObjectMap* RegisteredIn() const { return map_; }

protected:
    ScriptObject() = default;
    // The moved-to object takes the source's place in its map.
    ScriptObject(ScriptObject&& other) noexcept;
    ScriptObject& operator=(ScriptObject&& other) noexcept;
    ScriptObject(const ScriptObject&) = delete;
    ScriptObject& operator=(const ScriptObject&) = delete;

    // The naming step of every Start: FuncName into the object's own scope,
    // and the object under that name into the map (none when it is null).
    void PublishName(Interpreter::ParamScope& scope, ScriptObjectMap* map, const std::wstring& funcName);

private:
    friend class ScriptObjectMap;
    ScriptObjectMap* map_ = nullptr;
};

}  // namespace Vorn::GameComponent
