#pragma once

#include "core/tools/SceneSingleton.h"

inline namespace Manage {

/// The loading mask: one switch, without a count.
class NetMaskManage final : public SceneSingleton<NetMaskManage> {
public:
    static constexpr std::string_view TypeName = "Manage.NetMaskManage";

    void ShowLoading();
    void HideLoading();

private:
    View loadingSpinner = BindOptional("loadingSpinner");
    Job _reveal;
};

} // namespace Manage
