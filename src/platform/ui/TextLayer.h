#pragma once

#include "platform/ui/Toolkit.h"

#include <span>

/// Plain text that rises from a point, fades and is gone.
struct FloatingText {
    /// Its lines are centred on `start`.
    std::string text;
    /// As a template writes it.
    std::string color;
    /// In the layer's own coordinates.
    Point start;
    double rise = 0;
    /// It swells as it appears, and stays larger than the others.
    bool pops = false;
    /// Against the layer's sizes.
    double scale = 1;
    /// A part of `text`, a name, that loses its end to "…" where the text would not keep inside its bounds
    /// at its size. A name is cut at a line break too.
    std::string name;
    /// In the layer's own coordinates. The text keeps inside it for its whole life, however long it is: it
    /// starts further in, rises less, has its name shortened, and only where that is not enough is it drawn
    /// smaller. Empty keeps it nowhere in particular.
    Rect bounds;
    /// Around `bounds`, where a text that pops may pass their sides while it swells. Empty keeps it to them.
    Rect reach;
    /// Where it comes from, such as the hero whose hit it shows; -1 is nowhere in particular.
    int lane = -1;
    /// Texts of one lane that take turns never cover each other: one waits a moment for the one before it to
    /// rise clear, and one that a newer text reaches, as it fades or where the wait was not enough, is gone.
    bool takesTurns = false;
};

/// A text as it is drawn now.
struct ShownText {
    /// With its name shortened, if it had to be.
    std::string text;
    /// In the layer's own coordinates, outlines included.
    Rect extent;
    Rect bounds;
    float age = 0;
    bool pops = false;
    int lane = -1;
};

/// An item that shows floating texts by the thousand, which would be far too slow as an item for each.
class TextLayer {
public:
    virtual ~TextLayer() = default;

    virtual void Add(const FloatingText& text) = 0;
    virtual void Advance(float deltaTime) = 0;
    /// The texts that have been drawn, the oldest first.
    virtual std::vector<ShownText> Extents() const = 0;
    /// The largest scale at which each of `lines` would keep inside the bounds and the reach of `like`,
    /// popping as it does, without being drawn smaller, but never below a pixel's height: bounds too small
    /// for that get the scale of a pixel. Its own text, scale and name do not count.
    virtual double LargestScale(std::span<const std::string> lines, const FloatingText& like) = 0;
};
