#include "core/widgets/HeadControl.h"

#include "core/tools/MyTools.h"
#include "engine/app/Log.h"

inline namespace UI {

void HeadControl::SetHead(const std::string& url) {
    if (!GetView().IsActive()) {
        Log::Debug("头像不可见");
        return;
    }
    // An earlier, slower picture must not land on top of this one.
    _load.Stop();
    _load = StartTask(MyTools::LoadRemoteSprite(url, img));
}

void HeadControl::ClearHead() {
    _load.Stop();
    img.SetOverrideSprite({});
}

void HeadControl::SetHeadMask(int type) {
    Log::Debug("type---{0}", type);
    mask.SetSprite(Format("Image/Common/txk_{0}", std::min(type, 4)));
}

} // namespace UI
