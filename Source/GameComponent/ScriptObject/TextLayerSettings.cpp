/*
 * Fills one set of fields from either of two record kinds, which keep the text area under
 * different keys.
 */
#include "Source/GameComponent/ScriptObject/TextLayerSettings.h"

#include "Source/GameComponent/ScriptObject/ConfigValues.h"
#include "Source/Script/RecordKind.h"
#include "Source/Script/ScriptRecord.h"

namespace Vorn::GameComponent {

void TextLayerSettings::Read(Interpreter::ScriptEngine& engine, const Script::ScriptRecord& record) {
    interpreter = &engine;
    // A balloon order's style and area keys lie 15 higher, so width is 18 instead of 3. Any other
    // kind is read with the lower keys.
    bool order = record.Kind() == Script::BALLOON_ORDER_REG;
    funcName = ReadConfigText(engine, record, 1);
    funcNameTextStyle = ReadConfigText(engine, record, order ? 17 : 2);
    width = ReadConfigInt(engine, record, order ? 18 : 3);
    height = ReadConfigInt(engine, record, order ? 19 : 4);
    posX = ReadConfigInt(engine, record, order ? 20 : 5);
    posY = ReadConfigInt(engine, record, order ? 21 : 6);
}

}  // namespace Vorn::GameComponent
