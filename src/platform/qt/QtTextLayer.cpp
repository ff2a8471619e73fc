#include "platform/qt/QtTextLayer.h"

#include "platform/qt/QtText.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRenderNode>
#include <QSGTextureMaterial>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <span>

namespace {

using Quad = QtTextLayer::Quad;
using Copy = QtTextLayer::Copy;

constexpr float RiseSeconds = 2;
constexpr float FadeSeconds = 1;
constexpr int FadeSteps = 16;
/// Pictures that no text shows any more, which may wait a while before they are forgotten.
constexpr size_t SparePictures = 64;
/// Moments of the rise at which a text is kept inside its bounds.
constexpr int ReachSamples = 400;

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

/// How far a text has risen, as a share of its rise. It leaves quickly, so that the texts of a fast hero
/// part, and settles slowly, so that it can be read before it fades.
double Rising(float age) {
    const double left = 1 - std::min(1.0f, age / RiseSeconds);
    return 1 - left * left * left;
}

/// Of its glyphs, around its centre, at the size that it settles on.
QRectF Outline(std::span<const Quad> glyphs) {
    QRectF outline;
    for (const Quad& glyph : glyphs)
        outline |= glyph.target;
    return outline;
}

/// Copies the finished texts under the software renderer.
class PainterNode final : public QSGRenderNode {
public:
    explicit PainterNode(QQuickWindow& shownIn) : window(shownIn) {}

    void Show(const std::vector<Copy>& shown, double scale, const QRectF& area) {
        copies = shown;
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
        // Neighbours mostly share their opacity, and setting it is not free.
        double opacity = -1;
        for (const Copy& copy : copies) {
            if (copy.opacity != opacity)
                painter.setOpacity((opacity = copy.opacity) * inheritedOpacity());
            if (copy.target.size() == copy.picture.size())
                painter.drawImage(copy.target.topLeft(), copy.picture);
            else
                painter.drawImage(copy.target, copy.picture);
        }
    }

