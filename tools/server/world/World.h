#pragma once

#include "world/Inventory.h"
#include "world/Player.h"
#include "world/PushLine.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <random>
#include <set>

namespace Server {

struct WorldOptions {
    std::uint64_t seed = 0;
    bool newPlayer = false;
    bool manualClock = false;
    std::string clientVersion; ///< the one that is announced as the newest
    int freeClaimsPerDay = 1;  ///< of each free claim of the level-up screen
};

/// Where the server is reached, and the pictures that it hands out.
struct Site {
    static constexpr const char* PicturePath = "/pictures";

    std::string origin;
    std::filesystem::path pictureFolder;

    /// `Picture("vip", 2)` is the address of vip/vip_2, whichever format it was built in.
    [[nodiscard]] std::string Picture(std::string_view family, int number) const;
};

class Dice {
public:
    explicit Dice(std::uint64_t seed) : _engine(seed) {}

    /// Both ends included.
    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(_engine); }
    const auto& Pick(const auto& choices) { return choices[Between(0, static_cast<int>(choices.size()) - 1)]; }

private:
    std::mt19937_64 _engine;
};

/// What the tasks count.
enum class Deed { SignIn, Draw, Refine, Trade, FeedPet, Harvest, LevelUp, TakePill, WatchAdvert, TrainSkill, SendGift };

/// The operator's terms: fees in percent, and the unit of a gift in spirit stones.
namespace Terms {
constexpr int ConsignFee = 5;
constexpr int WantFee = 3;
constexpr int MailFee = 2;
constexpr int MailUnit = 10;
} // namespace Terms

/// What the server's areas share. There is one player, whoever logs in.
class World {
public:
    World(const WorldOptions& options, Site site);

    /// Locks the world and brings it up to the present. Nothing runs between requests: what time has changed is
    /// worked out here.
    [[nodiscard]] std::unique_lock<std::mutex> Enter();
    void OnEnter(std::function<void()> catchUp) { _catchUps.push_back(std::move(catchUp)); }

    /// Another player by public id; refused when there is none.
    [[nodiscard]] const Person& FindOther(std::string_view inviteCode) const;

    /// The times of up to `count` things that the player did before this run, oldest first. A new player has none.
    [[nodiscard]] std::vector<Millis> Past(int count, Millis apart) const;

    void Note(Deed deed) { _deeds.emplace_back(deed, clock.Now()); }
    [[nodiscard]] int TimesDone(Deed deed, Millis since) const;

    const bool isNewPlayer;
    const std::string clientVersion;
    const int freeClaimsPerDay;
    const Site site;
    Clock clock;
    Dice dice;
    const std::vector<Person> others;
    Player player;
    Inventory inventory{clock};
    /// The login tokens that were issued.
    std::set<std::string> tokens;
    PushLine pushes;

private:
    void GrowPlayer();
    void FillInventory();

    std::mutex _mutex;
    std::vector<std::function<void()>> _catchUps;
    std::vector<std::pair<Deed, Millis>> _deeds;
};

/// One line on the server's console, at once even when that is a pipe.
void Announce(std::string_view line);

} // namespace Server
