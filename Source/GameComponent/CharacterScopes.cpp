/*
 * Builds the scope tree through which scripts see a character and fills it with numbers. Window
 * pixels are divided by the scale, so scripts read the same units at any size.
 */
#include "Source/GameComponent/CharacterScopes.h"

namespace Vorn::GameComponent {

Interpreter::ParamScope& GlobalScope() {
    // Built at the first call, so it exists before any character's scopes link to it.
    static Interpreter::ParamScope global(L"global");
    return global;
}

double DivideByScale(double v, double scale) { return scale == 0.0 ? 0.0 : v / scale; }

CharacterScopes::CharacterScopes() {
    // box and target hold the address of obj, which is why the class can't be copied. obj only
    // points up to the global scope and is not added as its child here.
    box.SetParent(&obj);
    target.SetParent(&obj);
    obj.AddChild(&box);
    obj.AddChild(&target);
    obj.SetParent(&GlobalScope());
}

void PublishCharacterVariables(CharacterScopes& scopes, const CharacterState& state) {
    Interpreter::ParamScope& obj = scopes.obj;
    obj.SetNumber(L"X", state.orderPosition.x);
    obj.SetNumber(L"Y", state.orderPosition.y);
    obj.SetNumber(L"Scale", state.scale);
    obj.SetNumber(L"Alpha", state.alpha);
    obj.SetNumber(L"ZOrder", state.z);
    // Cursor 300 at scale 2 is published as 150.
    obj.SetNumber(L"MouseX", DivideByScale(state.cursor.x, state.scale));
    obj.SetNumber(L"MouseY", DivideByScale(state.cursor.y, state.scale));
    double width = DivideByScale(state.referenceSize.x, state.scale);
    double height = DivideByScale(state.referenceSize.y, state.scale);
    Interpreter::ParamScope& box = scopes.box;
    box.SetNumber(L"Left", 0.0);
    box.SetNumber(L"Top", 0.0);
    // Left and Top are fixed at 0, so Right equals Width and Bottom equals Height.
    box.SetNumber(L"Right", width);
    box.SetNumber(L"Bottom", height);
    box.SetNumber(L"Width", width);
    box.SetNumber(L"Height", height);
}

void PublishEventAreaVariables(CharacterScopes& scopes, const EventArea& event, double scale) {
    Interpreter::ParamScope& target = scopes.target;
    target.SetString(L"Id", event.senderId);
    target.SetString(L"Name", event.senderName);
    // Without a sender X, Y, Width and Height repeat the event area instead of keeping an earlier
    // sender's place.
    const ObjectRect& place = event.hasSender ? event.senderRect : event.area;
    target.SetNumber(L"X", DivideByScale(place.x, scale));
    target.SetNumber(L"Y", DivideByScale(place.y, scale));
    target.SetNumber(L"Width", DivideByScale(place.width, scale));
    target.SetNumber(L"Height", DivideByScale(place.height, scale));
    target.SetNumber(L"EventAreaX", DivideByScale(event.area.x, scale));
    target.SetNumber(L"EventAreaY", DivideByScale(event.area.y, scale));
    target.SetNumber(L"EventAreaWidth", DivideByScale(event.area.width, scale));
    target.SetNumber(L"EventAreaHeight", DivideByScale(event.area.height, scale));
}

}  // namespace Vorn::GameComponent
