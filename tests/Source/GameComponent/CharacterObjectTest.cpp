#include "Source/GameComponent/CharacterObject.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Graphics/Image32.h"
#include "Framework/Graphics/PixelBuffer.h"
#include "Framework/Graphics/PixelPrimitives.h"
#include "Source/Builtins/BuiltinFamilies.h"
#include "Source/GameComponent/BalloonObject.h"
#include "Source/GameComponent/CharacterRegistry.h"
#include "Source/GameComponent/FramePasses.h"
#include "Source/GameComponent/MainObject.h"
#include "Source/GameComponent/ZOrderQueue.h"
#include "support/FakeSystemActions.h"
#include "support/TgaBytes.h"
#include "support/WindowOrder.h"
#include "tests/Source/GameComponent/CharacterFolderFixture.h"
#include "tests/Source/GameComponent/RecordFixture.h"

using namespace Vorn::GameComponent;
using CharacterTest::BalloonViews;

namespace {

// A 16 x 16 character at (40, 30) that is picked up by a press on its body
// and dropped by the next release, wherever that is.
const std::string Grabbed = R"(<FUNC_INITIAL_REG>
<SET_CONFIG>
FuncName = Initial
ObjectID = "grabbed"
PosX = 40
PosY = 30
FuncListStart = hover
%EXTRA%
</SET_CONFIG>
</FUNC_INITIAL_REG>
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = hover
FuncNameMotion = "still"
PosX = obj.X
PosY = obj.Y
ListHitArea = "body"
ListHitEvent = "grab"
</SET_CONFIG>
</FUNC_ORDER_REG>
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = held
FuncNameMotion = "still"
PosX = 0
PosY = 0
ListHitEvent = "drop"
</SET_CONFIG>
</FUNC_ORDER_REG>
<FUNC_ORDER_REG>
<SET_CONFIG>
FuncName = dropped
FuncNameMotion = "still"
PosX = obj.X
PosY = obj.Y
</SET_CONFIG>
</FUNC_ORDER_REG>
)" + CharacterTest::StillMotion + R"(<FUNC_HIT_AREA_REG>
<SET_CONFIG>
FuncName = body
AreaType = RECT
Width = 16
Height = 16
</SET_CONFIG>
</FUNC_HIT_AREA_REG>
<FUNC_HIT_EVENT_REG>
<SET_CONFIG>
FuncName = grab
HitType = L_BUTTON_DOWN
MyHitArea = "body"
DragDropState = DRAG
FuncListEvent = held
</SET_CONFIG>
</FUNC_HIT_EVENT_REG>
<FUNC_HIT_EVENT_REG>
<SET_CONFIG>
FuncName = drop
HitType = L_BUTTON_UP
DragDropState = DROP
FuncListEvent = dropped
</SET_CONFIG>
</FUNC_HIT_EVENT_REG>
)";

class CharacterObjectTest : public CharacterTest::CharacterFolderFixture {
protected:
    ~CharacterObjectTest() override {
        character.reset();
        DrainZOrderQueue();
    }

    // Writes the character's files (extra Config lines where the text says,
    // a code loop for its first order) and builds and starts it.
    CharacterObject& Make(const std::string& extraConfig = "", const std::string& hoverLoop = "") {
        std::string text = WithHoverLoop(hoverLoop);
        text.replace(text.find("%EXTRA%"), 7, extraConfig);
        WriteCharacter(L"grabbed", L"grabbed.func", text, 0xFF2040A0u);
        character = std::make_unique<CharacterObject>(&desktop, L"grabbed", root / L"Data");
        character->Start();
        return *character;
    }

    // A second character of the same records, standing elsewhere.
    std::unique_ptr<CharacterObject> MakeOther(const std::wstring& name, int x, int y,
                                               const std::string& hoverLoop = "") {
        std::string text = WithHoverLoop(hoverLoop);
        text.replace(text.find("%EXTRA%"), 7, "");
        text.replace(text.find("\"grabbed\""), 9, "\"other\"");
        text.replace(text.find("PosX = 40"), 9, "PosX = " + std::to_string(x));
        text.replace(text.find("PosY = 30"), 9, "PosY = " + std::to_string(y));
        WriteCharacter(name, name + L".func", text, 0xFF20A040u);
        auto other = std::make_unique<CharacterObject>(&desktop, name, root / L"Data");
        other->Start();
        return other;
    }

