#pragma once

#include "equipment/BagActions.h"
#include "widgets/BaseDialog.h"

/// Decomposes the spare items of one quality at a stroke.
class SellAllDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/SellAllDialog";

private:
    void Start() override;
    void Offer(const Node& row, const BagActions::SpareItems& group);
};

/// What the player holds of each resource.
class ResourceDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/ResourceDialog";

private:
    void Start() override;
};

/// Chooses the word that the bag is sorted by.
class OrderEquipWordDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/OrderEquipWordDialog";

private:
    void Start() override;

    Define::WordID chooseWordID = Define::WordID::HurtUpWord;
};

/// Chooses the skill that the bag is sorted by.
class OrderEquipSkillDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/OrderEquipSkillDialog";

private:
    void Start() override;

    Define::SkillID chooseSkillID = Define::SkillID::GroupHurtUP;
};
