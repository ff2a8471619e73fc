#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What the screens ask of a toolkit. Game code uses Node and Stage, which are built on these.

/// In canvas units, with y growing downward.
struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Point Center() const { return {x + width / 2, y + height / 2}; }
};

class TextLayer;

using PropertyValue = std::variant<std::monostate, bool, double, std::string, std::vector<std::string>>;

/// One named item of a scene. It may outlive its item, and then does nothing.
class SceneNode {
public:
    using Pointer = std::shared_ptr<SceneNode>;

    virtual ~SceneNode() = default;

    /// The same for every SceneNode of one item; null once the item has been deleted.
    virtual void* Identity() const = 0;
    virtual bool IsAlive() const = 0;
    virtual bool IsShown() const = 0;

    virtual Pointer Parent() const = 0;
    virtual Pointer Child(std::string_view name) const = 0;
    virtual std::vector<Pointer> Children() const = 0;
    virtual Pointer Instantiate(std::string_view templatePath) = 0;
    virtual void Destroy() = 0;

    virtual PropertyValue Get(const char* property) const = 0;
    virtual void Set(const char* property, const PropertyValue& value) = 0;
    virtual void SetMarkup(std::string_view markup) = 0;
    virtual void Connect(const char* signal, std::function<void()> handler) = 0;

    /// Null for any other kind of item.
    virtual TextLayer* AsTextLayer() const = 0;

    virtual void UpdateLayout() = 0;
    virtual Rect CanvasRect() const = 0;
    virtual Point FromCanvas(Point point) const = 0;
};

class Toolkit {
public:
    virtual ~Toolkit() = default;

    /// Starts loading a template in the background if need be, and tells how far it is, from 0 to 1.
    virtual float Preload(std::string_view templatePath) = 0;
    /// Loads a template now, ahead of its first copy. One that is missing or faulty is a logged error.
    virtual bool LoadTemplate(std::string_view templatePath) = 0;
    /// Puts a new scene on the canvas.
    virtual SceneNode::Pointer CreateScene(std::string_view templatePath) = 0;
    /// Deletes the items that were destroyed during the frame.
    virtual void DeleteDestroyed() = 0;

    /// Markup as the toolkit's own styled text.
    virtual std::string Styled(std::string_view markup) const = 0;
    virtual bool HasSprite(std::string_view path) = 0;
    virtual Point PointerPosition() const = 0;
};

/// Sounds by resource path. Volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void PlayEffect(std::string_view path, float volume) = 0;
    /// Loops until the game ends.
    virtual void PlayMusic(std::string_view path) = 0;
    virtual void SetMusicVolume(float volume) = 0;
};