    static std::string WithHoverLoop(const std::string& loop) {
        std::string text = Grabbed;
        if (loop.empty()) return text;
        const std::string end = "ListHitEvent = \"grab\"\n</SET_CONFIG>\n";
        text.insert(text.find(end) + end.size(), "<SET_CODE_LOOP>\n" + loop + "</SET_CODE_LOOP>\n");
        return text;
    }

    // One frame of the frame thread, for this character alone.
    void Frame() { RunFramePasses(desktop); }

    HWND Window() { return character->OwnWidget()->Handle(); }

    GameObject desktop;
    std::unique_ptr<CharacterObject> character;
};

}  // namespace

TEST_F(CharacterObjectTest, AButtonReleasedOutsideTheWindowEndsTheDragWhereItWas) {
    TestSupport::FakeSystemActions actions;  // the button is up, whatever else clicks
    CharacterObject& c = Make();
    Frame();
    ASSERT_EQ(c.CurrentFuncName(), L"hover");
    EXPECT_DOUBLE_EQ(c.GetX(), 40);

    actions.buttonDown = true;
    SendMessageW(Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    Frame();
    ASSERT_TRUE(c.IsDragging());
    EXPECT_EQ(c.CurrentFuncName(), L"held");
    Frame();
    EXPECT_TRUE(c.IsDragging()) << "a held button keeps the drag";

    // The release goes to another window: no button-up ever reaches this
    // one. The motion pass finds the button up and lets the release event
    // fire, which tests no area; the next pick drops.
    actions.buttonDown = false;
    Frame();
    const double x = c.GetX();
    const double y = c.GetY();
    Frame();
    EXPECT_FALSE(c.IsDragging());
    EXPECT_EQ(c.CurrentFuncName(), L"dropped");
    Frame();
    // Dropped where the drag left it, and it no longer follows the cursor.
    EXPECT_DOUBLE_EQ(c.GetX(), x);
    EXPECT_DOUBLE_EQ(c.GetY(), y);
    EXPECT_EQ(c.QueuedEventCount(), 0u);
}

// At scale 0 nothing is hit and nothing moves: no division by the scale
// turns into an infinite position or a hit.
TEST_F(CharacterObjectTest, AtScaleZeroNothingIsHitAndNothingMoves) {
    CharacterObject& c = Make();
    Frame();
    c.SetScale(0.0);
    Frame();
    const Marl::Graphics::Vector2 order = c.GetOrder().GetPosition();
    const Marl::Graphics::Point points[] = {{0, 0}, {5, 5}, {15, 15}, {-1, -1}};
    for (Marl::Graphics::Point p : points) EXPECT_TRUE(c.IsTransparentAt(p)) << p.x << "," << p.y;

    // A press reaches no hit area; a follow and a drop keep the order where it is.
    SendMessageW(Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    Frame();
    EXPECT_FALSE(c.IsDragging());
    EXPECT_EQ(c.CurrentFuncName(), L"hover");
    c.FollowView(&desktop);
    c.PushEventRequest(EventRequest(L"", 8, 2));
    Frame();
    const Marl::Graphics::Vector2 after = c.GetOrder().GetPosition();
    EXPECT_DOUBLE_EQ(after.x, order.x);
    EXPECT_DOUBLE_EQ(after.y, order.y);
    EXPECT_DOUBLE_EQ(c.GetX(), 0.0);
    EXPECT_DOUBLE_EQ(c.GetWidth(), 0.0);
}

// The About box's picture is fetched while the character loads and
// premultiplied there once; a name the store does not know is no error.
TEST_F(CharacterObjectTest, TheAboutPictureIsPremultipliedWhileLoading) {
    struct Case {
        const char* config;
        bool found;
    };
    const Case cases[] = {
        {"DlgImageName = \"about.tga\"", true},
        {"DlgImageName = \"missing.tga\"", false},
        {"", false},
    };
    for (const Case& k : cases) {
        root.WriteFile(L"Data\\grabbed\\about.tga", TestSupport::SolidTga(2, 2, 0x80FF0000u));
        CharacterObject& c = Make(k.config);
        Marl::IO::AssetStore& assets = c.Data().Assets();
        Marl::Graphics::Image32* image = assets.GetImage(L"about.tga");
        ASSERT_NE(image, nullptr) << k.config;
        const Marl::Graphics::PixelBuffer* buffer = image->Buffer();
        // The box is given the picture itself.
        EXPECT_EQ(c.About().image, k.found ? image : nullptr) << k.config;
        if (k.found) {
            EXPECT_EQ(buffer->Format(), 7) << k.config;
            // Red at half coverage, premultiplied: about 0x80 of red.
            const std::uint32_t pixel = Marl::Graphics::ReadPixel(image, {0, 0});
            EXPECT_EQ(pixel >> 24, 0x80u);
            EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 0x80, 1);
        } else {
            EXPECT_NE(buffer->Format(), 7) << k.config;
        }
        character.reset();
        DrainZOrderQueue();
    }
}

// The pictures handed to motions and layers are ready to draw, also one
// whose name no record spells out (so loading never touched it); asking
// again premultiplies nothing twice.
TEST_F(CharacterObjectTest, PicturesForTheLayersArePremultipliedWhenFirstFound) {
    root.WriteFile(L"Data\\grabbed\\half.tga", TestSupport::SolidTga(2, 2, 0x80FF0000u));
    CharacterObject& c = Make();
    ASSERT_NE(c.Data().Assets().GetImage(L"half.tga")->Format(), 7) << "loading left it as stored";
    for (int ask = 0; ask < 2; ++ask) {
        std::shared_ptr<Marl::Graphics::Image32> image = c.FindImage(L"half.tga");
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->Format(), 7);
        const std::uint32_t pixel = Marl::Graphics::ReadPixel(image.get(), {0, 0});
        EXPECT_EQ(pixel >> 24, 0x80u) << ask;
        EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 0x80, 1) << ask;
    }
    EXPECT_EQ(c.FindImage(L"missing.tga"), nullptr);
}

