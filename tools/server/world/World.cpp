/*
 * Builds the world's starting state and controls entry to it. The constructor creates the other
 * players, then either a newcomer with a small gift or an advanced player with a made-up history.
 * After that, `Enter` takes the lock, moves the clock and runs the catch-ups before its caller
 * touches anything.
 */
#include "world/World.h"

#include "net/Request.h"

namespace Server {
namespace {

constexpr int FirstPublicId = 100000;

Person MakePerson(int number, std::string name, const Site& site) {
    constexpr int avatars = 12;
    // Number 0 is the player. Number 12 gets id 13, public id 100012, avatar 1 (12 % 12 + 1) and
    // VIP level 2 (12 % 5).
    return {.id = number + 1,
            .inviteCode = std::to_string(FirstPublicId + number),
            .nickName = std::move(name),
            .avatar = site.Picture("avatar", number % avatars + 1),
            .qq = std::to_string(287014563 + number * 7340117),
            .wx = Format("xiuxian_{0}", 2046 + number * 37),
            .vipLevel = number % (HighestVip + 1)};
}

std::vector<Person> MakeOthers(const Site& site) {
    constexpr std::array names{"清风明月",   "剑痴李慕白", "云中鹤",         "紫霞仙子",
                               "一叶知秋",   "丹霞子",     "醉卧青山",       "洛水寒烟",
                               "玄机老人",   "小师妹",     "北冥有鱼",       "白露为霜",
                               "青衫客",     "沈星河",     "踏雪无痕",       "碧落黄泉",
                               "守拙道人",   "顾长歌",     "桃花岛主",       "半盏流年",
                               "听雨楼主",   "苏挽月",     "问道长生",       "南山采药人",
                               "孤舟蓑笠翁", "叶惊鸿",     "扶摇九万里",     "竹影清浅",
                               "赤松子",     "陆青崖",     "一剑霜寒十四州", "月下独酌",
                               "灵溪",       "不语真人",   "江上数峰青",     "炼丹炸炉第一名",
                               "楚云深",     "山有木兮",   "忘忧散人",       "萧寒衣",
                               "松间照",     "御风而行",   "柳含烟",         "今天也要努力飞升呀",
                               "无尘",       "温如玉",     "枕石漱流",       "谢知微"};
    std::vector<Person> others;
    others.reserve(std::size(names));
    for (const char* name : names)
        others.push_back(MakePerson(static_cast<int>(others.size()) + 1, name, site));
    return others;
}

} // namespace

std::string Site::Picture(std::string_view family, int number) const {
    // Number 3 of "avatar" has the stem "avatar/avatar_3". Without a JPEG of that name the link
    // ends in png, whether or not such a file exists.
    const std::string stem = Format("{0}/{0}_{1}", family, number);
    const bool isJpeg = std::filesystem::exists(pictureFolder / (stem + ".jpg"));
    return Format("{0}{1}/{2}.{3}", origin, PicturePath, stem, isJpeg ? "jpg" : "png");
}

// `this->site` is the member; the parameter of that name has already been moved from. Members are
// initialized in the order of their declaration, so `site` has to be declared before `others` and
// `player`.
World::World(const WorldOptions& options, Site site)
    : isNewPlayer(options.newPlayer), clientVersion(options.clientVersion), freeClaimsPerDay(options.freeClaimsPerDay),
      site(std::move(site)), clock(options.manualClock), dice(options.seed),
      others(MakeOthers(this->site)), player{MakePerson(0, "无名散修", this->site)} {
    if (isNewPlayer) {
        inventory.Give({Copper, 2000}, "新手礼包");
        inventory.Give({Stone, 20}, "新手礼包");
    } else {
        GrowPlayer();
        FillInventory();
    }
    // `Enter` ticks the clock first, so the VIP level lapses on the first entry at or after
    // `vipUntil`.
    OnEnter([this] {
        if (player.vipUntil <= clock.Now())
            player.vipLevel = 0;
    });
}

/// One level short of a breakthrough, with skills both learnt and still to learn.
void World::GrowPlayer() {
    player.nickName = "青云子";
    player.isVerified = true;
    player.phone = player.consigneePhone = "13800000000";
    player.consignee = "李青云";
    player.address = "四川省成都市青城山路1号";
    // Points into the vector, so `others` must not be reallocated or lose its last person
    // afterwards.
    player.inviter = &others.back();
    player.vipLevel = 2;
    player.vipUntil = clock.Now() + 23 * Day;
    player.level = 29;
    // Level 29 asks for 29000, so this is already enough for the next level.
    player.exp = 29600;
    player.strength = {1460, 2000};
    player.spiritPower = {820, 1200};
    // Skills 1 to 4 get levels 4 down to 1; skills 5 and 6 stay at 0, unlearnt.
    for (Skill& skill : player.skills)
        skill.level = std::max(0, 5 - skill.id);
}

void World::FillInventory() {
    constexpr int pastDays = 40;
    // `Change` puts each movement in front whatever its time, so the past has to be written oldest
    // first. This moment is 984 hours back, before the oldest round below at 40 * 23 = 920 hours.
    const Millis longAgo = clock.Now() - (pastDays + 1) * Day;
    inventory.Change({Copper, 1'200'000}, "历练所得", longAgo);
    inventory.Change({Stone, 8600.50_m}, "历练所得", longAgo);
    for (const Item item : AllItems())
        inventory.Change({item, VipLevelOf(item) > 0 ? 3 : dice.Between(40, 120)}, "历练所得", longAgo);
    // Steps of 23 hours move each round to another time of day. The growing minute offsets keep
    // the movements within a round in order.
    for (const Millis time : Past(pastDays, Day - Hour)) {
        inventory.Change({Copper, dice.Between(20, 90) * 100}, "离线收益", time);
        // `Change` does not check for a shortage. A round loses at most 3000 - 2000 = 1000 copper
        // on balance, or 40,000 over all forty, which the opening 1,200,000 covers.
        inventory.Change({Copper, dice.Between(5, 30) * -100}, "炼制丹药", time + 7 * Minute);
        inventory.Change({Stone, dice.Between(10, 60)}, "寄售成交", time + 19 * Minute);
        inventory.Change({Stone, -10}, "探宝", time + 26 * Minute);
        inventory.Change({Material(dice.Between(1, 12)), dice.Between(1, 5)}, "技能掉落", time + 41 * Minute);
    }
}

// The caller stays inside for as long as it keeps the returned lock. The mutex is not recursive,
// so neither a catch-up nor code that already holds the lock may call this.
std::unique_lock<std::mutex> World::Enter() {
    std::unique_lock lock(_mutex);
    clock.Tick();
    for (const auto& catchUp : _catchUps)
        catchUp();
    return lock;
}

const Person& World::FindOther(std::string_view inviteCode) const {
    // The player is not among `others`, so without this check their own id would be reported as
    // nonexistent.
    Require(Trim(inviteCode) != player.inviteCode, "不能填写自己的ID");
    const auto found = std::ranges::find(others, Trim(inviteCode), &Person::inviteCode);
    Require(found != others.end(), "该玩家不存在");
    return *found;
}

std::vector<Millis> World::Past(int count, Millis apart) const {
    // Oldest first: a count of 3 an hour apart gives 3, 2 and 1 hours ago. A new player has no
    // past and gets an empty list.
    std::vector<Millis> times;
    for (int ago = isNewPlayer ? 0 : count; ago > 0; --ago)
        times.push_back(clock.Now() - ago * apart);
    return times;
}

int World::TimesDone(Deed deed, Millis since) const {
    return static_cast<int>(
        std::ranges::count_if(_deeds, [&](const auto& done) { return done.first == deed && done.second >= since; }));
}

void Announce(std::string_view line) {
    // Not fmt::print, which throws once nobody reads the pipe.
    std::fputs(Format("{0}\n", line).c_str(), stdout);
    // Output to a pipe is usually buffered in blocks, so without the flush a reader could wait
    // long for the line.
    std::fflush(stdout);
}

} // namespace Server
