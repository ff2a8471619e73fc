#include "platform/qt/QtTextLayer.h"

#include "platform/qt/QtText.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRenderNode>
#include <QSGTextureMaterial>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

using Quad = QtTextLayer::Quad;

constexpr float RiseSeconds = 2;
constexpr float FadeSeconds = 1;
constexpr int FadeSteps = 16;

constexpr float PopSeconds = 0.15f; // up to the peak, and as long again to settle
constexpr double PeakScale = 2;
constexpr double PoppedScale = 1.5;

// As shares of the font's size.
constexpr double LineHeight = 1.05;
constexpr double Baseline = 0.88;

/// Relative to the size that a popping text settles on.
double Swelling(float age) {
    if (age >= 2 * PopSeconds)
        return 1;
    const double progress = age / PopSeconds;
    return (progress < 1 ? std::lerp(1, PeakScale, progress)
                         : std::lerp(PeakScale, PoppedScale, progress - 1)) /
           PoppedScale;
}

/// Draws the quads under the software renderer.
class PainterNode final : public QSGRenderNode {
public:
    explicit PainterNode(QQuickWindow& shownIn) : window(shownIn) {}

    void Show(const QImage& image, const std::vector<Quad>& shown, double scale, const QRectF& area) {
        atlas = image;
        quads = shown;
        pixelScale = scale;
        bounds = area;
        markDirty(DirtyMaterial);
    }

private:
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds; }

    void render(const RenderState* state) override {
        QPainter& painter = *static_cast<QPainter*>(
            window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource));
        if (state->clipRegion() && !state->clipRegion()->isEmpty())
            painter.setClipRegion(*state->clipRegion());
        // In whole pixels of the screen, where an image is copied without being resampled.
        const double ratio = painter.device()->devicePixelRatio();
        const QPoint origin = (matrix()->map(QPointF()) * ratio).toPoint();
        painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio).translate(origin.x(), origin.y()));
        painter.setClipRect(QRectF({}, bounds.size() * pixelScale).toRect(), Qt::IntersectClip);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
        for (const Quad& quad : quads) {
            painter.setOpacity(quad.opacity * inheritedOpacity());
            painter.drawImage(quad.target, atlas, quad.source);
        }
    }

    QQuickWindow& window;
    QImage atlas;
    std::vector<Quad> quads;
    double pixelScale = 1;
    QRectF bounds;
};

/// The quads of one opacity, on a GPU.
class BatchNode final : public QSGOpacityNode {
public:
    BatchNode() {
        geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        material.setFiltering(QSGTexture::Linear);
        node.setGeometry(&geometry);
        node.setMaterial(&material);
        node.setFlag(OwnedByParent, false);
        appendChildNode(&node);
    }

    void Show(std::span<const Quad> quads, QSGTexture& texture, double pixelScale) {
        constexpr std::pair<int, int> Corners[] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};
        geometry.allocate(static_cast<int>(quads.size() * std::size(Corners)));
        QSGGeometry::TexturedPoint2D* vertex = geometry.vertexDataAsTexturedPoint2D();
        for (const Quad& quad : quads) {
            const QRectF source = texture.convertToNormalizedSourceRect(quad.source);
            for (const auto& [right, down] : Corners)
                vertex++->set((quad.target.x() + right * quad.target.width()) / pixelScale,
                              (quad.target.y() + down * quad.target.height()) / pixelScale,
                              source.x() + right * source.width(), source.y() + down * source.height());
        }
        material.setTexture(&texture);
        setOpacity(quads.front().opacity);
        node.markDirty(DirtyGeometry | DirtyMaterial);
    }

private:
    QSGGeometry geometry{QSGGeometry::defaultAttributes_TexturedPoint2D(), 0};
    QSGTextureMaterial material;
    QSGGeometryNode node;
};

/// Draws the quads on a GPU.
class BatchesNode final : public QSGNode {
public:
    explicit BatchesNode(QQuickWindow& shownIn) : window(shownIn) {}

