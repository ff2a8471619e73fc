#pragma once

#include "platform/ui/Toolkit.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

#include <map>

/// The scene on a Qt Quick window: it loads templates, and keeps the canvas 750 units wide in any window.
class QtDisplay final : public QObject, public Toolkit {
public:
    static constexpr int CanvasWidth = 750;
    /// A window that is wider than this shape gets margins at its sides.
    static constexpr int MinCanvasHeight = 1334;

    explicit QtDisplay(QQuickWindow& window);
    ~QtDisplay() override;

    float Preload(std::string_view templatePath) override;
    bool LoadTemplate(std::string_view templatePath) override;
    SceneNode::Pointer CreateScene(std::string_view templatePath) override;
    void DeleteDestroyed() override;
    std::string Styled(std::string_view markup) const override;
    bool HasSprite(std::string_view path) override;
    Point PointerPosition() const override;

    /// Null, with an error logged, when the template is missing or faulty.
    QQuickItem* Instantiate(std::string_view templatePath, QQuickItem& parent);
    void Destroy(QQuickItem& item);
    /// Whether the item, or one above it, waits to be deleted.
    bool IsDestroyed(const QQuickItem& item) const;
    /// In drawing order. An unnamed item stands for the named ones within it.
    QList<QQuickItem*> NamedChildren(const QQuickItem& item) const;
    QQuickItem& Canvas() const { return *canvas; }
    /// Of the theme's smallest text, in canvas units.
    int SmallestTextSize() const { return smallestTextSize; }
    void FitCanvas();

    /// An item's children from the one drawn first to the one drawn last.
    static QList<QQuickItem*> InDrawingOrder(const QQuickItem& item);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QQmlComponent& Template(std::string_view path, QQmlComponent::CompilationMode mode);
    void ReadTheme();
    void Delete(QQuickItem* item);

    QQuickWindow& window;
    QQmlEngine engine;
    std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> templates;
    std::map<std::string, bool, std::less<>> knownSprites;
    QVariantMap markupColors;
    int smallestTextSize = 0;
    std::unique_ptr<QQuickItem> canvas;
    QSet<const QQuickItem*> instances;
    QList<QPointer<QQuickItem>> destroyed;
    QPointF pointer;
};