    QQuickWindow& window;
    std::vector<Copy> copies;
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

bool QtTextLayer::IsSoftware() const {
    return window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

void QtTextLayer::updatePolish() {
    const double scale = mapRectToScene({0, 0, 1, 1}).width() * window()->effectiveDevicePixelRatio();
    if (!qFuzzyCompare(scale, pixelScale) || atlas.IsFull() || IsSoftware() != isPainted) {
        pixelScale = scale;
        isPainted = IsSoftware();
        atlas = GlyphAtlas(fontFamily, outline);
        pictures.clear();
        for (Floater& floater : floaters) {
            floater.glyphs.clear();
            floater.picture.reset();
        }
    }
    quads.clear();
    copies.clear();
    for (Floater& floater : floaters) {
        if (floater.glyphs.empty()) {
            floater.glyphs = Typeset(floater.text);
            Shorten(floater);
            Confine(floater);
        }
        if (isPainted && !floater.picture)
            floater.picture = PictureOf(floater.text, floater.glyphs);
        Place(floater);
    }
    // Each live text holds at most one picture, so this keeps the forgotten ones few.
    if (pictures.size() > 2 * floaters.size() + SparePictures)
        std::erase_if(pictures, [](const auto& entry) { return entry.second.expired(); });
}

std::vector<Quad> QtTextLayer::Typeset(const FloatingText& text) {
    std::vector<Quad> glyphs;
    const double unscaled = text.pops ? fontSize * PoppedScale : fontSize;
    const int size = std::max(1, qRound(unscaled * text.scale * pixelScale));
    const GlyphAtlas::Style style{QColor(ToQt(text.color)).rgb(), size};
    const QStringList lines = ToQt(text.text).split('\n');
    double top = -LineHeight * size * static_cast<double>(lines.size()) / 2;
    for (const QString& line : lines) {
        const std::u32string characters = line.toStdU32String();
        QPoint pen(0, qRound(top + Baseline * size));
        for (const char32_t character : characters)
            pen.rx() -= atlas.Get(character, style).advance;
        pen.rx() /= 2;
        for (const char32_t character : characters) {
            const GlyphAtlas::Glyph& glyph = atlas.Get(character, style);
            glyphs.push_back({glyph.source, QRect(pen + glyph.offset, glyph.source.size())});
            pen.rx() += glyph.advance;
        }
        top += LineHeight * size;
    }
    return glyphs;
}

std::shared_ptr<const QtTextLayer::Picture> QtTextLayer::PictureOf(const FloatingText& text,
                                                                   std::span<const Quad> glyphs) {
    std::weak_ptr<const Picture>& cached = pictures[{text.text, text.color, text.pops, text.scale}];
    if (std::shared_ptr<const Picture> shared = cached.lock())
        return shared;

    QRect bounds;
    for (const Quad& glyph : glyphs)
        bounds |= glyph.target.toRect();
    auto picture = std::make_shared<Picture>(
        Picture{QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied), bounds.topLeft()});
    cached = picture;
    if (bounds.isEmpty())
        return picture;
    picture->image.fill(Qt::transparent);
    QPainter painter(&picture->image);
    painter.translate(-bounds.topLeft());
    for (const Quad& glyph : glyphs)
        painter.drawImage(glyph.target.topLeft(), atlas.Image(), glyph.source);
    return picture;
}

Rect QtTextLayer::RoomOf(const FloatingText& text) const {
    // A pixel in, for the rounding of the place where it is drawn.
    const double slack = 1 / pixelScale;
    return {text.bounds.x + slack, text.bounds.y + slack, text.bounds.width - 2 * slack,
            text.bounds.height - 2 * slack};
}

double QtTextLayer::FitOf(const FloatingText& text, std::span<const Quad> glyphs) const {
    const Rect room = RoomOf(text);
    const QRectF outline = Outline(glyphs);
    if (room.width <= 0 || room.height <= 0 || outline.isEmpty())
        return 1;
    const double largest = (text.pops ? PeakScale / PoppedScale : 1) / pixelScale;
    return std::min(
        {1.0, room.width / (outline.width() * largest), room.height / (outline.height() * largest)});
}

/// Takes characters off the end of the text's name, for "…", until it fits at the least size, as far as that
/// helps: a name that is not what makes the text too large stays whole.
void QtTextLayer::Shorten(Floater& floater) {
    FloatingText& text = floater.text;
    const size_t at = text.name.empty() ? std::string::npos : text.text.find(text.name);
    const double size = (text.pops ? fontSize * PoppedScale : fontSize) * text.scale;
    const double leastFit = size > 0 ? leastSize / size : 0;
    double fit = FitOf(text, floater.glyphs);
    if (at == std::string::npos || fit >= leastFit)
        return;

    const QString name = ToQt(text.name);
    const std::string before = text.text.substr(0, at);
    const std::string after = text.text.substr(at + text.name.size());
    FloatingText trial = text;
    for (qsizetype kept = name.size() - 1; kept > 0 && fit < leastFit; --kept) {
        // Never between the halves of a character outside the basic plane.
        if (name[kept].isLowSurrogate())
            continue;
        trial.text = before;
        trial.text.append(name.first(kept).toStdString()).append("…").append(after);
        std::vector<Quad> glyphs = Typeset(trial);
        const double trialFit = FitOf(trial, glyphs);
        if (trialFit > fit) {
            fit = trialFit;
            text.text = trial.text;
            floater.glyphs = std::move(glyphs);
        }
    }
}

/// Keeps the text inside its bounds at every moment of its life: at its widest as it pops, at its foot as it
/// starts, and as high as it rises.
void QtTextLayer::Confine(Floater& floater) const {
    FloatingText& text = floater.text;
    floater.outline = Outline(floater.glyphs);
    const Rect room = RoomOf(text);
    if (room.width <= 0 || room.height <= 0)
        return;
    const QRectF outline(floater.outline.topLeft() / pixelScale, floater.outline.size() / pixelScale);
    const double largest = text.pops ? PeakScale / PoppedScale : 1;
    floater.fit = FitOf(text, floater.glyphs);

    const double widest = largest * floater.fit;
    const double left = room.x - outline.left() * widest;
    const double right = room.x + room.width - outline.right() * widest;
    text.start.x = std::clamp(text.start.x, left, std::max(left, right));

    // How far above its foot it reaches: it may still be swelling as it leaves.
    const double height = outline.height() * floater.fit;
    const auto moments = std::views::iota(0, ReachSamples + 1) | std::views::transform([](int sample) {
                             const float age = RiseSeconds * static_cast<float>(sample) / ReachSamples;
                             return std::pair{Rising(age), Swelling(age)};
                         });
    for (const auto [risen, swelling] : moments)
        if (risen > 0)
            text.rise = std::min(text.rise, (room.height - height * (text.pops ? swelling : 1)) / risen);
    text.rise = std::max(0.0, text.rise);
    double reach = height;
    for (const auto [risen, swelling] : moments)
        reach = std::max(reach, text.rise * risen + height * (text.pops ? swelling : 1));

    const double foot = outline.bottom() * floater.fit;
    const double highest = room.y + reach;
    text.start.y = std::clamp(text.start.y + foot, highest, std::max(highest, room.y + room.height)) - foot;
}

QtTextLayer::Pose QtTextLayer::PoseOf(const Floater& floater) const {
    const FloatingText& text = floater.text;
    const double swelling = text.pops ? Swelling(floater.age) : 1;
    // It swells upward from its foot, into the room that it is about to rise through.
    const double lift = floater.outline.bottom() * floater.fit * (swelling - 1) / pixelScale;
    return {{text.start.x, text.start.y - text.rise * Rising(floater.age) - lift}, swelling * floater.fit};
}

std::vector<ShownText> QtTextLayer::Extents() const {
    std::vector<ShownText> extents;
    for (const Floater& floater : floaters) {
        if (floater.glyphs.empty())
            continue;
        const Pose pose = PoseOf(floater);
        const QRectF& outline = floater.outline;
        const double scale = pose.scale / pixelScale;
        extents.push_back(
            {.text = floater.text.text,
             .extent = {pose.centre.x() + outline.x() * scale, pose.centre.y() + outline.y() * scale,
                        outline.width() * scale, outline.height() * scale},
             .bounds = floater.text.bounds,
             .age = floater.age});
    }
    return extents;
}

void QtTextLayer::Place(const Floater& floater) {
    const Pose pose = PoseOf(floater);
    const QPoint centre = (pose.centre * pixelScale).toPoint();
    const double scale = pose.scale;
    const double faded = std::max(0.0f, floater.age - RiseSeconds) / FadeSeconds;
    const double opacity = 1 - std::floor(faded * FadeSteps) / FadeSteps;
    if (isPainted) {
        const Picture& picture = *floater.picture;
        if (!picture.image.isNull())
            copies.push_back(
                {picture.image,
                 {centre + QPointF(picture.offset) * scale, QSizeF(picture.image.size()) * scale},
                 opacity});
        return;
    }
    for (const Quad& glyph : floater.glyphs)
        quads.push_back(
            {glyph.source, {centre + glyph.target.topLeft() * scale, glyph.target.size() * scale}, opacity});
}

QSGNode* QtTextLayer::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    if (IsSoftware()) {
        auto* node = oldNode ? static_cast<PainterNode*>(oldNode) : new PainterNode(*window());
        node->Show(copies, pixelScale, boundingRect());
        return node;
    }
    auto* node = oldNode ? static_cast<BatchesNode*>(oldNode) : new BatchesNode(*window());
    node->Show(atlas.Image(), quads, pixelScale);
    return node;
}