    void Show(const QImage& atlas, std::span<const Quad> quads, double pixelScale) {
        if (std::exchange(atlasKey, atlas.cacheKey()) != atlas.cacheKey())
            texture.reset(window.createTextureFromImage(atlas));

        size_t used = 0;
        for (auto first = quads.begin(); first != quads.end(); ++used) {
            const auto last = std::find_if(first, quads.end(),
                                           [&](const Quad& quad) { return quad.opacity != first->opacity; });
            if (used == batches.size())
                appendChildNode(batches.emplace_back(std::make_unique<BatchNode>()).get());
            batches[used]->Show({first, last}, *texture, pixelScale);
            first = last;
        }
        batches.resize(used);
    }

private:
    QQuickWindow& window;
    qint64 atlasKey = 0;
    std::unique_ptr<QSGTexture> texture;
    std::vector<std::unique_ptr<BatchNode>> batches;
};

} // namespace

QtTextLayer::QtTextLayer(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void QtTextLayer::Add(const FloatingText& text) {
    floaters.push_back({text});
}

void QtTextLayer::Advance(float deltaTime) {
    if (floaters.empty())
        return;
    for (Floater& floater : floaters)
        floater.age += deltaTime;
    while (!floaters.empty() && floaters.front().age >= RiseSeconds + FadeSeconds)
        floaters.pop_front();
    polish();
    update();
}

QString QtTextLayer::NewestText() const {
    return floaters.empty() ? QString() : ToQt(floaters.back().text.text);
}

void QtTextLayer::updatePolish() {
    const double scale = mapRectToScene({0, 0, 1, 1}).width() * window()->effectiveDevicePixelRatio();
    if (!qFuzzyCompare(scale, pixelScale) || atlas.IsFull()) {
        pixelScale = scale;
        atlas = GlyphAtlas(fontFamily, outline);
        for (Floater& floater : floaters)
            floater.glyphs.clear();
    }
    quads.clear();
    for (Floater& floater : floaters) {
        if (floater.glyphs.empty())
            Typeset(floater);
        Place(floater);
    }
}

void QtTextLayer::Typeset(Floater& floater) {
    const int size = std::max(1, qRound(fontSize * pixelScale * (floater.text.pops ? PoppedScale : 1)));
    const GlyphAtlas::Style style{QColor(ToQt(floater.text.color)).rgb(), size};
    const QStringList lines = ToQt(floater.text.text).split('\n');
    double top = -LineHeight * size * static_cast<double>(lines.size()) / 2;
    for (const QString& line : lines) {
        const std::u32string characters = line.toStdU32String();
        QPoint pen(0, qRound(top + Baseline * size));
        for (const char32_t character : characters)
            pen.rx() -= atlas.Get(character, style).advance;
        pen.rx() /= 2;
        for (const char32_t character : characters) {
            const GlyphAtlas::Glyph& glyph = atlas.Get(character, style);
            floater.glyphs.push_back({glyph.source, QRect(pen + glyph.offset, glyph.source.size())});
            pen.rx() += glyph.advance;
        }
        top += LineHeight * size;
    }
}

void QtTextLayer::Place(const Floater& floater) {
    const FloatingText& text = floater.text;
    const double risen = text.rise * std::min(1.0f, floater.age / RiseSeconds);
    const QPoint centre = (QPointF(text.start.x, text.start.y - risen) * pixelScale).toPoint();
    const double scale = text.pops ? Swelling(floater.age) : 1;
    const double faded = std::max(0.0f, floater.age - RiseSeconds) / FadeSeconds;
    const double opacity = 1 - std::floor(faded * FadeSteps) / FadeSteps;
    for (const Quad& glyph : floater.glyphs)
        quads.push_back(
            {glyph.source, {centre + glyph.target.topLeft() * scale, glyph.target.size() * scale}, opacity});
}

QSGNode* QtTextLayer::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        auto* node = oldNode ? static_cast<PainterNode*>(oldNode) : new PainterNode(*window());
        node->Show(atlas.Image(), quads, pixelScale, boundingRect());
        return node;
    }
    auto* node = oldNode ? static_cast<BatchesNode*>(oldNode) : new BatchesNode(*window());
    node->Show(atlas.Image(), quads, pixelScale);
    return node;
}
