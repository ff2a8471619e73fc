#pragma once

#include "core/WebRequest.h"
#include "widgets/BaseDialog.h"

struct CloudChara;

/// The dialog of an account that is logged in: it binds the character, and restores the bound one.
class CloudSave final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/CloudSaveDialog";

    static void Create() { DialogView::CreateDialog<CloudSave>(); }

private:
    void Start() override;
    void ReloadChara();
    void showChara(const CloudChara& chara);

    Node charaContainer;
    /// When each listed character was last uploaded: of no use once its row has gone.
    WebRequest::Scope timeQueries;
};
