/*
 * Holds the string keys under which events are registered and dispatched. Each value repeats its
 * constant's identifier, prefix included, and EventDispatcher matches the text exactly, so a
 * mistyped literal finds no handlers and raises no error, while a mistyped constant does not
 * compile. Nothing here ties a name to a payload type: the overload chosen at the dispatch decides
 * which typed handlers run, and plain handlers run in any case.
 */
#pragma once
// The names of the game's named events.
namespace EventDefine {
inline constexpr const char* Evt_EnemyDeath = "Evt_EnemyDeath";
inline constexpr const char* Evt_EnemyHit = "Evt_EnemyHit";
inline constexpr const char* Evt_KillByBullet = "Evt_KillByBullet";
inline constexpr const char* Evt_EnterReadyState = "Evt_EnterReadyState";
inline constexpr const char* Evt_EnterGame = "Evt_EnterGame";
inline constexpr const char* Evt_ChooseBounds = "Evt_ChooseBounds";
inline constexpr const char* Evt_SelectRecoverItem = "Evt_SelectRecoverItem";
// The prefix changes from "Evt_" to "Eve_" here and both occur further down; it is part of the
// key, so copy it exactly.
inline constexpr const char* Eve_WearEquipmentChange = "Eve_WearEquipmentChange";
inline constexpr const char* Eve_WearEquipAddQuality = "Eve_WearEquipAddQuality";
inline constexpr const char* Eve_BagItemChange = "Eve_BagItemChange";
inline constexpr const char* Eve_BagEquipmentChange = "Eve_BagEquipmentChange";
inline constexpr const char* Eve_PlayerMessageChange = "Eve_PlayerMessageChange";
inline constexpr const char* Eve_LevelUpEquipment = "Eve_LevelUpEquipment";
inline constexpr const char* Eve_AutoLevelAction = "Eve_AutoLevelAction";
inline constexpr const char* Eve_EquipageDecompose = "Eve_EquipageDecompose";
inline constexpr const char* Eve_EquipmentAddQuality = "Eve_EquipmentAddQuality";
inline constexpr const char* Eve_TalentLevelChange = "Eve_TalentLevelChange";
inline constexpr const char* Eve_LevelRewardBoxChange = "Eve_LevelRewardBoxChange";
inline constexpr const char* Eve_RefreshSkillList = "Eve_RefreshSkillList";
inline constexpr const char* Eve_LevelDataChange = "Eve_LevelDataChange";
inline constexpr const char* Evt_ShowLoginBtn = "Evt_ShowLoginBtn";
inline constexpr const char* Evt_LoadProcess = "Evt_LoadProcess";
inline constexpr const char* Evt_LoadAllFinish = "Evt_LoadAllFinish";
inline constexpr const char* Eve_CSHomeInfoNtfChange = "Eve_CSHomeInfoNtfChange";
inline constexpr const char* Eve_ReLogin = "Eve_ReLogin";
// An answer refused with a non-zero "Code" (string: the answer's name); its handler does not run.
inline constexpr const char* Eve_RequestRefused = "Eve_RequestRefused";
// An answer whose body does not fit its record (string: the answer's name); its handler did nothing.
inline constexpr const char* Eve_AnswerUnreadable = "Eve_AnswerUnreadable";
inline constexpr const char* Eve_RedPointChange = "Eve_RedPointChange";
// This name and the next two differ only in "FreeBuild" against "Build" and in "PointerPressOver"
// against "OnPointerClick"; they are separate keys, and a handler for one does not hear the
// others.
inline constexpr const char* Eve_OnFreeBuildEntityViewPointerPressOverPass =
    "Eve_OnFreeBuildEntityViewPointerPressOverPass";
inline constexpr const char* Eve_OnFreeBuildEntityViewOnPointerClickPass =
    "Eve_OnFreeBuildEntityViewOnPointerClickPass";
inline constexpr const char* Eve_OnBuildEntityViewOnPointerClickPass =
    "Eve_OnBuildEntityViewOnPointerClickPass";
inline constexpr const char* Eve_ClaimBuildReward = "Eve_ClaimBuildReward";
inline constexpr const char* Eve_BuildLevelUp = "Eve_BuildLevelUp";
inline constexpr const char* Eve_OnBuildEntityViewDestroy = "Eve_OnBuildEntityViewDestroy";
inline constexpr const char* Eve_BuildClaimRedPoint = "Eve_BuildClaimRedPoint";
inline constexpr const char* Eve_PlayerNameChange = "Eve_PlayerNameChange";
// These four are upper case after the prefix, and the lookup is case-sensitive.
inline constexpr const char* Evt_CONNECT_SUCCESS = "Evt_CONNECT_SUCCESS";
inline constexpr const char* Evt_CONNECT_ERROR = "Evt_CONNECT_ERROR";
inline constexpr const char* Evt_CONNECT_CLOSE = "Evt_CONNECT_CLOSE";
inline constexpr const char* Evt_SOCKET_MSG = "Evt_SOCKET_MSG";
}  // namespace EventDefine
