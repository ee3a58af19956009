#pragma once

#include "platform/core/enum_names.h"

// The enumerations that the tables and the battle share. Table columns hold their numbers, and a
// number without a name passes unchecked.

NAMED_ENUM(GroupType, NONE, ATTACKER, DEFENCER);
NAMED_ENUM(BehaviorType, HARM, HELP);
NAMED_ENUM(SceneType, NONE, HOOK, BATTLE, MAZE);
/// The kind of battle. The scripts use further values, which need no name here.
NAMED_ENUM(FightTriggerType, FightTrigger_WorldBoss = 6, FightTrigger_Defence = 10,
           FightTrigger_NewStart = 100);

// Units.

NAMED_ENUM(FightUnitType, UNIT_INVALID, UNIT_HERO, UNIT_OFFICER, UNIT_CALL, UNIT_MONSTER, UNIT_BOSS,
           UNIT_TOWER, UNIT_WORLD_BOSS);
using FightUnitTypeEnum = FightUnitType;
NAMED_ENUM(FightUnitJob, COMMON, TANK, WARRIOR, MAGIC, MARKSMAN, AUXILIARIES);
/// A model's animation states, named like its clips: "patk" for attacks, "satk" for skills.
NAMED_ENUM(UnitStateEnum, none, idle01, idle02, idle03, run, death01, death02, vertigo, floator, patk011,
           satk011, patk012, patk021, patk022, patk031, satk012, satk021, satk022, satk031, satk032, satk041);
/// How a hidden unit enters: it jumps in, runs in or falls.
NAMED_ENUM(EnterSceneType, 跳入, 跑入, 坠落);

// Skills.

/// Bit numbers of a skill's `skilltype`. SHUNFA is an instant cast.
NAMED_ENUM(SkillType, PASSIVE, COMBO, NORMALATTACK, PASSIVE_TRIGGER, HALO, SHUNFA, ACTIVE, ACTIVE_PET);
/// Which units a skill may aim at.
NAMED_ENUM(AiLogic, ALL, SELF, TANK, WARRIOR, MAGIC, MARKSMAN, AUXILIARIES, DEAD);
/// Which of them it picks.
NAMED_ENUM(AiPara, NONE, HPMAX, ATKMAX, PHYDEFMAX, MAGDEFMAX, MPMAX, HPMIN, ATKMIN, PHYDEFMIN, MAGDEFMIN,
           MPMIN, RANDOM, NEAR, FAR);
/// How a commander skill is aimed: at one unit, an area, everyone, a summoning place or along a line.
NAMED_ENUM(TmSkillType, NONE, DANTI, FANWEI, QUANTI, ZHAOHUAN, LINERFANWEI);
NAMED_ENUM(EffectPos, SELF_ATTACKER, TARGET_FIRST, SELF_SCENE_CENTER, SELF_MELOO_CENTER, SELF_MAGIC_CENTER,
           TARGET_SCENE_CENTER, TARGET_MELOO_CENTER, TARGET_MAGIC_CENTER);
NAMED_ENUM(SkillTriggleType, CD_ONLY, DAMAGE, DEATH_SELF, KILL, BE_DAMAGE, BUFF_DISAPEAR, HP_CHANGE, BE_HEAL,
           DEATH_HARM, DEATH_HELP, HEAL, BUFF_COUNT, CAST_SKILL, DISPEL_BUFF, EMPTY_14, START_ONLY,
           BUFF_COUNT_COST);

// Impacts.

/// Where on a unit an effect is attached.
NAMED_ENUM(BuffPosType, NONE, TOP, MIDDLE, BOTTOM, TOP_BONE, MIDDLE_BONE, BOTTOM_BONE, TEXTURE, MATERIALS,
           LAND, SELF_TRANS = 20);
/// What an impact does.
NAMED_ENUM(BuffSubType, NONE, DAMAGE, HEALTH, CHANGEATTR, COMA, FROZEN, SILENT, DOT, HOT, CHARM, BREAKSKILL,
           SUMMON, MARKED, TAUNT, DISPEL, SHIELD, ADD_IMPACT_FOR_NORMALSKILL, IMPACT_GROUP, IMMUNE, COLOR, HT,
           BLOWUP, FEAR, ELECTRIC_HURT, MARKED_SLOW, ATK_MARKED, CD_DELAY, CHANGE_NORMAL_SKILL, STEAL_BUFF,
           NO_HEALING, DEATH_PROTECT, INVOLVE, UNIT_TYPE_IMPACTS, PERCENT_HEALTH, RESURGE, RANGE_OT, X_DAMAGE,
           MAINSKILL_RATE, DISPEL_SHIELD, REDUCE_PETSKILL_CD);
/// Bit numbers of an immunity mask. TYPE_NUM is the number of kinds.
NAMED_ENUM(ImmuneType, NONE, EMPTY, PHYSICSDAMAGE, MAGICDAMAGE, BURN, POISONING, BLEEDING, META, COMA, FROZEN,
           SILENT, DISARM, CHARM, TAUNT, BREAK, HIT_tui, HIT_fei, ATTRDEBUFF, HEALING, DEATH_PROTECT,
           ATTRBUFF, FEAR, TYPE_NUM);
NAMED_ENUM(DesdroyType, NONE, TIME_COST, HP_COST, MP_COST, SKILL_OVER);
NAMED_ENUM(ElementType, Physical, Magic);
/// Which level an impact's numbers grow with.
NAMED_ENUM(BuffGorwType, SKILL_LEVEL, PET_LEVEL);