// The built-ins and the script objects see the same characters, in the
// order they were made.
TEST_F(CharacterObjectTest, BuiltinsAndScriptObjectsListTheSameCharacters) {
    CharacterObject& first = Make();
    std::string other = Grabbed;
    other.replace(other.find("%EXTRA%"), 7, "");
    other.replace(other.find("\"grabbed\""), 9, "\"other\"");
    WriteCharacter(L"other", L"other.func", other, 0xFF2040A0u);
    auto second = std::make_unique<CharacterObject>(&desktop, L"other", root / L"Data");

    const std::vector<CharacterObject*> registered = CharacterRegistry::Instance().Characters();
    ASSERT_EQ(registered.size(), 2u);
    EXPECT_EQ(registered[0], &first);
    EXPECT_EQ(registered[1], second.get());
    for (CharacterObject* asking : registered) {
        const std::vector<Vorn::Interpreter::BuiltinCaller*> callers = asking->Characters();
        const std::vector<OrderOwner*> owners = asking->RegisteredCharacters();
        ASSERT_EQ(callers.size(), registered.size());
        ASSERT_EQ(owners.size(), registered.size());
        for (std::size_t i = 0; i < registered.size(); ++i) {
            EXPECT_EQ(callers[i], static_cast<Vorn::Interpreter::BuiltinCaller*>(registered[i])) << i;
            EXPECT_EQ(owners[i], static_cast<OrderOwner*>(registered[i])) << i;
        }
    }
}

