#pragma once

#include "platform/qt/GlyphAtlas.h"
#include "platform/ui/TextLayer.h"

#include <QQuickItem>

#include <deque>
#include <map>
#include <memory>
#include <span>
#include <tuple>

/// The TextLayer of templates. However many texts float in it, it is one item. Their characters come from a
/// GlyphAtlas: on a GPU as a few batches of quads, and in the software renderer put together once into a
/// picture for each text, since a text never changes and one copy costs the painter far less than ten.
class QtTextLayer : public QQuickItem, public TextLayer {
    Q_OBJECT
    Q_PROPERTY(QString fontFamily MEMBER fontFamily)
    /// Of a text that does not pop; one that pops swells from it to twice it, and settles on half as large
    /// again.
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

    /// A finished text, and where it goes, in the screen's pixels.
    struct Copy {
        QImage picture;
        QRectF target;
        double opacity = 1;
    };

    explicit QtTextLayer(QQuickItem* parent = nullptr);

    void Add(const FloatingText& text) override;
    void Advance(float deltaTime) override;
    std::vector<ShownText> Extents() const override;
    double LargestScale(std::span<const std::string> lines, const FloatingText& like) override;

private:
    /// A text's glyphs put together, at the size that it settles on.
    struct Picture {
        QImage image;
        /// From the text's centre to the top left corner.
        QPoint offset;
    };

    struct Floater {
        /// Its name already shortened once it has been drawn.
        FloatingText text;
        /// Below 0 while it waits for its turn in its lane.
        float age = 0;
        /// Around its centre, at the size that it settles on. Empty until it is first drawn.
        std::vector<Quad> glyphs;
        /// In the software renderer; null until it is first drawn.
        std::shared_ptr<const Picture> picture;
        /// Around its centre, in the screen's pixels, at the size that it settles on.
        QRectF outline;
        /// Below 1 for a text that is too large for its bounds.
        double fit = 1;
        /// It has made way for the next text of its lane.
        bool isGone = false;
    };
    /// Where a text's centre is now, in the layer's own units, and how large it is against its glyphs.
    struct Pose {
        QPointF centre;
        double scale = 1;
    };
    /// A name measured once at one size, so that any cut of it is measured without laying it out again.
    struct MeasuredName {
        /// As it is drawn: with a few marks at most on each character.
        std::string shown;
        /// After each of its characters and their marks, in the bytes of `shown`.
        std::vector<size_t> ends;
        /// The advances of its characters up to each cut, in the screen's pixels: as many as `ends`, and a
        /// 0 before them.
        std::vector<int64_t> widths;
    };

    int Count() const { return static_cast<int>(floaters.size()); }
    QString NewestText() const;

    bool IsSoftware() const;
    /// Follows the window's scale and renderer, and starts the atlas again when they change or it is full.
    void Refresh();
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    /// In the screen's pixels, at the size that it settles on.
    int PixelSizeOf(const FloatingText& text) const;
    std::vector<Quad> Typeset(const FloatingText& text);
    std::shared_ptr<const Picture> PictureOf(const FloatingText& text, std::span<const Quad> glyphs);
    /// Its bounds, a pixel in.
    Rect Inside(const Rect& bounds) const;
    /// The width and height that it may take once settled, in the layer's own units, for it to keep inside
    /// its bounds, and its reach as it pops, all its life. Empty where it is kept nowhere in particular.
    QSizeF RoomOf(const FloatingText& text) const;
    /// How much smaller than typeset it has to be drawn to keep inside its bounds, if that is all it does.
    double FitOf(const FloatingText& text, std::span<const Quad> glyphs) const;
    const MeasuredName& Measure(std::string_view name, int pixelSize);
    int64_t AdvanceOf(std::string_view text, int pixelSize);
    /// Cuts the text's name where it has to be, and typesets what is left.
    std::vector<Quad> ShortenAndTypeset(FloatingText& text);
    void Confine(Floater& floater) const;
    Pose PoseOf(const Floater& floater) const { return PoseOf(floater, floater.age); }
    Pose PoseOf(const Floater& floater, float age) const;
    /// In the layer's own coordinates.
    QRectF ExtentOf(const Floater& floater) const { return ExtentOf(floater, floater.age); }
    QRectF ExtentOf(const Floater& floater, float age) const;
    /// Takes away the texts that a newer one of their lane has reached.
    void MakeWay();
    /// Holds a new text back, for a while at most, until the text before it in its lane has risen clear of
    /// it.
    void TakeTurn(Floater& floater, const Floater& before) const;
    void Place(const Floater& floater);

    QString fontFamily;
    int fontSize = 0;
    QColor outline;

    /// The oldest first.
    std::deque<Floater> floaters;
    GlyphAtlas atlas;
    /// The screen's pixels to a unit, which the atlas has been drawn for.
    double pixelScale = 0;
    /// Whether the texts are drawn as pictures, in the software renderer, or as glyphs.
    bool isPainted = false;
    /// Hits of one hero often read alike, and a picture that many texts share stays in the processor's cache.
    /// By text, colour, whether it pops and scale; a picture lives as long as a text shows it.
    std::map<std::tuple<std::string, std::string, bool, double>, std::weak_ptr<const Picture>> pictures;
    /// By pixel size and name: a hero strikes many times with the same name. Forgotten all at once when full.
    std::map<int, std::map<std::string, MeasuredName, std::less<>>> names;
    size_t namesMeasured = 0;
    std::vector<Quad> quads;
    std::vector<Copy> copies;
};
