/*
 * Passes calls on a handle to the SceneNode that it holds, if it holds one. An empty handle
 * ignores commands and gives empty handles or lists in return, so calls can be chained from a
 * lookup that found nothing.
 */
#include "platform/ui/Node.h"

#include "platform/Log.h"

#include <fmt/core.h>

Node Node::Lookup(std::string_view path) const {
    // An empty path gives the node itself. "Viewport/Content" asks for "Viewport", then asks that
    // one for "Content", and a missing step ends the walk with an empty handle.
    SceneNode::Pointer found = node;
    while (found && !path.empty()) {
        const size_t slash = path.find('/');
        found = found->Child(path.substr(0, slash));
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    }
    return Node(std::move(found));
}

Node Node::Require(std::string_view path) const {
    Node found = Lookup(path);
    // Only a live node is reported as lacking a child; a lookup from an empty or destroyed one
    // stays silent.
    if (!found.node && IsAlive())
        Log::Error(fmt::format("\"{}\" has no child \"{}\"", Name(), path));
    return found;
}

Node Node::Parent() const {
    return Node(node ? node->Parent() : nullptr);
}

std::vector<Node> Node::Children() const {
    if (!node)
        return {};
    const std::vector<SceneNode::Pointer> children = node->Children();
    return std::vector<Node>(children.begin(), children.end());
}

Node Node::Instantiate(std::string_view templatePath) const {
    return Node(node ? node->Instantiate(templatePath) : nullptr);
}

void Node::Destroy() const {
    if (node)
        node->Destroy();
}

void Node::CleanAllChild() const {
    // Children returns a list of its own, so destroying a child cannot disturb the loop.
    for (const Node& child : Children())
        child.Destroy();
}

void Node::SetPosition(Point position) const {
    Set("x", position.x);
    Set("y", position.y);
}

void Node::UpdateLayout() const {
    if (node)
        node->UpdateLayout();
}

void Node::Set(const char* property, const PropertyValue& value) const {
    if (node)
        node->Set(property, value);
}

void Node::On(const char* signal, std::function<void()> handler) const {
    if (node)
        node->Connect(signal, std::move(handler));
}

void Node::SetMarkup(std::string_view markup) const {
    if (node)
        node->SetMarkup(markup);
}
