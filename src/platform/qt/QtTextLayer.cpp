#include "platform/qt/QtTextLayer.h"

#include "platform/qt/QtText.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRenderNode>
#include <QSGTextureMaterial>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <limits>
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
/// Names measured at some size, beyond which they are all forgotten: a party has a few dozen.
constexpr size_t MostMeasuredNames = 256;
/// Rounds of guessing the largest scale from the last guess's measures, which pixels round a little.
constexpr int ScaleRounds = 4;
/// Of a guess of the largest scale, which a text of no width would make endless.
constexpr double MostScale = 1000;
/// Of the marks on one character that a name keeps.
constexpr size_t MostMarks = 4;
/// Steps of taking one more character off a cut that the measure of its ends left a pixel too long.
constexpr int CutCorrections = 8;
/// Moments of the rise at which a text is kept inside its bounds.
constexpr int ReachSamples = 400;

/// The longest that a text waits for the one before it in its lane to rise clear of it, in steps of a frame.
constexpr float MostWaitSeconds = 1;
constexpr int TurnSteps = 60;
/// Moments of the rise at which two texts of a lane are kept apart.
constexpr int TurnSamples = 50;

constexpr float PopSeconds = 0.15f; // up to the peak, and as long again to settle
constexpr double PeakScale = 2;
constexpr double PoppedScale = 1.5;

// As shares of the font's size.
constexpr double LineHeight = 1.05;
constexpr double Baseline = 0.88;

constexpr std::string_view Ellipsis = "…";

/// How much larger than it settles a text grows as it pops.
double PeakOf(const FloatingText& text) {
    return text.pops ? PeakScale / PoppedScale : 1;
}

/// The character at the front of UTF-8 `text`, and how many bytes it takes. A byte that starts no character
/// stands for one that is not known, as Qt shows it.
std::pair<char32_t, size_t> FrontOf(std::string_view text) {
    constexpr char32_t Unknown = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = lead < 0x80                   ? 1
                          : lead >= 0xF0 && lead < 0xF8 ? 4
                          : lead >= 0xE0                ? 3
                          : lead >= 0xC0                ? 2
                                                        : 0;
    if (length == 0 || length > text.size() || (length == 4 && lead >= 0xF5))
        return {Unknown, 1};
    char32_t character = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (size_t index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(text[index]);
        if ((next & 0xC0) != 0x80)
            return {Unknown, 1};
        character = character << 6 | (next & 0x3F);
    }
    return {character, length};
}

bool IsEmpty(const Rect& rect) {
    return rect.width <= 0 || rect.height <= 0;
}

/// Relative to the size that a popping text settles on.
double Swelling(float age) {
    if (age >= 2 * PopSeconds)
        return 1;
    const double progress = age / PopSeconds;
    return (progress < 1 ? std::lerp(1, PeakScale, progress)
                         : std::lerp(PeakScale, PoppedScale, progress - 1)) /
           PoppedScale;
}

/// How far a text has risen, as a share of its rise. Evenly, so that two texts from one place keep the
/// distance at which they started.
double Rising(float age) {
    return std::min(1.0f, age / RiseSeconds);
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
    // A text that waited for its turn may outlive one that came after it.
    std::erase_if(floaters, [](const Floater& floater) { return floater.age >= RiseSeconds + FadeSeconds; });
    MakeWay();
    polish();
    update();
}

void QtTextLayer::MakeWay() {
    // Of each lane, the texts newer than the one at hand.
    std::map<int, std::vector<QRectF>> newer;
    bool isCaughtUp = false;
    for (auto floater = floaters.rbegin(); floater != floaters.rend(); ++floater) {
        if (!floater->text.takesTurns || floater->glyphs.empty() || floater->age < 0)
            continue;
        const QRectF extent = ExtentOf(*floater);
        std::vector<QRectF>& after = newer[floater->text.lane];
        if (std::ranges::any_of(after, [&](const QRectF& next) { return next.intersects(extent); }))
            isCaughtUp = floater->isGone = true;
        else
            after.push_back(extent);
    }
    if (isCaughtUp)
        std::erase_if(floaters, [](const Floater& floater) { return floater.isGone; });
}

