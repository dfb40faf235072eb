#pragma once

#include "engine/app/AppContainer.h"

inline namespace Model {

/// The two sound switches, which are kept on the device. Whoever flips one also sets its volume.
class GameDataModel final : public ModelBase {
public:
    /// Reads the stored switches and sets the volumes by them.
    void Init() override;

    [[nodiscard]] bool IsMusic() const { return _isMusic; }
    [[nodiscard]] bool IsSound() const { return _isSound; }
    void SetIsMusic(bool isOn);
    void SetIsSound(bool isOn);

private:
    bool _isMusic = false;
    bool _isSound = false;
};

} // namespace Model
