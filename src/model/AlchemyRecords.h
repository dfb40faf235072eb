#pragma once

#include "engine/data/Json.h"
#include "model/ItemKind.h"

#include <algorithm>

inline namespace Model {

/// One material of a pill.
struct PropInfoResp {
    std::int64_t id = 0;
    std::string title;
    int num = 0; ///< needed for one pill

    // Sent, but not used:
    std::string picUrl;

    JSON_FIELDS(id, title, num, picUrl)
};

/// A pill that can be refined.
struct PillInfoResp {
    Decimal amount;      ///< the price of refining one
    std::string content; ///< its effect
    std::int64_t pillId = 0;
    std::string pillTitle;
    std::vector<PropInfoResp> propInfoResps;
    int times = 0; ///< how long one takes
    std::string type;

    // Sent, but not used:
    std::string picUrl;

    [[nodiscard]] int PriceKind() const { return type == "0" ? ItemKind::CopperCoins : ItemKind::SpiritStones; }

    JSON_FIELDS(amount, content, pillId, pillTitle, propInfoResps, times, type, picUrl)
};

/// The furnace.
struct AlchemyInfo {
    int num = 0;      ///< pills being refined
    int oneTimes = 0; ///< seconds for one pill
    std::vector<PillInfoResp> pillInfoResps;
    std::string pillTitle;
    int poster = 0; ///< advert speed-ups used today
    int posterMax = 0;
    std::string status;
    std::int64_t times = 0; ///< milliseconds left

    // Sent, but not used:
    std::int64_t alchemyFurnaceId = 0;
    std::optional<std::int64_t> output, pillId;

    [[nodiscard]] bool IsIdle() const { return status == "0"; }
    [[nodiscard]] bool IsRefining() const { return status == "1"; }
    [[nodiscard]] bool IsFinished() const { return status == "2"; }
    [[nodiscard]] std::int64_t AdvertsLeft() const {
        return std::max<std::int64_t>(0, std::int64_t(posterMax) - poster);
    }

    /// The pills that have one of these ids, in the order of the ids.
    [[nodiscard]] std::vector<PillInfoResp> PillsOf(const std::vector<std::int64_t>& ids) const {
        std::vector<PillInfoResp> pills;
        for (const auto id : ids)
            std::ranges::copy_if(pillInfoResps, std::back_inserter(pills),
                                 [id](const PillInfoResp& pill) { return pill.pillId == id; });
        return pills;
    }

    JSON_FIELDS(num, oneTimes, pillInfoResps, pillTitle, poster, posterMax, status, times, alchemyFurnaceId, output,
                pillId)
};

/// The prices of a speed-up.
struct HastenInfo {
    double minute = 0;  ///< spirit stones that buy one minute
    double posters = 0; ///< minutes that one advert buys

    JSON_FIELDS(minute, posters)
};

} // namespace Model
