/*
 * Builds the element tree from logical lines: root, kind, block, section, items. Parse looks for
 * an opening and a closing block line, derives the kind from the opening one, and hands the lines
 * between each pair of section tags to ReadSection. Each call adds to the same root, so blocks
 * from several files gather in one tree. A block that is unclosed, of unknown kind or closed under
 * another kind ends the call, and the blocks read before it stay.
 */
#include "Source/Script/ScriptParser.h"

#include "Framework/Text/Text.h"
#include "Source/Script/RecordKind.h"
#include "Source/Script/SectionKind.h"

namespace Vorn::Script {

namespace {

enum Tag { OpenBlock = 0, CloseBlock = 1 };

// Tags lie in pairs behind the two block tags: section 0 uses entries 2 and 3, section 1 uses 4
// and 5.
const std::wstring& OpeningTag(int section) { return ScriptTags()[2 + 2 * section]; }
const std::wstring& ClosingTag(int section) { return ScriptTags()[3 + 2 * section]; }

bool BeginsWith(const std::wstring& text, const std::wstring& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// First line in [from, to) equal to text, or to.
size_t FindLine(const std::vector<std::wstring>& lines, size_t from, size_t to, const std::wstring& text) {
    for (size_t i = from; i < to; ++i) {
        if (lines[i] == text) return i;
    }
    return to;
}

// Config lines become key and value items, with brace groups joined first. Lines of other sections
// are keyed by a running number that counts the non-empty ones.
void ReadSection(ScriptElement& block, int section, const std::vector<std::wstring>& body) {
    ScriptElement* node = block.AddChild(SectionKindName(section));
    if (section == ConfigSection) {
        for (const std::wstring& line : JoinBraceLines(body)) {
            size_t equals = line.find(L'=');
            if (equals == std::wstring::npos) {
                node->AddItem(line, L"");
            } else {
                // The split is at the first "=", so later ones stay in the value:
                // "Condition=$a==1" gives "Condition" and "$a==1".
                node->AddItem(line.substr(0, equals), line.substr(equals + 1));
            }
        }
        return;
    }
    int n = 0;
    for (const std::wstring& line : body) {
        if (line.empty()) continue;
        std::wstring number = Marl::Text::IntToString(n++);
        // A Param line also carries its number as its first field: a third line "x" gets key "2"
        // and value "2,x".
        node->AddItem(number, section == ParamSection ? number + L"," + line : line);
    }
}

}  // namespace

const std::vector<std::wstring>& ScriptTags() {
    // The order is fixed, since OpeningTag and ClosingTag compute positions in this list from
    // section numbers.
    static const std::vector<std::wstring> tags = {
        L"<FUNC_",          L"</FUNC_",          L"<SET_CONFIG>", L"</SET_CONFIG>",
        L"<SET_PARAM>",     L"</SET_PARAM>",     L"<SET_TEXT>",   L"</SET_TEXT>",
        L"<SET_CODE_INIT>", L"</SET_CODE_INIT>", L"<SET_CODE_LOOP>", L"</SET_CODE_LOOP>",
    };
    return tags;
}

// Folds a brace group spread over several lines into one line without the braces: "A={", "b,",
// "c}" becomes "A=b,c". Text after the closing brace on its line is dropped. Outside a group,
// lines come through one by one.
std::vector<std::wstring> JoinBraceLines(const std::vector<std::wstring>& lines) {
    std::vector<std::wstring> joined;
    std::wstring pending;
    bool groupOpen = false;
    for (const std::wstring& line : lines) {
        size_t open = line.find(L'{');
        size_t close = line.find(L'}');
        if (open == std::wstring::npos) {
            if (close == std::wstring::npos) {
                pending += line;
            } else {
                pending += line.substr(0, close);
                groupOpen = false;
            }
        } else {
            pending += line.substr(0, open);
            if (close == std::wstring::npos) {
                pending += line.substr(open + 1);
                groupOpen = true;
            } else {
                // A "}" before the "{" closes nothing after it: the rest is kept.
                pending += close > open ? line.substr(open + 1, close - open - 1) : line.substr(open + 1);
                groupOpen = false;
            }
        }
        if (!groupOpen) {
            joined.push_back(pending);
            pending.clear();
        }
    }
    return joined;
}

ScriptParser::ScriptParser() : root_(std::make_unique<ScriptElement>(L"RootElement")) {}

void ScriptParser::Parse(const std::vector<std::wstring>& lines) {
    if (!root_) return;
    const std::wstring& openTag = ScriptTags()[OpenBlock];
    const std::wstring& closeTag = ScriptTags()[CloseBlock];
    size_t position = 0;
    for (;;) {
        size_t open = position;
        while (open < lines.size() && !BeginsWith(lines[open], openTag)) ++open;
        if (open >= lines.size()) return;
        // The first closing block line ends the block, whatever kind it names; the kind is
        // compared below.
        size_t close = open + 1;
        while (close < lines.size() && !BeginsWith(lines[close], closeTag)) ++close;
        if (close >= lines.size()) return;
        // What follows the tag still has its ">", as in "ORDER_REG>", which is why the kind is
        // matched by prefix.
        int kind = RecordKindOf(lines[open].substr(openTag.size()));
        if (kind >= RecordKindCount) return;
        if (!BeginsWith(lines[close].substr(closeTag.size()), RecordKindName(kind))) return;

        const std::wstring& kindName = RecordKindName(kind);
        // Blocks of one kind must share one node, because RecordRegistry::Build takes just the
        // first child with the kind's name.
        ScriptElement* kindNode = root_->FindChild(kindName);
        if (kindNode == nullptr) kindNode = root_->AddChild(kindName);
        ScriptElement* block = kindNode->AddChild(kindName);
        // Sections are added in section order, whatever their order in the block. One with a
        // missing opening or closing tag is skipped, and searching no further than close keeps a
        // tag of the next block from being taken for this one's.
        for (int section = ConfigSection; section < InvalidSection; ++section) {
            size_t begin = FindLine(lines, open + 1, close, OpeningTag(section));
            if (begin == close) continue;
            size_t end = FindLine(lines, begin + 1, close, ClosingTag(section));
            if (end == close) continue;
            std::vector<std::wstring> body(lines.begin() + static_cast<std::ptrdiff_t>(begin + 1),
                                           lines.begin() + static_cast<std::ptrdiff_t>(end));
            ReadSection(*block, section, body);
        }
        position = close + 1;
    }
}

}  // namespace Vorn::Script
