#include "Source/GameComponent/ScriptObject/FrameAnimation.h"

namespace Vorn::GameComponent {

bool FrameAnimation::Start(const Script::RecordSection& lines) {
    seekTarget_ = -1;
    counter_.Restart(0, 0);
    if (lines.lists.empty()) return false;
    EvaluateParamLine(params_, lines.lists[0]);
    counter_.Restart(0, params_.duration);
    return true;
}

bool FrameAnimation::Advance(const Script::RecordSection& lines) {
    if (seekTarget_ >= 0) SeekTo(lines, seekTarget_);
    if (!counter_.AtEnd() || lines.lists.empty()) return false;
    int next = params_.index + 1;
    if (next < 0 || next >= static_cast<int>(lines.lists.size())) next = 0;
    int end = counter_.end;
    EvaluateParamLine(params_, lines.lists[static_cast<size_t>(next)]);
    counter_.Restart(end, end + params_.duration);
    return true;
}

void FrameAnimation::SeekTo(const Script::RecordSection& lines, int frame) {
    seekTarget_ = -1;
    if (lines.lists.empty() || frame < 0) return;
    FrameParams candidate;
    candidate.engine = params_.engine;
    int total = 0;
    for (const Interpreter::TokenList& line : lines.lists) {
        EvaluateParamLine(candidate, line);
        total += candidate.duration;
        if (total > frame) {
            params_ = candidate;
            counter_.Restart(frame, total);
            return;
        }
    }
    if (total <= 0) return;
    int within = frame % total;
    SeekTo(lines, within);
    int shift = frame - within;
    counter_.begin += shift;
    counter_.value += shift;
    counter_.end += shift;
}

}  // namespace Vorn::GameComponent
