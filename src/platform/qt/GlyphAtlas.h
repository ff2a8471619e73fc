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
    /// What `Get` would give as the glyph's advance, without drawing it: a long text can be measured whole
    /// and only the part of it that is shown drawn.
    int Advance(char32_t character, int pixelSize);
    const QImage& Image() const { return image; }
    /// How far a glyph's outline may stand beyond its advance on either side, in pixels.
    static int Rim(int pixelSize);
    /// It has grown as large as a texture should be, and is best replaced by an empty one.
    bool IsFull() const;

private:
    Glyph Draw(char32_t character, Style style);
    QRect Allocate(QSize size);

    QFont font;
    QColor outline;
    QImage image;
    std::map<std::tuple<char32_t, QRgb, int>, Glyph> glyphs;
    /// By character and pixel size.
    std::map<std::pair<char32_t, int>, int> advances;
    /// The used part of the row that is being filled.
    QRect shelf{0, 0, 0, 0};
};
