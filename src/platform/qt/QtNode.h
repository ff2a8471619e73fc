#pragma once

#include "platform/ui/Toolkit.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>

class QtDisplay;

/// A scene node that is a Qt Quick item.
class QtNode final : public SceneNode {
public:
    QtNode(QtDisplay& shownOn, QQuickItem& quickItem) : display(shownOn), item(&quickItem) {}

    /// Null for no item.
    static Pointer Of(QtDisplay& display, QQuickItem* item);

    void* Identity() const override { return item.data(); }
    bool IsAlive() const override;
    bool IsShown() const override;

    Pointer Parent() const override;
    Pointer Child(std::string_view name) const override;
    std::vector<Pointer> Children() const override;
    Pointer Instantiate(std::string_view templatePath) override;
    void Destroy() override;

    PropertyValue Get(const char* property) const override;
    void Set(const char* property, const PropertyValue& value) override;
    void SetMarkup(std::string_view markup) override;
    void Connect(const char* signal, std::function<void()> handler) override;

    TextLayer* AsTextLayer() const override;

    void UpdateLayout() override;
    Rect CanvasRect() const override;
    Point FromCanvas(Point point) const override;

private:
    void LogMissing(const char* kind, const char* name) const;

    /// Used only while the item exists, and no item outlives the display.
    QtDisplay& display;
    QPointer<QQuickItem> item;
};

/// Hands one signal of its parent item, which only QML knows by name, to a C++ handler.
class SignalRelay final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    std::function<void()> handler;

public Q_SLOTS:
    void Fire();
};
