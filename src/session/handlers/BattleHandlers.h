/*
 * Declares the handlers for battle, chapter and mission messages, which keep no state of their
 * own. Joining a chapter is the one that outlives its call: OnDataChange starts EnterBattle as a
 * task and returns before the scene is loaded.
 */
#pragma once
// Handlers: battles, chapters and missions.
#include <string>

#include "engine/core/routine.h"
#include "session/BaseApiManager.h"

class API_CSJoinChapterAck : public BaseApiManager<API_CSJoinChapterAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
    // One frame later, loads the battle scene.
    static engine::Routine EnterBattle();
};

class API_CSBattleOverAck : public BaseApiManager<API_CSBattleOverAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSReceiveChapterBoxAck : public BaseApiManager<API_CSReceiveChapterBoxAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

// Reports failure as well as success: a body that yields no record leads to a refusal event, where
// the other handlers here simply return.
class API_CSResetBounsAck : public BaseApiManager<API_CSResetBounsAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSChapterInfoNtf : public BaseApiManager<API_CSChapterInfoNtf> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSMissionRateNtf : public BaseApiManager<API_CSMissionRateNtf> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};
