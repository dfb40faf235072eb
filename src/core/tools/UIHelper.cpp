/*
 * Small helpers for the UI: raising a toast with its sound, checking and trimming what is typed,
 * and turning milliseconds into countdown text. The checks and formatters hold no state. The
 * length limit is a listener on the input that hands each change to `OnInputValueChanged`, which
 * can also be called directly.
 */
#include "core/tools/UIHelper.h"

#include "core/UIManager.h"
#include "core/tools/AlertPanel.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/data/Format.h"

#include <algorithm>

inline namespace Tools {
namespace UIHelper {
namespace {

/// Gives the limit's listener the life of its input.
struct LengthLimit final : Behaviour {};

// Drops the part of a second and counts a time that has passed as 0: 1999 gives 1, and -5 gives 0.
std::int64_t SecondsLeft(std::int64_t milliseconds) {
    return std::max<std::int64_t>(milliseconds, 0) / 1000;
}

} // namespace

// Reuses the panel when there is one and opens it otherwise. The sound comes first, so it plays
// even if no panel can be had and the message is dropped.
void Alert(AlertType type, std::string_view content) {
    AudioPlayer::PlaySound("tip");
    AlertPanel* panel = PanelService::Get<AlertPanel>();
    if (!panel)
        panel = PanelService::Open<AlertPanel>(PanelLayer::Forward);
    if (panel)
        panel->ShowMsg(type, content);
}

// The size is tested first, so that indexing the first two digits is valid for empty input too.
bool IsPhoneNumberValid(std::string_view phoneNumber) {
    return phoneNumber.size() == 11 && phoneNumber.find_first_not_of("0123456789") == phoneNumber.npos &&
           phoneNumber[0] == '1' && phoneNumber[1] >= '3';
}

bool IsEmailValid(std::string_view email) {
    const auto at = email.find('@');
    return at != email.npos && at > 0 && at == email.rfind('@') && email.find_first_of(" \t\n\v\f\r") == email.npos &&
           email.find('.', at + 2) < email.size() - 1;
}

bool ArePasswordsMatching(std::string_view password, std::string_view confirmPassword) {
    return password == confirmPassword;
}

std::string FilterInput(std::string_view input) {
    std::u16string units = ToUtf16(input);
    // Digits, spaces and punctuation go too. Both halves of a surrogate pair lie outside these
    // ranges, so an emoji disappears whole.
    std::erase_if(units, [](char16_t unit) {
        const bool isKept =
            (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || (unit >= 0x4E00 && unit <= 0x9FFF);
        return !isKept;
    });
    return ToUtf8(units);
}

void LimitInputLength(const InputField& inputField, std::size_t maxLength) {
    // The added behaviour supplies the lifetime, so callers have nothing to unsubscribe.
    inputField.OnValueChanged(inputField.Add<LengthLimit>().WhileAlive(),
                              [inputField, maxLength](const auto&) { OnInputValueChanged(inputField, maxLength); });
}

void OnInputValueChanged(const InputField& inputField, std::size_t maxLength) {
    std::u16string units = ToUtf16(inputField.GetText());
    if (units.size() <= maxLength)
        return;
    // A low surrogate just past the cut means that its other half is the last unit kept, so that
    // one goes too. With a limit of 4, three letters and an emoji make 5 units and are cut to 3.
    const bool wouldSplitPair = units[maxLength] >= 0xDC00 && units[maxLength] <= 0xDFFF;
    units.resize(wouldSplitPair ? maxLength - 1 : maxLength);
    inputField.SetText(ToUtf8(units));
}

std::string FormatCountdownDay(std::int64_t milliseconds) {
    return Format("{0}天", SecondsLeft(milliseconds) / 86400);
}

std::string FormatCountdownTime(std::int64_t milliseconds) {
    const auto seconds = SecondsLeft(milliseconds);
    // Whole days are left out here, as `FormatCountdownDay` gives them: 90061000 ms is 1 day
    // there, and 1 hour, 1 minute and 1 second here.
    return Format("{0:02} :{1:02}:{2:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

} // namespace UIHelper
} // namespace Tools