// The About box paints on the user-interface thread while the frame thread
// fills the character's store: it shows what was found while loading and
// looks nothing up itself.
TEST_F(CharacterObjectTest, TheAboutBoxPaintsWithoutLookingIntoTheStore) {
    CharacterObject& c = Make("DlgImageName = \"late.tga\"");
    root.WriteFile(L"Data\\grabbed\\late.tga", TestSupport::SolidTga(2, 2, 0x80FF0000u));
    ASSERT_NE(c.AboutDialog(), nullptr);
    SendMessageW(c.AboutDialog()->Handle(), WM_PAINT, 0, 0);
    Marl::Graphics::Image32* late = c.Data().Assets().GetImage(L"late.tga");
    ASSERT_NE(late, nullptr);
    // Loaded by this look-up: a look-up of the paint would have
    // premultiplied it.
    EXPECT_NE(late->Buffer()->Format(), 7);
}

// A second definition file of the same folder gives the character a named
// balloon besides "#bal00".
TEST_F(CharacterObjectTest, BalloonsStandBesideTheCharacterAndFollowItsChanges) {
    root.WriteFile(L"Data\\grabbed\\balloon.func", R"(<FUNC_BALLOON_ORDER_REG>
<SET_CONFIG>
FuncName = hello
BalloonName = "talk"
FuncNameMotion = "card"
</SET_CONFIG>
<SET_TEXT>
"hi"
</SET_TEXT>
</FUNC_BALLOON_ORDER_REG>
<FUNC_BALLOON_MOTION_REG>
<SET_CONFIG>
FuncName = card
ImageName = "dot.tga"
</SET_CONFIG>
<SET_PARAM>
0, 0, 0, 0, 1, "", ""
</SET_PARAM>
</FUNC_BALLOON_MOTION_REG>
)");
    CharacterObject& c = Make();
    BalloonManager* balloons = static_cast<Vorn::Interpreter::BuiltinCaller&>(c).Balloons();
    ASSERT_NE(balloons, nullptr);
    ASSERT_EQ(balloons->StackingList().size(), 2u);
    auto* talk = dynamic_cast<BalloonObject*>(balloons->Single(L"talk"));
    auto* standard = dynamic_cast<BalloonObject*>(balloons->Single(L""));
    ASSERT_NE(talk, nullptr);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(talk->Parent(), &desktop);
    EXPECT_DOUBLE_EQ(talk->GameObject::GetZ(), c.GameObject::GetZ() + 0.0001);

    c.QueueBalloonCall(L"hello");
    EXPECT_EQ(balloons->QueuedCallCount(), 1);
    Frame();
    EXPECT_EQ(balloons->QueuedCallCount(), 0);
    EXPECT_NE(talk->Order().Record(), nullptr);
    EXPECT_EQ(standard->Order().Record(), nullptr);

    c.SetScale(0.5);
    c.SetAlpha(0.25);
    c.SetZ(3);
    c.Mute();
    c.SetTopmost();
    c.Deactivate();
    for (BalloonObject* b : {talk, standard}) {
        EXPECT_TRUE(b->IsTopmost());
        EXPECT_DOUBLE_EQ(b->GetScale(), 0.5);
        EXPECT_DOUBLE_EQ(b->GetAlpha(), 0.25);
        EXPECT_DOUBLE_EQ(b->GameObject::GetZ(), 3.0001);
        EXPECT_FALSE(b->IsActivated());
    }
    EXPECT_TRUE(talk->Order().Motion().IsMuted());
    c.Activate();
    EXPECT_TRUE(talk->IsActivated());

    // They go with their character.
    character.reset();
    EXPECT_TRUE(desktop.Children().empty());
}

namespace {

BOOL CALLBACK CollectAboutBox(HWND w, LPARAM l) {
    wchar_t name[64] = {};
    GetClassNameW(w, name, 64);
    if (std::wstring(name) == L"AboutDialogBoxWindow") ++*reinterpret_cast<int*>(l);
    return TRUE;
}

}  // namespace

