#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Graphics/BufferedImage.h"
#include "Framework/Media/SoundChannel.h"
#include "Source/Builtins/ApplicationCaller.h"
#include "Source/GameComponent/AboutDialogBoxWindow.h"
#include "Source/GameComponent/AboutSource.h"
#include "Source/GameComponent/BalloonManager.h"
#include "Source/GameComponent/BalloonOwner.h"
#include "Source/GameComponent/CharacterData.h"
#include "Source/GameComponent/CharacterInfo.h"
#include "Source/GameComponent/CharacterScopes.h"
#include "Source/GameComponent/CommandQueue.h"
#include "Source/GameComponent/EventRequest.h"
#include "Source/GameComponent/ScriptObject/MenuManager.h"
#include "Source/GameComponent/ScriptObject/OrderObject.h"
#include "Source/GameComponent/ScriptObject/OrderOwner.h"
#include "Source/GameComponent/ScriptObject/ScriptObjectMap.h"
#include "Source/GameComponent/ViewObject.h"
#include "Source/Interpreter/BuiltinCaller.h"
#include "Source/Interpreter/ScriptEngine.h"

namespace Vorn::Script {
class ScriptRecord;
}

namespace Vorn::GameComponent {

class BalloonObject;

// One desktop character: a view with its own layered window, its data and
// saved values, its own interpreter and the order it runs. The frame passes
// run its queued commands and input, pick one event request, advance the
// order, follow a drag, check the automatic events and draw.
class CharacterObject : public ViewObject,
                        public OrderOwner,
                        public BalloonOwner,
                        public Interpreter::BuiltinCaller,
                        public Builtins::ApplicationCaller {
public:
    // Registers the character and loads it; any error on the way ends the
    // program through the fatal-error box, with the character half-built.
    CharacterObject(GameObject* parent, const std::wstring& name);
    // The same from the entry of that name in another data folder.
    CharacterObject(GameObject* parent, const std::wstring& name, const std::wstring& dataFolder);
    ~CharacterObject() override;

    std::wstring GetClassName() const override { return L"CharacterObject"; }
    void UpdateInput() override;
    void UpdateLogic() override;
    void UpdateMotion() override;
    void UpdateEvents() override;
    void Render() override;
    bool IsTransparentAt(Marl::Graphics::Point p) override;
    void SetScale(double scale) override;
    void SetZ(double z) override;
    Marl::Graphics::BufferedImage* GetDrawBuffer() override { return &drawBuffer_; }
    void MarkContentStale() override;
    void MarkContentDrawn() override { contentDrawn_ = true; }
    bool IsContentDrawn() const override { return contentDrawn_; }
    bool IsContentStale() const override { return !contentDrawn_; }
    void Raise() override;
    void SetTopmost() override;
    void SetNotTopmost() override;
    void SetAlpha(double alpha) override;
    void OnInsertRefused(GameObject* parent) override;

    void OnCursorEnter(ViewObject* sender, const ViewEvent& event) override;
    void OnMenuCommand(ViewObject* sender, const ViewEvent& event) override;
    void OnInitMenuPopup(ViewObject* sender, const ViewEvent& event) override;
    void OnLeftDown(ViewObject* sender, const ViewEvent& event) override;
    void OnRightDown(ViewObject* sender, const ViewEvent& event) override;
    void OnLeftUp(ViewObject* sender, const ViewEvent& event) override;
    void OnRightUp(ViewObject* sender, const ViewEvent& event) override;
    void OnMenuRequest(ViewObject* receiver, const ViewEvent& record, const MenuRequest& request) override;

    // The initial record's CodeInit, then shown (user-interface thread).
    virtual void Start();
    virtual void FollowView(GameObject* view);
    virtual void SetOrderX(double x);
    virtual void SetOrderY(double y);
    virtual void SetOrderPosition(double x, double y);
    virtual void SetFrameNum(int n);
    virtual void BackIntoDesktop();
    // Only records the wish to exit and returns at once, so the caller may still use the character
    // afterwards. AllEnded doesn't count state 1 as ended.
    virtual void RequestExit() { exitState_ = 1; }
    virtual void BeginExit();
    virtual void RunFinal();
    virtual void EndExit();
    virtual void Activate();
    virtual void Deactivate();
    bool IsActive() const override { return active_; }
    // Sets the flag and moves nothing itself; the position has to be changed by whoever reads
    // IsDragging or the flag.
    virtual void BeginDrag() { dragging_ = true; }
    void EndDrag() override { dragging_ = false; }
    virtual bool IsDragging() const { return dragging_; }
    virtual void Mute();
    virtual void Unmute();
    bool IsMuted() const override;

    int ExitState() const { return exitState_; }
    // Fully built and loaded: only such a character's values are saved by
    // a fatal error.
    bool IsLoaded() const { return loaded_; }
    void PublishVariables();
    void PublishEventArea(GameObject* sender, const ObjectRect& area);
    // CommandQueue::Push takes its lock, so a launched-program thread may call this while the
    // frame thread drains. The call is moved in, not run, and the caller gets no result from it.
    void QueueCommand(Interpreter::TokenList call) override { commands_.Push(std::move(call)); }
    void RunCommandQueue();
    void PushEventRequest(const EventRequest& request) override { requests_.Push(request); }
    void PickEvent();
    void StartOrder(const std::wstring& name);
    // From any thread; p in the view's coordinates.
    void RequestMenu(ViewObject* view, const std::wstring& menuName, Marl::Graphics::Point p);
    // Writes the saved values; nothing else does (the program calls it when
    // it closes, at the session's end and at a fatal error).
    bool SaveParams();

    // Dereferences data_ without a test, as do SavedValues, CharacterName and Assets, so data_
    // must be filled before any of them is called.
    CharacterData& Data() { return *data_; }
    // The qualified name picks the view's own implementation; an unqualified call would come back
    // to this override and recurse without end.
    bool IsPopupMenuVisible() const override { return ViewObject::IsPopupMenuVisible(); }

    // BuiltinCaller.
    Interpreter::TokenMap* SavedValues() override { return &data_->ValueStore(); }
    std::wstring GroupID() const override { return info_.groupId; }
    std::wstring ObjectID() const override { return info_.objectId; }
    std::wstring ObjectName() const override { return info_.objectName; }
    // Returns the characters as BuiltinCaller pointers, while RegisteredCharacters returns
    // OrderOwner pointers. These are different base parts of the same object, so one list can't be
    // cast to the other; each element has to be converted.
    std::vector<Interpreter::BuiltinCaller*> Characters() override;
    std::wstring ParentID() const override;
    void Follow(Interpreter::BuiltinCaller* character) override;
    // Takes the request as separate values, for callers that know only the BuiltinCaller
    // interface; the overload above takes a finished EventRequest.
    void PushEventRequest(std::wstring name, int priority, int action, std::wstring soundName,
                          Interpreter::TokenList code) override;
    // Read from the order's current settings at each call, so the answer belongs to the order and
    // not to the character as a whole.
    std::wstring CurrentFuncName() const override { return order_.Settings().funcName; }
    std::wstring CharacterName() const override { return data_->Name(); }
    std::wstring DataDirectory() const override;
    // Points at a member of this character, as Balloons does: the result is not null, must not be
    // deleted and is valid only while the character lives.
    MenuManager* Menus() override { return &menus_; }
    BalloonManager* Balloons() override { return &balloons_; }
    bool IsCharacterShown() const override { return IsShown(); }
    void ActivateCharacter() override { Activate(); }
    void DeactivateCharacter() override { Deactivate(); }
    bool IsCharacterTopmost() const override { return IsTopmost(); }
    void SetCharacterTopmost(bool topmost) override { topmost ? SetTopmost() : SetNotTopmost(); }
    // The base is a separate offset from the order's position. BackIntoDesktopPosition adds it
    // after dividing the corrected corner by the scale.
    double OrderBasePosX() const override { return order_.GetBasePosition().x; }
    double OrderBasePosY() const override { return order_.GetBasePosition().y; }
    double CharacterScale() const override { return GetScale(); }
    void SetCharacterScale(double scale) override { SetScale(scale); }
    double CharacterAlpha() const override { return GetAlpha(); }
    void SetCharacterAlpha(double alpha) override { SetAlpha(alpha); }
    double CharacterZ() const override { return GetZ(); }
    void SetCharacterZ(double z) override { SetZ(z); }
    int OrderFrameNum() const override { return order_.GetFrameNum(); }
    // Goes through the virtual SetFrameNum instead of writing to order_ directly, so a derived
    // character that overrides it also sees changes made by builtins.
    void SetOrderFrameNum(int frame) override { SetFrameNum(frame); }
    bool IsCharacterMuted() const override { return IsMuted(); }
    void SetCharacterMuted(bool muted) override { muted ? Mute() : Unmute(); }
    void PlayOneShotSound(const std::wstring& name) override;
    bool HasOrderObject(const std::wstring& name) const override { return objects_.Find(name) != nullptr; }
    void RotateImageLayer(const std::wstring& name, double cx, double cy, double angle) override;
    Marl::Media::SoundChannel& SoundChannel() { return sound_; }

    // ApplicationCaller.
    void ShowAboutDialog() override;
    Marl::IO::AssetStore& Assets() override { return data_->Assets(); }
    // Null as long as no box has been made, so callers must test it. The character keeps
    // ownership.
    AboutDialogBoxWindow* AboutDialog() const { return aboutBox_.get(); }
    const AboutSource& About() const { return about_; }

    // OrderOwner.
    GameObject& Node() override { return *this; }
    OrderObject& GetOrder() override { return order_; }
    Interpreter::ScriptEngine& Engine() override { return engine_; }
    Interpreter::ParamScope& ObjScope() override { return scopes_.obj; }
    ScriptObjectMap& Objects() override { return objects_; }
    const CharacterInfo& Info() const override { return info_; }
    // The shared pointer keeps the picture alive for its holder; FindSound below returns a plain
    // pointer, which gives no such hold.
    std::shared_ptr<Marl::Graphics::Image32> FindImage(const std::wstring& name) override;
    Marl::Media::WaveData* FindSound(const std::wstring& name) override;
    Marl::Gui::CursorHandle FindCursor(const std::wstring& name) override;
    void SetCurrentCursor(Marl::Gui::CursorHandle cursor) override { SetCursorHandle(cursor); }
    void QueueBalloonCall(const std::wstring& name) override { balloons_.QueueBalloonCall(name); }
    std::vector<OrderOwner*> RegisteredCharacters() override;
    Marl::Graphics::Point DesktopCursorPosition() override;
    bool RunMenuCommand(int commandId, const CodeRunner& run) override;

protected:
    // The z a balloon made now starts with.
    virtual double BalloonZ() const;
    void ForEachBalloonView(const std::function<void(BalloonObject&)>& act);

private:
    void Load();
    void MakeAboutDialog();
    // A balloon beside the character, just in front of it.
    ManagedBalloon* MakeBalloon();
    void DeleteBalloons();
    Marl::Graphics::Vector2 KeepPlace(Marl::Graphics::Vector2 offset);
    void RunCode(const Interpreter::TokenList& code);
    void HandlePicked(EventRequest& request);
    GameObject* ReferenceNode() const;
    Marl::Graphics::Point EventPoint(const ViewEvent& event) const { return {event.x, event.y}; }

    std::unique_ptr<CharacterData> data_;
    Interpreter::ScriptEngine engine_;
    CharacterInfo info_;
    const Script::ScriptRecord* initialRecord_ = nullptr;
    ScriptObjectMap objects_;
    OrderObject order_;
    BalloonManager balloons_;
    GameObject* followTarget_ = nullptr;
    int followCounter_ = 0;
    CharacterScopes scopes_;
    Marl::Graphics::BufferedImage drawBuffer_;
    bool contentDrawn_ = false;
    bool active_ = true;
    int exitState_ = 0;
    bool dragging_ = false;
    bool loaded_ = false;
    // The last docking asked for and what it added to the order position,
    // taken back when the drain refuses it.
    struct Docking {
        GameObject* target = nullptr;
        Marl::Graphics::Vector2 shift;
    } docking_;
    EventRequestList requests_;
    CommandQueue commands_;
    MenuManager menus_;
    // Set on the user-interface thread as the menu comes up, read and
    // forgotten on the frame thread.
    std::atomic<Marl::Gui::MenuWidget*> openMenu_{nullptr};
    Marl::Media::SoundChannel sound_;
    // The box reads this at each paint, so it lives as long as the box.
    AboutSource about_;
    // Declared after about_ and so destroyed before it; in the other order the box could outlive
    // the text it paints.
    std::unique_ptr<AboutDialogBoxWindow> aboutBox_;
};

}  // namespace Vorn::GameComponent
