#include "widgets/FloatMsg.h"

#include "platform/ui/Stage.h"
#include "platform/ui/Tween.h"

void FloatMsg::Show(const std::string& content) const {
    constexpr float RiseSeconds = 3;
    const Node toast = Root().Instantiate("Prefabs/FloatMsg");
    toast.Find<Label>("Text").SetText(content);
    const double start = (Root().Height() - toast.Height()) / 2;
    toast.Set("y", start);
    Tween(toast)
        .To("y", start - Util::GetScreenSize().height / 3, RiseSeconds)
        .With("age", 1)
        .OnComplete([toast] { toast.Destroy(); })
        .Play();
}

void FloatMsg::FixedUpdate(float deltaTime) {
    if (msgQueue.empty() || !inverval.Reaches(deltaTime))
        return;
    Show(msgQueue.front());
    msgQueue.pop_front();
}
