/*
 * Answers requests for fixed texts and settings: paged notices, single articles by id, pop-up
 * posters and the fees and units the client shows. The texts are compile-time tables and nothing
 * here changes after construction. Notices carry no date of their own, so one is worked out from
 * the time the server's world was set up.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

constexpr int Posters = 3;

// The views point at string literals, which live as long as the program, so articles can be
// constexpr and copied without care for ownership.
struct Article {
    int id = 0;
    std::string_view title;
    std::string_view content;
};

/// Newest first.
constexpr auto Notices = std::to_array<Article>({
    {12, "仙门大开，恭迎各位道友",
     "云海初分，仙门已开。斩妖历练可得铜币与灵材，开炉炼丹可助突破境界。愿各位道友道心坚定，早证长生。"},
    {11, "渡劫飞仙玩法开放",
     "五座仙岛已现于东海之上。择一岛静候天雷，安然渡劫者即可分得灵石。请从主页的游戏入口前往。"},
    {10, "神尊护体玩法开放", "妖道来袭，九重境界岌岌可危。选定境界，得神尊庇佑者可获丰厚奖励。"},
    {9, "邀友同修，灵石相赠", "活动期间邀请好友踏入仙途，达成人数即可领取灵石。好友修行所得的灵气还会滋养你的灵树。"},
    {8, "六大灵兽现世", "青牛、麒麟、青龙、玄武、朱雀、白虎均已降临灵兽园。激活后按时喂养丹药，灵兽便会产下灵兽蛋。"},
    {7, "坊市交易须知", "寄售与求购成交时均收取少量手续费，未成交的部分可随时撤单取回。请勿私下交易，谨防受骗。"},
    {6, "探宝奖池更新", "本期探宝新增九转金丹与VIP卡，十连探宝更享九折优惠。"},
    {5, "公会会长招募", "缴纳保证金即可申请成为会长。审核通过后，便可广邀道友，共建公会。"},
    {4, "每日签到奖励升级", "当月累计签到7、14、21、28天可额外获得一份大礼。漏签的道友可用少量灵石补签。"},
    {3, "炼丹房修缮完毕", "丹炉已重新开火，九种丹方悉数开放。炼制途中可使用灵石或观看广告加速。"},
    {2, "维护完成公告", "例行维护已经结束，修复了部分场景显示异常的问题。感谢各位道友的耐心等待。"},
    {1, "健康游戏忠告", "适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。"},
});

// Looked up by id and not by position: the ids skip 3, and the client asks for them by number, so
// an existing id must keep its text.
constexpr auto Articles = std::to_array<Article>({
    {1, "用户协议",
     "欢迎踏入仙途。请在开始游戏前仔细阅读本协议。\n\n"
     "一、账号\n账号仅限本人使用。请妥善保管登录信息，并按提示完成实名认证。\n\n"
     "二、虚拟物品\n铜币、灵石、丹药等均为游戏内的虚拟物品，仅可在游戏内使用。\n\n"
     "三、行为规范\n不得使用外挂，不得利用漏洞牟利，不得发布违法或侮辱他人的内容。\n\n"
     "四、服务变更\n维护与玩法调整将提前通过公告告知。\n\n"
     "五、联系我们\n如有疑问，请通过个人中心联系客服。"},
    {2, "隐私政策",
     "我们重视每一位道友的个人信息。\n\n"
     "一、收集的信息\n登录时使用你的昵称与头像；实名认证时使用姓名、身份证号与手机号。\n\n"
     "二、信息的用途\n上述信息仅用于识别账号、完成认证与寄送奖品。\n\n"
     "三、设备权限\n仅在更换头像或保存邀请图片时访问相册，在登录时读取剪贴板中的邀请码。\n\n"
     "四、你的权利\n你可以随时在设置中修改个人资料，或联系客服注销账号。"},
    {4, "神尊护体规则",
     "1. 每期开始后，选择九重境界之一并投入灵石。\n2. 倒计时结束前可以追加投入或更换境界。\n"
     "3. 倒计时结束后，妖道将侵袭若干境界。\n4. 未被侵袭的道友按投入比例瓜分失守境界的灵石。"},
    {5, "渡劫飞仙规则",
     "1. 每期开始后，选择五座仙岛之一并投入灵石。\n2. 倒计时结束前可以追加投入或更换仙岛。\n"
     "3. 倒计时结束后，天雷将击中一座仙岛。\n4. 其余仙岛上的道友按投入比例瓜分该岛的灵石。"},
    {6, "公会规则",
     "1. 缴纳保证金与手续费后，即可申请成为会长。\n2. 审核通过后，会长可凭玩家ID邀请成员。\n"
     "3. 对方同意后即加入公会，邀请结果可在记录中查看。\n4. 会长应诚信经营，违规者将被扣除保证金。"},
});

Json Describe(const Article& article) {
    return {{"id", article.id}, {"title", article.title}, {"content", article.content}};
}

/// What the operator publishes.
class Content {
public:
    // Only a reference to the site is kept, so the world must outlive this object. The start time
    // is stored once, which keeps the notices' dates still while the clock moves on.
    explicit Content(World& world) : _site(world.site), _started(world.clock.Now()) {}

    // Dates step back 43 hours for each id below the front one: notice 12 is dated at the start,
    // notice 11 is 43 hours older and notice 1 is 11 * 43 = 473 hours older. This relies on the
    // front notice having the highest id, since a higher one further down would be dated after the
    // start.
    Json NoticePage(const Request& request) const {
        return Page(request, Notices, [this](const Article& notice) {
            return Describe(notice).Set("createTime",
                                        TimeText(_started - (Notices.front().id - notice.id) * 43 * Hour));
        });
    }

    Json ArticleText(const Request& request) const {
        return Describe(FindById(Articles, request.Id("id"), "内容不存在"));
    }

    Json PopUps() const {
        return List(Numbers(Posters), [this](int id) {
            return Json{{"id", id}, {"picUrl", _site.Picture("poster", id)}};
        });
    }

    // The values come from the same Terms constants that the mail and the market charge by, so
    // what the client shows agrees with what is taken. A new setting needs an entry in this map.
    Json Setting(const Request& request) const {
        const std::map<std::string, int> settings{{"sys.mail.fee", Terms::MailFee},
                                                  {"sys.mail.min", Terms::MailUnit},
                                                  {"sys.consign.fee", Terms::ConsignFee},
                                                  {"sys.want.fee", Terms::WantFee}};
        const auto found = settings.find(request.Text("configKey"));
        // Has to precede the next line, because the end iterator must not be dereferenced.
        Require(found != settings.end(), "配置不存在");
        return Code(found->second);
    }

private:
    const Site& _site;
    Millis _started;
};

} // namespace

void ServeContent(Router& router) {
    router.Add<Content>()
        .Post("/mp/baseConfig/getNoticePageList", &Content::NoticePage)
        .Post("/mp/baseConfig/contentInfo", &Content::ArticleText)
        .Get("/mp/baseConfig/platformPopInfo", &Content::PopUps)
        .Post("/mp/sysConfig/configKey", &Content::Setting);
}

} // namespace Server