// The character's About box is the one window made with its OK button: no
// second, bare window takes its place.
TEST_F(CharacterObjectTest, TheAboutBoxIsOneWindowWithItsOkButton) {
    CharacterObject& c = Make();
    AboutDialogBoxWindow* box = c.AboutDialog();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->Handle(), nullptr);
    ASSERT_NE(box->OkButton(), nullptr);
    EXPECT_EQ(GetParent(box->OkButton()), box->Handle());
    EXPECT_EQ(GetWindow(box->Handle(), GW_OWNER), Window());
    int boxes = 0;
    EnumThreadWindows(GetCurrentThreadId(), &CollectAboutBox, reinterpret_cast<LPARAM>(&boxes));
    EXPECT_EQ(boxes, 1);
}

namespace {

BalloonObject* DefaultBalloon(CharacterObject& c) {
    return dynamic_cast<BalloonObject*>(static_cast<Vorn::Interpreter::BuiltinCaller&>(c).Balloons()->Single(L""));
}

double BoxNumber(CharacterObject& c, const wchar_t* name) {
    return c.ObjScope().FindChild(L"box")->FindLocal(name).number;
}

}  // namespace

// A docked character's balloons become children of the view it docks to,
// as it does, and come back with it; it keeps its place on the screen.
TEST_F(CharacterObjectTest, DockingTakesTheBalloonsAlongAndUndockingBringsThemBack) {
    CharacterObject& host = Make();
    std::unique_ptr<CharacterObject> guest = MakeOther(L"guest", 100, 80);
    Frame();
    BalloonObject* balloon = DefaultBalloon(*guest);
    ASSERT_NE(balloon, nullptr);
    ASSERT_EQ(balloon->Parent(), &desktop);

    guest->FollowView(&host);
    Frame();
    EXPECT_EQ(guest->Parent(), &host);
    EXPECT_EQ(balloon->Parent(), &host);
    Frame();
    Marl::Graphics::Vector2 at = GameObject::AbsolutePosition(guest.get());
    EXPECT_DOUBLE_EQ(at.x, 100);
    EXPECT_DOUBLE_EQ(at.y, 80);

    guest->FollowView(&desktop);
    Frame();
    EXPECT_EQ(guest->Parent(), &desktop);
    EXPECT_EQ(balloon->Parent(), &desktop);
    Frame();
    EXPECT_DOUBLE_EQ(guest->GetX(), 100);
    EXPECT_DOUBLE_EQ(guest->GetY(), 80);
    guest.reset();
    DrainZOrderQueue();
}

// Docking to the character that is docked to it would cut both out of the
// tree. The drain refuses it, and the character takes back all the follow
// changed: it stays in its parent where it stood, its balloons stay beside
// it, and what it publishes is measured from its parent, not the refused
// view.
TEST_F(CharacterObjectTest, DockingToItsOwnDockedCharacterIsTakenBack) {
    desktop.SetRect(0, 0, 800, 600);
    CharacterObject& host = Make();
    std::unique_ptr<CharacterObject> guest = MakeOther(L"guest", 100, 80);
    guest->FollowView(&host);
    Frame();
    Frame();
    ASSERT_EQ(guest->Parent(), &host);
    BalloonObject* balloon = DefaultBalloon(host);
    ASSERT_NE(balloon, nullptr);

    host.FollowView(guest.get());
    Frame();
    EXPECT_EQ(host.Parent(), &desktop);
    EXPECT_EQ(guest->Parent(), &host);
    EXPECT_EQ(balloon->Parent(), &desktop);
    EXPECT_DOUBLE_EQ(BoxNumber(host, L"Width"), 800);
    EXPECT_DOUBLE_EQ(host.ObjScope().FindLocal(L"X").number, 40);
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_DOUBLE_EQ(host.GetX(), 40) << "frame " << i;
        EXPECT_DOUBLE_EQ(host.GetY(), 30) << "frame " << i;
        EXPECT_DOUBLE_EQ(BoxNumber(host, L"Width"), 800) << "frame " << i;
    }
    EXPECT_EQ(balloon->Parent(), &desktop);
    guest.reset();
    DrainZOrderQueue();
}

