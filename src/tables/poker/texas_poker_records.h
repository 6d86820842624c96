/*
 * Gives each message a plain value record whose numbers and flags start at zero or false, apart
 * from a current player of -1. Small records nest in larger ones: the status pair is carried by
 * six responses, the full profile by the friends list, and the whole-table event gathers players,
 * winners, game state and actions. An unfilled record is therefore well defined, but looks the
 * same as one filled with zeros and empty lists.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The message records of a Texas hold'em client: the requests it would send and the responses and
// events it would receive, for login, profile, friends, chat, rooms, seats, betting, dealing and
// results. Declarations only: no code makes, sends or reads them, and the meaning of their codes
// (card encodings, status and type numbers, room types) was never settled. Fields keep their wire
// names; `long` fields are 64-bit, `int` 32-bit, `float` single precision.
namespace tables::TexasPoker {

// A request on its way: the action's name, its encoded data, and what to call with the outcome.
struct TexasPokerAction {
    std::string actionName;
    std::string actionData;
    // Empty until assigned; calling an empty std::function throws std::bad_function_call, so test
    // it before use.
    std::function<void(bool succ, const std::string& jsonResult)> onRequstResultCallBack;

    TexasPokerAction() = default;
    // Sets the name alone, leaving data and callback empty; `explicit` keeps a bare string from
    // turning into a request unnoticed.
    explicit TexasPokerAction(std::string action) : actionName(std::move(action)) {}
};

// ---- player and profile ----

struct LoginRequest {
    std::int32_t type = 0;
    std::string username;
    std::string nickname;
    std::string headimg;
    std::int32_t sex = 0;
    std::int64_t chips = 0;
};

struct GetUserInfoRequest {
    std::string username;
};

// Repeats the five fields of BasicPlayerInfoResponse under the same names and types, so a change
// to a shared field concerns both records.
struct GetUserInfoResponse {
    std::int32_t type = 0;
    std::string username;
    std::string nickname;
    std::int64_t chips = 0;
    std::int32_t sex = 0;
    bool online = false;
    bool available = false;
    std::string headimg;
    float grade = 0;
    std::int32_t played = 0;
    std::int32_t wins = 0;
    std::int64_t maxwin = 0;
    std::int32_t besthandrank = 0;
    std::string besthand;
    std::string besthandtype;
    std::string achievement;
};

struct BasicPlayerInfoResponse {
    std::string username;
    std::string nickname;
    std::int64_t chips = 0;
    float grade = 0;
    std::string headimg;
};

struct ChangeProfileRequest {
    std::string headimg;
    std::string nickname;
};

struct UpdateMoneyActionRequest {
    std::int64_t chips = 0;
};

// ---- friends and chat ----

struct GetFriendsRequest {
    std::string id;
};

// An empty list can mean no friends or a record not yet filled; nothing here tells the two apart.
struct GetFriendsActionResponse {
    std::vector<GetUserInfoResponse> friends;
};

struct AddFriendsRequest {
    std::string target;
};

struct FriendsRequestEvent {
    std::string username;
    std::string target;
};

struct AcceptFriendsPairRequest {
    std::string pair1;
    std::string pair2;
};

struct DelFriendsRequest {
    std::string id;
    std::string friendid;
};

struct DelFriendActionResponse {
    std::string id;
    bool succ = false;
};

struct ChatActionRequest {
    std::string target;
    std::string content;
};

// The text is `msg` here but `content` in ChatActionRequest, so code that maps fields by name
// cannot treat the two alike.
struct ChatEventResponse {
    std::string msg;
    std::string username;
    std::string target;
};

// ---- rooms and seats ----

struct PlayerActionResponse {
    std::string username;
    std::string nickname;
    std::int64_t chips = 0;
    std::int32_t level = 0;
    std::string headimg;
    std::int32_t status = 0;
    bool isUser = false;
};

// Players go by `id` here but by `username` in PlayerActionResponse, so matching the two relies on
// knowing how those values relate.
struct PlayerStatusResponse {
    std::string id;
    std::int32_t status = 0;
};

struct EnterRoomActionRequest {
    std::int32_t roomType = 0;
    std::int64_t chips = 0;
};

struct EnterRoomActionResponse {
    std::int32_t roomType = 0;
    std::vector<PlayerActionResponse> players;
    // Spelled `buyin` here and `buyIn` in BuyinActionRequest; as these are wire names, evening
    // them out would change the message.
    std::int64_t buyin = 0;
};

struct EnterSpecialRoomActionRequest {
    std::int64_t chips = 0;
    std::int64_t smallBlind = 0;
    std::int64_t bigBlind = 0;
    std::int64_t minBuyIn = 0;
    std::int64_t maxBuyIn = 0;
    std::string gameMode;
    std::int32_t autorebuy = 0;
    std::int32_t persons = 0;
};

struct EnterSNGRoomActionRequest {
    std::int64_t chips = 0;
    std::int32_t persons = 0;
};

struct SNGResult {
    std::int32_t rank = 0;
    std::int64_t chips = 0;
};

struct QuitRoomActionRequest {
    std::string id;
};

struct QuitRoomActionResponse {
    bool succ = false;
};

struct BuyinActionRequest {
    std::int64_t buyIn = 0;
    std::int32_t position = 0;
    bool myseat = false;
};

struct AutoBuyinResponse {
    std::int64_t rebuychips = 0;
};

struct StandupActionRequest {
    std::string id;
};

struct StandUpActionResponse {
    bool succ = false;
    std::vector<PlayerStatusResponse> playerStatus;
};

struct StandUpEventResponse {
    std::string who;
};

// ---- betting, dealing and results ----

struct CheckActionRequest {
    std::string action;
    std::int64_t amt = 0;
};

struct CheckActionResponse {
    std::int64_t chips = 0;
    std::string playerid;
    std::vector<PlayerStatusResponse> playerStatus;

    // The constructor below suppresses the implicit default one, so this restores it for code that
    // fills the record field by field.
    CheckActionResponse() = default;
    // The bet goes into `chips`: (200, "a") gives chips 200, playerid "a" and an empty status
    // list.
    CheckActionResponse(std::int64_t bet, std::string player) : chips(bet), playerid(std::move(player)) {}
};

struct PlayerCardResponse {
    std::string playid;
    std::int32_t card1 = 0;
    std::int32_t card2 = 0;
};

// Cards are integers in the dealing and win records but strings in PlayerActiveInfo, so comparing
// the two forms needs a conversion.
struct DealPlayerCardActionResponse {
    std::vector<PlayerCardResponse> playerCard;
    std::vector<PlayerStatusResponse> playerStatus;
};

struct DealCommonCardActionResponse {
    std::vector<std::int32_t> cards;
    std::vector<PlayerStatusResponse> playerStatus;
};

struct PlayerWinResponse {
    std::string id;
    std::vector<std::int32_t> cards;
    std::int64_t amount = 0;
    std::int32_t type = 0;
};

struct EndRoundActionResponse {
    std::vector<PlayerWinResponse> players;
    std::vector<PlayerStatusResponse> playerStatus;
};

struct RestartActionResponse {
    std::vector<PlayerStatusResponse> playerStatus;
};

// ---- the table's whole state ----

struct PlayerActiveInfo {
    std::string id;
    std::string playerName;
    float grade = 0;
    std::string headimg;
    std::int64_t chips = 0;
    bool folded = false;
    bool allIn = false;
    std::vector<std::string> cards;
    std::int32_t position = 0;
    bool leave = false;
};

struct WinnerInfo {
    std::string id;
    std::int64_t amount = 0;
    std::vector<std::int32_t> winhandidxs;
    std::int64_t realwin = 0;
    std::string winhandtype;
};

struct GameStateInfo {
    std::string roundName;
    std::int64_t pot = 0;
    std::int64_t minBet = 0;
    std::vector<std::int64_t> bets;
    std::vector<std::string> board;
    // Entries are 32-bit while `pot` and `bets` are 64-bit: an amount above 2,147,483,647 fits
    // those but not this list.
    std::vector<std::int32_t> blinds;
};

// Names its player by `playerName` alone, without the id that PlayerActiveInfo and WinnerInfo
// carry.
struct GameActionInfo {
    std::string action;
    std::string playerName;
    std::int64_t amount = 0;
    std::int64_t thistime = 0;
};

// Stands after the records it is built from because `game` is held by value and needs a full
// definition. For the same reason `game` is present even in an unfilled event, with zero amounts
// and empty lists.
struct TableEventResponse {
    std::string state;
    std::int64_t smallBlind = 0;
    std::int64_t minBuyIn = 0;
    std::int64_t maxBuyIn = 0;
    std::int32_t maxPlayers = 0;
    std::string gameMode;
    std::vector<PlayerActiveInfo> players;
    std::vector<PlayerActiveInfo> playersToAdd;
    std::vector<WinnerInfo> gameWinners;
    GameStateInfo game;
    // No one is to act until the table says so.
    std::int32_t currentPlayer = -1;
    bool isDealing = false;
    bool gameOver = false;
    bool allinend = false;
    std::int64_t timestamp = 0;
    std::vector<GameActionInfo> actions;
};

} // namespace tables::TexasPoker
