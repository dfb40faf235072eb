#pragma once

#include "core/widgets/ButtonPro.h"
#include "engine/app/ObservableValue.h"

inline namespace UI {

/// The number stepper of every quantity. It starts at its minimum, and never leaves its range.
class InputComponent final : public Behaviour {
public:
    /// When the maximum is below the minimum, the value is the minimum.
    void SetInputRange(int minValue, int maxValue);
    void ResetComponentData() { CurValue.Set(_minValue); }
    void SetInputStepValue(int stepValue) { _stepValue = stepValue; }

    ObservableValue<int> CurValue;

private:
    void OnStart() override;
    void OnTextChanged();
    void Step(int direction);
    void SetClamped(std::int64_t value);
    [[nodiscard]] std::int64_t TypedValue() const;

    InputField input = Bind("input");
    ButtonPro* maxBtn = BindOptional("maxBtn");
    ButtonPro* subBtn = BindOptional("subBtn");
    ButtonPro* addBtn = BindOptional("addBtn");
    int _maxValue = 0;
    int _minValue = 0;
    int _stepValue = 1;
};

} // namespace UI