namespace {

Marl::Graphics::Vector2 OnScreen(const GameObject& node) { return GameObject::AbsolutePosition(&node); }

}  // namespace

// What else the character is asked in the frame it docks, before the move,
// does not undo the docking: a re-sort is made in the view it goes to, and a
// balloon made meanwhile goes along with the others.
TEST_F(CharacterObjectTest, WhatTheCharacterDoesBeforeItsDockingIsCarriedOutKeepsItDocked) {
    struct Case {
        const char* name;
        std::function<void(CharacterObject&)> then;
    };
    const Case cases[] = {
        {"raised", [](CharacterObject& c) { c.Raise(); }},
        {"given a z", [](CharacterObject& c) { c.SetZ(5); }},
        {"made topmost", [](CharacterObject& c) { c.SetTopmost(); }},
        {"given a balloon",
         [](CharacterObject& c) { static_cast<Vorn::Interpreter::BuiltinCaller&>(c).Balloons()->GetOrCreateBalloon(L"late"); }},
    };
    for (const Case& test : cases) {
        CharacterObject& host = Make();
        std::unique_ptr<CharacterObject> guest = MakeOther(L"guest", 100, 80);
        Frame();
        guest->FollowView(&host);
        test.then(*guest);
        Frame();
        EXPECT_EQ(guest->Parent(), &host) << test.name;
        for (BalloonObject* balloon : BalloonViews(*guest)) EXPECT_EQ(balloon->Parent(), &host) << test.name;
        guest.reset();
        character.reset();
        DrainZOrderQueue();
    }
}

// Docking from a code loop: the move comes in the next frame's drain, and
// until then the character stands where it stood, measured from the parent
// it still has; in its first frame it has not been placed at all yet. A
// docking the drain refuses leaves it in its place too.
TEST_F(CharacterObjectTest, ACharacterDockingFromItsCodeLoopNeverLeavesItsPlace) {
    Vorn::Builtins::RegisterBuiltinFamilies();
    auto dockIn = [](int frame, const char* id) {
        return "number $f\n$f = $f + 1\nif ($f == " + std::to_string(frame) + ")\nDock(\"" + id + "\")\nendif\n";
    };
    for (int frame : {1, 2}) {
        CharacterObject& host = Make();
        std::unique_ptr<CharacterObject> guest = MakeOther(L"guest", 100, 80, dockIn(frame, "grabbed"));
        for (int i = 0; i < 5; ++i) {
            Frame();
            EXPECT_DOUBLE_EQ(OnScreen(*guest).x, 100) << "docked in frame " << frame << ", frame " << i;
            EXPECT_DOUBLE_EQ(OnScreen(*guest).y, 80) << "docked in frame " << frame << ", frame " << i;
        }
        EXPECT_EQ(guest->Parent(), &host);
        guest.reset();
        character.reset();
        DrainZOrderQueue();
    }
    for (int frame : {1, 2}) {
        CharacterObject& host = Make("", dockIn(frame, "other"));
        std::unique_ptr<CharacterObject> guest = MakeOther(L"guest", 100, 80);
        guest->FollowView(&host);
        for (int i = 0; i < 5; ++i) {
            Frame();
            EXPECT_DOUBLE_EQ(OnScreen(host).x, 40) << "refused in frame " << frame << ", frame " << i;
            EXPECT_DOUBLE_EQ(OnScreen(host).y, 30) << "refused in frame " << frame << ", frame " << i;
        }
        EXPECT_EQ(host.Parent(), &desktop);
        EXPECT_EQ(guest->Parent(), &host);
        EXPECT_DOUBLE_EQ(host.ObjScope().FindLocal(L"X").number, 40);
        guest.reset();
        character.reset();
        DrainZOrderQueue();
    }
}

