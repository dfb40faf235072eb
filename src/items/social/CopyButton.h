#pragma once

#include "core/tools/MyTools.h"
#include "core/tools/UIHelper.h"
#include "core/widgets/ButtonPro.h"

inline namespace UI {

/// A tap copies whatever the label shows at that moment, and says so.
inline void CopyOnClick(ButtonPro& button, const Text& label, AlertType type = AlertType::Success,
                        const std::string& toast = "复制成功!") {
    button.SetClick([label, type, toast] {
        MyTools::CopyToClipboard(label.GetText());
        UIHelper::Alert(type, toast);
    });
}

} // namespace UI
