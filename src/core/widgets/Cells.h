#pragma once

#include "engine/data/Format.h"
#include "engine/scene/Views.h"

inline namespace UI {

/// A picture with a line about it, and perhaps a level.
class PropertyTip final : public Behaviour {
public:
    void Init(const std::string& url, std::string_view text) {
        propertyImg.SetSprite(url);
        propertyText.SetText(text);
    }

    void Init(const std::string& url, std::string_view text, std::string_view level) {
        Init(url, text);
        levelText.SetText(Format("LV.{0}", level));
    }

private:
    Image propertyImg = Bind("propertyImg");
    Text propertyText = Bind("propertyText");
    Text levelText = BindOptional("levelText");
};

/// A fragment and how many of it there are.
class Fragment final : public Behaviour {
public:
    void Init(const std::string& url, std::int64_t count) {
        img.SetSprite(url);
        countText.SetText(Format("{0}", count));
    }

private:
    Image img = Bind("img");
    Text countText = Bind("countText");
};

/// An amount of a currency, in a frame.
class Coin final : public Behaviour {
public:
    void Init(std::string_view coinImgName, std::string_view count = "") {
        coinImg.SetSprite(Format("Image/Common/{0}", coinImgName));
        coinCountText.SetText(count);
    }

    void SetCoinBg(int type) { coinBgImg.SetSprite(Format("Image/Common/kuan_{0}", type)); }

private:
    Image coinImg = Bind("coinImg");
    Image coinBgImg = Bind("coinBgImg");
    Text coinCountText = Bind("coinCountText");
};

} // namespace UI
