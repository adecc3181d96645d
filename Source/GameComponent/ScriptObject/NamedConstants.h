#pragma once
#include <string>
#include <vector>

namespace Vorn::Interpreter {
class ParamScope;
}

// The named constants of Config keys. They are no keywords: just before a
// key that takes them is read, each name is stored in the current scope as
// a number, its position in its table.
namespace Vorn::GameComponent {

const std::vector<std::wstring>& FlipName();
const std::vector<std::wstring>& CallTypeName();
const std::vector<std::wstring>& AreaTypeName();
const std::vector<std::wstring>& HitTypeName();
const std::vector<std::wstring>& DragDropStateName();
const std::vector<std::wstring>& DockingStateName();
const std::vector<std::wstring>& IntervalTypeName();

// Nothing when there is no scope.
void DefineConstants(Interpreter::ParamScope* scope, const std::vector<std::wstring>& table);

// Flip bits: 1 mirrors horizontally, 2 vertically.
constexpr int FlipHorizontal = 1;
constexpr int FlipVertical = 2;

// A negative width or height in a picture's settings asks for the mirror
// on that axis: the size becomes positive and the flip bit is set.
void FoldNegativeSizeIntoFlip(int& width, int& height, int& flip);

}  // namespace Vorn::GameComponent
