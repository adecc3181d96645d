#pragma once
#include "Source/Script/RecordSection.h"
#include "Source/Script/ScriptElement.h"

namespace Vorn::Script {

// The Config section of a record of the kind: slot 0 the kind token, then
// each item's tokens in the slot of its key; unknown keys are ignored.
// A kind of 13 or more gives an Invalid section without lists.
RecordSection ReadConfigSection(int recordKind, const ScriptElement& node);

// A Param, Text, CodeInit or CodeLoop section: one list per item with a
// value, in item order.
RecordSection ReadLineSection(int sectionKind, const ScriptElement& node);

}  // namespace Vorn::Script
