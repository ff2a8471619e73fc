#pragma once

#include "platform/ui/Node.h"
#include "platform/ui/TextLayer.h"

// Typed handles to the shared controls of assets/Controls. Setting a value from code raises no handler; only
// the player's own input does.

/// Label, Heading.
struct Label : Node {
    /// `<color>` is honoured, and nothing else.
    void SetText(std::string_view markup) const { SetMarkup(markup); }
    /// For a text from a player or a server.
    void SetPlainText(std::string_view text) const;
    /// For a name from a player, a save or a server, on a line that ends in "…" where it is too narrow.
    void SetName(std::string_view name) const;
};

/// Picture, or any item with a `sprite` property.
struct Image : Node {
    /// A resource path such as "Texture/Common/Gold"; empty shows nothing. A missing picture is logged.
    void SetSprite(std::string_view path) const;
    static bool HasSprite(std::string_view path);
};

/// Bar, or any item with a `fill` property.
struct Bar : Node {
    /// From 0 to 1.
    void SetFill(double fraction) const;
};

/// TapArea, and the Button, IconButton and SideButton built on it.
struct Button : Node {
    void OnClick(std::function<void()> handler) const { On("clicked", std::move(handler)); }
    void OnPress(std::function<void()> handler) const { On("pressed", std::move(handler)); }
    /// Also when the press is taken over by a list that starts to scroll.
    void OnRelease(std::function<void()> handler) const { On("released", std::move(handler)); }
    /// Without a press only if the template sets `hoverEnabled`.
    void OnEnter(std::function<void()> handler) const { On("entered", std::move(handler)); }
    void OnExit(std::function<void()> handler) const { On("exited", std::move(handler)); }

    /// A button that is not interactable is dimmed and swallows its taps.
    void SetInteractable(bool isInteractable) const { Set("interactable", isInteractable); }
    bool IsInteractable() const { return GetBool("interactable"); }
    /// Of its child "Text".
    void SetText(std::string_view markup) const { Find<Label>("Text").SetText(markup); }
};

/// Switch, and the CheckBox and Tab built on it. Inside a ToggleGroup only one is on, and the one that goes
/// off reports before the one that comes on.
struct Toggle : Node {
    bool IsOn() const { return GetBool("isOn"); }
    void SetOn(bool isOn) const { Set("isOn", isOn); }
    void OnChange(std::function<void(bool isOn)> handler) const;
    /// Only when it is switched on.
    void OnChosen(std::function<void()> handler) const;
};

struct Dropdown : Node {
    /// Each is markup.
    void SetOptions(const std::vector<std::string>& options) const;
    int Value() const { return static_cast<int>(GetNumber("value")); }
    void SetValue(int index) const { Set("value", static_cast<double>(index)); }
    void OnChange(std::function<void(int index)> handler) const;
};

/// A dropdown that also reports the choice of the entry that is already selected.
struct DropdownEx : Dropdown {
    void OnChange(std::function<void(int index)> handler) const;
};

struct Slider : Node {
    float Value() const { return static_cast<float>(GetNumber("value")); }
    void SetValue(float value) const { Set("value", static_cast<double>(value)); }
    void OnChange(std::function<void(float value)> handler) const;
};

struct InputField : Node {
    std::string Text() const { return GetText("text"); }
    void SetText(std::string text) const { Set("text", std::move(text)); }
    /// On Enter, or when the player turns to something else.
    void OnEndEdit(std::function<void(const std::string& text)> handler) const;
};

/// TextLayer.
struct FloatingTexts : Node {
    void Add(const FloatingText& text) const;
    void Advance(float deltaTime) const;
    std::vector<ShownText> Extents() const;
    double LargestScale(std::span<const std::string> lines, const FloatingText& like) const;
};

/// ScrollView, RecyclingList.
struct ScrollView : Node {
    Node Content() const { return Find("Viewport/Content"); }
    /// From 0 at the top to 1 at the bottom.
    double ScrollPosition() const;
    void SetScrollPosition(double fraction) const;
};
