#pragma once
#include <string>

#include "Framework/Graphics/Geometry.h"
#include "Source/GameComponent/GameObject.h"
#include "Source/Interpreter/ParamScope.h"

namespace Vorn::GameComponent {

// The process-wide root scope "global": the desktop and mouse variables,
// and the parent of every character's "obj".
Interpreter::ParamScope& GlobalScope();

// v / scale; 0 at scale 0, where nothing is hit and nothing moves.
double DivideByScale(double v, double scale);

// A character's "obj" scope with its children "box" and "target".
class CharacterScopes {
public:
    CharacterScopes();
    CharacterScopes(const CharacterScopes&) = delete;
    CharacterScopes& operator=(const CharacterScopes&) = delete;

    Interpreter::ParamScope obj{L"obj"};
    Interpreter::ParamScope box{L"box"};
    Interpreter::ParamScope target{L"target"};
};

// What one publication of a character's variables reads.
struct CharacterState {
    Marl::Graphics::Vector2 orderPosition;
    double scale = 1.0;
    double alpha = 1.0;
    double z = 0.0;
    // Relative to the reference node (or the desktop without one).
    Marl::Graphics::Vector2 cursor;
    // The reference node's size (or the desktop's).
    Marl::Graphics::Vector2 referenceSize;
};

// X, Y, Scale, Alpha, ZOrder, MouseX, MouseY in obj; the box sides.
void PublishCharacterVariables(CharacterScopes& scopes, const CharacterState& state);

// The last picked request's sender and area, in the character's units.
struct EventArea {
    bool hasSender = false;
    std::wstring senderId;
    std::wstring senderName;
    ObjectRect senderRect;
    ObjectRect area;
};
void PublishEventAreaVariables(CharacterScopes& scopes, const EventArea& event, double scale);

}  // namespace Vorn::GameComponent
