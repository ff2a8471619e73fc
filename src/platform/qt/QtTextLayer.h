#pragma once

#include "platform/qt/GlyphAtlas.h"
#include "platform/ui/TextLayer.h"

#include <QQuickItem>

#include <deque>

/// The TextLayer of templates. However many texts float in it, it is one item, which copies their characters
/// from a GlyphAtlas: pixel for pixel in the software renderer, and as a few batches of quads on a GPU.
class QtTextLayer : public QQuickItem, public TextLayer {
    Q_OBJECT
    Q_PROPERTY(QString fontFamily MEMBER fontFamily)
    Q_PROPERTY(int size MEMBER fontSize)
    Q_PROPERTY(QColor outline MEMBER outline)
    Q_PROPERTY(int count READ Count)
    /// The newest text.
    Q_PROPERTY(QString displayText READ NewestText)

public:
    /// A part of the atlas, and where it goes, in the screen's pixels.
    struct Quad {
        QRect source;
        QRectF target;
        /// In a few steps, so that neighbours share it.
        double opacity = 1;
    };

    explicit QtTextLayer(QQuickItem* parent = nullptr);

    void Add(const FloatingText& text) override;
    void Advance(float deltaTime) override;
    std::vector<Rect> Extents() const override;

private:
    struct Floater {
        FloatingText text;
        float age = 0;
        /// Around its centre, at the size that it settles on. Empty until it is first drawn.
        std::vector<Quad> glyphs;
        /// Around its centre, in the screen's pixels, at the size that it settles on.
        QRectF outline;
        /// Below 1 for a text that is too large for its bounds.
        double fit = 1;
    };
    /// Where a text's centre is now, in the layer's own units, and how large it is against its glyphs.
    struct Pose {
        QPointF centre;
        double scale = 1;
    };

    int Count() const { return static_cast<int>(floaters.size()); }
    QString NewestText() const;

    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void Typeset(Floater& floater);
    void Confine(Floater& floater) const;
    Pose PoseOf(const Floater& floater) const;
    void Place(const Floater& floater);

    QString fontFamily;
    int fontSize = 0;
    QColor outline;

    /// The oldest first.
    std::deque<Floater> floaters;
    GlyphAtlas atlas;
    /// The screen's pixels to a unit, which the atlas has been drawn for.
    double pixelScale = 0;
    std::vector<Quad> quads;
};
