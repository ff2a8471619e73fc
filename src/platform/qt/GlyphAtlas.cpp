/*
 * Draws characters into one image on first request and hands back the rectangle each occupies.
 * Places are given out row by row and never move, so earlier glyphs stay valid while the image
 * grows downwards. The font object is shared by all sizes, so its pixel size is set anew before
 * each use.
 */
#include "platform/qt/GlyphAtlas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int AtlasWidth = 1024;
constexpr int FirstHeight = 128;
constexpr int FullHeight = 2048;

// As shares of the font's size.
constexpr double OutlineWidth = 0.075;
constexpr double Emboldening = 0.02;

} // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t character, Style style) {
    const auto [entry, isNew] = glyphs.try_emplace({character, style.color, style.pixelSize});
    if (isNew)
        entry->second = Draw(character, style);
    return entry->second;
}

int GlyphAtlas::Advance(char32_t character, int pixelSize) {
    const auto [entry, isNew] = advances.try_emplace({character, pixelSize});
    if (isNew) {
        font.setPixelSize(pixelSize);
        // Half an outline is added to the spacing: at 40 pixels that is 40 * 0.075 / 2 = 1.5
        // before rounding.
        entry->second = qRound(QFontMetricsF(font).horizontalAdvance(QString::fromUcs4(&character, 1)) +
                               pixelSize * OutlineWidth / 2);
    }
    return entry->second;
}

int GlyphAtlas::Rim(int pixelSize) {
    return static_cast<int>(std::ceil(pixelSize * OutlineWidth)) + 1;
}

bool GlyphAtlas::IsFull() const {
    // Heights double from 128, so this turns true at 4096; the glyphs drawn by then can still be
    // used.
    return image.height() > FullHeight;
}

GlyphAtlas::Glyph GlyphAtlas::Draw(char32_t character, Style style) {
    font.setPixelSize(style.pixelSize);
    const QString text = QString::fromUcs4(&character, 1);
    QPainterPath shape;
    shape.addText(0, 0, font, text);
    // Overlapping parts of a character stay filled instead of cancelling out.
    shape.setFillRule(Qt::WindingFill);

    const double rim = style.pixelSize * OutlineWidth;
    const QRect bounds = shape.boundingRect().adjusted(-rim, -rim, rim, rim).toAlignedRect();
    // Set a little apart, so that no outline covers the character before it.
    const Glyph glyph{Allocate(bounds.size()), bounds.topLeft(), Advance(character, style.pixelSize)};

    // A pale top lifts even a pure red off a dark picture.
    const QColor color(style.color);
    QLinearGradient sheen(0, -style.pixelSize, 0, 0);
    sheen.setStops({{0, color.lighter(170)}, {0.75, color.lighter(110)}, {1, color}});

    // Opened only now, since Allocate may have replaced the image.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(glyph.source.topLeft() - glyph.offset);
    // The pen straddles the path, so a width of two rims puts one outside; the fill drawn next
    // covers the inner part.
    painter.strokePath(shape, QPen(outline, 2 * rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(sheen);
    painter.setPen(QPen(sheen, style.pixelSize * Emboldening));
    painter.drawPath(shape);
    return glyph;
}

QRect GlyphAtlas::Allocate(QSize size) {
    // The gap keeps neighbours from bleeding into a glyph that is drawn scaled.
    const QSize padded = size + QSize(1, 1);
    if (shelf.width() + padded.width() > AtlasWidth)
        shelf = {0, shelf.y() + shelf.height(), 0, 0};
    const QRect place({shelf.width(), shelf.y()}, size);
    shelf.setSize({shelf.width() + padded.width(), std::max(shelf.height(), padded.height())});

    if (image.isNull()) {
        image = QImage(AtlasWidth, FirstHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    // bottom() is the last row in use: a shelf at y 100 that is 41 high ends on row 140, so 128
    // rows become 256. Copying past the old edge yields transparent pixels.
    while (image.height() <= shelf.bottom())
        image = image.copy(0, 0, AtlasWidth, 2 * image.height());
    return place;
}
