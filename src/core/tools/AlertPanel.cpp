/*
 * Shows toasts: each message gets its own AlertMsg made from a template, which colours and fills
 * itself and then plays a tween that ends by destroying it.
 */
#include "core/tools/AlertPanel.h"

inline namespace Tools {

REGISTER_PANEL(AlertPanel);

void AlertPanel::ShowMsg(AlertType type, std::string_view content) {
    msgTemplate.Instantiate<AlertMsg>(MsgParent).ShowInfo(type, content);
}

void AlertMsg::ShowInfo(AlertType type, std::string_view content) {
    contentText.SetColor(type == AlertType::Info ? warningColor : type == AlertType::Error ? errorColor : successColor);
    DoShowInfo(content);
}

void AlertMsg::DoShowInfo(std::string_view content) {
    _tween.Stop();
    contentText.SetText(content);
    // Starts at scale zero, then grows for 0.25 s, rises 30 units in 1 s and fades for 1 s, about
    // 2.25 s in all.
    cg.SetScale(0);
    cg.SetPosition({0, 0});
    ShowPage();
    _tween = Play(Tween::Scale(cg, 1, 0.25)
                      .Then(Tween::Move(cg, {0, 30}, 1))
                      .Then(Tween::Fade(cg, 0, 1, Ease::InOutSine))
                      .Then([this] {
                          cg.SetTakesInput(false);
                          cg.Destroy();
                      }));
}

void AlertMsg::ShowPage() {
    cg.SetAlpha(1);
    cg.SetTakesInput(true);
}

} // namespace Tools
