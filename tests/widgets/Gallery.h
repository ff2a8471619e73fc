#pragma once

#include "platform/ui/Stage.h"
#include "support/ui/GameScreenTest.h"

/// A test on a scene that holds one of each shared control, and no game.
class GalleryTest : public GameScreenTest {
protected:
    GalleryTest();

    template <class Handle = Node>
    static Handle Find(std::string_view path) {
        return Stage::Current().Scene().Find<Handle>(path);
    }
};
