#pragma once

#include "engine/app/AppContainer.h"
#include "engine/app/ObservableValue.h"
#include "model/AnimalRecords.h"

inline namespace Model {

/// The pets and their seats.
struct AnimalModel final : ModelBase {
    ObservableValue<std::vector<AnimalInfoData>> AnimalInfoDate;
    ObservableValue<std::vector<SeatInfoData>> SeatInfoDate;
};

} // namespace Model
