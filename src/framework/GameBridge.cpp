/*
 * Starts and ends native mini-games by id and passes scores to the game manager. GameBridge looks
 * up the operator of an id, creating the scene-loading ScoreGameInOut when none is registered, and
 * hands the call to it. Script functions are kept by name, and SetText calls one of them.
 */
#include "framework/GameBridge.h"

#include "framework/AppFacade.h"
#include "framework/GameManager.h"
#include "framework/NotiConst.h"
#include "framework/StringParser.h"
#include "host/graph/World.h"

namespace {
constexpr const char* kScenePrefix = "minigame_main";
constexpr const char* kSetTextFunction = "settext";
}  // namespace

std::shared_ptr<ScoreGameInOut> ScoreGameInOut::CreateInstance(int32_t gameId) {
    auto op = std::make_shared<ScoreGameInOut>();
    op->game_id = gameId;
    return op;
}

bool ScoreGameInOut::QualifyGame(const host::script::Table&, std::string& error) {
    error.clear();
    return true;
}

void ScoreGameInOut::StartGame(int32_t gameId, const std::string& jsonData) {
    game_id = gameId;
    Minigame_Data = StringParser::String2Dict(jsonData);
    // Runs after the data is parsed and before the scene load is asked for, so an override can
    // read Minigame_Data.
    BeforeLoad();
    host::World::Instance().LoadSceneAsync(kScenePrefix + std::to_string(gameId), true);
}

void ScoreGameInOut::ExitGame() {
    // Builds the name from the id kept by StartGame, so it matches the scene that was loaded: id 7
    // gives minigame_main7.
    host::World::Instance().UnloadSceneAsync(kScenePrefix + std::to_string(game_id));
}

GameBridge& GameBridge::Instance() {
    static GameBridge bridge;
    return bridge;
}

void GameBridge::Reset() {
    dictOperators.clear();
    dicLuafunc.clear();
    str_user_id.clear();
}

void GameBridge::RegisterOperator(int32_t gameId, std::shared_ptr<ScoreGameInterface> op) {
    dictOperators[gameId] = std::move(op);
}

const std::shared_ptr<ScoreGameInterface>& GameBridge::Operator(int32_t gameId) {
    // operator[] inserts an empty entry for a new id; the check below fills that, and also an
    // operator registered as null.
    auto& op = dictOperators[gameId];
    if (!op) {
        op = ScoreGameInOut::CreateInstance(gameId);
    }
    return op;
}

bool GameBridge::QualifyGame(int32_t gameId, const host::script::Table& args, std::string& error) {
    error.clear();
    return Operator(gameId)->QualifyGame(args, error);
}

void GameBridge::StartGame(int32_t gameId, const std::string& userId, const std::string& jsonData) {
    // Stored first, so that the operator can read UserId while it starts.
    str_user_id = userId;
    Operator(gameId)->StartGame(gameId, jsonData);
}

void GameBridge::ExitGame(int32_t gameId) {
    Operator(gameId)->ExitGame();
}

void GameBridge::AddLuaFunc(const std::string& name, host::script::Function fn) {
    dicLuafunc[name] = std::move(fn);  // the earlier handle is released here
}

void GameBridge::SetText(host::Object* textComponent, const std::string& key) {
    auto it = dicLuafunc.find(kSetTextFunction);
    if (it != dicLuafunc.end() && it->second) {
        it->second.Call(textComponent, key);
    }
}

void GameBridge::SubmitScore(const std::string& matchId, int32_t score) {
    // ordered_json keeps insertion order, so match_id comes before score in the text.
    nlohmann::ordered_json record;
    record["match_id"] = matchId;
    record["score"] = score;
    if (auto* game = AppFacade::Instance().GetManager<Vossel::GameManager>(Vossel::ManagerName::Game)) {
        game->OnMessage("SubmitScore", record.dump());
    }
}
