#pragma once

#include "host/script/Function.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

// One native mini-game: whether it may start, and how it starts and ends.
class ScoreGameInterface {
public:
    virtual ~ScoreGameInterface() = default;
    virtual bool QualifyGame(const host::script::Table& args, std::string& error) = 0;
    virtual void StartGame(int32_t gameId, const std::string& jsonData) = 0;
    virtual void ExitGame() = 0;
};

// Loads the scene "minigame_main" + id additively and unloads it again.
class ScoreGameInOut : public ScoreGameInterface {
public:
    static std::shared_ptr<ScoreGameInOut> CreateInstance(int32_t gameId);
    bool QualifyGame(const host::script::Table& args, std::string& error) override;
    void StartGame(int32_t gameId, const std::string& jsonData) override;
    void ExitGame() override;
    virtual void BeforeLoad() {}

    int32_t game_id = 0;
    std::optional<nlohmann::json> Minigame_Data;
};

// The scripts' door to the native mini-games: one operator per game id, the start data, and score events.
class GameBridge {
public:
    static GameBridge& Instance();

    void RegisterOperator(int32_t gameId, std::shared_ptr<ScoreGameInterface> op);
    // The operator of the game id; a new `ScoreGameInOut` for it, registered, when there is none.
    const std::shared_ptr<ScoreGameInterface>& Operator(int32_t gameId);
    bool QualifyGame(int32_t gameId, const host::script::Table& args, std::string& error);
    void StartGame(int32_t gameId, const std::string& userId, const std::string& jsonData);
    void ExitGame(int32_t gameId);
    void AddLuaFunc(const std::string& name, host::script::Function fn);
    void SetText(host::Object* textComponent, const std::string& key);
    void SubmitScore(const std::string& matchId, int32_t score);
    const std::string& UserId() const { return str_user_id; }
    // Forgets operators, functions and the user id (tests).
    void Reset();

private:
    std::map<int32_t, std::shared_ptr<ScoreGameInterface>> dictOperators;
    std::string str_user_id;
    std::map<std::string, host::script::Function> dicLuafunc;
};
