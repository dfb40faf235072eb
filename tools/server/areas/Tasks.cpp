/*
 * Offers daily and one-time tasks and pays the reward of a finished one. The constructor builds
 * the whole list, and each task carries a function that works out from the world whether it is
 * done, so no progress is stored here. StatusOf combines that answer with the day of the last
 * claim, and both the listing and the claiming rely on it.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

struct Task {
    int id = 0;
    bool isDaily = false;
    std::string title;
    Goods reward;
    std::function<bool()> isDone;
    /// Played outside the game, so it is never done here.
    bool isTrial = false;
    // Empty until the first claim. A daily task compares the day, and a one-time task only asks
    // whether there is one.
    std::optional<int> claimedOnDay;
};

class Tasks {
public:
    // The order of these calls fixes the IDs: the daily tasks get 1 to 12 and the one-time tasks
    // start at 13. A task put in between shifts all later IDs. Many of the functions capture this
    // object, so it must not be copied or moved afterwards.
    explicit Tasks(World& world) : _world(world) {
        Add(true, "每日登录游戏", {Copper, 1000}, [] { return true; });
        // The returned reference is used at once, since the next Add may move the tasks.
        Add(true, "试玩推荐游戏", {Stone, 10}, [] { return false; }).isTrial = true;
        AddDaily("完成今日签到", {Stone, 2}, Deed::SignIn, 1);
        AddDaily("探宝1次", {Stone, 3}, Deed::Draw, 1);
        AddDaily("探宝10次", {Stone, 12}, Deed::Draw, 10);
        AddDaily("开炉炼丹1次", {Copper, 2000}, Deed::Refine, 1);
        AddDaily("在坊市成交1笔", {Copper, 3000}, Deed::Trade, 1);
        AddDaily("喂养灵兽1次", {Copper, 1500}, Deed::FeedPet, 1);
        AddDaily("采摘灵果1次", {Copper, 1500}, Deed::Harvest, 1);
        AddDaily("服用丹药2次", {Copper, 2500}, Deed::TakePill, 2);
        AddDaily("观看广告3次", {Stone, 5}, Deed::WatchAdvert, 3);
        AddDaily("赠送道友1份礼物", {Stone, 2}, Deed::SendGift, 1);

        Add(false, "完成实名认证", {Stone, 10}, [this] { return _world.player.isVerified; });
        // Counting from time 0 takes in every training so far, whereas the daily tasks count from
        // the start of the day.
        Add(false, "学习或升级1次技能", {Copper, 5000}, [this] { return _world.TimesDone(Deed::TrainSkill, 0) > 0; });
        Add(false, "提升1次等级", {Copper, 5000}, [this] { return _world.TimesDone(Deed::LevelUp, 0) > 0; });
        // One task for each fifth level, paying two stones per level, so level 5 pays 10. The
        // level is captured by value, as the loop variable is gone when the function runs.
        for (int level = 5; level <= Player::HighestLevel; level += 5)
            Add(false, Format("人物等级达到{0}级", level), {Stone, level * 2},
                [this, level] { return _world.player.level >= level; });
    }

    Json TaskPage(const Request& request) const {
        const bool daily = request.Flag("type");
        return Page(
            request, _tasks, [daily](const Task& task) { return task.isDaily == daily; },
            [this](const Task& task) -> Json {
                return {{"id", task.id},
                        {"type", Flag(task.isDaily)},
                        {"title", task.title},
                        {"amount", task.reward.amount},
                        {"amountType", Code(task.reward.item.kind)},
                        {"isDemo", Flag(task.isTrial)},
                        {"status", Code(StatusOf(task))}};
            });
    }

    void Receive(const Request& request) {
        const bool doubled = request.Flag("isDouble");
        Task& task = FindById(_tasks, request.Id("id"), "任务不存在");
        RequireReady(StatusOf(task));
        // The claim is noted before the goods are given, and from then on StatusOf sees the task
        // as claimed.
        task.claimedOnDay = _world.clock.Today();
        _world.inventory.Give({task.reward.item, task.reward.amount * (doubled ? 2 : 1)}, "任务奖励");
    }

private:
    Task& Add(bool isDaily, std::string title, Goods reward, std::function<bool()> isDone) {
        // The ID is the position plus one, which stays unique because no task is ever removed.
        _tasks.push_back({static_cast<int>(_tasks.size()) + 1, isDaily, std::move(title), reward, std::move(isDone)});
        return _tasks.back();
    }

    // The start of the day is read when the function runs, not here, so the count begins anew each
    // day without a reset.
    void AddDaily(std::string title, Goods reward, Deed deed, int times) {
        Add(true, std::move(title), reward,
            [this, deed, times] { return _world.TimesDone(deed, _world.clock.StartOfToday()) >= times; });
    }

    Claim StatusOf(const Task& task) const {
        // An empty claim day equals no day, so a daily task never claimed is open. One claimed
        // yesterday is open again too.
        return ClaimOf(task.isDone(),
                       task.isDaily ? task.claimedOnDay == _world.clock.Today() : task.claimedOnDay.has_value());
    }

    World& _world;
    std::vector<Task> _tasks;
};

} // namespace

void ServeTasks(Router& router) {
    router.Add<Tasks>()
        .Post("/mp/baseConfig/getTaskPageList", &Tasks::TaskPage)
        .Post("/mp/tMember/receiveTask", &Tasks::Receive);
}

} // namespace Server
