#pragma once

#include "core/Archive.h"

#include <concepts>
#include <memory>
#include <string_view>

/// Holds one member of a rule family (a word, a blessing, a buff) as a plain value: copying it copies the
/// member, and saving it writes "class" beside the member's fields.
///
/// Each member declares `static constexpr std::string_view ClassName`. The family's interface declares
/// `virtual void Serialize(Archive&)` and `static Polymorphic<Interface> Create(std::string_view className)`,
/// which is one call of `Named` with the list of its members.
template <class Interface>
class Polymorphic {
public:
    Polymorphic() = default;

    template <std::derived_from<Interface> Member>
    Polymorphic(Member member)
        : object(std::make_unique<Member>(std::move(member))), className(Member::ClassName),
          copy([](const Interface& from) -> std::unique_ptr<Interface> {
              return std::make_unique<Member>(static_cast<const Member&>(from));
          }) {}

    Polymorphic(const Polymorphic& other)
        : object(other ? other.copy(*other) : nullptr), className(other.className), copy(other.copy) {}
    Polymorphic(Polymorphic&&) noexcept = default;
    Polymorphic& operator=(const Polymorphic& other) {
        if (this != &other)
            *this = Polymorphic(other);
        return *this;
    }
    Polymorphic& operator=(Polymorphic&&) noexcept = default;

    /// A new instance of whichever of `Members` has this name; empty when none has.
    template <class... Members>
    static Polymorphic Named(std::string_view name) {
        Polymorphic found;
        ((Members::ClassName == name ? void(found = Members()) : void()), ...);
        return found;
    }

    explicit operator bool() const { return object != nullptr; }
    Interface& operator*() { return *object; }
    const Interface& operator*() const { return *object; }
    Interface* operator->() { return object.get(); }
    const Interface* operator->() const { return object.get(); }

    void Serialize(Archive& archive) {
        std::string name(archive.IsReading() ? "" : className);
        archive.Field("class", name);
        if (archive.IsReading())
            *this = Interface::Create(name);
        if (!object)
            archive.Fail("of a known class");
        object->Serialize(archive);
    }

private:
    std::unique_ptr<Interface> object;
    std::string_view className;
    std::unique_ptr<Interface> (*copy)(const Interface&) = nullptr;
};
