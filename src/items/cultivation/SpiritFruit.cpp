#include "items/cultivation/SpiritFruit.h"

inline namespace UI {

void SpiritFruit::Init(std::function<void()> onTapped) {
    animator.SetProperty("sways", true);
    actionBtn.SetClick(std::move(onTapped));
}

void SpiritFruit::MoveTo(const View& target, double seconds) {
    const View& fruit = GetView();
    animator.SetProperty("sways", false);
    fruit.SetTakesInput(false);
    // Off the tree, whose next refresh would otherwise cut the flight short.
    fruit.SetParent(target.Parent());
    const Vec2 centre = target.WorldPosition();
    Play(Tween::MoveWorld(fruit, {centre.x - 50, centre.y}, seconds).Then([fruit] { fruit.Destroy(); }));
}

} // namespace UI
