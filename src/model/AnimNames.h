#pragma once

inline namespace Model {

/// The player on the home screen.
struct PlayerAnimName {
    static constexpr const char* attack = "attack";
    static constexpr const char* idle = "idle";
    static constexpr const char* skill = "jineng";
};

/// The bosses; the pets share `idle`.
struct BossAnimName {
    static constexpr const char* hit = "hit";
    static constexpr const char* idle = "idle";
    static constexpr const char* die = "die";
};

/// The lottery's background: idle and drawing.
struct tanbaoAnimName {
    static constexpr const char* daiji = "1_daiji";
    static constexpr const char* chouka = "2_chouka";
};

/// The furnace: idle and refining.
struct lianzhiAnimName {
    static constexpr const char* daiji = "1_daiji";
    static constexpr const char* lianzhi = "2_lianzhi";
};

/// The ranking screen.
struct paihangbangAnimName {
    static constexpr const char* daiji = "0";
};

/// The personal centre's sweep of light.
struct saoguangAnimName {
    static constexpr const char* saoguang = "1_saoguang";
};

/// The pet screen's background.
struct changjinAnimName {
    static constexpr const char* changjin = "changjing";
};

/// The pet screen's egg.
struct danAnimName {
    static constexpr const char* dan = "dan";
};

/// The level-up effect.
struct shengjiAnimName {
    static constexpr const char* shengji = "0";
};

/// The chamber screen.
struct gonghuiAnimName {
    static constexpr const char* gonghui = "1_daiji";
};

/// The market screen.
struct jiaoyiAnimName {
    static constexpr const char* jiaoyi = "1_daiji";
};

/// The spirit tree.
struct lingshuAnimName {
    static constexpr const char* lingshu = "lingshu";
};

/// The game hub's background.
struct XyxbeijingAnimName {
    static constexpr const char* idle = "0";
};

} // namespace Model
