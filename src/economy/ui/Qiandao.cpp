/*
 * Ties the cards laid out in the template to the sign-in days by their position, then keeps their
 * buttons and marks current.
 */
#include "economy/ui/Qiandao.h"

#include "economy/SignIn.h"

void Qiandao::Start() {
    BaseDialog::Start();
    CloseOnClick("Panel/CloseBtn");
    days = Find("Panel/Scroll/Viewport/Content").Children();
    for (int32_t day = 0; const Node& card : days) {
        // More cards than rewards would make at() throw, so the template may hold at most seven.
        card.Find<Label>("Reward").SetText(std::to_string(SignIn::reward.at(static_cast<size_t>(day))));
        card.Find<Button>("Button").OnClick([day] { Util::Report(SignIn::Claim(day)); });
        ++day;
    }
}

void Qiandao::Update(float) {
    for (int32_t day = 0; const Node& card : days) {
        card.Find<Button>("Button").SetInteractable(!SignIn::IsClaimed(day));
        card.Set("isDue", SignIn::CanClaim(day).isOk);
        ++day;
    }
}
