/*
 * Turns an item's kind and id into its title, description and worth, and lists the items that
 * exist. Apart from props, ids count from 1 and index the tables below by id - 1, so a name
 * inserted in the middle would rename the items after it. `Tier` groups materials by three and
 * fragments by five, and the texts and prices build on that grouping.
 */
#include "world/Catalogue.h"

namespace Server {
namespace {

constexpr std::array Materials{"凝露草", "青木藤",   "赤焰花",   "寒潭莲",   "紫云英", "玄铁砂",   "百年人参",
                               "朱果",   "月光石",   "千年灵芝", "雷击木",   "冰魄晶", "龙血藤",   "金蝉蜕",
                               "地心乳", "九叶剑草", "妖兽内丹", "星辰砂",   "凤凰翎", "万年雪莲", "太阳精金",
                               "真龙鳞", "悟道茶",   "幽冥花",   "混沌青莲", "蟠桃",   "鸿蒙紫气"};
constexpr std::array Pills{"聚气丹", "筑基丹", "凝神丹", "洗髓丹", "结金丹", "元婴丹", "化神丹", "渡劫丹", "九转金丹"};
constexpr std::array PillEffects{"聚拢天地灵气，突破境界时必不可少。",
                                 "固本培元，服之可恢复体力。",
                                 "宁心静气，服之可恢复灵力。",
                                 "伐毛洗髓，灵兽食之神清气爽。",
                                 "丹成有金光流转，是灵兽的上好口粮。",
                                 "温养元婴，药力绵长不绝。",
                                 "助神识化形，千金难求。",
                                 "护住心脉，可挡一道天雷。",
                                 "九转功成，传说一粒便可白日飞升。"};
constexpr std::array Pets{"青牛", "麒麟", "青龙", "玄武", "朱雀", "白虎"};
constexpr std::array Seats{"祥云宝座", "沧浪宝座", "玄晶宝座", "火莲宝座", "剑岩宝座"};
// The number of elements is also the size of a fragment tier.
constexpr std::array Elements{"金", "木", "水", "火", "土"};
constexpr std::array Stages{"炼气期", "筑基期", "金丹期", "元婴期", "化神期", "渡劫期"};

/// From 1: how rare the item is among its kind.
int Tier(Item item) {
    switch (item.kind) {
    // Materials 1 to 3 are tier 1 and 4 to 6 are tier 2. The last, 27, gives 26 / 3 + 1 = 9, the
    // number of pills.
    case Kind::Material: return (item.id - 1) / MaterialsPerPill + 1;
    case Kind::Fragment: return (item.id - 1) / static_cast<int>(Elements.size()) + 1;
    default: return item.id;
    }
}

/// Fragments come in tiers of five: the pets', the seats', and then the five elements of one guardian beast a tier.
constexpr int PetFragmentTier = 1;
constexpr int SeatFragmentTier = 2;

/// What the fragment is a piece of.
std::string WholeOf(Item fragment) {
    // The position within the tier, from 0 to 4. Fragment 13 is tier 3, place 2: pet 3 with the
    // third element.
    const int place = (fragment.id - 1) % static_cast<int>(Elements.size());
    switch (Tier(fragment)) {
    // Places 0 to 4 become pets 2 to 6, so pet 1 has no fragment here.
    case PetFragmentTier: return PetName(place + 2);
    case SeatFragmentTier: return SeatName(place + 1);
    default: return PetName(Tier(fragment)) + Elements.at(place) + "魄";
    }
}

} // namespace

std::string Item::Title() const {
    switch (kind) {
    case Kind::Copper: return "铜币";
    case Kind::Stone: return "灵石";
    case Kind::Material: return Materials.at(id - 1);
    case Kind::Pill: return Pills.at(id - 1);
    case Kind::Fragment: return WholeOf(*this) + "碎片";
    case Kind::Prop: break;
    }
    // Only props get this far. One that is neither a VIP card nor `Fruit` is titled as an egg.
    if (const int level = VipLevelOf(*this))
        return Format("VIP{0}卡", level);
    return *this == Fruit ? "灵果" : "灵兽蛋";
}

std::string Item::Description() const {
    // A material's tier is the id of the pill it goes into: material 4 is tier 2 and names pill 2.
    if (kind == Kind::Material)
        return Format("{0}阶灵材，采自名山大泽，可用于炼制{1}。", Tier(*this), Pill(Tier(*this)).Title());
    if (kind == Kind::Pill)
        return PillEffects.at(id - 1);
    if (kind == Kind::Fragment && Tier(*this) <= SeatFragmentTier)
        return Format("集齐后可激活{0}，也可用于提升其等级。", WholeOf(*this));
    if (kind == Kind::Fragment)
        return Format("蕴含{0}的上古遗珍，在坊市中颇受追捧。", WholeOf(*this));
    if (const int level = VipLevelOf(*this))
        return Format("使用后获得30天VIP{0}特权，也可转赠道友。", level);
    return *this == Fruit ? "灵树结出的果实，清香扑鼻，可兑换铜币。" : "灵兽产下的蛋，隐有宝光，可兑换铜币。";
}

Decimal Item::Worth() const {
    // Material 10 is tier 4 and worth 2 stones; pill 3 is worth 12. A prop's tier is its id, so
    // `Fruit`, with id 8, comes to 32.
    return Tier(*this) * (kind == Kind::Material ? 0.5_m : 4.0_m);
}

const std::vector<Item>& AllItems() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const auto all = [] {
        std::vector<Item> items;
        for (const auto& [kind, count] : {std::pair{Kind::Material, Materials.size()},
                                          {Kind::Pill, Pills.size()},
                                          {Kind::Fragment, Pets.size() * Elements.size()}})
            for (int id = 1; id <= static_cast<int>(count); ++id)
                items.push_back({kind, id});
        items.insert(items.end(), {Fruit, Egg});
        for (const int id : VipCardIds)
            items.push_back({Kind::Prop, id});
        return items;
    }();
    return all;
}

std::vector<Item> MaterialsOfTier(int tier) {
    // Tier 2 ends at material 6 and yields 4, 5 and 6. The offsets below are written for three
    // materials per pill and do not follow the constant.
    const int last = tier * MaterialsPerPill;
    return {Material(last - 2), Material(last - 1), Material(last)};
}

std::string PetName(int petId) {
    return Pets.at(petId - 1);
}

std::string SeatName(int seatId) {
    return Seats.at(seatId - 1);
}

std::string StageName(int level) {
    // Ten levels to a stage: 1 to 10 give index 0, 29 gives 2 and 60 gives 5, the last. Level 61
    // would make `at` throw.
    return Stages.at((level - 1) / 10);
}

} // namespace Server
