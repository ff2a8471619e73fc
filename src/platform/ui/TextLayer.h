#pragma once

#include "platform/ui/Toolkit.h"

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
};

/// An item that shows floating texts by the thousand, which would be far too slow as an item for each.
class TextLayer {
public:
    virtual ~TextLayer() = default;

    virtual void Add(const FloatingText& text) = 0;
    virtual void Advance(float deltaTime) = 0;
};
