/*
 * Fills the shared title model with one title, which goes into the store and, as a copy, among the
 * held ones.
 */
#include "economy/TitleModel.h"

#include "core/Global.h"

void TitleModel::Init() {
    if (!Global::titleModel)
        Global::titleModel = std::make_shared<TitleModel>();
    TitleModel& model = *Global::titleModel;
    // Each call appends, so a second one would list the title twice.
    model.titleStore.push_back({.name = "开发者",
                                .qualityType = Define::QualityType::Normal,
                                .props = {{Define::PropType::Attack, 5}, {Define::PropType::CritHurt, 5}}});
    model.titles.push_back(model.titleStore.front());
}
