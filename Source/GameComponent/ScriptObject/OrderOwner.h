#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Framework/Graphics/Geometry.h"
#include "Framework/Gui/Cursor.h"
#include "Source/GameComponent/ScriptObject/LayerHost.h"
#include "Source/Interpreter/TokenList.h"

namespace Vorn::Interpreter {
class ParamScope;
class ScriptEngine;
}  // namespace Vorn::Interpreter

namespace Vorn::GameComponent {

class CharacterInfo;
class GameObject;
class OrderObject;
class ScriptObjectMap;
struct EventRequest;

// What an order and the objects it runs (motion, image layers, hit areas,
// hit and condition events) need from the character that owns them,
// beyond what its layers need. The character implements it; tests use a
// fake.
class OrderOwner : public LayerHost {
public:
    using CodeRunner = std::function<void(const Interpreter::TokenList&)>;

    virtual ~OrderOwner() = default;

    // The character's node in the object tree: its position and scale in
    // its parent, and the parent itself.
    virtual GameObject& Node() = 0;
    // The order the character runs (other characters' HIT_CHARA events
    // look into its hit areas).
    virtual OrderObject& GetOrder() = 0;
    // The character's "obj" scope.
    virtual Interpreter::ParamScope& ObjScope() = 0;
    virtual ScriptObjectMap& Objects() = 0;
    virtual const CharacterInfo& Info() const = 0;

    virtual Marl::Gui::CursorHandle FindCursor(const std::wstring& name) = 0;

    // Appends under the process-wide event-request lock.
    virtual void PushEventRequest(const EventRequest& request) = 0;
    virtual bool IsActive() const = 0;
    // The cursor shown over the character from now on.
    virtual void SetCurrentCursor(Marl::Gui::CursorHandle cursor) = 0;
    virtual void EndDrag() = 0;
    // The balloon manager's queue; an empty name is queued as well.
    virtual void QueueBalloonCall(const std::wstring& name) = 0;
    // Every registered character in registration order, this one included.
    virtual std::vector<OrderOwner*> RegisteredCharacters() = 0;
    // In desktop coordinates.
    virtual Marl::Graphics::Point DesktopCursorPosition() = 0;
    // Carries out a command of the character's menus, handing the code that
    // applies to run; false when no menu item or command has the id.
    virtual bool RunMenuCommand(int commandId, const CodeRunner& run) = 0;
};

}  // namespace Vorn::GameComponent