void QtTextLayer::TakeTurn(Floater& floater, const Floater& before) const {
    const auto meets = [&](float wait) {
        for (int sample = 0; sample <= TurnSamples; ++sample) {
            const float age = RiseSeconds * static_cast<float>(sample) / TurnSamples;
            const float beforeAge = before.age + wait + age - floater.age;
            // Once the one before has risen, it makes way.
            if (beforeAge >= RiseSeconds)
                break;
            if (beforeAge >= 0 && ExtentOf(before, beforeAge).intersects(ExtentOf(floater, age)))
                return true;
        }
        return false;
    };
    // Never before the one before it shows, and never longer than a while.
    const float least = std::max(0.0f, floater.age - before.age);
    for (int step = 0; step <= TurnSteps; ++step) {
        const float wait =
            std::min(MostWaitSeconds, least + MostWaitSeconds * static_cast<float>(step) / TurnSteps);
        if (!meets(wait) || wait >= MostWaitSeconds) {
            floater.age -= wait;
            return;
        }
    }
}

QString QtTextLayer::NewestText() const {
    return floaters.empty() ? QString() : ToQt(floaters.back().text.text);
}

bool QtTextLayer::IsSoftware() const {
    return window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

void QtTextLayer::Refresh() {
    if (!window())
        return;
    const double scale = mapRectToScene({0, 0, 1, 1}).width() * window()->effectiveDevicePixelRatio();
    if (qFuzzyCompare(scale, pixelScale) && !atlas.IsFull() && IsSoftware() == isPainted)
        return;
    pixelScale = scale;
    isPainted = IsSoftware();
    atlas = GlyphAtlas(fontFamily, outline);
    pictures.clear();
    names.clear();
    namesMeasured = 0;
    for (Floater& floater : floaters) {
        floater.glyphs.clear();
        floater.picture.reset();
    }
}

void QtTextLayer::updatePolish() {
    Refresh();
    quads.clear();
    copies.clear();
    // Of each lane, its newest text so far.
    std::map<int, const Floater*> lanes;
    for (Floater& floater : floaters) {
        if (floater.glyphs.empty()) {
            floater.glyphs = ShortenAndTypeset(floater.text);
            Confine(floater);
            if (const auto before = lanes.find(floater.text.lane);
                floater.text.takesTurns && before != lanes.end())
                TakeTurn(floater, *before->second);
        }
        if (floater.text.takesTurns)
            lanes[floater.text.lane] = &floater;
        if (isPainted && !floater.picture)
            floater.picture = PictureOf(floater.text, floater.glyphs);
        Place(floater);
    }
    // Each live text holds at most one picture, so this keeps the forgotten ones few.
    if (pictures.size() > 2 * floaters.size() + SparePictures)
        std::erase_if(pictures, [](const auto& entry) { return entry.second.expired(); });
}

int QtTextLayer::PixelSizeOf(const FloatingText& text) const {
    const double unscaled = text.pops ? fontSize * PoppedScale : fontSize;
    return std::max(1, qRound(unscaled * text.scale * pixelScale));
}

std::vector<Quad> QtTextLayer::Typeset(const FloatingText& text) {
    std::vector<Quad> glyphs;
    const int size = PixelSizeOf(text);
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

Rect QtTextLayer::Inside(const Rect& bounds) const {
    // A pixel in, for the rounding of the place where it is drawn.
    const double slack = 1 / pixelScale;
    return {bounds.x + slack, bounds.y + slack, bounds.width - 2 * slack, bounds.height - 2 * slack};
}

QSizeF QtTextLayer::RoomOf(const FloatingText& text) const {
    const Rect room = Inside(text.bounds);
    if (IsEmpty(room))
        return {};
    // It swells upward from its foot, so its height at the peak has to fit whatever its reach.
    const double peak = PeakOf(text);
    const Rect reach = Inside(text.reach);
    const double width =
        text.pops && !IsEmpty(reach) ? std::min(room.width, reach.width / peak) : room.width / peak;
    return {width, room.height / peak};
}

double QtTextLayer::FitOf(const FloatingText& text, std::span<const Quad> glyphs) const {
    const QSizeF room = RoomOf(text);
    const QRectF outline = Outline(glyphs);
    if (room.isEmpty() || outline.isEmpty())
        return 1;
    return std::min(
        {1.0, room.width() * pixelScale / outline.width(), room.height() * pixelScale / outline.height()});
}

double QtTextLayer::LargestScale(std::span<const std::string> lines, const FloatingText& like) {
    Refresh();
    if (pixelScale <= 0 || IsEmpty(like.bounds) || lines.empty())
        return 1;
    // The scale at which it is drawn a pixel tall, which is as small as a text gets.
    const double unscaled = (like.pops ? fontSize * PoppedScale : fontSize) * pixelScale;
    if (unscaled <= 0)
        return 1;
    const double least = 1 / unscaled;
    if (RoomOf(like).isEmpty())
        return least;
    FloatingText trial = like;
    trial.name.clear();
    const auto fit = [&](double scale) {
        trial.scale = scale;
        double tightest = std::numeric_limits<double>::max();
        for (const std::string& line : lines) {
            trial.text = line;
            const QRectF outline = Outline(Typeset(trial));
            const QSizeF room = RoomOf(trial) * pixelScale;
            if (!outline.isEmpty())
                tightest =
                    std::min({tightest, room.width() / outline.width(), room.height() / outline.height()});
        }
        return tightest;
    };
    // A text's measures grow with its scale as closely as pixels allow.
    double scale = 1;
    for (int round = 0; round < ScaleRounds; ++round)
        scale = std::clamp(scale * fit(scale), least, MostScale);
    // Then a pixel smaller at a time, where rounding leaves it a little too large, down to a pixel.
    for (int size = PixelSizeOf(trial); fit(scale) < 1 && size > 1; size = PixelSizeOf(trial))
        scale = (size - 1) / unscaled;
    return scale;
}

const QtTextLayer::MeasuredName& QtTextLayer::Measure(std::string_view name, int pixelSize) {
    if (const auto bySize = names.find(pixelSize); bySize != names.end())
        if (const auto known = bySize->second.find(name); known != bySize->second.end())
            return known->second;
    // Before any reference into them is taken.
    if (++namesMeasured > MostMeasuredNames) {
        names.clear();
        namesMeasured = 1;
    }
    MeasuredName measured{{}, {}, {0}};
    const QString whole = ToQt(name);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, whole);
    for (qsizetype start = 0; start < whole.size();) {
        qsizetype end = graphemes.toNextBoundary();
        if (end <= start)
            end = whole.size();
        // A character and a few of the marks on it: any more would cost a glyph each and show nothing new.
        const std::u32string characters = whole.sliced(start, end - start).toStdU32String();
        int64_t width = 0;
        for (const char32_t character : std::u32string_view(characters).substr(0, 1 + MostMarks)) {
            measured.shown += QString::fromUcs4(&character, 1).toStdString();
            width += atlas.Advance(character, pixelSize);
        }
        measured.ends.push_back(measured.shown.size());
        measured.widths.push_back(measured.widths.back() + width);
        start = end;
    }
    return names[pixelSize].emplace(std::string(name), std::move(measured)).first->second;
}

int64_t QtTextLayer::AdvanceOf(std::string_view text, int pixelSize) {
    int64_t width = 0;
    for (size_t at = 0; at < text.size();) {
        const auto [character, length] = FrontOf(text.substr(at));
        width += atlas.Advance(character, pixelSize);
        at += length;
    }
    return width;
}

/// Takes the end off the text's name, for "…", where the line that holds it would not keep inside its room at
/// its size, and never inside a character with its marks. The name is measured once, and the cut found by a
/// search over its measures, so that a name of any length costs what a short one does once it is known; a
/// name that is not what makes the text too large stays whole, but for marks beyond a few on one character.
std::vector<Quad> QtTextLayer::ShortenAndTypeset(FloatingText& text) {
    const size_t at = text.name.empty() ? std::string::npos : text.text.find(text.name);
    if (at == std::string::npos)
        return Typeset(text);

    // Of the line that the name starts on: a name that breaks its line is cut at the break.
    const size_t lineLength = std::min(text.name.find('\n'), text.name.size());
    const bool isBroken = lineLength < text.name.size();
    const int size = PixelSizeOf(text);
    const MeasuredName& measured = Measure(std::string_view(text.name).substr(0, lineLength), size);
    const std::string_view name = measured.shown;
    if (name.size() < lineLength) {
        text.text.replace(at, lineLength, name);
        text.name.replace(0, lineLength, name);
    }
    const QSizeF room = RoomOf(text);
    if (room.isEmpty())
        return Typeset(text);

    const std::string_view whole = text.text;
    const size_t nameEnd = at + text.name.size();
    const size_t lineStart = at == 0 ? 0 : whole.rfind('\n', at - 1) + 1;
    const std::string_view before = whole.substr(lineStart, at - lineStart);
    const std::string_view after = whole.substr(nameEnd, whole.find('\n', nameEnd) - nameEnd);

    const size_t characters = measured.ends.size();
    // A single character has nothing to spare for "…".
    if (characters == 0 || (characters == 1 && !isBroken))
        return Typeset(text);
    // The outlines stand a little beyond the advances at both ends of the line.
    const int64_t rim = 2 * GlyphAtlas::Rim(size);
    const int64_t fixed = AdvanceOf(before, size) + AdvanceOf(after, size) + rim;
    const auto roomWidth = static_cast<int64_t>(std::floor(room.width() * pixelScale));
    if (!isBroken && fixed + measured.widths.back() <= roomWidth)
        return Typeset(text);

    // The most characters that leave room for "…", and never none.
    const int64_t left = roomWidth - fixed - AdvanceOf(Ellipsis, size);
    const auto fitting = std::upper_bound(measured.widths.begin() + 1, measured.widths.end(), left);
    size_t kept = std::clamp<size_t>(static_cast<size_t>(fitting - measured.widths.begin()) - 1, 1,
                                     isBroken ? characters : characters - 1);

    const std::string head(whole.substr(0, at));
    const std::string tail(whole.substr(nameEnd));
    const auto cut = [&](size_t count) {
        FloatingText trial = text;
        trial.name = std::string(name.substr(0, measured.ends[count - 1])).append(Ellipsis);
        trial.text = head + trial.name + tail;
        return trial;
    };
    FloatingText shortened = cut(kept);
    std::vector<Quad> glyphs = Typeset(shortened);
    double fit = FitOf(shortened, glyphs);
    // Only while one more character off helps: another line may be what is too wide.
    for (int step = 0; step < CutCorrections && fit < 1 && kept > 1; ++step) {
        FloatingText shorter = cut(kept - 1);
        std::vector<Quad> shorterGlyphs = Typeset(shorter);
        const double shorterFit = FitOf(shorter, shorterGlyphs);
        if (shorterFit <= fit)
            break;
        --kept;
        shortened = std::move(shorter);
        glyphs = std::move(shorterGlyphs);
        fit = shorterFit;
    }
    text = std::move(shortened);
    return glyphs;
}

/// Keeps the text inside its bounds at every moment of its life: at its widest as it pops, at its foot as it
/// starts, and as high as it rises.
void QtTextLayer::Confine(Floater& floater) const {
    FloatingText& text = floater.text;
    floater.outline = Outline(floater.glyphs);
    const Rect room = Inside(text.bounds);
    if (IsEmpty(room))
        return;
    const QRectF outline(floater.outline.topLeft() / pixelScale, floater.outline.size() / pixelScale);
    floater.fit = FitOf(text, floater.glyphs);

    // Where it may pass its bounds as it pops, it is kept inside its reach as it is drawn.
    const double widest = (text.pops && IsEmpty(text.reach) ? PeakOf(text) : 1) * floater.fit;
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

QtTextLayer::Pose QtTextLayer::PoseOf(const Floater& floater, float age) const {
    const FloatingText& text = floater.text;
    const double swelling = text.pops ? Swelling(age) : 1;
    // It swells upward from its foot, into the room that it is about to rise through.
    const double lift = floater.outline.bottom() * floater.fit * (swelling - 1) / pixelScale;
    const double scale = swelling * floater.fit;
    double x = text.start.x;
    if (const Rect reach = Inside(text.reach); text.pops && !IsEmpty(reach)) {
        // Near the side of its reach it swells away from it.
        const double left = reach.x - floater.outline.left() * scale / pixelScale;
        const double right = reach.x + reach.width - floater.outline.right() * scale / pixelScale;
        x = std::clamp(x, left, std::max(left, right));
    }
    return {{x, text.start.y - text.rise * Rising(age) - lift}, scale};
}

QRectF QtTextLayer::ExtentOf(const Floater& floater, float age) const {
    const Pose pose = PoseOf(floater, age);
    const QRectF& outline = floater.outline;
    const double scale = pose.scale / pixelScale;
    return {pose.centre.x() + outline.x() * scale, pose.centre.y() + outline.y() * scale,
            outline.width() * scale, outline.height() * scale};
}

std::vector<ShownText> QtTextLayer::Extents() const {
    std::vector<ShownText> extents;
    for (const Floater& floater : floaters) {
        if (floater.glyphs.empty() || floater.age < 0)
            continue;
        const QRectF extent = ExtentOf(floater);
        extents.push_back({.text = floater.text.text,
                           .extent = {extent.x(), extent.y(), extent.width(), extent.height()},
                           .bounds = floater.text.bounds,
                           .age = floater.age,
                           .pops = floater.text.pops,
                           .lane = floater.text.lane});
    }
    return extents;
}

void QtTextLayer::Place(const Floater& floater) {
    if (floater.age < 0)
        return;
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
