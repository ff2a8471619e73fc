#pragma once

#include "platform/ui/Toolkit.h"

/// A handle to one named item of the scene. Copies are cheap, and a handle whose item has gone does nothing,
/// so it is always safe to keep one.
class Node {
public:
    Node() = default;
    explicit Node(SceneNode::Pointer sceneNode) : node(std::move(sceneNode)) {}

    /// False for an empty handle, and from the moment that the item or one above it is destroyed.
    bool IsAlive() const { return node && node->IsAlive(); }
    explicit operator bool() const { return IsAlive(); }
    bool operator==(const Node& other) const { return Identity() == other.Identity(); }

    /// The item at a path of names below this one, as one of the handles of Controls.h. Unnamed items in
    /// between do not count. A path that does not exist is an error of the template, and is logged.
    template <class Handle = Node>
    Handle Find(std::string_view path) const {
        return Handle{Require(path)};
    }
    /// For a path that a template may leave out.
    template <class Handle = Node>
    Handle TryFind(std::string_view path) const {
        return Handle{Lookup(path)};
    }
    template <class Handle>
    Handle As() const {
        return Handle{*this};
    }

    Node Parent() const;
    std::vector<Node> Children() const;
    std::string Name() const { return GetText("objectName"); }
    void SetName(std::string name) const { Set("objectName", std::move(name)); }

    /// Adds a copy of a template as the last child. It is named after the template unless it has a name.
    Node Instantiate(std::string_view templatePath) const;
    /// Hides the item at once and deletes it, with its components, at the end of the frame.
    void Destroy() const;
    void CleanAllChild() const;

    void SetVisible(bool isVisible) const { Set("visible", isVisible); }
    /// Visible, with everything above it.
    bool IsShown() const { return node && node->IsShown(); }

    /// Of the top left corner, within the item that holds this one.
    void SetPosition(Point position) const;
    double Width() const { return GetNumber("width"); }
    double Height() const { return GetNumber("height"); }
    void SetScale(double scale) const { Set("scale", scale); }
    Rect CanvasRect() const { return node ? node->CanvasRect() : Rect(); }
    /// A point of the canvas in this item's own coordinates.
    Point FromCanvas(Point point) const { return node ? node->FromCanvas(point) : Point(); }
    /// Lays out rows and columns now instead of before the next picture, so that their sizes can be read.
    void UpdateLayout() const;

    // Any property or signal that the template declares. One that it lacks is logged as an error.
    void Set(const char* property, const PropertyValue& value) const;
    bool GetBool(const char* property) const { return Get<bool>(property); }
    double GetNumber(const char* property) const { return Get<double>(property); }
    std::string GetText(const char* property) const { return Get<std::string>(property); }
    /// A signal has one handler; a later one replaces it. What a handler throws is logged.
    void On(const char* signal, std::function<void()> handler) const;

protected:
    void SetMarkup(std::string_view markup) const;
    TextLayer* AsTextLayer() const { return node ? node->AsTextLayer() : nullptr; }

private:
    template <class T>
    T Get(const char* property) const {
        PropertyValue value = node ? node->Get(property) : PropertyValue();
        return std::holds_alternative<T>(value) ? std::get<T>(std::move(value)) : T();
    }

    void* Identity() const { return node ? node->Identity() : nullptr; }
    Node Lookup(std::string_view path) const;
    Node Require(std::string_view path) const;

    SceneNode::Pointer node;
};
