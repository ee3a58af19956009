/*
 * Defines the texts by which senders and subscribers of notes find each other. The hub compares
 * the text alone: neither the namespace nor the constant's identifier reaches it, so two constants
 * with equal text would be one and the same note. The texts must therefore stay distinct across
 * all the groups. Each constant is a character array that becomes a std::string when a responder
 * lists it or a sender passes it, and `inline` lets many sources include the header and share one
 * object per name.
 */
#pragma once

// The names of all notes. One that nobody subscribes to is dropped when it is sent.

/// The steps of start-up, and the link to the server.
namespace GameNote {
// In this group the text is the identifier in lower case. The comparison heeds case, so a note
// sent as "GAME_RESTART" would not reach those who subscribed through this constant.
inline constexpr char GAME_RESTART[] = "game_restart";
inline constexpr char NETWORK_ERROR[] = "network_error";
inline constexpr char PRE_LOAD_OK[] = "pre_load_ok";
inline constexpr char LS_CONNECT_SUCC[] = "ls_connect_succ";
inline constexpr char GS_CONNECT_SUCC[] = "gs_connect_succ";
inline constexpr char XML_LOAD_SUCC[] = "xml_load_succ";
inline constexpr char LUA_LOAD_SUCC[] = "lua_load_succ";
inline constexpr char CLIENT_FORCE_UPDATE[] = "client_force_update";
inline constexpr char GS_DISCONNECT_HANDLE[] = "gs_disconnect_handle";
inline constexpr char MV_CLOSE_WEBVIEW[] = "mv_close_webview";
}  // namespace GameNote

/// Updates of the global record.
namespace GlobalNote {
// A responder may list this beside names of other groups, since its list is a plain vector of
// texts.
inline constexpr char MV_UPDATE_GLOBAL_SUCC[] = "mv_update_global_succ";
}  // namespace GlobalNote

/// What the scripts tell a battle.
namespace BattleNote {
// Scripts cannot see these identifiers change, but they depend on the texts. If a text is changed
// on one side alone, the note finds no subscriber and is dropped without an error.
inline constexpr char BATTLE_START_CONTROL[] = "battle_start_control";
inline constexpr char BATTLE_CHOOSE_TARGET[] = "battle_choose_target";
inline constexpr char BATTLE_CANCEL_TARGETEFFECT[] = "battle_cancel_targeteffect";
inline constexpr char P_FIGHT_OPER_OVER[] = "p_fight_oper_over";
inline constexpr char RESET_INITIALIZING_CAMERAINFO[] = "reset_initializing_camerainfo";
// This text is also the beginning of "p_fight_init_hook_update". The hub matches whole texts, so a
// subscriber to one does not receive the other.
inline constexpr char P_FIGHT_INIT[] = "p_fight_init";
inline constexpr char P_FIGHT_START_FSM[] = "p_fight_start_fsm";
inline constexpr char P_FIGHT_INIT_HOOK_UPDATE[] = "p_fight_init_hook_update";
inline constexpr char P_FIGHT_STATUS[] = "p_fight_status";
inline constexpr char P_FIGHT_OPER[] = "p_fight_oper";
inline constexpr char P_FIGHT_ROUND_REPLAY[] = "p_fight_round_replay";
inline constexpr char P_FIGHT_CONTROL_END[] = "p_fight_control_end";
inline constexpr char BATTLE_SCENE_LOADED[] = "battle_scene_loaded";
inline constexpr char P_FIGHT_NOTIFY_INIT[] = "p_fight_notify_init";
inline constexpr char P_FIGHT_NOTIFY_ROUND_START[] = "p_fight_notify_round_start";
inline constexpr char P_SEND_TEAM_COMMAND[] = "p_send_team_command";
// A different key from P_FIGHT_START_FSM, despite the shared ending; sending one does not notify
// subscribers of the other.
inline constexpr char NOTICE_BATTLEMANAGER_START_FSM[] = "notice_battlemanager_start_fsm";
inline constexpr char NOTICE_BATTLE_TOWER_ISEND[] = "notice_battle_tower_isend";
inline constexpr char NOTICE_BACK_MAIN_CITY[] = "notice_back_main_city";
inline constexpr char BATTLE_SCENE_UNLOAD_OK[] = "battle_scene_unload_ok";
inline constexpr char BATTLE_CHANGE_GAME_SPEED[] = "battle_change_game_speed";
inline constexpr char BATTLE_GOD_SKILL_SELECT[] = "battle_god_skill_select";
inline constexpr char BATTLE_GOD_SKILL_CAST[] = "battle_god_skill_cast";
inline constexpr char BATTLE_GOD_SKILL_CANCEL[] = "battle_god_skill_cancel";
inline constexpr char BATTLE_SKILL_ISAUTO[] = "battle_skill_isauto";
inline constexpr char BATTLE_LEADER_SKILL_CAST[] = "battle_leader_skill_cast";
// The hub remembers no note it has delivered. A responder that subscribes after a pause was sent
// is not told of it, and has to learn the current state in another way.
inline constexpr char BATTLE_PAUSE[] = "battle_pause";
inline constexpr char BATTLE_RESUME[] = "battle_resume";
// This name and the next differ in their last three letters, and both are separate from
// BATTLE_GOD_SKILL_CAST. A responder that wants all three must list all three.
inline constexpr char BATTLE_GOD_SKILL_AUTO_CAST_ATK[] = "battle_god_skill_auto_cast_atk";
inline constexpr char BATTLE_GOD_SKILL_AUTO_CAST_DEF[] = "battle_god_skill_auto_cast_def";
inline constexpr char BATTLE_TIME_OVER[] = "battle_time_over";
inline constexpr char HOOK_BATTLE_IDLE_BOX_SHOW[] = "hook_battle_idle_box_show";
inline constexpr char USE_DEFENCE_ITEM[] = "use_defence_item";
}  // namespace BattleNote

