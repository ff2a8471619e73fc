/*
 * Finds the list's container and loads the row template, then writes each held title's name to the
 * log.
 */
#include "economy/ui/TitleDialog.h"

#include "core/Global.h"
#include "economy/TitleModel.h"
#include "platform/Log.h"

void TitleDialog::Start() {
    BaseDialog::Start();
    tilesContailner = Find("Panel/Content/TitleList/Viewport/Content");
    Stage::Current().toolkit.LoadTemplate(ItemTemplate);
    for (const Title& title : Global::titleModel->titles)
        Log::Info("tile name:" + title.name);
}
