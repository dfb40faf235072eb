/*
 * Builds ranking lists that set the player's real figures among invented ones for the other
 * people. Both requests go through Rank, which makes, sorts and numbers the rows afresh on each
 * call, and DescribePlayer then picks out the player's own row.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

// The order is fixed by two uses: Ranking casts the request's code to a board, and Rank takes the
// highest figure from its array by the same number.
enum class Board { Power, Recruitment, IslandGame, RealmGame, Draws };

constexpr std::size_t RowsShown = 10;

struct Row {
    const Person* person = nullptr;
    Decimal figure;
    int rank = 0;
};

Json DescribeRow(const Row& row) {
    return {{"head", row.person->avatar},
            {"nickName", row.person->nickName},
            {"rank", row.rank},
            {"totalProfit", row.figure}};
}

class Rankings {
public:
    explicit Rankings(World& world) : _world(world) {}

    Json Ranking(const Request& request) const {
        const auto board = static_cast<Board>(request.Code("sceneType", 0, 4));
        std::vector<Row> rows = Rank(board, request.Has("type") && request.Filter("type", 2) == 2);
        // Has to come before the list is cut, since the player may rank below tenth. The cut needs
        // at least ten rows, as resize would otherwise append rows without a person.
        Json answer = DescribePlayer(rows);
        rows.resize(RowsShown);
        return answer.Set("rankingList", List(rows, DescribeRow)).Set("time", TimeText(_world.clock.Now()));
    }

    Json GameRanking(const Request& request) const {
        const bool isRealm = request.Has("sceneType") && request.Int("sceneType", 1, 2) == 2;
        const std::vector<Row> rows = Rank(isRealm ? Board::RealmGame : Board::IslandGame, false);
        return DescribePlayer(rows)
            .Set("rankingList",
                 Json{{"total", rows.size()}, {"records", List(rows, DescribeRow)}, {"searchCount", true}})
            .Set("oneRank", rows[0].person->nickName)
            .Set("twoRank", rows[1].person->nickName)
            .Set("threeRank", rows[2].person->nickName);
    }

private:
    Json DescribePlayer(const std::vector<Row>& rows) const {
        // Compares addresses, not names. The search succeeds because Rank puts the player into
        // each list.
        const Row& own = *std::ranges::find(rows, &_world.player, &Row::person);
        return DescribeRow(own).Set("num", own.rank);
    }

    Decimal OwnFigure(Board board) const {
        switch (board) {
        // Grows with the square of the level, so level 10 gives 8000.
        case Board::Power: return _world.player.level * _world.player.level * 80;
        case Board::Recruitment: return std::ssize(Friends(_world, true));
        case Board::Draws: return _world.TimesDone(Deed::Draw, 0);
        default: return _world.isNewPlayer ? 0 : 1280;
        }
    }

    std::vector<Row> Rank(Board board, bool lastWeek) const {
        constexpr std::array highest{99000, 60, 5000, 8000, 300};
        // Dice of its own give a board the same figures each time.
        Dice dice(static_cast<std::uint64_t>(board) * 2 + (lastWeek ? 1 : 0));
        std::vector<Row> rows{{&_world.player, OwnFigure(board)}};
        for (const Person& other : _world.others)
            rows.push_back({&other, dice.Between(1, highest.at(static_cast<std::size_t>(board)))});
        std::ranges::sort(rows, std::greater{}, &Row::figure);
        // Equal figures still get different ranks, in no guaranteed order.
        for (int rank = 0; Row & row : rows)
            row.rank = ++rank;
        return rows;
    }

    World& _world;
};

} // namespace

void ServeRankings(Router& router) {
    router.Add<Rankings>()
        .Post("/mp/tMember/rankingList", &Rankings::Ranking)
        .Post("/mp/game/getRankingPageList", &Rankings::GameRanking);
}

} // namespace Server
