/*
 * Carries out the typed calls of the controls through Node's properties and signals. Setters bring
 * a value into the form or range that the property is to have. A signal hands over no value, so
 * each handler is wrapped in a callback that reads the control when the signal arrives.
 * FloatingTexts works on the item's TextLayer instead, and sprites and dropdown options go through
 * the current Stage's toolkit.
 */
#include "platform/ui/Controls.h"

#include "platform/Log.h"
#include "platform/Markup.h"
#include "platform/ui/Stage.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

/// Not-a-number counts as 0.
double Fraction(double value) {
    // The comparison is what catches not-a-number, as it is false for it; std::clamp would let it
    // through.
    return value > 0 ? std::min(value, 1.0) : 0;
}

} // namespace

void Label::SetPlainText(std::string_view text) const {
    SetText(Markup::Plain(text));
}

void Label::SetName(std::string_view name) const {
    // Shortened first, so that the cut falls in the name itself and not in the markup made from
    // it.
    SetPlainText(Markup::Shortened(name, Markup::LineCharacters));
}

void Image::SetSprite(std::string_view path) const {
    // An empty path is a wish for no picture and is not logged. A missing one is cleared as well,
    // so that the previous picture does not stay.
    if (!path.empty() && !HasSprite(path)) {
        Log::Error(fmt::format("there is no picture \"{}\"", path));
        path = "";
    }
    Set("sprite", std::string(path));
}

bool Image::HasSprite(std::string_view path) {
    return Stage::Current().toolkit.HasSprite(path);
}

void Bar::SetFill(double fraction) const {
    Set("fill", Fraction(fraction));
}

void Toggle::OnChange(std::function<void(bool)> handler) const {
    // The handle is copied, since the one that this is called on is often a temporary from Find
    // and gone by the time the signal comes.
    On("toggled", [self = *this, handler = std::move(handler)] { handler(self.IsOn()); });
}

void Toggle::OnChosen(std::function<void()> handler) const {
    OnChange([handler = std::move(handler)](bool isOn) {
        if (isOn)
            handler();
    });
}

void Dropdown::SetOptions(const std::vector<std::string>& options) const {
    std::vector<std::string> styled;
    for (const std::string& option : options)
        styled.push_back(Stage::Current().toolkit.Styled(option));
    Set("options", styled);
}

void Dropdown::OnChange(std::function<void(int)> handler) const {
    On("changed", [self = *this, handler = std::move(handler)] { handler(self.Value()); });
}

void DropdownEx::OnChange(std::function<void(int)> handler) const {
    // This hides Dropdown::OnChange and does not override it: called through a plain Dropdown, the
    // handler would be connected to "changed" instead.
    On("chosen", [self = *this, handler = std::move(handler)] { handler(self.Value()); });
}

void Slider::OnChange(std::function<void(float)> handler) const {
    On("moved", [self = *this, handler = std::move(handler)] { handler(self.Value()); });
}

void InputField::OnEndEdit(std::function<void(const std::string&)> handler) const {
    // The text is a temporary, so a handler that needs it later must copy it.
    On("editingFinished", [self = *this, handler = std::move(handler)] { handler(self.Text()); });
}

void FloatingTexts::Add(const FloatingText& text) const {
    if (TextLayer* layer = AsTextLayer())
        layer->Add(text);
}

void FloatingTexts::Advance(float deltaTime) const {
    if (TextLayer* layer = AsTextLayer())
        layer->Advance(deltaTime);
}

std::vector<ShownText> FloatingTexts::Extents() const {
    const TextLayer* layer = AsTextLayer();
    return layer ? layer->Extents() : std::vector<ShownText>();
}

double FloatingTexts::LargestScale(std::span<const std::string> lines, const FloatingText& like) const {
    TextLayer* layer = AsTextLayer();
    return layer ? layer->LargestScale(lines, like) : 1;
}

double ScrollView::ScrollPosition() const {
    const double range = GetNumber("range");
    // Content that fits has no range, and counts as being at the top instead of dividing by 0.
    return range > 0 ? Fraction(GetNumber("offset") / range) : 0;
}

void ScrollView::SetScrollPosition(double fraction) const {
    // The range must be that of the present content, which may have just changed. With a range of
    // 300, a fraction of 0.5 then sets the offset to 150.
    UpdateLayout();
    Set("offset", Fraction(fraction) * GetNumber("range"));
}
