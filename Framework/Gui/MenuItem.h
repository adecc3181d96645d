#pragma once
#include <cstdint>
#include <string>

namespace Marl::Gui {

class MenuWidget;

// One entry of a popup menu. The state flags are the native item state bits.
class MenuItem {
public:
    static constexpr std::uint32_t Checked = 0x08;
    static constexpr std::uint32_t Disabled = 0x03;
    static constexpr std::uint32_t Highlighted = 0x80;
    enum { StringKind = 0, SeparatorKind = 1, SubMenuKind = 2 };

    virtual ~MenuItem() = default;
    virtual int Kind() const = 0;
    virtual int CommandId() const { return -1; }
    virtual std::uint32_t State() const { return 0; }
    virtual std::wstring Text() const { return std::wstring(); }
    virtual void SetText(const std::wstring&) {}
    virtual MenuWidget* SubMenu() const { return nullptr; }
    virtual void SetSubMenu(MenuWidget*) {}
    virtual void Check() {}
    virtual void Uncheck() {}
    virtual bool IsChecked() const { return false; }
    virtual void Enable() {}
    virtual void Disable() {}
    virtual bool IsEnabled() const { return true; }
    virtual std::uint32_t DisabledBits() const { return 0; }
    virtual void SetHighlight() {}
    virtual bool IsHighlighted() const { return false; }
};

// The state handling shared by text and submenu entries.
class StatefulMenuItem : public MenuItem {
public:
    StatefulMenuItem(std::wstring text, std::uint32_t state) : text_(std::move(text)), state_(state) {}

    std::uint32_t State() const override { return state_; }
    std::wstring Text() const override { return text_; }
    void SetText(const std::wstring& text) override { text_ = text; }
    void Check() override { state_ |= Checked; }
    void Uncheck() override { state_ &= ~Checked; }
    bool IsChecked() const override { return (state_ & Checked) != 0; }
    void Enable() override { state_ &= ~Disabled; }
    void Disable() override { state_ |= Disabled; }
    bool IsEnabled() const override { return (state_ & Disabled) == 0; }
    std::uint32_t DisabledBits() const override { return state_ & Disabled; }
    void SetHighlight() override { state_ |= Highlighted; }
    bool IsHighlighted() const override { return (state_ & Highlighted) != 0; }

private:
    std::wstring text_;
    std::uint32_t state_;
};

// A text entry whose choice sends its command id to the owner window.
class StringMenuItem : public StatefulMenuItem {
public:
    StringMenuItem(std::wstring text, int commandId, std::uint32_t state = 0)
        : StatefulMenuItem(std::move(text), state), commandId_(commandId) {}

    int Kind() const override { return StringKind; }
    int CommandId() const override { return commandId_; }

private:
    int commandId_;
};

// An entry opening another menu, which it owns while attached: an owner
// that shares the submenu detaches it (SetSubMenu(nullptr)) before deleting.
class SubMenuItem : public StatefulMenuItem {
public:
    SubMenuItem(std::wstring text, MenuWidget* subMenu, std::uint32_t state = 0)
        : StatefulMenuItem(std::move(text), state), subMenu_(subMenu) {}
    ~SubMenuItem() override;

    int Kind() const override { return SubMenuKind; }
    MenuWidget* SubMenu() const override { return subMenu_; }
    // The old submenu is not deleted.
    void SetSubMenu(MenuWidget* subMenu) override { subMenu_ = subMenu; }

private:
    MenuWidget* subMenu_;
};

class SeparatorMenuItem : public MenuItem {
public:
    int Kind() const override { return SeparatorKind; }
};

}  // namespace Marl::Gui