// A dragged character stands at its offset from the cursor, whatever its
// parent: docking it meanwhile keeps that offset, so it stays under the
// cursor.
TEST_F(CharacterObjectTest, ACharacterDockedWhileItIsDraggedKeepsItsOffsetFromTheCursor) {
    TestSupport::FakeSystemActions actions;
    actions.buttonDown = true;
    CharacterObject& host = Make();
    std::unique_ptr<CharacterObject> guest = MakeOther(L"guest", 100, 80);
    Frame();
    SendMessageW(guest->OwnWidget()->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    Frame();
    ASSERT_TRUE(guest->IsDragging());
    const Marl::Graphics::Vector2 offset = guest->GetOrder().GetPosition();
    guest->FollowView(&host);
    Frame();
    EXPECT_EQ(guest->Parent(), &host);
    EXPECT_TRUE(guest->IsDragging());
    EXPECT_DOUBLE_EQ(guest->GetOrder().GetPosition().x, offset.x);
    EXPECT_DOUBLE_EQ(guest->GetOrder().GetPosition().y, offset.y);
    guest.reset();
}

namespace {

// What a frame run while a popup menu is up finds; the timer that runs it
// fires inside the menu's modal loop, then dismisses the menu.
struct WhileMenuIsUp {
    std::function<void()> frame;
    bool visible = false;
    HWND window = nullptr;
    // The menu came in front of a topmost window shown over it.
    bool aboveTopmost = false;
};
WhileMenuIsUp* whileMenuIsUp = nullptr;

void CALLBACK LookWhileMenuIsUp(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    HWND menu = FindWindowW(L"#32768", nullptr);
    HWND cover = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"STATIC", L"", WS_POPUP, 0, 0,
                                 8, 8, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowPos(cover, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    whileMenuIsUp->frame();
    whileMenuIsUp->window = menu;
    whileMenuIsUp->aboveTopmost = TestSupport::InFrontOf(menu, cover);
    DestroyWindow(cover);
    EndMenu();
}

const char* const Lantern = R"(<FUNC_INITIAL_REG>
<SET_CONFIG>
FuncName = Initial
ObjectID = "MAIN_OBJECT"
</SET_CONFIG>
</FUNC_INITIAL_REG>
)";

}  // namespace

// While the menu it asked for is up, a character knows the menu's window;
// when the main character is topmost, that window is put at the top of the
// topmost band, over topmost windows that came up after it. Once the menu
// is dismissed, the character forgets it.
TEST_F(CharacterObjectTest, TheOpenMenusWindowIsKnownWhileItIsUp) {
    root.WriteFile(L"Data\\MAIN_OBJECT\\main.func", Lantern);
    for (bool mainTopmost : {false, true}) {
        CharacterObject& c = Make();
        auto lantern = std::make_unique<MainObject>(root / L"Data");
        MainObjectInstance = lantern.get();
        if (mainTopmost) lantern->SetTopmost();
        Frame();
        Vorn::Interpreter::BuiltinCaller& caller = c;
        caller.Menus()->CreateMenu(L"m");
        caller.Menus()->AddItem(L"m", L"item", {});

        WhileMenuIsUp seen;
        seen.frame = [&] {
            Frame();
            seen.visible = c.IsPopupMenuVisible();
        };
        whileMenuIsUp = &seen;
        SetTimer(nullptr, 0, 100, &LookWhileMenuIsUp);
        ViewEvent record{ViewEvent::MenuRequestRecord, c.OwnWidget(), 0x8004, 0, 0, 100, 100};
        c.OnMenuRequest(&c, record, MenuRequest{&c, L"m", {0, 0}});
        whileMenuIsUp = nullptr;

        EXPECT_TRUE(seen.visible) << mainTopmost;
        EXPECT_NE(seen.window, nullptr);
        EXPECT_EQ(c.GetPopupWindow(), seen.window) << mainTopmost;
        EXPECT_EQ(seen.aboveTopmost, mainTopmost);
        Frame();
        EXPECT_FALSE(c.IsPopupMenuVisible());
        EXPECT_EQ(c.GetPopupWindow(), nullptr) << mainTopmost;

        MainObjectInstance = nullptr;
        lantern.reset();
        character.reset();
        DrainZOrderQueue();
    }
}
