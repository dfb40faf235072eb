/*
 * Keeps a typed number, its buttons and `CurValue` in step. Buttons and typing both end in
 * `SetClamped`, which holds the value within the range, and the subscription to `CurValue` writes
 * it back as text.
 */
#include "core/widgets/InputComponent.h"

#include "core/tools/UIHelper.h"
#include "engine/app/Log.h"

inline namespace UI {

void InputComponent::OnStart() {
    if (maxBtn) {
        maxBtn->OnClick(WhileAlive(), [this] {
            // A range of a single value leaves this button nothing to do.
            if (_maxValue != _minValue)
                SetClamped(_maxValue);
        });
    }
    if (addBtn)
        addBtn->OnClick(WhileAlive(), [this] { Step(1); });
    if (subBtn)
        subBtn->OnClick(WhileAlive(), [this] { Step(-1); });
    CurValue.SubscribeWithValue(WhileAlive(), [this](int value) { input.SetText(Format("{0}", value)); });
    input.OnValueChanged(WhileAlive(), [this](const auto&) { OnTextChanged(); });
    // Ten characters are enough for 2147483647, the largest 32-bit `int`.
    UIHelper::LimitInputLength(input, 10);
    ResetComponentData();
}

void InputComponent::SetInputRange(int minValue, int maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    SetClamped(CurValue.Value());
}

void InputComponent::OnTextChanged() {
    Log::Debug("tempCurValue --- {0}", TypedValue());
    SetClamped(TypedValue());
    // Clamping may leave `CurValue` as it was: with 100 as both value and maximum, typing 1000
    // gives 100 again. The text is therefore corrected here too.
    input.SetText(Format("{0}", CurValue.Value()));
}

void InputComponent::Step(int direction) {
    // The sum is made in 64 bits, so a step up from the largest `int` is clamped instead of
    // overflowing.
    SetClamped(ClampToInt(TypedValue()) + std::int64_t(direction) * _stepValue);
}

void InputComponent::SetClamped(std::int64_t value) {
    // The minimum is applied last, so it wins when the maximum lies below it.
    CurValue.Set(std::max(_minValue, std::min(ClampToInt(value), _maxValue)));
}

std::int64_t InputComponent::TypedValue() const {
    // Text that does not parse counts as 0, which `SetClamped` then brings into the range.
    return ParseInt64(input.GetText()).value_or(0);
}

} // namespace UI
