#include "widgets/Gallery.h"

#include "widgets/FloatMsg.h"

GalleryTest::GalleryTest() {
    options.start = [] {
        Stage::Current().LoadScene(GALLERY,
                                   [](const Node& scene) { Attach<FloatMsg>(scene.Find("FloatArea")); });
    };
    Boot();
}
