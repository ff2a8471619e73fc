#pragma once

#include <QFont>
#include <QImage>

#include <map>
#include <tuple>

/// Outlined characters, each drawn once into one image. All measures are in that image's pixels.
class GlyphAtlas {
public:
    struct Style {
        QRgb color;
        int pixelSize;
    };
    struct Glyph {
        QRect source;
        /// From the pen's place on the baseline to the top left corner.
        QPoint offset;
        int advance = 0;
    };

    GlyphAtlas() = default;
    GlyphAtlas(const QString& fontFamily, QColor outlineColor) : font(fontFamily), outline(outlineColor) {}

    const Glyph& Get(char32_t character, Style style);
    const QImage& Image() const { return image; }
    /// It has grown as large as a texture should be, and is best replaced by an empty one.
    bool IsFull() const;

private:
    Glyph Draw(char32_t character, Style style);
    QRect Allocate(QSize size);

    QFont font;
    QColor outline;
    QImage image;
    std::map<std::tuple<char32_t, QRgb, int>, Glyph> glyphs;
    /// The used part of the row that is being filled.
    QRect shelf{0, 0, 0, 0};
};