/// What the scripts tell the country city battle.
namespace CountryNote {
// The prefix keeps this apart from BattleNote::P_FIGHT_INIT. With equal texts, subscribers of
// either battle would receive the notes of both.
inline constexpr char COUNTRY_P_FIGHT_INIT[] = "country_p_fight_init";
inline constexpr char COUNTRY_P_ATTACK[] = "country_p_attack";
inline constexpr char COUNTRY_P_PILLS_CHANGE[] = "country_p_pills_change";
}  // namespace CountryNote

/// Events of the world scenes, and quitting.
namespace SceneNote {
inline constexpr char P_QUIT_GAME[] = "p_quit_game";
// The spelling "cancle" is part of the key, so code or scripts that write the text out must use it
// letter for letter.
inline constexpr char P_CANCLE_QUIT_GAME[] = "p_cancle_quit_game";
inline constexpr char P_ONE_PLAYER_APPEAR[] = "p_one_player_appear";
inline constexpr char P_ONE_PLAYER_DISAPPEAR[] = "p_one_player_disappear";
inline constexpr char P_MONSTER_APPEAR[] = "p_monster_appear";
inline constexpr char P_MONSTER_DISAPPEAR[] = "p_monster_disappear";
inline constexpr char P_CHAR_MOVE[] = "p_char_move";
inline constexpr char P_ROLE_INFO[] = "p_role_info";
inline constexpr char P_CHANGE_SCENE[] = "p_change_scene";
inline constexpr char P_TASK_TARGET_GUID[] = "p_task_target_guid";
inline constexpr char P_TRANSFERPOINT[] = "p_transferpoint";
inline constexpr char P_TEAM_INFO[] = "p_team_info";
inline constexpr char P_NOTIFY_SYNC_CHAR_POS[] = "p_notify_sync_char_pos";
inline constexpr char P_TASK_PATROL[] = "p_task_patrol";
inline constexpr char P_STOPWALK[] = "p_stopwalk";
inline constexpr char PLAYER_IMAGE_CHANGE[] = "player_image_change";
inline constexpr char P_ROLE_UPDATE_MODEL[] = "p_role_update_model";
// The names that begin with PICT_ are independent keys. The hub knows no wildcard, so a responder
// lists those it wants one by one.
inline constexpr char PICT_NAME[] = "pict_name";
inline constexpr char PICT_TITLEID[] = "pict_titleid";
inline constexpr char PICT_APPELLATION[] = "pict_appellation";
inline constexpr char PICT_WEAPONID[] = "pict_weaponid";
inline constexpr char PICT_MARATHON[] = "pict_marathon";
// This text has no underscores, unlike its neighbours, so it cannot be worked out from their
// pattern.
inline constexpr char PHUIYANITEMUSE[] = "phuiyanitemuse";
inline constexpr char PICT_WINGS[] = "pict_wings";
inline constexpr char PICT_CLOTHID[] = "pict_clothid";
inline constexpr char P_CLOSE_HOUTAIDIALOG[] = "p_close_houtaidialog";
}  // namespace SceneNote

/// Update and socket notes, which pass only between native components.
namespace NotiConst {
// Texts in this group follow two styles: this one is in mixed case, while CHECK_RES is its own
// identifier. Use the constants, as a text guessed from the identifier may match nothing.
inline constexpr char DISPATCH_MESSAGE[] = "DispatchMessage";
inline constexpr char CHECK_RES[] = "CHECK_RES";
// The three EXTRACT_ notes are separate from UPDATE_EXTRACT, whose text is "UpdateExtract".
inline constexpr char EXTRACT_START[] = "EXTRACT_START";
inline constexpr char EXTRACT_DOING[] = "EXTRACT_DOING";
inline constexpr char EXTRACT_END[] = "EXTRACT_END";
inline constexpr char UPDATE_START[] = "UPDATE_START";
inline constexpr char UPDATE_MESSAGE[] = "UpdateMessage";
inline constexpr char UPDATE_DOWNLOAD_FLAG[] = "UPDATE_DOWNLOAD_FLAG";
inline constexpr char UPDATE_DOWNLOAD_CANCEL[] = "UPDATE_DOWNLOAD_CANCEL";
inline constexpr char UPDATE_DOWNLOADOK_ONEFILE[] = "UPDATE_DOWNLOADOK_ONEFILE";
// From here to the end of the group the texts are in mixed case, while the UPDATE_DOWNLOAD_ names
// just above keep capitals.
inline constexpr char UPDATE_DOWNLOAD[] = "UpdateDownload";
inline constexpr char UPDATE_DOWNLOAD_FAILED[] = "UpdateDownloadFailed";
inline constexpr char UPDATE_EXTRACT[] = "UpdateExtract";
inline constexpr char UPDATE_PROGRESS[] = "UpdateProgress";
}  // namespace NotiConst
