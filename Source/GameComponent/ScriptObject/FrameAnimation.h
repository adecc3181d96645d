#pragma once
#include "Framework/Counter/RootCounter.h"
#include "Source/GameComponent/ScriptObject/FrameParams.h"
#include "Source/Script/RecordSection.h"

namespace Vorn::GameComponent {

// The frames of a motion or image layer: its Param lines cycle for ever,
// each current for its duration (0 counts as 1), and the counter holds the
// number of frames since the start. The object plays the current line's
// sound when Start or Advance says a line became current.
class FrameAnimation {
public:
    explicit FrameAnimation(Interpreter::ScriptEngine* engine = nullptr) { params_.engine = engine; }

    // Line 0 becomes current; false when there is no Param line.
    bool Start(const Script::RecordSection& lines);
    // Before the object's own work each frame: a pending seek, then the
    // change to the next line when the current one has run out. True when
    // a line became current by running out (its sound is due; a seek plays
    // none).
    bool Advance(const Script::RecordSection& lines);
    // After the object's own work.
    void StepCounter() { counter_.StepToEnd(); }

    // Seeks at the next Advance.
    void RequestSeek(int frame) { seekTarget_ = frame; }
    // Makes the line covering that frame current, the counter at the frame.
    // With no line, or durations adding up to 0 or less, nothing moves.
    void SeekTo(const Script::RecordSection& lines, int frame);

    const FrameParams& Current() const { return params_; }
    const Marl::Counter::RootCounter& Counter() const { return counter_; }
    int SeekTarget() const { return seekTarget_; }

private:
    FrameParams params_;
    Marl::Counter::RootCounter counter_;
    int seekTarget_ = -1;
};

}  // namespace Vorn::GameComponent
