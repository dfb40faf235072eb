#pragma once

#include "engine/scene/Views.h"

inline namespace Tools {

enum class AlertType { Info, Success, Error };

namespace UIHelper {

/// The one way in which a message reaches the player: a toast.
void Alert(AlertType type, std::string_view content);

bool IsPhoneNumberValid(std::string_view phoneNumber);
bool IsEmailValid(std::string_view email);
bool ArePasswordsMatching(std::string_view password, std::string_view confirmPassword);

/// Keeps Latin letters and Chinese characters only.
std::string FilterInput(std::string_view input);

/// For the life of the input. The length is in UTF-16 units.
void LimitInputLength(const InputField& inputField, std::size_t maxLength);
void OnInputValueChanged(const InputField& inputField, std::size_t maxLength);

std::string FormatCountdownDay(std::int64_t milliseconds);
std::string FormatCountdownTime(std::int64_t milliseconds);

} // namespace UIHelper
} // namespace Tools
